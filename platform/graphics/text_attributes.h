#pragma once

#include <optional>
#include <string>

#include "platform/graphics/color.h"

namespace graphics {

enum class TextAlignment { Left, Center, Right };

// What a text does when it is wider than its rectangle.
enum class LineBreakMode { WordWrapping, TruncatingTail, Clipping };

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::Left;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrapping;

    // The platform's default style: left-aligned, wrapped at words.
    static ParagraphStyle defaultStyle() { return {}; }
    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

// A font by its face name ("Futura-CondensedMedium"); an empty or unknown name gives the
// system face. Sizes in points.
struct FontDescriptor {
    std::string name;
    double size = 12;

    static FontDescriptor named(std::string name, double size) { return {std::move(name), size}; }
    friend bool operator==(const FontDescriptor&, const FontDescriptor&) = default;
};

// The attributes a plain string is drawn with; without a colour the text is black.
struct TextAttributes {
    FontDescriptor font;
    ParagraphStyle paragraphStyle;
    std::optional<Color> foregroundColor;

    Color color() const { return foregroundColor.value_or(Color::black()); }
    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// The width in points of one line of text in the font.
double textWidth(const std::string& text, const FontDescriptor& font);

}  // namespace graphics
