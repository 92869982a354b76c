#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "import/ImportRun.h"

/// The log of an import run: counts the rows, keeps time-stamped lines, tells the run's statistics and
/// appends every run to the daily import log beside the host. The progress window shows it; a run without
/// windows keeps it alone.
class TImportRunLog : public TImportRunProgress {
public:
    TImportRunLog() = default;
    TImportRunLog(const TImportRunLog&) = delete;
    TImportRunLog& operator=(const TImportRunLog&) = delete;

    /// The run's title, which the statistics and the operation log name.
    virtual QString Title() const { return m_title; }
    virtual void SetTitle(const QString& title) { m_title = title; }
    /// The caption the start line names ("导入信息" unless the window says otherwise).
    virtual QString Caption() const { return QStringLiteral("导入信息"); }

    void StartRun();
    void AddInfo(const QString& text);
    /// "第 row 行数据有误：caption [ value ] --- message!", logged and returned.
    QString AddRowError(int row, const QString& fieldCaption, const QString& value, const QString& message);
    void AddCount(int kind, int n) final;
    int Count(TCountKind kind) const { return m_counts[size_t(kind)]; }
    /// Logs the statistics of the run, saves the run to the import log and zeroes the counters; `text` is the
    /// statistics, "" when nothing was counted. Kind 1 also tells the rows not imported.
    void ShowStatistics(int kind, QString& text);
    QString ResultText() const { return m_resultText; }
    /// The result text of a run whose counts do not add up; "" otherwise.
    QString WarningText() const { return m_warningText; }
    void SetRange(int max, int min) final;
    void SetProgress(int n) final;
    /// The gauge's position as last set.
    int Position() const { return m_position; }
    /// Swaps the run between running and ended (the stop button shows "中止(&I)" while it runs).
    void ToggleStopButton();
    bool Running() const { return m_running; }
    void MarkLastLineRed();
    /// Marks the log lines from..to (from 0) red.
    void MarkLinesRed(int from, int to);
    /// Offers the log for export once the run has ended; nothing without a window.
    virtual void ShowExportButton(bool /*show*/) {}
    /// Appends the lines of the current run to <host dir>/logs/ (/log/ under dealdesk.exe) name_YYYY-MM-DD.txt.
    void SaveLog(const QString& name);
    /// The log's lines.
    const QStringList& LogLines() const { return m_lines; }

protected:
    /// What a window showing the log follows: a line appended, lines marked red, the gauge moved, the run
    /// started or ended.
    virtual void LineAppended(const QString& /*line*/) {}
    virtual void LinesMarkedRed(int /*from*/, int /*to*/) {}
    virtual void GaugeChanged(int /*min*/, int /*max*/, int /*position*/) {}
    virtual void RunningChanged(bool /*running*/) {}

private:
    /// Appends the text as one line per line it holds.
    void appendLine(const QString& text);

    QString m_title;
    QStringList m_lines;
    std::array<int, 6> m_counts{};
    int m_runStart = 0;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    bool m_running = false;
    QString m_resultText;
    QString m_warningText;
};

/// Ends a run's log as the imports do: title + "被用户中止！" (red) when the run was stopped, title + "结束！", then
/// the statistics (of the kind that tells the rows not imported when stopped). The statistics text: "" when nothing was
/// counted.
QString EndRunLog(TImportRunLog& log, const QString& title, bool stopped);
/// The remarks of a run's operation-log row: title + "详细信息为:导入用户:" + operator + ";" + the statistics, or
/// title + ",导入用户:" + operator + ";导入0条信息." when nothing was counted.
QString RunEndRemarks(const QString& title, const QString& operatorNo, const QString& statistics);
