#include "app/qrtx_app_delegate.h"
#include "platform/uikit/application.h"
#include "platform/uikit/command_line.h"

int main(int argc, char** argv) {
    if (const auto status = uikit::checkCommandLine(argc, argv, "zelvor")) return *status;
    QRTXAppDelegate::registerClass();
    // No principal class: the default application object.
    return uikit::ApplicationMain(argc, argv, "", QRTXAppDelegate::kClassName);
}
