/*
 * Shows a caption over a progress bar in a tool window and keeps the step count apart from the
 * bar. Add raises only the count, and a timer tick copies it to the bar, so the bar moves only
 * when the event loop runs or TimerDo is called directly.
 */
#include "platform/controls/DbfOwnInsertInfo.h"

#include <algorithm>

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TfrDbfOwnInsertInfo::TfrDbfOwnInsertInfo(const QString& caption, int maximum, QWidget* parent)
    : QWidget(parent, Qt::Tool), Timer(new QTimer(this)), lblCaption(new QLabel(caption, this)),
      pbInsert(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frDbfOwnInsertInfo"));
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    pbInsert->setObjectName(QStringLiteral("pbInsert"));
    pbInsert->setRange(0, maximum);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption);
    layout->addWidget(pbInsert);
    Timer->setInterval(100);
    // The timer is only prepared here; SetPreSet with its flag set starts it.
    connect(Timer, &QTimer::timeout, this, &TfrDbfOwnInsertInfo::TimerDo);
}

void TfrDbfOwnInsertInfo::SetPreSet(bool flag, const QString& caption) {
    m_steps = 0;
    pbInsert->setValue(0);
    lblCaption->setText(caption);
    // A false flag does not stop a timer that is already running.
    if (flag) {
        Timer->start();
    }
}

void TfrDbfOwnInsertInfo::SetMax(int maximum, const QString& caption) {
    // The step count is kept. A maximum of 0 turns the bar into a busy indicator.
    pbInsert->setRange(0, maximum);
    lblCaption->setText(caption);
}

void TfrDbfOwnInsertInfo::Add() {
    ++m_steps;
}

void TfrDbfOwnInsertInfo::SetTopMost() {
    setTopMost(true);
}

void TfrDbfOwnInsertInfo::CancelTopMost() {
    setTopMost(false);
}

void TfrDbfOwnInsertInfo::setTopMost(bool on) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flags hides the window; it comes back as it was.
    if (shown) {
        show();
    }
}

void TfrDbfOwnInsertInfo::TimerDo() {
    // With a maximum of 100, 120 steps show as 100; the bar ignores values beyond its range and
    // would otherwise stay at the last one shown.
    pbInsert->setValue(std::min(m_steps, pbInsert->maximum()));
}

int TfrDbfOwnInsertInfo::Maximum() const {
    return pbInsert->maximum();
}

QString TfrDbfOwnInsertInfo::Caption() const {
    return lblCaption->text();
}
