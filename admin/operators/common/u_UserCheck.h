#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QPushButton;
class TQmEdit;

/// "人员维护复核": a reviewer named in system parameter 60501 confirms an operator change with his number and
/// password.
class TUserCheckForm : public TQMForm {
    Q_OBJECT
public:
    TUserCheckForm(const QString& reviewers, const QString& operationText, QWidget* owner = nullptr);

    TQmEdit* edtUser;
    TQmEdit* edtPass;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    /// The confirmation: each refusal is shown and leaves the dialog open on the edit to correct; a confirmed
    /// reviewer writes the operation-log row and closes the dialog with OK.
    void btnOKClick();

private:
    QString m_reviewers;
    QString m_operationText;
};

/// True when 60501 names no reviewer (no dialog, no log row) or a reviewer confirmed `OperationText`; false when
/// the dialog was cancelled.
bool ConfirmBySecondOperator(const QString& OperationText);
