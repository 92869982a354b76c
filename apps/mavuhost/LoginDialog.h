#pragma once

#include <chrono>

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace mavuhost {

class LoginCheck;

/// The login dialog: operator number and password, checked by LoginCheck on "登录". A refused try is
/// reported through the UI driver and the dialog stays open with the password cleared; an accepted one
/// closes it with Accepted. While the operator number entered must wait after refused tries, "登录" is
/// disabled and lblWait says why and for how many seconds more. An operator who must change his password is asked
/// for the new one twice (edtNewPass, edtConfirmPass, shown from then on) and logs in with it. Shown through the UI
/// driver (execDialog).
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(LoginCheck& check, QWidget* parent = nullptr);

    void setOperatorNo(int operatorNo);
    /// The operator number entered, 0 when none.
    int operatorNo() const;

    /// The wait of the real dialog between tries: events keep being painted, input is held back.
    static void waitResponsive(std::chrono::milliseconds delay);

public slots:
    void btnOKClick();
    /// Shows the wait the operator number entered still owes, or enables "登录" when there is none.
    void updateWait();

private:
    void refuse(const QString& message, QLineEdit* focus);
    /// Shows the fields of the new password.
    void askNewPassword();
    /// Why the new password's two entries cannot be tried, empty when they can.
    QString newPasswordRefusal(QLineEdit*& focus) const;

    LoginCheck& m_check;
    QLineEdit* edtUser;
    QLineEdit* edtPass;
    QLineEdit* edtNewPass;
    QLineEdit* edtConfirmPass;
    QFormLayout* m_fields;
    QLabel* lblWait;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QTimer* m_waitTimer;
    bool m_newPasswordAsked = false;
};

} // namespace mavuhost
