#include "semiconductors/qrtx_igbt_details.h"

#include <algorithm>

#include "platform/foundation/bundle.h"
#include "semiconductors/details_entries.h"
#include "semiconductors/transistor_records.h"

using semiconductors::entryInteger;
using semiconductors::entryNumber;
using semiconductors::entryText;
using semiconductors::PackageRow;

const std::vector<PackageRow> QRTXIGBTDetails::kPackages{
    {{"TOP3"}, {}, "to-3p", "TO-3P"},
    {{"TO3PFM"}, {}, "to-3p", "TO-3PF"},
    {{"TO220"}, {}, "to-220", "TO-220"},
    {{"TO220FM"}, {}, "to-220", "TO-220F"},
    {{}, {"ISO220"}, "to-220", "TO-220"},
    {{"TO247"}, {}, "to-247", "TO-247"},
    {{"ISOTOP"}, {}, "isotop", "SOT-227"},
    {{"TO264"}, {}, "to-3p", "TO-264"},
    {{"TO3"}, {}, "to-3", "TO-3"},
    {{"TMAX"}, {}, "tmax", "T-pack(S)"},
    {{"IPAK"}, {}, "ipak", "IPAK"},
    {{"DPAK", "D2PAK"}, {}, "tmax", "DPAK"},
    {{"TO218"}, {}, "to218", "TO-218"},
    {{"SUPER247"}, {}, "to-247", "SUPER-247"},
    {{"SMD10"}, {}, "question_sign", "SMD-10", false, false, true},
    {{"INTAPAK"}, {}, "question_sign", "INTAPAK", false, false, true},
    {{"TO247S"}, {}, "question_sign", "TO-247SMD", false, false, true},
    {{"ISO247"}, {}, "question_sign", "ISO247", false, false, true},
    {{"COOLPACK"}, {}, "question_sign", "COOLPACK", false, false, true},
    {{"TO254"}, {}, "to-258", "TO-254"},
    {{"TO258"}, {}, "to-258", "TO-258"},
    {{"NA", "N/A"}, {}, "question_sign", "NA", false, false, true},
};

QRTXIGBTDetails::QRTXIGBTDetails(std::string nibName) : TransistorDetailsScreen(std::move(nibName)) {}

std::string QRTXIGBTDetails::timeText(double nanoseconds) const {
    if (nanoseconds == 0) return "";
    return semiconductors::scaledText(calculator->normalizeValue(nanoseconds, true), 0, {" nS", " µS", " mS"});
}

std::string QRTXIGBTDetails::frequencyText(double hertz) const {
    return semiconductors::scaledText(calculator->normalizeValue(hertz, true), 0, {" Hz", " kHz", " MHz"});
}

void QRTXIGBTDetails::viewDidLoad() {
    TransistorDetailsScreen::viewDidLoad();

    labelChannel->setText(foundation::localizedString(entryText(entry(2)) == "N" ? "N-channel" : "P-channel"));

    // A rating shows as it arrives whenever the record gives it, below 1 as well.
    semiconductors::showRating(*labelPc, entry(4), " W");
    semiconductors::showRating(*labelVces, entry(5), " V");
    semiconductors::showRating(*labelVcesat, entry(6), " V");
    semiconductors::showRating(*labelVcgs, entry(7), " V");
    semiconductors::showRating(*labelVges, entry(8), " V", true);
    semiconductors::showRating(*labelIc, entry(9), " A");
    semiconductors::showRating(*labelTj, entry(10), " °C");

    const double rise = entryNumber(entry(11));
    const double fall = entryNumber(entry(12));
    labelton->setText(timeText(rise));
    labeltoff->setText(timeText(fall));

    // The frequency is read as a whole number; none given, it is estimated from the slower edge.
    const auto frequency = entryInteger(entry(13));
    if (frequency != 0) {
        labelfreq->setTextColor(uikit::Color::black());
        labelfreq->setText(frequencyText(static_cast<double>(frequency)));
    } else {
        labelfreq->setTextColor(uikit::Color::gray());
        if (rise == 0 && fall == 0) {
            labelfreq->setText("");
        } else {
            const double slower = rise > fall ? rise : fall;
            labelfreq->setText(frequencyText(1e9 / slower));
        }
    }

    const double capacitance = entryNumber(entry(14));
    labelCies->setText(capacitance == 0 ? std::string()
                                        : semiconductors::scaledText(calculator->normalizeValue(capacitance, true), -12,
                                                                     {" pF", " nF", " µF"}));
    labelManuf->setText(entryText(entry(15)));
    const std::string app = entryText(entry(19));
    labelApp->setText(app.empty() ? std::string() : foundation::localizedString(app));

    imageScheme->setImage(semiconductors::devicePicture("igbt_channel"));
    imagePackage->setImage(nullptr);
    const std::string pins = entryText(entry(17));
    const std::string package = entryText(entry(18));
    for (const auto& row : kPackages) {
        if (!row.matches(package, pins)) continue;
        imagePackage->setImage(semiconductors::devicePicture(row.picture));
        labelPackage->setText(row.caption);
        if (row.clearsSymbol) imageScheme->setImage(nullptr);
    }
}
