/*
 * Lists the rival groups and lets an operator add, modify, preview and delete them. The
 * description supplies the SQL, columns and dialogs to the base frame, and the handlers here wrap
 * the base commands with flags and checks. DoInit finds the operator's owner, which each query
 * then adds to its condition for the length of that query. A deletion first passes the checks of
 * btnDeleteClick, and GetDeleteSQL adds the statement that removes the members. Each completed
 * change is announced with a message naming the table.
 */
#include "counterparties/groups/TraderivalGroupSetFrame.h"

#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/groups/RivalGroupOwners.h"
#include "counterparties/groups/TraderivalGroupEdit.h"
#include "counterparties/groups/TraderivalGroupQuery.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The list SQL ends in "where 1=1" so that further conditions can simply be appended with "and".
// Both flag columns are constants, so every group reads as "正常".
TListFrameDescription description() {
    return {
        .name = QStringLiteral("TraderivalGroupSet"),
        .listSQL = QStringLiteral(" select L_ORG_ID,L_DEPT_ID,L_GROUP_ID,VC_GROUP_NO,VC_GROUP_NAME,VC_REMARK,"
                                  "'正常' vc_input_flag,'正常' vc_check_flag from TTRADERIVALGROUP where 1=1 "),
        .table =
            DescribeTable("TTRADERIVALGROUP", "L_GROUP_ID", "VC_GROUP_NO,VC_GROUP_NAME,VC_REMARK,L_ORG_ID,L_DEPT_ID"),
        .columns = {GridColumn(u"所属公司", "L_ORG_ID", 100), GridColumn(u"所属部门", "L_DEPT_ID", 100),
                    GridColumn(u"分类序号", "L_GROUP_ID", 70), GridColumn(u"分类编号", "VC_GROUP_NO", 80),
                    GridColumn(u"分类名称", "VC_GROUP_NAME", 160), GridColumn(u"备注", "VC_REMARK", 200)},
        .fieldTexts = OwnerFieldTexts(),
        .dialogs = {ShowRivalGroupQueryDlg, ShowRivalGroupEditDlg},
        .caption = QStringLiteral("交易对手分类维护"),
        .orderBy = QStringLiteral(" order by L_GROUP_ID "),
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnLogout, &TfmBaseMgntTemplateFrame::btnBaseCopy,
                           &TfmBaseMgntTemplateFrame::btnCheck},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TTraderivalGroupSet)

TTraderivalGroupSet::TTraderivalGroupSet(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    connectCommands();
}

// Earlier connections from these signals to this frame are dropped first; otherwise one click
// would run the old handler as well as the new one. The handlers hide base methods of the same
// name, so they have to be connected from here.
void TTraderivalGroupSet::connectCommands() {
    const std::pair<QToolButton*, void (TTraderivalGroupSet::*)()> buttons[] = {
        {btnAdd, &TTraderivalGroupSet::btnAddClick},
        {btnModify, &TTraderivalGroupSet::btnModifyClick},
        {btnDelete, &TTraderivalGroupSet::btnDeleteClick},
        {btnPreview, &TTraderivalGroupSet::btnPreviewClick}};
    for (const auto& [button, handler] : buttons) {
        disconnect(button, &QToolButton::clicked, this, nullptr);
        connect(button, &QToolButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    disconnect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] { dbgridEhInfoDblClick(); }));
}

// The base is initialised first, then FOwner is set: DoBeforeQuery builds its restriction from it,
// so a query that runs before this point does not yet know the operator's owner.
void TTraderivalGroupSet::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    FOwner = SetUpRivalGroupOwner(DialogText, {dbgridEhInfo});
    CanEdit = true;
    btnAdd->setEnabled(true);
    FModifying = false;
    FPreviewing = false;
}

// Every query, not only the first, keeps to the operator's organisation: a saved or restored condition of the
// query dialog would otherwise list other organisations' groups.
void TTraderivalGroupSet::DoBeforeQuery() {
    // Saved before the restriction is appended and put back by DoAfterQuery. Without that pair
    // ListWhere would grow by one more copy of the restriction at each query.
    m_savedWhere = ListWhere;
    ListWhere += OwnerRestriction(FOwner);
}

void TTraderivalGroupSet::DoAfterQuery() {
    ListWhere = m_savedWhere;
}

void TTraderivalGroupSet::btnAddClick() {
    FModifying = false;
    TfmBaseMgntTemplateFrame::btnAddClick();
}

void TTraderivalGroupSet::btnModifyClick() {
    FModifying = true;
    // The guard clears the flag on every way out, an exception from the base included, so a failed
    // modification cannot leave FModifying set for later commands.
    const auto clear = qScopeGuard([this] { FModifying = false; });
    TfmBaseMgntTemplateFrame::btnModifyClick();
}

void TTraderivalGroupSet::dbgridEhInfoDblClick() {
    // A double click counts as Modify just where the button itself could be pressed and a row
    // exists, so hiding or disabling btnModify also shuts this way in.
    if (!queryInfo->Active() || queryInfo->IsEmpty() || !btnModify->isVisible() || !btnModify->isEnabled()) {
        return;
    }
    btnModifyClick();
}

void TTraderivalGroupSet::btnPreviewClick() {
    FPreviewing = true;
    const auto clear = qScopeGuard([this] { FPreviewing = false; });
    TfmBaseMgntTemplateFrame::btnPreviewClick();
}

// Use by a template forbids the deletion outright, while existing members merely need a
// confirmation. The template test comes first so that the user is not asked about a deletion that
// would then be refused.
void TTraderivalGroupSet::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    const QString id = queryInfo->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString();
    if (id.isEmpty()) {
        return;
    }
    if (GroupUsedByTemplate(id)) {
        ShowInfoBox(QStringLiteral("该交易对手分类有模板在使用，不能删除！"));
        return;
    }
    const qint64 members = ExecuteSQL(QStringLiteral("select count(*) from ttraderivalgroupdetail where l_group_id=") +
                                      ColumnLiteral(false, id))
                               .toLongLong();
    if (members > 0 &&
        !AskYesNo(1, QStringLiteral("该交易对手分类存在分类明细，确定要删除交易对手分类及其分类明细？"))) {
        return;
    }
    FModifying = false;
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
}

// Appends to the SQL it is given and does not replace it. The closing semicolon lets another
// statement follow in the same text.
void TTraderivalGroupSet::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    sql += QStringLiteral("delete from ttraderivalgroupdetail where l_group_id=") +
           ColumnLiteral(false, dataSet->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString()) + u';';
}

void TTraderivalGroupSet::DoAfterAdd(const QString&) {
    SysSendMsg(QStringLiteral("ttraderivalgroup"), 0);
}

void TTraderivalGroupSet::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("ttraderivalgroup"), 0);
}

void TTraderivalGroupSet::DoAfterDelete() {
    SysSendMsg(QStringLiteral("ttraderivalgroup"), 0);
}
