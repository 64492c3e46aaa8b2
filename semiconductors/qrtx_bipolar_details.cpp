#include "semiconductors/qrtx_bipolar_details.h"

#include "platform/foundation/bundle.h"
#include "platform/foundation/format.h"
#include "semiconductors/details_entries.h"
#include "semiconductors/transistor_records.h"

using semiconductors::entryInteger;
using semiconductors::entryNumber;
using semiconductors::entryText;
using semiconductors::PackageRow;
using semiconductors::PinRow;

const std::vector<PackageRow> QRTXBipolarDetails::kPackages{
    {{"TO220", "TO220-5"}, {}, "to-220", "TO-220"},
    {{"TO220FM", "ISO220"}, {}, "to-220f", "TO-220F"},
    {{"TO3P", "TOP3"}, {}, "to-3p", "TO-3P"},
    {{"TO3"}, {}, "to-3", "TO-3"},
    {{"IPAK"}, {}, "ipak", "IPAK"},
    {{"DPAK"}, {}, "tmax", "DPAK"},
    {{"D2PAK"}, {}, "tmax", "D2PAK"},
    {{"TO218"}, {}, "to218", "TO-218"},
    {{"TO92"}, {}, "to-92", "TO-92"},
    {{"TO1"}, {}, "to-1", "TO-1"},
    {{"TO5"}, {}, "to-1", "TO-5"},
    {{"TO18"}, {}, "to-18", "TO-18"},
    {{"TO72"}, {}, "to-18", "TO-72"},
    {{"SU1"}, {}, "su-1", ""},
    {{"MM3"}, {}, "mm-1", "MM-3"},
    {{"TO22"}, {}, "to-22", "TO-22"},
    {{"TO8"}, {}, "to-8", "TO-8"},
    {{"TO9"}, {}, "to-9", "TO-9"},
    {{"TO126"}, {}, "to-126", "TO-126"},
    {{"LCC2"}, {}, "cersot-23", "LCC2"},
    {{"AXIAL"}, {}, "axial", "AXIAL"},
    {{"DIP12"}, {}, "n10(dip-12)", "N10"},
    {{"DIP14"}, {}, "dip-14", "DIP14"},
    {{"TO26"}, {}, "to-26", "TO-26"},
    {{"TO57"}, {}, "to-57", "TO-57"},
    {{"SOT23"}, {}, "sot-23", "SOT-23"},
    {{"SOT33"}, {}, "sot-33", "SOT-33"},
    {{"SOT223"}, {}, "sot223", "SOT-223"},
    {{"TO66"}, {}, "", "TO-66"},
    {{"R108"}, {}, "r-108", "R-108"},
};

const std::vector<PinRow> QRTXBipolarDetails::kPins{
    {"1",
     "2",
     "3",
     {"MP9", "TO1", "TO5", "CAN", "TO18", "TO17", "TO92-2", "TO92-8", "OV9", "TO8", "TO9", "TO57", "SOT33-5"}},
    {"3",
     "1",
     "2",
     {"TO3", "TO3-1", "TO220-1", "TO220", "ISO220", "TOP3", "TO126-1", "AXIAL", "SOT23", "SOT33-3", "SOT33-4", "DPAK",
      "IPAK"}},
    {"2", "3", "1", {"TO220-5", "SOT33-2"}},
    {"1", "3", "2", {"TO92-1", "TO92", "TO126-5", "TO126", "TO126-4", "SOT23AA"}},
    {"3", "2", "1", {"TO92-3", "MM1", "R108", "SOT23AB", "SOT33-1"}},
    {"2", "1", "3", {"CERSOT23", "LCC3"}},
    {"3", "1", "2(4)", {"SOT223"}},
    {"", "", "", {"N/A", "DIP14_1"}},
};

namespace {
// The last two package rows only touch the package outlets and are tested after the pins.
constexpr std::size_t kLateRows = 2;
}  // namespace

QRTXBipolarDetails::QRTXBipolarDetails(std::string nibName) : TransistorDetailsScreen(std::move(nibName)) {}

void QRTXBipolarDetails::applyPackageRows(std::size_t first, std::size_t last, const std::string& code) {
    for (std::size_t i = first; i < last; ++i) {
        const PackageRow& row = kPackages[i];
        if (!row.matches(code, "")) continue;
        if (!row.picture.empty()) imagePackage->setImage(semiconductors::devicePicture(row.picture));
        labelPackage->setText(row.caption);
        if (code == "DIP14") labelPackage->setFrame({51, 0, 93, 21});
    }
}

void QRTXBipolarDetails::viewDidLoad() {
    TransistorDetailsScreen::viewDidLoad();
    const bool npn = entryText(entry(2)) == "npn";
    imageStruct->setImage(semiconductors::devicePicture(npn ? "bipolar_npn" : "bipolar_pnp"));

    const std::string material = entryText(entry(0));
    labelMaterial->setText(material.empty() ? std::string() : foundation::localizedString(material));
    const auto realWithUnit = [](uikit::Label& label, const foundation::Value& value, const char* unit) {
        const double number = entryNumber(value);
        label.setText(number == 0 ? std::string() : foundation::format("%.4g", number) + unit);
    };
    realWithUnit(*labelPc, entry(4), " W");
    // A rating shows as it arrives whenever the record gives it, below 1 as well.
    semiconductors::showRating(*labelVcbo, entry(5), " V");
    semiconductors::showRating(*labelVceo, entry(6), " V");
    semiconductors::showRating(*labelVebo, entry(7), " V");
    realWithUnit(*labelIc, entry(8), " A");
    semiconductors::showRating(*LabelTj, entry(9), " °C");
    const double cob = entryNumber(entry(11));
    labelCies->setText(
        cob == 0 ? std::string()
                 : semiconductors::scaledText(calculator->normalizeValue(cob, true), -12, {" pF", " nF", " µF"}));
    labelfreq->setText(entryInteger(entry(10)) == 0
                           ? std::string()
                           : semiconductors::scaledText(calculator->normalizeValue9(entryNumber(entry(10)), false), 0,
                                                        {" Hz", " kHz", " MHz", " GHz"}));
    semiconductors::showRating(*labelhFEmin, entry(12), "");
    semiconductors::showRating(*labelhFEmax, entry(13), "");
    labelManuf->setText(entryText(entry(14)));
    const std::string app = entryText(entry(18));
    labelApp->setText(app.empty() ? std::string() : foundation::localizedString(app));

    const std::string package = entryText(entry(17));
    applyPackageRows(0, kPackages.size() - kLateRows, package);
    if (app.find("Darlington") != std::string::npos) {
        imageStruct->setImage(semiconductors::devicePicture(npn ? "darlington_npn" : "darlington_pnp"));
    }
    labelEmitter->setText("");
    labelBase->setText("");
    labelCollector->setText("");
    if (const PinRow* pins = semiconductors::findPinRow(kPins, entryText(entry(16)))) {
        labelEmitter->setText(pins->first);
        labelBase->setText(pins->second);
        labelCollector->setText(pins->third);
    }
    applyPackageRows(kPackages.size() - kLateRows, kPackages.size(), package);
}
