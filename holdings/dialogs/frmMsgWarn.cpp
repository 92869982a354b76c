/*
 * Shows a read-only message text above its buttons and reports how the operator closed it.
 * ShowWarning and ShowError each set the title and the visibility of Cancel anew, so one instance
 * can serve for both in turn.
 */
#include "holdings/dialogs/frmMsgWarn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kButtonGap = 20;

} // namespace

TFrmWarn::TFrmWarn(QWidget* owner)
    : TQMForm(owner), reMessage(new QTextEdit(this)), btnOk(new QPushButton(QStringLiteral("确定"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("FrmWarn"));
    reMessage->setObjectName(QStringLiteral("reMessage"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    reMessage->setReadOnly(true);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    // The stretches at both ends centre the buttons; when Cancel is hidden, OK alone moves to the
    // middle.
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reMessage, 1);
    layout->addLayout(buttons);
    resize(560, 360);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFrmWarn::ShowWarning() {
    setWindowTitle(QStringLiteral("警告"));
    btnCancel->show();
    // Closing the window without OK counts as Cancel.
    return ShowModal() == QDialog::Accepted;
}

void TFrmWarn::ShowError() {
    setWindowTitle(QStringLiteral("错误"));
    btnCancel->hide();
    ShowModal();
}
