#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The HTML of a mailed (or printed) search result: the search parameters in force, the number
// found and the part numbers. The fixed pieces are HTML and go through the string table; every
// text that comes from a record is escaped, so a part number cannot change the markup.
namespace ui {

// Text as HTML character data: & < > " ' escaped.
std::string htmlEscaped(std::string_view text);

// One parameter line as the mail writes it.
struct MailParameterLine {
    std::string heading;  // HTML, e.g. "<b>t<sub>r</sub>:</b> "
    double minimum = 0;   // in the unit written; 0 = no bound
    double maximum = 0;
    std::string unit;    // e.g. " nS", empty for none
    bool blank = false;  // writes " (+ blank)" after the unit
};

struct MailBodyContent {
    // The lines before the parameters, HTML as they stand, e.g. "<b>Struct:</b> N-channel<br />"
    // built by the caller from looked-up pieces.
    std::string selectors;
    std::vector<MailParameterLine> parameters;  // lines without a bound are left out
    std::vector<std::string> partNumbers;       // as found; escaped here
    // How many part numbers are listed at most (the count is always the number found).
    std::optional<std::size_t> listLimit;
};

// "<h3><i>Search parameters:</i></h3><b>" + selectors + the parameter lines + "<hr /><b>Found (n):</b><br />"
// + each part number and "<br />".
std::string mailBody(const MailBodyContent& content);
// One parameter line: heading, "from %g ", "to %g", unit, " (+ blank)", "<br />"; empty when
// neither bound is set.
std::string mailParameterLine(const MailParameterLine& line);
// A looked-up text with its "%g" or "%d" filled in.
std::string lookedUpWithNumber(std::string_view key, double number);

// The number of part numbers a mailed list holds at most.
inline constexpr std::size_t kMailedPartNumbers = 2000;

}  // namespace ui
