// The group commands and what the frame does itself on the member pages: the member list and its pending mode,
// the member review list, their queries, marks and ticks, member add, delete and review, and printing.
#include <algorithm>

#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "structure/groups/AccountGroupMgntFrame.h"
#include "structure/groups/AccountGroupMgntSQL.h"
#include "structure/groups/AccountGroupQuery.h"
#include "structure/groups/U_AddConfig.h"

namespace {

// Reads from the dataset's current record, so callers that walk a list must set the record number
// before each call.
QString field(TQmDataSet* dataSet, const char* name) {
    return dataSet->FieldByName(QString::fromLatin1(name))->AsString();
}

// The four ids together identify one member row. toInt() gives 0 for empty or non-numeric text, so
// an id without a value becomes 0 in the key and raises no error.
TMemberKey memberKey(TQmDataSet* dataSet) {
    return {field(dataSet, "l_group_id").toInt(), field(dataSet, "l_fund_id").toInt(),
            field(dataSet, "l_asset_id").toInt(), field(dataSet, "l_basecombi_id").toInt()};
}

} // namespace

// The rollback object saves ReviewOn on entry and puts it back when the scope ends, also when the
// command throws. For a type that is not personal ReviewOn keeps its present value; it is not
// forced on.
void TfmAccountGroupMgntFrame::withReviewFor(const QString& type, const std::function<void()>& command) {
    const QScopedValueRollback<bool> restore(ReviewOn);
    if (isPersonalType(type)) {
        ReviewOn = false;
    }
    command();
}

void TfmAccountGroupMgntFrame::btnAddClick() {
    // With no type selected in the tree the dialog gets the whole list of allowed types; otherwise
    // it gets just the selected one. It is set before the template's handler runs.
    DialogText = SelectedGroupType.isEmpty() && !AllowedTypes.isEmpty() ? AllowedTypes : SelectedGroupType;
    // A true result means refused, and the user has already been told why, so the handler leaves
    // silently.
    if (CheckMaintainRight(1)) {
        return;
    }
    if (IsMemberPage()) {
        memberAdd();
        return;
    }
    // The qualified call runs the template's handler itself; an unqualified call would enter this
    // method again.
    withReviewFor(SelectedGroupType, [this] { TfmBaseMgntTemplateFrame::btnAddClick(); });
}

void TfmAccountGroupMgntFrame::btnModifyClick() {
    DialogText = SelectedGroupType.isEmpty() && !AllowedTypes.isEmpty() ? AllowedTypes : SelectedGroupType;
    if (CheckMaintainRight(3)) {
        return;
    }
    withReviewFor(SelectedGroupType, [this] { TfmBaseMgntTemplateFrame::btnModifyClick(); });
}

// On a member page this removes marked members. On the group pages it removes the current group,
// but only after the checks for remaining members, risk control entries and stock pools have found
// nothing.
void TfmAccountGroupMgntFrame::btnDeleteClick() {
    if (CheckMaintainRight(2)) {
        return;
    }
    if (IsMemberPage()) {
        memberDelete();
        return;
    }
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    // Id and type come from the list row, not from the tree, because the list can show groups of
    // several types when no single type is selected. The type also decides whether the deletion
    // goes through review.
    const QString id = field(queryInfo, "L_GROUP_ID");
    const QString type = field(queryInfo, "C_GROUP_TYPE");
    // The count query runs only for product types, since && stops at the first false operand.
    if (IsProductType(type) &&
        ExecuteSQL(QStringLiteral(" select count(*) from tgroupfundcombi where l_group_id=") + id).toInt() > 0) {
        ShowInfoBox(QStringLiteral("对于年金和专户产品，如果存在账户组对应资产单元信息，不能删除！"));
        return;
    }
    // A return inside the lambda ends just the command: the template's delete is skipped and
    // withReviewFor still restores ReviewOn.
    withReviewFor(type, [&] {
        const std::unique_ptr<TQMQuery> risk = ExecuteSQLQuery(
            QStringLiteral("select c_risk,c_risk_layer from taccountgrouptype where c_group_type= ") + QuotedStr(type));
        // Both usage checks below apply only to types whose c_risk is 1; for other types the
        // deletion goes straight to the template.
        if (!risk->IsEmpty() && risk->Fields(0)->AsString() == u"1") {
            // Commas are put around both the stored list and the id so that only whole ids match:
            // id 2 is sought as ',2,' and is not found in ',12,23,', but is found in ',12,2,'. The
            // layer stands inside a quoted literal, so its own quotes are doubled. The
            // two-argument arg() fills both places in one pass, so a percent sign in the first
            // value is not taken for a marker.
            if (ExecuteSQL(QStringLiteral("select count(*) from triskcontrol a where a.c_layer= '%1'and "
                                          "instr(','||a.vc_layer_ids||',',','||%2||',')>0")
                               .arg(risk->Fields(1)->AsString().replace(u'\'', QStringLiteral("''")), id))
                    .toInt() > 0) {
                ShowInfoBox(QStringLiteral("该账户分组[") + id + QStringLiteral("]已经有风控条目使用,不能删除!"));
                return;
            }
            if (ExecuteSQL(QStringLiteral("select count(*) from ttradetypes a where l_dimlayer_id in(select "
                                          "a.l_dimlayer_id from tdimensionlayer a,tdimlayeraccount b where "
                                          "a.c_account_select_type='3' and a.l_dimlayer_id=b.l_dimlayer_id and "
                                          "b.vc_account_id= %1)")
                               .arg(id))
                    .toInt() > 0) {
                ShowInfoBox(QStringLiteral("该账户分组[") + id + QStringLiteral("]已经设置股票池,不能删除!"));
                return;
            }
        }
        TfmBaseMgntTemplateFrame::btnDeleteClick(false);
    });
}

