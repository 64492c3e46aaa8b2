#include "semiconductors/details_entries.h"

#include "semiconductors/transistor_records.h"

namespace semiconductors {

const foundation::Value& entryAt(const foundation::Value::Array& params, std::size_t position) {
    static const foundation::Value empty{""};
    return position < params.size() ? params[position] : empty;
}

void showRating(uikit::Label& label, const foundation::Value& entry, const std::string& unit, bool plusMinus) {
    if (entryNumber(entry) == 0) {
        label.setText("");
        return;
    }
    label.setText((plusMinus ? "±" : "") + entryText(entry) + unit);
}

}  // namespace semiconductors
