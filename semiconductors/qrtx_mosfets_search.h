#pragma once

#include <memory>
#include <string>
#include <vector>

#include "semiconductors/parametric_search_screen.h"

// The JFET/MOSFET parametric search: channel and ten parameter ranges, searched at every change.
class QRTXMOSFETsSearch : public ParametricSearchScreen {
public:
    QRTXMOSFETsSearch();

    SCREEN_OUTLET(uikit::TextField, textEditPdmin);
    SCREEN_OUTLET(uikit::TextField, textEditPdmax);
    SCREEN_OUTLET(uikit::Button, buttonPdNull);
    SCREEN_OUTLET(uikit::TextField, textEditIdmin);
    SCREEN_OUTLET(uikit::TextField, textEditIdmax);
    SCREEN_OUTLET(uikit::Button, buttonIdNull);
    SCREEN_OUTLET(uikit::TextField, textEditVdssmin);
    SCREEN_OUTLET(uikit::TextField, textEditVdssmax);
    SCREEN_OUTLET(uikit::Button, buttonVdssNull);
    SCREEN_OUTLET(uikit::TextField, textEditVdgsmin);
    SCREEN_OUTLET(uikit::TextField, textEditVdgsmax);
    SCREEN_OUTLET(uikit::Button, buttonVdgsNull);
    SCREEN_OUTLET(uikit::TextField, textEditVgssmin);
    SCREEN_OUTLET(uikit::TextField, textEditVgssmax);
    SCREEN_OUTLET(uikit::Button, buttonVgssNull);
    SCREEN_OUTLET(uikit::TextField, textEditRDSmin);
    SCREEN_OUTLET(uikit::TextField, textEditRDSmax);
    SCREEN_OUTLET(uikit::Button, buttonRDSNull);
    SCREEN_OUTLET(uikit::TextField, textEditTrmin);
    SCREEN_OUTLET(uikit::TextField, textEditTrmax);
    SCREEN_OUTLET(uikit::Button, buttonTrNull);
    SCREEN_OUTLET(uikit::TextField, textEditTfmin);
    SCREEN_OUTLET(uikit::TextField, textEditTfmax);
    SCREEN_OUTLET(uikit::Button, buttonTfNull);
    SCREEN_OUTLET(uikit::TextField, textEditCissmin);
    SCREEN_OUTLET(uikit::TextField, textEditCissmax);
    SCREEN_OUTLET(uikit::Button, buttonCissNull);
    SCREEN_OUTLET(uikit::TextField, textEditTjmin);
    SCREEN_OUTLET(uikit::TextField, textEditTjmax);
    SCREEN_OUTLET(uikit::Button, buttonTjNull);

    double pd_min = 0, pd_max = 0, id_min = 0, id_max = 0, vdss_min = 0, vdss_max = 0, vdgs_min = 0, vdgs_max = 0,
           vgss_min = 0, vgss_max = 0, rds_min = 0, rds_max = 0, tr_min = 0, tr_max = 0, tf_min = 0, tf_max = 0,
           ciss_min = 0, ciss_max = 0, tj_min = 0, tj_max = 0;
    bool pd_null = false, id_null = false, vdss_null = false, vdgs_null = false, vgss_null = false, rds_null = false,
         tr_null = false, tf_null = false, ciss_null = false, tj_null = false;

    void viewDidLoad() override;
    // The Print button does nothing here: the screen's storyboard hides it.
    void printedList(uikit::Responder*) override {}

protected:
    std::vector<Slot> slots() override;
    semiconductors::SearchPredicate predicateHead() const override;
    std::shared_ptr<uikit::ViewController> makeDetails(const std::string& name,
                                                       foundation::Value::Array params) override;
};
