// The import progress window: the run log shown, its gauge and its stop and export buttons.
#include "import/QmImportDataProgressFrm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "platform/base/Gbk.h"
#include "platform/host/UiDriver.h"

namespace {

// Shows an import run to the user: the base class TImportRunLog calls the protected overrides for
// new lines, red marks, gauge moves and the change between running and idle, and each override
// passes the change on to a widget. The window keeps no run state of its own; it asks Running()
// when the stop button is clicked and when it is about to close. While a run goes on, the button
// calls OnStop and the close event is refused, so the run has to end before the button closes the
// window. Export writes the text held by the log widget, not the log's own list of lines.
const QString kOk = QStringLiteral("确定(&O)");
const QString kAbort = QStringLiteral("中止(&I)");
/// The most positions the bar shows.
constexpr int kGaugeSteps = 1000;

// Hands back the same pointer with its own type, so a widget can be created, named and stored in
// one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Every widget gets this window as parent, so Qt frees them with it and the class needs no
// destructor for them.
TQmImportDataProgressFrm::TQmImportDataProgressFrm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("QmImportDataProgressFrm"));
    setWindowTitle(QStringLiteral("导入信息"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    lblTitle = named(new QLabel(this), "lblTitle");
    lblTitleDetail = named(new QLabel(QStringLiteral("导入进度信息"), this), "lblTitleDetail");
    gaugeInfo = named(new QProgressBar(this), "gaugeInfo");
    // A new progress bar has no value at all; the 0 gives it one before the first GaugeChanged.
    gaugeInfo->setValue(0);
    mmoInfo = named(new QTextEdit(this), "mmoInfo");
    mmoInfo->setReadOnly(true);
    // Key presses go to the log when it has the focus, so eventFilter has to see them there before
    // the text widget uses them.
    mmoInfo->installEventFilter(this);
    btnStop = named(new QPushButton(kOk, this), "btnStop");
    btnexport = named(new QPushButton(QStringLiteral("导出(&E)"), this), "btnexport");
    btnexport->setVisible(false);
    layout->addWidget(lblTitle);
    layout->addWidget(lblTitleDetail);
    layout->addWidget(gaugeInfo);
    layout->addWidget(mmoInfo, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnexport);
    buttons->addWidget(btnStop);
    layout->addLayout(buttons);
    connect(btnStop, &QPushButton::clicked, this, &TQmImportDataProgressFrm::btnStopClick);
    connect(btnexport, &QPushButton::clicked, this, &TQmImportDataProgressFrm::btnexportClick);
}

// The delegated constructor runs first, so lblTitle exists when SetTitle writes to it. During
// construction the call reaches this class's SetTitle, not an override in a derived form.
TQmImportDataProgressFrm::TQmImportDataProgressFrm(const QString& caption, QWidget* owner)
    : TQmImportDataProgressFrm(owner) {
    setWindowTitle(caption);
    SetTitle(caption);
}

QString TQmImportDataProgressFrm::Title() const {
    return lblTitle->text();
}

void TQmImportDataProgressFrm::SetTitle(const QString& title) {
    lblTitle->setText(title);
}

void TQmImportDataProgressFrm::LineAppended(const QString& line) {
    // Log sizes of 1, 6, 11 and so on leave remainder 0, so the labels are redrawn at once on one
    // line in five. repaint() draws immediately, without waiting for the event loop, which a busy
    // import may not reach.
    if ((LogLines().size() - 1) % 5 == 0) {
        lblTitle->repaint();
        lblTitleDetail->repaint();
        mmoInfo->viewport()->update();
    }
    mmoInfo->append(line);
    mmoInfo->moveCursor(QTextCursor::End);
}

// Both ends are included and count from 0, as the document's block numbers do. This relies on one
// text block per appended line; merging the format changes the colour and leaves other attributes
// alone.
void TQmImportDataProgressFrm::LinesMarkedRed(int from, int to) {
    QTextCharFormat red;
    red.setForeground(Qt::red);
    for (int line = from; line <= to; ++line) {
        QTextCursor cursor(mmoInfo->document()->findBlockByNumber(line));
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.mergeCharFormat(red);
    }
}

void TQmImportDataProgressFrm::GaugeChanged(int min, int max, int position) {
    // The bar measures itself on every new value: a run of many rows moves it in at most kGaugeSteps steps.
    const qint64 span = qint64(max) - min;
    // A span of 0 ends here too, so the division below never has a zero divisor. The range is set
    // before the value because the bar ignores a value outside its range.
    if (span <= kGaugeSteps) {
        gaugeInfo->setRange(min, max);
        gaugeInfo->setValue(position);
        return;
    }
    gaugeInfo->setRange(0, kGaugeSteps);
    // With min 0, max 50000 and position 12345 this gives 12345 * 1000 / 50000 = 246. The product
    // is taken in 64 bits, since a position above about 2.1 million times 1000 no longer fits an
    // int.
    gaugeInfo->setValue(int((qint64(position) - min) * kGaugeSteps / span));
}

void TQmImportDataProgressFrm::RunningChanged(bool running) {
    btnStop->setText(running ? kAbort : kOk);
}

void TQmImportDataProgressFrm::ShowExportButton(bool show) {
    btnexport->setVisible(show);
}

void TQmImportDataProgressFrm::btnStopClick() {
    if (Running()) {
        // OnStop may be unset; the click then does nothing and the window stays open.
        if (OnStop) {
            OnStop();
        }
    } else {
        close();
    }
}

void TQmImportDataProgressFrm::btnexportClick() {
    QString name = mavu::host::UiDriver::instance().saveFileName(this, windowTitle(), QString(),
                                                                 QStringLiteral("文本文件 (*.txt)"));
    if (name.isEmpty()) {
        return;
    }
    // The ending is added before the existence check, so the question about replacing concerns the
    // file that is really written.
    if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".txt");
    }
    if (QFileInfo::exists(name) && !AskYesNo(2, name + QStringLiteral("已存在。\r\n要替换它吗?"))) {
        return;
    }
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The text widget separates lines with a bare line feed and the file is not opened in text
        // mode, so the CR LF pairs are made here, before the conversion to GBK bytes.
        file.write(toGbk(mmoInfo->toPlainText().replace(u'\n', QStringLiteral("\r\n"))));
    }
    mavu::host::UiDriver::instance().messageBox(QStringLiteral("导出操作结束"), QStringLiteral("提示"),
                                                mavu::host::MbFlag::TopMost | mavu::host::MbFlag::IconInformation);
}

void TQmImportDataProgressFrm::closeEvent(QCloseEvent* event) {
    if (Running()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TQmImportDataProgressFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mmoInfo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Either acts as a click on the
        // stop button, with the same split between stopping and closing, and returning true keeps
        // the key from the read-only log.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnStop->isVisible()) {
            btnStop->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
