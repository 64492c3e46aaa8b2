#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/value.h"

// The part records of the three transistor databases and the hand-over of one record to its
// details screen. Every list, details and search screen reads records through this helper, so
// all of them see the same values.
namespace semiconductors {

enum class Family { IGBT, Bipolar, MOSFET };

enum class KeyKind { Text, Number };

struct RecordKey {
    const char* name;
    KeyKind kind;
};

// The keys of a family's records, in the order of the record format.
const std::vector<RecordKey>& recordKeys(Family family);
// The bundle resource of the family's database: "IGBT.v2", "BI.v2", "MOSFET.v2" (type "plist").
const char* databaseName(Family family);

enum class DatabaseStatus { Read, Missing, Damaged };

// A family's records as the screens use them. Loading is type-checked: an element that is no
// dictionary or has no text `marking` is skipped (and counted); a numeric key holding anything
// but a number reads as 0 (not given), a text key holding anything but text as the empty text;
// a key of no family column is dropped. Keys the record lacks stay absent.
struct TransistorDatabase {
    DatabaseStatus status = DatabaseStatus::Missing;
    foundation::Value::Array records;
    std::size_t skipped = 0;
    std::string reason;  // why the file was not read, for the log

    bool failed() const { return status != DatabaseStatus::Read; }
};

// Reads the family's database from the main bundle; a file that cannot be read writes one line
// naming it and the reason to the system log.
TransistorDatabase loadDatabase(Family family);
// The same checks on a property list's root as read (nullopt: the file is no property list).
TransistorDatabase databaseFromRoot(Family family, const std::optional<foundation::Value>& root);

// The record's part number (its `marking`).
std::string recordMarking(const foundation::Value& record);

// The details hand-over of a record, `trans_params`: one entry per position of the family's
// order, each a fixed text, a number's text or the record's own value. A key the record lacks
// gives an empty text (the number 0 where the entry is a number object), so later entries keep
// their positions.
foundation::Value::Array handOver(Family family, const foundation::Value& record);

// The two readings of a hand-over entry: the number its text begins with (plain or exponent
// form; 0 when none), and the whole number it begins with (sign and digits; "0.5" gives 0).
double entryNumber(const foundation::Value& entry);
long long entryInteger(const foundation::Value& entry);
// The entry as text: a text as it is, a number in its number-object form, anything else empty.
std::string entryText(const foundation::Value& entry);

}  // namespace semiconductors
