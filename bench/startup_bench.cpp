// Start to first frame: the application against the bare Qt window, run in turn. Prints the
// medians with their spread and the ratio (of the medians, and the median of the paired ratios).
// The platform is the environment's (QT_QPA_PLATFORM, DISPLAY); offscreen when there is neither.
//   startup_bench [--runs N] [--idiom phone|pad]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/process_run.h"

int main(int argc, char** argv) {
    const int runs = bench::intArgument(argc, argv, "--runs", 21);
    std::string idiom = "phone";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--idiom") idiom = argv[i + 1];
    }
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bench::ScratchHome home;
    const auto pairs = bench::runAlternately({ZELVOR_APPLICATION, "--exit-after-first-frame", "--idiom", idiom},
                                             {ZELVOR_BARE_WINDOW, "--exit-after-first-frame"}, runs, -1);
    if (pairs.empty()) {
        std::fprintf(stderr, "no run reached its first frame\n");
        return 1;
    }
    std::vector<double> application, bare, ratios;
    for (const auto& pair : pairs) {
        application.push_back(pair.application.firstFrameMs);
        bare.push_back(pair.bare.firstFrameMs);
        ratios.push_back(pair.application.firstFrameMs / pair.bare.firstFrameMs);
    }
    const auto a = bench::spreadOf(application);
    const auto b = bench::spreadOf(bare);
    const auto r = bench::spreadOf(ratios);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start to first frame, %s, %s, %zu pairs\n", platform ? platform : "xcb", idiom.c_str(), pairs.size());
    std::printf("%s\n%s\n", bench::describe("application", a, "ms").c_str(),
                bench::describe("bare Qt", b, "ms").c_str());
    std::printf("ratio of medians %.2f; paired ratio median %.2f (min %.2f, max %.2f)\n", a.median / b.median, r.median,
                r.min, r.max);
    return 0;
}
