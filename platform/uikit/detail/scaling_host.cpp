#include "platform/uikit/detail/scaling_host.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>

#include <algorithm>

#include "platform/uikit/detail/native_view.h"

namespace uikit::detail {

namespace {

double& startScale() {
    static double scale = 1;
    return scale;
}

}  // namespace

void ScalingHost::setStartScale(double scale) { startScale() = scale > 0 ? scale : 1; }

ScalingHost::ScalingHost(QWidget* device) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QColor(40, 40, 40));
    setAlignment(Qt::AlignCenter);
    auto* scene = new QGraphicsScene(this);
    // A window made with the device as its parent (the settings pane) opens on the desktop beside
    // it, not inside the scaled scene, where it would be cut at the device's edges.
    device->setWindowFlags(device->windowFlags() | Qt::BypassGraphicsProxyWidget);
    scene->addWidget(device);
    scene->setSceneRect(QRectF(QPointF(0, 0), device->size()));
    setScene(scene);
    resize((QSizeF(device->size()) * startScale()).toSize());
    // Small enough for any desk, large enough that the device's text stays legible.
    setMinimumSize(device->size() / 4);
}

int ScalingHost::windowsInside() const {
    int count = 0;
    for (const QGraphicsItem* item : scene()->items()) count += item->isWidget() ? 1 : 0;
    return count;
}

bool ScalingHost::event(QEvent* event) {
    // Keys reach the device's widgets through the view itself.
    const WidgetDeletionHold hold;
    return QGraphicsView::event(event);
}

bool ScalingHost::viewportEvent(QEvent* event) {
    // Clicks, moves and the wheel reach them through its viewport.
    const WidgetDeletionHold hold;
    return QGraphicsView::viewportEvent(event);
}

void ScalingHost::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fit();
}

void ScalingHost::fit() {
    const QSizeF device = scene()->sceneRect().size();
    if (device.isEmpty()) return;
    scale_ = std::min(width() / device.width(), height() / device.height());
    setTransform(QTransform::fromScale(scale_, scale_));
}

}  // namespace uikit::detail
