/*
 * Lists the roles and their queued changes and leads from there to the role dialog, the rights
 * editors and the reports. The constructor takes the template's buttons over for its own handlers,
 * and DoInit derives the organisation filter and the dialogs' input from the login operator.
 * Handlers first look for pending entries that forbid the action, then call the template or
 * openRightEditor. ListMode "2" means the review page, where the same buttons work on queryChkInfo
 * in place of queryInfo.
 */
#include "admin/roles/RoleInFoSetFrame.h"

#include <memory>

#include <QBoxLayout>
#include <QHash>
#include <QTabWidget>
#include <QToolButton>

#include "admin/logs/LogViewRules.h"
#include "admin/organisations/OrgFrameCommands.h"
#include "admin/roles/RoleInfoQuery.h"
#include "admin/roles/RoleListReports.h"
#include "admin/roles/RoleRightsSQL.h"
#include "admin/roles/U_RightCheckSet_Edit.h"
#include "admin/roles/U_RightSet.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Used by both the live and the review select, so a column added here has to exist in TROLE and in
// TCHECKROLE.
const char* const kFields = "T.L_ROLE_ID,T.L_ORG_ID,T.VC_ROLE_NAME,T.VC_REMARKS,T.C_RIGHT_FLAG,T.EXCLUSIVE_ROLES";

QString orgName(const QString& value) {
    // -1 belongs to no single organisation and gets a fixed text; an empty value stays empty,
    // where toInt would have looked up organisation 0.
    if (value.trimmed().isEmpty())
        return {};
    return value.trimmed() == u"-1" ? QStringLiteral("所有公司") : OrganizationInfoA(value.toInt()).vc_org_shortname;
}

/// The names of the roles of a ','-list of role numbers, joined with ','; a number of no role stands as it is.
QString roleNames(const QString& roles) {
    // Returns before the query, as roles without exclusions need no names.
    if (roles.trimmed().isEmpty())
        return {};
    QHash<QString, QString> names;
    const std::unique_ptr<TQMQuery> query =
        ExecuteSQLQuery(QStringLiteral("select l_role_id, vc_role_name from trole"));
    // The whole role table is read on each call with a non-empty list, so a renamed role shows its
    // new name. With role 3 named A and no role 99, "3,99" becomes "A,99".
    for (query->First(); !query->Eof(); query->Next())
        names.insert(query->Fields(0)->AsString().trimmed(), query->Fields(1)->AsString());
    QStringList shown;
    for (const QString& role : roles.split(u',', Qt::SkipEmptyParts))
        shown.append(names.value(role.trimmed(), role.trimmed()));
    return shown.join(u',');
}

QString roleType(const QString& org) {
    const QString id = org.trimmed();
    // 0 and -1 have their own types; each other value, an empty one included, counts as internal
    // to a company.
    return id == u"0"    ? QStringLiteral("券商内部")
           : id == u"-1" ? QStringLiteral("公司公用")
                         : QStringLiteral("公司内部");
}

// Runs before the frame's base is constructed, so `frame` may be captured here but not used.
// INROLETYPE is selected as an empty text and gets its display from L_ORG_ID of the same row,
// which must therefore stay in the select even where its column is hidden.
TListFrameDescription description(TfmRoleManage* frame) {
    return {
        .name = QStringLiteral("fmRoleManage"),
        .listSQL = QStringLiteral(" select ") + QLatin1String(kFields) +
                   QStringLiteral(",'' INROLETYPE,'正常' vc_input_flag,'正常' vc_check_flag from TROLE T where 1=1 "),
        .checkSQL =
            CheckListSelect(QLatin1String(kFields) + QStringLiteral(",'' INROLETYPE"), QStringLiteral("TCHECKROLE")),
        .table = DescribeTable("TROLE", "L_ROLE_ID", "L_ORG_ID,VC_ROLE_NAME,VC_REMARKS,C_RIGHT_FLAG,EXCLUSIVE_ROLES"),
        .columns = {GridColumn(u"所属公司", "L_ORG_ID", 100), GridColumn(u"角色代码", "L_ROLE_ID", 70),
                    GridColumn(u"角色名称", "VC_ROLE_NAME", 110), GridColumn(u"权限状态", "C_RIGHT_FLAG", 70),
                    GridColumn(u"互斥角色", "EXCLUSIVE_ROLES", 100), GridColumn(u"备注", "VC_REMARKS", 160),
                    GridColumn(u"角色类型", "INROLETYPE", 80), GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
                    GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)},
        .fieldTexts =
            {{QStringLiteral("l_org_id"), [](const QString& value, const TRowField&) { return orgName(value); }},
             {QStringLiteral("c_right_flag"),
              [](const QString& value, const TRowField&) {
                  // A flag other than 1 and 2 shows as empty.
                  return value == u"1" ? QStringLiteral("正常") : value == u"2" ? QStringLiteral("未复核") : QString();
              }},
             {QStringLiteral("exclusive_roles"),
              [](const QString& value, const TRowField&) { return roleNames(value); }},
             {QStringLiteral("inroletype"),
              [](const QString&, const TRowField& row) { return roleType(row(QStringLiteral("L_ORG_ID"))); }}},
        .dialogs = {ShowRoleQueryDlg, RoleEditDialog([frame](const QString& id) {
                        // The handler is looked up when a role is added, not when the description
                        // is built, so the host can set it after constructing the frame. Without a
                        // host nothing happens.
                        if (frame->FHostHandle)
                            frame->FHostHandle(id);
                    })},
        .caption = QStringLiteral("角色"),
        .orderBy = QStringLiteral(" order by l_role_id "),
        .reviewParameter = 30103,
        .logKind = 5,
    };
}

