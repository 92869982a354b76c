// The double-entry review of the edit dialog: queueing changes, changing a queued entry, and the
// second operator's approval or refusal.

#include "framework/templates/BaseMgntOptTemplate.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/SaveStatements.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Carries out both sides of the double-entry review: queueing a modification or replacing a queued
// entry, and showing an entry to the second operator for approval or refusal. The input flag of
// the list's current row steers it, choosing the init hook, the statements to run and the word for
// the log. Checks that another operator could overtake are made inside a transaction or by
// claiming the entry first, and the messages about them come after it. The functions at the end
// find the operators who may review a menu and send them a notice.
QString operationWord(const QString& inputFlag) {
    if (inputFlag == u"1") {
        return QStringLiteral("增加");
    }
    if (inputFlag == u"3") {
        return QStringLiteral("修改");
    }
    if (inputFlag == u"2") {
        return QStringLiteral("删除");
    }
    return inputFlag == u"4" ? QStringLiteral("注销") : QString();
}

} // namespace

void TfrmBaseMgntOptTemplate::showReview() {
    setCaptions(QStringLiteral("复核"), QStringLiteral("复核"));
    btnCheck->show();
    btnOk->setText(QStringLiteral("复核拒绝(&N)"));
    // In a review btnOk is the refusal, so click() starts from Rejected for it, and a dialog
    // closed that way makes ShowEditDialog return 0 and leave the caller's key alone.
    m_okModalResult = QDialog::Rejected;
    const QString flag = GetInputFlag();
    // Entries flagged "2" or "4" get neither hook, only DoCheckInit further down.
    if (flag == u"1") {
        DoAddInit();
    } else if (flag == u"3") {
        DoModifyInit();
    }
    btnCheckInfo->setVisible(flag == u"3" && !Param30101);
    // A modification reviewed with Param30101 starts from the current approved record and is not
    // locked here. SaveCheck later compares the controls with the queued row, so the operator has
    // to enter the change again before approving.
    if (Param30101 && flag == u"3") {
        LoadOriginalRecord();
    } else {
        ProcessCtrlValues(DataSet, pnlCtl, caLoad);
        ProcessCtrlValues(DataSet, pnlCtl, caLock);
    }
    DoAfterLoadRecord();
    DoCheckInit();
}

void TfrmBaseMgntOptTemplate::LoadOriginalRecord() {
    // In this use Key holds a select statement, not key text. The condition on the organisation is
    // replaced before the key of the first table is applied to it.
    QString select = Key;
    if (Param30101) {
        const QString org = ExecuteSQL(OperatorOrgSQL(GetLoginOperNo())).toString();
        select = ReplaceOrgCondition(select, org);
    }
    const std::unique_ptr<TQMQuery> row = ExecuteSQLQuery(
        OriginalRecordSQL(select, SQLParams[0], TFieldValues::ofKeywords(KeyValues, SQLParams[0].TableName)));
    // When no approved record is found the controls keep what they showed.
    if (!row->IsEmpty()) {
        ProcessCtrlValues(row.get(), pnlCtl, caLoad);
    }
}

bool TfrmBaseMgntOptTemplate::IsCheckDone() const {
    return ExecuteSQL(CheckDoneSQL(inputNo())).toInt() > 0;
}

bool TfrmBaseMgntOptTemplate::HasPendingCheck(const QString& inputFlag) const {
    // The condition comes from the controls, so this looks for the key as it is entered now, not
    // as it was when the dialog opened.
    return ExecuteSQL(PendingCheckSQL(CheckTableName, inputFlag, BuildKeyCondition(0, true))).toInt() > 0;
}

QString TfrmBaseMgntOptTemplate::BuildRefuseSQL() const {
    return RefuseEntrySQL(SQLParams, inputNo());
}

QString TfrmBaseMgntOptTemplate::BuildCheckUpdateSQL(bool approve) const {
    return CheckUpdateSQL(approve, inputNo(), GetInitDateStr(), GetServerTimeStr(), GetLoginOperNo(),
                          GetSysParameter(30301, false));
}

