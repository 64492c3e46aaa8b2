#include "platform/uikit/detail/picture_cache.h"

#include <QImage>

#include <list>
#include <mutex>
#include <utility>

#include "platform/uikit/detail/image_data.h"
#include "platform/uikit/image.h"

namespace uikit::detail {

namespace {

std::size_t bytesOf(const std::shared_ptr<Image>& image) {
    return image ? static_cast<std::size_t>(qImage(*image).sizeInBytes()) : 0;
}

}  // namespace

struct PictureCache::State {
    struct Entry {
        PictureKey key;
        std::shared_ptr<Image> image;
        std::weak_ptr<const Image> from;
        std::size_t bytes = 0;
    };
    mutable std::mutex mutex;
    std::list<Entry> entries;  // most recently used first
    std::size_t bytes = 0;
    std::size_t budget = kDefaultBudgetBytes;

    void trim() {
        while (bytes > budget && entries.size() > 1) {
            bytes -= entries.back().bytes;
            entries.pop_back();
        }
    }
};

PictureCache::PictureCache() : state_(std::make_unique<State>()) {}

PictureCache::~PictureCache() = default;

PictureCache& PictureCache::shared() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<Image> PictureCache::findOrMake(const PictureKey& key,
                                                const std::function<std::shared_ptr<Image>()>& make,
                                                const std::shared_ptr<const Image>& from) {
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (!(it->key == key)) continue;
            if (from && it->from.lock() != from) {
                s.bytes -= it->bytes;
                s.entries.erase(it);
                break;
            }
            s.entries.splice(s.entries.begin(), s.entries, it);
            return it->image;
        }
    }
    // Drawn outside the lock; two threads drawing the same picture at once keep the later one.
    auto image = make ? make() : nullptr;
    if (!image) return image;
    std::lock_guard lock(s.mutex);
    for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
        if (it->key == key) {
            s.bytes -= it->bytes;
            s.entries.erase(it);
            break;
        }
    }
    const std::size_t size = bytesOf(image);
    s.entries.push_front(State::Entry{key, image, from, size});
    s.bytes += size;
    s.trim();
    return image;
}

std::size_t PictureCache::count() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries.size();
}

std::size_t PictureCache::bytes() const {
    std::lock_guard lock(state_->mutex);
    return state_->bytes;
}

void PictureCache::clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
    state_->bytes = 0;
}

void PictureCache::setBudgetBytes(std::size_t budget) {
    std::lock_guard lock(state_->mutex);
    state_->budget = budget;
    state_->trim();
}

}  // namespace uikit::detail
