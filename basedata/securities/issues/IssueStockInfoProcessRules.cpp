// The rules of the new-issue process dialog: what the market, the type, the code, the bid target and the
// pay-interest type change, the unit labels and the field checks.
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include "basedata/securities/issues/IssueStockInfoProcessDlg.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/comm/qmComm.h"
#include "common/reference/InterCode.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Edits and list frames are made read-only; a control of neither kind is disabled instead. Rules
// elsewhere read these states back: fmPayInterestTypeChange asks a frame for ReadOnly(), and
// dtpEndBidDateValidate asks a picker for isEnabled(), so changing how a kind is locked here
// changes those checks too.
void editable(QWidget* control, bool on) {
    if (auto* edit = qobject_cast<TQmEdit*>(control)) {
        edit->setReadOnly(!on);
    } else if (auto* frame = qobject_cast<TfmBase*>(control)) {
        frame->SetReadOnly(!on);
    } else {
        control->setEnabled(on);
    }
}

void editable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls) {
        editable(control, on);
    }
}

void shown(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls) {
        control->setVisible(on);
    }
}

// Types a, d and k are the ones that get an editable apply type, and on markets 1 and 2 also the
// apply-must panel.
bool subscriptionType(const QString& type) {
    return type == u"a" || type == u"d" || type == u"k";
}

/// The first row of a select as texts; empty when it has none.
QStringList firstRow(const QString& sql) {
    // Values stand in select order and callers pick them by position with value(i).
    // QStringList::value gives an empty string past the end, so a missing row reads as empty text,
    // or as 0 after toInt(), without a separate test. Reordering a select list means renumbering
    // its reader.
    QStringList values;
    const auto query = ExecuteSQLQuery(sql);
    if (!query->Eof()) {
        for (int i = 0; i < query->FieldCount(); ++i) {
            values.append(query->Fields(i)->AsString());
        }
    }
    return values;
}

// The time is one integer, hours × 10000 + minutes × 100 + seconds. 153000 splits into 15, 30 and
// 0 and passes; 156000 gives minutes 1560 % 100 = 60 and fails.
bool validTime(int time) {
    return time >= 0 && time / 10000 < 24 && time / 100 % 100 < 60 && time % 100 < 60;
}

} // namespace

// Rules can call this freely during a load, since it then leaves both the decimals and the maximum
// alone. Limits set directly with SetMax or SetMin are not held back this way.
void TfrmIssueStockInfoProcessDlg::setPrecision(TQmEdit* edit, int decimals, double max) {
    // While a row loads its stored fractions keep every decimal; the shown precisions follow the load.
    if (m_loading) {
        return;
    }
    edit->SetNumericPrec(decimals);
    edit->SetMax(max);
}

// Binds each rule to the control that triggers it. Where two fields are compared, the check sits
// on one of them and a change of the other calls reset() on it, so a new pair of fields needs both
// halves.
void TfrmIssueStockInfoProcessDlg::connectRules() {
    fmMarket->setOnChange([this] { fmIssueStockMarketChange(); });
    fmStockType->setOnChange([this] { fmIssueStockTypeChange(); });
    edtStockCode->setOnValidate([this] { return edtIssueStockCodeValidate(); });
    fmDicBidTarget->setOnChange([this] { fmDicBidTargetChange(); });
    fmCurrency->setOnChange([this] { fmCurrencyChange(); });
    fmDicPayInterestType->setOnChange([this] { fmPayInterestTypeChange(); });
    // Any value other than "1" also blanks the per-hand figure, so no number stays behind for an
    // issue without a warrant.
    fmAttachWarrant->setOnChange([this] {
        const bool attached = fmAttachWarrant->GetValue() == u"1";
        edtWarrantPerHand->setEnabled(attached);
        if (!attached) {
            edtWarrantPerHand->SetAsString(QString());
        }
    });
    // Pay types 1 and 3 derive the interval from the duration: 4 gives 0.25, 0.5 gives 2. With
    // type 2 the interval is the user's own entry and stays as typed. The validator returns true
    // in every case, so it acts as a calculation and does not block the field.
    edtDuration->setOnValidate([this] {
        const QString payType = fmDicPayInterestType->GetValue();
        if (payType == u"1" || payType == u"3") {
            edtPayInterval->SetAsString(CalcPayInterval(edtDuration->GetAsFloat(), 9999999.99));
        }
        return true;
    });
    edtEarnestRatio->setOnValidate([this] { return edtEarnestRatioValidate(true); });
    edtLowerPrice->setOnValidate([this] {
        edtUpperPrice->reset();
        return true;
    });
    // The captions are read when the check runs, because the market and type rules rename these
    // two fields between price and bid-target wording.
    edtUpperPrice->setOnValidate(
        [this] { return notBelow(edtLowerPrice, edtUpperPrice, captionOf(edtUpperPrice), captionOf(edtLowerPrice)); });
    edtLowerApplyAmount->setOnValidate([this] {
        edtUpperApplyAmount->reset();
        return true;
    });
    edtUpperApplyAmount->setOnValidate([this] {
        return notBelow(edtLowerApplyAmount, edtUpperApplyAmount, QStringLiteral("网下申购数量上限:"),
                        QStringLiteral("网下申购数量下限:"));
    });
    edtYear->setOnValidate([this] { return edtYearValidate(); });
    dtpBeginBidDate->setOnChange([this] {
        dtpEndBidDate->reset();
        dtpEndBidTime->reset();
    });
    dtpBeginBidTime->setOnChange([this] { dtpEndBidTime->reset(); });
    dtpEndBidDate->setOnValidate([this] { return dtpEndBidDateValidate(); });
    dtpEndBidTime->setOnValidate([this] { return dtpEndBidTimeValidate(); });
    // The two step checks depend on the number of bid positions, and tenderStepValidate applies
    // them on market 5 alone, hence the same market test here.
    edtPriceCount->setOnChange([this] {
        if (fmMarket->GetValue() == u"5") {
            edtTbbwc->reset();
            edtTbbwljsl->reset();
        }
    });
    edtTbbwc->setOnValidate([this] {
        return tenderStepValidate(edtTbbwc, QStringLiteral("当前招标标位个数大于1,投标标位差必须应大于0!"));
    });
    edtTbbwljsl->setOnValidate([this] {
        QString caption = captionOf(edtTbbwljsl);
        caption.remove(u':');
        return tenderStepValidate(edtTbbwljsl,
                                  QStringLiteral("当前招标标位个数大于1,") + caption + QStringLiteral("必须应大于0!"));
    });
    // This pair is checked from the lower side, the reverse of the price and apply-amount pairs:
    // the comparison is in the lower field's validator, so the upper field triggers it.
    edtUpperTbAmount->setOnChange([this] { edtLowerTbAmount->reset(); });
    edtLowerTbAmount->setOnValidate([this] { return edtLowerTbAmountValidate(); });
    dtpChangeBeginDate->setOnChange([this] {
        if (dtpChangeBeginDate->Checked()) {
            dtpChangeEndDate->reset();
        }
    });
    dtpChangeEndDate->setOnValidate([this] { return dtpChangeEndDateValidate(); });
    edtUpperDybwAmount->setOnValidate([this] { return edtUpperDybwAmountValidate(); });
    connect(pgcMain, &QTabWidget::currentChanged, this, &TfrmIssueStockInfoProcessDlg::pgcChanging);
}

