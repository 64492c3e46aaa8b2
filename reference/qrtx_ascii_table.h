#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/uikit/table_view_controller.h"

// The character code table: one row per code from 0 to 255 with the character, its
// description, its hexadecimal, decimal, octal, binary and HTML forms, and a further notation.
class QRTXASCIITable : public uikit::TableViewController {
public:
    QRTXASCIITable();

    foundation::Value::Dictionary names;  // the file as loaded
    std::vector<std::string> keys;        // its section titles, sorted: 0-31, 32-127, 128-255

    void viewDidLoad() override;
    int64_t numberOfSectionsInTableView(uikit::TableView& table) override;
    int64_t numberOfRowsInSection(uikit::TableView& table, int64_t section) override;
    std::optional<std::string> titleForHeaderInSection(uikit::TableView& table, int64_t section) override;
    std::optional<double> heightForRowAtIndexPath(uikit::TableView& table, const uikit::IndexPath& path) override;
    std::shared_ptr<uikit::TableViewCell> cellForRowAtIndexPath(uikit::TableView& table,
                                                                const uikit::IndexPath& path) override;

    // The code of a row: sections 0, 1 and later start at 0, 32 and 128.
    static int64_t codeOf(const uikit::IndexPath& path);
    // "%Xh" with a leading 0 up to two digits, "%u", "%o", eight binary digits and "b", "&#%u;".
    static std::string hexText(int64_t code);
    static std::string binaryText(int64_t code);
};
