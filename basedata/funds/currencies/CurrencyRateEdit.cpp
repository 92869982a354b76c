/*
 * Lets the user enter or modify one exchange rate and prepares the statements for the rates
 * derived from it. The constructor builds and limits the controls, DoFormInit loads the choices,
 * and the add or modify initialisation sets the priority. DoCheckInput then validates the input
 * and leaves its results in m_derivedSQL and ChangedRateDates; the derived statements are not
 * executed here.
 */
#include "basedata/funds/currencies/CurrencyRateEdit.h"

#include <QFormLayout>

#include "basedata/funds/currencies/CurrencyLists.h"
#include "basedata/funds/currencies/CurrencyRateMidPrices.h"
#include "basedata/funds/currencies/CurrencyRateRows.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

namespace {

// The lower limit of 0 lets a zero be typed; buildDerivedSQL refuses it later with a message
// naming the price. The default of 1.0000 passes that check.
void setPrice(TQmEdit* edit) {
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(12);
    edit->SetMaxLength(20);
    edit->SetMin(0);
    edit->SetMax(99999999.9999);
    edit->SetAsString(QStringLiteral("1.0000"));
}

} // namespace

TCurrencyRateEditForm::TCurrencyRateEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), dtpDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpDate", "l_date")),
      cboCurrencySource(NewBoundControl<TQmComboBox>(pnlCtl, "cboCurrencySource", "vc_currency_source")),
      cboCurrencyTarget(NewBoundControl<TQmComboBox>(pnlCtl, "cboCurrencyTarget", "vc_currency_target")),
      fmRateSet(NewBoundControl<TfmDictionary>(pnlCtl, "fmRateSet", "l_set_no")),
      edtBidPrice(NewBoundControl<TQmEdit>(pnlCtl, "edtBidPrice", "en_bid_price")),
      edtAskPrice(NewBoundControl<TQmEdit>(pnlCtl, "edtAskPrice", "en_ask_price")),
      edtMidPrice(NewBoundControl<TQmEdit>(pnlCtl, "edtMidPrice", "en_mid_price")),
      edtDirectPrice(NewBoundControl<TQmEdit>(pnlCtl, "edtDirectPrice", "en_direct_price")),
      edtUnitAmount(NewBoundControl<TQmEdit>(pnlCtl, "edtUnitAmount", "l_unit_amount")),
      edtPriorityLevel(NewBoundControl<TQmEdit>(pnlCtl, "edtPriorityLevel", "l_priority_level")),
      edtOrigin(NewBoundControl<TQmEdit>(pnlCtl, "edtOrigin", "vc_origin")),
      edtUpdated(NewBoundControl<TQmEdit>(pnlCtl, "edtUpdated", "c_updated")) {
    for (TQmEdit* price : {edtBidPrice, edtAskPrice, edtMidPrice, edtDirectPrice}) {
        setPrice(price);
    }
    edtMidPrice->setToolTip(QStringLiteral("修改历史汇率信息的中间价不会执行重算中间价的操作！"));
    edtUnitAmount->SetKind(heInteger);
    edtUnitAmount->SetMaxLength(10);
    edtUnitAmount->SetMin(1);
    edtUnitAmount->SetAsString(QStringLiteral("1"));
    edtOrigin->SetAsString(QStringLiteral("1"));
    for (TQmControl* required : std::initializer_list<TQmControl*>{cboCurrencySource, cboCurrencyTarget, fmRateSet,
                                                                   edtMidPrice, edtUnitAmount, edtPriorityLevel}) {
        required->setAllowEmpty(false);
    }
    // Tab passes over these two, as the form fills them itself; a click still reaches them.
    for (TQmEdit* skipped : {edtPriorityLevel, edtOrigin}) {
        skipped->setFocusPolicy(Qt::ClickFocus);
    }
    // Hidden, yet bound to c_updated: it carries the flag into the saved row.
    edtUpdated->setVisible(false);
    fmRateSet->SetDictionaryNo(60052);
    // Connected after setPrice has entered the defaults, so those do not trigger the handler.
    connect(edtDirectPrice, &QLineEdit::textChanged, this, &TCurrencyRateEditForm::edtDirectPriceChange);
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("日期"), dtpDate);
    layout->addRow(QStringLiteral("源币种"), cboCurrencySource);
    layout->addRow(QStringLiteral("目标币种"), cboCurrencyTarget);
    layout->addRow(QStringLiteral("汇率套号"), fmRateSet);
    layout->addRow(QStringLiteral("买入价"), edtBidPrice);
    layout->addRow(QStringLiteral("卖出价"), edtAskPrice);
    layout->addRow(QStringLiteral("中间价"), edtMidPrice);
    layout->addRow(QStringLiteral("直接兑换价"), edtDirectPrice);
    layout->addRow(QStringLiteral("单位数量"), edtUnitAmount);
    layout->addRow(QStringLiteral("优先级别"), edtPriorityLevel);
    layout->addRow(QStringLiteral("数据来源"), edtOrigin);
}

