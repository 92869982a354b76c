/*
 * Shows the list of newly issued securities and handles its delete and import actions. The list's
 * SQL, columns, cell texts and dialogs are gathered into one description, which is handed to the
 * base frame in the constructor, so most list behaviour is set by data rather than by code here.
 * DoInit() turns the menu rights into button states and into a flag that is appended to the dialog
 * text. Deleting either goes to the base frame, for the issue row alone, or runs a longer path
 * that checks holdings, asks again, clears the security, sends table messages and writes a log
 * entry. Import and full delete both end by reloading the list.
 */
#include "basedata/securities/issues/fmIssueStockInfo.h"

#include <QApplication>
#include <QToolButton>

#include "basedata/securities/SecuritiesGridText.h"
#include "basedata/securities/SecurityNotices.h"
#include "basedata/securities/issues/IssueStockInfoProcessDlg.h"
#include "basedata/securities/issues/IssueStockInfoQueryDlg.h"
#include "basedata/securities/issues/ObjStockIssueInfoImport.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

using namespace securities;

// The issue columns besides the key, which IssueStockInfoTable() passes on separately. Each name
// here is also selected from alias A in listSQL(), so a column added to this array needs its place
// in that select as well if the list is to carry it.
const char* const kIssueColumns[] = {
    "EN_EARNEST_RATIO",
    "EN_LOWER_PRICE",
    "EN_UPPER_PRICE",
    "VC_ISSUE_TERM",
    "L_PAY_LIMIT_DATE",
    "L_LOT_DATE",
    "VC_LOCKEDDATE_CONTENT",
    "C_ASSURE_TYPE",
    "C_ATTACH_WARRANT",
    "EN_LOWER_APPLYAMOUNT",
    "EN_UPPER_APPLYAMOUNT",
    "L_UNIT_AMOUNT",
    "EN_ISSUE_RATE",
    "L_REPAY_DAY",
    "C_BID_TYPE",
    "L_END_BID_DATE",
    "L_END_BID_TIME",
    "L_PRICE_COUNT_LJ",
    "EN_ISSUEAMOUNT_MULTIPLE",
    "EN_PRICE_UNIT_LJ",
    "VC_OFFERING_CODE",
    "L_WARRANT_PER_HAND",
    "C_BID_TARGET",
    "L_ISSUE_AMOUNT",
    "EN_BID_RATIO",
    "C_APPLY_TYPE",
    "L_DATE",
    "L_BEGIN_BID_DATE",
    "L_BEGIN_BID_TIME",
    "EN_EARNEST_BALANCE",
    "EN_TBBWC",
    "L_TBBWLJSL",
    "L_RGSL_ZJ",
    "L_FXL_ZJ",
    "EN_ZBBW",
    "EN_BJBW",
    "L_SCZBSL",
    "L_SCZBSL_ZJ",
    "L_RGBS",
    "L_RGBS_ZJ",
    "EN_LOWER_TBAMOUNT",
    "EN_UPPER_TBAMOUNT",
    "EN_LOWER_DYBWAMOUNT",
    "EN_UPPER_DYBWAMOUNT",
    "C_APPLY_MUST",
    "L_SECONDARY_DATE",
    "L_BJZBBS",
    "L_SUPERVENTION_NO",
    "EN_ELIMINATE_PRICE",
    "VC_REMARK",
    "EN_SXFL",
    "C_AMOUNTCONTROL_MODE",
};

