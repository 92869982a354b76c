// The log of an import run: counters, time-stamped lines, the statistics and the daily import log.
#include "import/ImportRunLog.h"

#include <algorithm>
#include <mutex>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/Gbk.h"
#include "platform/base/Settings.h"

namespace {

/// Keeps two runs from appending to the import log at once.
std::mutex& logFileLock() {
    // Never deleted, so the lock can still be taken while static objects are being destroyed at
    // program exit.
    static auto* lock = new std::mutex();
    return *lock;
}

} // namespace

// Stores one entry per physical line, so that an index in m_lines always means a single line;
// marking in red and saving from m_runStart rely on this.
void TImportRunLog::appendLine(const QString& text) {
    for (const QString& line : text.split(u'\n')) {
        m_lines.append(line);
        LineAppended(line);
    }
}

void TImportRunLog::StartRun() {
    // Taken before the opening line is added, so that SaveLog writes this run from its "开始运行!"
    // line on and leaves out the lines of earlier runs.
    m_runStart = int(m_lines.size());
    AddInfo(Caption() + QStringLiteral("开始运行!"));
    for (TCountKind kind : {ckTotal, ckException, ckSuccess, ckValid, ckFailure}) {
        m_counts[size_t(kind)] = 0;
    }
    m_position = 0;
    GaugeChanged(m_min, m_max, m_position);
}

void TImportRunLog::AddInfo(const QString& text) {
    // The time stands in front of the whole text; if the text has several lines, only the first
    // carries it.
    appendLine(u'[' + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u']' + text);
}

QString TImportRunLog::AddRowError(int row, const QString& fieldCaption, const QString& value, const QString& message) {
    // The returned text has no time stamp, unlike the line in the log.
    const QString text = QStringLiteral("第 ") + QString::number(row) + QStringLiteral(" 行数据有误：") + fieldCaption +
                         QStringLiteral(" [ ") + value + QStringLiteral(" ] --- ") + message + u'!';
    AddInfo(text);
    return text;
}

void TImportRunLog::AddCount(int kind, int n) {
    if (n >= 0 && kind >= 0 && kind < int(m_counts.size())) {
        m_counts[size_t(kind)] += n;
    }
}

// Closes the books of a run: it builds the result and warning texts, logs the statistics, saves
// the log and then clears the counters. A counter needed afterwards must be read before the call,
// and a second call would report zeros.
void TImportRunLog::ShowStatistics(int kind, QString& text) {
    const auto count = [this](TCountKind k) { return QString::number(m_counts[size_t(k)]); };
    const QString statistics =
        QStringLiteral("导入记录统计，总计：") + count(ckTotal) + QStringLiteral("条，有效记录：") + count(ckValid) +
        QStringLiteral("条，成功：") + count(ckSuccess) + QStringLiteral("条，失败：") + count(ckFailure) +
        QStringLiteral("条，异常：") + count(ckException) + u'条' +
        (kind == 1 ? QStringLiteral(",未导：") + count(ckNotImported) + QStringLiteral("条.") : QStringLiteral("."));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u':' + Title();
    m_resultText = stamp + QStringLiteral("结果:") + statistics;
    const int valid = m_counts[ckValid];
    // Only a run in which every row was valid and succeeded passes. With 10 rows in total and 9
    // valid and successful, valid differs from the total and the warning is set; with 10, 10 and
    // 10 and nothing else counted it stays empty.
    const bool doubtful = valid < 1 || valid != m_counts[ckTotal] || valid != m_counts[ckSuccess] ||
                          m_counts[ckFailure] > 0 || m_counts[ckException] > 0 || m_counts[ckNotImported] > 0;
    m_warningText = doubtful ? stamp + QStringLiteral("结果可能异常,需要查看导入状态窗口:") + statistics : QString();
    // Empty when no row was counted; RunEndRemarks takes that as an import of 0 records.
    text = m_counts[ckTotal] != 0 ? statistics : QString();

    appendLine(statistics);
    int from = int(m_lines.size()) - 1;
    // Looks back for the line that opens the statistics. They are a single line here, so the
    // search stops at the line just added.
    while (from > 0 && !m_lines.at(from).startsWith(QStringLiteral("导入记录"))) {
        --from;
    }
    MarkLinesRed(from, int(m_lines.size()) - 1);
    const QByteArray utf8 = statistics.toUtf8();
    // The rule of dashes follows the GBK length, where a Chinese character takes two bytes, and
    // not the shorter QString length.
    appendLine(QString(gbkLength(std::string_view(utf8.constData(), size_t(utf8.size()))), u'-'));
    MarkLastLineRed();
    // Saved after the statistics and the rule are in the log, so that the file holds them too.
    SaveLog(QStringLiteral("DataImport_Log"));
    m_counts.fill(0);
}

