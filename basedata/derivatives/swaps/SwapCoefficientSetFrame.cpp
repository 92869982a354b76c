/*
 * Presents the swap coefficients as a configured instance of the general maintenance frame.
 * description() gathers the query, table, grid columns, dialogs and sort order into one value that
 * the constructor passes to the base class, and DoInit then adjusts two toolbar buttons.
 */
#include "basedata/derivatives/swaps/SwapCoefficientSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/swaps/SwapCoefficientEdit.h"
#include "basedata/derivatives/swaps/SwapCoefficientQuery.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"

namespace {

// The two flag columns are constants: every row reads '正常' for both, and neither is read from
// TKRELSWAPRATIO.
const char* const kListSQL =
    "select VC_SWAPRATIO_TYPE,VC_SWAPRATIO_NAME,VC_LEVERAGE_RATIO,EN_WITHDRAW_LINE,EN_SAFE_LINE,EN_MAINTAIN_LINE,"
    "EN_SELL_LINE,EN_SELL_LINE_DAYTIME, '正常' vc_input_flag, '正常' vc_check_flag from TKRELSWAPRATIO";

const char* const kLines[] = {"EN_WITHDRAW_LINE", "EN_SAFE_LINE", "EN_MAINTAIN_LINE", "EN_SELL_LINE",
                              "EN_SELL_LINE_DAYTIME"};

TListFrameDescription description() {
    QStringList others = {QStringLiteral("VC_SWAPRATIO_NAME"), QStringLiteral("VC_LEVERAGE_RATIO")};
    TFieldTexts texts;
    // One loop enters each line both as a table field and as a percentage text. The text map is
    // keyed in lower case (en_safe_line), while the field list keeps upper case (EN_SAFE_LINE). A
    // further line would also have to go into the select and the grid columns.
    for (const char* line : kLines) {
        others.append(QString::fromLatin1(line));
        texts.insert(QString::fromLatin1(line).toLower(), PercentText());
    }
    // VC_SWAPRATIO_TYPE is the only key field, so a row is identified by its category alone.
    return {
        .name = QStringLiteral("fmSwapCoefficientSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TKRELSWAPRATIO"), {QStringLiteral("VC_SWAPRATIO_TYPE")}, others),
        .columns = {GridColumn(u"互换类别", "VC_SWAPRATIO_TYPE", 90),
                    GridColumn(u"互换类别名称", "VC_SWAPRATIO_NAME", 140),
                    GridColumn(u"杠杆比率", "VC_LEVERAGE_RATIO", 90), GridColumn(u"提取线%", "EN_WITHDRAW_LINE", 90),
                    GridColumn(u"安全线%", "EN_SAFE_LINE", 90), GridColumn(u"维持线%", "EN_MAINTAIN_LINE", 90),
                    GridColumn(u"平仓线%", "EN_SELL_LINE", 90), GridColumn(u"盘中平仓线%", "EN_SELL_LINE_DAYTIME", 90)},
        .fieldTexts = texts,
        .dialogs = TemplateDialogs<TSwapCoefficientEditForm, TSwapCoefficientQueryForm>(),
        .caption = QStringLiteral("合约收益互换系数维护"),
        .orderBy = QStringLiteral(" order by vc_swapratio_type "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TSwapCoefficientSetFrameForm)

TSwapCoefficientSetFrameForm::TSwapCoefficientSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {}

void TSwapCoefficientSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Set after the base initialisation, so these two settings override whatever it gave the
    // buttons.
    btnExport->setVisible(true);
    btnMode->setVisible(false);
}
