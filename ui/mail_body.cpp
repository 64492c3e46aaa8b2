#include "ui/mail_body.h"

#include <cstdio>

#include "platform/foundation/bundle.h"

namespace ui {

std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string lookedUpWithNumber(std::string_view key, double number) {
    const std::string pattern = foundation::localizedString(key);
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!filled && pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == 'g' || pattern[i + 1] == 'd')) {
            char text[64];
            if (pattern[i + 1] == 'g') {
                std::snprintf(text, sizeof text, "%g", number);
            } else {
                std::snprintf(text, sizeof text, "%lld", static_cast<long long>(number));
            }
            out += text;
            filled = true;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string mailParameterLine(const MailParameterLine& line) {
    if (line.minimum == 0 && line.maximum == 0) return "";
    std::string out = line.heading;
    if (line.minimum != 0) out += lookedUpWithNumber("from %g ", line.minimum);
    if (line.maximum != 0) out += lookedUpWithNumber("to %g", line.maximum);
    out += line.unit;
    if (line.blank) out += foundation::localizedString(" (+ blank)");
    out += "<br />";
    return out;
}

std::string mailBody(const MailBodyContent& content) {
    std::string body = "<h3><i>";
    body += foundation::localizedString("Search parameters:");
    body += "</i></h3><b>";
    body += content.selectors;
    for (const auto& line : content.parameters) body += mailParameterLine(line);
    const std::size_t found = content.partNumbers.size();
    body += lookedUpWithNumber("<hr /><b>Found (%d):</b><br />", static_cast<double>(found));
    const std::size_t listed = content.listLimit ? std::min(found, *content.listLimit) : found;
    for (std::size_t i = 0; i < listed; ++i) {
        body += htmlEscaped(content.partNumbers[i]);
        body += "<br />";
    }
    return body;
}

}  // namespace ui
