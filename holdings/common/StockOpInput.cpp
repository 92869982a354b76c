/*
 * Sets up the batch stock screen: an empty row set with the fields of an operation, a grid over
 * it, and lookup queries that turn stored ids into readable names. Rows hold only keys, amounts,
 * dates and texts, while fund, combi, security and type names are found through the lookups. The
 * shared screen base drives the import and asks CreateImport for the parser that fits this row
 * layout. The queries must exist before the lookup fields are declared, because those fields hold
 * pointers to them.
 */
#include "holdings/common/StockOpInput.h"

#include "common/z9/Z9Public.h"
#include "holdings/common/ObjStockBatchOpImport.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The condition 1 = 2 returns no row, so the query serves only to give the columns their names and
// types: '' for text, 0 for whole numbers, 0.0 for amounts. A column that the deal reads must be
// listed here. The text is converted as Latin-1, so keep it to plain ASCII.
const char* const kTemplate =
    "select '' VC_BUSIN_OPFLAG, 0 L_FUND_ID, 0 L_BASECOMBI_ID, '' VC_STOCKHOLDER_ID, '' VC_BIND_SEAT, "
    "'' C_INVEST_TYPE, '' VC_INTER_CODE, 0 L_TARGET_FUND, 0 L_TARGET_COMBI, '' C_TARGET_INVEST_TYPE, "
    "0.0 EN_OCCUR_AMOUNT, 0.0 EN_PRICE, '' C_ADJUST_INVEST, 0.0 EN_OCCUR_COST, 0.0 EN_OCCUR_PROFIT, "
    "0 L_OPERATE_ENABLE_DATE, 0 L_OPERATE_DISABLE_DATE, '' vc_memo, '' C_POSITION_FLAG, '' VC_DEAL_RESULT "
    "from dual where 1 = 2";

// Mixes stored columns with lookup columns; a lookup column stays without a source unless the
// constructor declares a lookup field of the same name.
QList<TColumnEh> stockColumns() {
    const QString fund = GetFundCaption();
    QList<TColumnEh> columns = {GridColumn(u"操作类型", "vc_busin_name", 100),
                                GridColumn(fund + QStringLiteral("代码"), "vc_fund_code", 70),
                                GridColumn(fund + QStringLiteral("名称"), "vc_fund_name", 120),
                                GridColumn(u"组合名称", "vc_combi_name", 100),
                                GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
                                GridColumn(u"持仓多空标志", "C_POSITION_FLAG", 80),
                                GridColumn(u"席位代码", "VC_BIND_SEAT", 60),
                                GridColumn(u"投资类型", "vc_invest_name", 70),
                                GridColumn(u"目标组合", "vc_target_combi", 100),
                                GridColumn(u"目标投资类型", "vc_target_invest", 80),
                                GridColumn(u"生效日期", "L_OPERATE_ENABLE_DATE", 70),
                                GridColumn(u"失效日期", "L_OPERATE_DISABLE_DATE", 70),
                                GridColumn(u"证券代码", "vc_report_code", 70)};
    // The international identifiers sit between the security's code and its name, but start hidden
    // and are left out of print.
    for (const auto& [caption, field] : {std::pair{u"RIC", "VC_RIC_CODE"},
                                         {u"Bloomberg", "VC_BLOOMBERG_CODE"},
                                         {u"CUSIP", "VC_CUSIP_CODE"},
                                         {u"SEDOL", "VC_SEDOL_CODE"},
                                         {u"ISIN", "VC_INTERNATIONAL_CODE"}}) {
        TColumnEh column = GridColumn(caption, field, 90);
        column.Visible = false;
        column.Printed = false;
        columns.append(column);
    }
    columns += {GridColumn(u"证券名称", "vc_stock_name", 90),
                GridColumn(u"发生数量", "EN_OCCUR_AMOUNT", 80).aligned(1),
                GridColumn(u"价格", "EN_PRICE", 80).aligned(1),
                GridColumn(u"变动成本", "EN_OCCUR_COST", 90).aligned(1),
                GridColumn(u"变动收益", "EN_OCCUR_PROFIT", 90).aligned(1),
                GridColumn(u"备注", "vc_memo", 150),
                GridColumn(u"处理结果", "VC_DEAL_RESULT", 200)};
    return columns;
}

} // namespace