// Starts from the issue rows and outer-joins the rest, Oracle style: an issue without a security,
// bond or issuer row still appears, with those columns null. L_BEGIN_BID_DATE and L_END_BID_DATE
// are each selected twice, the second time under an INQUERY name, so that gridTexts() can give the
// same date two different display rules. The two flag columns are constants, the same text in
// every row.
QString listSQL() {
    return QStringLiteral(
        " select  A.VC_INTER_CODE,B.C_MARKET_NO,B.VC_REPORT_CODE,B.VC_STOCK_NAME,B.C_STOCK_TYPE,D.VC_ISSUER_NAME,"
        "D.L_ISSUER_ID,A.L_ISSUE_AMOUNT,A.EN_EARNEST_RATIO,A.EN_EARNEST_BALANCE,A.EN_LOWER_PRICE,A.EN_UPPER_PRICE,"
        "A.VC_ISSUE_TERM,A.L_PAY_LIMIT_DATE,A.L_LOT_DATE,A.VC_LOCKEDDATE_CONTENT,A.C_ASSURE_TYPE,A.C_ATTACH_WARRANT,"
        "A.EN_LOWER_APPLYAMOUNT,A.EN_UPPER_APPLYAMOUNT,A.L_UNIT_AMOUNT,A.EN_ISSUE_RATE,A.L_REPAY_DAY,"
        "A.L_PRICE_COUNT_LJ,A.EN_ISSUEAMOUNT_MULTIPLE,A.EN_PRICE_UNIT_LJ,A.VC_OFFERING_CODE,A.L_WARRANT_PER_HAND,"
        "A.C_BID_TYPE,A.C_BID_TARGET,A.L_END_BID_DATE,A.L_END_BID_TIME,A.L_END_BID_DATE INQUERY_END_DATE,"
        "A.EN_BID_RATIO,A.C_APPLY_TYPE,A.L_DATE,A.L_BEGIN_BID_DATE,A.L_BEGIN_BID_DATE INQUERY_BEGIN_DATE,"
        "A.L_BEGIN_BID_TIME,A.EN_TBBWC,A.L_TBBWLJSL,A.L_RGSL_ZJ,A.L_FXL_ZJ,A.EN_ZBBW,A.EN_BJBW,A.L_SCZBSL,"
        "A.L_SCZBSL_ZJ,A.L_RGBS,A.L_RGBS_ZJ,A.EN_LOWER_TBAMOUNT,A.EN_UPPER_TBAMOUNT,A.EN_LOWER_DYBWAMOUNT,"
        "A.EN_UPPER_DYBWAMOUNT,A.C_APPLY_MUST,A.L_BJZBBS,A.L_SECONDARY_DATE,A.L_SUPERVENTION_NO,"
        "A.EN_ELIMINATE_PRICE,A.VC_REMARK,A.EN_SXFL,A.C_AMOUNTCONTROL_MODE,C.C_PAY_INTEREST_TYPE,C.C_INTEREST_TYPE,"
        "C.EN_YEAR_RATE,C.EN_PAY_INTEVAL,C.EN_EXIST_LIMITE,C.C_OUTER_APPRAISE,C.L_BEGINCAL_DATE,"
        "C.C_INVESTOR_OPERATION_TYPE,C.C_PUBLISHER_OPERATION_TYPE,C.L_CHANGE_BEGIN_DATE,C.L_CHANGE_END_DATE,C.L_YEAR,"
        "C.L_TIMES,C.L_STARTCAL_DATE,B.VC_CURRENCY_NO,B.VC_TRADE_CURRENCY_NO,B.VC_RIC_CODE,B.VC_BLOOMBERG_CODE,"
        "B.VC_CUSIP_CODE,B.VC_SEDOL_CODE,B.VC_INTERNATIONAL_CODE,B.VC_ASSIGN_CODE,B.VC_ASSET_RELATIVE_CODE,"
        "B.L_UNDERWRITER_ID,'正常' vc_input_flag, '正常' vc_check_flag "
        "FROM TSTOCKISSUEINFO A, TSTOCKINFO B, TBONDPROPERTY C, TISSUER D WHERE A.VC_INTER_CODE = B.VC_INTER_CODE(+)"
        "   AND A.VC_INTER_CODE = C.VC_INTER_CODE(+)"
        "   AND B.L_COMPANY_ID = D.L_ISSUER_ID(+)   ");
}

// Compares with lower-case "a" exactly. A row whose security is missing has a null type from the
// outer join and so does not count as a subscription.
bool subscription(const TRowField& row) {
    return row(QStringLiteral("C_STOCK_TYPE")) == u"a";
}

/// "N/A" on a subscription row (type a, which has no bond terms), else the inner text; with `keepNull` an empty
/// value stays empty.
TFieldText notForSubscription(const TFieldText& inner, bool keepNull = false) {
    // The formatter is captured by copy because the returned function lives on after the `inner`
    // reference has ended.
    return [inner, keepNull](const QString& text, const TRowField& row) {
        // Tested before the row type, so with `keepNull` an empty value on a type a row gives an
        // empty cell and not "N/A". Without it, an empty value on such a row still reads "N/A".
        if (keepNull && text.isEmpty()) {
            return QString();
        }
        return subscription(row) ? QStringLiteral("N/A") : inner(text, row);
    };
}

/// The text when `shown` holds for the row and the value is not empty, else nothing.
TFieldText shownWhen(const TFieldText& inner, bool (*shown)(const TRowField&)) {
    return [inner, shown](const QString& text, const TRowField& row) {
        // The inner formatter runs only when both tests pass, so it gets neither an empty value
        // nor a row of the wrong kind.
        return !text.isEmpty() && shown(row) ? inner(text, row) : QString();
    };
}

