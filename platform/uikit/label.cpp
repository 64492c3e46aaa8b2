#include "platform/uikit/label.h"

#include <QPainter>

#include <algorithm>

#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/detail/text_paint.h"

namespace uikit {

namespace {

class LabelWidget : public detail::ViewWidget {
protected:
    void paintContent(QPainter& painter) override {
        auto* label = native() ? dynamic_cast<Label*>(native()->view()) : nullptr;
        if (!label) {
            return;
        }
        detail::drawText(painter, QRectF(rect()), QString::fromStdString(label->text()),
                         detail::labelTextStyle(*label));
        ViewWidget::paintContent(painter);
    }
};

// Stores a property that changes how the label looks, and has it repainted.
template <class T>
void restyle(Label& label, T& property, const T& value) {
    property = value;
    label.setNeedsDisplay();
}

}  // namespace

namespace detail {

TextStyle labelTextStyle(const Label& label) {
    TextStyle style;
    style.font = toQFont(label.font());
    style.color = toQColor(label.isHighlighted() ? label.highlightedTextColor() : label.textColor());
    style.alignment = label.textAlignment();
    style.lines = label.numberOfLines();
    style.shrinkToFit = label.adjustsFontSizeToFitWidth();
    return style;
}

}  // namespace detail

Label::Label() : Label(Rect{}) {}

Label::Label(const Rect& frame) : View(std::make_unique<detail::NativeView>(new LabelWidget), frame) {
    setUserInteractionEnabled(false);  // labels let clicks through to what is behind them
}

void Label::setText(const std::string& text) {
    if (text_ != text) {
        text_ = text;
        setNeedsDisplay();
    }
}

const std::string& Label::text() const { return text_; }

void Label::setFont(const Font& font) { restyle(*this, font_, font); }

Font Label::font() const { return font_; }

void Label::setTextColor(const Color& color) { restyle(*this, textColor_, color); }

Color Label::textColor() const { return textColor_; }

void Label::setTextAlignment(TextAlignment alignment) { restyle(*this, alignment_, alignment); }

TextAlignment Label::textAlignment() const { return alignment_; }

void Label::setNumberOfLines(int lines) { restyle(*this, lines_, std::max(lines, 0)); }

int Label::numberOfLines() const { return lines_; }

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) { restyle(*this, adjusts_, adjusts); }

bool Label::adjustsFontSizeToFitWidth() const { return adjusts_; }

void Label::setHighlightedTextColor(const Color& color) { restyle(*this, highlightedTextColor_, color); }

Color Label::highlightedTextColor() const { return highlightedTextColor_; }

void Label::setHighlighted(bool highlighted) { restyle(*this, highlighted_, highlighted); }

bool Label::isHighlighted() const { return highlighted_; }

Size Label::sizeThatFits() const {
    detail::TextStyle style;
    style.font = detail::toQFont(font_);
    style.lines = lines_;
    const QSizeF s = detail::measureText(QString::fromStdString(text_), style, frame().width);
    return {s.width(), s.height()};
}

void Label::sizeToFit() {
    const Size s = sizeThatFits();
    Rect f = frame();
    f.width = s.width;
    f.height = s.height;
    setFrame(f);
}

}  // namespace uikit
