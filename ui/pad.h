#pragma once

#include <string>

namespace ui {

// The pad test: the device answers the pad idiom.
bool isPad();
// "name" or "iPad_name" by idiom (band pictures, solenoid, pages).
std::string padPrefixed(const std::string& name);
// "name.ext" or "name_iPad.ext" by idiom (rectifier schemes, nibs).
std::string padSuffixed(const std::string& name);

}  // namespace ui
