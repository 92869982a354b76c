#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class QToolButton;
class TQmComboBox;

/// "原因维护": asks the reason of a review decision. Its drop-down offers the login operator's saved reasons of
/// one purpose, kept in his configuration as ReasonKeyPrefix + "_" + i (from 1) with their number under
/// ReasonCountKey, all in section ReasonSection.
class TfrmReasonDlg : public TQMForm {
    Q_OBJECT
public:
    /// The reason takes at most `maxLength` characters.
    TfrmReasonDlg(QWidget* owner, int maxLength);

    QString ReasonSection;
    QString ReasonKeyPrefix;
    QString ReasonCountKey;
    /// OK is allowed with an empty reason.
    bool ReasonOptional = false;

    QLabel* lblReason;
    TQmComboBox* cboReason;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The typed reason, trimmed.
    QString Reason() const;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void btnOkClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int StoredCount() const;
    QString ReasonKey(int index) const;
    void StoreReasons(const QStringList& reasons);
};

/// What a review asks its optional reason with: the dialog's caption and label and where the operator's saved
/// reasons are kept.
struct TReasonAsk {
    const char16_t* caption;
    const char16_t* label;
    const char* section;
    const char* prefix;
    const char* countKey;
};

/// Asks the optional reason (at most 64 characters, the edit empty at first); false when cancelled.
bool AskReviewReason(const TReasonAsk& ask, QString& reason);
