/*
 * Runs one bond property entry from empty dialog to finished save: it builds two tabs, sets limits
 * and defaults, fills the boxes, checks, saves and does the follow-up work. Rates are percents on
 * screen and fractions in the record, so DoAfterLoadRecord multiplies by 100 and DoBeforeSave
 * divides again. Mode, the review's input flag, ReviewOn and Param30101 decide which steps apply.
 * OK runs checkBeforeSave, updateReviewTerm for flag "1", the template's save, then afterSave or
 * restorePrecision by its outcome.
 */
#include "basedata/bonds/BondPropertyEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/bonds/BondFormats.h"
#include "basedata/bonds/BondPickers.h"
#include "basedata/bonds/BondTerms.h"
#include "basedata/bonds/BondValuation.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

const QString kOkCaption = QStringLiteral("确定(&O)");

/// The caption of a system parameter for a label: ':' added unless the text's first ':' ends it.
QString parameterCaption(int number) {
    QString text = GetSysParameter(number, QString());
    const qsizetype colon = text.indexOf(u':');
    // Looks at the first colon alone: "A:" has it in the last place and stays, while "A:B" has it
    // at index 1 of 3 characters and becomes "A:B:".
    if (colon < 0 || colon != text.size() - 1) {
        text += u':';
    }
    return text;
}

/// The picker's text in the shadow colour: a review shows it greyed.
void greyText(QWidget* control) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        // Set without a colour group, so the grey holds in the active, inactive and disabled
        // states alike.
        palette.setColor(role, palette.color(QPalette::Shadow));
    }
    control->setPalette(palette);
}

/// Divides a shown percent by 100, or multiplies a stored fraction by 100; an empty box stays empty.
void scale(TQmEdit* edit, double factor) {
    // Without this test a rate left blank would be written back as a number and could no longer be
    // told from one that was entered.
    if (!edit->GetAsString().isEmpty()) {
        edit->SetAsFloat(edit->GetAsFloat() * factor);
    }
}

} // namespace

// The pages start without a parent; addTab hands them to pgcBond, which then owns them. Both tabs
// are built before connectRules, because the rules work on controls that must already exist.
TBondPropertyEditForm::TBondPropertyEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), pgcBond(new QTabWidget(pnlCtl)), tabBase(new QWidget), tabOther(new QWidget) {
    setObjectName(QStringLiteral("BondPropertyEditForm"));
    pgcBond->setObjectName(QStringLiteral("pgcBond"));
    tabBase->setObjectName(QStringLiteral("tabBase"));
    tabOther->setObjectName(QStringLiteral("tabOther"));
    pgcBond->addTab(tabBase, QStringLiteral("基本信息"));
    pgcBond->addTab(tabOther, QStringLiteral("其他信息"));
    auto* layout = new QVBoxLayout(pnlCtl);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pgcBond);
    for (QWidget* page : {tabBase, tabOther}) {
        page->setMinimumSize(760, 610);
    }
    buildBaseTab();
    buildOtherTab();
    connectRules();
    resize(800, 770);
}

