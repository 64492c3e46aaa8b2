// The three details screens through their outlets, each filled from a record's hand-over: one
// table of cases per screen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/device.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/view_controller.h"
#include "semiconductors/qrtx_bipolar_details.h"
#include "semiconductors/qrtx_igbt_details.h"
#include "semiconductors/qrtx_mosfets_details.h"
#include "semiconductors/transistor_records.h"

namespace {

using foundation::Value;
using semiconductors::Family;

std::string pictureName(const std::shared_ptr<uikit::ImageView>& view) {
    return view && view->image() ? view->image()->name() : std::string("(none)");
}

template <class Screen>
std::shared_ptr<Screen> details(const char* nib, Family family, Value::Dictionary record) {
    record.emplace("marking", "PART");
    auto screen = std::make_shared<Screen>(nib);
    screen->trans_name = "PART";
    screen->trans_params = semiconductors::handOver(family, Value(std::move(record)));
    screen->view();
    return screen;
}

// One record's fields, and what one outlet then shows.
struct Case {
    const char* name;
    Value::Dictionary record;
    std::string outlet;
    std::string shown;  // a label's text, or for an image view its picture's name
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
std::string caseName(const ::testing::TestParamInfo<Case>& param) { return param.param.name; }

// What the screen's outlet of that name shows: a label's text, an image view's picture name.
std::string shown(const uikit::ViewController& screen, const std::string& outlet) {
    const std::shared_ptr<uikit::Responder> object = screen.outletObject(outlet);
    if (const auto label = std::dynamic_pointer_cast<uikit::Label>(object)) return label->text();
    if (const auto picture = std::dynamic_pointer_cast<uikit::ImageView>(object)) return pictureName(picture);
    ADD_FAILURE() << "no label or image view in the outlet " << outlet;
    return "";
}

class IGBTDetails : public ::testing::TestWithParam<Case> {};

TEST_P(IGBTDetails, ShowsTheRecord) {
    auto screen = details<QRTXIGBTDetails>("QRTXIGBTDetails", Family::IGBT, GetParam().record);
    EXPECT_EQ(shown(*screen, GetParam().outlet), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IGBTDetails,
    ::testing::Values(Case{"GateRatingPlusMinus", {{"ueg", 20}}, "labelVges", "±20 V"},
                      Case{"Saturation", {{"ucesat", 1.8}}, "labelVcesat", "1.8 V"},
                      Case{"SaturationBelowOne", {{"ucesat", 0.8}}, "labelVcesat", "0.8 V"},
                      Case{"PowerNotGiven", {{"powerc", 0}}, "labelPc", ""},
                      Case{"PowerLarge", {{"powerc", 1200}}, "labelPc", "1200 W"},
                      Case{"Junction", {{"tj", 150}}, "labelTj", "150 °C"},
                      Case{"RiseNanoseconds", {{"tr", 35}}, "labelton", "35 nS"},
                      Case{"FallMicroseconds", {{"tf", 1500}}, "labeltoff", "1.5 µS"},
                      Case{"TimeBelowOneNanosecond", {{"tr", 0.5}}, "labelton", "500"},
                      Case{"FrequencyGiven", {{"freq", 20000}}, "labelfreq", "20 kHz"},
                      Case{"FrequencyEstimated", {{"freq", 0}, {"tr", 100}, {"tf", 250}}, "labelfreq", "4 MHz"},
                      Case{"FrequencyFromTheRise", {{"freq", 0}, {"tr", 300}, {"tf", 100}}, "labelfreq", "3.33333 MHz"},
                      Case{"FrequencyNone", {{"freq", 0}, {"tr", 0}, {"tf", 0}}, "labelfreq", ""},
                      Case{"FrequencyMissing", {{"tr", 100}, {"tf", 250}}, "labelfreq", "4 MHz"},
                      Case{"CapacitanceNano", {{"cap", 2.2e-9}}, "labelCies", "2.2 nF"},
                      Case{"CapacitancePico", {{"cap", 4.7e-10}}, "labelCies", "470 pF"},
                      Case{"CapacitanceNone", {{"cap", 0}}, "labelCies", ""},
                      Case{"ChannelN", {{"struct", "N"}}, "labelChannel", "N-channel"},
                      Case{"ChannelOther", {{"struct", "n"}}, "labelChannel", "P-channel"},
                      Case{"ChannelMissing", {}, "labelChannel", "P-channel"},
                      Case{"Symbol", {}, "imageScheme", "igbt_channel.png"},
                      Case{"D2PAKPicture", {{"caps_fig", "D2PAK"}}, "imagePackage", "tmax.png"},
                      Case{"D2PAKCaption", {{"caps_fig", "D2PAK"}}, "labelPackage", "DPAK"},
                      Case{"NAPicture", {{"caps_fig", "NA"}}, "imagePackage", "question_sign.png"},
                      Case{"NASlashCaption", {{"caps_fig", "N/A"}}, "labelPackage", "NA"},
                      Case{"NAClearsTheSymbol", {{"caps_fig", "N/A"}}, "imageScheme", "(none)"},
                      Case{"UnknownCodeNoPicture", {{"caps_fig", "TO3P"}}, "imagePackage", "(none)"},
                      Case{"UnknownCodeKeepsTheSymbol", {{"caps_fig", "TO3P"}}, "imageScheme", "igbt_channel.png"},
                      Case{"LaterRowWins", {{"caps_sch", "ISO220"}, {"caps_fig", "TO247"}}, "labelPackage", "TO-247"},
                      Case{"PinCodeRow", {{"caps_sch", "ISO220"}}, "imagePackage", "to-220.png"},
                      Case{"AppLookedUp", {{"app", "Induction heating"}}, "labelApp", "Induction heating"},
                      Case{"AppUnknownShownAsItIs", {{"app", "<b>x</b> & y"}}, "labelApp", "<b>x</b> & y"},
                      Case{"Maker", {{"manuf", "Fairchild"}}, "labelManuf", "Fairchild"}),
    caseName);

TEST(IGBTDetailsLook, GivenFrequencyIsBlackAndEstimateGrey) {
    auto given = details<QRTXIGBTDetails>("QRTXIGBTDetails", Family::IGBT, {{"freq", 20000}});
    EXPECT_EQ(given->labelfreq->textColor(), uikit::Color::black());
    auto estimated = details<QRTXIGBTDetails>("QRTXIGBTDetails", Family::IGBT, {{"tr", 100}, {"tf", 250}});
    EXPECT_EQ(estimated->labelfreq->textColor(), uikit::Color::gray());
    EXPECT_EQ(estimated->title(), "PART");
    EXPECT_EQ(estimated->edgesForExtendedLayout, uikit::RectEdgeNone);
}

class BipolarDetails : public ::testing::TestWithParam<Case> {};

TEST_P(BipolarDetails, ShowsTheRecord) {
    auto screen = details<QRTXBipolarDetails>("QRTXBipolarDetails", Family::Bipolar, GetParam().record);
    EXPECT_EQ(shown(*screen, GetParam().outlet), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BipolarDetails,
    ::testing::Values(
        Case{"Npn", {{"struct", "npn"}}, "imageStruct", "bipolar_npn.png"},
        Case{"Pnp", {{"struct", "pnp"}}, "imageStruct", "bipolar_pnp.png"},
        Case{"StructMissing", {}, "imageStruct", "bipolar_pnp.png"},
        Case{"DarlingtonNpn", {{"struct", "npn"}, {"app", "Darlington power"}}, "imageStruct", "darlington_npn.png"},
        Case{"DarlingtonPnp", {{"struct", "pnp"}, {"app", "Darlington power"}}, "imageStruct", "darlington_pnp.png"},
        Case{"DarlingtonLowerCase", {{"struct", "npn"}, {"app", "darlington"}}, "imageStruct", "bipolar_npn.png"},
        Case{"PowerNone", {{"powerd", 0}}, "labelPc", ""},
        Case{"PowerSmall", {{"powerd", 0.625}}, "labelPc", "0.625 W"},
        Case{"PowerLarge", {{"powerd", 150}}, "labelPc", "150 W"},
        Case{"EmitterBase", {{"ueb", 5}}, "labelVebo", "5 V"},
        Case{"EmitterBaseBelowOne", {{"ueb", 0.5}}, "labelVebo", "0.5 V"},
        Case{"CollectorBase", {{"ucb", 300}}, "labelVcbo", "300 V"},
        Case{"CurrentBelowOne", {{"ic", 0.1}}, "labelIc", "0.1 A"},
        Case{"Junction", {{"tj", 150}}, "LabelTj", "150 °C"}, Case{"GainAlone", {{"hfemin", 40}}, "labelhFEmin", "40"},
        Case{"CobNone", {{"cob", 0}}, "labelCies", ""}, Case{"CobSubPico", {{"cob", 5e-13}}, "labelCies", "0.5 pF"},
        Case{"CobNano", {{"cob", 1e-9}}, "labelCies", "1 nF"}, Case{"FrequencyHalf", {{"freq", 0.5}}, "labelfreq", ""},
        Case{"FrequencyMega", {{"freq", 3e8}}, "labelfreq", "300 MHz"},
        Case{"FrequencyGiga", {{"freq", 1.5e9}}, "labelfreq", "1.5 GHz"},
        Case{"Material", {{"material", "Si"}}, "labelMaterial", "Si"},
        Case{"TO220FivePicture", {{"caps_fig", "TO220-5"}}, "imagePackage", "to-220.png"},
        Case{"TO220FiveCaption", {{"caps_fig", "TO220-5"}}, "labelPackage", "TO-220"},
        Case{"SU1EmptyCaption", {{"caps_fig", "SU1"}}, "labelPackage", ""},
        Case{"TO66Caption", {{"caps_fig", "TO66"}}, "labelPackage", "TO-66"},
        Case{"TO66KeepsTheNibsPicture", {{"caps_fig", "TO66"}}, "imagePackage", "question_sign.png"},
        Case{"UnknownKeepsTheNibsCaption", {{"caps_fig", "XYZ"}}, "labelPackage", ""},
        Case{"PinsSOT223Emitter", {{"caps_sch", "SOT223"}}, "labelEmitter", "3"},
        Case{"PinsSOT223Base", {{"caps_sch", "SOT223"}}, "labelBase", "1"},
        Case{"PinsSOT223Collector", {{"caps_sch", "SOT223"}}, "labelCollector", "2(4)"},
        Case{"PinsNA", {{"caps_sch", "N/A"}}, "labelEmitter", ""},
        Case{"AppAsHtmlText", {{"app", "<b>x</b> & y"}}, "labelApp", "<b>x</b> & y"}),
    caseName);

TEST(BipolarDetailsLook, DIP14MovesItsCaption) {
    auto screen = details<QRTXBipolarDetails>("QRTXBipolarDetails", Family::Bipolar, {{"caps_fig", "DIP14"}});
    EXPECT_EQ(screen->labelPackage->frame(), (uikit::Rect{51, 0, 93, 21}));
    EXPECT_EQ(pictureName(screen->imagePackage), "dip-14.png");
}

class MOSFETDetails : public ::testing::TestWithParam<Case> {};

TEST_P(MOSFETDetails, ShowsTheRecord) {
    auto screen = details<QRTXMOSFETsDetails>("QRTXMOSFETsDetails", Family::MOSFET, GetParam().record);
    EXPECT_EQ(shown(*screen, GetParam().outlet), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MOSFETDetails,
    ::testing::Values(
        Case{"Vdss", {{"uds", 600}, {"fuds", 0}}, "labelVdss", "600 V"},
        Case{"VdssPlusMinus", {{"uds", 600}, {"fuds", 1}}, "labelVdss", "±600 V"},
        Case{"VdssNone", {{"uds", 0}, {"fuds", 1}}, "labelVdss", ""},
        Case{"PowerAsItArrives", {{"powerd", 0.35}}, "labelPd", "0.35 W"},
        Case{"Rds", {{"rds", 0.0045}}, "labelRds", "0.0045 Ω"}, Case{"Junction", {{"tj", 150}}, "labelTj", "150 °C"},
        Case{"JunctionNone", {{"tj", 0}}, "labelTj", ""}, Case{"CissPico", {{"cd", 470}}, "labelCi", "470 pF"},
        Case{"CissNano", {{"cd", 1500}}, "labelCi", "1.5 nF"}, Case{"CissMicro", {{"cd", 2.2e6}}, "labelCi", "2.2 µF"},
        Case{"CissSubPico", {{"cd", 0.5}}, "labelCi", "0.5 pF"}, Case{"CissNone", {{"cd", 0}}, "labelCi", ""},
        Case{"MosfetP", {{"type", 2}, {"struct", 1}}, "imageStruct", "mosfet-p.png"},
        Case{"MosfetPChannel", {{"type", 2}, {"struct", 1}}, "labelStruct", "P-Channel"},
        Case{"JfetN", {{"type", 1}, {"struct", 0}}, "imageStruct", "jfet-n.png"},
        Case{"JfetNChannel", {{"type", 1}, {"struct", 0}}, "labelStruct", "N-Channel"},
        Case{"OtherChannelClears", {{"type", 0}, {"struct", 2}}, "imageStruct", "(none)"},
        Case{"OtherChannelKeepsText", {{"type", 0}, {"struct", 2}}, "labelStruct", ""},
        Case{"OtherTypeKeepsSymbol", {{"type", 3}, {"struct", 0}}, "imageStruct", "(none)"},
        Case{"OtherTypeChannel", {{"type", 3}, {"struct", 0}}, "labelStruct", "N-Channel"},
        Case{"SOT223Gate", {{"caps_sch", "SOT223FE"}}, "labelGate", "1"},
        Case{"SOT223Drain", {{"caps_sch", "SOT223FE"}}, "labelDrain", "2(4)"},
        Case{"SOT223Source", {{"caps_sch", "SOT223FE"}}, "labelSource", "3"},
        Case{"TO17FE2Source", {{"caps_sch", "TO17FE2"}}, "labelSource", "4"},
        Case{"IRF1NoPins", {{"caps_sch", "IRF1"}}, "labelGate", ""},
        Case{"SO8IRF1Picture", {{"caps_fig", "SO8"}, {"caps_sch", "IRF1"}}, "imagePackage", "so8-irf1.png"},
        Case{"SO8IRF1Caption", {{"caps_fig", "SO8"}, {"caps_sch", "IRF1"}}, "labelPackage", "SO8"},
        Case{"SO8OtherKeepsNib", {{"caps_fig", "SO8"}, {"caps_sch", "SOT23FE"}}, "imagePackage", "question_sign.png"},
        Case{"SO8OtherPins", {{"caps_fig", "SO8"}, {"caps_sch", "SOT23FE"}}, "labelDrain", "2"},
        Case{"TO72Picture", {{"caps_fig", "TO72"}, {"caps_sch", "TO17FE"}}, "imagePackage", "to17fe2.png"},
        Case{"TO72Caption", {{"caps_fig", "TO72"}, {"caps_sch", "TO17FE"}}, "labelPackage", "TO-72(Bottom View)"},
        Case{"TO72Gate", {{"caps_fig", "TO72"}, {"caps_sch", "TO17FE"}}, "labelGate", "2"},
        Case{"TO72Drain", {{"caps_fig", "TO72"}, {"caps_sch", "TO17FE"}}, "labelDrain", "3"},
        Case{"TO72Source", {{"caps_fig", "TO72"}, {"caps_sch", "TO17FE"}}, "labelSource", "1"},
        Case{"PinRowOverOtherPackage", {{"caps_fig", "TO220"}, {"caps_sch", "TO17FE"}}, "labelPackage", "TO-72"},
        Case{"LaterPackageRowWins", {{"caps_fig", "TO92"}, {"caps_sch", "TO17FE2"}}, "imagePackage", "to-92.png"},
        Case{"TO18TopView", {{"caps_fig", "TO18"}}, "labelPackage", "TO-72(Top View)"},
        Case{"TO5", {{"caps_fig", "TO5"}}, "labelPackage", "TO-39"},
        Case{"TO98FE", {{"caps_fig", "TO98FE"}}, "imagePackage", "hvmdip.png"},
        Case{"ISO221", {{"caps_fig", "ISO221"}}, "labelPackage", "TO-220"},
        Case{"LowerCaseCodeUnknown", {{"caps_fig", "to220"}}, "imagePackage", "question_sign.png"},
        Case{"AppUnchanged", {{"app", "Power switching"}}, "labelApp", "Power switching"},
        Case{"AppEmpty", {{"app", ""}}, "labelApp", ""}),
    caseName);

TEST(DetailsOnAPad, PicturesComeByTheirDoubleNames) {
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Pad);
    auto bipolar = details<QRTXBipolarDetails>("QRTXBipolarDetails_iPad", Family::Bipolar,
                                               {{"struct", "pnp"}, {"app", "Darlington"}, {"caps_fig", "SOT223"}});
    EXPECT_EQ(pictureName(bipolar->imageStruct), "darlington_pnp@2x.png");
    EXPECT_EQ(pictureName(bipolar->imagePackage), "sot223@2x.png");
    auto mosfet = details<QRTXMOSFETsDetails>("QRTXMOSFETsDetails_iPad", Family::MOSFET, {{"type", 2}, {"struct", 1}});
    EXPECT_EQ(pictureName(mosfet->imageStruct), "mosfet-p@2x.png");
    auto igbt = details<QRTXIGBTDetails>("QRTXIGBTDetails_iPad", Family::IGBT, {{"caps_fig", "TO220"}});
    EXPECT_EQ(pictureName(igbt->imagePackage), "to-220@2x.png");
    uikit::Device::current().setUserInterfaceIdiom(uikit::UserInterfaceIdiom::Phone);
}

}  // namespace
