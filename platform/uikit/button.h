#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/control.h"
#include "platform/uikit/font.h"
#include "platform/uikit/image.h"
#include "platform/uikit/label.h"

namespace uikit {

enum class ButtonType { Custom, System, RoundedRect, DetailDisclosure, InfoLight, ContactAdd };

// Sends TouchUpInside on a click. Titles, title colours and images are kept per state; a state
// without its own falls back to Normal.
class Button : public Control {
public:
    explicit Button(ButtonType type = ButtonType::System);
    Button(ButtonType type, const Rect& frame);
    static std::shared_ptr<Button> buttonWithType(ButtonType type);

    ButtonType buttonType() const;
    void setTitle(const std::string& title, ControlState state = ControlState::Normal);
    std::string titleForState(ControlState state) const;
    void setTitleColor(const Color& color, ControlState state = ControlState::Normal);
    Color titleColorForState(ControlState state) const;
    void setImage(std::shared_ptr<Image> image, ControlState state = ControlState::Normal);
    std::shared_ptr<Image> imageForState(ControlState state) const;
    void setBackgroundImage(std::shared_ptr<Image> image, ControlState state = ControlState::Normal);
    std::shared_ptr<Image> backgroundImageForState(ControlState state) const;
    void setTitleFont(const Font& font);
    Font titleFont() const;
    void setTintColor(const Color& color);
    Color tintColor() const;
    // The state drawn now: Disabled, Highlighted, Selected or Normal.
    ControlState currentState() const;
    std::string currentTitle() const;
    // The user's click: TouchDown, then TouchUpInside.
    void tap();

private:
    ButtonType type_;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> titleColors_;
    std::map<ControlState, std::shared_ptr<Image>> images_;
    std::map<ControlState, std::shared_ptr<Image>> backgroundImages_;
    Font font_ = Font::systemFont(15);
    Color tint_ = Color::tint();
};

}  // namespace uikit
