#include "ui/actions.h"

#include "platform/uikit/view.h"

namespace ui {

int64_t senderTag(uikit::Responder* sender) {
    const auto* view = dynamic_cast<const uikit::View*>(sender);
    return view ? view->tag() : 0;
}

void resignAll(std::initializer_list<std::shared_ptr<uikit::TextField>> fields) {
    for (const auto& field : fields) {
        if (field) field->resignFirstResponder();
    }
}

}  // namespace ui
