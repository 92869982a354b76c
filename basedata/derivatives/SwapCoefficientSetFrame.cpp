/*
 * Maintains the swap ratio types with their leverage and warning lines, using the template's list
 * frame. The constructor sets the select, table description, columns and percent texts; DoInit
 * adds the dialogs, caption, order and button state once the template has initialised itself.
 */
#include "basedata/derivatives/SwapCoefficientSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/SwapCoefficientEdit.h"
#include "basedata/derivatives/SwapCoefficientQuery.h"
#include "basedata/derivatives/SwapLists.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The text ends in a bare table name, so anything appended to it has to begin with a space, as
// ListOrderBy does. Both flag columns are constants.
const char* const kListSQL =
    "select VC_SWAPRATIO_TYPE,VC_SWAPRATIO_NAME,VC_LEVERAGE_RATIO,EN_WITHDRAW_LINE,EN_SAFE_LINE,EN_MAINTAIN_LINE,"
    "EN_SELL_LINE,EN_SELL_LINE_DAYTIME, '正常' vc_input_flag, '正常' vc_check_flag from TKRELSWAPRATIO";

// The constructor's loop turns each of these into a described column and a percent text. The
// select and the grid columns name them separately, so a further line has to be added there too.
const char* const kLines[] = {"EN_WITHDRAW_LINE", "EN_SAFE_LINE", "EN_MAINTAIN_LINE", "EN_SELL_LINE",
                              "EN_SELL_LINE_DAYTIME"};

} // namespace

TSwapCoefficientSetFrameForm::TSwapCoefficientSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner) {
    setObjectName(QStringLiteral("fmSwapCoefficientSet"));
    queryInfo->SQL().Add(QString::fromUtf8(kListSQL));
    queryChkInfo->SQL().Add(QString::fromUtf8(kListSQL));
    QStringList others = {QStringLiteral("VC_SWAPRATIO_NAME"), QStringLiteral("VC_LEVERAGE_RATIO")};
    TFieldTexts texts;
    for (const char* line : kLines) {
        others.append(QString::fromLatin1(line));
        // Field texts are keyed by the lower-case field name.
        texts.insert(QString::fromLatin1(line).toLower(), PercentText());
    }
    // `others` has to be complete by now, which is why the loop runs first. VC_SWAPRATIO_TYPE is
    // passed apart from it, in the list of its own that precedes the other columns.
    SQLParser = DescribeTable(QStringLiteral("TKRELSWAPRATIO"), {QStringLiteral("VC_SWAPRATIO_TYPE")}, others);
    dbgridEhInfo->setColumns(
        {GridColumn(u"互换类别", "VC_SWAPRATIO_TYPE", 90), GridColumn(u"互换类别名称", "VC_SWAPRATIO_NAME", 140),
         GridColumn(u"杠杆比率", "VC_LEVERAGE_RATIO", 90), GridColumn(u"提取线%", "EN_WITHDRAW_LINE", 90),
         GridColumn(u"安全线%", "EN_SAFE_LINE", 90), GridColumn(u"维持线%", "EN_MAINTAIN_LINE", 90),
         GridColumn(u"平仓线%", "EN_SELL_LINE", 90), GridColumn(u"盘中平仓线%", "EN_SELL_LINE_DAYTIME", 90)});
    dbgridEhInfo->model().setFieldTexts(texts);
}

void TSwapCoefficientSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    SetTemplateDialogs<TSwapCoefficientEditForm, TSwapCoefficientQueryForm>(*this);
    EntityCaption = QStringLiteral("合约收益互换系数维护");
    ListOrderBy = QStringLiteral(" order by vc_swapratio_type ");
    // Set after the template's DoInit, so these two settings override whatever it chose for the
    // buttons.
    btnExport->setVisible(true);
    btnMode->setVisible(false);
    Logs.LogKind = 5;
}
