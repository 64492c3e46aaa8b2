#pragma once

#include <string>

namespace uikit {

struct Font {
    double pointSize = 17;
    bool bold = false;
    std::string familyName;  // empty: the system sans-serif
    bool italic = false;

    static Font systemFont(double size) { return {size, false, {}}; }
    static Font boldSystemFont(double size) { return {size, true, {}}; }
    static Font italicSystemFont(double size) { return {size, false, {}, true}; }
    static Font named(std::string family, double size) { return {size, false, std::move(family)}; }
    friend bool operator==(const Font&, const Font&) = default;
};

enum class TextAlignment { Left, Center, Right };

}  // namespace uikit
