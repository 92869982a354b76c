/*
 * Shows the system flow steps in use and opens the flow dialog to correct them. The constructor
 * hands a complete description (query, columns, cell texts, dialogs, buttons) to the template
 * frame, which does the list work; DoInit then settles whether the menu's extra rights allow
 * editing.
 */
#include "flows/lists/FlowSetFrame.h"

#include <QToolButton>

#include "flows/lists/FlowEdit.h"
#include "flows/lists/FlowRowRules.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/memtable/Tabmem.h"

namespace {

// L_LOGIN_ID is selected although it has no column, because DealFlagCellText reads it from the row
// to show a held step as 2. The query ends inside its where clause, with the order kept apart in
// orderBy, so further conditions can follow it.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmFlowSet"),
        .listSQL = QStringLiteral(" select  T.L_FLOW_ID,T.VC_FLOW_NAME,T.C_DEAL_FLAG,T.L_LOGIN_ID,T.C_WAIT_TYPE,"
                                  "T.L_WAIT_SECONDS,T.L_NEXT_FLOWID, '正常' vc_input_flag, '正常' vc_check_flag FROM "
                                  "TFLOW T WHERE 1 = 1 AND C_USE_FLAG = 1"),
        .table = DescribeTable("TFLOW", "L_FLOW_ID",
                               "VC_FLOW_NAME,C_DEAL_FLAG,L_LOGIN_ID,C_WAIT_TYPE,L_WAIT_SECONDS,L_NEXT_FLOWID"),
        .columns = {GridColumn(u"流程序号", "L_FLOW_ID", 70), GridColumn(u"流程名称", "VC_FLOW_NAME", 160),
                    GridColumn(u"处理标志", "C_DEAL_FLAG", 70), GridColumn(u"等待模式", "C_WAIT_TYPE", 260),
                    GridColumn(u"等待秒数", "L_WAIT_SECONDS", 70),
                    GridColumn(u"下一个自动完成的步骤", "L_NEXT_FLOWID", 140),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
                    GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden()},
        .fieldTexts = {{QStringLiteral("c_deal_flag"), DealFlagCellText()},
                       {QStringLiteral("c_wait_type"), ItemText(WaitTypeItems())}},
        .dialogs = {nullptr, TemplateEditDialog<TFlowEditForm>()},
        .caption = QStringLiteral("流程控制"),
        .orderBy = QStringLiteral(" order by l_flow_id "),
        .logKind = 5,
        .omittedButtons = {&TFlowSetFrameForm::btnAdd, &TFlowSetFrameForm::btnDelete, &TFlowSetFrameForm::btnLogout},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFlowSetFrameForm)

QStringList WaitTypeItems() {
    // The part before the bar is the code stored in c_wait_type. The grid takes its cell texts
    // from this same list, so a new mode has to be added here to get a text.
    return {QStringLiteral("0|无操作"),
            QStringLiteral("1|等待一定时间之后强制其他操作员退出登录，同时发送消息提醒其他操作员"),
            QStringLiteral("2|等待一定时间，同时发送消息提醒其他操作员")};
}

TFlowSetFrameForm::TFlowSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnRefresh(NewBarButton(tbrExtraBtn, QStringLiteral("btnRefresh"), QStringLiteral("刷新(&R)"))) {
    connect(btnRefresh, &QToolButton::clicked, this, reported([this] { btnRefreshClick(); }));
}

void TFlowSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    pnlSearch->setVisible(false);
    // Assigned after the base DoInit, so that this right stands whatever the base has set.
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(u'1');
}

void TFlowSetFrameForm::btnRefreshClick() {
    RefreshQuery();
}
