#pragma once

#include "platform/uikit/control.h"

namespace uikit {

// On/off switch in the tint colour; ValueChanged on a user's toggle.
class Switch : public Control {
public:
    Switch();
    explicit Switch(const Rect& frame);
    void setOn(bool on, bool animated = false);
    bool isOn() const;
    void toggle();  // the user's tap
    void setOnTintColor(const Color& color);
    Color onTintColor() const;

private:
    bool on_ = false;
    Color onTint_ = Color::tint();
};

// ValueChanged while the user drags (continuous) or when the user lets go.
class Slider : public Control {
public:
    Slider();
    explicit Slider(const Rect& frame);
    void setValue(double value, bool animated = false);  // clamped to the range
    double value() const;
    void setMinimumValue(double value);
    double minimumValue() const;
    void setMaximumValue(double value);
    double maximumValue() const;
    void setContinuous(bool continuous);
    bool isContinuous() const;
    void slideTo(double value);  // the user's drag
    void setMinimumTrackTintColor(const Color& color);
    Color minimumTrackTintColor() const;

private:
    double value_ = 0, minimum_ = 0, maximum_ = 1;
    bool continuous_ = true;
    Color minimumTrack_ = Color::tint();
};

// Minus and plus buttons; ValueChanged when the user steps.
class Stepper : public Control {
public:
    Stepper();
    explicit Stepper(const Rect& frame);
    void setValue(double value);  // clamped to the range
    double value() const;
    void setMinimumValue(double value);
    double minimumValue() const;
    void setMaximumValue(double value);
    double maximumValue() const;
    void setStepValue(double step);  // must be > 0; other steps are ignored
    double stepValue() const;
    void setWraps(bool wraps);
    void increment();  // the user's tap on plus
    void decrement();  // the user's tap on minus

private:
    double value_ = 0, minimum_ = 0, maximum_ = 100, step_ = 1;
    bool wraps_ = false;
};

}  // namespace uikit
