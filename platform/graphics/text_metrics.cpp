#include <QFontMetricsF>
#include <QString>

#include "platform/graphics/detail/painter_context.h"
#include "platform/graphics/text_attributes.h"

namespace graphics {

double textWidth(const std::string& text, const FontDescriptor& font) {
    return QFontMetricsF(detail::fontFor(font)).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace graphics
