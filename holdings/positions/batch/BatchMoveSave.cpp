// The batch transfer's OK: the rows sent as one batch of 207, or compared with the pending batch under review.
#include <QLineEdit>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/DataSetFields.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/batch/BatchMove.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Reads the pending batch under the column names of tstockbusiness, which differ from those of the
// entry rows. CompareWithPending therefore pairs the names one by one, and a column added to the
// comparison has to be selected here as well.
const QString kBatchSql = QStringLiteral(
    "select l_fund_id, l_basecombi_id, l_target_combi, c_invest_type, vc_bind_seat, vc_inter_code, "
    "vc_stockholder_id, en_occur_cost, en_occur_amount, en_occur_profit from tstockbusiness where l_batch_no = :batch");

/// A row as its record item joins it.
QString recordOf(TQMQuery& rows) {
    QStringList fields;
    // The record carries values without names, so the position in this list is what tells the
    // fields apart. Adding or reordering a field changes the record that svc_move_stock receives.
    for (const char* field : {"l_fund_id", "l_combi_id", "c_invest_type", "vc_seat", "vc_stockholder",
                              "l_target_combi_id", "vc_inter_code", "l_amount", "en_cost", "en_profit"}) {
        fields.append(FieldText(rows, field));
    }
    return fields.join(u'|');
}

} // namespace

// Packs every row of qryBatchMove into one request, so the batch goes out in a single call. A
// refused call returns early and leaves the rows and the locked source as they were, ready for
// another try.
void TfmBatchMove::Send() {
    const QString remark = frmsummary->edtSummary->text().trimmed();
    TqmPackage packet;
    AddStockEntryHead(packet,
                      {.Code = QStringLiteral("207"),
                       .Date = QString::number(FundInfoA(fmFund->GetValue().toInt()).l_business_date),
                       .TargetFund = fmFund->GetValue(),
                       .EnableDate = fmDate->columnValue(2),
                       .Memo = StockOpMemo(GetBusinOpFlagName(207, 0), remark, false)},
                      CurrentStockWorkstation());
    const int count = qryBatchMove->RecordCount();
    // Reading the rows moves the dataset's cursor, so the operator's current row is remembered
    // here and restored after the loop.
    const int current = qryBatchMove->RecNo();
    for (int i = 0; i < count; ++i) {
        qryBatchMove->setRecNo(i + 1);
        // Items are numbered from 0 while record numbers start at 1: three rows give vc_record_0
        // to vc_record_2 and a vc_batch_count of 3.
        packet.Add(QStringLiteral("vc_record_") + QString::number(i), recordOf(*qryBatchMove));
    }
    qryBatchMove->setRecNo(current);
    packet.Add(QStringLiteral("vc_batch_count"), count);
    QString reply;
    if (SendOperation(QStringLiteral("svc_move_stock"), packet, reply) < 0) {
        ShowInfoBox(QStringLiteral("操作失败!\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    if (answer.Check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        // Has to run before clearRows, because the notice takes its combi from the current row of
        // qryBatchMove and its fund from fmFund.
        sendReviewNotice(answer.BatchNo, count);
        m_done = false;
    }
    if (GetSysParameter(20902, "1") == u"1") {
        accept();
    }
    edtRatio->clear();
    clearRows();
    lockSource(false);
    fmFund->setFocus();
}

void TfmBatchMove::sendReviewNotice(const QString& batchNo, int rows) {
    SendStockReviewNotice(QStringLiteral("207"), batchNo, fmFund->GetValue(), FieldText(*qryBatchMove, "l_combi_id"),
                          fmFund->columnValue(1) + QStringLiteral(" 证券批量划转需要复核!"), rows);
}

// Accepts the re-entry when each entered row finds a stored row with the same six key fields and
// an equal amount, and both sides have the same number of rows. The first difference is reported
// and ends the check.
bool TfmBatchMove::CompareWithPending() {
    TQMQuery batch;
    batch.setDatabaseName(GetMainDatabaseName());
    batch.SQL().Add(kBatchSql);
    batch.ParamByName(QStringLiteral("batch"))->setAsInteger(m_batchNo);
    batch.Open();
    if (batch.IsEmpty() || qryBatchMove->IsEmpty()) {
        ShowInfoBox(QStringLiteral("复核确认的持仓划转项数不符"));
        return false;
    }
    const int current = qryBatchMove->RecNo();
    const int count = qryBatchMove->RecordCount();
    for (int recNo = 1; recNo <= count; ++recNo) {
        qryBatchMove->setRecNo(recNo);
        const auto same = [&batch, this](const char* stored, const char* entered) {
            return FieldText(batch, stored).compare(FieldText(*qryBatchMove, entered), Qt::CaseInsensitive) == 0;
        };
        // The query has no order by, so stored rows can come in a different order from the entered
        // ones. The search starts from the first stored row for each entered row.
        batch.First();
        while (!batch.Eof() &&
               !(same("l_target_combi", "l_target_combi_id") && same("c_invest_type", "c_invest_type") &&
                 same("vc_bind_seat", "vc_seat") && same("vc_inter_code", "vc_inter_code") &&
                 same("vc_stockholder_id", "vc_stockholder") && same("l_basecombi_id", "l_combi_id"))) {
            batch.Next();
        }
        const bool found = !batch.Eof();
        if (!found) {
            qryBatchMove->setRecNo(current);
            ShowInfoBox(QStringLiteral("复核确认的目标组合或源组合存在不一致"));
            return false;
        }
        if (!FloatEqual(batch.FieldByName(QStringLiteral("en_occur_amount"))->AsFloat(),
                        qryBatchMove->FieldByName(QStringLiteral("l_amount"))->AsFloat())) {
            // The cursor is put back before the message, so the grid shows the operator's own row
            // again while the box is open.
            qryBatchMove->setRecNo(current);
            ShowInfoBox(QStringLiteral("复核确认的划转的持仓存在着不一致"));
            return false;
        }
    }
    qryBatchMove->setRecNo(current);
    // The loop only looks from entered rows to stored ones. With three entered rows that all match
    // and four stored ones, it passes, and this count is what refuses the batch.
    if (count != batch.RecordCount()) {
        ShowInfoBox(QStringLiteral("复核确认的持仓划转项数不符"));
        return false;
    }
    return true;
}