/// The number × factor with `decimals` decimals; "0" for an empty value.
TFieldText zeroWhenEmpty(int decimals, double factor) {
    // The number formatter is built once, when the function is made, and reused for each cell. It
    // is bypassed for empty text, which therefore reads "0" without decimals.
    return [format = NumberFormat(decimals, factor)](const QString& text, const TRowField& row) {
        return text.isEmpty() ? QStringLiteral("0") : format(text, row);
    };
}

// Anything but "1" reads as no, and that includes an empty value.
TFieldText yesWhenOne() {
    return [](const QString& text, const TRowField&) {
        return text == u"1" ? QStringLiteral("是") : QStringLiteral("否");
    };
}

// Maps field names to the functions that turn a stored value into cell text. Ratios are stored as
// fractions and shown as percentages: with factor 100 a stored 0.05 reads as 5 percent. Some
// functions need other fields of the same row, mainly C_MARKET_NO and C_STOCK_TYPE, so these must
// stay in the select even if their columns are taken off the grid.
TFieldTexts gridTexts() {
    const TFieldText date = DateFormat();
    const TFieldText time = TimeFormat();
    // Must stay without captures, since shownWhen() takes a plain function pointer and only a
    // captureless lambda converts to one.
    auto interbank = [](const TRowField& row) { return row(QStringLiteral("C_MARKET_NO")) == u"5"; };
    return {
        {QStringLiteral("c_market_no"), MarketNames()},
        {QStringLiteral("c_stock_type"),
         [](const QString& text, const TRowField& row) {
             return StockTypeA(row(QStringLiteral("C_MARKET_NO")), text).vc_stocktype_name;
         }},
        {QStringLiteral("vc_currency_no"), CurrencyNames()},
        {QStringLiteral("vc_trade_currency_no"), CurrencyNames()},
        {QStringLiteral("en_earnest_ratio"), NumberFormat(2, 100)},
        {QStringLiteral("en_year_rate"), NumberFormat(6, 100)},
        {QStringLiteral("en_issue_rate"), zeroWhenEmpty(6, 100)},
        {QStringLiteral("en_sxfl"), zeroWhenEmpty(4, 100)},
        {QStringLiteral("en_bid_ratio"), NumberFormat(10, 100)},
        {QStringLiteral("l_pay_limit_date"), date},
        {QStringLiteral("l_lot_date"), date},
        {QStringLiteral("l_startcal_date"), date},
        {QStringLiteral("l_begincal_date"), date},
        {QStringLiteral("l_change_begin_date"), date},
        {QStringLiteral("l_change_end_date"), date},
        {QStringLiteral("l_secondary_date"), date},
        {QStringLiteral("l_begin_bid_date"), shownWhen(date, interbank)},
        {QStringLiteral("l_end_bid_date"), shownWhen(date, interbank)},
        {QStringLiteral("inquery_begin_date"), shownWhen(date, subscription)},
        {QStringLiteral("inquery_end_date"), shownWhen(date, subscription)},
        {QStringLiteral("l_begin_bid_time"), shownWhen(time, subscription)},
        {QStringLiteral("l_end_bid_time"), shownWhen(time, subscription)},
        {QStringLiteral("c_assure_type"), yesWhenOne()},
        {QStringLiteral("c_attach_warrant"), yesWhenOne()},
        {QStringLiteral("c_apply_must"), YesNoText()},
        {QStringLiteral("c_amountcontrol_mode"),
         CodeNames("1|(申购数量-最低数量)必须是累进数量的整数倍,2|最低数量或超过最低数量时必须是累进数量的整数倍")},
        {QStringLiteral("c_pay_interest_type"), notForSubscription(DictionaryNames(10081))},
        {QStringLiteral("c_interest_type"), notForSubscription(DictionaryNames(40359))},
        {QStringLiteral("c_investor_operation_type"), notForSubscription(DictionaryNames(10072))},
        {QStringLiteral("c_publisher_operation_type"), notForSubscription(DictionaryNames(10074))},
        {QStringLiteral("c_outer_appraise"), DictionaryNames(110000)},
        {QStringLiteral("c_bid_type"), notForSubscription(DictionaryNames(40382), true)},
        {QStringLiteral("c_bid_target"), notForSubscription(DictionaryNames(60023), true)},
        {QStringLiteral("c_apply_type"), DictionaryNames(60613)},
    };
}