void TBondPropertyEditForm::DoFormInit() {
    TfrmBaseMgntOptTemplate::DoFormInit();
    fmMarket->SetDataSource(BondMarketSource());
    QStringList issuers;
    // Each item joins the two columns with '|', like the other picker lists: the issuer id is the
    // code and the name is the text.
    FillStringsFromSQL(QStringLiteral("select l_issuer_id, vc_issuer_name from tissuer order by vc_issuer_name"),
                       issuers, u'|', 2);
    fmDicGuarantor->SetItems(issuers);
    // Runs after the market source is set, so fmMarket refreshes with it. findChildren searches
    // all depths, so list pickers on either tab are reached.
    for (TfmListFrame* picker : findChildren<TfmListFrame*>()) {
        picker->Refresh();
    }
    fmWzStockCode->Refresh();
    cboNetPrice->setValueAsString(QStringLiteral("1"));
    // This limit fills the box exactly: 9999999.99999999 has 7 + 1 + 8 = 16 characters, the length
    // given in buildBaseTab. Change limit, decimals and length together.
    edtExistLimite->SetMax(9999999.99999999);
    edtRateDays->SetMax(100000000);
    for (TQmEdit* price :
         {edtInvestorOperationPrice, edtPublisherOperationPrice, edtYesterdayChangePrice, edtChangePrice}) {
        price->SetMax(9999.99);
    }
    edtLeftTerm->SetMin(-100000000);
    for (TQmEdit* face : {edtFacePrice, edtCurrFacePrice, edtPublishPrice}) {
        face->SetMax(99999999.9999);
    }
    edtCurrFacePrice->SetMin(0);
    edtPayInteval->SetMax(9999999.99);
    edtYearRate->SetMax(999.99999999);
    for (TQmEdit* interest : {edtBondInterest, edtRealInterest, edtNextBondInterest}) {
        interest->SetMax(999999.999999999999);
    }
    edtFairYieldRatio->SetMax(10000);
    for (TQmEdit* figure : {edtValuateDuration, edtValuateConvexity, edtValuatePointValue, edtValuateSpreadDuration,
                            edtValuateRateDuration}) {
        figure->SetMin(-10000000);
        figure->SetMax(9999999.99999999);
    }
    for (TQmEdit* figure : {edtConvexity, edtPointValue}) {
        figure->SetMax(9999999.99999999);
    }
    edtBasicRate->SetMin(-100);
    edtBasicRate->SetMax(100);
    edtLeastRate->SetMax(100);
    // Without the valuation the interest panel is hidden and the dialog gives up 40 pixels of
    // height; with it, both combos start with nothing chosen.
    if (!BondValuationOn()) {
        pnlInterestCalc->hide();
        resize(width(), height() - 40);
    } else {
        cboPaymentOfInterestType->SetItemIndex(-1);
        cboInterestCalcType->SetItemIndex(-1);
    }
    pgcBond->setCurrentIndex(0);
    for (TQmEdit* count : {edtYear, edtTimes}) {
        count->SetMax(9999999999);
    }
    fmYieldRatioType->SetValue(QStringLiteral("1"));
    edtTodayInterest->SetMaxLength(19);
    edtTodayInterest->SetMin(0);
    edtTodayInterest->SetMax(999999.999999999999);
    edtTodayInterest->SetNumericPrec(12);
    dtpOuterAppraiseDate->SetDateTime(GetServerDateTime());
    // Comes after the date is set, so the picker holds the server's time but starts unticked.
    dtpOuterAppraiseDate->SetChecked(false);
}

void TBondPropertyEditForm::DoAddInit() {
    TfrmBaseMgntOptTemplate::DoAddInit();
    fmMarket->SetValue(QStringLiteral("1"));
    marketChanged();
    // Presets come first and the change handlers are called below once their pickers hold a value,
    // so the dependent controls follow the presets.
    for (TfmDictionary* picker : {fmDicInterestType, fmDicSubjectType, fmDicInterestTypeEx, fmDicPayCapitalType}) {
        picker->SetValue(QStringLiteral("1"));
    }
    fmDicInvestorOperationType->SetValue(QStringLiteral("0"));
    fmDicPublisherOperationType->SetValue(QStringLiteral("0"));
    interestTypeChanged();
    investorOptionChanged();
    publisherOptionChanged();
    const int today = GetInitDate();
    for (TQmDateTimePicker* picker :
         {dtpDate, dtpPublishDate, dtpBegincalDate, dtpMarketDate, dtpModifyDate, dtpNextModifyDate, dtpNextPaymentDate,
          dtpInvestorOperationDate, dtpPublisherOperationDate, dtpChangeBeginDate, dtpChangeEndDate, dtpZqhsBeginDate,
          dtpZqhsEndDate, dtpSuperventionMarketDate, dtpNextRateChangeDate}) {
        picker->SetDateInt(today);
    }
    // The loop above has given these pickers today's date; they offer it when ticked but start as
    // not set.
    for (TQmDateTimePicker* picker : {dtpNextPaymentDate, dtpInvestorOperationDate, dtpPublisherOperationDate,
                                      dtpChangeBeginDate, dtpChangeEndDate, dtpZqhsBeginDate, dtpZqhsEndDate}) {
        picker->SetChecked(false);
    }
    dtpModifyDate->setEnabled(false);
    edtExistLimite->SetAsFloat(0);
    edtRateDays->SetAsInteger(365);
    edtPayInteval->SetAsFloat(0);
    for (TQmEdit* face : {edtFacePrice, edtCurrFacePrice, edtPublishPrice}) {
        face->SetAsFloat(100);
    }
    dtpEndDate->SetDateInt(99991231);
    dtpEndDate->reset();
    dtpEndDate->validate();
    // The same limits as in DoAfterLoadRecord, without its multiplication by 100.
    if (Mode == TEditMode::Add || (Mode == TEditMode::Check && Param30101)) {
        for (TQmEdit* bound : {edtBpCeiling, edtBpFloor}) {
            bound->SetMin(-100);
            bound->SetMax(100);
            bound->SetNumericPrec(2);
            bound->SetMaxLength(6);
        }
    }
}

