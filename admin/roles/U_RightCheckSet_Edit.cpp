/*
 * Shows a role's current menu rights beside a tree the operator works on, and either enters a
 * change for review or decides on a pending one. FormShow reads FCheckMode, the role and the
 * entering operator, so they must be set before the dialog is first shown. It loads the trees,
 * which BitBtn1Click later turns into a block of statements for enter() or approve(). The dialog
 * is accepted only after an entry, approval or refusal has succeeded; otherwise it stays open.
 */
#include "admin/roles/U_RightCheckSet_Edit.h"

#include <exception>

#include <QPushButton>
#include <QVBoxLayout>

#include "admin/roles/RoleReview.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"

namespace {

// Used for both entering and approving; the reason text tells them apart. The operator is the one
// logged in, not FInputOperator, and Held is left empty here.
TRoleRightsForm snapshotForm(int role, const QString& reason) {
    TRoleRightsForm form;
    form.Role = QString::number(role);
    form.Snapshot = true;
    form.Date = GetInitDateStr();
    form.Time = GetServerTimeStr();
    form.InputOperator = GetLoginOperNo();
    form.Reason = reason;
    form.FullWidthColons = false;
    return form;
}

bool exists(const QString& sql) {
    // The select is wrapped as a sub-query, so it must not end with ';'.
    return ExecuteSQL(QStringLiteral("select count(*) from (") + sql + u')').toInt() > 0;
}

} // namespace

TFrmRightCheckSet_Edit::TFrmRightCheckSet_Edit(QWidget* owner)
    : TRoleRightDialog(owner), TreeCheckPanel(new QWidget(this)),
      btnRefuse(new QPushButton(QStringLiteral("复核拒绝"), this)) {
    setObjectName(QStringLiteral("FrmRightCheckSet_Edit"));
    TreeCheckPanel->setObjectName(QStringLiteral("TreeCheckPanel"));
    new QVBoxLayout(TreeCheckPanel);
    TreeCheckPanel->layout()->setContentsMargins(0, 0, 0, 0);
    btnRefuse->setObjectName(QStringLiteral("btnRefuse"));
    BitBtn1->parentWidget()->layout();
    // Relies on the base constructor having added the button row as the last item of the form's
    // layout, and on that row being a box layout. The casts are unchecked, so moving the row
    // breaks this line.
    static_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->insertWidget(2, btnRefuse);
    resize(1100, 600);
    connect(BitBtn1, &QPushButton::clicked, this, reported([this] { BitBtn1Click(); }));
    connect(btnRefuse, &QPushButton::clicked, this, reported([this] { btnRefuseClick(); }));
}

void TFrmRightCheckSet_Edit::FormShow() {
    TRoleRightDialog::FormShow();
    // The base handler runs at every show, but the set-up below runs once; a second pass would
    // reload the trees and lose the operator's ticks.
    if (m_shown)
        return;
    m_shown = true;
    const bool review = FCheckMode == TEditMode::Check;
    BitBtn1->setText(review ? QStringLiteral("复核通过") : QStringLiteral("确定"));
    btnRefuse->setVisible(review);
    // Must come before the loop, since it creates the subsystems that SubsystemCount() and
    // Subsystem() give access to.
    SetUp(true, TreeCheckPanel);
    const QString role = QString::number(FRoleId);
    FHasSnapshot = exists(QStringLiteral("select * from tcheckopmenurights where l_role_id=") + role +
                          QStringLiteral(" and l_operator_no=-1 and c_input_flag='2' and c_check_flag='2' and "
                                         "l_input_operator=") +
                          QString::number(FInputOperator.toLongLong()));
    FReviewPending = exists(QStringLiteral("select * from tcheckrole a, tcheck b where a.l_role_id=") + role +
                            QStringLiteral(" and a.c_right_flag= '2' and a.l_input_no=b.l_input_no and "
                                           "b.c_check_flag='1'"));
    // Either a live snapshot of the entering operator or a pending rights entry makes the working
    // tree show the proposal instead of the current rights.
    const bool proposal = FHasSnapshot || FReviewPending;
    // Ticking is off only while a proposal is being reviewed, so the reviewer decides on it as
    // entered.
    SetTicking(!(proposal && review));
    for (int i = 0; i < SubsystemCount(); ++i) {
        TRoleSubsystem& subsystem = *Subsystem(i);
        LoadTree(*subsystem.Current, TRoleRightsSource::Current, QString(), subsystem.Code, false);
        if (proposal) {
            // The proposal's flags as loaded are those of the current rights, so that the log compares with them.
            LoadTree(*subsystem.Tree, TRoleRightsSource::Snapshot, FInputOperator, subsystem.Code, false);
            // Needs both trees loaded. A menu held today but absent from the proposal gets its
            // loaded flag set while its node stays unticked, so the block logs it as deleted.
            CopyGrantedByPosition(*subsystem.Current->Root(), *subsystem.Tree->Root());
        } else {
            LoadTree(*subsystem.Tree, TRoleRightsSource::Current, QString(), subsystem.Code, false);
        }
    }
    SelectFirstSubsystem();
}

