#include "basedata/brokers/counter/MAVUAccountInPutCode.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "basedata/brokers/counter/MAVUAccountVerifyFrame.h"
#include "platform/host/UiDriver.h"

TMAVUAccountInPutCodeDlg::TMAVUAccountInPutCodeDlg(QWidget* owner)
    : QDialog(owner), lbl3(new QLabel(this)), lbl1(new QLabel(QStringLiteral("二次认证验证码："), this)),
      edtCode(new QLineEdit(this)),
      lbl2(new QLabel(QStringLiteral("只有开通二次认证的账户才需要输入验证码登录"), this)) {
    setObjectName(QStringLiteral("MAVUAccountInPutCodeDlg"));
    setWindowTitle(QStringLiteral("二次验证码输入"));
    lbl3->setObjectName(QStringLiteral("lbl3"));
    lbl1->setObjectName(QStringLiteral("lbl1"));
    edtCode->setObjectName(QStringLiteral("edtCode"));
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl3->setWordWrap(true);
    edtCode->setToolTip(QStringLiteral("开通了二次认证的账号才需要输入验证码登录"));
    lbl2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnOk"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lbl3, 0, 0, 1, 2);
    layout->addWidget(lbl1, 1, 0);
    layout->addWidget(edtCode, 1, 1);
    layout->addWidget(lbl2, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    resize(420, 180);
}

bool InputVerifyCode(const QString& prompt, QString& code) {
    TMAVUAccountInPutCodeDlg dialog;
    dialog.lbl3->setText(prompt);
    if (mavu::host::UiDriver::instance().execDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    code = dialog.edtCode->text().trimmed();
    return true;
}
