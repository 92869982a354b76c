/*
 * Sets up a list frame over the table tmavucashenableconfig. The constructor supplies the select,
 * the table description and the grid columns; DoInit later attaches the edit and query dialogs and
 * sets the caption, editing and log kind. The three must agree on column names, since the grid
 * shows what the select returns.
 */
#include "basedata/funds/MAVUCashEnableconfigSetFrame.h"

#include "basedata/funds/FundsTemplates.h"
#include "basedata/funds/MAVUCashEnableconfigEdit.h"
#include "basedata/funds/MAVUCashEnableconfigQuery.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

TMAVUCashEnableconfigSetFrameForm::TMAVUCashEnableconfigSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner) {
    setObjectName(QStringLiteral("fmMAVUCashEnableconfigSet"));
    // The joins are inner ones: a row whose market, or whose market and stock type together, has
    // no master record does not appear in the list. Both flag columns are the constant '正常' on
    // every row. The added pieces start with blanks so that the joined SQL does not run together.
    queryInfo->SQL().Add(
        QStringLiteral(
            "select  A.C_MARKET_NO,A.C_STOCK_TYPE,A.C_ENTRUST_DIRECTION,A.C_DELIVERY_TYPE,A.L_DELIVERY_SPEED,"
            "A.L_DELIVERY_TIME, '正常' vc_input_flag, '正常' vc_check_flag FROM TMAVUCASHENABLECONFIG A, "
            "TSTOCKTYPE B,TMARKETINFO C WHERE A.C_MARKET_NO = B.C_MARKET_NO") +
        QStringLiteral("   AND A.C_MARKET_NO=C.C_MARKET_NO") + QStringLiteral("   AND A.C_STOCK_TYPE=B.C_STOCK_TYPE"));
    // Market, stock type and entrust direction form the key; the three delivery columns are the
    // ordinary fields.
    SQLParser = DescribeTable(
        QStringLiteral("tmavucashenableconfig"),
        {QStringLiteral("c_market_no"), QStringLiteral("c_stock_type"), QStringLiteral("c_entrust_direction")},
        {QStringLiteral("c_delivery_type"), QStringLiteral("l_delivery_speed"), QStringLiteral("l_delivery_time")});
    dbgridEhInfo->setColumns({{QStringLiteral("交易市场"), 80, 0, QStringLiteral("c_market_no"), true, true},
                              {QStringLiteral("证券类别"), 80, 0, QStringLiteral("c_stock_type"), true, true},
                              {QStringLiteral("委托方向"), 80, 0, QStringLiteral("c_entrust_direction"), true, true},
                              {QStringLiteral("交收类型"), 80, 0, QStringLiteral("c_delivery_type"), true, true},
                              {QStringLiteral("交收速度"), 90, 0, QStringLiteral("l_delivery_speed"), true, true},
                              {QStringLiteral("交收时间"), 80, 0, QStringLiteral("l_delivery_time"), true, true}});
}

void TMAVUCashEnableconfigSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // These settings follow the base DoInit, so they stand whatever it has set before.
    SetTemplateDialogs<TMAVUCashEnableconfigEditForm, TMAVUCashEnableconfigQueryForm>(*this);
    EntityCaption = QStringLiteral("境外资金可用业务配置");
    CanEdit = true;
    Logs.LogKind = 5;
}
