// The freeze page's cancellation of freeze and unfreeze records.
#include <optional>

#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/CancelFrozen.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

// Cancels freeze and unfreeze records selected on the freeze page. btnCancelFzClick asks once for
// date and memo, then moves qryFZ to each selected record and calls CancelFrozenRecord, which
// first runs the checks of cancelRefusal and then sends the operation to the service. All helpers
// read the record through fzText, so the dataset must stand on the right row before any of them is
// called. A cancellation that has to be reviewed is announced to the reviewers and sets
// m_cancelPending.
QString TfrStockMg::fzText(const char* field) const {
    const TField* found = qryFZ->Active() ? qryFZ->FindField(QLatin1String(field)) : nullptr;
    return found ? qryFZ->RecordText(qryFZ->RecNo(), found->Index()).trimmed() : QString();
}

// One selected record gets its own confirmation and message box; several share one confirmation,
// and their results are collected into a single text shown at the end.
void TfrStockMg::btnCancelFzClick() {
    const QList<int> selected = dbehFZ->SelectedRows();
    if (!m_adjustRight || !qryFZ->Active() || qryFZ->IsEmpty() || selected.isEmpty())
        return;
    const int count = int(selected.size());
    QString date;
    QString memo;
    if (count == 1) {
        // The prompt and the dialog's mode come from the current record, so the selected row has
        // to become current first.
        qryFZ->setRecNo(selected.front());
        const bool freeze = fzText("c_stock_back_flag") == u"1";
        const QString prompt = QStringLiteral("确定进行取消") +
                               (freeze ? QStringLiteral("冻结") : QStringLiteral("解冻")) + QStringLiteral("操作吗?");
        // The mode is the record's flag plus 2: a freeze record with flag "1" opens mode 3. The
        // batch confirmation below uses mode 6.
        if (!ConfirmCancelFrozen(fzText("c_stock_back_flag").toInt() + 2, fzText("l_fund_id").toInt(), prompt, date,
                                 memo))
            return;
    } else if (!ConfirmCancelFrozen(6, fzText("l_fund_id").toInt(), QStringLiteral("确定进行批量取消冻结解冻操作吗?"),
                                    date, memo)) {
        return;
    }
    // Taken once before the loop, so that every record of a batch is sent with the same
    // workstation data.
    const TStockWorkstation workstation = CurrentStockWorkstation();
    QString collected;
    for (const int recNo : selected) {
        qryFZ->setRecNo(recNo);
        QString message;
        const bool done = CancelFrozenRecord(date, memo, message, count, workstation);
        if (count == 1) {
            // The message is empty when the operator answered No to the question in cancelRefusal;
            // no box follows an answer just given.
            if (!message.isEmpty())
                ShowInfoBox(message);
            continue;
        }
        collected += QStringLiteral("\r\n对序号为") + fzText("l_serial_no") +
                     (done ? QStringLiteral("的记录取消成功(") : QStringLiteral("的记录取消失败(")) + message +
                     QStringLiteral(");");
    }
    if (!collected.isEmpty())
        ShowSQL(collected, QStringLiteral("处理结果"));
    // The list is re-read only while no cancellation has been flagged as queued for review.
    if (!m_cancelPending)
        RefreshFZ(false);
}

// Tests run from the record's state through the operator's rights to the usable amount, and the
// first failure decides. The return value has three meanings: nullopt allows the cancellation, a
// text refuses it with a reason, and an empty text refuses it silently. Callers must therefore
// test the optional, not the text.
std::optional<QString> TfrStockMg::cancelRefusal(const QString& date, int selectedCount) {
    if (fzText("c_status") == u"2")
        return QStringLiteral("该记录已经被取消");
    const int fund = fzText("l_fund_id").toInt();
    if (!CheckObjectRight(QString::number(fund), 1, QStringLiteral("2")))
        return QStringLiteral("您没有对") + GetFundCaption() + u'[' + FundInfoA(fund).vc_fund_name +
               QStringLiteral("]的操作权限");
    const int combi = fzText("l_basecombi_id").toInt();
    if (!CheckObjectRight(QString::number(combi), 3, QStringLiteral("2")))
        return QStringLiteral("您没有对组合[") + CombiA(combi).vc_combi_name + QStringLiteral("]的操作权限");
    const QString types = OperatorA(GetLoginOperNo().toInt()).vc_manage_right.trimmed();
    const QString type = StockInfoA(fzText("vc_inter_code")).c_stock_type;
    // An operator with an empty type list is not restricted; otherwise the security's type must
    // appear in the comma-separated list exactly.
    if (!types.isEmpty() && !types.split(u',').contains(type))
        return QStringLiteral("您没有对证券类别[") + type + QStringLiteral("]的操作权限");
    // With parameter 20903 at "1" operators may cancel only records they entered themselves; at
    // the default "0" the owner is not compared.
    if (GetSysParameter(20903, "0") == u"1" && fzText("l_operator_no") != GetLoginOperNo())
        return QStringLiteral("不允许对其他操作员的记录进行取消操作");
    if (HasPendingCancel())
        return QStringLiteral("该记录已经在复核队列中");
    // Both dates are yyyymmdd numbers, so comparing integers compares days: 20240105 against a
    // record of 20240110 is refused, the same day is accepted.
    if (date.toInt() < fzText("l_date").toInt())
        return QStringLiteral("发生日期不能小于初始冻结/解冻日期!");
    // Cancelling a freeze releases holdings and needs no amount check. Cancelling an unfreeze ties
    // the amount up again, so the rest of the method compares it with what is usable.
    if (fzText("c_stock_back_flag") == u"1")
        return std::nullopt;
    TGetStockInfo info;
    info.Date = date;
    info.FundId = QString::number(fund);
    info.CombiId = QString::number(combi);
    info.InvestType = fzText("c_invest_type");
    info.PositionFlag = QStringLiteral("1");
    info.StockholderId = fzText("vc_stockholder_id");
    info.BindSeat = fzText("vc_seat_id");
    info.InterCode = fzText("vc_inter_code");
    // A failed read counts as nothing usable.
    const double usable = GetStockHoldingInfo(info) ? info.EnableAmount : 0;
    // With 500 to tie up, 500 usable passes without a question; with 300 usable, a single
    // selection asks the operator and a batch refuses the record.
    if (usable >= fzText("l_bail_amount").toDouble())
        return std::nullopt;
    if (selectedCount > 1)
        return QStringLiteral("证券的取消解冻数量大于该证券的可用数量,如果您确实要取消请采用单选模式的取消操作");
    // A No fails the record without a text: the operator decided.
    if (AskYesNo(1, QStringLiteral("证券的取消解冻数量大于该证券的可用数量,是否继续?")))
        return std::nullopt;
    return QString();
}

