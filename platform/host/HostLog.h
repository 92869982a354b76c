#pragma once

#include <optional>

#include <QDate>
#include <QString>

namespace mavu::host {

/// The host's log library (qmwritelog). Lines go to one file per day in the host's log folder,
/// <host directory>/logs/mavu_YYYY-MM-DD.log, one line per call: "hh:mm:ss.zzz <level> <module text> <text>",
/// tab-separated, line breaks inside the text written as "\n". Each line is in the file when the call returns,
/// in the order of the calls; a file removed meanwhile is started anew. Thread-safe.
///
/// The writer stores every text as given: callers must never pass a password or any other secret.
///
/// Levels 0 to 10. The host keeps the lines up to the level [HostLog] Level of its ini (HostLog::kDefaultLevel when
/// absent), read when the day's file or the host changes, and drops the others. Returns 0 when the line was
/// written or dropped, non-zero otherwise (callers ignore it).
/// Raises MavuError "toolvane.dll不存在" or "qmwritelog函数不存在" while the test hook marks the library or
/// its entry absent.
int qmwritelog(const QString& text, const QString& moduleText, int level);

class HostLog {
public:
    /// The highest level kept when the host's ini sets none: the lines of levels 0 (errors) to 4, not the trace
    /// lines (5: the SQL a window builds, a line per imported row) nor those of level 10.
    static constexpr int kDefaultLevel = 4;
    /// False when qmwritelog would drop a line of the level: a caller that builds a costly text for every row can
    /// leave it. True for a level out of range and while the library is marked absent (the call reports those).
    static bool keeps(int level);
    enum class Library { Present, Missing, EntryMissing };
    /// Test hook: whether qmwritelog finds its library and entry.
    static void setLibrary(Library state);
    /// Test hook: the day whose file the lines go to instead of today's; none for today's.
    static void setDay(const std::optional<QDate>& day);
    static QString folder();                  ///< <host directory>/logs
    static QString dayFile(const QDate& day); ///< the host log file of a day
};

/// A named log of its own in the host's log folder (the maker's TqmWriteLogEx): <name>_YYYY-MM-DD.log, in
/// the line format of qmwritelog with the name as module text. A day's file that has reached maxSizeMb
/// megabytes is moved aside to <name>_YYYY-MM-DD.1.log (replacing an older one) and started afresh.
/// Callers must never pass a password or any other secret.
class TqmWriteLogEx {
public:
    /// name: a plain file-name stem such as "CallR7Service".
    TqmWriteLogEx(const QString& name, int maxSizeMb);
    /// Returns 0 when the line was written.
    int write(int level, const QString& text);
    QString dayFile(const QDate& day) const;

private:
    QString m_name;
    qint64 m_maxBytes;
};

} // namespace mavu::host
