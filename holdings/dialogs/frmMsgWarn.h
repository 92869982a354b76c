#pragma once

#include "framework/form/QMForm.h"

class QPushButton;
class QTextEdit;

/// The list dialog in which the batch transfers show their errors and warnings before sending. Its owner fills
/// the read-only rich text line by line; the dialog never clears it.
class TFrmWarn : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmWarn(QWidget* owner = nullptr);

    QTextEdit* reMessage;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// "警告" with OK and Cancel side by side; true on OK.
    bool ShowWarning();
    /// "错误" with OK alone.
    void ShowError();
};
