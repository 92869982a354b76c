// The broker files a path template names.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "basedata/derivatives/margins/BrokerFileImport.h"
#include "common/syspublic/SysPublic.h"

namespace {

/// The path as the file system takes it: '\' separates folders as '/' does.
QString localPath(const QString& path) {
    return QDir::cleanPath(QString(path).replace(u'\\', u'/'));
}

QStringList folderFiles(const QString& folder, const QString& pattern) {
    QStringList files;
    for (const QString& name : TBrokerFileImport::ListFiles(folder, pattern)) {
        files.append(folder + name);
    }
    return files;
}

} // namespace

QStringList TBrokerFileImport::ListFiles(const QString& folder, const QString& pattern) {
    QDir dir(localPath(folder));
    // "*.*" stands for every file, with or without an extension, as the Windows file search reads it.
    const QString filter = pattern.isEmpty() || pattern == u"*.*" ? QStringLiteral("*") : pattern;
    dir.setNameFilters({filter});
    return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QStringList ResolveBrokerFilePath(const QString& pathTemplate, int businessDate) {
    static const QRegularExpression datePattern(QStringLiteral("YYYY|MM|DD"));
    const QString path =
        pathTemplate.contains(datePattern) ? FormatDateIntByMask(pathTemplate, businessDate) : pathTemplate;
    const QString absolute = QFileInfo(path).isRelative() ? QDir::currentPath() + u'/' + path : path;
    if (absolute.contains(u'*')) {
        const qsizetype cut = std::max(absolute.lastIndexOf(u'\\'), absolute.lastIndexOf(u'/')) + 1;
        return folderFiles(absolute.left(cut), absolute.mid(cut));
    }
    const QFileInfo info(localPath(absolute));
    if (info.isFile()) {
        return {absolute};
    }
    if (info.isDir()) {
        const bool closed = absolute.endsWith(u'\\') || absolute.endsWith(u'/');
        return folderFiles(closed ? absolute : absolute + (absolute.contains(u'\\') ? u'\\' : u'/'), QString());
    }
    return {};
}
