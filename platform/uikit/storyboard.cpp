#include "platform/uikit/storyboard.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "platform/uikit/control.h"

namespace uikit {

namespace {

struct StoryboardEntry {
    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::string initial;
};

// Function-local statics: registrations run during static initialisation of other files, in an
// order nobody controls, so the registries must exist on first use.
std::map<std::string, StoryboardEntry, std::less<>>& storyboards() {
    static std::map<std::string, StoryboardEntry, std::less<>> registry;
    return registry;
}

std::map<std::string, NibBuilder, std::less<>>& nibs() {
    static std::map<std::string, NibBuilder, std::less<>> registry;
    return registry;
}

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

std::shared_ptr<Storyboard> Storyboard::storyboardWithName(const std::string& name) {
    {
        std::lock_guard lock(registryMutex());
        if (storyboards().find(name) == storyboards().end()) {
            std::fprintf(stderr, "uikit: no storyboard named \"%s\"\n", name.c_str());
            return nullptr;
        }
    }
    return std::make_shared<Storyboard>(name);
}

void Storyboard::registerScene(const std::string& storyboard, const std::string& identifier, SceneBuilder builder,
                               bool initial) {
    std::lock_guard lock(registryMutex());
    if (!builder) {
        std::fprintf(stderr, "uikit: scene \"%s\" of storyboard \"%s\" has no builder; ignored\n", identifier.c_str(),
                     storyboard.c_str());
        return;
    }
    auto& entry = storyboards()[storyboard];
    if (!entry.scenes.emplace(identifier, std::move(builder)).second) {
        std::fprintf(stderr, "uikit: scene \"%s\" of storyboard \"%s\" is registered twice; the first is kept\n",
                     identifier.c_str(), storyboard.c_str());
        return;
    }
    if (initial) {
        if (!entry.initial.empty() && entry.initial != identifier) {
            std::fprintf(stderr, "uikit: storyboard \"%s\" has two initial scenes; \"%s\" is kept\n",
                         storyboard.c_str(), entry.initial.c_str());
        } else {
            entry.initial = identifier;
        }
    }
}

std::vector<std::string> Storyboard::storyboardNames() {
    std::lock_guard lock(registryMutex());
    std::vector<std::string> names;
    for (const auto& [name, entry] : storyboards()) names.push_back(name);
    return names;
}

Storyboard::Storyboard(std::string name) : name_(std::move(name)) {}

const std::string& Storyboard::name() const { return name_; }

std::vector<std::string> Storyboard::sceneIdentifiers() const {
    std::lock_guard lock(registryMutex());
    std::vector<std::string> ids;
    auto it = storyboards().find(name_);
    if (it == storyboards().end()) return ids;
    for (const auto& [id, builder] : it->second.scenes) ids.push_back(id);
    return ids;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() {
    std::string initial;
    {
        std::lock_guard lock(registryMutex());
        auto it = storyboards().find(name_);
        if (it != storyboards().end()) initial = it->second.initial;
    }
    if (initial.empty()) {
        std::fprintf(stderr, "uikit: storyboard \"%s\" has no initial scene\n", name_.c_str());
        return nullptr;
    }
    return instantiate(initial);
}

std::shared_ptr<ViewController> Storyboard::instantiateViewControllerWithIdentifier(const std::string& identifier) {
    return instantiate(identifier);
}

std::shared_ptr<ViewController> Storyboard::instantiate(const std::string& identifier) {
    SceneBuilder builder;
    {
        std::lock_guard lock(registryMutex());
        auto it = storyboards().find(name_);
        if (it != storyboards().end()) {
            auto scene = it->second.scenes.find(identifier);
            if (scene != it->second.scenes.end()) builder = scene->second;
        }
    }
    if (!builder) {
        std::fprintf(stderr, "uikit: storyboard \"%s\" has no scene \"%s\"\n", name_.c_str(), identifier.c_str());
        return nullptr;
    }
    // Built outside the lock: a builder may open other storyboards (storyboard links).
    std::shared_ptr<ViewController> controller;
    try {
        controller = builder(*this);
    } catch (const UnknownSelectorError& error) {
        throw UnknownSelectorError("scene \"" + identifier + "\" of storyboard \"" + name_ + "\": " + error.what());
    }
    if (!controller) {
        std::fprintf(stderr, "uikit: scene \"%s\" of storyboard \"%s\" built nothing\n", identifier.c_str(),
                     name_.c_str());
        return nullptr;
    }
    auto self = weak_from_this().lock();
    controller->setStoryboard(self ? self : std::make_shared<Storyboard>(name_));
    controller->awakeFromNib();
    return controller;
}

SceneRegistration::SceneRegistration(const std::string& storyboard, const std::string& identifier, SceneBuilder builder,
                                     bool initial) {
    Storyboard::registerScene(storyboard, identifier, std::move(builder), initial);
}

void Nib::registerNib(const std::string& name, NibBuilder builder) {
    std::lock_guard lock(registryMutex());
    if (!builder) return;
    if (!nibs().emplace(name, std::move(builder)).second)
        std::fprintf(stderr, "uikit: nib \"%s\" is registered twice; the first is kept\n", name.c_str());
}

bool Nib::exists(const std::string& name) {
    std::lock_guard lock(registryMutex());
    return nibs().find(name) != nibs().end();
}

std::vector<std::string> Nib::nibNames() {
    std::lock_guard lock(registryMutex());
    std::vector<std::string> names;
    for (const auto& [name, builder] : nibs()) names.push_back(name);
    return names;
}

std::shared_ptr<View> Nib::instantiate(const std::string& name, ViewController& owner) {
    NibBuilder builder;
    {
        std::lock_guard lock(registryMutex());
        auto it = nibs().find(name);
        if (it != nibs().end()) builder = it->second;
    }
    if (!builder) return nullptr;
    return builder(owner);
}

NibRegistration::NibRegistration(const std::string& name, NibBuilder builder) {
    Nib::registerNib(name, std::move(builder));
}

}  // namespace uikit