// Works from general to specific: code length and type list, then the market layout, then the
// currencies, and last the type rules, which override parts of the market layout. The closing call
// runs the type rules even when the type itself stays the same, because they depend on the market
// as well.
void TfrmIssueStockInfoProcessDlg::fmIssueStockMarketChange() {
    const QString market = fmMarket->GetValue();
    const QStringList lengths = firstRow(
        QStringLiteral("select l_length_min,l_length_max,vc_currency_no from tmarketinfo where c_market_no = ") +
        QuotedStr(market));
    // A market without a row, or with a maximum of 0, gets a minimum length of 0 and a maximum of
    // 20.
    edtStockCode->SetMinLength(lengths.value(0).toInt());
    edtStockCode->SetMaxLength(lengths.value(1).toInt() > 0 ? lengths.value(1).toInt() : 20);
    edtStockCode->reset();
    // Modify keeps the loaded type in the list.
    QStringList types;
    // Market 6 offers type 3 alone. Market 5 offers just the types that tstocktype lists for it
    // under asset class 3; other markets get a, d and k in front of that list.
    if (market == u"6") {
        types = {QStringLiteral("3")};
    } else {
        if (market != u"5") {
            types = {QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("k")};
        }
        for (const auto query = ExecuteSQLQuery(
                 QStringLiteral(
                     "select t.c_stock_type from TSTOCKTYPE t where t.c_asset_class='3' and  t.c_market_no=") +
                 QuotedStr(market));
             !query->Eof(); query->Next()) {
            types.append(query->Fields(0)->AsString());
        }
    }
    const QString kept = fmStockType->GetValue();
    if (Mode != TEditMode::Add && !kept.isEmpty() && !types.contains(kept)) {
        types.append(kept);
    }
    QStringList items;
    for (const QString& type : types) {
        // List items have the form "value|caption", for example "a|" followed by the type's name.
        items.append(type + u'|' + StockTypeA(market, type).vc_stocktype_name);
    }
    fmStockType->SetItems(items);
    fmStockType->SetValue(kept);
    // Puts the wide limit back first, so that leaving a tender market lifts the narrower one. The
    // tender layouts below lower it again to 9999999999 with 2 decimals, unless a row is loading.
    edtIssueAmount->SetMax(999999999999.0);
    setCaption(edtLowerPrice, market == u"5" ? QStringLiteral("标的下限:") : QStringLiteral("价格下限:"));
    setCaption(edtUpperPrice, market == u"5" ? QStringLiteral("标的上限:") : QStringLiteral("价格上限:"));
    // During a save the rule stops after the lists, limits and captions. The layout code below
    // clears the bid target, rewrites dates and replaces the earnest ratio, which would overwrite
    // the values being saved.
    if (m_saving) {
        return;
    }
    applyMarketLayout(market);
    edtStockCode->reset();
    // A new issue takes its currency from the market; other modes keep theirs. fmCurrencyChange
    // has to run before the trade currency is set, because it rebuilds that list for the new main
    // currency.
    if (Mode == TEditMode::Add) {
        fmCurrency->SetValue(MarketInfoA(market).vc_currency_no);
        fmCurrencyChange();
        fmTradeCurrency->SetValue(fmCurrency->GetValue());
    }
    if (fmStockType->GetValue() == u"a") {
        setCaption(dtpEndBidDate, QStringLiteral("询价结束日期:"));
        setCaption(dtpBeginBidDate, QStringLiteral("询价开始日期:"));
        editable({dtpBeginBidDate, dtpEndBidDate}, true);
    }
    // The type must be set before the call below, since fmIssueStockTypeChange reads it from the
    // control and applies the over-the-counter debt layout for market 6 with type 3.
    if (market == u"6") {
        fmStockType->SetValue(QStringLiteral("3"));
    }
    fmIssueStockTypeChange();
}

