#pragma once

#include "framework/form/QMForm.h"

class QFrame;
class QLabel;
class QPushButton;
class TQmEdit;

/// "新增窗体": the plain dialog the group and account dialogs derive from: a title band, the field panel pnl2, and
/// btnOK (whose action is the derived dialog's) and btnCancel.
class TbaseAddForm : public TQMForm {
    Q_OBJECT
public:
    explicit TbaseAddForm(QWidget* owner = nullptr);

    QFrame* pnlTitle;
    QLabel* lblTitle;
    QFrame* pnl2;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    /// A field's refusal: the warning, the focus back in the field; always false.
    bool RefuseField(QWidget* field, const QString& message);
    /// False after RefuseField when the edit is empty or its text takes more than 128 GBK bytes.
    bool CheckCodeText(TQmEdit* edit, const QString& emptyMessage, const QString& longMessage);
};
