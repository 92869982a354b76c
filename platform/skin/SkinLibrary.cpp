#include "platform/skin/SkinLibrary.h"

#include <cerrno>

#include <dirent.h>

#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include "platform/base/MavuError.h"

namespace mavu::skin {

namespace {

/// The libraries loaded so far by path. Allocated once and never freed: the pictures must outlive every
/// form, also those destroyed during the process's exit.
std::map<QString, std::unique_ptr<SkinLibrary>>& loadedLibraries() {
    static auto* libraries = new std::map<QString, std::unique_ptr<SkinLibrary>>();
    return *libraries;
}

/// The error of opening the path as a folder, as "code:text"; empty when it opens.
QString openError(const QString& path) {
    DIR* dir = opendir(QFile::encodeName(path).constData());
    if (!dir) {
        const int code = errno;
        return QString::number(code) + u':' + qt_error_string(code);
    }
    closedir(dir);
    return {};
}

} // namespace

SkinLibrary& SkinLibrary::load(const QString& path) {
    auto& libraries = loadedLibraries();
    if (const auto found = libraries.find(path); found != libraries.end())
        return *found->second;
    if (!QFileInfo::exists(path))
        throw MavuError(u'[' + path + QStringLiteral("]文件不存在!"));
    if (const QString error = openError(path); !error.isEmpty())
        throw MavuError(u'[' + path + u']' + error);
    auto& library = libraries[path];
    library.reset(new SkinLibrary(path));
    return *library;
}

const QPixmap* SkinLibrary::LoadSkinPng(const QString& partName) {
    // Part names are dotted words; a name holding a path never leaves the library's folder.
    if (partName.contains(u'/') || partName.contains(u'\\'))
        return nullptr;
    if (const auto found = m_parts.find(partName); found != m_parts.end())
        return found->second.get();
    const QString file = m_path + u'/' + partName + QStringLiteral(".png");
    std::unique_ptr<const QPixmap> picture;
    if (QFileInfo::exists(file)) {
        auto loaded = std::make_unique<QPixmap>();
        if (!loaded->load(file, "PNG"))
            throw MavuError(u'[' + file + QStringLiteral("]不是可读的PNG图片"));
        picture = std::move(loaded);
    }
    return m_parts.emplace(partName, std::move(picture)).first->second.get();
}

} // namespace mavu::skin
