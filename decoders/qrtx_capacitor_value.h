#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "decoders/picker_columns.h"
#include "engine/calculator.h"
#include "platform/uikit/label.h"
#include "platform/uikit/picker_view.h"
#include "platform/uikit/view_controller.h"

// The capacitor code of two digits, a multiplier digit and a tolerance letter, shown in three units.
class QRTXCapacitorValue : public uikit::ViewController,
                           public uikit::PickerViewDataSource,
                           public uikit::PickerViewDelegate {
public:
    QRTXCapacitorValue();
    ~QRTXCapacitorValue() override;

    std::shared_ptr<uikit::PickerView> picker1;
    std::shared_ptr<uikit::Label> labelMid;
    std::shared_ptr<uikit::Label> labelUp;
    std::shared_ptr<uikit::Label> labelDown;

    void viewDidLoad() override;
    void viewDidUnload() override;
    bool shouldAutorotateToInterfaceOrientation(uikit::InterfaceOrientation orientation) override;

    int64_t numberOfComponentsInPickerView(uikit::PickerView& picker) override;
    int64_t numberOfRowsInComponent(uikit::PickerView& picker, int64_t component) override;
    double widthForComponent(uikit::PickerView& picker, int64_t component) override;
    std::string titleForRow(uikit::PickerView& picker, int64_t row, int64_t component) override;
    void didSelectRow(uikit::PickerView& picker, int64_t row, int64_t component) override;

    // Computes the capacitance and writes the three labels.
    void interfacePrepare();

    double capacitance() const { return c; }

private:
    std::unique_ptr<Calculator> calculator;
    std::vector<std::string> d0;
    std::vector<std::string> d1;
    std::vector<std::string> d2;
    std::vector<std::string> d3;
    // The picker's columns: d0 to d3, declared above.
    decoders::PickerColumns<std::string> columns{{&d0, &d1, &d2, &d3}};
    int64_t c0 = 1;
    int64_t c1 = 0;
    int64_t c2 = 0;
    int64_t c3 = 0;
    double c = 0;
};