/// Moves the bar's report panel to a row of its own under the commands, so that every caption shows whole.
void GiveReportsTheirOwnRow(QWidget* bar, QWidget* reports) {
    // The panel leaves the bar's layout before the new row takes it in, so that no two layouts
    // manage it.
    bar->layout()->removeWidget(reports);
    auto* row = new QWidget(bar->parentWidget());
    row->setObjectName(QStringLiteral("pnlReports"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(bar->layout()->contentsMargins());
    layout->addWidget(reports);
    layout->addStretch();
    // The cast is unchecked: the layout of the bar's parent has to be a box layout, and the bar
    // has to be in it for the row to land directly below.
    auto* frame = static_cast<QBoxLayout*>(bar->parentWidget()->layout());
    frame->insertWidget(frame->indexOf(bar) + 1, row);
}

void reroute(QToolButton* button, QObject* frame, const std::function<void()>& handler) {
    // Drops each connection from this button's click to the frame, the template's own included;
    // otherwise one click would run both handlers.
    QObject::disconnect(button, &QToolButton::clicked, frame, nullptr);
    QObject::connect(button, &QToolButton::clicked, frame, reported(handler));
}

} // namespace

MAVU_REGISTER_FRAME(TfmRoleManage)

TfmRoleManage::TfmRoleManage(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description(this)),
      btnRight(NewBarButton(tbrExtraBtn, QStringLiteral("btnRight"), QStringLiteral(" 权限(&R) "))),
      btnRightExport(NewBarButton(tbrExtraBtn, QStringLiteral("btnRightExport"), QStringLiteral("权限导出(&Q)"))) {
    // The template's buttons are given other jobs here: copy copies rights, preview prints roles,
    // and the field selection button prints rights. The captions have to match the handlers set
    // below.
    btnBaseCopy->setText(QStringLiteral(" 权限复制(&G) "));
    btnPreview->setText(QStringLiteral("角色打印(&P)"));
    btnExport->setText(QStringLiteral("角色导出(&E)"));
    btnExport->setVisible(true);
    btnSelectFields->setText(QStringLiteral("权限打印(&I)"));
    btnSelectFields->setVisible(true);
    GiveReportsTheirOwnRow(pnlQAMD, pnlExtraBtn);
    reroute(btnAdd, this, [this] { btnAddClick(); });
    reroute(btnQuery, this, [this] { btnQueryClick(); });
    reroute(btnModify, this, [this] { btnModifyClick(); });
    reroute(btnDelete, this, [this] { btnDeleteClick(); });
    reroute(btnCheck, this, [this] { btnCheckClick(); });
    reroute(btnBaseCopy, this, [this] { btnBaseCopyClick(); });
    reroute(btnRight, this, [this] { btnRightClick(); });
    // The condition is built at the click, so the reports cover what the list's current query
    // selects.
    reroute(btnPreview, this, [this] { PreviewRoleUsers(RoleListCondition()); });
    reroute(btnExport, this, [this] { ExportRoleUsers(this, RoleListCondition()); });
    reroute(btnSelectFields, this, [this] { PreviewRoleRights(RoleListCondition()); });
    reroute(btnRightExport, this, [this] { ExportRoleRights(this, RoleListCondition()); });
    // The template's double-click handlers go first, or they would run beside the ones connected
    // next.
    for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo})
        disconnect(grid, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] {
                if (!ReviewOn || !hasRole())
                    TfmBaseMgntTemplateFrame::btnModifyClick();
                else
                    btnModifyClick();
            }));
    connect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, reported([this] { btnCheckClick(); }));
    connect(queryInfo, &TQmDataSet::scrolled, this, reported([this] { queryInfoAfterScroll(); }));
    // On the review page the rights, copy and report buttons disappear. Rights are reviewed there
    // through the check button, which passes such entries on to btnRightClick.
    connect(pgClient, &QTabWidget::currentChanged, this, [this] {
        const bool review = ListMode == u"2";
        btnBaseCopy->setVisible(!review);
        btnRight->setText(review ? QStringLiteral("权限复核(&R)") : QStringLiteral(" 权限(&R) "));
        btnRight->setVisible(!review);
        pnlExtraBtn->setVisible(!review);
        tbrExtraBtn->setEnabled(!review);
    });
}

