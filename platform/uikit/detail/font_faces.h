#pragma once

#include <optional>
#include <string_view>

#include <QFont>
#include <QString>

namespace uikit::detail {

// An installed face that stands in for a font the screens ask for by name.
struct InstalledFace {
    QString family;
    QFont::Stretch stretch = QFont::Unstretched;
    QFont::Weight weight = QFont::Normal;
    int letterSpacing = 100;  // per cent of the face's own advance
};

// The face of the same width and weight for a named font ("HelveticaNeue-CondensedBold"),
// nullopt for a name the table does not know (it is then asked of the font system as it is).
std::optional<InstalledFace> installedFace(std::string_view fontName);

}  // namespace uikit::detail
