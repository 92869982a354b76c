#include "admin/logs/TradeStockAdjustLogSetFrame.h"

#include <QLabel>
#include <QToolButton>

#include "admin/logs/LogViewRules.h"
#include "admin/logs/TradeStockAdjustLogQuery.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/MainQuery.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

QString listSelect() {
    const QString columns = QStringLiteral(
        "a.L_OPERATOR_NO, a.L_DATE, a.L_TIME, a.L_FUND_ID, c.VC_TRADE_NAME, b.C_MARKET_NO, b.VC_REPORT_CODE, "
        "b.VC_STOCK_NAME, a.VC_OPCONTENT, c.L_DIMLAYER_ID, l.VC_DIMLAYER_NAME, a.C_TRADE_TYPE, a.L_SERIAL_ID, "
        "a.L_ORG_ID");
    return QStringLiteral(" select t.L_OPERATOR_NO, t.L_DATE, t.L_TIME, t.L_FUND_ID, d.VC_DIMENSION_NAME, "
                          "t.VC_TRADE_NAME, t.C_MARKET_NO, t.VC_REPORT_CODE, t.VC_STOCK_NAME, t.VC_OPCONTENT, "
                          "t.L_DIMLAYER_ID, t.VC_DIMLAYER_NAME, t.C_TRADE_TYPE, t.L_SERIAL_ID, t.L_ORG_ID, '正常' "
                          "vc_input_flag, '正常' vc_check_flag from (select ") +
           columns +
           QStringLiteral(" from TTRADESTOCKADJUST a, TSTOCKINFO b, TTRADETYPES c, TDIMENSIONLAYER l, TOPERATOR o "
                          "where a.vc_inter_code = b.vc_inter_code and a.l_serial_id = c.l_serial_id and "
                          "c.l_dimlayer_id = l.l_dimlayer_id(+) and a.l_operator_no = o.l_operator_no union all "
                          "select ") +
           columns +
           QStringLiteral(" from THISTRADESTOCKADJUST a, THISSTOCKINFO b, THISTRADETYPES c, TDIMENSIONLAYER l, "
                          "TOPERATOR o where a.l_date = b.l_date and a.vc_inter_code = b.vc_inter_code and a.l_date "
                          "= c.l_date and a.l_serial_id = c.l_serial_id and c.l_dimlayer_id = l.l_dimlayer_id(+) and "
                          "a.l_operator_no = o.l_operator_no) t, TDIMENSIONCLASS d where t.C_TRADE_TYPE = "
                          "d.C_DIMENSION_CODE");
}

TListFrameDescription description() {
    const QString fund = GetFundCaption();
    return {
        .name = QStringLiteral("fmTradeStockAdjustLogSet"),
        .listSQL = listSelect(),
        .table =
            DescribeTable("TTRADESTOCKADJUST", "L_DATE,L_TIME,L_OPERATOR_NO,L_FUND_ID,L_SERIAL_ID", "VC_OPCONTENT"),
        .columns = {GridColumn(u"操作员", "L_OPERATOR_NO", 70), GridColumn(u"发生日期", "L_DATE", 80),
                    GridColumn(u"发生时间", "L_TIME", 70), GridColumn(fund + QStringLiteral("简称"), "L_FUND_ID", 100),
                    GridColumn(u"维度类型", "VC_DIMENSION_NAME", 90), GridColumn(u"维度名称", "VC_TRADE_NAME", 110),
                    GridColumn(u"交易市场", "C_MARKET_NO", 80), GridColumn(u"证券代码", "VC_REPORT_CODE", 80),
                    GridColumn(u"证券名称", "VC_STOCK_NAME", 100), GridColumn(u"操作说明", "VC_OPCONTENT", 220),
                    GridColumn(u"维度层次名称", "VC_DIMLAYER_NAME", 110)},
        .fieldTexts = {{QStringLiteral("l_operator_no"), OperatorNameText()},
                       {QStringLiteral("l_fund_id"),
                        [](const QString& text, const TRowField&) {
                            bool ok = false;
                            const int id = text.toInt(&ok);
                            return !ok        ? text
                                   : id == -1 ? QStringLiteral("所有") + GetFundCaption()
                                              : FundInfoA(id).vc_fund_name;
                        }},
                       {QStringLiteral("c_market_no"), MarketNameText()}},
        .dialogs = {ShowQueryDialog<TfmTradeStockAdjustLogQuery>, nullptr},
        .caption = QStringLiteral("维度调整日志"),
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnAdd, &TfmBaseMgntTemplateFrame::btnModify,
                           &TfmBaseMgntTemplateFrame::btnLogout},
    };
}

