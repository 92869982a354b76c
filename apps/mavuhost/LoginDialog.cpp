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
#include "platform/auth/TryThrottle.h"
#include "platform/host/UiDriver.h"

namespace mavuhost {

namespace MbFlag = mavu::host::MbFlag;

LoginDialog::LoginDialog(LoginCheck& check, QWidget* parent)
    : QDialog(parent), m_check(check), edtUser(new QLineEdit(this)), edtPass(new QLineEdit(this)),
      edtNewPass(new QLineEdit(this)), edtConfirmPass(new QLineEdit(this)), m_fields(new QFormLayout),
      lblWait(new QLabel(this)), btnOK(new QPushButton(QStringLiteral("登录"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消"), this)), m_waitTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("登录"));
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->setValidator(new QIntValidator(1, 99999999, edtUser));
    edtPass->setObjectName(QStringLiteral("edtPass"));
    edtPass->setEchoMode(QLineEdit::Password);
    for (QLineEdit* edit : {edtNewPass, edtConfirmPass}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(16);
    }
    edtNewPass->setObjectName(QStringLiteral("edtNewPass"));
    edtConfirmPass->setObjectName(QStringLiteral("edtConfirmPass"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    lblWait->setObjectName(QStringLiteral("lblWait"));
    lblWait->setStyleSheet(QStringLiteral("color: #c00000"));
    lblWait->hide();
    m_waitTimer->setInterval(250);

    m_fields->addRow(QStringLiteral("操作员代码:"), edtUser);
    m_fields->addRow(QStringLiteral("密码:"), edtPass);
    m_fields->addRow(QStringLiteral("新 密 码:"), edtNewPass);
    m_fields->addRow(QStringLiteral("确认密码:"), edtConfirmPass);
    m_fields->setRowVisible(edtNewPass, false);
    m_fields->setRowVisible(edtConfirmPass, false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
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
    lblWait->setText(waiting ? mavu::auth::TryThrottle::waitMessage(wait) : QString());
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
    QLineEdit* focus = edtPass;
    if (const QString refusal = newPasswordRefusal(focus); !refusal.isEmpty()) {
        refuse(refusal, focus);
        return;
    }
    btnOK->setEnabled(false);
    const LoginCheck::Result result =
        m_check.attempt(operatorNo(), edtPass->text(), m_newPasswordAsked ? edtNewPass->text() : QString());
    for (QLineEdit* edit : {edtPass, edtNewPass, edtConfirmPass})
        edit->clear();
    if (result.accepted) {
        accept();
        return;
    }
    if (result.newPasswordNeeded)
        askNewPassword();
    refuse(result.message, edtPass);
    updateWait();
}

void LoginDialog::askNewPassword() {
    m_newPasswordAsked = true;
    m_fields->setRowVisible(edtNewPass, true);
    m_fields->setRowVisible(edtConfirmPass, true);
}

QString LoginDialog::newPasswordRefusal(QLineEdit*& focus) const {
    if (!m_newPasswordAsked)
        return {};
    if (edtNewPass->text().trimmed().isEmpty()) {
        focus = edtNewPass;
        return QStringLiteral("请输入新密码!");
    }
    if (edtConfirmPass->text().trimmed().isEmpty()) {
        focus = edtConfirmPass;
        return QStringLiteral("请再次确认密码!");
    }
    if (edtNewPass->text() != edtConfirmPass->text()) {
        focus = edtNewPass;
        return QStringLiteral("密码输入有误,请重输!");
    }
    return {};
}

void LoginDialog::refuse(const QString& message, QLineEdit* focus) {
    mavu::host::UiDriver::instance().messageBox(message, QStringLiteral("警告"), MbFlag::TopMost | MbFlag::IconWarning);
    focus->setFocus();
}

} // namespace mavuhost