// Starts from a common baseline with fields unlocked, tender captions and dates at GetInitDate(),
// then branches on market 5. The baseline is needed because an earlier market or type may have
// locked or renamed the same controls. Values are overwritten here too, so stored values have to
// be filled in after this has run.
void TfrmIssueStockInfoProcessDlg::applyMarketLayout(const QString& market) {
    const int today = GetInitDate();
    fmDicBidTarget->SetValue(QString());
    editable({edtIssueRate, edtRepayDay, dtpBeginBidDate, dtpEndBidDate, edtPriceCount, edtPriceUnit, edtIssueMultiple,
              edtBidRatio, edtAssignCode, edtAssetRelativeCode, fmUnderwriter, fmDicApplyType},
             true);
    setCaption(dtpBeginBidDate, QStringLiteral("招标开始日期:"));
    setCaption(dtpEndBidDate, QStringLiteral("招标结束日期:"));
    const bool interbank = market == u"5";
    shown({edtIssueMultiple, edtBidRatio, edtAssignCode, edtAssetRelativeCode, edtEliminatePrice}, false);
    fmUnderwriter->setVisible(!interbank);
    dtpLotDate->SetDateInt(today);
    for (TQmDateTimePicker* date : {dtpChangeBeginDate, dtpChangeEndDate}) {
        date->SetDateInt(today);
    }
    // Fields that are open on the other markets and locked on market 5; both branches below walk
    // this one list, so a field added here follows in both directions.
    const QList<QWidget*> entered = {dtpLotDate,          edtLockedContent,    fmAttachWarrant,
                                     edtLowerApplyAmount, edtUpperApplyAmount, edtUnitAmount};
    // Outside market 5 the earnest ratio is cleared for entry, the bid type is emptied and the
    // tender group is hidden. The price-step field stays but takes its offline-subscription
    // caption, with 4 decimals.
    if (!interbank) {
        edtEarnestRatio->SetAsString(QString());
        editable(edtEarnestRatio, true);
        editable(edtEarnestBalance, !(market == u"6" && fmStockType->GetValue() == u"3"));
        for (QWidget* control : entered) {
            editable(control, true);
        }
        // The per-hand figure follows the warrant choice instead of being opened with the list
        // above.
        editable(edtWarrantPerHand, fmAttachWarrant->GetValue() == u"1");
        const bool fixedDates = fmStockType->GetValue() == u"a" || fmStockType->GetValue() == u"d";
        editable({dtpChangeBeginDate, dtpChangeEndDate}, !fixedDates);
        fmDicBidType->SetValue(QString());
        setCaption(edtPriceCount, QStringLiteral("网下申购价位个数:"));
        setCaption(edtPriceUnit, QStringLiteral("网下申购最小累进价格:"));
        setPrecision(edtPriceUnit, 4, 99999999.9999);
        setTenderVisible(false);
        return;
    }
    // Market 5 takes no earnest money here: the ratio is fixed at 0 and locked, and 0 passes the 0
    // to 100 range check of edtEarnestRatioValidate.
    edtEarnestRatio->SetAsString(QStringLiteral("0"));
    editable(edtEarnestRatio, false);
    for (QWidget* control : entered) {
        editable(control, false);
    }
    editable({edtEarnestBalance, edtWarrantPerHand, dtpChangeBeginDate, dtpChangeEndDate}, false);
    editable({fmDicBidType, dtpBeginBidDate, dtpEndBidDate}, true);
    setCaption(edtPriceCount, QStringLiteral("招标标位个数:"));
    setCaption(edtPriceUnit, QStringLiteral("招标最小累进价格:"));
    setTenderVisible(true);
    // The two limits belong together: 9999999999 is the largest number that fits in 10 characters.
    edtPriceCount->SetMax(9999999999.0);
    edtPriceCount->SetMaxLength(10);
    setTenderQuantityUnits();
    setPrecision(edtIssueAmount, 2, 9999999999.0);
    // The step of 1000 is a default for new input, given in add mode or in check mode when the
    // input flag is "1". In other cases the field is left alone, so a stored step is not replaced.
    if (Mode == TEditMode::Add || (Mode == TEditMode::Check && GetInputFlag() == u"1")) {
        edtTbbwljsl->SetAsString(QStringLiteral("1000"));
    }
    fmApplyMust->SetValue(QString());
    setApplyMustShown(false);
}

// The order of the calls matters. Units and defaults come first, then the tender or subscription
// layout, and the over-the-counter debt layout last, because it locks and renames controls that
// the earlier steps have just opened.
void TfrmIssueStockInfoProcessDlg::fmIssueStockTypeChange() {
    const QString market = fmMarket->GetValue();
    const QString type = fmStockType->GetValue();
    const bool inquiry = type == u"a";
    setCaption(dtpBeginBidDate, inquiry ? QStringLiteral("询价开始日期:") : QStringLiteral("招标开始日期:"));
    setCaption(dtpEndBidDate, inquiry ? QStringLiteral("询价结束日期:") : QStringLiteral("招标结束日期:"));
    // Times belong to type a. For the others the pickers are hidden, which also switches off the
    // comparison in dtpEndBidTimeValidate.
    shown({dtpBeginBidTime, dtpEndBidTime}, inquiry);
    if (inquiry) {
        editable({dtpBeginBidDate, dtpEndBidDate}, true);
        setInquiryTimes(market);
    }
    applyTypeUnits(market, type);
    applyTenderLayout(market, type);
    const bool offline = subscriptionType(type);
    editable(fmDicApplyType, offline);
    // The panel needs both conditions: type k on market 1 shows it, type k on market 6 does not.
    setApplyMustShown(offline && (market == u"1" || market == u"2"));
    fmDicApplyType->reset();
    applyOtcDebtLayout(market == u"6" && type == u"3");
}