// A free function, because its result is an argument of the base constructor and no frame object
// exists yet at that point. The members are named initializers, which C++ requires in the order of
// their declaration, so a new one cannot be put in just anywhere.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmIssueStockInfo"),
        .listSQL = listSQL(),
        .table = IssueStockInfoTable(),
        .columns = {GridColumn(u"证券内码", "VC_INTER_CODE", 80).hidden(),
                    GridColumn(u"交易市场", "C_MARKET_NO", 80),
                    GridColumn(u"证券代码", "VC_REPORT_CODE", 80),
                    GridColumn(u"RIC", "VC_RIC_CODE", 80),
                    GridColumn(u"Bloomberg", "VC_BLOOMBERG_CODE", 90),
                    GridColumn(u"CUSIP", "VC_CUSIP_CODE", 80),
                    GridColumn(u"SEDOL", "VC_SEDOL_CODE", 80),
                    GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 110),
                    GridColumn(u"证券名称", "VC_STOCK_NAME", 120),
                    GridColumn(u"证券类别", "C_STOCK_TYPE", 80),
                    GridColumn(u"币种", "VC_CURRENCY_NO", 70),
                    GridColumn(u"交易币种", "VC_TRADE_CURRENCY_NO", 70),
                    GridColumn(u"发行人", "VC_ISSUER_NAME", 160),
                    GridColumn(u"发行总量", "L_ISSUE_AMOUNT", 110),
                    GridColumn(u"定金比例(%)", "EN_EARNEST_RATIO", 90),
                    GridColumn(u"价格下限", "EN_LOWER_PRICE", 90),
                    GridColumn(u"价格上限", "EN_UPPER_PRICE", 90),
                    GridColumn(u"缴款截止日", "L_PAY_LIMIT_DATE", 90),
                    GridColumn(u"中签日", "L_LOT_DATE", 90),
                    GridColumn(u"锁定期信息", "VC_LOCKEDDATE_CONTENT", 90),
                    GridColumn(u"是否附送权证", "C_ATTACH_WARRANT", 90),
                    GridColumn(u"每手附赠权证数量", "L_WARRANT_PER_HAND", 110),
                    GridColumn(u"网下申购数量下限", "EN_LOWER_APPLYAMOUNT", 120),
                    GridColumn(u"网下申购数量上限", "EN_UPPER_APPLYAMOUNT", 120),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
                    GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden(),
                    GridColumn(u"承销机构", "L_UNDERWRITER_ID", 90),
                    GridColumn(u"网下申购类别", "C_APPLY_TYPE", 100),
                    GridColumn(u"当前日期", "L_DATE", 80),
                    GridColumn(u"备注", "VC_REMARK", 160)},
        .fieldTexts = gridTexts(),
        .dialogs = TemplateDialogs<TfrmIssueStockInfoProcessDlg, TfrmIssueStockInfoQueryDlg>(),
        .caption = QStringLiteral("发行证券"),
        .orderBy = QStringLiteral(" order by c_market_no,vc_inter_code "),
        .logKind = 5,
        .titleLayoutMenu = true,
    };
}

// Returns its own string, so the value stays usable after the data set has moved or been reloaded.
QString fieldOf(const TQmDataSet* row, const char* name) {
    return row->FieldByName(QString::fromLatin1(name))->AsString();
}

} // namespace

// Describes the table with VC_INTER_CODE as its key and the columns of kIssueColumns;
// description() uses it as the table of this list.
TSQLParam IssueStockInfoTable() {
    QStringList columns;
    for (const char* column : kIssueColumns) {
        columns.append(QString::fromLatin1(column));
    }
    return DescribeTable(QStringLiteral("TSTOCKISSUEINFO"), {QStringLiteral("VC_INTER_CODE")}, columns);
}

TfmIssueStockInfoFrame::TfmIssueStockInfoFrame(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnStockIssueImport(
          NewBarButton(tbrExtraBtn, QStringLiteral("btnStockIssueImport"), QStringLiteral("证券发行信息导入(&I)"))) {
    // Drops every connection from the button's click to this frame, so that one click does not
    // also run a handler connected earlier by the base class. It has to come before the next
    // connect, which it would otherwise remove too.
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnStockIssueImport, &QToolButton::clicked, this, reported([this] { btnStockIssueImportClick(); }));
}

TfmIssueStockInfoFrame::~TfmIssueStockInfoFrame() = default;

