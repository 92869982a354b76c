#include "framework/form/WaitTipBox.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace {

/// A colour value of the platform: blue in the high byte, red in the low one.
QColor PlatformColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QFrame* ColouredPanel(QWidget* parent, const QString& name, const QRect& bounds, int colour) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(bounds);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PlatformColor(colour));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

TfrmWaitTipBox::TfrmWaitTipBox(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmWaitTipBox"));
    setWindowTitle(QStringLiteral("请稍候..."));
    SetBorderStyle(bsNone);
    setFixedSize(314, 162);
    SetPosition(poScreenCenter);

    pnlText = ColouredPanel(this, QStringLiteral("pnlText"), rect(), 15638666);
    pnlText->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlText->setLineWidth(1);
    QFont font = pnlText->font();
    font.setPixelSize(16);
    pnlText->setFont(font);
    QPalette textPalette = pnlText->palette();
    textPalette.setColor(QPalette::WindowText, Qt::yellow);
    pnlText->setPalette(textPalette);

    const int w = pnlText->width();
    const int h = pnlText->height();
    constexpr int dark = 10485760;
    Panel1 = ColouredPanel(pnlText, QStringLiteral("Panel1"), QRect(0, 0, w, 17), dark);
    Panel2 = ColouredPanel(pnlText, QStringLiteral("Panel2"), QRect(0, h - 17, w, 17), dark);
    Panel3 = ColouredPanel(pnlText, QStringLiteral("Panel3"), QRect(0, 17, 2, h - 34), dark);
    Panel4 = ColouredPanel(pnlText, QStringLiteral("Panel4"), QRect(w - 2, 17, 2, h - 34), dark);

    stxTip = new QLabel(QStringLiteral("数据查询更新中，请稍作等候..."), pnlText);
    stxTip->setObjectName(QStringLiteral("stxTip"));
    stxTip->adjustSize();
    stxTip->move(stxTip->x(), 64);

    PrgBar = new QProgressBar(pnlText);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->setGeometry(28, 96, 261, 18);
    PrgBar->setTextVisible(false);
    PrgBar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; }"
                                         " QProgressBar::chunk { background: %2; }")
                              .arg(PlatformColor(14150655).name(), PlatformColor(7314943).name()));

    btnCancel = new QToolButton(pnlText);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(QStringLiteral("取消"));
    btnCancel->setAutoRaise(true);
    btnCancel->setGeometry(232, 118, 57, 22);
    connect(btnCancel, &QToolButton::clicked, this, &TfrmWaitTipBox::btnCancelClick);

    FormCreate();
}

void TfrmWaitTipBox::FormCreate() {
    CancelRequested = false;
    btnCancel->hide();
}

void TfrmWaitTipBox::btnCancelClick() {
    CancelRequested = true;
}

void TfrmWaitTipBox::PlaceTip() {
    const int x = (pnlText->width() - stxTip->width()) / 2;
    if (PrgBar->isVisibleTo(pnlText))
        stxTip->move(x, 64);
    else
        stxTip->move(x, (pnlText->height() - stxTip->height()) / 2);
}

void TfrmWaitTipBox::ShowTip(const QString& text, bool showGauge) {
    stxTip->setText(text);
    stxTip->adjustSize();
    PrgBar->setVisible(showGauge);
    PlaceTip();
    PrgBar->move((pnlText->width() - PrgBar->width()) / 2, PrgBar->y());
    PrgBar->setRange(0, 100);
    PrgBar->setValue(0);
    show();
    if (QWidget* owner = parentWidget())
        owner->repaint();
    repaint();
}

void TfrmWaitTipBox::SetProgress(int position, int min, int max) {
    PrgBar->setRange(min, max);
    PrgBar->setValue(position);
    PlaceTip();
    const qint64 percent = max == min ? 0 : (qint64(position) - min) * 100 / (qint64(max) - min);
    if (QWidget* owner = parentWidget(); owner && percent % 10 == 0)
        owner->repaint();
    repaint();
}
