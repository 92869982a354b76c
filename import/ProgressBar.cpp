// The bare progress bar window.
#include "import/ProgressBar.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmProgressBar::TfrmProgressBar(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmProgressBar"));
    setWindowTitle(QStringLiteral("执行进度"));
    SetBorderStyle(bsNone);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setTextVisible(false);
    pbProgress->setStyleSheet(QStringLiteral("QProgressBar { background: #C0DCC0; border: none; } "
                                             "QProgressBar::chunk { background: blue; }"));
    layout->addWidget(pbProgress);
    resize(483, 10);
}

void TfrmProgressBar::UpdateProgress() {
    // The maximum goes first because QProgressBar ignores a value outside its range: moving from
    // 100 to a Max of 500 with Position 300, the 300 would be dropped. A Max of 0 shows the busy
    // indicator.
    pbProgress->setMaximum(Max);
    pbProgress->setValue(Position);
    // Pending events are handled inside this call, so other slots may run before it returns.
    QCoreApplication::processEvents();
    pbProgress->repaint();
}