// Prefills the inquiry times from the market's trading hours: the afternoon close becomes the end
// time and the morning open the start time.
void TfrmIssueStockInfoProcessDlg::setInquiryTimes(const QString& market) {
    const QStringList times =
        firstRow(QStringLiteral("select L_AFTERNOON_CLOSE_TIME,L_MORNING_OPEN_TIME from TMARKETINFO "
                                "where C_MARKET_NO=") +
                 QuotedStr(market));
    // The pickers, the column names and the defaults below are matched by index with the select
    // above, so all three and the column order have to change together.
    const std::pair<TQmDateTimePicker*, const char*> pickers[] = {{dtpEndBidTime, "L_AFTERNOON_CLOSE_TIME"},
                                                                  {dtpBeginBidTime, "L_MORNING_OPEN_TIME"}};
    const int defaults[] = {153000, 90000};
    for (int i = 0; i < 2; ++i) {
        const QString stored = times.value(i);
        // An empty or "0" column falls back to 15:30:00 for the end and 09:00:00 for the start.
        const int time = stored.isEmpty() || stored == u"0" ? defaults[i] : stored.toInt();
        // An impossible time, such as 246000, is reported by column name and skipped. That picker
        // keeps its present value while the other one is still handled.
        if (!validTime(time)) {
            ShowInfoBox(QStringLiteral("交易市场sMarketNo的") + QString::fromLatin1(pickers[i].second) +
                        QStringLiteral("不正确要重新维护该字段"));
            continue;
        }
        pickers[i].first->SetTimeInt(time);
    }
}

// Sets units, defaults and locks by the type's unit item. A missing type row, an empty item or "0"
// counts as share-like; anything else is bond-like. Either way the interest and option fields are
// overwritten, so values from a bond record must be applied after this.
void TfrmIssueStockInfoProcessDlg::applyTypeUnits(const QString& market, const QString& type) {
    const QString unitKind = firstRow(QStringLiteral("select c_unit_item from tstocktype where c_market_no = ") +
                                      QuotedStr(market) + QStringLiteral(" and c_stock_type = ") + QuotedStr(type))
                                 .value(0);
    const bool bondLike = !unitKind.isEmpty() && unitKind != u"0";
    const int today = GetInitDate();
    const bool interbank = market == u"5";
    if (bondLike) {
        lblIssueAmountUnit->setText(interbank ? QStringLiteral("万元") : QStringLiteral("张"));
        fmDicInterestType->SetValue(QStringLiteral("1"));
        fmDicInvestorOption->SetValue(QStringLiteral("0"));
        fmDicPublisherOption->SetValue(QStringLiteral("0"));
        for (TQmEdit* zero : {edtYearRate, edtPayInterval, edtDuration}) {
            zero->SetAsString(QStringLiteral("0"));
        }
        editable({fmDicInterestType, fmDicInvestorOption, fmDicPublisherOption, edtYearRate, edtPayInterval,
                  edtDuration, fmDicOuterAppraise, dtpBeginCalDate, dtpStartCalDate},
                 true);
        // Conversion dates stay locked on market 5 even for a bond-like type.
        editable({dtpChangeBeginDate, dtpChangeEndDate}, !interbank);
        // Set after the unlocking above, because the rule for this field, fmPayInterestTypeChange,
        // locks the interest type and the interval for any value but "2"; unlocking afterwards
        // would undo that.
        fmDicPayInterestType->SetValue(QStringLiteral("1"));
    } else {
        // Share-like types count in shares and carry no bond terms, so the values are emptied
        // rather than set to 0, and the entry fields below are locked.
        lblIssueAmountUnit->setText(QStringLiteral("股"));
        for (TfmListFrame* emptied :
             std::initializer_list<TfmListFrame*>{fmDicInterestType, fmDicInvestorOption, fmDicPublisherOption,
                                                  fmDicOuterAppraise, fmDicPayInterestType}) {
            emptied->SetValue(QString());
        }
        for (TQmEdit* emptied : {edtYearRate, edtPayInterval, edtDuration}) {
            emptied->SetAsString(QString());
        }
        editable({fmDicInvestorOption, fmDicPublisherOption, fmDicOuterAppraise, edtYearRate, edtPayInterval,
                  edtDuration, dtpBeginCalDate, dtpStartCalDate, dtpChangeBeginDate, dtpChangeEndDate},
                 false);
    }
    // All four dates go back to GetInitDate() on every type change. loadSecurity relies on this:
    // where a bond record has no date, the one set here remains.
    for (TQmDateTimePicker* date : {dtpBeginCalDate, dtpStartCalDate, dtpChangeBeginDate, dtpChangeEndDate}) {
        date->SetDateInt(today);
    }
    // The unit name is looked up in dictionary 40347, with item "0" standing in for a type without
    // one. Market 5 ignores the name and shows 万元; elsewhere an empty name becomes 张.
    const QString unitName = DictionaryA(40347, unitKind.isEmpty() ? QStringLiteral("0") : unitKind).vc_item_name;
    lblApplyAmountUnit->setText(interbank            ? QStringLiteral("万元")
                                : unitName.isEmpty() ? QStringLiteral("张")
                                                     : unitName);
}

