#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/uikit/responder.h"
#include "platform/uikit/text_field.h"

// What the actions of calculator screens share.
namespace ui {

// The tag of the control that sent an action; a sender that is no view (an action sent from
// code) counts as tag 0, as a message to nothing answers 0.
int64_t senderTag(uikit::Responder* sender);

// Closes the keyboard of each field, in the order given; missing fields are skipped.
void resignAll(std::initializer_list<std::shared_ptr<uikit::TextField>> fields);

}  // namespace ui
