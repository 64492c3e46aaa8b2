#include "tests/support/pdf_text.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QString>

namespace testsupport {

std::vector<std::string> pdfPageTexts(const std::string& path) {
    QPdfDocument document;
    if (document.load(QString::fromStdString(path)) != QPdfDocument::Error::None) return {};
    std::vector<std::string> pages;
    for (int page = 0; page < document.pageCount(); ++page) {
        pages.push_back(document.getAllText(page).text().toStdString());
    }
    return pages;
}

}  // namespace testsupport