bool TfmAccountGroupMgntFrame::IsMemberPage() const {
    return pgClient->currentIndex() == MemberPage || pgClient->currentIndex() == MemberReviewPage;
}

// The dialog reports the new member through key. The value 0 is the one that skips the refresh;
// otherwise the list is reloaded first, because LocateMember searches the rows now in qmqryFree.
void TfmAccountGroupMgntFrame::memberAdd() {
    QString key;
    ShowAddMembersDialog(SelectedGroupType, SelectedGroupId, SelectionReviewEnabled, key);
    if (key != u"0") {
        RefreshQuery();
        LocateMember(key);
    }
}

void TfmAccountGroupMgntFrame::memberDelete() {
    if (!qmqryFree->Active() || qmqryFree->IsEmpty() || dbgridGroupFundCombi->SelectedRows().isEmpty()) {
        return;
    }
    // The deletion runs only after a yes, and the list is reloaded only if it reports success, so
    // a failed attempt leaves the rows and marks on screen.
    if (AskYesNo(1, QStringLiteral("确定要删选中的账户组对应") + GetFundCaption() +
                        QStringLiteral("资产单元组合信息吗?")) &&
        DeleteSelectedMembers()) {
        RefreshQuery();
        qmqryFree->First();
    }
}

// The keys and check flags of all marked rows are gathered before DeleteMembers is called. Reading
// a row means moving the dataset to it, so the user's current record is remembered and set back.
bool TfmAccountGroupMgntFrame::DeleteSelectedMembers() {
    const TWaitCursor wait;
    QList<TMemberListRow> rows;
    const int current = qmqryFree->RecNo();
    for (const int recNo : dbgridGroupFundCombi->SelectedRows()) {
        qmqryFree->setRecNo(recNo);
        rows.append({memberKey(qmqryFree), field(qmqryFree, "VC_CHECK_FLAG")});
    }
    qmqryFree->setRecNo(current);
    return DeleteMembers(rows, SelectedGroupType, SelectionReviewEnabled);
}

bool TfmAccountGroupMgntFrame::CheckTickedRows(TQmDataSet* dataSet, const QString& action, const QString& field) {
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        // RecordText reads a row by number without moving the current record, unlike the loops
        // that use setRecNo. Record numbers start at 1. The parameter named field hides the file's
        // helper of that name here.
        if (dataSet->RecordText(recNo, dataSet->FieldByName(field)->Index()) == u"1") {
            return true;
        }
    }
    ShowInfoBox(QStringLiteral("请选择您要%s的记录!").replace(QStringLiteral("%s"), action));
    return false;
}

