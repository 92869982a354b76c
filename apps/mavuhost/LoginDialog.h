#pragma once

#include <chrono>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace mavuhost {

class LoginCheck;

/// The login dialog: operator number and password, checked by LoginCheck on "登录". A refused try is
/// reported through the UI driver and the dialog stays open with the password cleared; an accepted one
/// closes it with Accepted. Shown through the UI driver (execDialog).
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

private:
    void refuse(const QString& message, QLineEdit* focus);

    LoginCheck& m_check;
    QLineEdit* edtUser;
    QLineEdit* edtPass;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

} // namespace mavuhost