void TBondPropertyEditForm::DoAfterLoadRecord() {
    TfrmBaseMgntOptTemplate::DoAfterLoadRecord();
    // The market and the security identify the bond together with its code, so they lock when the
    // code box is disabled.
    if (!edtInterCode->isEnabled()) {
        fmMarket->SetReadOnly(true);
        fmWzStockCode->SetReadOnly(true);
    }
    bindYearAndTimes();
    // A stored 0.0325 shows as 3.25. This may run once per load, after the template has filled the
    // boxes: a second pass would show 325.
    for (TQmEdit* rate : {edtYearRate, edtBasicRate, edtLeastRate, edtFairYieldRatio}) {
        scale(rate, 100);
    }
    edtLeftTerm->SetMin(0);
    for (TQmEdit* interest : {edtBondInterest, edtRealInterest, edtTodayInterest, edtNextBondInterest}) {
        const TField* field = DataSet ? DataSet->FindField(ControlHelpKeyword(interest)) : nullptr;
        interest->SetThousandSep(true);
        interest->SetNumericPrec(12);
        if (field) {
            // Takes the value from the field again, so the text is built with 12 decimals. Without
            // a dataset or a matching field the box keeps what it had.
            interest->SetAsString(FormatNumberText(field->AsString(), 12));
        }
    }
    for (TQmEdit* bound : {edtBpCeiling, edtBpFloor}) {
        bound->SetMin(-100);
        bound->SetMax(100);
        bound->SetNumericPrec(2);
        bound->SetMaxLength(6);
        scale(bound, 100);
    }
}

void TBondPropertyEditForm::DoCheckInit() {
    TfrmBaseMgntOptTemplate::DoCheckInit();
    // With Param30101 on, flags other than "2" keep their normal colours; with it off, every
    // review is greyed.
    if (Param30101 && inputFlag() != u"2") {
        return;
    }
    for (QWidget* picker : std::initializer_list<QWidget*>{
             fmMarket, fmDicPayInterestType, fmDicInterestType, fmDicSubjectType, cboNetPrice, fmDicGuarantor,
             fmDicInsideAppraise, fmDicOuterAppraise, fmDicBasicRateType, fmDicTrustee, fmDicInvestorOperationType,
             fmDicPublisherOperationType}) {
        greyText(picker);
    }
}

void TBondPropertyEditForm::DoBeforeSave() {
    TfrmBaseMgntOptTemplate::DoBeforeSave();
    for (TQmEdit* rate : {edtYearRate, edtBasicRate, edtLeastRate, edtFairYieldRatio}) {
        // The fraction keeps the two decimals its percent loses.
        rate->SetNumericPrec(10);
        scale(rate, 0.01);
    }
    // Worked out again at the save, since the dates, the interest type or the pay count may have
    // been changed after the term was shown.
    edtLeftTerm->SetAsInteger(remainingTerm());
    for (TQmEdit* bound : {edtBpCeiling, edtBpFloor}) {
        // Widened before the division: 1.25 becomes 0.0125, which two decimals would cut to 0.01.
        bound->SetNumericPrec(4);
        scale(bound, 0.01);
    }
}