void TCurrencyRateEditForm::DoFormInit() {
    dtpDate->SetDateTime(GetServerDateTime());
    const QStringList currencies = SelectItems(QString::fromUtf8(kMainCurrenciesSQL));
    cboCurrencySource->SetItems(currencies);
    cboCurrencyTarget->SetItems(currencies);
    cboCurrencySource->SetItemIndex(0);
    cboCurrencyTarget->SetItemIndex(0);
    fmRateSet->Refresh();
    // Ten nines, the largest number that fits the maximum length of 10 set in the constructor.
    edtUnitAmount->SetMax(9999999999.0);
    edtUpdated->SetAsString(QStringLiteral("1"));
}

// The priority follows system parameter 60810: 10 when it is on, 0 when it is off. Both adding and
// modifying call this, so a modified rate takes the current setting in place of its stored
// priority.
void TCurrencyRateEditForm::setPriority() {
    edtPriorityLevel->SetAsString(GetSysParameter(60810, false) ? QStringLiteral("10") : QStringLiteral("0"));
}

void TCurrencyRateEditForm::DoAddInit() {
    fmRateSet->SetValue(QStringLiteral("0"));
    setPriority();
}

// Relies on the controls already holding the rate, since the texts kept here are what DoCheckInput
// compares with. The data source is reset to 1 whatever was loaded.
void TCurrencyRateEditForm::DoModifyInit() {
    setPriority();
    edtOrigin->SetAsString(QStringLiteral("1"));
    m_loadedDirect = edtDirectPrice->text();
    m_loadedMid = edtMidPrice->text();
    m_loadedUnit = edtUnitAmount->text();
}

void TCurrencyRateEditForm::DoBeforeSave() {
    // Set again just before saving, so the row gets 1 whatever the bound control has held since
    // DoFormInit.
    edtUpdated->SetAsString(QStringLiteral("1"));
}

// While adding, the mid price follows every change of the direct price, which also replaces a mid
// price typed earlier. When modifying, the two are independent.
void TCurrencyRateEditForm::edtDirectPriceChange() {
    if (Mode == TEditMode::Add) {
        edtMidPrice->SetAsString(edtDirectPrice->text());
    }
}

// Returns 0 after a refusal, with the focus on the control to correct, and 1 when the input is
// accepted.
int TCurrencyRateEditForm::DoCheckInput() {
    // buildDerivedSQL appends to this text, so without clearing it a second check would add the
    // statements twice, and a refused one would keep those of the check before.
    m_derivedSQL.clear();
    if (cboCurrencySource->GetAsString() == cboCurrencyTarget->GetAsString()) {
        ShowInfoBox(QStringLiteral("源币种和目标币种不能相同!"));
        SafeSetFocus(cboCurrencySource);
        return 0;
    }
    if (!buildDerivedSQL()) {
        return 0;
    }
    // An added rate always counts as changed. A modified one counts when the text of its direct
    // price, mid price or unit amount differs from the loaded text; changing only the bid price
    // from 7.10 to 7.12 does not add the date. This comes after the refusals, so rejected input
    // records no date.
    const bool changed =
        Mode == TEditMode::Add ||
        (Mode == TEditMode::Modify && (edtDirectPrice->text() != m_loadedDirect || edtMidPrice->text() != m_loadedMid ||
                                       edtUnitAmount->text() != m_loadedUnit));
    if (changed) {
        AddChangedRateDate(ChangedRateDates, QString::number(dtpDate->DateInt()));
    }
    return 1;
}

bool TCurrencyRateEditForm::buildDerivedSQL() {
    const std::pair<TQmEdit*, const char*> prices[] = {{edtBidPrice, "买入价不能为0!"},
                                                       {edtAskPrice, "卖出价不能为0!"},
                                                       {edtDirectPrice, "直接兑换价不能为0!"},
                                                       {edtMidPrice, "中间价不能为0!"}};
    // The first zero price in the order of the list stops the check, so one message appears at a
    // time.
    for (const auto& [edit, message] : prices) {
        if (edit->GetAsFloat() == 0) {
            ShowInfoBox(QString::fromUtf8(message));
            SafeSetFocus(edit);
            return false;
        }
    }
    const QList<TRateRow> rows = DerivedRateRows(
        cboCurrencySource->GetAsString(), cboCurrencyTarget->GetAsString(), edtUnitAmount->GetAsFloat(),
        edtBidPrice->GetAsFloat(), edtAskPrice->GetAsFloat(), edtMidPrice->GetAsFloat(), edtDirectPrice->GetAsFloat());
    // Every row is checked before any statement is built, so that a refusal leaves nothing behind.
    for (const TRateRow& row : rows) {
        if (RateRowOverflows(row)) {
            ShowInfoBox(
                QStringLiteral("生成反向汇率的[买入价、卖出价、直接兑换价]超出数据库存储的最大值，请核对数据！"));
            SafeSetFocus(edtUnitAmount);
            return false;
        }
    }
    const QString date = QString::number(dtpDate->DateInt());
    const QString setNo = fmRateSet->GetValue();
    for (const TRateRow& row : rows) {
        // Whether the derived rate is already stored is asked for each row at the time of the
        // check, for this date and rate set, and DerivedRateSQL gets the answer.
        const bool exists = ExecuteSQL(RateCountSQL(date, setNo, row.Source, row.Target)).toInt() > 0;
        m_derivedSQL += DerivedRateSQL(row, date, setNo, exists);
    }
    return true;
}
