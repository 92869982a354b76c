#pragma once

#include <array>
#include <functional>

#include <QDialog>
#include <QString>

#include "import/ImportRun.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

/// The progress and log window of an import run, the base of the parsers' progress forms: counts the rows,
/// logs time-stamped lines, shows the run's statistics and appends every run to the daily import log
/// beside the host.
class TQmImportDataProgressFrm : public QDialog, public TImportRunProgress {
    Q_OBJECT
public:
    explicit TQmImportDataProgressFrm(QWidget* owner = nullptr);

    void StartRun();
    void AddInfo(const QString& text);
    /// "第 row 行数据有误：caption [ value ] --- message!", logged and returned.
    QString AddRowError(int row, const QString& fieldCaption, const QString& value, const QString& message);
    void AddCount(int kind, int n) override;
    int Count(TCountKind kind) const { return m_counts[size_t(kind)]; }
    /// Logs the statistics of the run, saves the run to the import log and zeroes the counters; `text` is the
    /// statistics, "" when nothing was counted. Kind 1 also tells the rows not imported.
    void ShowStatistics(int kind, QString& text);
    QString ResultText() const { return m_resultText; }
    /// The result text of a run whose counts do not add up; "" otherwise.
    QString WarningText() const { return m_warningText; }
    void SetRange(int max, int min) override;
    void SetProgress(int n) override;
    /// Swaps the stop button between "确定(&O)" and "中止(&I)" (the parser shows "中止(&I)" while it runs).
    void ToggleStopButton();
    void MarkLastLineRed();
    /// Colours the log lines from..to (from 0) red.
    void MarkLinesRed(int from, int to);
    void ShowExportButton(bool show);
    /// Appends the lines of the current run to <host dir>/logs/ (/log/ under dealdesk.exe) name_YYYY-MM-DD.txt.
    void SaveLog(const QString& name);
    /// The log's lines.
    QStringList LogLines() const;

    /// Called by the stop button while the run goes on.
    std::function<void()> OnStop;

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    QProgressBar* gaugeInfo;
    QTextEdit* mmoInfo;
    QPushButton* btnStop;
    QPushButton* btnexport;

public slots:
    void btnStopClick();
    void btnexportClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool running() const;
    int lineCount() const;
    void appendLine(const QString& text);

    std::array<int, 6> m_counts{};
    int m_runStart = 0;
    QString m_resultText;
    QString m_warningText;
};
