/*
 * Adapts the margin dialog to the dated history: it proposes the last initialised date, locks the
 * date on Modify and accepts only dates before the business date.
 */
#include "basedata/derivatives/margins/HisFutureDepositRatioEdit.h"

#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmDateTimePicker.h"

THisFutureDepositRatioEditForm::THisFutureDepositRatioEditForm(QWidget* owner)
    : TFutureDepositRatioEditForm(owner, true) {
    setObjectName(QStringLiteral("frmHisFutureDepositRatioEdit"));
    setWindowTitle(QStringLiteral("境外历史期货保证金设置"));
}

void THisFutureDepositRatioEditForm::DoFormInit() {
    TFutureDepositRatioEditForm::DoFormInit();
    QmDateTimePicker1->SetDateInt(GetCachedLastInitDate());
}

void THisFutureDepositRatioEditForm::DoModifyInit() {
    TFutureDepositRatioEditForm::DoModifyInit();
    GreyControl(QmDateTimePicker1);
}

void THisFutureDepositRatioEditForm::btnOkClick(QObject* sender) {
    // A date equal to GetInitDate() is refused too; the day before it goes on to the base dialog's
    // OK.
    if (GetInitDate() <= QmDateTimePicker1->DateInt()) {
        ShowInfoBox(QStringLiteral("新增境外历史期货保证金的日期大于或等于当前日期，请重新输入！"));
        return;
    }
    TFutureDepositRatioEditForm::btnOkClick(sender);
}
