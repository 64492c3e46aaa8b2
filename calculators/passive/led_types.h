#pragma once

#include <optional>

// The LED types offered by the LED series-resistor screen and its test scene, in picker-row
// order: "Custom" keeps the typed drop and current, each preset fixes them.
namespace passive {

struct LedType {
    const char* title;                  // English key of the string table
    std::optional<double> dropVoltage;  // V
    std::optional<double> current;      // A
};

inline constexpr LedType kLedTypes[] = {
    {"Custom", std::nullopt, std::nullopt},     {"Infrared 940nm (1.5V 50mA)", 1.5, 0.05},
    {"Infrared 880nm (1.7V 50mA)", 1.7, 0.05},  {"Red standart (1.7V 10mA)", 1.7, 0.01},
    {"Red Low current (1.7V 2mA)", 1.7, 0.002}, {"Red Super bright (1.85V 20mA)", 1.85, 0.02},
    {"Red Bright (2.0V 10mA)", 2.0, 0.01},      {"Yellow Standart (2.1V 10mA)", 2.1, 0.01},
    {"Orange Standart (2.1V 10mA)", 2.1, 0.01}, {"Green Standart (2.2V 10mA)", 2.2, 0.01},
    {"Blue Standart (3.2V 20mA)", 3.2, 0.02},   {"Blue Bright (3.6V 20mA)", 3.6, 0.02},
    {"White Cool (3.6V 20mA)", 3.6, 0.02},      {"Blue High intensity (4.5V 20mA)", 4.5, 0.02},
};

}  // namespace passive