void TBondPropertyEditForm::restorePrecision() {
    const auto restore = [](TQmEdit* edit, int decimals) {
        // The text is read before the decimals change and written back after, so the box shows it
        // in the new format. The 8 and 2 below are the decimals the boxes were built with, so a
        // save that stopped before DoBeforeSave is not disturbed.
        const QString shown = edit->GetAsString();
        edit->SetNumericPrec(decimals);
        edit->SetAsString(shown);
    };
    for (TQmEdit* rate : {edtYearRate, edtBasicRate, edtLeastRate, edtFairYieldRatio}) {
        restore(rate, 8);
    }
    for (TQmEdit* bound : {edtBpCeiling, edtBpFloor}) {
        restore(bound, 2);
    }
}

bool TBondPropertyEditForm::IsSaveField(const QString& fieldName, QString& value) {
    // The next rate-change date belongs to floating bonds only.
    if (fieldName.compare(QStringLiteral("l_next_ratechange_date"), Qt::CaseInsensitive) == 0 &&
        fmDicInterestType->GetValue() != u"2") {
        // Replaces the value alone; whether the field is saved is still the template's decision.
        value = QStringLiteral("0");
    }
    return TfrmBaseMgntOptTemplate::IsSaveField(fieldName, value);
}

void TBondPropertyEditForm::FormShow() {
    // Captions are set before the tabs are sorted, so the layout works with the final texts. An
    // empty parameter leaves the caption from buildOtherTab.
    for (const auto& [label, number] : {std::pair{lblOtherAppraiseOne, 60539}, std::pair{lblOtherAppraiseTwo, 60540}}) {
        if (!GetSysParameter(number, QString()).isEmpty()) {
            label->setText(parameterCaption(number));
        }
    }
    TfrmBaseMgntOptTemplate::FormShow();
    sortBaseTab();
    sortOtherTab();
}

void TBondPropertyEditForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        // The remainder wraps from the last tab to the first: with two tabs, index 1 gives (1 + 1)
        // % 2 = 0.
        pgcBond->setCurrentIndex((pgcBond->currentIndex() + 1) % pgcBond->count());
        return;
    }
    TfrmBaseMgntOptTemplate::keyPressEvent(event);
}

QString TBondPropertyEditForm::inputFlag() const {
    // Empty outside a review, so comparisons with "1", "2" or "3" fail there without a separate
    // test of Mode.
    return Mode == TEditMode::Check ? GetInputFlag() : QString();
}

// Counts from the init date to the end date. A bond of interest type "2" counts to its next
// interest date instead, which the database derives from the latest accrual date and the pay
// count; a pay count of 0 falls back to the end date.
int TBondPropertyEditForm::remainingTerm() const {
    int until = dtpEndDate->DateInt();
    const double payCount = edtPayInteval->GetAsFloat();
    if (fmDicInterestType->GetValue() == u"2" && payCount != 0) {
        until = NextInterestDate(ExecuteSQL(NextInterestDateSQL(dtpBegincalDate->DateInt(), payCount)));
    }
    return RemainingTermDays(until, GetInitDate());
}

void TBondPropertyEditForm::updateReviewTerm() {
    const int term = remainingTerm();
    edtLeftTerm->SetAsInteger(term);
    QString sql = QStringLiteral(" update tcheckbondproperty set L_LEFT_TERM=") + QuotedStr(QString::number(term));
    if (Param30101) {
        const QString today = GetInitDateStr();
        sql += QStringLiteral(",l_modify_date=") + QuotedStr(today) + QStringLiteral(",l_next_modify_date=") +
               QuotedStr(today);
    }
    // Read before the dataset closes: it picks the row to update and finds the same entry again
    // after reopening, which loses the position.
    const QString entry = DataSet->FieldByName(QStringLiteral("l_input_no"))->AsString();
    sql += QStringLiteral("   where vc_inter_code= ") + QuotedStr(edtInterCode->GetAsString()) +
           QStringLiteral("   and  l_date=") + QuotedStr(dtpDate->valueAsString()) +
           QStringLiteral("   and  l_input_no=") + QuotedStr(entry);
    ExecuteSQLCmd(sql);
    DataSet->Close();
    DataSet->Open();
    LocateRecord(*DataSet, QStringLiteral("l_input_no"), QVariantList{entry});
}

