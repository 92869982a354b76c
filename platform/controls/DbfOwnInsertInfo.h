#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

/// The progress window of the bulk loader: a caption over a gauge. Steps are counted by Add and shown by
/// the timer's ticks (TimerDo), so that counting costs nothing while rows are sent.
class TfrDbfOwnInsertInfo : public QWidget {
    Q_OBJECT
public:
    TfrDbfOwnInsertInfo(const QString& caption, int maximum, QWidget* parent = nullptr);

    /// Back to step 0 under a new caption; `flag` starts the timer.
    void SetPreSet(bool flag, const QString& caption);
    void SetMax(int maximum, const QString& caption);
    /// Counts one step.
    void Add();
    void SetTopMost();
    void CancelTopMost();
    /// One tick: the gauge shows the steps counted.
    void TimerDo();

    int Steps() const { return m_steps; }
    int Maximum() const;
    QString Caption() const;

    QTimer* Timer;
    QLabel* lblCaption;
    QProgressBar* pbInsert;

private:
    void setTopMost(bool on);

    int m_steps = 0;
};
