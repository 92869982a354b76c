/*
 * Builds the department dialog, binds its controls to the columns of the department table and adds
 * the rules the base template cannot know. DoFormInit fills the pickers and fixes the organisation
 * according to parameter 61021; DoAddInit and DoModifyInit then adapt it to the mode. DoCheckInput
 * compares the code with the one DoModifyInit stored, so that method must have run before a
 * changed department is checked. DeptCancelRefusal serves both the status picker here and the
 * cancel command of the department list.
 */
#include "admin/organisations/DeptInfoEdit.h"

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TaggedRows.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Has no status condition, so an existing department can still show a cancelled organisation.
// DoAddInit replaces the list with a narrower one.
const QString kOrgItems =
    QStringLiteral("select t.l_org_id,t.vc_org_shortname from torganizationinfo t order by t.l_org_id");

/// The contact rows: tag, caption, name, column and width.
struct TContactRow {
    int tag;
    const char* caption;
    const char* name;
    const char* column;
    int width;
};

// Tags 6 to 16 fill the gap between the code (5) and the status (17) set in the constructor, so a
// further row here means moving the status tag. The edits have no member pointers and are known
// only by object name and column.
const TContactRow kContactRows[] = {
    {6, "联系人:", "edtContacts1", "VC_CONTACTS_NAME1", 32},
    {7, "手  机:", "edtCellphone1", "VC_CELLPHONE1", 32},
    {8, "电  话:", "edtPhone1", "VC_PHONE1", 32},
    {9, "邮  箱:", "edtEmail1", "VC_EMAIL1", 128},
    {10, "QQ:", "edtQQ1", "VC_QQ1", 32},
    {11, "备用联系人:", "edtContacts2", "VC_CONTACTS_NAME2", 32},
    {12, "备用手机:", "edtCellphone2", "VC_CELLPHONE2", 32},
    {13, "备用电话:", "edtPhone2", "VC_PHONE2", 32},
    {14, "备用邮箱:", "edtEmail2", "VC_EMAIL2", 128},
    {15, "备用QQ:", "edtQQ2", "VC_QQ2", 32},
    {16, "备注:", "edtRemarks", "VC_REMARKS", 256},
};

TQmEdit* taggedEdit(QWidget* panel, const char* caption, const char* name, const char* column, int tag, int width) {
    TQmEdit* edit = NewTaggedRow<TQmEdit>(panel, caption, name, column, tag);
    edit->SetMaxLength(width);
    return edit;
}

// An existing value is kept. Otherwise the part before the bar of the first item is taken: "1|正常"
// gives "1". An empty list changes nothing.
void chooseFirst(TfmListFrame& picker) {
    const QStringList items = picker.Items();
    if (picker.GetValue().isEmpty() && !items.isEmpty()) {
        picker.SetValue(items.first().section(u'|', 0, 0));
    }
}

// The value is appended directly, so the statement passed in must end with its comparison sign.
bool counts(const QString& sql, const QString& dept) {
    return ExecuteSQL(sql + ColumnLiteral(false, dept)).toLongLong() > 0;
}

} // namespace

// The first obstacle found decides the message. Only live records count: sub-departments with
// status 1, funds not at 5 and operators not at 3. DeptDeleteRefusal is stricter about
// sub-departments and funds.
QString DeptCancelRefusal(const QString& dept, const QString& fundWord) {
    if (counts(QStringLiteral("select count(1) from tdepartmentinfo where c_status= '1' and L_DEPT_PARENT="), dept)) {
        return QStringLiteral("请先注销该部门的下属部门");
    }
    if (counts(QStringLiteral("select count(1) from tfundinfo where C_FUND_STATUS <>'5' and L_DEPT_ID="), dept)) {
        return QStringLiteral("该部门下已经有正常状态") + fundWord + QStringLiteral(",不允许注销！");
    }
    if (counts(QStringLiteral("select count(1) from toperator where C_OPERATOR_STATUS <>'3' and L_DEPT_ID="), dept)) {
        return QStringLiteral("该部门下已经有正常状态操作员,不允许注销！");
    }
    return {};
}

