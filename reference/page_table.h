#pragma once

#include <string>
#include <string_view>
#include <vector>

// The reference pages: which HTML page of the bundle each page screen shows, and how.
namespace reference {

// How a row's key becomes the page name: through the string table, or as it stands.
enum class KeyUse { Table, Direct };

struct PageRow {
    const char* screen;  // the screen's class
    const char* key;     // the page key, exact text
    KeyUse keyUse;
    const char* outlet;   // the web view's outlet
    bool grey;            // the web view's background is set to plain grey
    bool portrait;        // answers the rotation question (portrait only); else the platform's answer
    const char* padPage;  // a page of its own on a pad, used directly; null for none
};

// Every page screen, in the library's order.
const std::vector<PageRow>& pageTable();
// The row of a screen class; null when there is none.
const PageRow* pageRow(std::string_view screen);
// The page name of a row on this device (pad or not): its pad page, the key's string-table
// entry, or the key itself.
std::string pageName(const PageRow& row, bool pad);

}  // namespace reference
