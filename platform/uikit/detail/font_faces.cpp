#include "platform/uikit/detail/font_faces.h"

#include <array>
#include <utility>

namespace uikit::detail {

namespace {

// The set-up script installs DejaVu Sans with its condensed faces (fonts-dejavu-core and
// fonts-dejavu-extra); each name the screens use maps to the face nearest in width and weight.
struct Entry {
    std::string_view name;
    QFont::Stretch stretch;
    QFont::Weight weight;
};

constexpr std::array kTable{
    Entry{"HelveticaNeue-CondensedBold", QFont::Condensed, QFont::Bold},
    Entry{"Futura-CondensedMedium", QFont::Condensed, QFont::Normal},  // DejaVu has no medium
    Entry{"Helvetica", QFont::Unstretched, QFont::Normal},
    Entry{"Helvetica-Bold", QFont::Unstretched, QFont::Bold},
    Entry{"HelveticaNeue", QFont::Unstretched, QFont::Normal},
    Entry{"HelveticaNeue-Bold", QFont::Unstretched, QFont::Bold},
};

}  // namespace

std::optional<InstalledFace> installedFace(std::string_view fontName) {
    for (const Entry& entry : kTable) {
        if (entry.name == fontName) return InstalledFace{QStringLiteral("DejaVu Sans"), entry.stretch, entry.weight};
    }
    return std::nullopt;
}

}  // namespace uikit::detail
