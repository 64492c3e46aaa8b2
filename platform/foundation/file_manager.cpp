#include "platform/foundation/file_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <limits>

#include "platform/foundation/home.h"

namespace foundation {

namespace {

QString q(const std::string& path) { return QString::fromStdString(path); }

// Files we read whole are small (lists, pages, pictures); anything past this is not ours.
constexpr qint64 kMaxReadSize = qint64{1} << 31;

}  // namespace

FileManager& FileManager::defaultManager() {
    static FileManager manager;
    return manager;
}

std::string FileManager::documentsDirectory() const {
    const std::string path = documentsPath();
    if (!isDirectory(path)) QDir().mkpath(q(path));
    return path;
}

std::vector<std::string> FileManager::documentDirectories() const { return {documentsDirectory()}; }

bool FileManager::fileExistsAtPath(const std::string& path) const {
    // Follows symbolic links: a dangling link is nothing.
    return !path.empty() && QFileInfo::exists(q(path));
}

bool FileManager::isDirectory(const std::string& path) const { return !path.empty() && QFileInfo(q(path)).isDir(); }

bool FileManager::createDirectory(const std::string& path, bool withIntermediateDirectories) const {
    if (path.empty()) return false;
    if (withIntermediateDirectories) {
        // An existing folder is success; an existing file is not.
        if (isDirectory(path)) return true;
        return QDir().mkpath(q(path));
    }
    if (fileExistsAtPath(path)) return false;
    return QDir().mkdir(q(path));
}

bool FileManager::removeItem(const std::string& path) const {
    if (path.empty()) return false;
    const QFileInfo info(q(path));
    if (info.isDir() && !info.isSymLink()) return QDir(q(path)).removeRecursively();
    if (!info.exists() && !info.isSymLink()) return false;
    return QFile::remove(q(path));
}

std::optional<std::int64_t> FileManager::fileSize(const std::string& path) const {
    const QFileInfo info(q(path));
    if (path.empty() || !info.exists()) return std::nullopt;
    return static_cast<std::int64_t>(info.size());
}

std::vector<std::string> FileManager::contentsOfDirectory(const std::string& path) const {
    std::vector<std::string> names;
    if (!isDirectory(path)) return names;
    const QStringList entries =
        QDir(q(path)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& entry : entries) names.push_back(entry.toStdString());
    return names;
}

std::optional<std::string> FileManager::readFile(const std::string& path) const {
    if (path.empty()) return std::nullopt;
    QFile file(q(path));
    // Regular files only: a device or a pipe could be read without end.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > kMaxReadSize) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool FileManager::writeFileAtomically(const std::string& path, std::string_view bytes) const {
    if (path.empty() || isDirectory(path)) return false;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<qint64>::max())) return false;
    QSaveFile file(q(path));
    // Without this fallback QSaveFile would write in place into folders it cannot make a
    // temporary file in; the write must stay all or nothing.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::string> FileManager::readUtf8Text(const std::string& path) const {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    if (bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    if (!isValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

bool FileManager::writeUtf8TextAtomically(const std::string& path, std::string_view text) const {
    if (!isValidUtf8(text)) return false;
    return writeFileAtomically(path, text);
}

std::string joinPath(std::string_view base, std::string_view component) {
    std::string joined;
    joined.reserve(base.size() + component.size() + 1);
    joined += base;
    if (!base.empty() && !component.empty()) joined += '/';
    joined += component;
    std::string result;
    result.reserve(joined.size());
    for (char c : joined) {
        if (c == '/' && !result.empty() && result.back() == '/') continue;
        result += c;
    }
    if (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

std::string lastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path == "/") return "/";
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF)
            length = 2, cp = c & 0x1Fu;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3, cp = c & 0x0Fu;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4, cp = c & 0x07u;
        else
            return false;
        if (i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace foundation
