/*
 * Sets up a form on which batch rows of futures operations are shown. The constructor gives the
 * shared screen an empty row layout, opens lookup queries and pairs them with the codes a row
 * stores, so the grid can show names in their place. CreateImport supplies the parser that fills
 * the rows, and Import hands the same parser back under its real type. Apart from that flow,
 * CheckFutureEnableAmount asks a service how much of a contract a combination may still trade.
 */
#include "holdings/common/FutureOpInput.h"

#include "common/messaging/AvailableAmount.h"
#include "common/messaging/ServicePackets.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/ObjFutureBatchOpImport.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The condition 1 = 2 keeps the result empty, so the query gives only the columns of a row.
// TFutureBatchOpImport::AppendRow fills them by name, so a column renamed or dropped here must
// change there too. VC_DEAL_RESULT is the one column the import leaves alone.
const char* const kTemplate =
    "select '' VC_BUSIN_OPFLAG, '' vc_busin_name, 0 l_detail_id, 0 L_FUND_ID, 0 L_BASECOMBI_ID, "
    "'' VC_STOCKHOLDER_ID, '' VC_BIND_SEAT, '' C_INVEST_TYPE, '' c_position_flag, '' VC_INTER_CODE, "
    "0 L_TARGET_FUND, 0 L_TARGET_COMBI, '' C_TARGET_INVEST_TYPE, 0.0 EN_OCCUR_AMOUNT, 0.0 EN_PRICE, "
    "0.0 EN_OCCUR_COST, '' C_ADJUST_INVEST, '' c_post_type, 0 L_OPERATE_ENABLE_DATE, 0 l_open_date, "
    "0 l_open_time, '' vc_deal_no, '' vc_memo, '' VC_DEAL_RESULT from dual where 1 = 2";

// Names such as vc_fund_name and vc_posflag_name are not columns of kTemplate; they come from the
// row fields the constructor sets, and a name must match in both places.
QList<TColumnEh> futureColumns() {
    const QString fund = GetFundCaption();
    return {GridColumn(u"持仓明细序号", "l_detail_id", 80),
            GridColumn(u"操作类型", "vc_busin_name", 90),
            GridColumn(fund + QStringLiteral("名称"), "vc_fund_name", 120),
            GridColumn(u"组合名称", "vc_combi_name", 100),
            GridColumn(u"证券代码", "vc_report_code", 70),
            GridColumn(u"证券名称", "vc_stock_name", 90),
            GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
            GridColumn(u"托管席位", "VC_BIND_SEAT", 60),
            GridColumn(u"多空标志", "vc_posflag_name", 60),
            GridColumn(u"投资类型", "vc_invest_name", 70),
            GridColumn(u"目标组合", "vc_target_combi", 100),
            GridColumn(u"目标投资类型", "vc_target_invest", 80),
            GridColumn(u"操作生效日期", "L_OPERATE_ENABLE_DATE", 80),
            GridColumn(u"发生数量", "EN_OCCUR_AMOUNT", 80).aligned(1),
            GridColumn(u"价格", "EN_PRICE", 80).aligned(1),
            GridColumn(u"调整成本", "EN_OCCUR_COST", 90).aligned(1),
            GridColumn(u"备注", "vc_memo", 150),
            GridColumn(u"处理结果", "VC_DEAL_RESULT", 200)};
}

} // namespace

