#include "app/qrtx_app_delegate.h"

#include <memory>

void QRTXAppDelegate::registerClass() {
    uikit::registerApplicationDelegateClass(kClassName, [] { return std::make_shared<QRTXAppDelegate>(); });
}

bool QRTXAppDelegate::didFinishLaunchingWithOptions(uikit::Application& /*application*/) { return true; }
