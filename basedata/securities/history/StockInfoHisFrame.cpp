/*
 * Lists the daily rows of THISSTOCKINFO in a template list frame and adds a row limit, a result
 * check and a fill-in dialog. description() passes the select, columns, dialogs and sort order to
 * the base class, and DoInit then sets the start condition and the visible buttons. A click on the
 * query button sets QueryClicked before the base handler runs. DoBeforeQuery turns that flag into
 * a row limit and copies the dates of the condition to the dataset, and DoAfterQuery checks the
 * number of rows that came back. ListOpened carries the outcome over to the fill-in action, which
 * reopens the list if it was open.
 */
#include "basedata/securities/history/StockInfoHisFrame.h"

#include <QCoreApplication>
#include <QToolButton>

#include "basedata/securities/history/AddHisStockInfo.h"
#include "basedata/securities/history/StockInfoHisQuery.h"
#include "basedata/securities/stockinfo/StockInfoEdit.h"
#include "basedata/securities/stockinfo/StockInfoSetLists.h"
#include "basedata/securities/stockinfo/StockInfoTable.h"
#include "common/comm/qmComm.h"
#include "common/reference/MarketClock.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Takes the column names from the shared table description that description() also passes as
// .table, so the select and the table cannot drift apart. A field added to AllFields is selected
// here without a change in this function.
QString historySelect() {
    QStringList columns;
    const TSQLParams tables = StockHisSQLParams();
    for (const TSQLField& field : tables.first().AllFields) {
        columns.append(field.Column);
    }
    // The fee type and two flags are added to the columns of the table description. Both flags are
    // the constant '正常', which gives the grid column VC_INPUT_FLAG a value in each row. The
    // condition 1 = 1 holds for every row, so that further conditions can simply be appended with
    // a leading " and ".
    return QStringLiteral(" select ") + columns.join(u',') +
           QStringLiteral(",c_stock_fee_type,'正常' vc_input_flag,'正常' vc_check_flag from THISSTOCKINFO where 1 = 1");
}

