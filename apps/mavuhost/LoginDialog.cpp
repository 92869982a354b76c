#include "apps/mavuhost/LoginDialog.h"

#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/mavuhost/LoginCheck.h"
#include "platform/host/UiDriver.h"

namespace mavuhost {

namespace MbFlag = mavu::host::MbFlag;

LoginDialog::LoginDialog(LoginCheck& check, QWidget* parent)
    : QDialog(parent), m_check(check), edtUser(new QLineEdit(this)), edtPass(new QLineEdit(this)),
      lblWait(new QLabel(this)), btnOK(new QPushButton(QStringLiteral("登录"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消"), this)), m_waitTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("登录"));
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->setValidator(new QIntValidator(1, 99999999, edtUser));
    edtPass->setObjectName(QStringLiteral("edtPass"));
    edtPass->setEchoMode(QLineEdit::Password);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    lblWait->setObjectName(QStringLiteral("lblWait"));
    lblWait->setStyleSheet(QStringLiteral("color: #c00000"));
    lblWait->hide();
    m_waitTimer->setInterval(250);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("操作员代码:"), edtUser);
    fields->addRow(QStringLiteral("密码:"), edtPass);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(lblWait);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &LoginDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtUser, &QLineEdit::textChanged, this, &LoginDialog::updateWait);
    connect(m_waitTimer, &QTimer::timeout, this, &LoginDialog::updateWait);
}

void LoginDialog::setOperatorNo(int operatorNo) {
    edtUser->setText(operatorNo > 0 ? QString::number(operatorNo) : QString());
    (operatorNo > 0 ? edtPass : edtUser)->setFocus();
    updateWait();
}

void LoginDialog::updateWait() {
    const std::chrono::milliseconds wait =
        operatorNo() > 0 ? m_check.waitBefore(operatorNo()) : std::chrono::milliseconds(0);
    const bool waiting = wait.count() > 0;
    lblWait->setText(waiting ? LoginCheck::waitMessage(wait) : QString());
    lblWait->setVisible(waiting);
    btnOK->setEnabled(!waiting);
    if (waiting)
        m_waitTimer->start();
    else
        m_waitTimer->stop();
}

int LoginDialog::operatorNo() const {
    return edtUser->text().toInt();
}

void LoginDialog::waitResponsive(std::chrono::milliseconds delay) {
    QEventLoop loop;
    QTimer::singleShot(delay, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void LoginDialog::btnOKClick() {
    if (operatorNo() <= 0) {
        refuse(QStringLiteral("请输入操作员代码"), edtUser);
        return;
    }
    if (edtPass->text().isEmpty()) {
        refuse(QStringLiteral("请输入密码"), edtPass);
        return;
    }
    btnOK->setEnabled(false);
    const LoginCheck::Result result = m_check.attempt(operatorNo(), edtPass->text());
    edtPass->clear();
    if (result.accepted) {
        accept();
        return;
    }
    refuse(result.message, edtPass);
    updateWait();
}

void LoginDialog::refuse(const QString& message, QLineEdit* focus) {
    mavu::host::UiDriver::instance().messageBox(message, QStringLiteral("警告"), MbFlag::TopMost | MbFlag::IconWarning);
    focus->setFocus();
}

} // namespace mavuhost