QString TfrmBaseMgntOptTemplate::BuildChangeText(int tableIndex, const QString& condition) const {
    const TSQLParam& table = SQLParams[tableIndex];
    const std::unique_ptr<TQMQuery> current = ExecuteSQLQuery(CurrentRecordSQL(table.TableName, condition));
    TFieldValues labels;
    for (const TSQLField& field : table.AllFields) {
        labels.set(field.Field, GetFieldDisplayLabel(DataSet, field.Field));
    }
    // The current record comes before the queued row; swapping the two would turn every
    // "current->queued" text round.
    return BuildChangeList(table, labels, rowValues(current.get(), table), rowValues(DataSet, table));
}

// False is returned only when the operator declines to overwrite a pending entry.
bool TfrmBaseMgntOptTemplate::queueModification() {
    if (Key == u"0") {
        // Deletion is looked up first, and the second query runs only when none is pending, so the
        // question names a single operation.
        const QString word = HasPendingCheck(QStringLiteral("2"))   ? QStringLiteral("删除")
                             : HasPendingCheck(QStringLiteral("4")) ? QStringLiteral("注销")
                                                                    : QString();
        if (!word.isEmpty() &&
            !AskYesNo(1, QStringLiteral("已存在该") + word + QStringLiteral("未复核记录,将被覆盖!") +
                             QStringLiteral("\r\n确实要修改选中的") + EntityCaption + QStringLiteral("记录吗?"))) {
            return false;
        }
    }
    // An unchanged record counts as success but queues nothing: m_entryQueued and Key stay as they
    // were. LogValuesAtSave has to be filled before this call.
    if (LogValuesAtShow == LogValuesAtSave) {
        return true;
    }
    const TField* shown = DataSet && DataSet->Active() ? DataSet->FindField(QStringLiteral("VC_INPUT_FLAG")) : nullptr;
    // An addition still awaiting review remains an addition after being modified, so it is queued
    // with the add statements.
    const bool pendingAdd = shown && shown->AsString().trimmed() == u"增加";
    // VoidPendingSQL goes ahead of the new entry in the same block.
    ExecSQLWithLog(TemplateBlock({VoidPendingSQL, pendingAdd ? OptSqls.CheckAddSQL : OptSqls.CheckModifySQL}),
                   QString(), QString(), QString(), 0, 0);
    m_entryQueued = true;
    Key = GetKeyText();
    return true;
}

// The transaction only records what it found in the two flags. The messages follow after it, so it
// is not held open while an error box waits for the operator.
bool TfrmBaseMgntOptTemplate::modifyPendingEntry() {
    bool decided = false;
    bool duplicate = false;
    // Checked and written in one transaction, so that no decision comes between.
    ExecInOneTransaction([&] {
        decided = IsCheckDone();
        // The duplicate count is read only for an undecided entry whose key was changed; keeping
        // the key skips the query.
        duplicate = !decided && KeyChanged() && ExecuteSQL(OptSqls.PendingDupCountSQL).toInt() > 0;
        if (!decided && !duplicate) {
            // A queued entry is not edited in place: the old one is refused and a new one queued
            // in the same block. Flag "1" stays an addition, other flags are queued as a
            // modification.
            ExecSQLWithLog(TemplateBlock({BuildRefuseSQL(),
                                          GetInputFlag() == u"1" ? OptSqls.CheckAddSQL : OptSqls.CheckModifySQL}),
                           QString(), QString(), QString(), 0, 0);
        }
    });
    if (decided) {
        ShowErrorBox(QStringLiteral("该") + EntityCaption + QStringLiteral("记录已确认,不能修改"));
        return false;
    }
    if (duplicate) {
        ShowErrorBox(QStringLiteral("已存在该未复核记录"));
        return false;
    }
    Key = GetKeyText();
    return true;
}

