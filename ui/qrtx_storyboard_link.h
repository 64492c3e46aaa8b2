#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/uikit/view_controller.h"

// A placeholder that a storyboard puts where a scene of another storyboard belongs (a tab, a
// pushed screen). When it is loaded it makes that scene, takes over its navigation-bar,
// edit-button and presentation settings and embeds the scene's view; afterwards it passes
// appearance, rotation and every action it does not answer itself on to the scene.
//
// The storyboard sets storyboardName and sceneIdentifier before awakeFromNib.
class QRTXStoryboardLink : public uikit::ViewController {
public:
    QRTXStoryboardLink() = default;
    QRTXStoryboardLink(std::string storyboardName, std::string sceneIdentifier);

    const std::string& storyboardName() const { return storyboardName_; }
    void setStoryboardName(std::string name) { storyboardName_ = std::move(name); }
    // Empty: the storyboard's initial scene.
    const std::string& sceneIdentifier() const { return sceneIdentifier_; }
    void setSceneIdentifier(std::string identifier) { sceneIdentifier_ = std::move(identifier); }
    const std::shared_ptr<uikit::ViewController>& scene() const { return scene_; }
    void setScene(std::shared_ptr<uikit::ViewController> scene) { scene_ = std::move(scene); }

    void awakeFromNib() override;
    void viewDidLoad() override;

    // Passed on only to a scene that is a navigation or tab bar controller.
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Answered as the scene answers.
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;
    bool shouldAutorotate() override;
    unsigned supportedInterfaceOrientations() override;

    // What the link does not answer itself goes to the scene.
    bool respondsToSelector(std::string_view selector) const override;
    bool performSelector(std::string_view selector, uikit::Responder* sender) override;

private:
    bool sceneIsContainer() const;

    std::string storyboardName_;
    std::string sceneIdentifier_;
    std::shared_ptr<uikit::ViewController> scene_;
};
