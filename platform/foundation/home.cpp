#include "platform/foundation/home.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdlib>

#include "platform/foundation/bundle.h"
#include "platform/foundation/file_manager.h"
#include "platform/foundation/user_defaults.h"

namespace foundation {

namespace {

// An unset, empty or relative XDG variable is ignored, as the base-directory rules require.
QString xdgDirectory(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value && *value && QDir::isAbsolutePath(QString::fromUtf8(value)))
        return QDir::cleanPath(QString::fromUtf8(value));
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackBelowHome));
}

std::optional<QString> zelvorHome() {
    const char* value = std::getenv("ZELVOR_HOME");
    if (!value || !*value) return std::nullopt;
    return QDir::cleanPath(QDir(QString::fromUtf8(value)).absolutePath());
}

}  // namespace

std::string documentsPath() {
    if (auto home = zelvorHome()) return (*home + QStringLiteral("/Documents")).toStdString();
    return (xdgDirectory("XDG_DATA_HOME", ".local/share") + QStringLiteral("/zelvor/Documents")).toStdString();
}

std::string defaultsFilePath() {
    if (auto home = zelvorHome()) return (*home + QStringLiteral("/Preferences/defaults.plist")).toStdString();
    return (xdgDirectory("XDG_CONFIG_HOME", ".config") + QStringLiteral("/zelvor/defaults.plist")).toStdString();
}

std::vector<std::string> homeFolders() {
    return {documentsPath(), QFileInfo(QString::fromStdString(defaultsFilePath())).absolutePath().toStdString()};
}

void resetHomeForTesting() {
    FileManager::forgetSweptFoldersForTesting();
    UserDefaults::resetStandardForTesting();
    Bundle::resetMainForTesting();
}

}  // namespace foundation