void TfmRoleManage::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    EntityCaption = QStringLiteral("角色");
    ContinueAdd = true;
    ShowCopy = true;
    const bool isolated = GetSysParameter(61021, false);
    // Without isolation the organisation counts as 0 whoever logs in, which leaves the list
    // unfiltered.
    FOrgId = isolated ? QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id) : QStringLiteral("0");
    FOrgRestricted = isolated && FOrgId != u"0";
    // Under isolation an operator of organisation 3 gets "-1|3" and one of organisation 0 gets
    // "0|0"; without isolation it is "-1|0". A leading -1 makes the role dialog hide its
    // organisation row.
    m_dialogTail = QString((FOrgRestricted || !isolated) ? QStringLiteral("-1") : QStringLiteral("0")) + u'|' + FOrgId;
    DialogText = m_dialogTail;
    // The same test as for the leading -1 above, so the grids hide the organisation exactly when
    // the role dialog does.
    if (FOrgRestricted || !isolated) {
        HideColumns(*dbgridEhInfo, {QStringLiteral("L_ORG_ID")});
        HideColumns(*dbgridEhChkInfo, {QStringLiteral("L_ORG_ID")});
    }
    ListOrderBy = QStringLiteral(" order by l_role_id ");
    // Organisation 3 sees its own roles and those of all companies: " and (l_org_id =3 or l_org_id
    // = -1)". The brackets keep the "or" from undoing the conditions before it.
    m_orgCondition =
        FOrgId != u"0" ? QStringLiteral(" and (l_org_id =") + FOrgId + QStringLiteral(" or l_org_id = -1)") : QString();
    ListExtraWhere = m_orgCondition;
    btnRight->setEnabled(CanEdit);
    for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
        // The captions are changed in a local list, so it has to be handed back with setColumns to
        // reach the grid.
        QList<TColumnEh> columns = grid->Columns();
        for (TColumnEh& column : columns) {
            if (column.FieldName.compare(QStringLiteral("L_ORG_ID"), Qt::CaseInsensitive) == 0)
                column.Caption = OrgWordCaption(column.Caption);
        }
        grid->setColumns(columns);
    }
}

QString TfmRoleManage::RoleListCondition() const {
    return ListWhere + ListExtraWhere;
}

bool TfmRoleManage::hasRole() const {
    return queryInfo->Active() && !queryInfo->IsEmpty() && queryInfo->RecNo() > 0;
}

QString TfmRoleManage::roleId() const {
    // Reads the current row, so callers make sure with hasRole that there is one. toInt makes the
    // text a plain number fit for SQL.
    return QString::number(queryInfo->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().toInt());
}

int TfmRoleManage::editorOrg() const {
    const int org = queryInfo->FieldByName(QStringLiteral("L_ORG_ID"))->AsString().toInt();
    // Roles of all companies carry -1; the rights editors are given organisation 0 for them.
    return org == -1 ? 0 : org;
}

bool TfmRoleManage::pending(const QString& role, char rightFlag) const {
    // Without review the count is not asked for. '1' looks for queued role data, '2' for queued
    // rights.
    return ReviewOn && ExecuteSQL(PendingRoleCountSQL(role, rightFlag)).toInt() > 0;
}

void TfmRoleManage::setDialogText(bool forEdit) {
    // The edit dialog's first field stands for the receiver of added roles, which it is handed directly.
    DialogText = forEdit ? u'|' + m_dialogTail : m_dialogTail;
}

void TfmRoleManage::DoBeforeQuery() {
    // Keeps the review list to the same organisations as the live list; an unrestricted operator
    // gets no condition.
    CheckExtraWhere = FOrgRestricted ? m_orgCondition : QString();
}