// The tender layout needs both asset class 3 in the type record and one of the markets 1, 2 or 5.
// It replaces unit labels that applyTypeUnits has just written, so it has to run after that
// method.
void TfrmIssueStockInfoProcessDlg::applyTenderLayout(const QString& market, const QString& type) {
    const bool exchange = market == u"1" || market == u"2" || market == u"5";
    if (StockTypeA(market, type).c_asset_class == u"3" && exchange) {
        setCaption(edtLowerPrice, QStringLiteral("标的下限:"));
        setCaption(edtUpperPrice, QStringLiteral("标的上限:"));
        setTenderQuantityUnits();
        setPrecision(edtIssueAmount, 2, 9999999999.0);
        setCaption(edtPriceCount, QStringLiteral("招标标位个数:"));
        setCaption(edtPriceUnit, QStringLiteral("招标最小累进价格:"));
        shown({edtIssueMultiple, edtBidRatio, edtAssignCode, edtAssetRelativeCode, fmUnderwriter, edtEliminatePrice},
              false);
        editable(fmDicBidTarget, true);
        setApplyMustShown(false);
        setTenderVisible(true);
        return;
    }
    // Without a tender the price bounds are rewritten: type k starts with 90 to 110, other types
    // with empty bounds. Both stay editable.
    const bool bondSubscription = type == u"k";
    edtLowerPrice->SetAsString(bondSubscription ? QStringLiteral("90") : QString());
    edtUpperPrice->SetAsString(bondSubscription ? QStringLiteral("110") : QString());
    editable({edtLowerPrice, edtUpperPrice}, true);
    setTenderVisible(false);
}

// For market 6 with type 3. With the flag false it hides the year and the times field and changes
// nothing else, since the earlier steps have already set the layout for the other cases.
void TfrmIssueStockInfoProcessDlg::applyOtcDebtLayout(bool otcDebt) {
    shown({edtYear, edtTimes}, otcDebt);
    if (!otcDebt) {
        return;
    }
    const int today = GetInitDate();
    // Full payment: 100 % is the highest ratio edtEarnestRatioValidate accepts, and both earnest
    // fields are locked around it.
    edtEarnestRatio->SetAsString(QStringLiteral("100"));
    editable({edtEarnestRatio, edtEarnestBalance}, false);
    editable({edtLowerPrice, edtUpperPrice}, true);
    edtIssueRate->SetAsString(QStringLiteral("0"));
    edtRepayDay->SetAsString(QStringLiteral("0"));
    for (TQmDateTimePicker* date : {dtpChangeBeginDate, dtpChangeEndDate}) {
        date->SetDateInt(today);
    }
    fmDicInvestorOption->SetValue(QStringLiteral("0"));
    fmDicPublisherOption->SetValue(QStringLiteral("0"));
    // Locking dtpBeginBidDate has a second effect: dtpEndBidDateValidate compares the two dates
    // just when the start picker is enabled, so the end date can be entered here without regard to
    // the start.
    editable({edtIssueRate,         edtRepayDay,      dtpChangeBeginDate, dtpChangeEndDate,    fmDicInvestorOption,
              fmDicPublisherOption, dtpLotDate,       edtLockedContent,   edtLowerApplyAmount, edtUpperApplyAmount,
              edtUnitAmount,        fmAttachWarrant,  edtWarrantPerHand,  dtpBeginBidDate,     edtPriceCount,
              edtPriceUnit,         edtIssueMultiple, edtBidRatio,        edtAssignCode,       edtAssetRelativeCode,
              fmUnderwriter,        fmDicApplyType},
             false);
    shown({dtpBeginBidTime, dtpEndBidTime}, false);
    // The end date is the one bid date still in use, renamed to the end of the issue and opened
    // after the start date was locked.
    setCaption(dtpEndBidDate, QStringLiteral("发行结束日期:"));
    editable(dtpEndBidDate, true);
}

// The hidden state of this group is also a condition: CheckTenderFields skips its checks when the
// group is hidden.
void TfrmIssueStockInfoProcessDlg::setTenderVisible(bool visible) {
    grpTender->setVisible(visible);
}

void TfrmIssueStockInfoProcessDlg::setTenderQuantityUnits() {
    for (QLabel* unit : {lblIssueAmountUnit, lblApplyAmountUnit, lblQuantityUnit}) {
        unit->setText(QStringLiteral("万元"));
    }
}

void TfrmIssueStockInfoProcessDlg::setApplyMustShown(bool shown) {
    pnlApplyMust->setVisible(shown);
}

