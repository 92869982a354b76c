/*
 * Registers and builds a management window that lists dealt securities whose report code differs
 * from their international code, and that leaves the operator only the modify button of the four
 * set here. The constructor supplies the select, the table description and the grid columns.
 * DoInit then attaches the edit dialog and narrows the buttons, and DoAfterModify passes a
 * finished change on to the other clients.
 */
#include "basedata/securities/MAVUModReportCode.h"

#include <QToolButton>

#include "basedata/securities/MAVUModReportCodeEdit.h"
#include "common/SysSendMsg.h"
#include "framework/FrameRegistry.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The comma expression registers the class during static initialisation and then yields true, so
// the constant exists only for that side effect.
const bool registered = (RegisterFrameClass(QStringLiteral("TfmMAVUModReportCode"),
                                            [](QWidget* owner) { return new TfmMAVUModReportCode(owner); }),
                         true);

} // namespace

TfmMAVUModReportCode::TfmMAVUModReportCode(QWidget* owner) : TfmBaseMgntTemplateFrame(owner) {
    setObjectName(QStringLiteral("fmMAVUModReportCode"));
    // Several deals in one security on one date collapse into one row through the distinct. A row
    // leaves the list once its two codes are equal, and a null in either code also fails the
    // comparison.
    queryInfo->SQL().Add(QStringLiteral("select distinct rd.l_date,\n"
                                        "       rd.vc_inter_code,\n"
                                        "       smi.vc_report_code,\n"
                                        "       smi.vc_stock_name,\n"
                                        "       smi.vc_international_code\n"
                                        "  from twzfixedrealdeal rd, tstockinfo smi\n"
                                        " where rd.vc_inter_code = smi.vc_inter_code\n"
                                        "   and smi.vc_report_code <> smi.vc_international_code\n"));
    // The first list names the key fields. DoAfterModify reads VC_INTER_CODE back out of the key
    // text, so that field has to stay in it.
    SQLParser =
        DescribeTable(QStringLiteral("TSTOCKMARKETINFO"), {QStringLiteral("L_DATE"), QStringLiteral("VC_INTER_CODE")},
                      {QStringLiteral("VC_REPORT_CODE"), QStringLiteral("VC_INTERNATIONAL_CODE")});
    dbgridEhInfo->setColumns(
        {{QStringLiteral("日期"), 90, 0, QStringLiteral("L_DATE"), true, true},
         {QStringLiteral("证券内码"), 90, 0, QStringLiteral("VC_INTER_CODE"), true, true},
         {QStringLiteral("证券名称"), 140, 0, QStringLiteral("VC_STOCK_NAME"), true, true},
         {QStringLiteral("申购代码(临时代码)"), 130, 0, QStringLiteral("VC_REPORT_CODE"), true, true},
         {QStringLiteral("ISIN代码"), 130, 0, QStringLiteral("VC_INTERNATIONAL_CODE"), true, true}});
}

void TfmMAVUModReportCode::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    SetDialogFuncs(nullptr, ShowModReportCodeEditDlg);
    EntityCaption = QStringLiteral("境外申购代码调整");
    Logs.LogKind = 5;
    for (QToolButton* hidden : {btnAdd, btnDelete, btnQuery}) {
        hidden->setVisible(false);
    }
    btnModify->setText(QStringLiteral(" 调整(&M) "));
    CanEdit = true;
}

// For a key with inter code 1001 the text sent is "TStockInfo|1001". It goes out with 3, whereas
// SendDeletedNotices uses 2 for deleted rows.
void TfmMAVUModReportCode::DoAfterModify(const QString& key) {
    // Other clients cache the security's report code: they are told, as after every other security change.
    SysSendMsg(QStringLiteral("TStockInfo|") + KeyTextValue(key, QStringLiteral("VC_INTER_CODE")), 3);
}
