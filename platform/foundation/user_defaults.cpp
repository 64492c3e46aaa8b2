#include "platform/foundation/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <mutex>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/home.h"
#include "platform/foundation/property_list.h"

namespace foundation {

struct UserDefaults::Impl {
    mutable std::mutex mutex;
    bool loaded = false;
    std::string path;
    Value::Dictionary values;
    bool unsaved = false;
    // The file was there but unreadable; it is moved aside before the first write replaces it.
    bool keepDamagedFile = false;

    void loadLocked() {
        if (loaded) return;
        loaded = true;
        path = defaultsFilePath();
        values.clear();
        unsaved = false;
        keepDamagedFile = false;
        const QFileInfo file(QString::fromStdString(path));
        FileManager::defaultManager().removeStaleTemporaryFiles(file.absolutePath().toStdString());
        // A link counts even when it leads nowhere: it is moved aside like any damaged file.
        if (!file.exists() && !file.isSymLink()) return;
        if (auto dict = PropertyList::readDictionary(path, kMaximumFileBytes)) {
            values = std::move(*dict);
        } else {
            qWarning("User defaults %s cannot be read; starting empty", path.c_str());
            keepDamagedFile = true;
        }
    }

    bool saveLocked() {
        const QString file = QString::fromStdString(path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (keepDamagedFile) {
            const QString aside = file + QStringLiteral(".damaged");
            QFile::remove(aside);
            QFile::rename(file, aside);
            keepDamagedFile = false;
        }
        unsaved = !PropertyList::writeFile(Value(values), path);
        return !unsaved;
    }
};

UserDefaults::UserDefaults() : impl_(std::make_unique<Impl>()) {}
UserDefaults::~UserDefaults() = default;

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults;
    return defaults;
}

void UserDefaults::resetStandardForTesting() {
    UserDefaults& defaults = standard();
    std::lock_guard lock(defaults.impl_->mutex);
    defaults.impl_->loaded = false;
}

Value UserDefaults::objectForKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    impl_->loadLocked();
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? Value() : it->second;
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const { return objectForKey(key).integerValue(); }

bool UserDefaults::boolForKey(std::string_view key) const { return objectForKey(key).boolValue(); }

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
    Value value = objectForKey(key);
    if (auto s = value.asString()) return std::move(*s);
    return std::nullopt;
}

std::optional<Value::Array> UserDefaults::arrayForKey(std::string_view key) const {
    Value value = objectForKey(key);
    if (auto a = value.asArray()) return std::move(*a);
    return std::nullopt;
}

void UserDefaults::setInteger(std::string_view key, std::int64_t value) { setObject(key, Value(value)); }

void UserDefaults::setBool(std::string_view key, bool value) { setObject(key, Value(value)); }

void UserDefaults::setObject(std::string_view key, Value value) {
    if (value.isNull()) {
        removeObjectForKey(key);
        return;
    }
    // What cannot be written (a null inside, a NUL in a string) is refused rather than kept
    // in memory only to be lost at the next start.
    if (!PropertyList::toXml(value)) {
        qWarning("User default %.*s refused: not a property-list value", static_cast<int>(key.size()), key.data());
        return;
    }
    std::lock_guard lock(impl_->mutex);
    impl_->loadLocked();
    impl_->values.insert_or_assign(std::string(key), std::move(value));
    impl_->saveLocked();
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    impl_->loadLocked();
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->saveLocked();
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(impl_->mutex);
    impl_->loadLocked();
    if (!impl_->unsaved) return true;
    return impl_->saveLocked();
}

std::string UserDefaults::filePath() const {
    std::lock_guard lock(impl_->mutex);
    impl_->loadLocked();
    return impl_->path;
}

}  // namespace foundation
