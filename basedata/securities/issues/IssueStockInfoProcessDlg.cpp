/*
 * Builds and initialises the dialog in which a new security issue is entered or changed. The
 * constructor creates the bound controls on two tab pages, then sets the limits and connects the
 * rules, so every control exists before a rule refers to it. DoFormInit fills the pick lists and
 * common defaults; DoAddInit and DoModifyInit build on those lists for their own mode. The
 * parameter string of the host can preset market, code and security types. Captions are kept by
 * control, so their texts can be changed or read later without searching the layout.
 */
#include "basedata/securities/issues/IssueStockInfoProcessDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/issues/IssueStockInfoQueryDlg.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

namespace {

// The tick adds a check box to the picker. The two conversion dates and the re-issue date on the
// tender group ask for it; the other dates go without.
TQmDateTimePicker* newDate(QWidget* parent, const char* name, const char* keyword, bool tick = false) {
    TQmDateTimePicker* picker = NewDatePicker(parent, name, keyword);
    picker->SetShowCheckbox(tick);
    return picker;
}

TQmDateTimePicker* newTime(QWidget* parent, const char* name, const char* keyword) {
    TQmDateTimePicker* picker = newDate(parent, name, keyword);
    picker->SetKind(dtkTime);
    return picker;
}

QLabel* newUnit(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Adds caption and control pairs to a form and records each caption label in m_captions for
// setCaption and captionOf. A row made of a control and its unit is recorded twice, under the row
// and under the control inside it, so a caller can ask with either.
void TfrmIssueStockInfoProcessDlg::addRows(QFormLayout* layout,
                                           std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
        auto* label = qobject_cast<QLabel*>(layout->labelForField(control));
        m_captions.insert(control, label);
        // A control row (control and unit) is named after its control, which its caption names as well.
        QWidget* named = control;
        // An empty object name marks a control row; a picker with child widgets of its own has a
        // name and is left alone. The search is for widgets, so the row's layout cannot match, and
        // it relies on the control being found before its unit. For the issue amount the row
        // becomes "edtIssueAmountRow" and the label "lbledtIssueAmount".
        if (auto* first = control->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            first && control->objectName().isEmpty()) {
            control->setObjectName(first->objectName() + QStringLiteral("Row"));
            m_captions.insert(first, label);
            named = first;
        }
        // Named captions keep their own texts when the controls' values are saved and put back.
        label->setObjectName(QStringLiteral("lbl") + named->objectName());
    }
}

// A control without a recorded caption, such as edtInterCode, which is in no form, is passed over
// silently.
void TfrmIssueStockInfoProcessDlg::setCaption(QWidget* control, const QString& caption) {
    if (QLabel* label = m_captions.value(control)) {
        label->setText(caption);
    }
}

QString TfrmIssueStockInfoProcessDlg::captionOf(QWidget* control) const {
    const QLabel* label = m_captions.value(control);
    return label ? label->text() : QString();
}

// Takes the flag from the first text that contains "InsMgnt", trying the dialog's text before the
// frame's. Field numbers start at 0: in "InsMgnt-1-600000;2-3" field 2 by "-" is "600000;2", and
// its field 1 by ";" is the flag "2". When neither text matches, the flag is the fourth ";" field
// of the dialog text, so "a;b;c;1" gives "1".
QString IssueRightFlag(const QString& dialogText, const QString& frameParams) {
    for (const QString& text : {dialogText, frameParams}) {
        if (text.contains(u"InsMgnt")) {
            return SplitField(SplitField(text, 2, u'-'), 1, u';');
        }
    }
    return SplitField(dialogText, 3, u';');
}

// Turns the length of a period in years into payments per year, as text with at most two decimals.
// A duration of 0.5 gives "2", 0.08 gives "12.5" and 3 gives "0.33". Zero is answered first
// because it cannot be divided by. A result above max is replaced by max and keeps both decimals,
// so a max of 12 is returned as "12.00".
QString CalcPayInterval(double duration, double max) {
    if (duration == 0) {
        return QStringLiteral("0");
    }
    const double payments = 1 / duration;
    if (payments > max) {
        return QString::number(max, 'f', 2);
    }
    QString text = QString::number(payments, 'f', 2);
    // The text has two decimals and therefore a point, which stops the loop before it reaches
    // zeros of the whole part: "10.00" becomes "10." and then "10". Without the point, 10 would
    // shrink to 1.
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

// Members are initialised in the order the class declares them, not in the order written here. The
// tab widget must therefore be declared before the two pages, and the pages before the panels that
// use them as parents.
TfrmIssueStockInfoProcessDlg::TfrmIssueStockInfoProcessDlg(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), pgcMain(new QTabWidget(pnlCtl)), tsIssue(new QWidget(pgcMain)),
      tsOther(new QWidget(pgcMain)), pnlHidden(new QFrame(tsIssue)), grpTender(new QGroupBox(tsOther)),
      pnlApplyMust(new QFrame(tsOther)) {
    setObjectName(QStringLiteral("frmIssueStockInfoProcessDlg"));
    Title.SetTexts(QStringLiteral("发行证券"),
                   QStringLiteral("根据公告信息录入即将发行的新股信息，在录入时同步维护证券资料信息。"));
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    tsIssue->setObjectName(QStringLiteral("tsIssue"));
    tsOther->setObjectName(QStringLiteral("tsOther"));
    pnlHidden->setObjectName(QStringLiteral("pnlHidden"));
    grpTender->setObjectName(QStringLiteral("grpTender"));
    pnlApplyMust->setObjectName(QStringLiteral("pnlApplyMust"));
    pgcMain->addTab(tsIssue, QStringLiteral("发行信息"));
    pgcMain->addTab(tsOther, QStringLiteral("其他信息"));
    auto* layout = new QVBoxLayout(pnlCtl);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcMain);
    // The order matters: setLimits searches for the edits that exist at that moment, so a number
    // edit created after it would get neither the lower limit of 0 nor the key filter. The rules
    // are connected once all controls are there.
    buildPages();
    buildHidden();
    buildOther();
    setLimits();
    connectRules();
}

// Creates the controls of the first page, lays them out with their captions and puts the hidden
// panel below. The last text given to each control is the keyword it is bound by, written like a
// column name; changing one changes which value the control stands for.
void TfrmIssueStockInfoProcessDlg::buildPages() {
    QWidget* p = tsIssue;
    fmMarket = NewBoundControl<TfmListFrame>(p, "fmMarket", "C_MARKET_NO");
    fmStockType = NewBoundControl<TfmListFrame>(p, "fmStockType", "C_STOCK_TYPE");
    // The visible code edit is bound to VC_REPORT_CODE. The internal code has an edit of its own
    // on the next line, so the two must not be mixed up.
    edtStockCode = NewTextEdit(p, "edtStockCode", "VC_REPORT_CODE", 20);
    edtInterCode = NewTextEdit(p, "edtInterCode", "VC_INTER_CODE", 8);
    edtStockName = NewTextEdit(p, "edtStockName", "VC_STOCK_NAME", 100);
    edtRicCode = NewTextEdit(p, "edtRicCode", "VC_RIC_CODE", 32);
    edtBloombergCode = NewTextEdit(p, "edtBloombergCode", "VC_BLOOMBERG_CODE", 32);
    edtCusipCode = NewTextEdit(p, "edtCusipCode", "VC_CUSIP_CODE", 32);
    edtSedolCode = NewTextEdit(p, "edtSedolCode", "VC_SEDOL_CODE", 32);
    edtIsinCode = NewTextEdit(p, "edtIsinCode", "VC_INTERNATIONAL_CODE", 32);
    fmCurrency = NewBoundControl<TfmListFrame>(p, "fmCurrency", "VC_CURRENCY_NO");
    edtIssueAmount = NewNumberEdit(p, "edtIssueAmount", "L_ISSUE_AMOUNT", 0, 999999999999.0);
    edtEarnestRatio = NewNumberEdit(p, "edtEarnestRatio", "EN_EARNEST_RATIO", 4, 100);
    dtpPayLimitDate = newDate(p, "dtpPayLimitDate", "L_PAY_LIMIT_DATE");
    dtpLotDate = newDate(p, "dtpLotDate", "L_LOT_DATE");
    edtLockedContent = NewNumberEdit(p, "edtLockedContent", "VC_LOCKEDDATE_CONTENT", 0);
    fmIssuer = NewBoundControl<TfmListFrame>(p, "fmIssuer", "L_ISSUER_ID");
    fmUnderwriter = NewBoundControl<TfmListFrame>(p, "fmUnderwriter", "L_UNDERWRITER_ID");
    fmDicApplyType = NewDictionaryPicker(p, "fmDicApplyType", "C_APPLY_TYPE", 60613);
    fmTradeCurrency = NewBoundControl<TfmListFrame>(p, "fmTradeCurrency", "VC_TRADE_CURRENCY_NO");
    edtRemark = NewTextEdit(p, "edtRemark", "VC_REMARK", 4000);
    fmAttachWarrant = NewListPicker(p, "fmAttachWarrant", "C_ATTACH_WARRANT", "0|不附送权证,1|附送权证");
    edtWarrantPerHand = NewNumberEdit(p, "edtWarrantPerHand", "L_WARRANT_PER_HAND", 0, 9999999999.0);
    fmDicBidType = NewDictionaryPicker(p, "fmDicBidType", "C_BID_TYPE", 40382);
    fmDicBidTarget = NewDictionaryPicker(p, "fmDicBidTarget", "C_BID_TARGET", 60023);
    edtLowerPrice = NewNumberEdit(p, "edtLowerPrice", "EN_LOWER_PRICE", 4, 999999.9999);
    edtUpperPrice = NewNumberEdit(p, "edtUpperPrice", "EN_UPPER_PRICE", 4, 999999.9999);
    edtLowerApplyAmount = NewNumberEdit(p, "edtLowerApplyAmount", "EN_LOWER_APPLYAMOUNT", 0, 9999999999999999.0);
    edtUpperApplyAmount = NewNumberEdit(p, "edtUpperApplyAmount", "EN_UPPER_APPLYAMOUNT", 0, 9999999999999999.0);
    lblIssueAmountUnit = newUnit(p, "lblIssueAmountUnit", QStringLiteral("股"));
    lblPriceUnit = newUnit(p, "lblPriceUnit", QStringLiteral("元"));
    lblApplyAmountUnit = newUnit(p, "lblApplyAmountUnit", QStringLiteral("股"));
    // The internal code stays bound but is in no form row. Left visible, it would lie over the
    // corner of the page, since no layout places it.
    edtInterCode->hide();
    // These fields may not be left empty. The list covers this page only; on the other page
    // fmAmountControlMode gets the same setting when it is created.
    for (QWidget* required :
         std::initializer_list<QWidget*>{fmMarket, fmStockType, edtStockCode, edtStockName, fmCurrency, edtIssueAmount,
                                         edtEarnestRatio, fmIssuer, fmTradeCurrency, edtLowerPrice, edtUpperPrice}) {
        qmControl(required)->setAllowEmpty(false);
    }
    auto* form = new QFormLayout();
    addRows(form,
            {{"交易市场:", fmMarket},
             {"证券类别:", fmStockType},
             {"证券代码:", edtStockCode},
             {"证券名称:", edtStockName},
             {"RIC:", edtRicCode},
             {"Bloomberg:", edtBloombergCode},
             {"CUSIP:", edtCusipCode},
             {"SEDOL:", edtSedolCode},
             {"ISIN:", edtIsinCode},
             {"币    种:", fmCurrency},
             {"交易币种:", fmTradeCurrency},
             {"发行总量:", NewControlRow(edtIssueAmount, lblIssueAmountUnit)},
             {"定金比例:", NewControlRow(edtEarnestRatio, newUnit(p, "lblEarnestUnit", QStringLiteral("%")))},
             {"缴款截止日:", dtpPayLimitDate},
             {"中 签 日:", dtpLotDate},
             {"锁定期信息:", NewControlRow(edtLockedContent, newUnit(p, "lblLockedUnit", QStringLiteral("个月")))},
             {"发行人:", fmIssuer},
             {"承销机构:", fmUnderwriter},
             {"网下申购类别:", fmDicApplyType},
             {"是否附送权证:", fmAttachWarrant},
             {"每手附赠权证数量:", edtWarrantPerHand},
             {"招标方式:", fmDicBidType},
             {"招标标的:", fmDicBidTarget},
             {"价格下限:", edtLowerPrice},
             {"价格上限:", NewControlRow(edtUpperPrice, lblPriceUnit)},
             {"网下申购数量下限:", edtLowerApplyAmount},
             {"网下申购数量上限:", NewControlRow(edtUpperApplyAmount, lblApplyAmountUnit)},
             {"备注:", edtRemark}});
    const std::pair<QWidget*, const char*> hints[] = {{edtRicCode, "路透代码"},
                                                      {edtBloombergCode, "彭博代码"},
                                                      {edtCusipCode, "美国代码"},
                                                      {edtSedolCode, "伦敦代码"},
                                                      {edtIsinCode, "国际代码"}};
    for (const auto& [edit, hint] : hints) {
        edit->setToolTip(QString::fromUtf8(hint));
    }
    auto* page = new QVBoxLayout(tsIssue);
    page->addLayout(form);
    page->addWidget(pnlHidden);
}

// Fills the panel with the bond, bidding and fee fields and hides it as a whole. The fields can
// still be given values while unseen: DoFormInit sets the bid dates and DoAddInit the value dates.
void TfrmIssueStockInfoProcessDlg::buildHidden() {
    QWidget* p = pnlHidden;
    edtIssueTerm = NewTextEdit(p, "edtIssueTerm", "VC_ISSUE_TERM", 200);
    edtIssueRate = NewNumberEdit(p, "edtIssueRate", "EN_ISSUE_RATE", 6, 999.999999);
    edtRepayDay = NewNumberEdit(p, "edtRepayDay", "L_REPAY_DAY", 0, 99999999);
    edtEarnestBalance = NewNumberEdit(p, "edtEarnestBalance", "EN_EARNEST_BALANCE", 2, 9999999999999.99);
    edtUnitAmount = NewNumberEdit(p, "edtUnitAmount", "L_UNIT_AMOUNT", 0, 99999999);
    fmAssureType = NewListPicker(p, "fmAssureType", "C_ASSURE_TYPE", "0|无担保,1|有担保");
    edtDate = NewTextEdit(p, "edtDate", "L_DATE");
    edtYearRate = NewNumberEdit(p, "edtYearRate", "EN_YEAR_RATE", 6, 999.999999);
    // Two decimals, matching the precision of the text that CalcPayInterval returns.
    edtPayInterval = NewNumberEdit(p, "edtPayInterval", "EN_PAY_INTEVAL", 2, 9999999.99);
    edtDuration = NewNumberEdit(p, "edtDuration", "EN_EXIST_LIMITE", 8, 9999999.99999999);
    fmDicInterestType = NewDictionaryPicker(p, "fmDicInterestType", "C_INTEREST_TYPE", 40359);
    fmDicPayInterestType = NewDictionaryPicker(p, "fmDicPayInterestType", "C_PAY_INTEREST_TYPE", 10081);
    fmDicOuterAppraise = NewDictionaryPicker(p, "fmDicOuterAppraise", "C_OUTER_APPRAISE", 110000);
    dtpBeginCalDate = newDate(p, "dtpBeginCalDate", "L_BEGINCAL_DATE");
    dtpStartCalDate = newDate(p, "dtpStartCalDate", "L_STARTCAL_DATE");
    dtpChangeBeginDate = newDate(p, "dtpChangeBeginDate", "L_CHANGE_BEGIN_DATE", true);
    dtpChangeEndDate = newDate(p, "dtpChangeEndDate", "L_CHANGE_END_DATE", true);
    fmDicInvestorOption = NewDictionaryPicker(p, "fmDicInvestorOption", "C_INVESTOR_OPERATION_TYPE", 10072);
    fmDicPublisherOption = NewDictionaryPicker(p, "fmDicPublisherOption", "C_PUBLISHER_OPERATION_TYPE", 10074);
    edtOfferingCode = NewTextEdit(p, "edtOfferingCode", "VC_OFFERING_CODE", 20);
    dtpBeginBidDate = newDate(p, "dtpBeginBidDate", "L_BEGIN_BID_DATE");
    dtpBeginBidTime = newTime(p, "dtpBeginBidTime", "L_BEGIN_BID_TIME");
    dtpEndBidDate = newDate(p, "dtpEndBidDate", "L_END_BID_DATE");
    dtpEndBidTime = newTime(p, "dtpEndBidTime", "L_END_BID_TIME");
    lblEarnestBalanceUnit = newUnit(p, "lblEarnestBalanceUnit", QStringLiteral("元"));
    auto* form = new QFormLayout(p);
    addRows(form, {{"发行时间区间:", edtIssueTerm},
                   {"发行费率:", edtIssueRate},
                   {"手续费返还到账天数:", edtRepayDay},
                   {"定金金额:", NewControlRow(edtEarnestBalance, lblEarnestBalanceUnit)},
                   {"累进单位数量:", edtUnitAmount},
                   {"是否有担保:", fmAssureType},
                   {"当前日期", edtDate},
                   {"债券利率:", edtYearRate},
                   {"年付息次数:", edtPayInterval},
                   {"期限:", edtDuration},
                   {"利率类型:", fmDicInterestType},
                   {"付息类型:", fmDicPayInterestType},
                   {"信用级别:", fmDicOuterAppraise},
                   {"最近起息日:", dtpBeginCalDate},
                   {"原始起息日:", dtpStartCalDate},
                   {"转股开始日期:", dtpChangeBeginDate},
                   {"转股结束日期:", dtpChangeEndDate},
                   {"投资人权利:", fmDicInvestorOption},
                   {"发行人权利:", fmDicPublisherOption},
                   {"发行代码:", edtOfferingCode},
                   {"招标开始日期:", dtpBeginBidDate},
                   {"询价开始时间:", dtpBeginBidTime},
                   {"招标结束日期:", dtpEndBidDate},
                   {"询价结束时间:", dtpEndBidTime}});
    pnlHidden->hide();
}

// Fills the second page with three blocks: the general fields, the tender group and the panel with
// the must-apply choice. The tender edits are children of grpTender, and DoAddInit uses that to
// find and zero them together; an edit moved out of the group would miss that default.
void TfrmIssueStockInfoProcessDlg::buildOther() {
    QWidget* p = tsOther;
    edtPriceCount = NewNumberEdit(p, "edtPriceCount", "L_PRICE_COUNT_LJ", 0, 9999999999.0);
    edtIssueMultiple = NewNumberEdit(p, "edtIssueMultiple", "EN_ISSUEAMOUNT_MULTIPLE", 4, 99999999999.9999);
    edtPriceUnit = NewNumberEdit(p, "edtPriceUnit", "EN_PRICE_UNIT_LJ", 4, 99999999.9999);
    edtBidRatio = NewNumberEdit(p, "edtBidRatio", "EN_BID_RATIO", 10);
    edtAssignCode = NewTextEdit(p, "edtAssignCode", "VC_ASSIGN_CODE", 8);
    edtAssetRelativeCode = NewTextEdit(p, "edtAssetRelativeCode", "VC_ASSET_RELATIVE_CODE", 8);
    edtYear = NewNumberEdit(p, "edtYear", "L_YEAR", 0, 9999);
    edtTimes = NewNumberEdit(p, "edtTimes", "L_TIMES", 0);
    lblPriceStepUnit = newUnit(p, "lblPriceStepUnit", QStringLiteral("元"));
    QWidget* g = grpTender;
    edtTbbwc = NewNumberEdit(g, "edtTbbwc", "EN_TBBWC", 4, 999999.9999);
    edtTbbwljsl = NewNumberEdit(g, "edtTbbwljsl", "L_TBBWLJSL", 0, 99999999);
    edtRgslZj = NewNumberEdit(g, "edtRgslZj", "L_RGSL_ZJ", 0, 99999999);
    edtFxlZj = NewNumberEdit(g, "edtFxlZj", "L_FXL_ZJ", 0, 9999999999.0);
    edtZbbw = NewNumberEdit(g, "edtZbbw", "EN_ZBBW", 4, 999999.9999);
    edtBjbw = NewNumberEdit(g, "edtBjbw", "EN_BJBW", 4, 999999.9999);
    edtSczbsl = NewNumberEdit(g, "edtSczbsl", "L_SCZBSL", 0, 9999999999.0);
    edtSczbslZj = NewNumberEdit(g, "edtSczbslZj", "L_SCZBSL_ZJ", 0, 9999999999.0);
    edtRgbs = NewNumberEdit(g, "edtRgbs", "L_RGBS", 2, 9999999999999.99);
    edtUpperTbAmount = NewNumberEdit(g, "edtUpperTbAmount", "EN_UPPER_TBAMOUNT", 2, 9999999999999.99);
    edtLowerTbAmount = NewNumberEdit(g, "edtLowerTbAmount", "EN_LOWER_TBAMOUNT", 2, 9999999999999.99);
    edtLowerDybwAmount = NewNumberEdit(g, "edtLowerDybwAmount", "EN_LOWER_DYBWAMOUNT", 2, 9999999999999.99);
    edtUpperDybwAmount = NewNumberEdit(g, "edtUpperDybwAmount", "EN_UPPER_DYBWAMOUNT", 2, 9999999999999.99);
    edtRgbsZj = NewNumberEdit(g, "edtRgbsZj", "L_RGBS_ZJ", 2, 9999999999999.99);
    edtBjzbbs = NewNumberEdit(g, "edtBjzbbs", "L_BJZBBS", 2, 99999);
    dtpSecondaryDate = newDate(g, "dtpSecondaryDate", "L_SECONDARY_DATE", true);
    edtSuperventionNo = NewNumberEdit(g, "edtSuperventionNo", "L_SUPERVENTION_NO", 0, 9999);
    lblPositionUnit = newUnit(g, "lblPositionUnit", QStringLiteral("元"));
    lblQuantityUnit = newUnit(g, "lblQuantityUnit", QStringLiteral("万元"));
    auto* tender = new QFormLayout(g);
    addRows(tender, {{"投标标位差:", edtTbbwc},
                     {"每标位最小累进数量:", edtTbbwljsl},
                     {"追加认购数量:", edtRgslZj},
                     {"追加发行量:", edtFxlZj},
                     {"中标标位:", edtZbbw},
                     {"边际标位:", NewControlRow(edtBjbw, lblPositionUnit)},
                     {"全市场中标数量:", edtSczbsl},
                     {"全市场追加中标数量:", edtSczbslZj},
                     {"认购倍数:", edtRgbs},
                     {"最高投标量:", edtUpperTbAmount},
                     {"最低投标量:", NewControlRow(edtLowerTbAmount, lblQuantityUnit)},
                     {"单一标位最低投标限额:", edtLowerDybwAmount},
                     {"单一标位最高投标限额:", edtUpperDybwAmount},
                     {"追加认购倍数:", edtRgbsZj},
                     {"边际中标倍数:", edtBjzbbs},
                     {"续发日期:", dtpSecondaryDate},
                     {"续发期数:", edtSuperventionNo}});
    fmApplyMust = NewListPicker(pnlApplyMust, "fmApplyMust", "C_APPLY_MUST", YesNoItems());
    auto* must = new QFormLayout(pnlApplyMust);
    addRows(must, {{"询价成功必须申购:", fmApplyMust}});
    edtEliminatePrice = NewNumberEdit(p, "edtEliminatePrice", "EN_ELIMINATE_PRICE", 4, 99999999.9999);
    edtSxfl = NewNumberEdit(p, "edtSxfl", "EN_SXFL", 4, 100);
    // Commas separate the items and the bar separates code from text, so an item text must not
    // contain a plain comma. With a minimum of 100 and a step of 30, mode 1 describes 100, 130 and
    // 160, while mode 2 describes 100 itself and then multiples of 30, such as 120 and 150.
    fmAmountControlMode =
        NewListPicker(p, "fmAmountControlMode", "C_AMOUNTCONTROL_MODE",
                      "1|(申购数量-最低数量)必须是累进数量的整数倍,2|最低数量或超过最低数量时必须是累进数量的整数倍");
    fmAmountControlMode->setAllowEmpty(false);
    // Hidden fields still hold values; DoFormInit, for one, writes 1 into edtPriceCount.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{edtPriceCount, edtIssueMultiple, edtBidRatio, edtEliminatePrice, edtSxfl}) {
        hidden->hide();
    }
    auto* form = new QFormLayout();
    addRows(form, {{"网下申购价位个数:", edtPriceCount},
                   {"发行倍数:", edtIssueMultiple},
                   {"网下申购最小累进价格:", NewControlRow(edtPriceUnit, lblPriceStepUnit)},
                   {"网下中签率:", edtBidRatio},
                   {"风控关联代码:", edtAssignCode},
                   {"估值关联代码:", edtAssetRelativeCode},
                   {"年度:", edtYear},
                   {"期数:", edtTimes},
                   {"剔除报价:", edtEliminatePrice},
                   {"手续费率:", edtSxfl},
                   {"数量控制模式:", fmAmountControlMode}});
    auto* page = new QVBoxLayout(tsOther);
    page->addLayout(form);
    page->addWidget(grpTender);
    page->addWidget(pnlApplyMust);
}

