#include "tests/support/text_codecs.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

namespace testsupport {

std::string percentDecoded(const std::string& text) {
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
}

std::string base64Decoded(const std::string& text) {
    const auto result = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text));
    return result ? result.decoded.toStdString() : std::string();
}

std::map<std::string, std::string> mailtoFields(const std::string& url) {
    std::map<std::string, std::string> fields;
    const std::string prefix = "mailto:";
    if (url.rfind(prefix, 0) != 0) return fields;
    const auto question = url.find('?');
    fields["to"] = percentDecoded(
        url.substr(prefix.size(), question == std::string::npos ? std::string::npos : question - prefix.size()));
    if (question == std::string::npos) return fields;
    std::string query = url.substr(question + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        if (equals != std::string::npos) fields[pair.substr(0, equals)] = percentDecoded(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

}  // namespace testsupport
