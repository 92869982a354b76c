#pragma once

#include "framework/form/QMForm.h"

class QFrame;
class QLabel;
class QProgressBar;
class QToolButton;

/// The wait box shown without blocking while a long query or update runs, with an optional gauge and an
/// optional cancel button. The caller creates it, calls ShowTip once and SetProgress as often as it likes.
class TfrmWaitTipBox : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmWaitTipBox(QWidget* owner = nullptr);

    /// Set by the cancel button; callers that show the button poll it.
    bool CancelRequested = false;

    /// Shows `text` (with the gauge at 0 % when `showGauge`) and the form, then refreshes the owner and the form.
    void ShowTip(const QString& text, bool showGauge);
    /// Sets the gauge; the owner is repainted at every whole ten percent (Min = Max counts as 0 %).
    void SetProgress(int position, int min, int max);

    QFrame* pnlText;
    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4;
    QLabel* stxTip;
    QProgressBar* PrgBar;
    QToolButton* btnCancel;

private:
    void FormCreate();
    void btnCancelClick();
    /// Centres the tip across the panel: at top 64 over a shown gauge, else in the middle.
    void PlaceTip();
};