// The state is passed on to ReviewMembers for all ticked rows: btnCheckClick sends 2 and
// btnChkRejectClick sends 3. The current record is not put back after the loop, because the list
// is reopened at the end.
void TfmAccountGroupMgntFrame::ReviewSelectedMembers(const QString& state) {
    if (!queryChkFundCombi->Active() ||
        !CheckTickedRows(queryChkFundCombi, QStringLiteral("复核"), QStringLiteral("ISCHECK"))) {
        return;
    }
    // Everything ReviewMembers needs is copied out first, so it works on a fixed list and does not
    // depend on the dataset's position.
    QList<TMemberReviewRow> rows;
    for (int recNo = 1; recNo <= queryChkFundCombi->RecordCount(); ++recNo) {
        queryChkFundCombi->setRecNo(recNo);
        if (field(queryChkFundCombi, "ISCHECK") == u"1") {
            rows.append({memberKey(queryChkFundCombi), field(queryChkFundCombi, "l_input_no"),
                         field(queryChkFundCombi, "c_input_flag"), field(queryChkFundCombi, "l_input_operator"),
                         field(queryChkFundCombi, "c_group_type")});
        }
    }
    {
        // The inner block ends the wait cursor's life before the list is refreshed, and the grid
        // takes no clicks while the rows are being processed.
        const TWaitCursor wait;
        dbgridChkFundCombi->setEnabled(false);
        ReviewMembers(rows, state);
        dbgridChkFundCombi->setEnabled(true);
    }
    RefreshSecondaryPage();
}

void TfmAccountGroupMgntFrame::RefreshMemberList() {
    // The list joins two tables that both have l_group_id, so a bare name would be ambiguous. The
    // condition is changed in place; on the next refresh it already contains the prefixed name,
    // and the second test keeps it from becoming a.a.l_group_id.
    if (MemberCondition.contains(QStringLiteral("l_group_id")) &&
        !MemberCondition.contains(QStringLiteral("a.l_group_id"))) {
        MemberCondition.replace(QStringLiteral("l_group_id"), QStringLiteral("a.l_group_id"));
    }
    // The tree's selection narrows the list only while no query is active. With group 12 selected
    // this gives ' and a.l_group_id =12'; with a query active, or nothing selected, it stays
    // empty.
    const QString groupFilter = MemberQueryActive || SelectedGroupId.isEmpty()
                                    ? QString()
                                    : QStringLiteral(" and a.l_group_id =") + SelectedGroupId;
    // The parts are simply joined, so MemberSelect must end inside a where clause, each following
    // condition must start with 'and' or be empty, and the order clause must come last.
    const QString sql = btnMode->isChecked() ? PendingMemberListSQL(MemberCondition, groupFilter)
                                             : MemberSelect + MemberRightsSQL(LoginOperator) + MemberCondition +
                                                   groupFilter + MemberOrder;
    openList(qmqryFree, sql);
    StatusPanels[1]->setText(QStringLiteral("记录数：") + QString::number(qmqryFree->RecordCount()) +
                             QStringLiteral("（条）"));
    StatusPanels[0]->setText(
        QStringLiteral("账户分组类型：") +
        ExecuteSQL(QStringLiteral("select vc_type_name from taccountgrouptype where c_group_type = ") +
                   QuotedStr(SelectedGroupType))
            .toString());
    StatusPanels[2]->setText(QStringLiteral("备注：本界面支持 shift + 鼠标左键 或 Ctrl+鼠标左键 实现批量删除功能。 "));
    // Set after the list is opened, as it depends on the rows just loaded.
    btnDelete->setEnabled(!qmqryFree->IsEmpty() && CanEdit);
    DoAfterQuery();
    syncContainer();
}

// Reloads whichever of pages 1 to 3 is showing and does nothing on page 0. The member page returns
// early because RefreshMemberList sets its own button and syncs the container; the two review
// pages share the button code at the end.
void TfmAccountGroupMgntFrame::RefreshSecondaryPage() {
    switch (pgClient->currentIndex()) {
    case MemberPage:
        RefreshMemberList();
        return;
    case GroupReviewPage:
        // ListMode is set before the template's refresh so that the refresh runs with the review
        // list's mode.
        ListMode = QStringLiteral("2");
        TfmBaseMgntTemplateFrame::RefreshQuery();
        break;
    case MemberReviewPage:
        // The select is wrapped so that the user's condition works on the output column names; the
        // aliases a, g and checktable cannot be seen outside the bracket. 'where 1=1' lets the
        // condition be empty or start with 'and'.
        openList(queryChkFundCombi, QStringLiteral("select * from (") + MemberReviewSelect +
                                        QStringLiteral(" ORDER BY checktable.C_CHECK_FLAG, checktable.C_INPUT_FLAG, "
                                                       "A.L_GROUP_ID, A.L_INPUT_NO") +
                                        QStringLiteral(") where 1=1 ") + MemberReviewCondition);
        break;
    default:
        return;
    }
    TQMQuery* list = pgClient->currentIndex() == GroupReviewPage ? queryChkInfo : queryChkFundCombi;
    const bool rows = list->Active() && !list->IsEmpty();
    btnCheck->setEnabled(rows && CanCheck);
    btnChkReject->setEnabled(rows && CanCheck);
    syncContainer();
}

