/*
 * Lists the futures spread combinations in a template frame that allows adding and deleting but
 * hides modifying. The query returns each leg's internal code twice, under the column's own name
 * and under an alias. The display functions then turn one copy into the report code and the other
 * into the contract name, so the stored value itself stays unchanged in the record.
 */
#include "basedata/derivatives/futures/FuturesSpread.h"

#include <QToolButton>

#include "basedata/derivatives/futures/FuturesSpreadEdit.h"
#include "basedata/derivatives/futures/FuturesSpreadQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/memtable/Tabmem.h"

namespace {

// A combination whose leg left tfuturesinfo is not listed.
const char* const kListSQL =
    "select A.VC_SPREAD_CODE, A.VC_SPREAD_NAME, A.L_KIND_NO, B.VC_KIND_NAME, A.VC_FIRSTLEG_CODE, "
    "A.VC_FIRSTLEG_CODE FIRST_NAME, A.VC_SECONDLEG_CODE, A.VC_SECONDLEG_CODE SECOND_NAME, A.EN_COMBI_RATIO, "
    "A.EN_FIRSTLEG_RATIO, A.EN_SECONDLEG_RATIO, A.C_STATUS, '正常' vc_input_flag, '正常' vc_check_flag "
    "from TKRELFUTURESSPREAD A, TFUTUREKIND B, TFUTURESINFO C, TFUTURESINFO D where A.L_KIND_NO = B.L_KIND_NO "
    "and A.VC_FIRSTLEG_CODE = C.VC_INTER_CODE and A.VC_SECONDLEG_CODE = D.VC_INTER_CODE";

// Makes the display function for a leg column: true gives the contract name, false the report
// code. The flag is captured by value because the returned function outlives this call.
TFieldText stockText(bool name) {
    return [name](const QString& code, const TRowField&) {
        // An empty leg code is shown as an empty text without asking StockInfoA.
        if (code.isEmpty()) {
            return QString();
        }
        const RStockInfo stock = StockInfoA(code);
        return name ? stock.vc_stock_name : stock.vc_report_code;
    };
}

TListFrameDescription description() {
    // The spread code is the only key. FIRST_NAME and SECOND_NAME are aliases of the query and
    // VC_KIND_NAME belongs to the kind table, so none of them may enter the table description.
    // C_STATUS is shown but not listed there either. The names under fieldTexts are in lower case,
    // while the grid columns use upper case.
    return {
        .name = QStringLiteral("fmFuturesSpread"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TKRELFUTURESSPREAD"), {QStringLiteral("VC_SPREAD_CODE")},
                               {QStringLiteral("VC_SPREAD_NAME"), QStringLiteral("L_KIND_NO"),
                                QStringLiteral("VC_FIRSTLEG_CODE"), QStringLiteral("VC_SECONDLEG_CODE"),
                                QStringLiteral("EN_COMBI_RATIO"), QStringLiteral("EN_FIRSTLEG_RATIO"),
                                QStringLiteral("EN_SECONDLEG_RATIO")}),
        .columns = {GridColumn(u"价差组合代码", "VC_SPREAD_CODE", 120),
                    GridColumn(u"价差组合名称", "VC_SPREAD_NAME", 160), GridColumn(u"品种名称", "VC_KIND_NAME", 120),
                    GridColumn(u"第一腿合约代码", "VC_FIRSTLEG_CODE", 100),
                    GridColumn(u"第一腿合约名称", "FIRST_NAME", 140),
                    GridColumn(u"第二腿合约代码", "VC_SECONDLEG_CODE", 100),
                    GridColumn(u"第二腿合约名称", "SECOND_NAME", 140),
                    GridColumn(u"价差组合基数", "EN_COMBI_RATIO", 100),
                    GridColumn(u"第一腿合约基数", "EN_FIRSTLEG_RATIO", 100),
                    GridColumn(u"第二腿合约基数", "EN_SECONDLEG_RATIO", 100), GridColumn(u"状态", "C_STATUS", 60)},
        .fieldTexts = {{QStringLiteral("vc_firstleg_code"), stockText(false)},
                       {QStringLiteral("vc_secondleg_code"), stockText(false)},
                       {QStringLiteral("first_name"), stockText(true)},
                       {QStringLiteral("second_name"), stockText(true)},
                       {QStringLiteral("c_status"), ItemText({QStringLiteral("1|有效"), QStringLiteral("2|无效")})}},
        .dialogs = TemplateDialogs<TFuturesSpreadEditForm, TFuturesSpreadQueryForm>(),
        .caption = QStringLiteral("境外价差合约代码"),
        .orderBy = QStringLiteral(" order by vc_spread_code "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFuturesSpreadForm)

TFuturesSpreadForm::TFuturesSpreadForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}

void TFuturesSpreadForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // The button is hidden after the template's init, so that nothing the init does to the buttons
    // can come later and show it again.
    btnModify->setVisible(false);
}