bool TfrStockMg::CancelFrozenRecord(const QString& date, const QString& memo, QString& message, int selectedCount,
                                    const TStockWorkstation& workstation) {
    // Nothing has been sent at this point, so a refusal leaves the record untouched.
    if (const std::optional<QString> refusal = cancelRefusal(date, selectedCount)) {
        message = *refusal;
        return false;
    }
    // 205 cancels a freeze, 206 an unfreeze; HasPendingCancel looks for the same two codes and has
    // to change together with this line.
    const int code = fzText("c_stock_back_flag") == u"1" ? 205 : 206;
    TStockOperation entry;
    TStockBusiness& b = entry.Business;
    b.Date = FundInfoA(fzText("l_fund_id").toInt()).l_business_date;
    b.BusinOpFlag = QString::number(code);
    b.FundId = fzText("l_fund_id").toInt();
    b.CombiId = fzText("l_basecombi_id").toInt();
    b.OperateEnableDate = date.toInt();
    // Links the cancellation to its original record. HasPendingCancel finds a queued cancellation
    // by this number.
    b.FrozenNo = fzText("l_serial_no").toInt();
    b.OccurAmount = fzText("l_bail_amount").toDouble();
    b.InvestType = fzText("c_invest_type");
    b.TargetInvestType = QStringLiteral("1");
    b.AdjustInvest = QStringLiteral("0");
    b.StockholderId = fzText("vc_stockholder_id");
    b.BindSeat = fzText("vc_seat_id");
    b.InterCode = fzText("vc_inter_code");
    b.PositionFlag = fzText("c_position_flag");
    // The operator's memo follows the operation's name after a colon; without a memo the name
    // stands alone.
    b.Memo = GetBusinOpFlagName(code, 0) + (memo.isEmpty() ? QString() : u':' + memo);
    QString reply;
    // A negative result means the service did not take the operation, and the reply then holds the
    // text to show.
    if (SendOperation(QStringLiteral("svc_canclfrostk"), StockEntryPacket(entry, workstation), reply) < 0) {
        message = reply;
        return false;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    // Check "1" in the reply means the operation was queued for review; any other value is
    // reported as completed.
    if (answer.Check != u"1") {
        message = QStringLiteral("操作成功!");
        return true;
    }
    message = QStringLiteral("该操作需要复核,已成功插入复核队列!");
    SendCancelFrozenMsg(answer.BusinNo.toLongLong(), fzText("c_stock_back_flag"));
    m_cancelPending = true;
    return true;
}

// Counts cancellations of this record that are dated today, unreviewed and not deleted; a null
// delete status is read as not deleted.
bool TfrStockMg::HasPendingCancel() {
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(QStringLiteral(
            "select count(*) from tstockbusiness where l_date = :l_date and c_check_flag = '1' and "
            "vc_busin_opflag in ('205','206') and nvl(c_del_status,'0') = '0' and l_frozen_no = :l_frozen_no"));
        query.ParamByName(QStringLiteral("l_date"))->setAsInteger(GetBusinessDate());
        query.ParamByName(QStringLiteral("l_frozen_no"))->setAsInteger(fzText("l_serial_no").toLongLong());
        query.Open();
        return query.Fields(0)->AsInteger() > 0;
    } catch (...) {
        // Without an answer the record counts as waiting, so that nothing is queued twice.
        return true;
    }
}

void TfrStockMg::SendCancelFrozenMsg(qint64 businNo, const QString& backFlag) {
    // The cancellation is queued whether or not the reviewers hear of it.
    const bool freeze = backFlag == u"1";
    // The last argument is a "|" separated record of code, business number, fund and combi, closed
    // by a fixed 1. A queued freeze cancellation number 88 for fund 12 and combi 34 gives
    // "205|88|12|34|1|".
    SendBusinessMsg(QStringLiteral("432"), QStringLiteral("-1"),
                    fzText("vc_fund_name") +
                        (freeze ? QStringLiteral(" 取消证券冻结需要复核!") : QStringLiteral(" 取消证券解冻需要复核!")),
                    (freeze ? QStringLiteral("205") : QStringLiteral("206")) + u'|' + QString::number(businNo) + u'|' +
                        fzText("l_fund_id") + u'|' + fzText("l_basecombi_id") + QStringLiteral("|1|"));
}