bool TfrmBaseMgntOptTemplate::SaveCheck(QObject* sender) {
    const bool approve = sender == btnCheck;
    const QString flag = GetInputFlag();
    // A result of 0 from the comparison means a mismatch. Refusals skip it, as do approvals of
    // flags "2" and "4", which remove a record and have no entered values to confirm.
    if (approve && flag != u"2" && flag != u"4" && ProcessCtrlValues(DataSet, pnlCtl, caCompare) == 0) {
        ShowErrorBox(QStringLiteral("输入的内容与原记录不符,请核对后再试"));
        return false;
    }
    // An early answer for the operator; approveOrRefuse still has to claim the entry, since its
    // state may change after this check.
    if (const QString refusal = reviewRefusal(); !refusal.isEmpty()) {
        ShowErrorBox(refusal);
        return false;
    }
    // An approval with an unknown flag stops here without a message. Otherwise approveOrRefuse,
    // which uses RemoveSQL for whatever is not "1" or "3", would run it as a removal.
    if (approve && operationWord(flag).isEmpty()) {
        return false;
    }
    return approveOrRefuse(approve);
}

QString TfrmBaseMgntOptTemplate::enteredBy() const {
    return ExecuteSQL(EntryOperatorSQL(inputNo())).toString();
}

QString TfrmBaseMgntOptTemplate::reviewRefusal() const {
    if (const QString refusal = CheckDecisionRefusal(inputNo(), EntityCaption); !refusal.isEmpty()) {
        return refusal;
    }
    if (!HaveExtraRight(MenuCode, Params.ReviewRight)) {
        return QStringLiteral("没有该菜单的复核权限,不能复核");
    }
    return QString();
}

bool TfrmBaseMgntOptTemplate::ExecForDecidableEntry(const std::function<void()>& work) {
    QString refusal;
    ExecInOneTransaction([&] {
        // The check runs in the same transaction as the work, and the reason is kept so that it
        // can be shown once the transaction is over.
        refusal = reviewRefusal();
        if (refusal.isEmpty()) {
            work();
        }
    });
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        return false;
    }
    return true;
}

bool TfrmBaseMgntOptTemplate::DoDecisionWork(bool, QString&) {
    return true;
}

bool TfrmBaseMgntOptTemplate::approveOrRefuse(bool approve) {
    const QString flag = GetInputFlag();
    const int entered = enteredBy().toInt();
    // Deletion "2" and deregistration "4" share RemoveSQL; only the logged word differs.
    const QString statements = flag == u"1" ? OptSqls.AddSQL : flag == u"3" ? OptSqls.ModifySQL : OptSqls.RemoveSQL;
    QString failure;
    // The decision claims the entry first: nothing of it is done for an entry that is no longer
    // pending or that the operator entered himself.
    const TClaimResult result = ExecClaimed(BuildCheckUpdateSQL(approve), [&] {
        if (!DoDecisionWork(approve, failure)) {
            return false;
        }
        // For a refusal the claiming update is the whole of the template's work; the entity's own
        // statements run on approval alone.
        if (approve) {
            ExecSQLWithLog(statements, EntityCaption, operationWord(flag), Logs.Detail, Logs.LogKind, entered);
        }
        return true;
    });
    if (result == TClaimResult::NotClaimed) {
        // The reason is read again after the failed claim. If that query finds none, the general
        // "already confirmed" text is shown, so the operator always gets a message.
        const QString refusal = CheckDecisionRefusal(inputNo(), EntityCaption);
        ShowErrorBox(refusal.isEmpty() ? QStringLiteral("该") + EntityCaption + QStringLiteral("记录已经确认,不能复核")
                                       : refusal);
    } else if (result == TClaimResult::Abandoned && !failure.isEmpty()) {
        ShowInfoBox(failure);
    }
    return result == TClaimResult::Done;
}

