#pragma once

#include <memory>
#include <string>

#include "platform/uikit/view.h"
#include "semiconductors/part_list_screen.h"

// The bipolar list: loads on its first appearance, under a dark overlay with a running animation
// that fades out once the records are read.
class QRTXBipolar : public PartListScreen {
public:
    QRTXBipolar();

    // The loading overlay while it exists.
    std::shared_ptr<uikit::View> stopView;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void removeStopView();

protected:
    std::shared_ptr<uikit::ViewController> makeDetails(const std::string& name,
                                                       foundation::Value::Array params) override;
};
