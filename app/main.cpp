#include "app/qrtx_app_delegate.h"
#include "platform/uikit/application.h"

int main(int argc, char** argv) {
    QRTXAppDelegate::registerClass();
    // No principal class: the default application object.
    return uikit::ApplicationMain(argc, argv, "", QRTXAppDelegate::kClassName);
}
