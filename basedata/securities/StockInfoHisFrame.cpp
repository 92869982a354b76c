/*
 * Registers and implements the frame that lists daily history rows of THISSTOCKINFO. The
 * constructor sets up the select text, the field description and the grid, while DoInit applies
 * rights, system parameters and the first condition. A query then passes through DoBeforeQuery,
 * which adds the row limit and hands the date range to queryInfo, and DoAfterQuery, which may warn
 * about the row count. QueryClicked and ListOpened carry state between these steps: the first
 * switches on limit and warning, the second lets the fill dialog refresh a list that has been
 * opened.
 */
#include "basedata/securities/StockInfoHisFrame.h"

#include <QCoreApplication>
#include <QToolButton>

#include "basedata/securities/AddHisStockInfo.h"
#include "basedata/securities/StockInfoEdit.h"
#include "basedata/securities/StockInfoHisQuery.h"
#include "basedata/securities/StockInfoSetLists.h"
#include "basedata/securities/StockInfoTable.h"
#include "common/MarketClock.h"
#include "common/Z9Public.h"
#include "common/qmComm.h"
#include "framework/FrameRegistry.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The comma expression runs the registration for its side effect during static initialisation and
// then yields true, so the constant exists only to have a place where the call can run.
const bool registered = (RegisterFrameClass(QStringLiteral("TStockInfoHisFrameForm"),
                                            [](QWidget* owner) { return new TStockInfoHisFrameForm(owner); }),
                         true);