// The key is a list of field and value pairs, such as 'l_group_id|12^l_fund_id|7': ^ parts the
// pairs and | parts name from value. A row matches when every pair equals its field's text. If
// none does, the first row is marked instead.
void TfmAccountGroupMgntFrame::LocateMember(const QString& keyText) {
    const int start = qmqryFree->RecNo();
    try {
        const QStringList pairs = keyText.split(u'^');
        qmqryFree->First();
        bool found = false;
        while (!qmqryFree->Eof() && !found) {
            found = std::all_of(pairs.begin(), pairs.end(), [this](const QString& pair) {
                return qmqryFree->FieldByName(SplitField(pair, 0, u'|'))->AsString() == SplitField(pair, 1, u'|');
            });
            if (!found) {
                qmqryFree->Next();
            }
        }
        if (!found) {
            qmqryFree->First();
        }
        dbgridGroupFundCombi->ClearSelection();
        dbgridGroupFundCombi->MarkRow(qmqryFree->RecNo());
    } catch (const MavuError&) {
        // A failed lookup, for instance of a field name, only costs the positioning: the record
        // that was current on entry is restored and the error goes no further.
        qmqryFree->setRecNo(start);
    }
}

// A value of 1 marks every row, 2 clears every mark and 3 inverts. The member page keeps marks in
// the grid's selection, while the member review page keeps them in the ISCHECK field of the rows.
void TfmAccountGroupMgntFrame::MarkAllRows(int how) {
    if (pgClient->currentIndex() == MemberPage && qmqryFree->Active() && !qmqryFree->IsEmpty()) {
        const int rows = qmqryFree->RecordCount();
        const int marked = static_cast<int>(dbgridGroupFundCombi->SelectedRows().size());
        // Copied before ClearSelection, since inverting needs the old marks.
        const QList<int> before = dbgridGroupFundCombi->SelectedRows();
        dbgridGroupFundCombi->ClearSelection();
        const bool invertAll = how == 3 && (marked == rows || marked == 0);
        for (int recNo = 1; recNo <= rows; ++recNo) {
            // With rows 2 and 4 of 5 marked, inverting marks 1, 3 and 5. When all or none were
            // marked, one answer serves every row and the old list need not be searched.
            const bool mark = how == 1 || (how == 3 && (invertAll ? marked == 0 : !before.contains(recNo)));
            if (mark) {
                dbgridGroupFundCombi->MarkRow(recNo);
            }
        }
    } else if (pgClient->currentIndex() == MemberReviewPage && queryChkFundCombi->Active() &&
               !queryChkFundCombi->IsEmpty()) {
        // The loop moves the dataset through all rows, so the user's position is kept here and
        // restored at the end.
        const int current = queryChkFundCombi->RecNo();
        for (int recNo = 1; recNo <= queryChkFundCombi->RecordCount(); ++recNo) {
            queryChkFundCombi->setRecNo(recNo);
            TField* tick = queryChkFundCombi->FieldByName(QStringLiteral("ISCHECK"));
            const QString value = how == 1   ? QStringLiteral("1")
                                  : how == 2 ? QStringLiteral("0")
                                             : (tick->AsString() == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
            queryChkFundCombi->Edit();
            tick->setAsString(value);
            queryChkFundCombi->Post();
        }
        queryChkFundCombi->setRecNo(current);
    }
}

// Flips the tick of the dataset's current record, so the clicked row must already be current.
// Clicks on columns other than ISCHECK are ignored.
void TfmAccountGroupMgntFrame::dbgridChkFundCombiCellClick(int column) {
    if (!queryChkFundCombi->Active() || queryChkFundCombi->IsEmpty() ||
        dbgridChkFundCombi->Columns().value(column).FieldName.compare(QStringLiteral("ISCHECK"), Qt::CaseInsensitive) !=
            0) {
        return;
    }
    TField* tick = queryChkFundCombi->FieldByName(QStringLiteral("ISCHECK"));
    queryChkFundCombi->Edit();
    tick->setAsString(tick->AsString() == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
    queryChkFundCombi->Post();
}

void TfmAccountGroupMgntFrame::memberQuery(bool review) {
    QString text = review ? MemberReviewQueryText : MemberQueryText;
    if (!review && text.isEmpty()) {
        // The first query starts from the tree's selection: type 2 and group 12 give
        // "c_group_type|IN|'2'^l_group_id|IN|12". Later ones start from the last accepted text.
        text = QStringLiteral("c_group_type|IN|") + QuotedStr(SelectedGroupType) + QStringLiteral("^l_group_id|IN|") +
               SelectedGroupId;
    }
    if (!review) {
        // Cleared before the dialog opens and set again only once a condition is accepted; while
        // it is false, RefreshMemberList adds the tree's group filter.
        MemberQueryActive = false;
    }
    const TQueryDlgParams params{review ? TQueryMode::CheckList : TQueryMode::MainList, QStringLiteral("账户分组明细"),
                                 QStringLiteral("fmAccountFundCombi"), QString()};
    if (ShowAccountGroupQueryDialog(text, params, {MemberTable}) != 1) {
        return;
    }
    TQMQuery* list = review ? queryChkFundCombi : qmqryFree;
    const QString where = ConditionToSQL(text, list->Active() ? GetFieldList(list, 0).split(u',') : QStringList());
    // ConditionToSQL reports too many choices through this special text in place of SQL. It is
    // caught before anything is stored, so the previous condition and text stay.
    if (where == u"TooLarge") {
        ShowInfoBox(QStringLiteral("查询下拉框的选项超过1000个!请重新选择查询条件"));
        return;
    }
    if (review) {
        MemberReviewCondition = where;
        MemberReviewQueryText = text;
    } else {
        MemberCondition = where;
        MemberQueryActive = true;
        MemberQueryText = text;
    }
    RefreshQuery();
}

void TfmAccountGroupMgntFrame::btnQueryClick() {
    if (pgClient->currentIndex() == MemberPage || pgClient->currentIndex() == MemberReviewPage) {
        memberQuery(pgClient->currentIndex() == MemberReviewPage);
    } else {
        TfmBaseMgntTemplateFrame::btnQueryClick();
    }
}

void TfmAccountGroupMgntFrame::btnModeClick() {
    if (IsMemberPage()) {
        // The list itself reads the checked state of btnMode, so reloading is enough to switch
        // between normal and pending rows.
        RefreshMemberList();
    } else {
        TfmBaseMgntTemplateFrame::btnModeClick();
    }
}

void TfmAccountGroupMgntFrame::btnCheckClick() {
    if (pgClient->currentIndex() == GroupReviewPage) {
        TfmBaseMgntTemplateFrame::btnCheckClick();
    } else {
        ReviewSelectedMembers(QStringLiteral("2"));
    }
}

void TfmAccountGroupMgntFrame::btnChkRejectClick() {
    ReviewSelectedMembers(QStringLiteral("3"));
}

// Page 0 is left to the template. For the others the list mode and the active grid are set first,
// then the list is loaded, so each switch to them shows fresh rows. UpdateButtons comes last and
// works on the loaded list.
void TfmAccountGroupMgntFrame::pgClientChange() {
    const int page = pgClient->currentIndex();
    btnCheck->setText(page == MemberReviewPage ? QStringLiteral("复核通过(&C)") : QStringLiteral(" 复核(&C) "));
    if (page == GroupPage) {
        tabCheckHide();
        TfmBaseMgntTemplateFrame::pgClientChange();
    } else {
        ListMode = page == GroupReviewPage ? QStringLiteral("2") : QStringLiteral("1");
        if (page == GroupReviewPage) {
            tabCheckShow();
        }
        btnLayout->SetActiveDBGridEh(page == MemberPage        ? dbgridGroupFundCombi
                                     : page == GroupReviewPage ? dbgridEhChkInfo
                                                               : dbgridChkFundCombi);
        RefreshSecondaryPage();
    }
    UpdateButtons();
}

void TfmAccountGroupMgntFrame::btnPreviewClick() {
    const int page = pgClient->currentIndex();
    if (page == GroupPage) {
        TfmBaseMgntTemplateFrame::btnPreviewClick();
        return;
    }
    if (page == GroupReviewPage) {
        gridChkPreview->Preview();
        return;
    }
    TDBGridEh* grid = page == MemberPage ? dbgridGroupFundCombi : dbgridChkFundCombi;
    const QList<int> marked = grid->SelectedRows();
    // A single marked row is made current before the marks are cleared, so it can be marked again
    // after the preview. With row 3 marked, row 3 ends up marked; with rows 3 and 5 marked,
    // neither is marked again.
    if (marked.size() == 1) {
        grid->DataSet()->setRecNo(marked.first());
    }
    grid->ClearSelection();
    (page == MemberPage ? gridAccountpreview : gridChkAccountPreview)->Preview();
    if (marked.size() <= 1 && grid->DataSet()->RecNo() > 0) {
        grid->MarkRow(grid->DataSet()->RecNo());
    }
}