void TfmRoleManage::RefreshQuery() {
    TfmBaseMgntTemplateFrame::RefreshQuery();
    queryInfo->DisableControls();
    queryInfo->EnableControls();
}

void TfmRoleManage::LocateRole(const QString& id) {
    // The list is reloaded first, since a role just added is not among the rows loaded before.
    RefreshQuery();
    for (queryInfo->First(); !queryInfo->Eof(); queryInfo->Next()) {
        if (queryInfo->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().trimmed() == id.trimmed())
            return;
    }
    // The role may be outside the current query, for instance by its conditions; the list then
    // stands on its first row.
    queryInfo->First();
}

void TfmRoleManage::DoAfterQuery() {
    updateButtons();
}

void TfmRoleManage::queryInfoAfterScroll() {
    updateButtons();
}

void TfmRoleManage::updateButtons() {
    // Without a current role the buttons keep their state.
    if (!hasRole())
        return;
    const qlonglong id = queryInfo->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().toLongLong();
    const QString org = queryInfo->FieldByName(QStringLiteral("L_ORG_ID"))->AsString().trimmed();
    // Roles with a negative id cannot be deleted by anyone.
    btnDelete->setEnabled(id >= 0 && CanEdit);
    if (FOrgRestricted) {
        // A restricted operator also sees roles of all companies but may not change them. For
        // organisation 3, a role with organisation -1 or a negative id switches off all four
        // buttons; role 12 of organisation 3 leaves them to the edit right.
        const bool own = org != u"-1" && id >= 0;
        for (QToolButton* button : {btnRight, btnModify, btnDelete, btnBaseCopy})
            button->setEnabled(own && CanEdit);
    }
    syncContainer();
}

void TfmRoleManage::btnAddClick() {
    setDialogText(true);
    TfmBaseMgntTemplateFrame::btnAddClick();
}

void TfmRoleManage::btnQueryClick() {
    setDialogText(false);
    TfmBaseMgntTemplateFrame::btnQueryClick();
}

void TfmRoleManage::btnModifyClick() {
    // Queued rights block a change of the role itself until they are reviewed. The test covers the
    // list page; on the review page the template decides.
    if (ListMode == u"1" && hasRole() && pending(roleId(), '2')) {
        ShowInfoBox(QStringLiteral("请先复核权限再修改角色信息！"));
        return;
    }
    setDialogText(true);
    TfmBaseMgntTemplateFrame::btnModifyClick();
}

void TfmRoleManage::btnDeleteClick() {
    // The holder check covers live roles in normal state; other rows go straight to the template.
    // With review on, the count is repeated when the deletion is approved.
    if (ListMode == u"1" && hasRole() &&
        queryInfo->FieldByName(QStringLiteral("vc_check_flag"))->AsString().trimmed() == u"正常") {
        const QString id = roleId();
        if (ExecuteSQL(QStringLiteral("select count(*) from toprolerights where L_ROLE_ID=") + id).toInt() > 0) {
            ShowInfoBox(QStringLiteral("当前角色<") + id + QStringLiteral(">下已配置用户不能进行删除!"));
            return;
        }
    }
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
}

void TfmRoleManage::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    // Replaces the statement the template passes in by the one that also deletes what belongs to
    // the role.
    sql = RoleDeleteSQL(dataSet->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString());
}

void TfmRoleManage::btnCheckClick() {
    // An entry with rights flag 2 that is still open (check flag 1) holds rights, not role data,
    // and is reviewed in the rights editor. Everything else takes the template's review.
    const bool rightsEntry = queryChkInfo->Active() && !queryChkInfo->IsEmpty() &&
                             queryChkInfo->FieldByName(QStringLiteral("c_right_flag"))->AsString().trimmed() == u"2" &&
                             queryChkInfo->FieldByName(QStringLiteral("c_check_flag"))->AsString().trimmed() == u"1";
    if (rightsEntry) {
        btnRightClick();
        return;
    }
    setDialogText(true);
    TfmBaseMgntTemplateFrame::btnCheckClick();
}

void TfmRoleManage::btnRightClick() {
    // The review page comes first because its entry is read from queryChkInfo; the tests below
    // concern the live list.
    if (ListMode == u"2") {
        openRightEditor(false);
        return;
    }
    if (!hasRole())
        return;
    if (!ReviewOn) {
        openRightEditor(false);
        return;
    }
    const QString id = roleId();
    // Role data still in review must be settled before its rights are changed.
    if (pending(id, '1')) {
        ShowInfoBox(QStringLiteral("请先复核角色信息再修改角色权限！"));
        return;
    }
    const QString by = PendingRightsOperator(id);
    // An operator may go on with his own queued rights; those of another operator lock the role
    // until they are reviewed.
    if (!by.isEmpty() && by != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("该角色已有操作员：") + by +
                    QStringLiteral("的权限待复核记录，不允许再次修改权限！"));
        return;
    }
    openRightEditor(false);
}