/// The history grid's columns: field, caption, shown.
const struct {
    const char* field;
    const char* caption;
    bool shown;
} kColumns[] = {
    {"L_DATE", "日期", true},
    {"VC_INTER_CODE", "证券内码", false},
    {"C_MARKET_NO", "交易市场", true},
    {"VC_REPORT_CODE", "证券代码", true},
    {"VC_BLOOMBERG_CODE", "BLOOMBERG", true},
    {"VC_RIC_CODE", "RIC", true},
    {"VC_CUSIP_CODE", "CUSIP", true},
    {"VC_SEDOL_CODE", "SEDOL", true},
    {"VC_INTERNATIONAL_CODE", "ISIN", true},
    {"VC_STOCK_NAME", "证券名称", true},
    {"VC_STOCK_SPELL", "证券拼音码", false},
    {"C_STOCK_TYPE", "证券类别", true},
    {"C_ASSET_CLASS", "资产类别", true},
    {"EN_UPLIMITED_PRICE", "涨停板价格", true},
    {"EN_DOWNLIMITED_PRICE", "跌停板价格", true},
    {"C_STOP_FLAG", "停牌标志", true},
    {"EN_LAST_PRICE", "最新价", true},
    {"EN_AVG_PRICE", "平均价格", true},
    {"EN_MAX_PRICE", "今最高价", true},
    {"EN_MIN_PRICE", "今最低价", true},
    {"L_TOTAL_AMOUNT", "总股本", true},
    {"L_TURNOVER_AMOUNT", "流通股本", true},
    {"EN_REPAY_YEAR", "市盈率", true},
    {"EN_YESTERDAY_CLOSE_PRICE", "昨收盘价", true},
    {"EN_OPEN_PRICE", "今开盘价", true},
    {"L_MARKET_DEAL_AMOUNT", "市场成交数量", true},
    {"EN_MARKET_DEAL_BALANCE", "市场成交金额", true},
    {"EN_YIELD_RATIO", "收益率", true},
    {"VC_MIXED_TYPE", "杂项分类", true},
    {"L_NEAR_AMOUNT", "靠档股本", true},
    {"EN_REFERENCE_PRICE", "参考价格", true},
    {"L_PUBLISH_DATE", "发行日期", true},
    {"L_TURNOVER_DATE", "可流通日期", true},
    {"L_TOTAL_LOCK_DAYS", "总锁定天数", true},
    {"L_LEFT_LOCK_DAYS", "可流通剩余天数", true},
    {"VC_STOCK_FULLNAME", "证券全称", true},
    {"L_COMPANY_ID", "发行公司", true},
    {"EN_UPLIMITED_RATIO", "涨停板比例", true},
    {"EN_DOWNLIMITED_RATIO", "跌停板比例", true},
    {"L_UPLIMITED_AMOUNT", "最高数量限额", true},
    {"L_DOWNLIMITED_AMOUNT", "最低数量限额", true},
    {"C_DEFAULT_PRICE", "是否缺省价格", true},
    {"VC_FROZEN_CODE", "委托冻结代码", true},
    {"VC_RELATIVE_FROZEN_CODE", "关联冻结代码", true},
    {"VC_ASSIGN_CODE", "配售关联代码", true},
    {"VC_ASSET_RELATIVE_CODE", "资产关联代码", true},
    {"VC_MATCH_RELATIVE1_CODE", "配对关联代码1", true},
    {"VC_MATCH_RELATIVE2_CODE", "配对关联代码2", true},
    {"VC_REFERENCE_FA_CODE", "参考估值代码", true},
    {"VC_PRICE_RELATIVE_CODE", "行情揭示代码", true},
    {"VC_CONTRACTID_ID", "交易代码", true},
    {"VC_CURRENCY_NO", "币种", true},
    {"EN_FACE_VALUES", "面值(元)", true},
    {"L_LISTING_DATE", "网上上市日期", true},
    {"C_LONG_STOP_FLAG", "长期停牌标志", true},
    {"EN_FAIR_PRICE2", "公允价2(元)", true},
    {"L_MOTHER_COMPANY_ID", "原始权益人", false},
    {"VC_ACTUAL_CODE", "实际证券代码", true},
    {"L_BUY_UNIT", "买入最小单位", true},
    {"L_SALE_UNIT", "卖出最小单位", true},
    {"VC_ISSUE_COUNTRY", "发行国家/地区", true},
    {"VC_RISK_COUNTRY", "风险国家/地区", true},
    {"L_WX_LISTING_DATE", "网下上市日期", true},
    {"L_ADD_DATE", "证券添加日期", true},
    {"VC_BUSIN_CLASSES", "交易的业务分类", true},
    {"EN_ESTIMATE_PROB", "预估中签率", false},
    {"VC_TRADE_CURRENCY_NO", "交易币种", false},
    {"L_UNDERWRITER_ID", "L_UNDERWRITER_ID", true},
    {"VC_ACCOUNTANT_STOCK_CODE", "证券会计编码", false},
    {"C_INTEREST_MODE", "单利复利", false},
    {"VC_FUND_SHR_CLASS", "境外基金级别", true},
    {"EN_RIGHT_PRICE", "复权价格", true},
    {"C_IPO_MARKETCAP", "按市值申购", true},
    {"C_ATTORN_TYPE", "转让类型", true},
    {"C_ZRZT", "转让状态", true},
    {"C_CQCX", "除权除息标志", true},
    {"L_ZSSSL", "做市商数量", true},
    {"L_AMOUNT_PER_HAND", "每手股数", true},
    {"C_TRADE_ACTIVE", "交易活跃", true},
    {"EN_ZZD_PRICE", "中债登公允价", true},
    {"EN_ZZD_PRICE2", "中债登公允价2", true},
    {"EN_ZZ_PRICE", "中证公允价", true},
    {"EN_ZZ_PRICE2", "中证公允价2", true},
    {"C_HZJY_FLAG", "回转交易标志", true},
    {"VC_INPUT_FLAG", "操作类型", true},
};

// Takes the column list from the same description that SQLParser gets, so both follow one table.
// The fee type is left out of that description and is added by hand here, and the two flag columns
// are constants. The closing "where 1 = 1" lets each condition be appended starting with " and ".
QString historySelect() {
    QStringList columns;
    // The list needs a name of its own: looping straight over a field of the temporary could leave
    // the loop reading a destroyed object.
    const TSQLParams tables = StockHisSQLParams();
    for (const TSQLField& field : tables.first().AllFields) {
        columns.append(field.Column);
    }
    return QStringLiteral(" select ") + columns.join(u',') +
           QStringLiteral(",c_stock_fee_type,'正常' vc_input_flag,'正常' vc_check_flag from THISSTOCKINFO where 1 = 1");
}

QList<TColumnEh> historyColumns() {
    QList<TColumnEh> columns;
    for (const auto& listed : kColumns) {
        columns.append(GridColumn(listed.caption, listed.field, 90).shown(listed.shown));
    }
    return columns;
}

} // namespace