QString rowValue(TQMQuery& query, const char* field) {
    return query.FieldByName(QLatin1String(field))->AsString();
}

} // namespace

MAVU_REGISTER_FRAME(TfmTradeStockAdjustLogSetFrame)

TfmTradeStockAdjustLogSetFrame::TfmTradeStockAdjustLogSetFrame(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()), memRemarks(AddRemarkMemo(*this)) {
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(queryInfo, &TQmDataSet::scrolled, this, reported([this] { DataSourceInfoDataChange(); }));
}

void TfmTradeStockAdjustLogSetFrame::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = GetSysParameter(40105, false);
    btnDelete->setVisible(CanEdit);
    ListPresetConditions = {{QStringLiteral("l_date"), QStringLiteral("="), QString::number(GetBusinessDate())}};
    ExtraRights = MenuRight().GetExtraRight(MenuCodeOf(params));
    Org = LoginOrg();
    if (!ExtraRights.contains(u'3')) {
        HidePage(*this);
    }
}

void TfmTradeStockAdjustLogSetFrame::DoBeforeQuery() {
    ListExtraWhere = OrgCondition(Org);
    SetConditionDates(*queryInfo, ListWhere);
}

void TfmTradeStockAdjustLogSetFrame::DoAfterQuery() {
    DataSourceInfoDataChange();
}

void TfmTradeStockAdjustLogSetFrame::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        return;
    }
    TQMQuery& row = *queryInfo;
    const QString interCode = StockInfoB(rowValue(row, "VC_REPORT_CODE"), rowValue(row, "C_MARKET_NO")).vc_inter_code;
    const QString date = CheckedInteger(rowValue(row, "L_DATE"), QStringLiteral("发生日期"));
    const QString table = date.toInt() == GetBusinessDate() ? QStringLiteral("ttradestockadjust")
                                                            : QStringLiteral("thistradestockadjust");
    ExecuteSQLCmd(QStringLiteral("delete ") + table + QStringLiteral(" where l_date=") + date +
                      QStringLiteral(" and l_time          =") +
                      CheckedInteger(rowValue(row, "L_TIME"), QStringLiteral("发生时间")) +
                      QStringLiteral(" and l_operator_no   =") +
                      CheckedInteger(rowValue(row, "L_OPERATOR_NO"), QStringLiteral("操作员")) +
                      QStringLiteral(" and vc_opcontent    =") + QuotedStr(rowValue(row, "VC_OPCONTENT")) +
                      QStringLiteral(" and c_trade_type    =") + QuotedStr(rowValue(row, "C_TRADE_TYPE")) +
                      QStringLiteral(" and l_fund_id       =") +
                      CheckedInteger(rowValue(row, "L_FUND_ID"), GetFundCaption()) +
                      QStringLiteral(" and l_serial_id     =") +
                      CheckedInteger(rowValue(row, "L_SERIAL_ID"), QStringLiteral("维度序号")) +
                      QStringLiteral(" and vc_inter_code   =") + QuotedStr(interCode),
                  20);
    RefreshQuery();
}

void TfmTradeStockAdjustLogSetFrame::DataSourceInfoDataChange() {
    const bool row = queryInfo->Active() && queryInfo->RecordCount() > 0;
    memRemarks->setText(RemarkMemoText(row ? rowValue(*queryInfo, "VC_OPCONTENT") : QString()));
}
