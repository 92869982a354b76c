/*
 * Lists securities that have fixed-price deals and whose report code still differs from their
 * ISIN, and opens the dialog that makes the two equal. The list is read from deals and master
 * data, while the described table is the dated market data keyed by deal date and security. An
 * adjusted security drops out of the list by itself, because its codes no longer differ.
 */
#include "basedata/securities/history/MAVUModReportCode.h"

#include <QToolButton>

#include "basedata/securities/history/MAVUModReportCodeEdit.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/TableDescription.h"

namespace {

TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmMAVUModReportCode"),
        .listSQL = QStringLiteral("select distinct rd.l_date,\n"
                                  "       rd.vc_inter_code,\n"
                                  "       smi.vc_report_code,\n"
                                  "       smi.vc_stock_name,\n"
                                  "       smi.vc_international_code\n"
                                  "  from twzfixedrealdeal rd, tstockinfo smi\n"
                                  " where rd.vc_inter_code = smi.vc_inter_code\n"
                                  "   and smi.vc_report_code <> smi.vc_international_code\n"),
        .table = DescribeTable(QStringLiteral("TSTOCKMARKETINFO"),
                               {QStringLiteral("L_DATE"), QStringLiteral("VC_INTER_CODE")},
                               {QStringLiteral("VC_REPORT_CODE"), QStringLiteral("VC_INTERNATIONAL_CODE")}),
        .columns = {GridColumn(u"日期", "L_DATE", 90), GridColumn(u"证券内码", "VC_INTER_CODE", 90),
                    GridColumn(u"证券名称", "VC_STOCK_NAME", 140),
                    GridColumn(u"申购代码(临时代码)", "VC_REPORT_CODE", 130),
                    GridColumn(u"ISIN代码", "VC_INTERNATIONAL_CODE", 130)},
        .dialogs = {.edit = TemplateEditDialog<TfrmMAVUModReportCodeEdit>()},
        .caption = QStringLiteral("境外申购代码调整"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TfmMAVUModReportCode)

TfmMAVUModReportCode::TfmMAVUModReportCode(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}

void TfmMAVUModReportCode::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Rows come from deals, so the frame offers neither adding nor deleting. The buttons are
    // hidden and editing is enabled after the base initialisation, so that these settings are the
    // last ones made.
    for (QToolButton* hidden : {btnAdd, btnDelete, btnQuery}) {
        hidden->setVisible(false);
    }
    btnModify->setText(QStringLiteral(" 调整(&M) "));
    CanEdit = true;
}

void TfmMAVUModReportCode::DoAfterModify(const QString& key) {
    // Other clients cache the security's report code: they are told, as after every other security change.
    SysSendMsg(QStringLiteral("TStockInfo|") + KeyTextValue(key, QStringLiteral("VC_INTER_CODE")), 3);
}