// Sets text lengths to go with the numeric maxima given at creation: the year's limit of 9999
// needs 4 characters and the repay days' limit of 99999999 needs 8. When a maximum grows, the
// length here has to grow too.
void TfrmIssueStockInfoProcessDlg::setLimits() {
    edtEarnestRatio->SetMaxLength(6);
    edtRepayDay->SetMaxLength(8);
    edtEarnestBalance->SetMin(0);
    edtEarnestBalance->SetMaxLength(16);
    edtPriceCount->SetMaxLength(10);
    edtYear->SetMaxLength(4);
    // The search goes down through all levels, so it also reaches the edits in the tender group
    // and the hidden panel. Text edits are skipped and take any character.
    for (TQmEdit* edit : pnlCtl->findChildren<TQmEdit*>()) {
        if (edit->IsNumericKind()) {
            edit->SetMin(0);
            edit->installEventFilter(this);
        }
    }
}

// The watched object is not tested, so the rule holds for whatever this filter is installed on.
// Installing it on a text edit would block letters there as well.
bool TfrmIssueStockInfoProcessDlg::eventFilter(QObject* watched, QEvent* event) {
    // Number fields take digits, the point and the editing keys; the minus sign only while negatives are allowed.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Arrow keys carry no text, and Backspace or Ctrl combinations carry a control character
        // that is not printable. Both fall through to the inherited filter and keep working.
        if (!text.isEmpty() && text.at(0).isPrint()) {
            const QChar c = text.at(0);
            const bool allowed = c.isDigit() || c == u'.' || (c == u'-' && m_negatives);
            if (!allowed) {
                // Returning true ends the event here, so the edit never sees the character.
                return true;
            }
        }
    }
    return TfrmBaseMgntOptTemplate::eventFilter(watched, event);
}

