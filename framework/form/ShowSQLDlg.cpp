#include "framework/form/ShowSQLDlg.h"

#include <memory>

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/dataset/QMQuery.h"
TfrmShowSQLDlg::TfrmShowSQLDlg(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmShowSQLDlg"));
    setWindowTitle(QStringLiteral("查看器"));
    SetBorderStyle(bsSizeToolWin);
    resize(486, 320);
    SetPosition(poScreenCenter);

    moSQLText = new QPlainTextEdit(this);
    moSQLText->setObjectName(QStringLiteral("moSQLText"));
    moSQLText->setReadOnly(true);
    moSQLText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pnlBottom = new QFrame(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnCopy = new QPushButton(QStringLiteral("复制到剪贴板"), pnlBottom);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setFixedSize(100, 25);
    btnClose = new QPushButton(QStringLiteral("关闭"), pnlBottom);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFixedSize(75, 25);
    btnClose->setAutoDefault(false);
    btnCopy->setAutoDefault(false);

    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(moSQLText, 1);
    layout->addWidget(pnlBottom);

    connect(btnCopy, &QPushButton::clicked, this, &TfrmShowSQLDlg::btnCopyClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TfrmShowSQLDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const bool accepted = event->isAccepted();
        event->accept();
        FormKeyDown(static_cast<QKeyEvent*>(event));
        if (event->isAccepted())
            return true;
        event->setAccepted(accepted);
    }
    return TQMForm::eventFilter(watched, event);
}

void TfrmShowSQLDlg::btnCopyClick() {
    moSQLText->selectAll();
    moSQLText->copy();
    moSQLText->setFocus();
}

/// Escape closes the form; other keys go on to the control.
void TfrmShowSQLDlg::FormKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        event->ignore();
}

void ShowSQLOnKey(QWidget* grid, const TQMQuery* query) {
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), grid);
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, grid, [query] { ShowSQL(query->SqlText(), QString()); });
}

void ShowSQL(const QString& text, const QString& caption) {
    const auto form = std::make_unique<TfrmShowSQLDlg>();
    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    form->moSQLText->setPlainText(text);
    form->ShowModal();
}
