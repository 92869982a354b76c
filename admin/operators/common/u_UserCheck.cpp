#include "admin/operators/common/u_UserCheck.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/common/SecondOperatorCheck.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"

TUserCheckForm::TUserCheckForm(const QString& reviewers, const QString& operationText, QWidget* owner)
    : TQMForm(owner), edtUser(new TQmEdit(this)), edtPass(new TQmEdit(this)),
      btnOK(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)),
      m_reviewers(reviewers), m_operationText(operationText) {
    setObjectName(QStringLiteral("UserCheckForm"));
    setWindowTitle(QStringLiteral("人员维护复核"));
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->SetKind(heInteger);
    edtUser->SetMaxLength(8);
    edtPass->setObjectName(QStringLiteral("edtPass"));
    edtPass->setEchoMode(QLineEdit::Password);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("操作员代码:"), edtUser);
    fields->addRow(QStringLiteral("密码:"), edtPass);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, reported([this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TUserCheckForm::btnOKClick() {
    const QString code = edtUser->text().trimmed();
    const TSecondOperatorRefusal refusal = CheckSecondOperator(code, edtPass->text(), m_reviewers);
    if (!refusal.accepted()) {
        ShowInfoBox(refusal.Message);
        TQmEdit* edit = refusal.Field == TSecondOperatorRefusal::fCode ? edtUser : edtPass;
        edit->selectAll();
        edit->setFocus();
        return;
    }
    WriteOperateLog(5, QStringLiteral("人员维护复核通过"),
                    QStringLiteral("操作员[") + code + QStringLiteral("]复核通过") + m_operationText);
    accept();
}

bool ConfirmBySecondOperator(const QString& OperationText) {
    const QString reviewers = GetSysParameter(60501, "");
    if (reviewers.isEmpty())
        return true;
    TUserCheckForm dialog(reviewers, OperationText);
    return mavu::host::UiDriver::instance().execDialog(dialog) == QDialog::Accepted;
}
