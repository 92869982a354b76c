/*
 * Sets up the reason dialog from the caller's texts and keys, runs it modally and returns the
 * reason.
 */
#include "holdings/cash/ReviewReason.h"

#include <QDialog>
#include <QLabel>

#include "holdings/dialogs/ReasonDlg.h"
#include "platform/controls/QmComboBox.h"

bool AskReviewReason(const TReasonAsk& ask, QString& reason) {
    TfrmReasonDlg dialog(nullptr, 64);
    dialog.setWindowTitle(QString::fromUtf16(ask.caption));
    dialog.lblReason->setText(QString::fromUtf16(ask.label));
    dialog.ReasonSection = QLatin1String(ask.section);
    dialog.ReasonKeyPrefix = QLatin1String(ask.prefix);
    dialog.ReasonCountKey = QLatin1String(ask.countKey);
    dialog.ReasonOptional = true;
    dialog.cboReason->setEditText(QString());
    if (dialog.ShowModal() != QDialog::Accepted) {
        // Cancelling leaves the caller's `reason` as it was, so the result must be tested before
        // the text is used.
        return false;
    }
    reason = dialog.Reason();
    return true;
}
