#pragma once

#include <cstddef>
#include <string>

#include "platform/foundation/value.h"
#include "platform/uikit/label.h"

// Reading a details screen's hand-over: a position beyond the array reads as an empty entry.
namespace semiconductors {

const foundation::Value& entryAt(const foundation::Value::Array& params, std::size_t position);

// The label shows the entry's text and the unit (with "±" before it when `plusMinus`) while the
// entry's number is not 0; otherwise it is emptied.
void showRating(uikit::Label& label, const foundation::Value& entry, const std::string& unit, bool plusMinus = false);

}  // namespace semiconductors
