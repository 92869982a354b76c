/*
 * Asks the user to confirm cancelling a freeze or unfreeze, and hands the effective date and
 * remark back to the caller. The kind decides two things in the constructor: which remark keys are
 * used, and whether the date comes from the fund's date list or is fixed to the business date.
 * ConfirmCancelFrozen wraps building, showing and reading the dialog; the cancelling itself is
 * left to the caller.
 */
#include "holdings/dialogs/CancelFrozen.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

/// Kinds from 5 on are batches, which always take the business date.
constexpr int kFirstBatchKind = 5;

// Kinds outside this set are treated as security ones.
bool CashKind(int kind) {
    return kind == 1 || kind == 2 || kind == 5;
}

} // namespace

TfrCancelFrozen::TfrCancelFrozen(int kind, int fundId, const QString& prompt, QWidget* owner)
    : TQMForm(owner), lblPrompt(new QLabel(prompt, this)), lblDate(new QLabel(QStringLiteral("发生日期:"), this)),
      cboDate(new TQmComboBox(this)), frmSummary(new TfrmSummary(this)),
      btnOk(new QPushButton(QStringLiteral("确定(&O)"), this)),
      btnCancel(new QPushButton(QStringLiteral("取消(&C)"), this)) {
    setObjectName(QStringLiteral("frCancelFrozen"));
    setWindowTitle(QStringLiteral("取消冻结/解冻确认"));
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblDate->setObjectName(QStringLiteral("lblDate"));
    cboDate->setObjectName(QStringLiteral("cboDate"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    lblPrompt->setWordWrap(true);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(lblDate);
    dateRow->addWidget(cboDate, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addLayout(dateRow);
    layout->addWidget(frmSummary);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both keys are set before the remark frame is initialised and loaded. Cash and security kinds
    // use separate key pairs, so their remarks are kept apart.
    frmSummary->sKey1 = CashKind(kind) ? QStringLiteral("Frozen_Cancel") : QStringLiteral("stkFrozen_Cancel");
    frmSummary->sKey2 = CashKind(kind) ? QStringLiteral("CancelFrozenReason") : QStringLiteral("stkCancelFrozenReason");
    frmSummary->InitRemark();
    frmSummary->LoadRemarks();
    FillDates(kind, fundId);
    adjustSize();
}

void TfrCancelFrozen::FillDates(int kind, int fundId) {
    if (kind < kFirstBatchKind) {
        QStringList dates;
        bool differ = false;
        GetFundDateList(dates, QString::number(fundId), differ);
        cboDate->SetItems(dates, dates.isEmpty() ? -1 : 0);
        // The user can choose a date only when GetFundDateList sets the flag; otherwise the first
        // entry stands.
        cboDate->setEnabled(differ);
        return;
    }
    const int business = GetBusinessDate();
    // An invalid business date is shown blank, but its raw number still goes into the third field
    // below.
    const QString shown =
        IsValidDateInt(QString::number(business)) ? qmIntToDate(business, QStringLiteral("-")) : QString();
    // For 20240105 the item is "业务日期|2024-01-05|20240105", and ChosenDate() returns its last
    // field. The single entry is preselected because the disabled combo cannot be changed.
    cboDate->SetItems({QStringLiteral("业务日期|") + shown + u'|' + QString::number(business)}, 0);
    cboDate->setEnabled(false);
}

QString TfrCancelFrozen::ChosenDate() const {
    return cboDate->ColumnText(2);
}

QString TfrCancelFrozen::Memo() const {
    return frmSummary->edtSummary->text();
}

bool ConfirmCancelFrozen(int kind, int fundId, const QString& prompt, QString& date, QString& memo) {
    TfrCancelFrozen dialog(kind, fundId, prompt);
    const bool ok = dialog.ShowModal() == QDialog::Accepted;
    // The fields are read after the dialog closes but while the object is alive. They are set on
    // Cancel too, so callers must test the result before using them.
    date = dialog.ChosenDate();
    memo = dialog.Memo();
    return ok;
}
