#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "import/ImportRunLog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

/// The progress and log window of an import run, the base of the parsers' progress forms: shows the run's log
/// (its lines, red where the log marks them, and its gauge) and stops the run.
class TQmImportDataProgressFrm : public QDialog, public TImportRunLog {
    Q_OBJECT
public:
    explicit TQmImportDataProgressFrm(QWidget* owner = nullptr);
    /// A parser's own form, `caption` also its title.
    explicit TQmImportDataProgressFrm(const QString& caption, QWidget* owner = nullptr);

    QString Title() const override;
    void SetTitle(const QString& title) override;
    QString Caption() const override { return windowTitle(); }
    void ShowExportButton(bool show) override;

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
    void LineAppended(const QString& line) override;
    void LinesMarkedRed(int from, int to) override;
    void GaugeChanged(int min, int max, int position) override;
    void RunningChanged(bool running) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
