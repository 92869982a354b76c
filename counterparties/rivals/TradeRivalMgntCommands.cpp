// The trade rival list's commands on the list page: modify, delete, cancel and restore, and the
// synchronisation of the internal rivals and the import.
#include <QToolButton>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/rivals/ObjTradeRivalImport.h"
#include "counterparties/rivals/TradeRivalMgntFrame.h"
#include "counterparties/rivals/TradeRivalRules.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/ParserLaunch.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/TransactionGuard.h"

namespace {

QString text(TQmDataSet* row, const char* field) {
    return row->FieldByName(QString::fromLatin1(field))->AsString();
}

// Counts the undecided review entries (c_check_flag '1') of one rival. The condition is appended
// to the statement as it stands, so it has to begin with " and" and may be empty to count every
// kind of entry.
qint64 pendingOf(const QString& number, const QString& flagCondition) {
    return ExecuteSQL(QStringLiteral("select count(1) from TCHECKTRADERIVAL a,tcheck b where a.l_input_no = "
                                     "b.l_input_no and b.c_check_flag='1' and  L_RIVAL_ID=") +
                      ColumnLiteral(false, number) + flagCondition)
        .toLongLong();
}

/// The log text of a restore, from the rival's row.
QString restoreLogText(TQmDataSet* row) {
    // The order of the pairs is the order of the log text, and the opening bracket in the first
    // label is closed at the return.
    const std::pair<const char*, const char*> parts[] = {{"(序号:", "L_RIVAL_ID"},
                                                         {",VC_RIVAL_CODE:", "VC_RIVAL_CODE"},
                                                         {",名称:", "VC_NAME"},
                                                         {",全称:", "VC_ALL_NAME"},
                                                         {",类型:", "C_RIVAL_TYPE"},
                                                         {",外部评级:", "C_OUTER_APPRAISE"},
                                                         {",内部评级:", "C_INSIDE_APPRAISE"},
                                                         {",综合评级:", "C_APPRAISE"},
                                                         {",地址:", "VC_ADDRESS"},
                                                         {",联系人:", "VC_LINKMAN"},
                                                         {",电话:", "VC_PHONE"},
                                                         {",传真:", "VC_FAX"},
                                                         {",备注:", "VC_SUMMARY"},
                                                         {",银行间ID:", "L_BANK_ID"},
                                                         {",市场类型:", "VC_MARKET_TYPES"},
                                                         {",C_STATUS:", "C_STATUS"}};
    QString log = QStringLiteral("恢复交易对手:[TTRADERIVAL:");
    for (const auto& [label, field] : parts) {
        // The labels are narrow literals holding Chinese text, so they are read as UTF-8; the
        // field names are plain ASCII.
        log += QString::fromUtf8(label) + text(row, field);
    }
    return log + QStringLiteral(")]");
}

} // namespace

// Only one rival can be modified at a time. In the rival list a larger selection is cleared and
// the command ends; otherwise the template takes over.
void TfmTradeRivalMgntFrame::btnModifyClick() {
    if (ListMode == u"1" && selectedRows().size() > 1) {
        ShowInfoBox(QStringLiteral("修改时不允许多选!"));
        dbgridEhInfo->ClearSelection();
        return;
    }
    TfmBaseMgntTemplateFrame::btnModifyClick();
}

void TfmTradeRivalMgntFrame::btnDeleteClick() {
    if (!AskYesNo(2, QStringLiteral("交易对手删除后无法恢复，并且涉及到交易对手的其他历史信息也将无法查询！\r\n"
                                    "如果想要查询历史，建议使用注销功能。 是否继续？"))) {
        return;
    }
    deleteOrCancel(false);
}

// The button has two jobs, and its caption is the only state that tells them apart. Wherever the
// caption is set, the word "恢复" must stay in it for a restore, or the click would cancel.
void TfmTradeRivalMgntFrame::btnLogoutClick() {
    if (btnLogout->text().contains(QStringLiteral("恢复"))) {
        restore();
        return;
    }
    deleteOrCancel(true);
}

// Deleting and cancelling share this path. Several rows are confirmed here, by the review tip when
// changes go through review or by a list of names when they do not; a single row is left to the
// template's question. The selection counts only in the rival list.
void TfmTradeRivalMgntFrame::deleteOrCancel(bool cancel) {
    ActionWord = cancel ? QStringLiteral("注销") : QStringLiteral("删除");
    const QList<int> rows = ListMode == u"1" ? selectedRows() : QList<int>();
    const bool several = rows.size() >= 2;
    if (several && ReviewOn && !confirmReviewTip(rows, cancel)) {
        return;
    }
    if (several && !ReviewOn) {
        QStringList names;
        // The names are read by moving the dataset cursor, which is put back before the question
        // appears.
        const int current = queryInfo->RecNo();
        for (int row : rows) {
            queryInfo->setRecNo(row);
            names.append(text(queryInfo, "VC_NAME"));
        }
        queryInfo->setRecNo(current);
        if (!AskYesNo(1, QStringLiteral("确实要") + ActionWord + QStringLiteral("以下交易对手记录吗?") + u'\r' +
                             names.join(u','))) {
            return;
        }
    }
    const bool confirm = ConfirmDelete;
    // With several rows the question has been answered above, so the template is told not to ask
    // again: two rows give false, one row gives true.
    ConfirmDelete = !several;
    TfmBaseMgntTemplateFrame::btnDeleteClick(cancel);
    ConfirmDelete = confirm;
    RefreshQuery();
}

