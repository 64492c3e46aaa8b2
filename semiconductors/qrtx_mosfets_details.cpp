#include "semiconductors/qrtx_mosfets_details.h"

#include "platform/foundation/bundle.h"
#include "semiconductors/details_entries.h"
#include "semiconductors/transistor_records.h"

using semiconductors::entryInteger;
using semiconductors::entryNumber;
using semiconductors::entryText;
using semiconductors::PackageRow;
using semiconductors::PinRow;

const std::vector<PackageRow> QRTXMOSFETsDetails::kPackages{
    {{"TO220", "ISO221"}, {}, "to-220", "TO-220"},
    {{"TO220FM", "ISO220", "TO220CFM"}, {}, "to-220f", "TO-220F"},
    {{"TO247", "ISO218", "TO218"}, {}, "to-247", "TO-247"},
    {{"COOLPACK"}, {}, "smd-1", "SMD 1"},
    {{"DPAK"}, {}, "tmax", "DPAK"},
    {{"D2PAK", "TO263"}, {}, "tmax", "D2PAK"},
    {{"HEXDIP"}, {}, "hvmdip", "HVMDIP"},
    {{"IPAK"}, {}, "ipak", "IPAK"},
    {{"ISOTOP"}, {}, "isotop", "SOT227"},
    {{"SO8"}, {"IRF2"}, "so8-irf2", "SO8", true},
    {{"SO8"}, {"IRF1"}, "so8-irf1", "SO8", true},
    {{"SOT23"}, {}, "sot-23", "SOT23"},
    {{"SOT323"}, {}, "sot-23", "SOT323"},
    {{"SOT223"}, {}, "sot223", "SOT223"},
    {{"SOT82"}, {}, "sot82", "SOT82"},
    {{"SP0"}, {}, "sot89", "SOT89"},
    {{"SUPER220"}, {}, "super220", "SUPER220"},
    {{"SUPER247"}, {}, "super247", "SUPER247"},
    {{"SuperSOT-3"}, {}, "sot-23", "SuperSOT-3"},
    {{"TMAX"}, {}, "tmax", "TMAX"},
    {{"TO18"}, {}, "to72fe", "TO-72(Top View)", false, true},
    {{"TO250X"}, {}, "to-258", "TO-25X"},
    {{"TO254"}, {}, "to-258", "TO-254"},
    {{"TO258"}, {}, "to-258", "TO-258"},
    {{"TO259"}, {}, "to259", "TO-259"},
    {{"TO264"}, {}, "to-3p", "TO-264"},
    {{"TO3", "TO3G100"}, {}, "to-3", "TO-3"},
    {{"TO3PBL"}, {}, "to-3p", "TO-3PBL"},
    {{"TO3PFM"}, {}, "to-3p", "TO-3PF"},
    {{"TO5"}, {}, "to-18", "TO-39"},
    {{"TO72"}, {"TO17FE"}, "to-18", "TO-72"},
    {{"TO72"}, {"TO17FE2"}, "to17fe2", "TO-72(Bottom View)", false, true},
    {{"TO92", "TO98"}, {}, "to-92", "TO-92"},
    {{"TO98FE"}, {}, "hvmdip", "TO-250"},
    {{"TOP3"}, {}, "to-3p", "TO-3P"},
};

const std::vector<PinRow> QRTXMOSFETsDetails::kPins{
    {"1", "2", "3", {"TO220FE", "ISO220FE", "TO247FE", "ISO218FE", "TO218FE", "DPAKFE", "TO263FE",
                     "TO250FE", "TO250XFE", "IPAKFE",  "SOT23FE",  "SOT82FE", "SP0FE",  "TO264FE",
                     "TO3FE",   "TO3G100",  "TO3PBL",  "TO3PFM",   "TOP3FE",  "TO3PFFE"}},
    {"3", "2", "1", {"COOLFE", "TO18FE", "TO39FE", "TO3G", "TO259FE"}},
    {"1", "2(4)", "3", {"SOT223FE"}},
    {"2", "3", "1", {"TO17FE", "TO98FE"}},
    {"2", "1", "4", {"TO17FE2"}},
    {"2", "1", "3", {"TO92FE"}},
};

namespace {

struct RatingRow {
    uikit::Label* label;
    std::size_t value;
    std::size_t flag;  // 0: none
    const char* unit;
};

}  // namespace

QRTXMOSFETsDetails::QRTXMOSFETsDetails(std::string nibName) : TransistorDetailsScreen(std::move(nibName)) {}

void QRTXMOSFETsDetails::viewDidLoad() {
    TransistorDetailsScreen::viewDidLoad();

    const auto type = entryInteger(entry(1));
    const auto channel = entryInteger(entry(2));
    const auto symbol = [&](const char* n, const char* p) {
        imageStruct->setImage(channel == 0   ? semiconductors::devicePicture(n)
                              : channel == 1 ? semiconductors::devicePicture(p)
                                             : nullptr);
    };
    if (type == 0 || type == 1) symbol("jfet-n", "jfet-p");
    if (type == 2) symbol("mosfet-n", "mosfet-p");
    const std::string channelText = entryText(entry(2));
    if (channelText == "0") labelStruct->setText(foundation::localizedString("N-Channel"));
    if (channelText == "1") labelStruct->setText(foundation::localizedString("P-Channel"));
    labelManuf->setText(entryText(entry(17)));

    const RatingRow ratings[] = {
        {labelPd.get(), 3, 0, " W"},   {labelVdss.get(), 5, 4, " V"}, {labelVdg.get(), 7, 6, " V"},
        {labelVgss.get(), 9, 8, " V"}, {labelId.get(), 11, 10, " A"}, {labelTj.get(), 12, 0, " °C"},
        {labelRds.get(), 16, 0, " Ω"}, {labelTr.get(), 13, 0, " ns"}, {labelTf.get(), 14, 0, " ns"},
    };
    for (const auto& rating : ratings) {
        const bool plusMinus = rating.flag != 0 && entryInteger(entry(rating.flag)) != 0;
        semiconductors::showRating(*rating.label, entry(rating.value), rating.unit, plusMinus);
    }
    labelApp->setText(entryText(entry(21)));
    const double input = entryNumber(entry(15));
    labelCi->setText(
        input == 0 ? std::string()
                   : semiconductors::scaledText(calculator->normalizeValue(input, false), 0, {" pF", " nF", " µF"}));

    labelGate->setText("");
    labelDrain->setText("");
    labelSource->setText("");
    const std::string pins = entryText(entry(19));
    if (const PinRow* row = semiconductors::findPinRow(kPins, pins)) {
        labelGate->setText(row->first);
        labelDrain->setText(row->second);
        labelSource->setText(row->third);
    }
    const std::string package = entryText(entry(20));
    for (const auto& row : kPackages) {
        if (!row.matches(package, pins)) continue;
        imagePackage->setImage(semiconductors::devicePicture(row.picture));
        labelPackage->setText(row.captionLocalized ? foundation::localizedString(row.caption) : row.caption);
    }
}
