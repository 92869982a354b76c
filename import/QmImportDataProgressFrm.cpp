// The import progress window: counters, the time-stamped log, the statistics and the daily import log.
#include "import/QmImportDataProgressFrm.h"

#include <mutex>

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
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

#include "common/qmComm.h"
#include "platform/base/Gbk.h"
#include "platform/base/Settings.h"
#include "platform/host/UiDriver.h"

namespace {

const QString kOk = QStringLiteral("确定(&O)");
const QString kAbort = QStringLiteral("中止(&I)");

/// Keeps two runs from appending to the import log at once.
std::mutex& logFileLock() {
    static auto* lock = new std::mutex();
    return *lock;
}

template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TQmImportDataProgressFrm::TQmImportDataProgressFrm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("QmImportDataProgressFrm"));
    setWindowTitle(QStringLiteral("导入信息"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    lblTitle = named(new QLabel(this), "lblTitle");
    lblTitleDetail = named(new QLabel(QStringLiteral("导入进度信息"), this), "lblTitleDetail");
    gaugeInfo = named(new QProgressBar(this), "gaugeInfo");
    gaugeInfo->setValue(0);
    mmoInfo = named(new QTextEdit(this), "mmoInfo");
    mmoInfo->setReadOnly(true);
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

int TQmImportDataProgressFrm::lineCount() const {
    return mmoInfo->document()->isEmpty() ? 0 : mmoInfo->document()->blockCount();
}

QStringList TQmImportDataProgressFrm::LogLines() const {
    return lineCount() == 0 ? QStringList() : mmoInfo->toPlainText().split(u'\n');
}

void TQmImportDataProgressFrm::appendLine(const QString& text) {
    mmoInfo->append(text);
}

void TQmImportDataProgressFrm::StartRun() {
    m_runStart = lineCount();
    AddInfo(windowTitle() + QStringLiteral("开始运行!"));
    for (TCountKind kind : {ckTotal, ckException, ckSuccess, ckValid, ckFailure}) {
        m_counts[size_t(kind)] = 0;
    }
    gaugeInfo->setValue(0);
}

void TQmImportDataProgressFrm::AddInfo(const QString& text) {
    if (lineCount() % 5 == 0) {
        lblTitle->repaint();
        lblTitleDetail->repaint();
        mmoInfo->viewport()->update();
    }
    appendLine(u'[' + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u']' + text);
    mmoInfo->moveCursor(QTextCursor::End);
}

QString TQmImportDataProgressFrm::AddRowError(int row, const QString& fieldCaption, const QString& value,
                                              const QString& message) {
    const QString text = QStringLiteral("第 ") + QString::number(row) + QStringLiteral(" 行数据有误：") + fieldCaption +
                         QStringLiteral(" [ ") + value + QStringLiteral(" ] --- ") + message + u'!';
    AddInfo(text);
    return text;
}

void TQmImportDataProgressFrm::AddCount(int kind, int n) {
    if (n >= 0 && kind >= 0 && kind < int(m_counts.size())) {
        m_counts[size_t(kind)] += n;
    }
}

void TQmImportDataProgressFrm::ShowStatistics(int kind, QString& text) {
    const auto count = [this](TCountKind k) { return QString::number(m_counts[size_t(k)]); };
    const QString statistics =
        QStringLiteral("导入记录统计，总计：") + count(ckTotal) + QStringLiteral("条，有效记录：") + count(ckValid) +
        QStringLiteral("条，成功：") + count(ckSuccess) + QStringLiteral("条，失败：") + count(ckFailure) +
        QStringLiteral("条，异常：") + count(ckException) + u'条' +
        (kind == 1 ? QStringLiteral(",未导：") + count(ckNotImported) + QStringLiteral("条.") : QStringLiteral("."));
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u':' + lblTitle->text();
    m_resultText = stamp + QStringLiteral("结果:") + statistics;
    const int valid = m_counts[ckValid];
    const bool doubtful = valid < 1 || valid != m_counts[ckTotal] || valid != m_counts[ckSuccess] ||
                          m_counts[ckFailure] > 0 || m_counts[ckException] > 0 || m_counts[ckNotImported] > 0;
    m_warningText = doubtful ? stamp + QStringLiteral("结果可能异常,需要查看导入状态窗口:") + statistics : QString();
    text = m_counts[ckTotal] != 0 ? statistics : QString();

    appendLine(statistics);
    const QStringList lines = LogLines();
    int from = int(lines.size()) - 1;
    while (from > 0 && !lines.at(from).startsWith(QStringLiteral("导入记录"))) {
        --from;
    }
    MarkLinesRed(from, int(lines.size()) - 1);
    const QByteArray utf8 = statistics.toUtf8();
    appendLine(QString(gbkLength(std::string_view(utf8.constData(), size_t(utf8.size()))), u'-'));
    MarkLastLineRed();
    SaveLog(QStringLiteral("DataImport_Log"));
    m_counts.fill(0);
}

void TQmImportDataProgressFrm::SetRange(int max, int min) {
    gaugeInfo->setRange(min, max);
}

void TQmImportDataProgressFrm::SetProgress(int n) {
    if (n >= 0 && n <= gaugeInfo->maximum()) {
        gaugeInfo->setValue(n);
    }
}

void TQmImportDataProgressFrm::ToggleStopButton() {
    btnStop->setText(running() ? kOk : kAbort);
}

bool TQmImportDataProgressFrm::running() const {
    return btnStop->text() == kAbort;
}

void TQmImportDataProgressFrm::MarkLastLineRed() {
    MarkLinesRed(lineCount() - 1, lineCount() - 1);
}

void TQmImportDataProgressFrm::MarkLinesRed(int from, int to) {
    QTextCharFormat red;
    red.setForeground(Qt::red);
    for (int line = std::max(from, 0); line <= to && line < lineCount(); ++line) {
        QTextCursor cursor(mmoInfo->document()->findBlockByNumber(line));
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.mergeCharFormat(red);
    }
}

void TQmImportDataProgressFrm::ShowExportButton(bool show) {
    btnexport->setVisible(show);
}

void TQmImportDataProgressFrm::SaveLog(const QString& name) {
    const std::lock_guard lock(logFileLock());
    const bool dealdesk = QFileInfo(mavu::Settings::hostExecutablePath()).fileName() == QStringLiteral("dealdesk.exe");
    const QString dir =
        mavu::Settings::hostDirectory() + (dealdesk ? QStringLiteral("/log/") : QStringLiteral("/logs/"));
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
    const QStringList lines = LogLines();
    for (qsizetype i = m_runStart; i < lines.size(); ++i) {
        if (file.write(toGbk(lines.at(i)) + "\r\n") < 0 || !file.flush()) {
            AddInfo(QStringLiteral("保存日志出错：") + file.errorString());
            return;
        }
    }
}

void TQmImportDataProgressFrm::btnStopClick() {
    if (running()) {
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
    if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".txt");
    }
    if (QFileInfo::exists(name) && !AskYesNo(2, name + QStringLiteral("已存在。\r\n要替换它吗?"))) {
        return;
    }
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(toGbk(mmoInfo->toPlainText().replace(u'\n', QStringLiteral("\r\n"))));
    }
    mavu::host::UiDriver::instance().messageBox(QStringLiteral("导出操作结束"), QStringLiteral("提示"),
                                                mavu::host::MbFlag::TopMost | mavu::host::MbFlag::IconInformation);
}

void TQmImportDataProgressFrm::closeEvent(QCloseEvent* event) {
    if (running()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TQmImportDataProgressFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mmoInfo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnStop->isVisible()) {
            btnStop->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
