#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/view_controller.h"

namespace testsupport {

// Writes every life-cycle call into a shared log as "<name> <call>".
class RecordingController : public uikit::ViewController {
public:
    RecordingController(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name)), log_(std::move(log)) {
        setTitle(name_);
    }

    void loadView() override {
        add("loadView");
        ViewController::loadView();
    }
    void viewDidLoad() override { add("viewDidLoad"); }
    void viewWillAppear(bool) override { add("viewWillAppear"); }
    void viewDidAppear(bool) override { add("viewDidAppear"); }
    void viewWillDisappear(bool) override { add("viewWillDisappear"); }
    void viewDidDisappear(bool) override { add("viewDidDisappear"); }
    void awakeFromNib() override { add("awakeFromNib"); }

    const std::string& name() const { return name_; }

private:
    void add(const std::string& call) { log_->push_back(name_ + " " + call); }
    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

// Only the appearance calls of a log, in order.
inline std::vector<std::string> appearanceCalls(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& line : log) {
        if (line.find("Appear") != std::string::npos || line.find("Disappear") != std::string::npos)
            out.push_back(line);
    }
    return out;
}

}  // namespace testsupport