// Finds or generates the inter code for the entered code, refuses a clash, and fills in the data
// of a security that exists already. It works in add mode outside a save; otherwise it accepts the
// code without touching any field.
bool TfrmIssueStockInfoProcessDlg::edtIssueStockCodeValidate() {
    if (Mode != TEditMode::Add || m_saving) {
        return true;
    }
    // Cleared first, so that a failed lookup does not leave the inter code of a previously entered
    // security in the field.
    edtInterCode->SetAsString(QString());
    const QString market = fmMarket->GetValue();
    const QString code = edtStockCode->GetAsString().trimmed();
    // An existing security's own inter code takes precedence; one is generated from code, market
    // and type only if this lookup finds nothing.
    QString interCode = ExecuteSQL(QStringLiteral(" select vc_inter_code from tstockinfo where  C_MARKET_NO =") +
                                   QuotedStr(market) + QStringLiteral(" and vc_report_code=") + QuotedStr(code))
                            .toString();
    if (interCode.isEmpty()) {
        try {
            ReportCodeToInterCode(code, market, fmStockType->GetValue(), interCode);
        } catch (const std::exception&) {
            // A failure to generate is turned into an empty code, so an exception and an empty
            // result end in the same warning below.
            interCode.clear();
        }
    }
    if (interCode.isEmpty()) {
        ShowWarningBox(QStringLiteral("根据输入证券代码生成证券内码失败！"));
        return false;
    }
    // The loop variable hides the entered text of the same name. Outside the loop, code is again
    // the trimmed report code used in the comparison below.
    for (TQmEdit* code : {edtInterCode, edtAssignCode, edtAssetRelativeCode}) {
        code->SetAsString(interCode);
    }
    const QStringList stock =
        firstRow(QStringLiteral("select vc_report_code from tstockinfo where vc_inter_code = ") + QuotedStr(interCode));
    // A generated inter code may already belong to a security with another report code. If
    // entering B yields the inter code held by A, the message names A and the input is refused, so
    // one inter code does not come to stand for two securities.
    if (!stock.isEmpty() && stock.value(0) != code) {
        ShowInfoBox(QStringLiteral("录入证券生成的内码与证券[") + stock.value(0) +
                    QStringLiteral("]的内码一致，不能录入"));
        return false;
    }
    if (!stock.isEmpty()) {
        loadSecurity(interCode);
    }
    return true;
}

// Copies the existing security, and its bond properties if there are any, over the defaults set by
// the market and type rules. Columns are addressed by position, so the selects and the indexes
// below must change together.
void TfrmIssueStockInfoProcessDlg::loadSecurity(const QString& interCode) {
    const QString quoted = QuotedStr(interCode);
    const QStringList stock = firstRow(
        QStringLiteral("select vc_stock_name,l_company_id,vc_currency_no,vc_trade_currency_no,vc_ric_code,"
                       "vc_bloomberg_code,vc_cusip_code,vc_sedol_code,vc_international_code from tstockinfo where "
                       "vc_inter_code = ") +
        quoted);
    edtStockName->SetAsString(stock.value(0));
    // A security without a company keeps whatever issuer is already chosen.
    if (!stock.value(1).isEmpty()) {
        fmIssuer->SetValue(stock.value(1));
    }
    // The currency goes first: its change rule rebuilds the trade currency list, which has to fit
    // before the trade currency is chosen.
    fmCurrency->SetValue(stock.value(2));
    fmTradeCurrency->SetValue(stock.value(3));
    const QList<TQmEdit*> codes = {edtRicCode, edtBloombergCode, edtCusipCode, edtSedolCode, edtIsinCode};
    for (int i = 0; i < codes.size(); ++i) {
        // The five codes fill columns 4 to 8 of the select, in the order of the list above.
        codes[i]->SetAsString(stock.value(4 + i));
    }
    const QStringList bond =
        firstRow(QStringLiteral(
                     "select c_pay_interest_type,c_interest_type,en_year_rate,en_pay_inteval,en_exist_limite,"
                     "c_outer_appraise,l_begincal_date,l_startcal_date,l_change_begin_date,l_change_end_date,"
                     "c_investor_operation_type,c_publisher_operation_type from tbondproperty where vc_inter_code = ") +
                 quoted);
    // With no bond row, the bond fields keep what applyTypeUnits gave them.
    if (bond.isEmpty()) {
        return;
    }
    // The pay-interest type goes first because its rule may set the interest type to "1" and
    // recalculate the interval; the stored values that follow then replace those results.
    fmDicPayInterestType->SetValue(bond.value(0));
    fmDicInterestType->SetValue(bond.value(1));
    // The rate is stored as a fraction and shown in percent: 0.035 becomes 3.5.
    edtYearRate->SetAsFloat(bond.value(2).toDouble() * 100);
    edtPayInterval->SetAsString(bond.value(3));
    edtDuration->SetAsString(bond.value(4));
    fmDicOuterAppraise->SetValue(bond.value(5));
    dtpBeginCalDate->SetDateInt(bond.value(6).toInt());
    // For these three dates 0 means not set, and the picker then keeps its default. The
    // begin-calculation date above is taken over as it is stored.
    const std::pair<TQmDateTimePicker*, int> positive[] = {
        {dtpStartCalDate, 7}, {dtpChangeBeginDate, 8}, {dtpChangeEndDate, 9}};
    for (const auto& [date, column] : positive) {
        if (bond.value(column).toInt() > 0) {
            date->SetDateInt(bond.value(column).toInt());
        }
    }
    fmDicInvestorOption->SetValue(bond.value(10));
    fmDicPublisherOption->SetValue(bond.value(11));
}

