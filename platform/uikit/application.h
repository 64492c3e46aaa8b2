#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/responder.h"
#include "platform/uikit/window.h"

namespace uikit {

class Application;

class ApplicationDelegate : public Responder {
public:
    virtual bool didFinishLaunchingWithOptions(Application& application) = 0;
    virtual void applicationWillResignActive(Application&) {}
    virtual void applicationDidEnterBackground(Application&) {}
    virtual void applicationWillEnterForeground(Application&) {}
    virtual void applicationDidBecomeActive(Application&) {}
    virtual void applicationWillTerminate(Application&) {}

    std::shared_ptr<Window> window;
};

using ApplicationDelegateFactory = std::function<std::shared_ptr<ApplicationDelegate>()>;
void registerApplicationDelegateClass(const std::string& className, ApplicationDelegateFactory factory);

// Starts the application: makes the delegate of that class, loads the main storyboard named by
// the bundle's Info.plist ("UIMainStoryboardFile") into the window, calls
// didFinishLaunchingWithOptions and runs the event loop. When the loop ends, the process ends
// with its exit code (static destructors are not run); a start that fails returns its failure.
// The switch --exit-after-first-frame[=SECONDS] prints "first-frame" on the standard output once
// the window's first frame has been painted and flushed, and quits SECONDS later (at once without).
int ApplicationMain(int argc, char** argv, const std::string& principalClassName, const std::string& delegateClassName);

class Application {
public:
    static Application& sharedApplication();

    // Hands http and https URLs to the desktop; other schemes are refused (false).
    bool openURL(const std::string& url);
    void setIdleTimerDisabled(bool disabled);
    bool isIdleTimerDisabled() const;
    std::shared_ptr<Window> keyWindow() const;
    void setKeyWindow(std::shared_ptr<Window> window);
    ApplicationDelegate* delegate() const;

    // Tests capture opened URLs instead of starting a browser.
    void setOpenURLHandler(std::function<bool(const std::string&)> handler);

private:
    friend int ApplicationMain(int, char**, const std::string&, const std::string&);
    std::shared_ptr<ApplicationDelegate> delegate_;
    std::shared_ptr<Window> keyWindow_;
    std::function<bool(const std::string&)> openHandler_;
    bool idleTimerDisabled_ = false;
};

// Work that can wait until the window is on screen (the network, for one). ApplicationMain holds
// it back from before the window is made until the first frame has been painted and flushed;
// without a hold (tests, a program without a window) the action runs at once. Main thread only.
void performAfterFirstFrame(std::function<void()> action);
// Starts holding such work back until the next window shown paints its first frame (tests call
// it to start as the application does).
void holdUntilFirstFrame();
bool isHoldingUntilFirstFrame();
// Quits the application that many seconds after the first frame (the switch above).
void exitAfterFirstFrame(double seconds);

// Creates the Qt application once for a test binary (offscreen unless a platform is set).
void startHeadless(int& argc, char** argv);

}  // namespace uikit
