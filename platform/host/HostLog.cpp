#include "platform/host/HostLog.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include <sys/stat.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTime>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"

namespace mavu::host {

namespace {

constexpr int kHighestLevel = 10;
/// Log files kept open at most.
constexpr size_t kOpenFiles = 8;

std::atomic<HostLog::Library> libraryState{HostLog::Library::Present};

// Allocated once and never freed: a library's unload hook writes its last line after the exit handlers have
// destroyed every static object.
QMutex& fileMutex() {
    static auto* m = new QMutex();
    return *m;
}

// Dates and times are written from their numbers: Qt's formatting needs locale data that is already gone when an
// unload hook writes.
/// The values zero-padded to their widths (at most four digits), joined by the separators in turn.
QString paddedFields(std::initializer_list<std::pair<int, int>> fields, std::u16string_view separators) {
    QString text;
    text.reserve(16);
    size_t n = 0;
    for (auto [value, width] : fields) {
        if (n > 0)
            text += QChar(separators[n - 1]);
        char16_t digits[4] = {};
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = char16_t(u'0' + value % 10);
        text.append(QStringView(digits, width));
        ++n;
    }
    return text;
}

QString dayText(const QDate& day) {
    return paddedFields({{day.year(), 4}, {day.month(), 2}, {day.day(), 2}}, u"--");
}

QString timeText(const QTime& time) {
    return paddedFields({{time.hour(), 2}, {time.minute(), 2}, {time.second(), 2}, {time.msec(), 3}}, u"::.");
}

QString dated(const QString& stem, const QDate& day) {
    return HostLog::folder() + "/" + stem + "_" + dayText(day) + ".log";
}

/// The local date and time of now. localtime_r reads the time zone once, where QDateTime::currentDateTime
/// looks the zone file up again on every line.
std::pair<QDate, QTime> localNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(now.tv_nsec / 1000000))};
}

/// One line per call: line breaks inside a text are written as "\n".
QString oneLine(QString text) {
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_qs, u"\\n"_qs);
    return text;
}

/// The log files open for appending, by path, so that a line costs one write instead of an open and a close.
/// Allocated once and never freed, as the mutex; each file writes through to the system at once.
std::map<QString, QFile*>& openFiles() {
    static auto* files = new std::map<QString, QFile*>();
    return *files;
}

/// The open file of the path, opened (and created, readable by its owner only) when it is not; nullptr when it
/// cannot be. A file moved aside or removed since is opened anew.
QFile* openFile(const QString& path, bool present) {
    std::map<QString, QFile*>& files = openFiles();
    const auto found = files.find(path);
    if (found != files.end()) {
        if (present) {
            return found->second;
        }
        delete found->second;
        files.erase(found);
    }
    if (!QDir().mkpath(HostLog::folder()))
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    // A new file is created readable by its owner only, never for a moment with the process's umask.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return nullptr;
    // A few stay open; past them the files of other days and of host folders left behind are closed.
    if (files.size() >= kOpenFiles) {
        for (auto& [other, open] : files)
            delete open;
        files.clear();
    }
    return files.emplace(path, file.release()).first->second;
}

/// Appends one line to the file `fileOf` names for today. With maxBytes above 0, a file that has reached it is
/// first moved aside to the same name ending in ".1.log".
template <typename FileOf>
int writeLine(FileOf fileOf, int level, const QString& moduleText, const QString& text, qint64 maxBytes) {
    if (level < 0 || level > kHighestLevel)
        return -1;
    const auto [day, time] = localNow();
    const QString path = fileOf(day);
    const QByteArray line =
        (timeText(time) + u'\t' + QString::number(level) + u'\t' + oneLine(moduleText) + u'\t' + oneLine(text) + u'\n')
            .toUtf8();

    QMutexLocker lock(&fileMutex());
    struct stat status {};
    bool present = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    if (maxBytes > 0 && present && status.st_size >= maxBytes) {
        const QString rolled = path.chopped(4) + ".1.log";
        QFile::remove(rolled);
        QFile::rename(path, rolled);
        present = false;
    }
    QFile* file = openFile(path, present);
    if (!file)
        return -2;
    return file->write(line) == line.size() ? 0 : -2;
}

} // namespace

int qmwritelog(const QString& text, const QString& moduleText, int level) {
    switch (libraryState.load()) {
    case HostLog::Library::Missing:
        throw MavuError(u"toolvane.dll不存在"_qs);
    case HostLog::Library::EntryMissing:
        throw MavuError(u"qmwritelog函数不存在"_qs);
    case HostLog::Library::Present:
        break;
    }
    return writeLine(&HostLog::dayFile, level, moduleText, text, 0);
}

void HostLog::setLibrary(Library state) {
    libraryState = state;
}

QString HostLog::folder() {
    return Settings::hostDirectory() + "/logs";
}

QString HostLog::dayFile(const QDate& day) {
    return dated(u"mavu"_qs, day);
}

TqmWriteLogEx::TqmWriteLogEx(const QString& name, int maxSizeMb)
    : m_name(name), m_maxBytes(qint64(maxSizeMb) * 1024 * 1024) {
    static const QRegularExpression stem(u"^[A-Za-z0-9_-]+$"_qs);
    if (!stem.match(name).hasMatch())
        throw MavuError("日志名称无效:" + name);
}

int TqmWriteLogEx::write(int level, const QString& text) {
    return writeLine([this](const QDate& day) { return dayFile(day); }, level, m_name, text, m_maxBytes);
}

QString TqmWriteLogEx::dayFile(const QDate& day) const {
    return dated(m_name, day);
}

} // namespace mavu::host