TfrmStockOpInput::TfrmStockOpInput(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmStockOpInput"));
    dbehStockInput = new TDBGridEh(this);
    dbehStockInput->setObjectName(QStringLiteral("dbehStockInput"));
    BuildScreen(this, dbehStockInput, QString::fromLatin1(kTemplate), QStringLiteral("证券类业务批量处理"),
                QStringLiteral("证券批量操作业务导入出错:"));
    qryFundInfo =
        LookupQuery(this, "qryFundInfo", QStringLiteral("select L_FUND_ID, VC_FUND_CODE, VC_FUND_NAME from tfundinfo"));
    qryCombi = LookupQuery(this, "qryCombi", QStringLiteral("select L_COMBI_ID, VC_COMBI_NAME from tcombi"));
    qryStockInfo = LookupQuery(this, "qryStockInfo",
                               QStringLiteral("select VC_INTER_CODE, VC_REPORT_CODE, VC_STOCK_NAME, VC_RIC_CODE, "
                                              "VC_BLOOMBERG_CODE, VC_CUSIP_CODE, VC_SEDOL_CODE, VC_INTERNATIONAL_CODE "
                                              "from tstockinfo"));
    qryInvest =
        LookupQuery(this, "qryInvest",
                    QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = 40351"));
    // Only business codes of type '2' are offered, so a row with a code of another type finds no
    // name here.
    qryBusin =
        LookupQuery(this, "qryBusin",
                    QStringLiteral("select VC_BUSIN_OPFLAG, VC_BUSIN_NAME from tbusinopflag where C_BUSIN_TYPE = '2'"));
    // Each entry reads: the new field, the row's key field, the query, the key column in that
    // query, and the column shown. One query can serve several fields: qryCombi names both the
    // source and the target combi, joined on different row keys.
    std::vector<TLookupField> lookups = {
        {"vc_busin_name", "VC_BUSIN_OPFLAG", qryBusin, "VC_BUSIN_OPFLAG", "VC_BUSIN_NAME"},
        {"vc_fund_code", "L_FUND_ID", qryFundInfo, "L_FUND_ID", "VC_FUND_CODE"},
        {"vc_fund_name", "L_FUND_ID", qryFundInfo, "L_FUND_ID", "VC_FUND_NAME"},
        {"vc_combi_name", "L_BASECOMBI_ID", qryCombi, "L_COMBI_ID", "VC_COMBI_NAME"},
        {"vc_target_combi", "L_TARGET_COMBI", qryCombi, "L_COMBI_ID", "VC_COMBI_NAME"},
        {"vc_invest_name", "C_INVEST_TYPE", qryInvest, "c_lemma_item", "vc_item_name"},
        {"vc_target_invest", "C_TARGET_INVEST_TYPE", qryInvest, "c_lemma_item", "vc_item_name"}};
    // All seven security fields hang on VC_INTER_CODE and keep the name of the column they show,
    // so code is used for both ends. A name added here must also be in the select of qryStockInfo.
    for (const char* code : {"VC_REPORT_CODE", "VC_STOCK_NAME", "VC_RIC_CODE", "VC_BLOOMBERG_CODE", "VC_CUSIP_CODE",
                             "VC_SEDOL_CODE", "VC_INTERNATIONAL_CODE"}) {
        lookups.push_back({code, "VC_INTER_CODE", qryStockInfo, "VC_INTER_CODE", code});
    }
    SetRowFields(lookups, stockColumns());
}

TfrmStockOpInput::~TfrmStockOpInput() = default;

TStockBatchOpImport* TfrmStockOpInput::Import() const {
    // The cast is unchecked and holds because CreateImport below builds this type; before the
    // first import it passes the null pointer on. If CreateImport returns another class, this must
    // change with it.
    return static_cast<TStockBatchOpImport*>(m_import);
}

TBatchOpImport* TfrmStockOpInput::CreateImport(QObject* owner) {
    return new TStockBatchOpImport(owner);
}