/// The history list's columns in grid order.
QList<TColumnEh> historyColumns() {
    // The second argument is the result column that the grid column shows, so it has to match a
    // name in the select. A column marked hidden() still takes its place in this list.
    QList<TColumnEh> columns = {GridColumn(u"日期", "L_DATE", 90),
                                GridColumn(u"证券内码", "VC_INTER_CODE", 90).hidden(),
                                GridColumn(u"交易市场", "C_MARKET_NO", 90),
                                GridColumn(u"证券代码", "VC_REPORT_CODE", 90),
                                GridColumn(u"BLOOMBERG", "VC_BLOOMBERG_CODE", 90),
                                GridColumn(u"RIC", "VC_RIC_CODE", 90),
                                GridColumn(u"CUSIP", "VC_CUSIP_CODE", 90),
                                GridColumn(u"SEDOL", "VC_SEDOL_CODE", 90),
                                GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 90),
                                GridColumn(u"证券名称", "VC_STOCK_NAME", 90),
                                GridColumn(u"证券拼音码", "VC_STOCK_SPELL", 90).hidden(),
                                GridColumn(u"证券类别", "C_STOCK_TYPE", 90),
                                GridColumn(u"资产类别", "C_ASSET_CLASS", 90),
                                GridColumn(u"涨停板价格", "EN_UPLIMITED_PRICE", 90),
                                GridColumn(u"跌停板价格", "EN_DOWNLIMITED_PRICE", 90),
                                GridColumn(u"停牌标志", "C_STOP_FLAG", 90),
                                GridColumn(u"最新价", "EN_LAST_PRICE", 90),
                                GridColumn(u"平均价格", "EN_AVG_PRICE", 90),
                                GridColumn(u"今最高价", "EN_MAX_PRICE", 90),
                                GridColumn(u"今最低价", "EN_MIN_PRICE", 90),
                                GridColumn(u"总股本", "L_TOTAL_AMOUNT", 90),
                                GridColumn(u"流通股本", "L_TURNOVER_AMOUNT", 90),
                                GridColumn(u"市盈率", "EN_REPAY_YEAR", 90),
                                GridColumn(u"昨收盘价", "EN_YESTERDAY_CLOSE_PRICE", 90),
                                GridColumn(u"今开盘价", "EN_OPEN_PRICE", 90),
                                GridColumn(u"市场成交数量", "L_MARKET_DEAL_AMOUNT", 90),
                                GridColumn(u"市场成交金额", "EN_MARKET_DEAL_BALANCE", 90),
                                GridColumn(u"收益率", "EN_YIELD_RATIO", 90),
                                GridColumn(u"杂项分类", "VC_MIXED_TYPE", 90),
                                GridColumn(u"靠档股本", "L_NEAR_AMOUNT", 90),
                                GridColumn(u"参考价格", "EN_REFERENCE_PRICE", 90),
                                GridColumn(u"发行日期", "L_PUBLISH_DATE", 90),
                                GridColumn(u"可流通日期", "L_TURNOVER_DATE", 90),
                                GridColumn(u"总锁定天数", "L_TOTAL_LOCK_DAYS", 90),
                                GridColumn(u"可流通剩余天数", "L_LEFT_LOCK_DAYS", 90),
                                GridColumn(u"证券全称", "VC_STOCK_FULLNAME", 90),
                                GridColumn(u"发行公司", "L_COMPANY_ID", 90),
                                GridColumn(u"涨停板比例", "EN_UPLIMITED_RATIO", 90),
                                GridColumn(u"跌停板比例", "EN_DOWNLIMITED_RATIO", 90),
                                GridColumn(u"最高数量限额", "L_UPLIMITED_AMOUNT", 90),
                                GridColumn(u"最低数量限额", "L_DOWNLIMITED_AMOUNT", 90),
                                GridColumn(u"是否缺省价格", "C_DEFAULT_PRICE", 90),
                                GridColumn(u"委托冻结代码", "VC_FROZEN_CODE", 90),
                                GridColumn(u"关联冻结代码", "VC_RELATIVE_FROZEN_CODE", 90),
                                GridColumn(u"配售关联代码", "VC_ASSIGN_CODE", 90),
                                GridColumn(u"资产关联代码", "VC_ASSET_RELATIVE_CODE", 90),
                                GridColumn(u"配对关联代码1", "VC_MATCH_RELATIVE1_CODE", 90),
                                GridColumn(u"配对关联代码2", "VC_MATCH_RELATIVE2_CODE", 90),
                                GridColumn(u"参考估值代码", "VC_REFERENCE_FA_CODE", 90),
                                GridColumn(u"行情揭示代码", "VC_PRICE_RELATIVE_CODE", 90),
                                GridColumn(u"交易代码", "VC_CONTRACTID_ID", 90),
                                GridColumn(u"币种", "VC_CURRENCY_NO", 90),
                                GridColumn(u"面值(元)", "EN_FACE_VALUES", 90),
                                GridColumn(u"网上上市日期", "L_LISTING_DATE", 90),
                                GridColumn(u"长期停牌标志", "C_LONG_STOP_FLAG", 90),
                                GridColumn(u"公允价2(元)", "EN_FAIR_PRICE2", 90),
                                GridColumn(u"原始权益人", "L_MOTHER_COMPANY_ID", 90).hidden(),
                                GridColumn(u"实际证券代码", "VC_ACTUAL_CODE", 90),
                                GridColumn(u"买入最小单位", "L_BUY_UNIT", 90),
                                GridColumn(u"卖出最小单位", "L_SALE_UNIT", 90),
                                GridColumn(u"发行国家/地区", "VC_ISSUE_COUNTRY", 90),
                                GridColumn(u"风险国家/地区", "VC_RISK_COUNTRY", 90),
                                GridColumn(u"网下上市日期", "L_WX_LISTING_DATE", 90),
                                GridColumn(u"证券添加日期", "L_ADD_DATE", 90),
                                GridColumn(u"交易的业务分类", "VC_BUSIN_CLASSES", 90),
                                GridColumn(u"预估中签率", "EN_ESTIMATE_PROB", 90).hidden(),
                                GridColumn(u"交易币种", "VC_TRADE_CURRENCY_NO", 90).hidden(),
                                GridColumn(u"L_UNDERWRITER_ID", "L_UNDERWRITER_ID", 90),
                                GridColumn(u"证券会计编码", "VC_ACCOUNTANT_STOCK_CODE", 90).hidden(),
                                GridColumn(u"单利复利", "C_INTEREST_MODE", 90).hidden()};
    // The shared trading and fair-price groups come after the frame's own columns and the
    // operation type closes the list. Moving these lines moves the columns in the grid.
    columns += StockTradingColumns();
    columns += StockFairPriceColumns();
    columns.append(GridColumn(u"操作类型", "VC_INPUT_FLAG", 90));
    return columns;
}