// Reads the eight characters after the first match of the marker, ignoring case. With marker
// "l_date >= ", the text " and l_date >= 20240102" gives 20240102. A missing marker or characters
// that are no number give 0. The blanks in the marker count, so "l_date>=20240102" is not found.
int HisConditionDate(const QString& condition, const QString& marker) {
    const int at = condition.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0) {
        return 0;
    }
    bool number = false;
    const int date = condition.mid(at + marker.size(), 8).toInt(&number);
    return number ? date : 0;
}

TStockInfoHisFrameForm::TStockInfoHisFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner),
      btnAddHis(NewBarButton(tbrExtraBtn, QStringLiteral("btnAddHis"), QStringLiteral("补全历史行情"))) {
    setObjectName(QStringLiteral("fmStockInfoHis"));
    queryInfo->SQL().Add(historySelect());
    SQLParser = StockHisSQLParams().first();
    dbgridEhInfo->setColumns(historyColumns());
    // Drops every connection from this signal to the frame before making a new one, so that one
    // click runs btnQueryClick of this class once and no earlier handler beside it.
    disconnect(btnQuery, &QToolButton::clicked, this, nullptr);
    connect(btnQuery, &QToolButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnAddHis, &QToolButton::clicked, this, reported([this] { btnAddHisClick(); }));
}

void TStockInfoHisFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    ListOpened = false;
    SetDialogFuncs(ShowStockInfoHisQueryDlg, ShowStockInfoFrameEditDlg);
    EntityCaption = QStringLiteral("证券历史行情");
    CanEdit = true;
    // The menu's extra rights are a string of digits: '1' shows the add button and '3' the delete
    // button. Modify is shown whatever the string holds.
    const QString rights = MenuRight().GetExtraRight(MenuCodeOf(params));
    btnAdd->setVisible(rights.contains(u'1'));
    btnDelete->setVisible(rights.contains(u'3'));
    btnModify->setVisible(true);
    DialogText = GetSysParameter(60307, false) ? QStringLiteral("1") : QStringLiteral("0");
    ReviewOn = false;
    // The first list covers only the day sf_init_date returns. This text holds neither ">=" nor
    // "<=", so DoBeforeQuery passes 0 for both dates until a condition with a range replaces it.
    ListWhere = QStringLiteral(" and l_date = sf_init_date");
    ListOrderBy = QStringLiteral(" order by l_date,c_market_no, vc_inter_code");
    RefreshOnShow = false;
    Logs.LogKind = 5;
    btnAddHis->setVisible(GetSysParameter(60508, false));
    dbgridEhInfo->model().setFieldTexts(StockGridTexts());
}

void TStockInfoHisFrameForm::btnQueryClick() {
    // Must be set before the base call, because DoBeforeQuery and DoAfterQuery read it while the
    // query runs.
    QueryClicked = true;
    TfmBaseMgntTemplateFrame::btnQueryClick();
}

// Sets the limit text afresh on each run, for example " and rownum<= 5000" for a maximum of 5000,
// or nothing while QueryClicked is false. The range is then cut out of the condition text, so the
// query dialog has to write its bounds in exactly the form of the two markers.
void TStockInfoHisFrameForm::DoBeforeQuery() {
    // Kept apart from the condition, so that reopening does not add the limit twice.
    ListExtraWhere =
        QueryClicked ? QStringLiteral(" and rownum<= ") + QString::number(GetHisQueryMaxRows()) : QString();
    const QString condition = ListWhere + ListExtraWhere;
    queryInfo->SetBeginDate(HisConditionDate(condition, QStringLiteral("l_date >= ")));
    queryInfo->SetEndDate(HisConditionDate(condition, QStringLiteral("l_date <= ")));
}

void TStockInfoHisFrameForm::DoAfterQuery() {
    ListOpened = true;
    QString message;
    // The check runs only for a query started from the button, and message is filled by the check
    // itself, so the order of the two operands matters.
    if (QueryClicked && CheckHisQueryRows(queryInfo->RecordCount(), message)) {
        ShowWarningBox(message);
    }
}

void TStockInfoHisFrameForm::btnAddHisClick() {
    TAddStockHisInfo dialog(this);
    if (dialog.ShowModal() == QDialog::Accepted) {
        // Lets pending events such as the repaint after the dialog closes run before the refresh
        // occupies the thread.
        QCoreApplication::processEvents();
        // Without a list opened before, there is nothing to bring up to date, and filling history
        // should not start a query by itself.
        if (ListOpened) {
            RefreshQuery();
        }
    }
}
