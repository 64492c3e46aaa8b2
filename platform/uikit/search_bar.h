#pragma once

#include <memory>
#include <string>

#include "platform/uikit/text_field.h"
#include "platform/uikit/view.h"

namespace uikit {

class SearchBar;

// What a search bar tells its delegate, each call from the user's own editing.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual void searchBarTextDidBeginEditing(SearchBar&) {}
    virtual void searchBarTextDidChange(SearchBar&, const std::string& /*text*/) {}
    // The keyboard's search button (Return on a desktop).
    virtual void searchBarSearchButtonClicked(SearchBar&) {}
    virtual void searchBarTextDidEndEditing(SearchBar&) {}
};

enum class TextAutocorrectionType { Default, No, Yes };

// A grey bar holding a rounded search field, 44 points high; it can be a table's header view.
class SearchBar : public View {
public:
    SearchBar();
    explicit SearchBar(const Rect& frame);
    ~SearchBar() override;

    void setDelegate(SearchBarDelegate* delegate);  // non-owning
    void setText(const std::string& text);          // from code: the delegate is not told
    std::string text() const;
    void setPlaceholder(const std::string& placeholder);
    std::string placeholder() const;
    // Kept for the keyboard; a desktop keyboard corrects nothing either way.
    void setAutocorrectionType(TextAutocorrectionType type);
    TextAutocorrectionType autocorrectionType() const;

    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;
    // Types as the user would (see TextField::typeText): editing begins, then each change is told.
    void typeText(const std::string& text);
    // The user's search button.
    void pressSearchButton();

    std::shared_ptr<TextField> textField() const;
    void layoutSubviews() override;

private:
    void connectField();
    std::shared_ptr<TextField> field_;
    SearchBarDelegate* delegate_ = nullptr;
    TextAutocorrectionType autocorrection_ = TextAutocorrectionType::Default;
};

}  // namespace uikit
