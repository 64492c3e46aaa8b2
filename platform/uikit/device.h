#pragma once

#include "platform/graphics/geometry.h"

namespace uikit {

enum class UserInterfaceIdiom { Phone, Pad };

// The idiom comes from the command line (--idiom phone|pad) or the user default "device_idiom"
// ("phone" by default); tests set it directly.
class Device {
public:
    static Device& current();
    UserInterfaceIdiom userInterfaceIdiom() const;
    void setUserInterfaceIdiom(UserInterfaceIdiom idiom);

private:
    UserInterfaceIdiom idiom_ = UserInterfaceIdiom::Phone;
};

// The screen's size in points: phone 320 x 568 (or 320 x 480 with --phone-height 480), pad 768 x 1024.
class Screen {
public:
    static Screen& mainScreen();
    graphics::Rect bounds() const;
    double scale() const;
    // Sets the scale that `scale` answers, as a device of that density would (tests use 2);
    // 0 goes back to the desktop's.
    void setScale(double scale);
    void setPhoneHeight(double height);

private:
    double phoneHeight_ = 568;
    double scale_ = 0;
};

// The idiom given on the command line, if any; the application reads it at start.
void applyDeviceArguments(int argc, char** argv);

}  // namespace uikit
