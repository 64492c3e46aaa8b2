#include "tests/support/test_pictures.h"

#include <sys/resource.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace testsupport {

std::string bombPng(int side) {
    QImage image(side, side, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    for (const std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    }
    bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    bytes += std::string(4, '\0');                    // a CRC that does not match
    return bytes;
}

long peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace testsupport
