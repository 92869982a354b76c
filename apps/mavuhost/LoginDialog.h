#pragma once

#include <chrono>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace mavuhost {

class LoginCheck;

/// The login dialog: operator number and password, checked by LoginCheck on "登录". A refused try is
/// reported through the UI driver and the dialog stays open with the password cleared; an accepted one
/// closes it with Accepted. While the operator number entered must wait after refused tries, "登录" is
/// disabled and lblWait says why and for how many seconds more. Shown through the UI driver (execDialog).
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

    LoginCheck& m_check;
    QLineEdit* edtUser;
    QLineEdit* edtPass;
    QLabel* lblWait;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QTimer* m_waitTimer;
};

} // namespace mavuhost