bool TBondPropertyEditForm::checkBeforeSave(QObject* sender) {
    if (Mode == TEditMode::Add && ExecuteSQL(QStringLiteral("select count(*) from TBONDPROPERTY where vc_inter_code=") +
                                             QuotedStr(edtInterCode->GetAsString()))
                                          .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该债券已经存在，请重新输入!"));
        fmWzStockCode->setFocus();
        return false;
    }
    // Stops the plain OK alone: btnCheck, or an OK with another caption, passes this test.
    if (sender == btnOk && btnOk->text() == kOkCaption && Params.DialogText == u"0") {
        ShowInfoBox(QStringLiteral("没有修改权限，不能修改！"));
        return false;
    }
    // Equal bounds pass; a ceiling of 0.50 with a floor of 0.75 is refused.
    if (FormattedStrToFloat(GetEditText(edtBpCeiling)) < FormattedStrToFloat(GetEditText(edtBpFloor))) {
        ShowInfoBox(QStringLiteral("利率调整基点上限不能小于利率调整基点下限！"));
        return false;
    }
    // 24 itself passes and 24.01 does not. Other interest payment types have no such limit here.
    if (edtPayInteval->GetAsFloat() > 24 && fmDicPayInterestType->GetValue() == u"2") {
        ShowInfoBox(QStringLiteral("年付息次数不能大于24次！"));
        return false;
    }
    return true;
}

void TBondPropertyEditForm::btnOkClick(QObject* sender) {
    if (!checkBeforeSave(sender)) {
        return;
    }
    const QString flag = inputFlag();
    // Writes the new term into the entry before the template approves it; a false result ends the
    // click with nothing saved.
    if (flag == u"1" && !ExecForDecidableEntry([this] { updateReviewTerm(); })) {
        return;
    }
    TBondValuationRow row;
    // The row for flag "2" is built before the save. afterSave counts this flag as neither added
    // nor modified, so it pushes the row unchanged.
    if (BondValuationOn() && sender == btnCheck && flag == u"2") {
        row = BuildBondValuationRow(edtInterCode->GetAsString(), QStringLiteral("3"));
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (SaveSucceeded()) {
        afterSave(sender, row);
    } else {
        restorePrecision();
    }
}

void TBondPropertyEditForm::afterSave(QObject* sender, TBondValuationRow& row) {
    const QString code = edtInterCode->GetAsString();
    const QString flag = inputFlag();
    const bool approved = sender == btnCheck;
    // While ReviewOn is set, a plain add or modify has no follow-up; that waits until btnCheck
    // approves flag "1" or "3".
    const bool modified = (Mode == TEditMode::Modify && !ReviewOn) || (approved && flag == u"3");
    const bool added = (Mode == TEditMode::Add && !ReviewOn) || (approved && flag == u"1");
    if (modified) {
        TqmPackage request;
        request.Add(QStringLiteral("vc_inter_code"), code);
        QString reply;
        // The save already stands, so a failed call is reported and the remaining steps still run.
        if (Tuxedo::CallService(QStringLiteral("svc_instradjust"), request.GetText(), reply) < 0) {
            ShowInfoBox(QStringLiteral("调服务svc_instradjust出错\r\n错误原因：") + reply);
        }
    }
    const int accrual = dtpBegincalDate->DateInt();
    // Reminds the user when an interest type "2" bond has no rate starting on its latest accrual
    // date; nothing is undone.
    if (fmDicInterestType->GetValue() == u"2" &&
        ExecuteSQL(QStringLiteral("select count(*) from tbondrate where vc_inter_code=") + QuotedStr(code) +
                   QStringLiteral(" and l_rate_begin_date =") + QuotedStr(QString::number(accrual)))
                .toInt() == 0) {
        ShowInfoBox(QStringLiteral("证券代码") + fmWzStockCode->valueAsString() + QStringLiteral(":最近起息日:") +
                    qmIntToDate(accrual, QStringLiteral("-")) + QStringLiteral("利率尚未设置(提示，不影响操作)"));
    }
    if (BondValuationOn() && (added || modified)) {
        // Built after the save, with "1" for an added bond and "2" for a modified one.
        row = BuildBondValuationRow(code, added ? QStringLiteral("1") : QStringLiteral("2"));
    }
    PushBondValuationRow(row);
}
