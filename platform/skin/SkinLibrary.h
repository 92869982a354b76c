#pragma once

#include <map>
#include <memory>

#include <QString>

class QPixmap;

namespace mavu::skin {

/// A skin library: a folder holding one PNG file per skin part, named after the part with ".png" added
/// ("png.common.button.max.normal.png"). A library is loaded once per path and never unloaded, and every
/// picture it hands out lives for the rest of the process, so callers may keep and share the pointers.
/// UI thread only.
class SkinLibrary {
public:
    /// The library of that folder, loaded on first use. Raises MavuError "[" + path + "]文件不存在!" when
    /// there is no such file or folder, and "[" + path + "]" + error code + ":" + the system's text when it
    /// does not open as a folder.
    static SkinLibrary& load(const QString& path);

    QString path() const { return m_path; }
    /// The picture of a part, or nullptr when the library has none. Raises MavuError when the part's file
    /// is not a readable picture.
    const QPixmap* LoadSkinPng(const QString& partName);

private:
    explicit SkinLibrary(const QString& path) : m_path(path) {}

    QString m_path;
    /// Every part asked for: its picture, or nullptr for a part the library lacks.
    std::map<QString, std::unique_ptr<const QPixmap>> m_parts;
};

} // namespace mavu::skin
