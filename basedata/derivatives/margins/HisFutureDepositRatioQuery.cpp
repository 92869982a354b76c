/*
 * Adds a trading-date range to the margin-ratio query dialog. The two pickers share one tick:
 * changing either copies its tick to the other, so the range is either complete or off. Validation
 * of the end date turns a message from IsQueryHisTable into a warning and a refusal, and
 * ChosenSelection extends the base selection with the dates.
 */
#include "basedata/derivatives/margins/HisFutureDepositRatioQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmDateTimePicker.h"

namespace {

TQmDateTimePicker* datePicker(QWidget* panel, const char* name, const char* keyword) {
    auto* picker = NewBoundControl<TQmDateTimePicker>(panel, name, keyword);
    picker->SetShowCheckbox(true);
    return picker;
}

/// `follower` takes the tick of `leader` and checks its value afresh.
void follow(TQmDateTimePicker* leader, TQmDateTimePicker* follower) {
    follower->SetChecked(leader->Checked());
    follower->reset();
}

} // namespace

THisFutureDepositRatioQueryForm::THisFutureDepositRatioQueryForm(QWidget* owner)
    : TFutureDepositRatioQueryForm(owner), QmDateBegin(datePicker(pnlCtl, "QmDateBegin", "l_date|>=")),
      QmDateTo(datePicker(pnlCtl, "QmDateTo", "l_date|<=")) {
    setObjectName(QStringLiteral("frmHisFutureDepositRatioQuery"));
    Dated = true;
    auto* range = new QHBoxLayout;
    range->addWidget(QmDateBegin);
    range->addWidget(new QLabel(QStringLiteral("->"), pnlCtl));
    range->addWidget(QmDateTo);
    m_layout->addRow(QStringLiteral("交易日期:"), range);
    QmDateBegin->setOnChange([this] { QmDateBeginChange(); });
    QmDateTo->setOnChange([this] { QmDateToChange(); });
    QmDateTo->setOnValidate([this] { return QmDateToValidate(); });
}

void THisFutureDepositRatioQueryForm::DoFormInit() {
    TFutureDepositRatioQueryForm::DoFormInit();
    for (TQmDateTimePicker* date : {QmDateBegin, QmDateTo}) {
        // Clearing the tick comes after setting the date, so the dialog starts with no date filter
        // whatever setting the date does to the tick.
        date->SetDateInt(GetCachedLastInitDate());
        date->SetChecked(false);
    }
}

void THisFutureDepositRatioQueryForm::QmDateBeginChange() {
    follow(QmDateBegin, QmDateTo);
}

void THisFutureDepositRatioQueryForm::QmDateToChange() {
    follow(QmDateTo, QmDateBegin);
}

bool THisFutureDepositRatioQueryForm::QmDateToValidate() {
    // With either date unticked there is no range to test, so the end date passes.
    if (!QmDateBegin->Checked() || !QmDateTo->Checked()) {
        return true;
    }
    QString message;
    // The verdict is read from `message` alone: the return value is dropped, and an empty text
    // means the range is accepted.
    IsQueryHisTable(QString(), QmDateBegin->DateInt(), QmDateTo->DateInt(), message, true);
    if (message.isEmpty()) {
        return true;
    }
    ShowWarningBox(QStringLiteral("警告：") + message);
    return false;
}

TDepositRatioSelection THisFutureDepositRatioQueryForm::ChosenSelection() const {
    TDepositRatioSelection selection = TFutureDepositRatioQueryForm::ChosenSelection();
    // Otherwise the base selection goes out with its date fields untouched.
    if (QmDateBegin->Checked() && QmDateTo->Checked()) {
        selection.BeginDate = QString::number(QmDateBegin->DateInt());
        selection.EndDate = QString::number(QmDateTo->DateInt());
    }
    return selection;
}
