#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QPushButton;
class TQmEdit;

/// "操作员密码重置": sets a new password for one operator, checked against his password rule, stored as a hash
/// with a forced change at the next login, and handed to the host's user library.
class TFrmClearPass : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmClearPass(QWidget* owner = nullptr);

    TQmEdit* qmedtMenId;
    TQmEdit* qmedtps;
    TQmEdit* qmedtRPs;
    QPushButton* qmbtnok;
    QPushButton* qmbtncancel;

    /// Set by the caller before showing: the manager's organisation condition and the selected operator's rule.
    QString OrgFilter;
    int MinLength = 0;
    int RuleType = 1;

    void qmbtnokClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Whether the typed number names an operator the manager may reset; shows why not.
    bool checkOperator(const QString& code);
    /// Whether the two typed passwords agree and keep the rule; shows why not and focuses the edit to correct.
    bool checkPasswords();
    bool storePassword(const QString& code, const QString& password);
    void refreshOwnSession(const QString& code);
};

/// The strength rule: shows its own message and returns false when `password` breaks it.
bool CheckPasswordRule(const QString& password, int MinLength, int RuleType);
/// Tells the host that the logged-in operator `operatorNo` changed his password; no password material is kept.
void SetSessionEnv(const QString& operatorNo);