// Runs while the arguments of the base constructor are evaluated, before any member of the frame
// exists, and so is a free function that uses no frame state. Designated initializers must keep
// the order in which TListFrameDescription declares its fields. The sort clause starts with a
// space so that it can follow a condition directly.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmStockInfoHis"),
        .listSQL = historySelect(),
        .table = StockHisSQLParams().first(),
        .columns = historyColumns(),
        .fieldTexts = StockGridTexts(),
        .dialogs = TemplateDialogs<TStockInfoEditForm, TStockInfoHisQueryForm>(),
        .caption = QStringLiteral("证券历史行情"),
        .orderBy = QStringLiteral(" order by l_date,c_market_no, vc_inter_code"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TStockInfoHisFrameForm)

TStockInfoHisFrameForm::TStockInfoHisFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnAddHis(NewBarButton(tbrExtraBtn, QStringLiteral("btnAddHis"), QStringLiteral("补全历史行情"))) {
    // Drops every connection from this button's click to the frame before the frame's own handler
    // is attached. A connection left from the base constructor would run as well, so that one
    // click could query twice, once without QueryClicked being set.
    disconnect(btnQuery, &QToolButton::clicked, this, nullptr);
    connect(btnQuery, &QToolButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnAddHis, &QToolButton::clicked, this, reported([this] { btnAddHisClick(); }));
}

// The base initialisation runs first, so that the flags, conditions and button states set below
// are the ones that remain.
void TStockInfoHisFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    ListOpened = false;
    CanEdit = true;
    // Each right is one character of the string: '1' shows the add button and '3' the delete
    // button. Rights of "13" show both and "3" shows delete alone. The modify button is shown
    // whatever the string holds.
    const QString rights = MenuRight().GetExtraRight(MenuCodeOf(params));
    btnAdd->setVisible(rights.contains(u'1'));
    btnDelete->setVisible(rights.contains(u'3'));
    btnModify->setVisible(true);
    // The edit dialog setting travels as text: parameter 60307 becomes "1" when on and "0" when
    // off or not set.
    DialogText = GetSysParameter(60307, false) ? QStringLiteral("1") : QStringLiteral("0");
    // The start condition leaves the date to the database function sf_init_date. Its leading " and
    // " is needed because it follows the 1 = 1 of the select. It contains neither of the two
    // prefixes, "l_date >= " and "l_date <= ", that DoBeforeQuery looks for.
    ListWhere = QStringLiteral(" and l_date = sf_init_date");
    RefreshOnShow = false;
    // With parameter 60508 not set the default false applies and the fill-in button stays hidden.
    btnAddHis->setVisible(GetSysParameter(60508, false));
}

// The flag must be set before the base handler is called, since DoBeforeQuery and DoAfterQuery
// read it during the query. Set afterwards, it would leave the first query without its row limit
// and row check.
void TStockInfoHisFrameForm::btnQueryClick() {
    QueryClicked = true;
    TfmBaseMgntTemplateFrame::btnQueryClick();
}

// Builds the extra condition anew for each query. With a maximum of 5000 rows it is " and rownum<=
// 5000" after the first click on the query button, and empty before that, so the opening list is
// not limited here.
void TStockInfoHisFrameForm::DoBeforeQuery() {
    // Kept apart from the condition, so that reopening does not add the limit twice.
    ListExtraWhere =
        QueryClicked ? QStringLiteral(" and rownum<= ") + QString::number(GetHisQueryMaxRows()) : QString();
    // The dates are read from the combined condition text instead of from the query dialog, so
    // they follow whatever condition is in force. The prefixes include their spaces: in " and
    // l_date >= 20240102" the begin date is what follows "l_date >= ". A condition spelled
    // differently would not match the prefix.
    const QString condition = ListWhere + ListExtraWhere;
    queryInfo->SetBeginDate(HisConditionDate(condition, QStringLiteral("l_date >= ")));
    queryInfo->SetEndDate(HisConditionDate(condition, QStringLiteral("l_date <= ")));
}

// ListOpened is set before the check, so the list counts as opened even if a warning follows.
// CheckHisQueryRows returns true when there is something to report and message holds the text. The
// rows are already loaded by then and this method leaves them in place.
void TStockInfoHisFrameForm::DoAfterQuery() {
    ListOpened = true;
    QString message;
    if (QueryClicked && CheckHisQueryRows(queryInfo->RecordCount(), message)) {
        ShowWarningBox(message);
    }
}

void TStockInfoHisFrameForm::btnAddHisClick() {
    TAddStockHisInfo dialog(this);
    if (dialog.ShowModal() == QDialog::Accepted) {
        // Handles waiting events first, such as the repaint of the area the dialog covered,
        // because the query below then occupies this thread. ListOpened is read afterwards, so it
        // reflects anything those events did.
        QCoreApplication::processEvents();
        if (ListOpened) {
            RefreshQuery();
        }
    }
}