void TfmRoleManage::btnBaseCopyClick() {
    // With no role to copy from, or on the review page, the click just reloads the lists.
    if (!hasRole() || ListMode == u"2") {
        RefreshQuery();
        return;
    }
    if (ReviewOn) {
        const QString id = roleId();
        if (pending(id, '1')) {
            ShowInfoBox(QStringLiteral("请先复核角色信息再修改角色权限！"));
            return;
        }
        // Stricter than a change of rights: here the operator's own queued rights block as well,
        // as the copy has to start from reviewed ones.
        if (pending(id, '2')) {
            ShowInfoBox(QStringLiteral("请先复核角色权限进行复制！"));
            return;
        }
    }
    openRightEditor(true);
}

// Opens one of two editors in one of three ways: the review editor checking the queued entry, the
// direct editor when review is off, or the review editor recording a change to be queued. `copy`
// has no effect on the review page.
void TfmRoleManage::openRightEditor(bool copy) {
    if (ListMode == u"2") {
        if (!queryChkInfo->Active() || queryChkInfo->IsEmpty())
            return;
        const auto field = [this](const char* name) {
            return queryChkInfo->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
        };
        // Just entries with check flag 1 are still open; a decided one must not be reviewed a
        // second time.
        if (field("c_check_flag") != u"1") {
            ShowInfoBox(QStringLiteral("该角色记录已经确认,不能复核！"));
            return;
        }
        // Unless self-checking is allowed, the operator who entered a record may not review it.
        if (!SelfCheckAllowed && field("l_input_operator") == GetLoginOperNo()) {
            ShowErrorBox(QStringLiteral("不能复核自己录入的记录！"));
            return;
        }
        // Reached from the rights button; entries of role data belong to the check button.
        if (field("c_right_flag") != u"2") {
            ShowInfoBox(QStringLiteral("无需权限复核，请选择复核按钮！"));
            return;
        }
        TFrmRightCheckSet_Edit editor;
        editor.FRoleId = field("l_role_id").toInt();
        const int org = field("l_org_id").toInt();
        editor.FOrgId = org == -1 ? 0 : org;
        editor.FCheckMode = TEditMode::Check;
        // A role can have more than one queued entry over time, so the entry number tells the
        // editor which one is being reviewed, and the operator who entered it goes along.
        editor.FInputNo = field("l_input_no").toInt();
        editor.FInputOperator = field("l_input_operator");
        editor.ShowModal();
        RefreshQuery();
        return;
    }
    // Without review the changes are made in the direct editor, which takes no input operator or
    // check mode.
    if (!ReviewOn) {
        TFrmRightSet editor;
        editor.FRoleId = roleId().toInt();
        editor.FOrgId = editorOrg();
        editor.FCopyMode = copy ? TEditMode::Copy : TEditMode::Modify;
        editor.ShowModal();
    } else {
        TFrmRightCheckSet_Edit editor;
        editor.FRoleId = roleId().toInt();
        editor.FOrgId = editorOrg();
        // The check mode says that a change is being entered, not reviewed; whether it is a copy
        // is told separately in FCopyMode.
        editor.FCheckMode = TEditMode::Modify;
        editor.FCopyMode = copy ? TEditMode::Copy : TEditMode::Modify;
        // Here the login operator is the one entering, while in a review it is the operator stored
        // in the entry.
        editor.FInputOperator = GetLoginOperNo();
        editor.ShowModal();
    }
    // Reloads whatever the editor's result, so that changed flags and queued entries show at once.
    RefreshQuery();
}

void TfmRoleManage::DoAfterAdd(const QString&) {
    // The message names the table and no role, unlike the operator list's messages, which carry
    // the key.
    SysSendMsg(QStringLiteral("TROLE"), 0);
}

void TfmRoleManage::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TROLE"), 0);
}

void TfmRoleManage::DoAfterDelete() {
    SysSendMsg(QStringLiteral("TROLE"), 0);
    // Deleting a role also concerns the operators' assignments, so that table is announced too,
    // again without a key.
    SysSendMsg(QStringLiteral("toprolerights"), 0);
}
