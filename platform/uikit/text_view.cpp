#include "platform/uikit/text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "platform/uikit/detail/native_view.h"

namespace uikit {

struct TextView::State {
    QPlainTextEdit* edit = nullptr;  // owned by the view's widget
    Font font = Font::systemFont(17);
    Color textColor = Color::black();
    TextAlignment alignment = TextAlignment::Left;

    void applyPalette() {
        QPalette p = edit->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Base, Qt::transparent);
            p.setColor(group, QPalette::Text, detail::toQColor(textColor));
            p.setColor(group, QPalette::Highlight, detail::toQColor(Color::tint().withAlpha(0.3)));
            p.setColor(group, QPalette::HighlightedText, detail::toQColor(textColor));
        }
        edit->setPalette(p);
    }
    void applyAlignment() {
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(alignment == TextAlignment::Center  ? Qt::AlignHCenter
                            : alignment == TextAlignment::Right ? Qt::AlignRight
                                                                : Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->document()->setDefaultTextOption(option);
    }
};

TextView::TextView() : TextView(Rect{}) {}

TextView::TextView(const Rect& frame)
    : View(std::make_unique<detail::NativeView>(), frame), state_(std::make_unique<State>()) {
    auto* edit = new QPlainTextEdit(native().widget());
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->viewport()->setAutoFillBackground(false);
    edit->setFont(detail::toQFont(state_->font));
    state_->edit = edit;
    state_->applyPalette();
    state_->applyAlignment();
    setBackgroundColor(Color::whiteColor());
    layoutSubviews();
}

TextView::~TextView() = default;

void TextView::setText(const std::string& text) {
    state_->edit->setPlainText(QString::fromStdString(text));
    state_->applyAlignment();
}

std::string TextView::text() const { return state_->edit->toPlainText().toStdString(); }

void TextView::setFont(const Font& font) {
    state_->font = font;
    state_->edit->setFont(detail::toQFont(font));
}

Font TextView::font() const { return state_->font; }

void TextView::setTextColor(const Color& color) {
    state_->textColor = color;
    state_->applyPalette();
}

Color TextView::textColor() const { return state_->textColor; }

void TextView::setTextAlignment(TextAlignment alignment) {
    state_->alignment = alignment;
    state_->applyAlignment();
}

TextAlignment TextView::textAlignment() const { return state_->alignment; }

bool TextView::isEditable() const { return !state_->edit->isReadOnly(); }

double TextView::contentHeight() const {
    QTextDocument doc;
    doc.setDefaultFont(detail::toQFont(state_->font));
    doc.setPlainText(state_->edit->toPlainText());
    doc.setTextWidth(std::max(1.0, frame().width - 2 * state_->edit->document()->documentMargin()));
    return doc.size().height();
}

void TextView::layoutSubviews() {
    if (!state_) {
        return;
    }
    const Rect b = bounds();
    state_->edit->setGeometry(detail::toQRect({0, 0, b.width, b.height}));
}

}  // namespace uikit
