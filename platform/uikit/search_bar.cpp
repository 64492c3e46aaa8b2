#include "platform/uikit/search_bar.h"

namespace uikit {

namespace {
constexpr double kBarHeight = 44;
constexpr double kFieldInset = 8;
}  // namespace

SearchBar::SearchBar() : SearchBar(Rect{0, 0, 320, kBarHeight}) {}

SearchBar::SearchBar(const Rect& frame) : View(frame), field_(std::make_shared<TextField>()) {
    setBackgroundColor(Color::rgba(0.79, 0.79, 0.81));
    field_->setBorderStyle(TextBorderStyle::RoundedRect);
    field_->setReturnKeyType(ReturnKeyType::Search);
    field_->setClearButtonMode(true);
    addSubview(field_);
    connectField();
    layoutSubviews();
}

SearchBar::~SearchBar() { field_->removeAllTargets(); }

void SearchBar::connectField() {
    // The field lives as long as the bar and is cleared of its targets with it, so a plain
    // pointer back to the bar is safe.
    field_->addTarget(
        [this](Responder*) {
            if (delegate_) delegate_->searchBarTextDidBeginEditing(*this);
        },
        ControlEvent::EditingDidBegin);
    field_->addTarget(
        [this](Responder*) {
            if (delegate_) delegate_->searchBarTextDidChange(*this, field_->text());
        },
        ControlEvent::EditingChanged);
    field_->addTarget(
        [this](Responder*) {
            if (delegate_) delegate_->searchBarSearchButtonClicked(*this);
        },
        ControlEvent::EditingDidEndOnExit);
    field_->addTarget(
        [this](Responder*) {
            if (delegate_) delegate_->searchBarTextDidEndEditing(*this);
        },
        ControlEvent::EditingDidEnd);
}

void SearchBar::setDelegate(SearchBarDelegate* delegate) { delegate_ = delegate; }
void SearchBar::setText(const std::string& text) { field_->setText(text); }
std::string SearchBar::text() const { return field_->text(); }
void SearchBar::setPlaceholder(const std::string& placeholder) { field_->setPlaceholder(placeholder); }
std::string SearchBar::placeholder() const { return field_->placeholder(); }
void SearchBar::setAutocorrectionType(TextAutocorrectionType type) { autocorrection_ = type; }
TextAutocorrectionType SearchBar::autocorrectionType() const { return autocorrection_; }
bool SearchBar::becomeFirstResponder() { return field_->becomeFirstResponder(); }
bool SearchBar::resignFirstResponder() { return field_->resignFirstResponder(); }
bool SearchBar::isFirstResponder() const { return field_->isFirstResponder(); }
void SearchBar::typeText(const std::string& text) { field_->typeText(text); }
void SearchBar::pressSearchButton() { field_->typeText("\n"); }
std::shared_ptr<TextField> SearchBar::textField() const { return field_; }

void SearchBar::layoutSubviews() {
    const Rect b = bounds();
    field_->setFrame({kFieldInset, kFieldInset, std::max(0.0, b.width - 2 * kFieldInset),
                      std::max(0.0, b.height - 2 * kFieldInset)});
    View::layoutSubviews();
}

}  // namespace uikit
