#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class TQmComboBox;
class TfrmSummary;

/// "取消冻结/解冻确认": confirms cancelling a cash or security freeze or unfreeze and asks its effective date and a
/// remark. Kinds: 1 and 2 a single cash one, 5 a batch of cash ones, 3 and 4 a single security one, 6 a batch of
/// security ones.
class TfrCancelFrozen : public TQMForm {
    Q_OBJECT
public:
    TfrCancelFrozen(int kind, int fundId, const QString& prompt, QWidget* owner = nullptr);

    QLabel* lblPrompt;
    QLabel* lblDate;
    TQmComboBox* cboDate;
    TfrmSummary* frmSummary;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The chosen date as yyyymmdd (the third '|'-field of the chosen item).
    QString ChosenDate() const;
    QString Memo() const;

private:
    void FillDates(int kind, int fundId);
};

/// Shows the confirmation; true on OK. `date` (yyyymmdd) and `memo` are filled also on Cancel.
bool ConfirmCancelFrozen(int kind, int fundId, const QString& prompt, QString& date, QString& memo);