TfrmFutureOpInput::TfrmFutureOpInput(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmFutureOpInput"));
    setWindowTitle(QStringLiteral("期货批量处理"));
    SetBorderIcons(TBorderIcons(biSystemMenu));
    dbgrdhFutrue = new TDBGridEh(this);
    dbgrdhFutrue->setObjectName(QStringLiteral("dbgrdhFutrue"));
    BuildScreen(this, dbgrdhFutrue, QString::fromLatin1(kTemplate), QStringLiteral("期货类业务批量处理"),
                QStringLiteral("期货批量操作业务导入出错:"));
    qryFundInfo =
        LookupQuery(this, "qryFundInfo", QStringLiteral("select L_FUND_ID, VC_FUND_CODE, VC_FUND_NAME from tfundinfo"));
    qryCombi = LookupQuery(this, "qryCombi", QStringLiteral("select L_COMBI_ID, VC_COMBI_NAME from tcombi"));
    qryInvest =
        LookupQuery(this, "qryInvest",
                    QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = 40351"));
    qryStockInfo = LookupQuery(this, "qryStockInfo",
                               QStringLiteral("select VC_INTER_CODE, VC_REPORT_CODE, VC_STOCK_NAME from tstockinfo"));
    qryPosflag =
        LookupQuery(this, "qryPosflag",
                    QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = 40350"));
    // An entry gives the shown field, the row's code column, the lookup query, its key column and
    // the column to show. A row with L_TARGET_COMBI 12 thus shows in vc_target_combi the
    // VC_COMBI_NAME of combination 12. The queries must exist by now, because their pointers are
    // copied into the entries.
    SetRowFields({{"vc_fund_name", "L_FUND_ID", qryFundInfo, "L_FUND_ID", "VC_FUND_NAME"},
                  {"vc_fund_code", "L_FUND_ID", qryFundInfo, "L_FUND_ID", "VC_FUND_CODE"},
                  {"vc_combi_name", "L_BASECOMBI_ID", qryCombi, "L_COMBI_ID", "VC_COMBI_NAME"},
                  {"vc_target_combi", "L_TARGET_COMBI", qryCombi, "L_COMBI_ID", "VC_COMBI_NAME"},
                  {"vc_invest_name", "C_INVEST_TYPE", qryInvest, "c_lemma_item", "vc_item_name"},
                  {"vc_target_invest", "C_TARGET_INVEST_TYPE", qryInvest, "c_lemma_item", "vc_item_name"},
                  {"vc_report_code", "VC_INTER_CODE", qryStockInfo, "VC_INTER_CODE", "VC_REPORT_CODE"},
                  {"vc_stock_name", "VC_INTER_CODE", qryStockInfo, "VC_INTER_CODE", "VC_STOCK_NAME"},
                  {"vc_posflag_name", "c_position_flag", qryPosflag, "c_lemma_item", "vc_item_name"}},
                 futureColumns());
    resize(900, 500);
}

TfrmFutureOpInput::~TfrmFutureOpInput() = default;

TFutureBatchOpImport* TfrmFutureOpInput::Import() const {
    // The cast holds because CreateImport makes no other type; a null m_import stays null.
    return static_cast<TFutureBatchOpImport*>(m_import);
}

TBatchOpImport* TfrmFutureOpInput::CreateImport(QObject* owner) {
    return new TFutureBatchOpImport(owner);
}

bool TfrmFutureOpInput::CheckFutureEnableAmount(const QString& combiId, const QString& investType,
                                                const QString& interCode, QString& msg, bool isTransfer, int amount,
                                                const QString& positionFlag) {
    msg.clear();
    Q_IN_HK_INSAMOUNT request;
    // The account comes from the combination; toInt turns a text that is not a number into 0.
    request.l_asset_id = CombiA(combiId.toInt()).l_asset_id;
    request.c_invest_type = investType;
    request.vc_inter_code = interCode;
    request.vc_currency_no = StockInfoA(interCode).vc_currency_no;
    Q_OUT_HK_INSAMOUNT reply;
    // A failed request is reported like a refusal: the reason goes into msg and the result is
    // false.
    try {
        GetFutureEnableAmount(request, reply, QStringLiteral("ENTRUST_AMOUNT"));
    } catch (const std::exception& error) {
        msg = QStringLiteral("取境外期货可用数量失败!") + errorMessage(error);
        return false;
    }
    // An amount equal to the available quantity passes: with 5 available, 5 is accepted and 6
    // refused. isTransfer changes only the wording of the message.
    if (positionFlag == u"1") {
        if (amount > reply.l_avl_buy_amount) {
            msg = isTransfer ? QStringLiteral("划入组合对应的可买数量不足") : QStringLiteral("可买数量不足");
            return false;
        }
        return true;
    }
    if (positionFlag == u"2") {
        if (amount > reply.l_avl_sale_amount) {
            msg = isTransfer ? QStringLiteral("划入组合对应的可卖数量不足") : QStringLiteral("可卖数量不足");
            return false;
        }
        return true;
    }
    return false;
}