// Adapts units, decimals, limits and captions to what is being bid on. Lower limit and sign flag
// are first put back to non-negative, so moving away from target 2 withdraws the permission for
// negative values.
void TfrmIssueStockInfoProcessDlg::fmDicBidTargetChange() {
    const QString target = fmDicBidTarget->GetValue();
    UpdateBidUnitLabels();
    m_negatives = false;
    for (TQmEdit* price : {edtLowerPrice, edtUpperPrice}) {
        price->SetMin(0);
    }
    if (target == u"1") {
        setPrecision(edtPriceUnit, 2, 99999999.99);
    } else if (target == u"2") {
        // Target 2 is quoted in BP: the step is a whole number, and the bounds may go down to
        // -999999.9999 because a spread can be negative.
        setPrecision(edtPriceUnit, 0, 9999999999.0);
        m_negatives = true;
        for (TQmEdit* price : {edtLowerPrice, edtUpperPrice}) {
            price->SetMin(-999999.9999);
        }
    } else {
        setPrecision(edtPriceUnit, 4, 9999999.9999);
    }
    for (TQmEdit* price : {edtLowerPrice, edtUpperPrice}) {
        setPrecision(price, 4, 999999.9999);
    }
    // The captions and locks below concern market 5 alone; the precisions and minimums above apply
    // to every market.
    if (fmMarket->GetValue() == u"5") {
        setCaption(edtPriceUnit, QStringLiteral("招标最小累进单位:"));
        setCaption(edtZbbw, target == u"1"   ? QStringLiteral("票面利率:")
                            : target == u"2" ? QStringLiteral("票面利差:")
                            : target == u"3" ? QStringLiteral("发行价格:")
                                             : QStringLiteral("中标标位:"));
        // With target 4 the bid is on quantity, so price step, winning position and marginal
        // position are locked, and the step caption loses its "per position" wording.
        const bool quantity = target == u"4";
        editable({edtPriceUnit, edtZbbw, edtBjbw}, !quantity);
        setCaption(edtTbbwljsl, quantity ? QStringLiteral("最小累进数量:") : QStringLiteral("每标位最小累进数量:"));
        if (quantity) {
            for (TQmEdit* price : {edtLowerPrice, edtUpperPrice}) {
                // Quantities need far more room than the 999999.9999 set above, so this must come
                // after that loop. Once m_showing is set the bounds take 4 decimals, otherwise 6.
                m_showing ? setPrecision(price, 4, 99999999999.9999) : setPrecision(price, 6, 999999999.999999);
            }
        }
    }
    edtLowerPrice->reset();
    edtUpperPrice->reset();
}

// Just type 2 leaves interest type and interval to the user. For any other value, an empty one
// included, the interval is derived from the duration, so 2 gives 0.5 and 0 gives "0", and both
// fields are locked.
void TfrmIssueStockInfoProcessDlg::fmPayInterestTypeChange() {
    const bool periodic = fmDicPayInterestType->GetValue() == u"2";
    if (!periodic) {
        // The read-only state is tested before the lock at the end of the method, so an interest
        // type already locked keeps its value.
        if (!fmDicInterestType->ReadOnly()) {
            fmDicInterestType->SetValue(QStringLiteral("1"));
        }
        edtPayInterval->SetAsString(CalcPayInterval(edtDuration->GetAsFloat(), 9999999.99));
    }
    editable({fmDicInterestType, edtPayInterval}, periodic);
}

// The labels depend on both bid target and currency, which is why both change rules call this.
// Targets 1 and 2 use % and BP and ignore the currency; the rest use the currency's unit, or 元 if
// it has none.
void TfrmIssueStockInfoProcessDlg::UpdateBidUnitLabels() {
    const QString target = fmDicBidTarget->GetValue();
    if (target == u"1" || target == u"2") {
        lblPriceStepUnit->setText(target == u"1" ? QStringLiteral("%") : QStringLiteral("BP"));
        lblPositionUnit->setText(target == u"2" ? QStringLiteral("BP") : QStringLiteral("% "));
        lblPriceUnit->setText(QStringLiteral("% "));
        lblEarnestBalanceUnit->setText(QStringLiteral("% "));
        return;
    }
    QString unit = CurrencyInfoA(fmCurrency->GetValue()).vc_currency_unit;
    if (unit.isEmpty()) {
        unit = QStringLiteral("元");
    }
    for (QLabel* label : {lblPriceStepUnit, lblPositionUnit, lblEarnestBalanceUnit}) {
        label->setText(unit);
    }
    // For target 4 the bounds are quantities, so their label shows 万元 while the other three keep
    // the currency unit.
    lblPriceUnit->setText(target == u"4" ? QStringLiteral("万元") : unit);
}

// Limits the trade currencies to those whose main currency is the chosen one. The present choice
// is noted before the source is replaced and put back after the refresh.
void TfrmIssueStockInfoProcessDlg::fmCurrencyChange() {
    UpdateBidUnitLabels();
    const QString currency = fmCurrency->GetValue();
    const QString kept = fmTradeCurrency->GetValue();
    // The currency is captured by value because the source may run this function after the method
    // has returned, when a reference to the local would dangle.
    fmTradeCurrency->SetDataSource(SelectSource([currency] {
        return QStringLiteral(
                   " select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t where t.vc_main_currency =") +
               QuotedStr(currency) + QStringLiteral(" order by t.vc_currency_no");
    }));
    fmTradeCurrency->Refresh();
    fmTradeCurrency->SetValue(kept);
}

bool TfrmIssueStockInfoProcessDlg::edtEarnestRatioValidate(bool withMessage) {
    bool ok = false;
    const double ratio = edtEarnestRatio->GetAsString().toDouble(&ok);
    const double fraction = ok ? ratio / 100 : 1;
    if (fraction < 0 || fraction > 1) {
        if (withMessage) {
            ShowWarningBox(QStringLiteral("当前输入的定金比例不符合要求！"));
        }
        return false;
    }
    return true;
}

