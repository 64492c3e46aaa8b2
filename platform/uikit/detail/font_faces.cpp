#include "platform/uikit/detail/font_faces.h"

#include <array>
#include <utility>

namespace uikit::detail {

namespace {

// The set-up script installs DejaVu Sans with its condensed faces (fonts-dejavu-core and
// fonts-dejavu-extra) and Liberation Sans Narrow (fonts-liberation); each name the screens and
// graphs use maps to the installed face nearest in width and weight. Futura's condensed cut
// becomes the narrow sans set a shade tighter, so that labels sized for it still fit.
struct Entry {
    std::string_view name;
    std::string_view family;
    QFont::Stretch stretch;
    QFont::Weight weight;
    int letterSpacing;
};

constexpr std::array kTable{
    Entry{"HelveticaNeue-CondensedBold", "DejaVu Sans", QFont::Condensed, QFont::Bold, 100},
    Entry{"Futura-CondensedMedium", "Liberation Sans Narrow", QFont::AnyStretch, QFont::Normal, 97},
    Entry{"Futura-CondensedExtraBold", "Liberation Sans Narrow", QFont::AnyStretch, QFont::Bold, 97},
    Entry{"Helvetica", "DejaVu Sans", QFont::Unstretched, QFont::Normal, 100},
    Entry{"Helvetica-Bold", "DejaVu Sans", QFont::Unstretched, QFont::Bold, 100},
    Entry{"HelveticaNeue", "DejaVu Sans", QFont::Unstretched, QFont::Normal, 100},
    Entry{"HelveticaNeue-Bold", "DejaVu Sans", QFont::Unstretched, QFont::Bold, 100},
};

}  // namespace

std::optional<InstalledFace> installedFace(std::string_view fontName) {
    for (const Entry& entry : kTable) {
        if (entry.name == fontName) {
            return InstalledFace{QString::fromUtf8(entry.family.data(), static_cast<qsizetype>(entry.family.size())),
                                 entry.stretch, entry.weight, entry.letterSpacing};
        }
    }
    return std::nullopt;
}

}  // namespace uikit::detail
