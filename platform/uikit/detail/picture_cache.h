#pragma once

// Pictures drawn once and kept: SVG sources rendered at a scale, and pictures tinted in one
// colour (the bar icons). Included only by sources of platform/.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace uikit {
class Image;
}

namespace uikit::detail {

struct PictureKey {
    std::string source;            // the SVG file's path, or the name of the picture tinted
    double scale = 1;              // pixels per point
    std::optional<uint32_t> tint;  // 0xAARRGGBB; none for the picture as drawn

    bool operator==(const PictureKey&) const = default;
};

// Kept by source, scale and tint, the least recently used going first beyond the budget.
// Safe from any thread.
class PictureCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 8 * 1024 * 1024;

    static PictureCache& shared();

    // The kept picture, or what `make` draws (kept unless null). `from`, when given, is the
    // picture the entry was made from: an entry made from another picture of the same name is
    // drawn again.
    std::shared_ptr<Image> findOrMake(const PictureKey& key, const std::function<std::shared_ptr<Image>()>& make,
                                      const std::shared_ptr<const Image>& from = nullptr);

    std::size_t count() const;
    std::size_t bytes() const;
    void clear();
    void setBudgetBytes(std::size_t budget);

    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace uikit::detail
