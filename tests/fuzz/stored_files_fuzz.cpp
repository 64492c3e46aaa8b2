// The files of the home as the start reads them, whatever they hold: the stored list, the user
// defaults, the review reminder's "file.rev" and the list's stamp. The first byte picks the
// file, the rest is its content. Beyond the sanitizers: a read never leaves more than the file's
// cap in hand, and the reminder's start check leaves a valid file behind.
#include <QCoreApplication>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "shell/others_refresh.h"
#include "shell/qrtx_others_list.h"
#include "shell/review_reminder.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/home.h"
#include "platform/foundation/user_defaults.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::filesystem::path home;

void put(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    char folder[] = "/tmp/zelvor-fuzz-home-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    home = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
    setenv("ZELVOR_HOME", folder, 1);
    setenv("ZELVOR_BUNDLE", (home / "bundle").c_str(), 1);
    std::filesystem::create_directories(home / "Documents");
    std::filesystem::create_directories(home / "Preferences");
    std::filesystem::create_directories(home / "bundle");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto documents = home / "Documents";
    auto& files = foundation::FileManager::defaultManager();
    switch (data[0] % 4) {
        case 0: {
            put(documents / others_list::kDownloadedListName, content);
            const others_list::LoadedList loaded = others_list::loadWithSource(documents.string());
            check(loaded.downloadedCopyExists);
            (void)others_list::countNew(loaded.list, others_list::sortedSectionKeys(loaded.list));
            break;
        }
        case 1: {
            put(home / "Preferences" / "defaults.plist", content);
            foundation::UserDefaults::resetStandardForTesting();
            auto& defaults = foundation::UserDefaults::standard();
            (void)defaults.integerForKey("lang_override");
            (void)defaults.stringForKey("update_host_url");
            (void)defaults.arrayForKey("AppleLanguages");
            (void)others_refresh::updateHostURL();
            (void)ReviewReminder::reviewPageURL();
            break;
        }
        case 2: {
            const std::string path = (documents / "file.rev").string();
            put(path, content);
            const auto today =
                std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3}, std::chrono::day{20}};
            (void)ReviewReminder(path).startCheck(today);
            const auto after = files.readUtf8Text(path, ReviewReminder::kMaximumFileBytes);
            check(after && ReviewReminder::isValid(*after));
            break;
        }
        default: {
            const std::string path = (documents / others_refresh::kStampFile).string();
            put(path, content);
            const auto recorded = files.readUtf8Text(path, others_refresh::kMaximumStampBytes);
            check(!recorded || static_cast<std::int64_t>(recorded->size()) <= others_refresh::kMaximumStampBytes);
            if (recorded) (void)others_refresh::isValidStamp(others_refresh::intValue(*recorded));
            break;
        }
    }
    return 0;
}
