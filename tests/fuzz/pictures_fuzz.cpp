// Icon names from the list and pictures from the update host: the name check, the header
// reader and the icon's checks, then the decode the cell does. Beyond the sanitizers: a valid
// name and its twin stay plain file names; a header size that fits is within the limits; an
// icon decoded under the icon's limits is no larger than they allow.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/icon_name.h"
#include "shell/others_refresh.h"
#include "platform/foundation/file_manager.h"
#include "platform/uikit/image.h"
#include "platform/uikit/picture_header.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string_view firstLine = std::string_view(bytes).substr(0, bytes.find('\n'));
    if (others_icons::isValidIconName(firstLine)) {
        check(foundation::isSafeFileName(firstLine));
        const std::string twin = others_icons::retinaTwinName(std::string(firstLine));
        check(foundation::isSafeFileName(twin) &&
              twin.ends_with("@2x" + std::string(firstLine.substr(firstLine.size() - 4))));
    }

    const auto declared = uikit::pictureSizeFromHeader(bytes);
    if (declared) {
        check(declared->width > 0 && declared->height > 0);
        const uikit::PictureSize fitted = uikit::scaledToFit(*declared, 180);
        check(fitted.width >= 1 && fitted.height >= 1 && fitted.width <= std::max(declared->width, 180u) &&
              fitted.height <= std::max(declared->height, 180u));
    }
    if (others_refresh::isAcceptableIcon(bytes))
        check(declared && uikit::fitsWithin(*declared, others_refresh::kIconLimits));
    // Any format Qt reads, under the icon's limits: whatever decodes keeps to them.
    if (const auto image = uikit::Image::imageWithData(bytes, 1, others_refresh::kIconLimits)) {
        check(image->size().width <= others_refresh::kIconLimits.maximumSide &&
              image->size().height <= others_refresh::kIconLimits.maximumSide);
    }
    return 0;
}