// Runs the base initialisation first, so the settings made here have the last word. With rights
// "12" add and delete are visible, CanCheck is true and DialogText is the parameters plus ";1;";
// with rights "2" the two buttons are hidden and the suffix is ";0;".
void TfmIssueStockInfoFrame::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
    // Parameters that contain "InsMgnt" use the rights of menu 3316; otherwise the menu number is
    // the first part before a semicolon.
    const QString menu = params.contains(u"InsMgnt") ? QStringLiteral("3316") : SplitField(params, 0, u';');
    const QString rights = MenuRight().GetExtraRight(menu);
    // The import right is asked of menu 3316 whatever menu opened the frame, so it can differ from
    // the rights read above.
    btnStockIssueImport->setEnabled(HaveExtraRight(QStringLiteral("3316"), QStringLiteral("1")));
    const bool entering = rights.contains(u'1');
    btnAdd->setVisible(entering);
    btnDelete->setVisible(entering);
    CanCheck = rights.contains(u'2');
    DialogText = params + (entering ? QStringLiteral(";1;") : QStringLiteral(";0;"));
}

// The button stays disabled and the wait cursor set until the end, which keeps a second click from
// starting another import while the first runs. Exceptions derived from std::exception are caught
// and shown, so the two lines after the catch undo both states in that case too.
void TfmIssueStockInfoFrame::btnStockIssueImportClick() {
    btnStockIssueImport->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The importer is created at the first click and kept for later ones, while its connection
        // is set up again on each click.
        if (!m_import) {
            m_import = new TStockIssueInfoImport(this);
            m_import->UseADO = false;
        }
        if (!m_import->InitConnection(GetMainDatabaseName())) {
            ShowInfoBox(QStringLiteral("数据导入初始化失败"));
        } else if (m_import->ShowConfig(1)) {
            // There may be no progress window, in which case the import runs without one.
            if (QWidget* progress = m_import->GetProgressForm()) {
                progress->show();
            }
            m_import->Execute();
            // Sent after the import has run and before the reload, so the list is read last and
            // shows the imported rows.
            SysSendMsg(QStringLiteral("tstockinfo"), 0);
            RefreshQuery();
        }
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("证券发行信息导入出错:") + errorMessage(error));
    }
    QApplication::restoreOverrideCursor();
    btnStockIssueImport->setEnabled(true);
}

// Asks whether the security itself goes as well. "No" does not cancel: it deletes through the base
// frame. "Yes" leads to deleteSecurity(), which asks once more before it changes anything.
void TfmIssueStockInfoFrame::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->Eof()) {
        return;
    }
    if (!AskYesNo(1, QStringLiteral("删除证券发行信息是否同步清理证券资料信息？"))) {
        // The class name is needed because this class's own btnDeleteClick() hides the base
        // version that takes an argument.
        TfmBaseMgntTemplateFrame::btnDeleteClick(false);
        return;
    }
    deleteSecurity(fieldOf(queryInfo, "VC_INTER_CODE"), fieldOf(queryInfo, "C_MARKET_NO"),
                   fieldOf(queryInfo, "VC_REPORT_CODE"), fieldOf(queryInfo, "VC_STOCK_NAME"));
}

void TfmIssueStockInfoFrame::deleteSecurity(const QString& interCode, const QString& market, const QString& report,
                                            const QString& name) {
    // Quoted once here, because the value is placed in the statement text twice.
    const QString x = QuotedStr(interCode);
    // Counts the security's rows in two tables and goes on only if both counts are 0. The union
    // merges equal counts, so 3 and 3 sum to 3 and not 6; the result is fit for the test against
    // zero but is no total.
    if (ExecuteSQL(
            QStringLiteral("select sum(inum)from ( select count(*) inum from tfundstock where vc_inter_code = ") + x +
            QStringLiteral(" union ") + QStringLiteral("select count(*) inum from tunitstock where vc_inter_code =") +
            x + u')')
            .toInt() != 0) {
        ShowInfoBox(QStringLiteral("证券[") + report + QStringLiteral("]有持仓，不能删除!"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("即将清理选中证券的全部信息，确定执行该操作吗？"))) {
        return;
    }
    // When the clean-up reports failure, the method ends before any message, log entry or reload.
    if (!DeleteSecurityRights(interCode, report)) {
        return;
    }
    // The three values are joined by bars in the order inter code, market, report code, and the
    // same text serves both keyed messages below.
    const QString keys = interCode + u'|' + market + u'|' + report;
    SysSendMsg(QStringLiteral("TStockInfo|") + keys, 2);
    // These tables are announced by name alone, with 0, while the two messages that carry the keys
    // use 2.
    for (const char* table : {"tfee", "THGRATIO", "TFuturesInfo"}) {
        SysSendMsg(QString::fromLatin1(table), 0);
    }
    SysSendMsg(QStringLiteral("TBONDPROPERTY|") + keys, 2);
    WriteOperateLog(5, QStringLiteral("删除发行证券"), QStringLiteral("删除发行证券:") + report + u'<' + name + u'>');
    RefreshQuery();
}