void TImportRunLog::SetRange(int max, int min) {
    m_min = min;
    m_max = max;
    // The bounds are put in order first, since std::clamp requires the lower one not to exceed the
    // upper; a record count of -1 with a minimum of 0 gives the bounds -1 and 0.
    m_position = std::clamp(m_position, std::min(min, max), std::max(min, max));
    GaugeChanged(m_min, m_max, m_position);
}

void TImportRunLog::SetProgress(int n) {
    if (n >= 0 && n <= m_max) {
        m_position = n;
        GaugeChanged(m_min, m_max, m_position);
    }
}

void TImportRunLog::ToggleStopButton() {
    // Flips the state instead of setting it, so a run must call this exactly once at its start and
    // once at its end.
    m_running = !m_running;
    RunningChanged(m_running);
}

void TImportRunLog::MarkLastLineRed() {
    // In an empty log this is -1, and MarkLinesRed then finds no line to mark.
    const int last = int(m_lines.size()) - 1;
    MarkLinesRed(last, last);
}

void TImportRunLog::MarkLinesRed(int from, int to) {
    // The range is cut to the lines that exist, so LinesMarkedRed receives only valid indexes and
    // is not called for an empty range.
    const int first = std::max(from, 0);
    const int last = std::min(to, int(m_lines.size()) - 1);
    if (first <= last) {
        LinesMarkedRed(first, last);
    }
}

// Failures here become log lines and never exceptions, so a run ends normally even when its log
// cannot be written.
void TImportRunLog::SaveLog(const QString& name) {
    const std::lock_guard lock(logFileLock());
    // The host's file name picks the folder: "log" for exactly dealdesk.exe, "logs" for any other
    // host.
    const bool dealdesk = QFileInfo(mavu::Settings::hostExecutablePath()).fileName() == QStringLiteral("dealdesk.exe");
    const QString dir =
        mavu::Settings::hostDirectory() + (dealdesk ? QStringLiteral("/log/") : QStringLiteral("/logs/"));
    // mkdir fails for a folder that is already there, hence the test before it.
    if (!QDir(dir).exists() && !QDir().mkdir(dir)) {
        AddInfo(QStringLiteral("日志目录生成失败,日志保存失败!"));
        return;
    }
    QFile file(dir + name + u'_' + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(".txt"));
    if (!file.open(QIODevice::Append)) {
        AddInfo(QStringLiteral("保存日志出错：") + file.errorString());
        return;
    }
    for (qsizetype i = m_runStart; i < m_lines.size(); ++i) {
        // Each line is flushed, so a write error shows up at the line it concerns and the lines
        // before it are already handed over. The return matters: AddInfo makes m_lines longer
        // while this loop runs over it.
        if (file.write(toGbk(m_lines.at(i)) + "\r\n") < 0 || !file.flush()) {
            AddInfo(QStringLiteral("保存日志出错：") + file.errorString());
            return;
        }
    }
}

QString EndRunLog(TImportRunLog& log, const QString& title, bool stopped) {
    // The closing lines come before ShowStatistics because that call saves the log; lines added
    // later would be missing from the file. A stopped run passes kind 1, which adds the count of
    // records not imported.
    if (stopped) {
        log.AddInfo(title + QStringLiteral("被用户中止！"));
        log.MarkLastLineRed();
    }
    log.AddInfo(title + QStringLiteral("结束！"));
    QString statistics;
    log.ShowStatistics(stopped ? 1 : 0, statistics);
    return statistics;
}

QString RunEndRemarks(const QString& title, const QString& operatorNo, const QString& statistics) {
    // Without statistics no row was counted, so the remark states 0 records instead of ending in
    // an empty text.
    return statistics.isEmpty() ? title + QStringLiteral(",导入用户:") + operatorNo + QStringLiteral(";导入0条信息.")
                                : title + QStringLiteral("详细信息为:导入用户:") + operatorNo + u';' + statistics;
}