// The initialisers can already use pnlCtl because the base class is constructed before the
// members.
TDeptInfoEditFrm::TDeptInfoEditFrm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      fmDicOrg(NewTaggedRow<TfmListFrame>(pnlCtl, "所属公司:", "fmDicOrg", "L_ORG_ID", 1)),
      edtDeptId(taggedEdit(pnlCtl, "部门序号:", "edtDeptId", "L_DEPT_ID", 2, 10)),
      edtShortName(taggedEdit(pnlCtl, "部门简称:", "edtShortName", "VC_DEPT_SHORTNAME", 3, 256)),
      edtDeptName(taggedEdit(pnlCtl, "部门全称:", "edtDeptName", "VC_DEPT_NAME", 4, 256)),
      edtDeptCode(taggedEdit(pnlCtl, "部门代码:", "edtDeptCode", "VC_DEPT_CODE", 5, 64)),
      fmDicStatus(NewTaggedRow<TfmListFrame>(pnlCtl, "状态:", "fmDicStatus", "C_STATUS", 17)),
      edtDeptParent(NewBoundControl<TQmEdit>(pnlCtl, "edtDeptParent", "L_DEPT_PARENT")),
      edtLayer(NewBoundControl<TQmEdit>(pnlCtl, "edtLayer", "vc_layer")) {
    setObjectName(QStringLiteral("DeptInfoEditFrm"));
    for (const TContactRow& row : kContactRows) {
        taggedEdit(pnlCtl, row.caption, row.name, row.column, row.tag, row.width);
    }
    edtDeptId->setEnabled(false);
    // Parent and layer are hidden but still bound to their columns; the user never types them, so
    // the code has to supply their values.
    edtDeptParent->setText(QStringLiteral("0"));
    edtDeptParent->hide();
    edtLayer->hide();
    fmDicStatus->SetItems({QStringLiteral("1|正常"), QStringLiteral("2|注销")});
    RequireValues({fmDicOrg, edtShortName, edtDeptCode, fmDicStatus});
    fmDicStatus->setOnChange([this] { fmDicStatusChange(); });
}

void TDeptInfoEditFrm::DoFormInit() {
    fmDicOrg->SetItems(SelectItems(kOrgItems));
    chooseFirst(*fmDicOrg);
    chooseFirst(*fmDicStatus);
    FLoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    const bool isolated = GetSysParameter(61021, false);
    // The organisation stays open to choice only with the parameter on and login organisation 0.
    // With the parameter on and login organisation 5 it is fixed at 5; with it off it is fixed at
    // 0, whatever the login. In both fixed cases the row and its caption are hidden.
    if (!isolated || FLoginOrg != u"0") {
        fmDicOrg->SetValue(isolated ? FLoginOrg : QStringLiteral("0"));
        fmDicOrg->setEnabled(false);
        fmDicOrg->SetReadOnly(true);
        fmDicOrg->hide();
        TaggedCaption(fmDicOrg)->hide();
    }
    // Tag 1 is the organisation row. isHidden is used because the dialog may not be on screen yet,
    // when isVisible would be false for every control.
    SortDialogRows(*this, fmDicOrg->isHidden() ? QList<int>{1} : QList<int>{});
}

void TDeptInfoEditFrm::DoAddInit() {
    // The value is saved before the items are replaced and set again afterwards, so narrowing the
    // list to organisations with status 1 does not lose the preset choice.
    const QString org = fmDicOrg->GetValue();
    fmDicOrg->SetItems(SelectItems(QStringLiteral("select t.l_org_id,t.vc_org_shortname from torganizationinfo t "
                                                  "where c_status='1' order by t.l_org_id ")));
    fmDicOrg->SetValue(org);
}

void TDeptInfoEditFrm::DoModifyInit() {
    fmDicOrg->SetReadOnly(true);
    fmDicOrg->setEnabled(false);
    edtDeptId->setReadOnly(true);
    FOrigDeptCode = edtDeptCode->text().trimmed();
}

// Returns 1 to accept and 2 to refuse. An unchanged code is accepted at once, as the department's
// own row would otherwise count as a duplicate. On add the stored code is still empty, so a typed
// code goes on to the query, which covers all organisations and cancelled departments too.
int TDeptInfoEditFrm::DoCheckInput() {
    const QString code = edtDeptCode->text().trimmed();
    if (code == FOrigDeptCode) {
        return 1;
    }
    if (ExecuteSQL(QStringLiteral(" select count(*) from tdepartmentinfo t where t.vc_dept_code = ") + QuotedStr(code))
            .toLongLong() > 0) {
        ShowInfoBox(QStringLiteral("部门代码[") + code + QStringLiteral("]已经存在，请重新输入！"));
        edtDeptCode->setFocus();
        return 2;
    }
    if (Mode == TEditMode::Add) {
        // The number is drawn after the duplicate check, so a refused code uses up no sequence
        // value. Number 12 gives the layer ",12," and parent 0, which makes the new department a
        // top-level one.
        const QString number = ExecuteSQL(QStringLiteral("select SEQDEPTID.NEXTVAL from dual")).toString();
        edtDeptId->setText(number);
        edtLayer->setText(u',' + number + u',');
        edtDeptParent->setText(QStringLiteral("0"));
    }
    return 1;
}

void TDeptInfoEditFrm::fmDicStatusChange() {
    const QString dept = edtDeptId->text().trimmed();
    // A department being added has no number yet, so nothing can belong to it and no check is
    // needed.
    if (fmDicStatus->GetValue() != u"2" || dept.isEmpty()) {
        return;
    }
    const QString refusal = DeptCancelRefusal(dept, GetFundCaption());
    if (!refusal.isEmpty()) {
        ShowWarningBox(refusal);
        // Putting the status back to 1 cannot start a loop: if the handler is called again, it
        // returns at its first test.
        fmDicStatus->SetValue(QStringLiteral("1"));
    }
}

int ShowDeptEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                    TMgntLogs& logs) {
    return ShowEditDialog<TDeptInfoEditFrm>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                            flags.Param30101, logs);
}