// Code that runs inside the inherited FormShow sees m_showing as true, which lets it tell the
// set-up from later changes.
void TfrmIssueStockInfoProcessDlg::FormShow() {
    m_showing = true;
    TfrmBaseMgntOptTemplate::FormShow();
    m_showing = false;
}

// Does the set-up shared by all modes: the init date, the pick lists, the defaults and the visible
// tab. Each picker gets its source before its Refresh, because the source supplies the items.
// DoAddInit depends on this having run, since it reads the market items.
void TfrmIssueStockInfoProcessDlg::DoFormInit() {
    // True in every mode except Add, where there is no stored row to bring in.
    m_loading = Mode != TEditMode::Add;
    edtDate->SetAsString(GetInitDateStr());
    fmMarket->SetDataSource(IssueMarketSource());
    fmMarket->Refresh();
    // Every type, so that a loaded row keeps its own until the market rule lists the market's.
    fmStockType->SetDataSource(StockTypeSource([] { return QStringList(); }, [] { return QStringList(); },
                                               [](const QString&) { return true; }));
    fmStockType->Refresh();
    // The issue currency offers main currencies only, while the trade currency below offers all of
    // them.
    fmCurrency->SetDataSource(SelectSource([] {
        return QStringLiteral("select vc_currency_no, vc_currency_name from tcurrencyinfo where c_ismain_currency = "
                              "'1' order by vc_currency_no");
    }));
    fmCurrency->Refresh();
    fmTradeCurrency->SetDataSource(SelectSource([] {
        return QStringLiteral("select vc_currency_no, vc_currency_name from tcurrencyinfo order by vc_currency_no");
    }));
    fmTradeCurrency->Refresh();
    // Issuer and underwriter come from the same table. Issuers are listed with the highest id
    // first, underwriters by name.
    fmIssuer->SetDataSource(SelectSource(
        [] { return QStringLiteral("select l_issuer_id, vc_issuer_name from tissuer order by l_issuer_id desc"); }));
    fmIssuer->Refresh();
    fmUnderwriter->SetDataSource(SelectSource(
        [] { return QStringLiteral("select l_issuer_id, vc_issuer_name from tissuer order by vc_issuer_name"); }));
    fmUnderwriter->Refresh();
    fmAttachWarrant->SetValue(QStringLiteral("0"));
    // Goes with the value "0" (no warrants) just set: a number of warrants per hand has no use
    // until warrants are attached.
    edtWarrantPerHand->setEnabled(false);
    fmCurrency->SetValue(QStringLiteral("CNY"));
    fmTradeCurrency->SetValue(QStringLiteral("CNY"));
    edtPriceCount->SetAsString(QStringLiteral("1"));
    for (TQmEdit* zero :
         {edtIssueRate, edtRepayDay, edtEarnestBalance, edtUnitAmount, edtLowerApplyAmount, edtUpperApplyAmount}) {
        zero->SetAsString(QStringLiteral("0"));
    }
    dtpEndBidDate->SetDateInt(21000101);
    dtpBeginBidDate->SetDateInt(GetInitDate());
    fmAmountControlMode->SetValue(QStringLiteral("1"));
    // Index 1 is tsOther, which the constructor adds second. Inserting a tab before it would hide
    // the wrong page.
    pgcMain->setTabVisible(1, false);
    pgcMain->setCurrentIndex(0);
    // Stored fractions load in full; the shown precisions follow the add or modify set-up.
    widenFractions();
    const QString market = fmMarket->GetValue();
    // The deposit amount is locked for market 5 whatever the type, and for market 6 only with type
    // 3. So 6 with type 3 is locked and 6 with type 1 is open. The test uses the selection as it
    // stands at the end of this method.
    edtEarnestBalance->setEnabled(!(market == u"5" || (market == u"6" && fmStockType->GetValue() == u"3")));
}

