#include "calculators/passive/qrtx_test.h"

#include "calculators/passive/led_types.h"

namespace {

constexpr int64_t kInitialRow = 3;
constexpr int64_t kOkIndex = 0;  // the alert's cancel button is its OK

}  // namespace

QRTXTest::QRTXTest() {
    registerAction("alertSelect:", [this](uikit::Responder* s) { alertSelect(s); });
}

void QRTXTest::viewDidLoad() {
    uikit::ViewController::viewDidLoad();
    items.clear();
    for (const passive::LedType& type : passive::kLedTypes) items.emplace_back(type.title);
    pickerView->reloadAllComponents();
    pickerView->selectRow(kInitialRow, 0, false);
}

void QRTXTest::alertSelect(uikit::Responder*) {
    // The line feeds make the alert tall enough for the picker, which our alerts cannot hold:
    // the picker is laid over the screen in the alert's place for as long as the alert is open.
    alert = uikit::AlertView::make("Select LED type", std::string(11, '\n'), sharedAs<uikit::AlertViewDelegate>(), "OK",
                                   {"Cancel"});
    alert->show();
    testView->setHidden(false);
    testView->setFrame({6, 50, 272, 216});
    if (auto root = view()) root->bringSubviewToFront(testView.get());
}

void QRTXTest::alertViewClickedButtonAtIndex(uikit::AlertView*, int64_t buttonIndex) {
    if (buttonIndex == kOkIndex) {
        const int64_t row = pickerView->selectedRowInComponent(0);
        if (row >= 0 && static_cast<std::size_t>(row) < items.size()) {
            buttonOut->setTitle(items[static_cast<std::size_t>(row)], uikit::ControlState::Normal);
        }
    }
    testView->setHidden(true);
}

int64_t QRTXTest::numberOfComponentsInPickerView(uikit::PickerView&) { return 1; }

int64_t QRTXTest::numberOfRowsInComponent(uikit::PickerView&, int64_t) { return static_cast<int64_t>(items.size()); }

std::string QRTXTest::titleForRow(uikit::PickerView&, int64_t row, int64_t) {
    return row >= 0 && static_cast<std::size_t>(row) < items.size() ? items[static_cast<std::size_t>(row)]
                                                                    : std::string();
}

void QRTXTest::didSelectRow(uikit::PickerView&, int64_t, int64_t) {}
