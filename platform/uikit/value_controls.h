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

// A control whose value stays inside [minimumValue, maximumValue]. Setting one bound moves the
// other where they would cross; a bound or value that is not a number is not taken.
class RangedControl : public Control {
public:
    double value() const;
    void setMinimumValue(double value);
    double minimumValue() const;
    void setMaximumValue(double value);
    double maximumValue() const;

protected:
    RangedControl(std::unique_ptr<detail::NativeView> native, const Rect& frame, double maximum);
    // Stores the value clamped to the range (the minimum when not a number) and redraws.
    void storeValue(double value);

private:
    double value_ = 0, minimum_ = 0, maximum_;
    double defaultMaximum_;  // taken for a maximum that is not a number
};

// ValueChanged while the user drags (continuous) or when the user lets go.
class Slider : public RangedControl {
public:
    Slider();
    explicit Slider(const Rect& frame);
    void setValue(double value, bool animated = false);  // clamped to the range
    void setContinuous(bool continuous);
    bool isContinuous() const;
    void slideTo(double value);  // the user's drag
    void setMinimumTrackTintColor(const Color& color);
    Color minimumTrackTintColor() const;

private:
    bool continuous_ = true;
    Color minimumTrack_ = Color::tint();
};

// Minus and plus buttons; ValueChanged when the user steps.
class Stepper : public RangedControl {
public:
    Stepper();
    explicit Stepper(const Rect& frame);
    void setValue(double value);     // clamped to the range
    void setStepValue(double step);  // must be > 0; other steps are ignored
    double stepValue() const;
    void setWraps(bool wraps);
    void increment();  // the user's tap on plus
    void decrement();  // the user's tap on minus

private:
    double step_ = 1;
    bool wraps_ = false;
};

}  // namespace uikit
