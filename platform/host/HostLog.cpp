#include "platform/host/HostLog.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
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
/// The file stem of the host log (made at each use: no static object may be gone when an unload hook writes).
QString hostStem() {
    return u"mavu"_qs;
}

std::atomic<HostLog::Library> libraryState{HostLog::Library::Present};

// Allocated once and never freed: a library's unload hook writes its last line after the exit handlers have
// destroyed every static object.
QMutex& fileMutex() {
    static auto* m = new QMutex();
    return *m;
}

// Dates and times are written from their numbers: Qt's formatting needs locale data that is already gone when an
// unload hook writes.
/// Appends the values zero-padded to their widths (at most four digits), joined by the separators in turn.
void appendPadded(QByteArray& text, std::initializer_list<std::pair<int, int>> fields, std::string_view separators) {
    size_t n = 0;
    for (auto [value, width] : fields) {
        if (n > 0)
            text += separators[n - 1];
        char digits[4] = {};
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = char('0' + value % 10);
        text.append(digits, width);
        ++n;
    }
}

QString dayText(const QDate& day) {
    QByteArray text;
    appendPadded(text, {{day.year(), 4}, {day.month(), 2}, {day.day(), 2}}, "--");
    return QString::fromLatin1(text);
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
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_qs, u"\\n"_qs);
    return text;
}

/// A log kept open for appending: its file for the host folder and day of the last line, and the descriptor
/// every line is written to with one write(2), so that it is in the system at once and survives a crash of the
/// process. The path is made anew only when the day or the host changes.
struct OpenLog {
    QString executable;
    QDate day;
    QString path;
    int fd = -1;
    int keptLevel = kHighestLevel; ///< lines of a higher level are dropped (the host log's is read from its ini)

    void close() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

/// The open logs by file stem. Allocated once and never freed, as the mutex.
std::map<QString, OpenLog>& openLogs() {
    static auto* logs = new std::map<QString, OpenLog>();
    return *logs;
}

/// Opens the log's file for appending, created readable by its owner only, never for a moment with the
/// process's umask; false when it cannot be.
bool openFile(OpenLog& log) {
    if (!QDir().mkpath(HostLog::folder()))
        return false;
    log.fd =
        ::open(QFile::encodeName(log.path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return log.fd >= 0;
}

/// The test hook's day, when one is set.
std::optional<QDate>& dayOverride() {
    static auto* day = new std::optional<QDate>();
    return *day;
}

/// The highest level the host keeps in its own log: [HostLog] Level of the host's ini, the default when absent or
/// not a level.
int hostKeptLevel() {
    bool ok = false;
    const int level =
        Settings::read(Settings::hostIniPath(), u"HostLog"_qs, u"Level"_qs, HostLog::kDefaultLevel).toInt(&ok);
    return ok && level >= 0 && level <= kHighestLevel ? level : HostLog::kDefaultLevel;
}

/// The log of the stem for the host folder and the day; its path is made anew, and the host log's kept level
/// read again, when either changes. Once the application object is gone (a library's unload hook) the ini is no
/// longer read: the level read last holds.
OpenLog& logFor(const QString& stem, const QDate& day) {
    OpenLog& log = openLogs()[stem];
    const QString executable = Settings::hostExecutablePath();
    if (log.path.isEmpty() || log.day != day || log.executable != executable) {
        log.close();
        log.executable = executable;
        log.day = day;
        log.path = dated(stem, day);
        if (stem == hostStem() && !QCoreApplication::closingDown())
            log.keptLevel = hostKeptLevel();
    }
    return log;
}

/// Opens the log's file unless it is open; false when it cannot be. One statx of the open descriptor tells a file
/// removed since, which is opened anew, and the size that the maxBytes rule (above 0) compares: a file that has reached
/// it is moved aside to the same name ending in ".1.log" and started afresh. It asks for the link count and the
/// size alone: a file whose times were read has them set in full by its next write, which costs as much again as
/// the write.
bool openedLog(OpenLog& log, qint64 maxBytes) {
    struct statx status {};
    if (log.fd >= 0 &&
        (::statx(log.fd, "", AT_EMPTY_PATH, STATX_NLINK | STATX_SIZE, &status) != 0 || status.stx_nlink == 0))
        log.close();
    if (log.fd >= 0 && maxBytes > 0 && qint64(status.stx_size) >= maxBytes) {
        log.close();
        const QString rolled = log.path.chopped(4) + ".1.log";
        QFile::remove(rolled);
        QFile::rename(log.path, rolled);
    }
    return log.fd >= 0 || openFile(log);
}

/// Writes the whole of the bytes; false on an error.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

/// The line of one call in UTF-8: "hh:mm:ss.zzz", the level, the module text and the text, tab-separated.
QByteArray lineOf(const QTime& time, int level, const QString& moduleText, const QString& text) {
    QByteArray line;
    line.reserve(20 + 3 * (moduleText.size() + text.size()));
    appendPadded(line, {{time.hour(), 2}, {time.minute(), 2}, {time.second(), 2}, {time.msec(), 3}}, "::.");
    line += '\t';
    appendPadded(line, {{level, level < 10 ? 1 : 2}}, "");
    line += '\t';
    line += oneLine(moduleText).toUtf8();
    line += '\t';
    line += oneLine(text).toUtf8();
    line += '\n';
    return line;
}

/// Appends one line to the stem's file for today.
int writeLine(const QString& stem, int level, const QString& moduleText, const QString& text, qint64 maxBytes) {
    if (level < 0 || level > kHighestLevel)
        return -1;
    auto [day, time] = localNow();

    QMutexLocker lock(&fileMutex());
    OpenLog& log = logFor(stem, dayOverride().value_or(day));
    if (level > log.keptLevel)
        return 0;
    if (!openedLog(log, maxBytes))
        return -2;
    return writeAll(log.fd, lineOf(time, level, moduleText, text)) ? 0 : -2;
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
    return writeLine(hostStem(), level, moduleText, text, 0);
}

bool HostLog::keeps(int level) {
    if (libraryState.load() != Library::Present || level < 0 || level > kHighestLevel)
        return true;
    QMutexLocker lock(&fileMutex());
    // The day of the last line: a new day's file is made by the next line written, with the same ini.
    const OpenLog& last = openLogs()[hostStem()];
    const QDate day = dayOverride().value_or(last.path.isEmpty() ? localNow().first : last.day);
    return level <= logFor(hostStem(), day).keptLevel;
}

void HostLog::setLibrary(Library state) {
    libraryState = state;
}

QString HostLog::folder() {
    return Settings::hostDirectory() + "/logs";
}

QString HostLog::dayFile(const QDate& day) {
    return dated(hostStem(), day);
}

void HostLog::setDay(const std::optional<QDate>& day) {
    QMutexLocker lock(&fileMutex());
    dayOverride() = day;
}

TqmWriteLogEx::TqmWriteLogEx(const QString& name, int maxSizeMb)
    : m_name(name), m_maxBytes(qint64(maxSizeMb) * 1024 * 1024) {
    static const QRegularExpression stem(u"^[A-Za-z0-9_-]+$"_qs);
    if (!stem.match(name).hasMatch())
        throw MavuError("日志名称无效:" + name);
}

int TqmWriteLogEx::write(int level, const QString& text) {
    return writeLine(m_name, level, m_name, text, m_maxBytes);
}

QString TqmWriteLogEx::dayFile(const QDate& day) const {
    return dated(m_name, day);
}

} // namespace mavu::host