bool TfrmIssueStockInfoProcessDlg::notBelow(TQmEdit* lower, TQmEdit* upper, const QString& upperCaption,
                                            const QString& lowerCaption) {
    // A bound left empty means no limit, so there is nothing to compare; equal bounds are
    // accepted.
    if (upper->GetAsString().isEmpty() || lower->GetAsString().isEmpty() ||
        upper->GetAsFloat() >= lower->GetAsFloat()) {
        return true;
    }
    // Copies are needed because remove() changes the string in place. It strips the captions'
    // colon, giving for example 价格上限必须大于等于价格下限！.
    QString upperText = upperCaption;
    QString lowerText = lowerCaption;
    ShowInfoBox(upperText.remove(u':') + QStringLiteral("必须大于等于") + lowerText.remove(u':') +
                QStringLiteral("！"));
    return false;
}

// Empty and "0" both stand for no year. Otherwise just the length is tested, so 2024 passes and 24
// is refused.
bool TfrmIssueStockInfoProcessDlg::edtYearValidate() {
    const QString year = edtYear->GetAsString();
    if (!year.isEmpty() && year != u"0" && year.size() != 4) {
        ShowInfoBox(QStringLiteral("年度应该为4位"));
        return false;
    }
    return true;
}

bool TfrmIssueStockInfoProcessDlg::dtpEndBidDateValidate() {
    if (dtpBeginBidDate->isEnabled() && dtpEndBidDate->DateInt() < dtpBeginBidDate->DateInt()) {
        ShowInfoBox(QStringLiteral("开始日期不能大于结束日期"));
        return false;
    }
    // Whether the times are compared depends on the two dates being equal, so an accepted end date
    // triggers the time check anew.
    dtpEndBidTime->reset();
    return true;
}

// Times matter just when they are shown and both dates are the same day. Equal times are refused:
// 90000 to 90000 fails, 90000 to 153000 passes.
bool TfrmIssueStockInfoProcessDlg::dtpEndBidTimeValidate() {
    if (!dtpEndBidTime->isHidden() && dtpBeginBidDate->DateInt() == dtpEndBidDate->DateInt() &&
        dtpBeginBidTime->TimeInt() >= dtpEndBidTime->TimeInt()) {
        ShowInfoBox(QStringLiteral("结束时间应该大于开始时间！"));
        return false;
    }
    return true;
}

// With more than one bid position on market 5 there must be a distance between positions: count 5
// with step 0 is refused, count 1 with step 0 is accepted.
bool TfrmIssueStockInfoProcessDlg::tenderStepValidate(TQmEdit* edit, const QString& message) {
    if (fmMarket->GetValue() == u"5" && edtPriceCount->GetAsFloat() > 1 && edit->GetAsFloat() <= 0) {
        ShowInfoBox(message);
        return false;
    }
    return true;
}

// An empty upper amount means no ceiling. With an upper amount of 100, a lower amount of 150 is
// refused and 100 is accepted.
bool TfrmIssueStockInfoProcessDlg::edtLowerTbAmountValidate() {
    if (!edtUpperTbAmount->GetAsString().isEmpty() && edtLowerTbAmount->GetAsFloat() > edtUpperTbAmount->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("最低投标量不能大于最高投标量!"));
        edtLowerTbAmount->setFocus();
        return false;
    }
    return true;
}

// A picker that is not checked carries no date, so the order is tested only when both are checked.
// The same day for both is accepted.
bool TfrmIssueStockInfoProcessDlg::dtpChangeEndDateValidate() {
    if (dtpChangeBeginDate->Checked() && dtpChangeEndDate->Checked() &&
        dtpChangeEndDate->DateInt() < dtpChangeBeginDate->DateInt()) {
        ShowInfoBox(QStringLiteral("转股结束日期不能小于转股开始日期!"));
        dtpChangeEndDate->setFocus();
        return false;
    }
    return true;
}

// Unlike the bid-amount check above, this one has no exemption for an empty field; both sides are
// compared as numbers, and equal limits pass.
bool TfrmIssueStockInfoProcessDlg::edtUpperDybwAmountValidate() {
    if (edtUpperDybwAmount->GetAsFloat() < edtLowerDybwAmount->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("单一标位最高投标限额不能小于单一标位最低投标限额,请调整"));
        edtUpperDybwAmount->setFocus();
        return false;
    }
    return true;
}

// Validates the two step fields when the user has not gone to the second page. isHidden() reports
// an explicit hide, whereas isVisible() would also be false merely because the group's page is not
// the current one.
bool TfrmIssueStockInfoProcessDlg::CheckTenderFields() {
    if (grpTender->isHidden() || pgcMain->currentIndex() == 1) {
        return true;
    }
    for (TQmEdit* edit : {edtTbbwljsl, edtTbbwc}) {
        if (!edit->validate()) {
            // The page has to be current before its field can take the focus. The switch emits
            // currentChanged, so pgcChanging may return to the first page if a field there failed
            // its last check; m_saving turns that off.
            pgcMain->setCurrentIndex(1);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

// Runs after the tab has already changed, so it refuses a switch by going back. Returning to the
// first page is not checked, and during a save the pages change without this test.
void TfrmIssueStockInfoProcessDlg::pgcChanging(int index) {
    if (m_saving || index == 0) {
        return;
    }
    for (QWidget* control : tsIssue->findChildren<QWidget*>()) {
        // Uses the remembered result of each field's last check and runs no validator. The first
        // page is no longer current at this point, so isVisible() would be false for all its
        // controls; isHidden() picks out those the rules have hidden. Widgets that are no typed
        // control give null and are skipped.
        if (TQmControl* typed = qmControl(control); typed && !control->isHidden() && !typed->lastCheck()) {
            // Keeps the return to the first page from emitting currentChanged a second time.
            const QSignalBlocker blocker(pgcMain);
            pgcMain->setCurrentIndex(0);
            return;
        }
    }
}
