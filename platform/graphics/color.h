#pragma once

#include <string>

namespace graphics {

// An RGBA colour with components from 0 to 1. A pattern colour tiles a bundle picture instead.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    std::string patternImageName;  // non-empty: tile this picture

    static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a, {}}; }
    static Color white(double level, double a) { return {level, level, level, a, {}}; }
    static Color clear() { return {0, 0, 0, 0, {}}; }
    static Color black() { return {0, 0, 0, 1, {}}; }
    static Color whiteColor() { return {1, 1, 1, 1, {}}; }
    static Color gray() { return {0.5, 0.5, 0.5, 1, {}}; }
    static Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1, {}}; }
    static Color darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1, {}}; }
    // Named redColor: `red` is the component.
    static Color redColor() { return {1, 0, 0, 1, {}}; }
    static Color groupTableBackground() { return {0.937, 0.937, 0.957, 1, {}}; }
    // The application's tint: buttons, segments, switches, selections.
    static Color tint() { return {0, 122.0 / 255, 1, 1, {}}; }
    static Color pattern(std::string imageName) { return {0, 0, 0, 1, std::move(imageName)}; }

    Color withAlpha(double a) const {
        Color c = *this;
        c.alpha = a;
        return c;
    }
    bool isPattern() const { return !patternImageName.empty(); }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace graphics
