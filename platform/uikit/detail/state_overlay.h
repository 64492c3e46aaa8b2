#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace uikit::detail {

// A widget laid over a view's content that lets the mouse through and has no background of its
// own. It paints from its view's state, and nothing once the view has cleared `state` on its way
// out (the widget can outlive the view by a moment).
template <class State>
class StateOverlay : public QWidget {
public:
    explicit StateOverlay(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    State* state = nullptr;

protected:
    // Called only while state is set.
    virtual void paintOver(QPainter& painter) = 0;

    void paintEvent(QPaintEvent*) override {
        if (!state) {
            return;
        }
        QPainter painter(this);
        paintOver(painter);
    }
};

}  // namespace uikit::detail
