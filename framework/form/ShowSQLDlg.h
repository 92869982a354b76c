#pragma once

#include "framework/form/QMForm.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;
class TQMQuery;

/// The SQL viewer: a SQL text shown read-only, with a button that copies it to the clipboard. Escape closes it.
class TfrmShowSQLDlg : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmShowSQLDlg(QWidget* owner = nullptr);

    QPlainTextEdit* moSQLText;
    QFrame* pnlBottom;
    QPushButton* btnCopy;
    QPushButton* btnClose;

    void btnCopyClick();
    void FormKeyDown(QKeyEvent* event);

protected:
    /// Key preview: the form sees every key before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Shows `text` in the viewer modally; a non-empty `caption` replaces the viewer's caption.
void ShowSQL(const QString& text, const QString& caption);

/// Ctrl+Alt+P on `grid` shows the statement `query` has at that moment in the viewer.
void ShowSQLOnKey(QWidget* grid, const TQMQuery* query);