void TFrmRightCheckSet_Edit::BitBtn1Click() {
    if (!AskYesNo(1, QStringLiteral("保存数据吗？")))
        return;
    if (FCheckMode == TEditMode::Check)
        approve();
    else
        enter();
}

void TFrmRightCheckSet_Edit::enter() {
    int role = 0;
    if (!SavedRole(role))
        return;
    // A copy target under another operator's pending review is refused as the role list refuses the role itself.
    const QString pendingBy = PendingRightsOperator(QString::number(role));
    // An operator may enter again over their own pending entry; only another operator's blocks the
    // save. In copy mode the role tested is the target, not the one loaded.
    if (!pendingBy.isEmpty() && pendingBy != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("该角色已有操作员：") + pendingBy +
                    QStringLiteral("的权限待复核记录，不允许再次修改权限！"));
        return;
    }
    TRoleRightsBlock block = BuildBlock(snapshotForm(role, QStringLiteral("修改初始")));
    // An entry passes on no log texts; approve() hands them over with its block.
    block.Logs.clear();
    QString failure;
    try {
        EnterRoleRights(QString::number(role), GetLoginOperNo(), block, failure);
    } catch (const std::exception&) {
        // The text shown is what EnterRoleRights left in failure, not the exception's own message.
        // The dialog stays open with the ticks intact.
        ShowWarningBox(failure);
        return;
    }
    ShowInfoBox(QStringLiteral("数据保存成功!"));
    accept();
}

TRoleEntry TFrmRightCheckSet_Edit::reviewedEntry() const {
    // The last field is left empty. approve() sets SnapshotOperator afterwards, while
    // btnRefuseClick passes the entry as it is.
    return {QString::number(FRoleId), QString::number(FInputNo), QString()};
}

/// The refusal of a decision the entry no longer allows, in the template's words.
void TFrmRightCheckSet_Edit::refuseUndecidable() const {
    // An empty refusal means the check found no reason of its own, so the fixed text is shown
    // instead.
    const QString refusal = CheckDecisionRefusal(QString::number(FInputNo), QStringLiteral("角色"));
    ShowErrorBox(refusal.isEmpty() ? QStringLiteral("该角色记录已经确认,不能复核！") : refusal);
}

void TFrmRightCheckSet_Edit::approve() {
    TRoleEntry entry = reviewedEntry();
    // The operator is read from the stored snapshot at the moment of approval, not taken from
    // FInputOperator as it was when the dialog opened.
    entry.SnapshotOperator =
        ExecuteSQL(QStringLiteral("  select l_input_operator from tcheckopmenurights  where c_check_flag=2 and "
                                  "l_role_id=") +
                   entry.Role)
            .toString();
    // Built from the trees as displayed, so ApproveRoleRights gets what the reviewer saw and can
    // report the menus that differ.
    const TRoleRightsBlock block = BuildBlock(snapshotForm(FRoleId, QStringLiteral("修改复核")));
    QStringList mismatched;
    QString failure;
    TRoleApproval result = TRoleApproval::NotDecided;
    try {
        result = ApproveRoleRights(entry, block, mismatched, failure);
    } catch (const std::exception&) {
        ShowWarningBox(failure);
        return;
    }
    // A mismatch lists the menus concerned and leaves the dialog open; so does an entry that could
    // not be decided.
    if (result == TRoleApproval::Mismatch) {
        ShowWarningBox(QStringLiteral("菜单权限：") + mismatched.join(u';') + u';' +
                       QStringLiteral("与待复核记录不符，请检查！"));
    } else if (result == TRoleApproval::NotDecided) {
        refuseUndecidable();
    } else {
        ShowInfoBox(QStringLiteral("复核角色菜单权限成功!"));
        accept();
    }
}

void TFrmRightCheckSet_Edit::btnRefuseClick() {
    // Declared outside the try so that the handler can still log and show the statements after a
    // failure.
    QString statements;
    bool refused = false;
    try {
        refused = RefuseRoleRights(reviewedEntry(), statements);
    } catch (const std::exception&) {
        const QString text = QStringLiteral("复核拒绝失败!:执行SQL语句出错 ") + statements;
        WriteHostLog(1, text);
        ShowWarningBox(text);
        return;
    }
    if (!refused) {
        refuseUndecidable();
        return;
    }
    accept();
}
