#pragma once

// The QPainter behind graphics::Context. Included only by sources of platform/.

#include <QPainterPath>
#include <QPen>

#include <utility>
#include <vector>

#include "platform/graphics/context.h"

class QPainter;
class QFont;

namespace graphics::detail {

// The installed face that stands for a named one.
QFont fontFor(const FontDescriptor& descriptor);

class PainterContext : public Context {
public:
    explicit PainterContext(QPainter& painter);

    GRAPHICS_CONTEXT_OVERRIDES

private:
    QPainter& painter_;
    QPainterPath path_;
    QPen pen_;
    QColor fill_;
    std::vector<std::pair<QPen, QColor>> saved_;  // colours and width belong to the state
};

}  // namespace graphics::detail