// Sets the defaults of a new issue, then narrows them by the instance text of the host if there is
// one. The order counts: the first listed market is chosen as a fallback, and a market named by
// the instance replaces it.
void TfrmIssueStockInfoProcessDlg::DoAddInit() {
    for (TQmDateTimePicker* date :
         {dtpChangeBeginDate, dtpChangeEndDate, dtpBeginCalDate, dtpStartCalDate, dtpLotDate, dtpPayLimitDate}) {
        date->SetDateInt(GetInitDate());
    }
    for (TfmListFrame* none :
         std::initializer_list<TfmListFrame*>{fmDicOuterAppraise, fmDicInterestType, fmDicPayInterestType, fmDicBidType,
                                              fmDicBidTarget, fmDicInvestorOption, fmDicPublisherOption}) {
        none->SetValue(QString());
    }
    fmAssureType->SetValue(QStringLiteral("0"));
    fmAttachWarrant->SetValue(QStringLiteral("0"));
    applyDisplayPrecisions();
    if (const QStringList markets = fmMarket->Items(); !markets.isEmpty()) {
        fmMarket->SetValue(SplitField(markets.first(), 0, u'|'));
        fmIssueStockMarketChange();
    }
    // Only a text containing "InsMgnt" is used. From "InsMgnt-1-600000;2-3,4" this method takes
    // market "1", code "600000" and types "3,4"; the "2" after the semicolon is what
    // IssueRightFlag reads.
    const QString instance = Params.FrameParams.contains(u"InsMgnt") ? Params.FrameParams : QString();
    if (!instance.isEmpty()) {
        fmMarket->Refresh();
        const QString market = SplitField(instance, 1, u'-');
        if (!market.isEmpty()) {
            fmMarket->SetValue(market);
            // Must come before the type filter below, which works on the type list that is current
            // after the market change.
            fmIssueStockMarketChange();
        }
        const QString types = SplitField(instance, 3, u'-');
        if (!types.isEmpty()) {
            QStringList allowed;
            for (const QString& item : fmStockType->Items()) {
                // Whole codes are compared, so "1" does not let "10" through. With types "3,4" and
                // items of codes 1 and 3, just the item of code 3 remains, and the picker becomes
                // read-only because there is nothing left to choose.
                if (types.split(u',', Qt::SkipEmptyParts).contains(SplitField(item, 0, u'|'))) {
                    allowed.append(item);
                }
            }
            fmStockType->SetItems(allowed);
            fmStockType->SetReadOnly(allowed.size() == 1);
        }
        const QString code = SplitField(SplitField(instance, 2, u'-'), 0, u';');
        if (!code.isEmpty()) {
            edtStockCode->SetAsString(code);
            GreyControl(edtStockCode);
            // Called by hand because the code was set by the program and not typed, so that the
            // checks tied to the edit still run.
            edtStockCode->validate();
        }
    }
    for (TQmEdit* tender : grpTender->findChildren<TQmEdit*>()) {
        tender->SetAsString(QStringLiteral("0"));
    }
    // The same maximum as in buildOther; change both together.
    edtTbbwljsl->SetMax(99999999);
    dtpSecondaryDate->SetDateInt(GetInitDate());
    // The picker starts on the init date but unticked. Unticking comes last, so it holds whatever
    // setting the date does to the box.
    dtpSecondaryDate->SetChecked(false);
}

// Runs the deposit ratio and year rate rules by hand, since nobody has typed these values, then
// greys the three fields that say which security the issue belongs to. In add mode only a code
// given by the instance text is greyed.
void TfrmIssueStockInfoProcessDlg::DoModifyInit() {
    edtEarnestRatioValidate(false);
    edtYearRate->validate();
    for (QWidget* locked : std::initializer_list<QWidget*>{fmMarket, fmStockType, edtStockCode}) {
        GreyControl(locked);
    }
}