void TfrmBaseMgntOptTemplate::btnCheckInfoClick() {
    // The panel is built on the first click and then kept, so later clicks only show or hide it.
    if (!m_checkInfoPanel) {
        m_checkInfoPanel = TemplatePanel(pnlClient, "pnlCheckInfo");
        m_checkInfoPanel->setFixedHeight(41);
        m_checkInfoMemo = new QPlainTextEdit(m_checkInfoPanel);
        m_checkInfoMemo->setObjectName(QStringLiteral("memCheckInfo"));
        m_checkInfoMemo->setReadOnly(true);
        m_checkInfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* layout = new QVBoxLayout(m_checkInfoPanel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_checkInfoMemo);
        auto* client = static_cast<QVBoxLayout*>(pnlClient->layout());
        client->insertWidget(client->indexOf(pnlBottom), m_checkInfoPanel);
        // A new panel has to be hidden explicitly, so that isHidden() below is true and the first
        // click opens it.
        m_checkInfoPanel->hide();
    }
    const bool show = m_checkInfoPanel->isHidden();
    m_checkInfoPanel->setVisible(show);
    btnCheckInfo->setText(show ? QStringLiteral("复核信息<<") : QStringLiteral("复核信息>>"));
    // The dialog grows and shrinks by the panel's fixed 41 pixels, which leaves the controls their
    // room: 300 high becomes 341 and then 300 again.
    resize(width(), height() + (show ? 1 : -1) * m_checkInfoPanel->height());
    // The change text is gathered once per dialog; reopening the panel shows the same text without
    // new queries.
    if (show && !m_checkInfoFilled) {
        m_checkInfoFilled = true;
        QStringList lines;
        for (int t = 0; t < SQLParams.size(); ++t) {
            // The keys saved at show are used, so the current record is found whatever the
            // controls hold now.
            lines.append(QStringLiteral("操作记录:(") + BuildChangeText(t, BuildKeyCondition(t, false)) +
                         QLatin1Char(')'));
        }
        m_checkInfoMemo->setPlainText(lines.join(QLatin1Char('\n')));
        m_checkInfoMemo->moveCursor(QTextCursor::Start);
        m_checkInfoMemo->setFocus();
    }
}

QString GetReviewOperators(const QString& menuCode) {
    QStringList rows;
    FillStringsFromSQL(ReviewOperatorsSQL(menuCode), rows, u'|', 1);
    const bool selfAllowed = GetSysParameter(30301, false);
    QString operators;
    for (const QString& row : rows) {
        // The logged-in operator is left out unless parameter 30301 is set. With rows 101, 102 and
        // 103 and operator 102 logged in, the result is "101,103,", trailing comma included.
        if (selfAllowed || row != GetLoginOperNo()) {
            operators += row + QLatin1Char(',');
        }
    }
    return operators;
}

void SendCheckNotice(const QString& text, const QString& menuCode, int kind) {
    if (!GetSysParameter(30121, false)) {
        return;
    }
    const QString menuName = ExecuteSQL(MenuNameSQL(menuCode)).toString();
    const QString receivers = GetReviewOperators(menuCode);
    // Other kinds leave the word empty. Kind 2 on a menu named "客户" gives the title
    // "客户有修改操作，需要复核！".
    const QString word = kind == 1   ? QStringLiteral("新增")
                         : kind == 2 ? QStringLiteral("修改")
                         : kind == 6 ? QStringLiteral("删除")
                                     : QString();
    TqmMsg msg;
    msg.MsgType = QStringLiteral("600");
    msg.MsgSubType = QStringLiteral("1");
    msg.MsgText = text;
    msg.MsgTitle = menuName + QStringLiteral("有") + word + QStringLiteral("操作，需要复核！");
    msg.MsgDate = GetInitDateStr();
    msg.MsgTime = GetServerTimeStr();
    msg.SendOperator = GetLoginOperNo();
    msg.SendOperator2 = msg.SendOperator;
    msg.MsgCaption = QStringLiteral("系统数据更新待复核");
    msg.MsgFlag = QStringLiteral("1");
    SendMsgToEach(msg, receivers);
}
