#include "platform/uikit/detail/click_outside.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/uikit/detail/native_view.h"
#include "platform/uikit/text_field.h"

namespace uikit::detail {

namespace {

class ClickOutside : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            TextField* editing = TextField::currentFirstResponder();
            auto* pressed = qobject_cast<QWidget*>(watched);
            QWidget* field = editing ? editing->native().widget() : nullptr;
            if (field && pressed && pressed != field && !field->isAncestorOf(pressed)) {
                editing->resignFirstResponder();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void endEditingOnClicksOutside() {
    static ClickOutside* filter = nullptr;
    if (filter || !qApp) return;
    filter = new ClickOutside;
    qApp->installEventFilter(filter);
}

}  // namespace uikit::detail
