#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The text of each page of a PDF file, read back with the PDF library; empty when the file is
// no readable PDF.
std::vector<std::string> pdfPageTexts(const std::string& path);

}  // namespace testsupport
