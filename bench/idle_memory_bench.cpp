// Idle memory: the resident set of the application and of the bare Qt window three seconds after
// their first frame, run in turn. Prints the medians with their spread and the ratio.
//   idle_memory_bench [--runs N]

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/support/process_run.h"

int main(int argc, char** argv) {
    constexpr double kIdleSeconds = 3;
    const int runs = bench::intArgument(argc, argv, "--runs", 5);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const bench::ScratchHome home;
    // Each stays a second longer than the sample.
    const auto pairs = bench::runAlternately({ZELVOR_APPLICATION, "--exit-after-first-frame=4"},
                                             {ZELVOR_BARE_WINDOW, "--exit-after-first-frame=4"}, runs, kIdleSeconds);
    std::vector<double> application, bare;
    for (const auto& pair : pairs) {
        if (pair.application.residentKb < 0 || pair.bare.residentKb < 0) continue;
        application.push_back(static_cast<double>(pair.application.residentKb) / 1024.0);
        bare.push_back(static_cast<double>(pair.bare.residentKb) / 1024.0);
    }
    if (application.empty()) {
        std::fprintf(stderr, "no run was sampled\n");
        return 1;
    }
    const auto a = bench::spreadOf(application);
    const auto b = bench::spreadOf(bare);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("resident memory %.0f s after the first frame, %s, %zu pairs\n", kIdleSeconds,
                platform ? platform : "xcb", application.size());
    std::printf("%s\n%s\n", bench::describe("application", a, "MB").c_str(),
                bench::describe("bare Qt", b, "MB").c_str());
    std::printf("ratio of medians %.2f\n", a.median / b.median);
    return 0;
}
