// The security edit dialog's OK: its checks, the extra statements of the save, approval and refusal, and what is
// announced afterwards.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <QTabWidget>

#include "basedata/securities/CatalogueColumns.h"
#include "basedata/securities/SecurityNotices.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The ten columns held back from a save when the approver answers No in ConfirmQuoteOverwrite.
// They are the same ten as in its quotes table, so a change to one list belongs in the other. Keep
// the names in lower case, because IsSaveField lowers the field name before looking it up.
const QStringList kQuoteFields = QStringLiteral("en_last_price;en_max_price;en_min_price;en_avg_price;"
                                                "en_reference_price;en_uplimited_price;en_downlimited_price;"
                                                "c_stop_flag;en_yesterday_close_price;en_open_price")
                                     .split(u';');

} // namespace

// The same dialog also edits the quote history, and its caption alone tells the two uses apart. A
// changed caption text would send history rows down the ordinary save path.
bool TStockInfoEditForm::historyMode() const {
    return EntityCaption == u"证券历史行情";
}

// Runs the checks, collects what can only be read before the save, lets the base class save, and
// announces the result. The questions come first because their answers, FQuoteAnswer and
// FShareSyncKind, are read later by IsSaveField and by the builders of the extra SQL.
void TStockInfoEditForm::btnOkClick(QObject* sender) {
    const bool approving = sender == btnCheck;
    if (sender == btnOk && btnOk->text() == u"确定(&O)" && DialogText == u"0") {
        ShowInfoBox(QStringLiteral("没有修改权限，不能修改！"));
        return;
    }
    if (Mode == TEditMode::Modify && fmMarket1->GetValue() != u"j") {
        edtZsssl->setHelpKeyword(QStringLiteral("l_zsssl"));
    }
    // Comes before the history branch, so the market maker limit holds for history rows as well.
    if (!otherValuesAllowed()) {
        return;
    }
    if (historyMode()) {
        saveHistory(sender);
        return;
    }
    // Only Cancel in the quote question ends the approval here. The answer goes back to 6 (Yes),
    // the value that lets IsSaveField pass the quote columns.
    if (approving && !ConfirmQuoteOverwrite()) {
        FQuoteAnswer = 6;
        return;
    }
    QString block;
    QString serial;
    // The flag of the queued entry: "1" an addition, "2" a deletion, "3" a modification. Outside
    // Check mode it stays empty, so none of the comparisons below match.
    const QString flag = Mode == TEditMode::Check ? GetInputFlag() : QString();
    if (Mode == TEditMode::Add) {
        takeForeignDate();
    }
    if (flag == u"1") {
        edtDate->SetAsString(DataSet->FieldByName(QStringLiteral("l_date"))->AsString());
    }
    const QString interCode = edtInterCode->GetAsString().trimmed();
    const bool valuation = ValuationWanted(fmDicAssetClass->GetValue(), fmStockType1->GetValue());
    // For an approved deletion the valuation is built while the security still exists. Additions
    // and modifications get theirs in announceSaved, after the save. The block and serial are
    // carried over to there and run in one place.
    if (approving && flag == u"2" && valuation) {
        BuildStockValuation(interCode, fmDicAssetClass->GetValue(), fmStockType1->GetValue(), QStringLiteral("3"),
                            block, serial);
    }
    if (Mode != TEditMode::Check) {
        remindRepoRatio();
    }
    QStringList deletedRows;
    if (approving && flag == u"2") {
        // The dependent rows are read while they exist and announced only once the approval removed them.
        deletedRows = DependentRowNotices(interCode, fmMarket1->GetValue(), edtReportCode->GetAsString());
    }
    // With review on, the question about the share capital is put to the approver and not to the
    // person who enters the change. It must be settled before the base save, since
    // BuildAssignShareSQL works from FShareSyncKind.
    if (!ReviewOn || approving) {
        FShareSyncKind = AskShareCapitalSync();
    }
    // Missing linked codes are only reported; the save goes on either way. A deletion needs no
    // such check.
    if (Mode != TEditMode::Check || (approving && flag != u"2")) {
        if (QString message; CheckLinkCodesExist(message)) {
            ShowInfoBox(message);
        }
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    // Resets the answer whether or not the save worked. A No (7) left standing would make
    // IsSaveField drop the quote columns from the next save too.
    FQuoteAnswer = 6;
    if (SaveSucceeded()) {
        SendDeletedNotices(deletedRows);
        announceSaved(approving, valuation, block, serial);
    }
}

// Has work only when a deletion is approved: it clears the rights of the security and takes the
// returned text as the result, where empty means success. In the other cases failure is left
// untouched and the decision goes through.
bool TStockInfoEditForm::DoDecisionWork(bool approve, QString& failure) {
    if (!approve || GetInputFlag() != u"2") {
        return true;
    }
    failure = SecurityRightsCleanUpFailure(edtInterCode->GetAsString().trimmed(), edtReportCode->GetAsString());
    return failure.isEmpty();
}

bool TStockInfoEditForm::otherValuesAllowed() {
    // Brings the page of the control to the front before the message and the focus, so that the
    // user sees the field that is meant. It returns false so that a check can return its result
    // directly.
    const auto refuse = [this](QWidget* control, const QString& message) {
        pgcStock->setCurrentWidget(tsOther);
        ShowInfoBox(message);
        control->setFocus();
        return false;
    };
    // 9999 passes and 10000 is refused, whatever the market or mode.
    if (edtZsssl->GetAsFloat() >= 10000) {
        return refuse(edtZsssl, QStringLiteral("做市商数量不能大于等于10000!"));
    }
    // The transfer fields are required only for market "j", while the dialog is being filled in
    // and not for history. isVisibleTo asks whether the picker would show on its page; isVisible
    // would be false whenever another page is in front, and the check would be skipped.
    if (fmMarket1->GetValue() != u"j" || !fmDicAttornType->isVisibleTo(tsOther) || historyMode() ||
        (Mode != TEditMode::Add && Mode != TEditMode::Modify && Mode != TEditMode::Copy)) {
        return true;
    }
    const std::pair<TfmListFrame*, const char*> transfers[] = {
        {fmDicAttornType, "请选择转让类型!"}, {fmZrzt, "请选择转让状态!"}, {fmCqcx, "请选择除权除息标志!"}};
    // Stops at the first empty picker, so the user gets one message at a time, in this order.
    for (const auto& [control, message] : transfers) {
        if (control->GetValue().isEmpty()) {
            return refuse(control, QString::fromUtf8(message));
        }
    }
    return true;
}

// A new security on a foreign market takes over the date that market already stands at, which is
// the newest l_date among its securities. Domestic markets keep the date in the dialog.
void TStockInfoEditForm::takeForeignDate() {
    const QString market = fmMarket1->GetValue();
    if (MarketInfoA(market).vc_country_no == u"CN") {
        return;
    }
    QString date =
        ExecuteSQL(QStringLiteral("select max(l_date) from Tstockinfo t where t.c_market_no=") + QuotedStr(market))
            .toString();
    // With no dated security on the market yet, its local date is worked out from the server clock
    // and the difference in time zones. With the system at 8 and the market at -5 the shift is -13
    // hours, so 10:00 here is 21:00 of the previous day there.
    if (date.isEmpty() || date == u"0") {
        date = ExecuteSQL(QStringLiteral("select to_char((sysdate + (en_time_zone - (select en_time_zone From "
                                         "tsysteminfo)) / 24), 'yyyymmdd') MarketTime  from tmarketinfo where "
                                         "c_market_no =") +
                          QuotedStr(market))
                   .toString();
    }
    edtDate->SetAsString(date);
}

// Reminds the user to maintain a repo ratio and does not hold up the save. It stays silent once
// thgratio has a row of parameter type 4 for the security.
void TStockInfoEditForm::remindRepoRatio() const {
    const int ratios = ExecuteSQL(QStringLiteral("select count(*) from thgratio where vc_inter_code =") +
                                  QuotedStr(edtInterCode->GetAsString()) + QStringLiteral("and c_parameter_type =") +
                                  QStringLiteral("4"))
                           .toInt();
    if (ratios != 0) {
        return;
    }
    const QString market = fmMarket1->GetValue();
    QStringList codes;
    if (market == u"1") {
        codes = {QStringLiteral("888880")};
    } else if (market == u"2") {
        codes = {QStringLiteral("131990"), QStringLiteral("131991")};
    }
    for (const QString& code : codes) {
        // Only the first six characters of the frozen code count: on market "1" a frozen code of
        // 888880 plus a suffix brings the reminder, unless the report code is 888880 itself. Six
        // characters can match one code at most, so the message appears once. On other markets the
        // list is empty.
        if (edtReportCode->GetAsString() != code && edtFrozenCode->GetAsString().left(6) == code) {
            ShowInfoBox(QStringLiteral("后续请维护该债券的回购质押比例,否则下委托找不到质押比例会导致委托不能下！"));
        }
    }
}

// Decides from mode, review setting and flag whether tstockinfo really gained or changed a row.
// Without review the dialog's own save counts; with review only the approval does. Called after a
// successful save only.
void TStockInfoEditForm::announceSaved(bool approving, bool valuation, QString& block, QString& serial) {
    const QString flag = Mode == TEditMode::Check ? GetInputFlag() : QString();
    const QString interCode = edtInterCode->GetAsString().trimmed();
    // A refused entry changed nothing in tstockinfo: it is neither announced nor adjusted for.
    const bool modified =
        ((Mode == TEditMode::Modify || Mode == TEditMode::ModifyPending) && !ReviewOn) || (approving && flag == u"3");
    const bool added =
        ((Mode == TEditMode::Add || Mode == TEditMode::Copy) && !ReviewOn) || (approving && flag == u"1");
    if (modified) {
        AdjustInstructions(interCode);
    }
    if (added) {
        SysSendMsg(QStringLiteral("TStockInfo|") + interCode, 1);
        // Kinds 1 and 2 mean that the share capital was also copied to the row of the assign code,
        // so that security is announced as well.
        if (FShareSyncKind == 1 || FShareSyncKind == 2) {
            SysSendMsg(QStringLiteral("TStockInfo|") + edtAssignCode->GetAsString(), 1);
        }
    }
    // Kind "1" stands for an addition and "2" for a modification. After an approved deletion both
    // flags are false, so the block built before the save is kept as it is.
    if (valuation && (added || modified)) {
        BuildStockValuation(interCode, fmDicAssetClass->GetValue(), fmStockType1->GetValue(),
                            added ? QStringLiteral("1") : QStringLiteral("2"), block, serial);
    }
    // An entry that only went into the review queue must not start a valuation; its approval will.
    if (approving || !ReviewOn) {
        RunStockValuation(block, serial);
    }
}

// Converts the controls from the units shown to the units stored, so from here on the dialog holds
// stored values. A ratio shown as 12.34 percent becomes 0.1234. The value is read before the
// precision changes and written after it.
void TStockInfoEditForm::DoBeforeSave() {
    for (TQmEdit* ratio : {edtUpRatio, edtDownRatio, edtEstimateProb, edtVenueEstimateProb, edtInitEstimateProb}) {
        // Two more decimals, so that the fraction keeps every digit shown in percent.
        const double shown = ratio->GetAsFloat();
        ratio->SetNumericPrec(8);
        ratio->SetAsFloat(shown / 100);
    }
    // Market "5" shows these amounts in hundreds: 12.34 is stored as 1234. The limits are changed
    // to the stored scale before the value is set. Precision 0 also tells storedAmount that the
    // conversion is done.
    if (fmMarket1->GetValue() == u"5") {
        for (TQmEdit* amount : {edtTotalAmount, edtTurnoverAmount, edtNearAmount, edtBuyUnit, edtSaleUnit}) {
            const double shown = amount->GetAsFloat();
            const bool unit = amount == edtBuyUnit || amount == edtSaleUnit;
            amount->SetNumericPrec(0);
            amount->SetMin(1);
            amount->SetMax(unit ? 1e9 : 1e15);
            amount->SetAsFloat(shown * 100);
        }
    }
    // Zero means not entered. The type's hand flag "1" gives one per hand, otherwise the type's
    // own amount is taken.
    if (edtAmountPerHand->GetAsInteger() == 0) {
        const RStockType type = StockTypeA(fmMarket1->GetValue(), fmStockType1->GetValue());
        edtAmountPerHand->SetAsInteger(type.c_hand_flag == u"1" ? 1 : type.l_amount_per_hand);
    }
}

// Gives an amount as it will be stored, before or after DoBeforeSave. Precision 2 on market "5"
// means the control still shows hundreds; after the conversion it has precision 0 and its text is
// final. Rounding matters: 0.29 * 100 is slightly below 29 in floating point and would be cut to
// 28.
QString TStockInfoEditForm::storedAmount(const TQmEdit* edit) const {
    if (fmMarket1->GetValue() == u"5" && edit->NumericPrec() == 2) {
        return QString::number(qRound64(edit->GetAsFloat() * 100));
    }
    return edit->GetAsString();
}

// Returns how share capital is copied to the assign code: 0 not at all, 1 every changed amount, 2
// only changed amounts that are not zero. It is 0 when parameter 60113 is off or the security is
// its own assign code.
int TStockInfoEditForm::AskShareCapitalSync() {
    if (!GetSysParameter(60113, true) || edtAssignCode->GetAsString() == edtInterCode->GetAsString()) {
        return 0;
    }
    bool changed = false;
    bool zeroed = false;
    for (const auto& [edit, old] :
         {std::pair{edtTotalAmount, FOldTotalAmount}, std::pair{edtTurnoverAmount, FOldTurnoverAmount},
          std::pair{edtNearAmount, FOldNearAmount}}) {
        // The comparison is between texts, so both sides must be in the stored scale. Comparing
        // the shown 12.34 with an old 1234 would report a change that nobody made.
        const QString now = storedAmount(edit);
        if (now != old) {
            changed = true;
            zeroed = zeroed || now == u"0";
        }
    }
    if (!changed) {
        return 0;
    }
    // The user is asked only if a changed amount is now zero. Going from 1000 to 1200 returns 2 at
    // once; going from 1000 to 0 asks, and Yes gives 1 while No gives 2.
    if (!zeroed) {
        return 2;
    }
    return AskYesNo(2, QStringLiteral("总股本、流通股本、靠档股本中有修改为0的,是否要更新配售关联代码全部股本？\r是:"
                                      "更新全部股本到关联代码;否:只更新不为0的股本到关联代码"))
               ? 1
               : 2;
}

// Builds the updates that copy changed amounts to the assign code, in tstockinfo and
// tstockmarketinfo alike. It takes the controls' text as it stands, so it relies on DoBeforeSave
// having converted the amounts.
QString TStockInfoEditForm::BuildAssignShareSQL(int kind) const {
    if (kind == 0) {
        return QString();
    }
    QString columns;
    QString values;
    for (const auto& [edit, old, column] : {std::tuple{edtTotalAmount, FOldTotalAmount, "l_total_amount,"},
                                            std::tuple{edtTurnoverAmount, FOldTurnoverAmount, "l_turnover_amount,"},
                                            std::tuple{edtNearAmount, FOldNearAmount, "l_near_amount,"}}) {
        const QString now = edit->GetAsString();
        // With kind 2, a total changed from 1000 to 1200 is copied while a near amount changed
        // from 500 to 0 is left out.
        if (now != old && (kind == 1 || now != u"0")) {
            columns += QString::fromLatin1(column);
            values += ColumnLiteral(false, now) + u',';
        }
    }
    const QString assign = QuotedStr(edtAssignCode->GetAsString());
    // Closing the list with vc_inter_code, set to the value it already has, takes up the trailing
    // comma. It also keeps the statement valid when no amount was picked, as when the only change
    // is to zero under kind 2. Only the row of the current business date is touched.
    const QString tail = columns + QStringLiteral("vc_inter_code)=(select ") + values + assign +
                         QStringLiteral(" from dual) where vc_inter_code = ") + assign +
                         QStringLiteral(" and l_date= ") + QString::number(GetBusinessDate()) + u';';
    return QStringLiteral(" update tstockinfo set (") + tail + QStringLiteral(" update tstockmarketinfo set (") + tail;
}

// Returns true when at least one linked code is missing, not when all exist. The message gets its
// heading in either case, so callers must go by the result and not by the text.
bool TStockInfoEditForm::CheckLinkCodesExist(QString& message) const {
    message = QStringLiteral("不存在以下关联代码,请手工添加\r");
    bool found = false;
    const QString interCode = edtInterCode->GetAsString().trimmed();
    const std::pair<TQmEdit*, const char*> codes[] = {
        {edtFrozenCode, "委托冻结代码"},        {edtRelativeFrozenCode, "关联冻结代码"},
        {edtAssignCode, "风控关联代码"},        {edtAssetRelativeCode, "估值关联代码"},
        {edtMatchRelative1Code, "配对代码[1]"}, {edtMatchRelative2Code, "配对代码[2]"}};
    for (const auto& [edit, caption] : codes) {
        const QString code = edit->GetAsString();
        // A code equal to the security's own is accepted without a lookup, since a security being
        // added is not stored yet.
        if (code != interCode && StockInfoA(code).vc_inter_code.isEmpty()) {
            found = true;
            message += QString::fromUtf8(caption) + code + u'\r';
        }
    }
    return found;
}

// Collects the statements that go with an addition. Their order counts: the history rows come
// before the market row statements, because foreignHistorySQL moves whatever market row of this
// security lies on the dialog's date.
QString TStockInfoEditForm::GetAddExtraSQL() {
    const QString market = QuotedStr(fmMarket1->GetValue());
    const QString interCode = QuotedStr(edtInterCode->GetAsString());
    QString sql;
    // An approved addition is dated with the business day of the approval, not with the day it was
    // entered.
    if (Mode == TEditMode::Check) {
        const QString date = QString::number(GetBusinessDate());
        sql += QStringLiteral(" update tstockinfo set (l_date,l_add_date)=(select ") + date + u',' + date +
               QStringLiteral(" from dual )where c_market_no=") + market + QStringLiteral(" and vc_inter_code=") +
               interCode + u';';
    }
    sql += BuildAssignShareSQL(FShareSyncKind);
    // The history of a foreign security is filled only when it is entered. The mode is tested
    // first, so an approval does not run the query.
    if (Mode != TEditMode::Check &&
        ExecuteSQL(
            QStringLiteral("select count(1) from tmarketinfo a where a.vc_country_no <> 'CN' and a.c_market_no =") +
            market)
                .toString() != u"0") {
        sql += foreignHistorySQL();
    }
    return sql + GetStockMarketInfoSQL(edtInterCode->GetAsString());
}

// Fills the trade days before the dialog's date with copies of the new row. The end date itself is
// excluded: with a start on Monday and an end on Thursday, the candidates are Monday to Wednesday.
QString TStockInfoEditForm::foreignHistorySQL() const {
    const QString market = QuotedStr(fmMarket1->GetValue());
    const QString interCode = QuotedStr(edtInterCode->GetAsString());
    const int end = edtDate->GetAsString().toInt();
    // The same column list is used in the insert and in the select, so values are matched by name
    // whatever the order of columns in the tables. It follows that each column of both target
    // tables must also exist in tstockinfo.
    const auto columnsOf = [](const char* table) {
        return CatalogueColumns(QStringLiteral("select column_name from user_tab_columns  where table_name = '") +
                                    QString::fromLatin1(table) + QStringLiteral("' order by column_name "),
                                QString::fromLatin1(table));
    };
    const QString history = columnsOf("THISSTOCKINFO");
    const QString marketRow = columnsOf("TSTOCKMARKETINFO");
    QString sql;
    const int start = ExecuteSQL(QStringLiteral(" select  sf_get_tradedate(sf_init_date,-1,2,") + market +
                                 QStringLiteral(") from dual"))
                          .toInt();
    // A start that cannot be read becomes 0 and ends the loop before it begins. Days are stepped
    // with DateIntAddDays because adding 1 to a yyyymmdd number breaks at the end of a month.
    for (int day = start; day > 0 && day < end; day = DateIntAddDays(day, 1)) {
        // Days that already have a history row are left alone, so existing quotes are not
        // overwritten. The query runs only for trade days, one for each.
        if (!IsMarketTradeDay(day, fmMarket1->GetValue()) ||
            ExecuteSQL(QStringLiteral("select count(1) from thisstockinfo a where a.vc_report_code = ") +
                       QuotedStr(edtReportCode->GetAsString()) + QStringLiteral(" and a.c_market_no = ") + market +
                       QStringLiteral("and  a.l_date = ") + QString::number(day))
                    .toString() != u"0") {
            continue;
        }
        const QString a = QString::number(day);
        const QString e = QString::number(end);
        // The copy arrives with the date of tstockinfo, expected to equal the dialog's date, and
        // the next update moves it to the past day. Each copy must be moved before the next is
        // inserted, or the update would catch two rows at once.
        sql += QStringLiteral(" insert into thisstockinfo   (") + history + QStringLiteral(")         select ") +
               history + QStringLiteral(" from tstockinfo where    vc_inter_code =    ") + interCode + u';';
        sql += QStringLiteral(" update thisstockinfo set l_date =") + a + QStringLiteral(" where l_date =") + e +
               QStringLiteral(" and vc_inter_code =") + interCode + u';';
        sql += QStringLiteral(" insert into tstockmarketinfo  (") + marketRow + QStringLiteral(")  select ") +
               marketRow + QStringLiteral(" from tstockinfo where  vc_inter_code = ") + interCode + u';';
        sql += QStringLiteral(" update tstockmarketinfo set l_date =") + a + QStringLiteral(" where l_date =") + e +
               QStringLiteral(" and vc_inter_code =") + interCode + u';';
    }
    return sql;
}

// In history mode only three prices of that day's market row follow the saved row. Otherwise the
// share capital copy is added and the day's market row is rebuilt from tstockinfo.
QString TStockInfoEditForm::GetModifyExtraSQL() {
    const QString interCode = QuotedStr(edtInterCode->GetAsString());
    if (historyMode()) {
        return QStringLiteral("update tstockmarketinfo set en_fair_price2=") +
               ColumnLiteral(false, edtFairprice2->GetAsString()) + QStringLiteral(" ,en_last_price=") +
               ColumnLiteral(false, edtLastPrice->GetAsString()) + QStringLiteral(",en_yesterday_close_price=") +
               ColumnLiteral(false, edtYesterdayClosePrice->GetAsString()) + QStringLiteral(" where l_date =") +
               ColumnLiteral(false, edtDate->GetAsString()) + QStringLiteral(" and vc_inter_code=") + interCode + u';';
    }
    // The share-capital copy goes with every modify; only the day's market row depends on the count.
    QString sql = BuildAssignShareSQL(FShareSyncKind);
    const QString date = ColumnLiteral(false, edtDate->GetAsString());
    // The count covers the whole date, not this security: once the table holds any row for the
    // day, the security's own row is written, even if it had none before.
    if (ExecuteSQL(QStringLiteral(" select count(1) from tstockmarketinfo where l_date = ") + date).toInt() > 0) {
        // The old row is deleted first so that the rebuilt one does not stand beside it.
        sql += QStringLiteral(" delete from tstockmarketinfo where vc_inter_code = ") + interCode +
               QStringLiteral(" and l_date = ") + date + u';' +
               GetTableMarketInfoSQL(edtInterCode->GetAsString(), QStringLiteral("tstockinfo"), QStringLiteral("1=1"));
    }
    return sql;
}

// After a No (7) all ten quote columns stay out of the save, including those that did not differ.
// The yield ratio is not among them and is still saved.
bool TStockInfoEditForm::IsSaveField(const QString& fieldName, QString& value) {
    if (FQuoteAnswer == 7 && kQuoteFields.contains(fieldName.toLower())) {
        return false;
    }
    return TfrmBaseMgntOptTemplate::IsSaveField(fieldName, value);
}

// A keyword may carry a comparison after the column: "vc_report_code|rightlike" is looked up as
// vc_report_code. Whole names are compared, and the empty part before a leading semicolon is
// skipped.
bool TStockInfoEditForm::IsLoadField(const QString& keyword) {
    const QString field = keyword.section(u'|', 0, 0).toLower();
    return !FSkipLoadFields.split(u';', Qt::SkipEmptyParts).contains(field);
}

// Before a modification is approved, compares the quotes in the queued entry with those now in
// tstockinfo and lets the approver choose. Yes writes the queued values, No leaves the stored
// quotes alone, and Cancel is the only answer that returns false.
bool TStockInfoEditForm::ConfirmQuoteOverwrite() {
    if (Mode != TEditMode::Check || GetInputFlag() != u"3") {
        return true;
    }
    const QString interCode = edtInterCode->GetAsString();
    const QString select = QStringLiteral("select en_last_price,en_max_price,en_min_price, "
                                          "en_avg_price,en_reference_price,en_uplimited_price,en_downlimited_price, "
                                          "c_stop_flag,en_yield_ratio,en_yesterday_close_price,en_open_price from  "
                                          "TSTOCKINFO where vc_inter_Code =") +
                           QuotedStr(interCode);
    const auto stored = ExecuteSQLQuery(select);
    // A missing row is reported but does not stop the approval, since there is nothing to compare
    // with.
    if (stored->Eof()) {
        ShowInfoBox(QStringLiteral("取行情数据失败,数据库中不存在证券内码为[") + interCode + QStringLiteral("]的记录") +
                    QStringLiteral("\r\n") + QStringLiteral(" 出错Sql:") + select);
        return true;
    }
    // Ties a column to its message line and its edit. The edit is null for the stop flag, which is
    // shown in a picker and set separately below.
    struct TQuote {
        const char* field;
        const char* line;
        TQmEdit* edit;
    };
    const TQuote quotes[] = {
        {"en_last_price", "最新价格：复核表值[%1] ---> 数据库表值[%2]", edtLastPrice},
        {"en_max_price", "今最高价：复核表值[%1] ---> 数据库表值[%2]", edtMaxPrice},
        {"en_min_price", "今最低价：复核表值[%1] ---> 数据库表值[%2]", edtMinPrice},
        {"en_avg_price", " 平均价：复核表值[%1] ---> 数据库表值[%2]", edtAvgPrice},
        {"en_reference_price", "参考价格：复核表值[%1] ---> 数据库表值[%2]", edtReferencePrice},
        {"en_uplimited_price", "涨停板价格：复核表值[%1] ---> 数据库表值[%2]", edtUpLimitedPrice},
        {"en_downlimited_price", "跌停板价格：复核表值[%1] ---> 数据库表值[%2]", edtDownLimitedPrice},
        {"c_stop_flag", "停牌标志：复核表值[%1] ---> 数据库表值[%2]", nullptr},
        {"en_yesterday_close_price", "昨收盘价格：复核表值[%1] ---> 数据库表值[%2]", edtYesterdayClosePrice},
        {"en_open_price", "今开盘价格：复核表值[%1] ---> 数据库表值[%2]", edtOpenPrice},
    };
    const auto queued = [this](const char* field) {
        return DataSet->FieldByName(QString::fromLatin1(field))->AsString();
    };
    QString text = QStringLiteral("相关行情字段值更新如下:\r\n");
    bool differs = false;
    for (const TQuote& quote : quotes) {
        const QString mine = queued(quote.field);
        const QString theirs = stored->FieldByName(QString::fromLatin1(quote.field))->AsString();
        if (mine != theirs) {
            differs = true;
            text += QStringLiteral("\r\n") + QString::fromUtf8(quote.line).arg(mine, theirs);
            // Remembers the column for IsLoadField, which then answers false for it.
            FSkipLoadFields += u';' + QString::fromLatin1(quote.field);
        }
    }
    // The yield ratio is compared with the value on the screen, not with the database, as its
    // message says.
    if (queued("en_yield_ratio") != edtYieldRatio->GetAsString()) {
        differs = true;
        text +=
            QStringLiteral("\r\n") + QStringLiteral("收益率：复核表值[%1] ---> 界面上显示的值(最新价/昨收盘价-1)[%2]")
                                         .arg(queued("en_yield_ratio"), edtYieldRatio->GetAsString());
    }
    if (!differs) {
        return true;
    }
    text += QStringLiteral("\r\n\r\n") + QStringLiteral("是否确定用该复核表值覆盖数据库值?") + QStringLiteral("\r\n") +
            QStringLiteral("点击'是'则以该复核表值进行更新,'否'则上述字段值不会被更新到数据库");
    using namespace mavu::host;
    // The second button, No, is the default, so pressing Enter keeps the stored quotes.
    FQuoteAnswer = UiDriver::instance().messageBox(text, QStringLiteral("证券行情修改复核提示"),
                                                   MbFlag::YesNoCancel | MbFlag::IconQuestion | MbFlag::DefaultButton2);
    if (FQuoteAnswer == MbResult::Cancel) {
        return false;
    }
    // Puts the queued values into all the quote controls, so that the save writes what was
    // approved. On No the controls stay as they are, and IsSaveField holds the columns back
    // instead.
    if (FQuoteAnswer == MbResult::Yes) {
        edtYieldRatio->SetAsString(queued("en_yield_ratio"));
        for (const TQuote& quote : quotes) {
            if (quote.edit) {
                quote.edit->SetAsString(queued(quote.field));
            }
        }
        fmDicStopFlag->SetValue(queued("c_stop_flag"));
    }
    return true;
}

// Saves a history row and then, if the box is ticked and the prices really changed, has the
// database recalculate the assets of that day. A failed save ends before either.
void TStockInfoEditForm::saveHistory(QObject* sender) {
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (!SaveSucceeded()) {
        return;
    }
    FNewPrices = pricesText();
    if (!chkRefreshHis->isChecked() || FNewPrices == FOldPrices) {
        return;
    }
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // The call is wrapped in a PL/SQL block so that the procedure can hand back its result through
    // the bound parameters.
    query.SQL().Add(QStringLiteral(" begin "));
    query.SQL().Add(QStringLiteral(" sp_mavu_refresh_hisasset(:l_date_p,:success,:l_error_code); "));
    query.SQL().Add(QStringLiteral(" end; "));
    query.ParamByName(QStringLiteral("l_date_p"))->setAsInteger(edtDate->GetAsString().toInt());
    query.ParamByName(QStringLiteral("success"))->setAsInteger(0);
    query.ParamByName(QStringLiteral("l_error_code"))->setAsInteger(0);
    query.ExecSQL();
    // Despite its name, success is 0 when the refresh worked and anything else when it failed. The
    // user is only warned, because the history row is already saved.
    if (query.ParamByName(QStringLiteral("success"))->AsString().toInt() != 0) {
        ShowWarningBox(QStringLiteral("调用存储过程：sp_mavu_refresh_hisasset,刷新历史资产失败,历史日期:") +
                       edtDate->GetAsString() + QStringLiteral(";出错代码:") +
                       query.ParamByName(QStringLiteral("l_error_code"))->AsString());
    }
}
