#pragma once

#include <ostream>

#include "engine/calculator.h"

// Readable failure messages for the engine's structs.
inline void PrintTo(const _QRTXCode3& code, std::ostream* os) {
    *os << "(" << code.line1 << ", " << code.line2 << ", " << code.line3 << ")";
}

inline void PrintTo(const _QRTXCode5& code, std::ostream* os) {
    *os << "(" << code.digit1 << ", " << code.digit2 << ", " << code.digit3 << ", " << code.multiplier << ", "
        << code.tolerance << ")";
}

inline void PrintTo(const _QRTXNormalize& value, std::ostream* os) {
    *os << "{mantissa " << value.mantissa << ", exponent " << value.exponent << "}";
}
