#pragma once

#include "platform/uikit/application.h"

// The application delegate: the platform fills its window from the main storyboard; it keeps
// no other state and does nothing at background or termination.
class QRTXAppDelegate : public uikit::ApplicationDelegate {
public:
    static constexpr const char* kClassName = "QRTXAppDelegate";
    // Makes the class known to ApplicationMain by its name.
    static void registerClass();

    bool didFinishLaunchingWithOptions(uikit::Application& application) override;
};
