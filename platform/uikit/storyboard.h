#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/view_controller.h"

namespace uikit {

class Storyboard;

// Makes one scene: the controller with its view, controls, tags, titles, texts, outlets and
// actions. The storyboard then sets itself on the controller and calls awakeFromNib.
using SceneBuilder = std::function<std::shared_ptr<ViewController>(Storyboard& storyboard)>;

// Storyboards are C++ scene builders registered by storyboard name and scene identifier.
class Storyboard : public std::enable_shared_from_this<Storyboard> {
public:
    // Null when no scene of that storyboard is registered.
    static std::shared_ptr<Storyboard> storyboardWithName(const std::string& name);
    static void registerScene(const std::string& storyboard, const std::string& identifier, SceneBuilder builder,
                              bool initial = false);
    static std::vector<std::string> storyboardNames();

    const std::string& name() const;
    std::vector<std::string> sceneIdentifiers() const;
    // Null, with a line on stderr, for an unknown identifier or a storyboard without initial scene.
    std::shared_ptr<ViewController> instantiateInitialViewController();
    std::shared_ptr<ViewController> instantiateViewControllerWithIdentifier(const std::string& identifier);

    explicit Storyboard(std::string name);

private:
    std::shared_ptr<ViewController> instantiate(const std::string& identifier);
    std::string name_;
};

// Registers at start-up: `static const uikit::SceneRegistration r{"Main", "ohmsLaw", &build};`
struct SceneRegistration {
    SceneRegistration(const std::string& storyboard, const std::string& identifier, SceneBuilder builder,
                      bool initial = false);
};

// Nibs build the view of a controller made in code (`ViewController(nibName)`), filling the
// owner's outlets.
using NibBuilder = std::function<std::shared_ptr<View>(ViewController& owner)>;

class Nib {
public:
    static void registerNib(const std::string& name, NibBuilder builder);
    static bool exists(const std::string& name);
    static std::vector<std::string> nibNames();
    // Null when no nib of that name is registered.
    static std::shared_ptr<View> instantiate(const std::string& name, ViewController& owner);
};

struct NibRegistration {
    NibRegistration(const std::string& name, NibBuilder builder);
};

}  // namespace uikit