// Gathers for each selected row what is already waiting for review and lets BuildReviewTip decide
// between a refusal and a question. The result is true only if the operator agrees.
bool TfmTradeRivalMgntFrame::confirmReviewTip(const QList<int>& rows, bool cancel) {
    // In c_input_flag '2' is a delete, '3' a modification and '4' a cancellation. "Same" is the
    // kind now asked for and "other" its counterpart, so the two conditions swap with the command.
    const QString same =
        cancel ? QStringLiteral(" and b.c_input_flag = '4' ") : QStringLiteral(" and b.c_input_flag = '2' ");
    const QString other =
        cancel ? QStringLiteral(" and b.c_input_flag = '2' ") : QStringLiteral(" and b.c_input_flag = '4' ");
    QList<TTipRow> tipRows;
    const int current = queryInfo->RecNo();
    // Each row can cost three count queries, so the tip looks at no more than 50 rows, or 150
    // queries. Of 120 selected rows the 50 with the lowest record numbers are described.
    for (int row : rows.mid(0, 50)) {
        queryInfo->setRecNo(row);
        const QString number = text(queryInfo, "L_RIVAL_ID");
        TTipRow tip;
        tip.Name = text(queryInfo, "VC_NAME");
        // The list query gives rows of TTRADERIVAL the constant "正常" here, so "未复核" marks an add
        // still under review. For such a row the three counts are skipped.
        tip.PendingAdd = text(queryInfo, "VC_CHECK_FLAG") == u"未复核";
        tip.SameKind = !tip.PendingAdd && pendingOf(number, same) > 0;
        tip.PendingModify = !tip.PendingAdd && pendingOf(number, QStringLiteral(" and b.c_input_flag='3' ")) > 0;
        tip.OtherKind = !tip.PendingAdd && pendingOf(number, other) > 0;
        tip.Cancelled = text(queryInfo, "C_STATUS") == u"2";
        tipRows.append(tip);
    }
    queryInfo->setRecNo(current);
    const TReviewTip tip = BuildReviewTip(tipRows, cancel);
    if (tip.Refused) {
        ShowErrorBox(tip.Text);
        return false;
    }
    return AskYesNo(1, tip.Text);
}

// Sets a cancelled rival back to status '1', one rival at a time, directly and without a review
// entry. Declining the question changes nothing.
void TfmTradeRivalMgntFrame::restore() {
    if (selectedRows().size() > 1) {
        ShowInfoBox(QStringLiteral("恢复时不允许多选!"));
        dbgridEhInfo->ClearSelection();
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确实要恢复选中的交易对手记录吗?"))) {
        return;
    }
    const QString number = ColumnLiteral(false, text(queryInfo, "L_RIVAL_ID"));
    // The row is read before the update, so the C_STATUS in the log is the one the rival had
    // before the restore.
    ExecuteSQL(QStringLiteral(" select * from ttraderival where l_rival_id = ") + number);
    const QString log = restoreLogText(SysPublicQuery());
    try {
        // The status and its operation log stand or fall together.
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        ExecuteSQLCmd(QStringLiteral(" begin  update ttraderival set c_status = '1'  where l_rival_id = ") + number +
                      QStringLiteral("; commit;  exception when others then rollback;  raise;  end; "));
        WriteOperateLog(5, QStringLiteral("恢复交易对手"), log);
        transaction.commit();
    } catch (const MavuError&) {
        ShowErrorBox(QStringLiteral("更新状态失败！"));
        return;
    }
    // Sent after the commit with kind 3, the same kind as for a modification, because the rival
    // existed all along.
    SysSendMsg(QStringLiteral("TTradeRival|") + number, 3);
    RefreshQuery();
    // The caption must go back to the cancel word, or the next click would be taken for another
    // restore.
    btnLogout->setText(QStringLiteral(" 注销(&R) "));
}

// The lambda makes the parser when the launcher asks for it. After a successful import the message
// carries no rival number, since a file can touch many rivals, and the list is read again.
void TfmTradeRivalMgntFrame::btnImportClick() {
    const TImportLaunch launch{btnImport, QStringLiteral("交易对手信息导入出错:")};
    if (LaunchImportParser(
            m_import, [this] { return new TTradeRivalImport(this); }, launch)) {
        SysSendMsg(QStringLiteral("TTradeRival"), 0);
        RefreshQuery();
    }
    // The launcher was handed the button, so its state is set afresh from the operator's right,
    // whatever the outcome.
    btnImport->setEnabled(hasRight('6'));
}

// The synchronisation is one statement from SyncInternalRivalsSQL. On an error the details go to
// the host log, the operator sees a short text, and the list is not read again.
void TfmTradeRivalMgntFrame::btnSyncClick() {
    try {
        ExecuteSQLCmd(SyncInternalRivalsSQL());
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("同步内部交易对手出错,error message:") + error.message());
        ShowErrorBox(QStringLiteral("同步内部交易对手出错"));
        return;
    }
    ShowInfoBox(QStringLiteral("同步内部交易对手完毕！"));
    RefreshQuery();
}
