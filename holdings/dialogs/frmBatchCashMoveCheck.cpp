/*
 * Checks a batch cash transfer by comparing a second entry of it with the stored pending rows.
 * InitMove loads the pending rows of BatchNo into qryCheck under the column names of the entered
 * rows, so the same helpers work on both sets. DoMove pairs the rows by source and target unit,
 * compares the amounts and records the outcome in the flag and remark of both rows. LocatePair
 * finds the partner of a row for the double-clicks and for ResetCounterpart, which takes a pending
 * row back to unchecked when its entered row is changed or deleted.
 */
#include "holdings/dialogs/frmBatchCashMoveCheck.h"

#include <memory>

#include <QPushButton>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The flag is compared as trimmed text: 1 is a match, 2 a differing amount, -1 a row without a
// partner, and 0 or 00 a row still undecided.
QString flagOf(TQmDataSet* dataSet) {
    return dataSet->FieldByName(QStringLiteral("c_check_flag"))->AsString().trimmed();
}

/// A row that no comparison has decided yet (the pending rows come as "00").
bool unchecked(TQmDataSet* dataSet) {
    const QString flag = flagOf(dataSet);
    return flag == u"0" || flag == u"00";
}

// The remark is always replaced along with the flag, so a match with an empty remark also clears
// the reason left by an earlier check.
void mark(TQmDataSet* dataSet, const QString& flag, const QString& remark) {
    dataSet->Edit();
    dataSet->FieldByName(QStringLiteral("c_check_flag"))->setAsString(flag);
    dataSet->FieldByName(QStringLiteral("vc_remarks"))->setAsString(remark);
    dataSet->Post();
}

QString unitOf(TQmDataSet* dataSet, const char* field) {
    return TfrmBaseMove::GetAssetName(dataSet->FieldByName(QString::fromLatin1(field))->AsString());
}

QString pairText(TQmDataSet* dataSet) {
    return QStringLiteral("资产单元") + unitOf(dataSet, "l_out_asset_id") + QStringLiteral("到资产单元") +
           unitOf(dataSet, "l_in_asset_id");
}

} // namespace

// The query gets only its database here; its text and the batch number follow in InitMove, which
// opens it.
TBatchCashMoveCheck::TBatchCashMoveCheck(QWidget* owner, const QString& batchNo)
    : TfrmBatchCashMove(owner), BatchNo(batchNo), qryCheck(new TQMQuery(this)) {
    setObjectName(QStringLiteral("BatchCashMoveCheck"));
    setWindowTitle(QStringLiteral("资金批量划转复核"));
    qryCheck->setObjectName(QStringLiteral("qryCheck"));
    qryCheck->setDatabaseName(GetMainDatabaseName());
    dbgCheck->setDataSet(qryCheck);
    dbgCheck->setColumns(
        {GridColumn(u"检查结果", "C_CHECK_FLAG", 70), GridColumn(u"检查失败原因", "VC_REMARKS", 240),
         GridColumn(u"划出基金", "L_OUT_FUND_ID", 130), GridColumn(u"划出资产单元", "L_OUT_ASSET_ID", 140),
         GridColumn(u"划入基金", "L_IN_FUND_ID", 130), GridColumn(u"划入资产单元", "L_IN_ASSET_ID", 140),
         GridColumn(u"划出金额", "EN_BALANCE", 120).aligned(1)});
    PaintRowStates(dbgCheck);
    dbgCheck->OnDblClick = [this] { ShowCheckRowRemark(); };
}

void TBatchCashMoveCheck::InitMove() {
    TfrmBatchCashMove::InitMove();
    qryCheck->Close();
    qryCheck->SQL().Clear();
    // The aliases give the stored columns the names used for entered rows, for example
    // l_target_asset becomes l_in_asset_id and en_occur_balance becomes en_balance. The constant
    // 00 starts each row as unchecked, and the stored memo serves as the remark until a check
    // replaces it.
    qryCheck->SQL().Add(QStringLiteral(
        "select l_fund_id l_out_fund_id, l_asset_id l_out_asset_id, vc_currency_no, l_target_fund l_in_fund_id, "
        "l_target_asset l_in_asset_id, 0.0 en_ratio, en_occur_balance en_balance, '00' c_check_flag, "
        "vc_memo vc_remarks from tcashbusiness where c_check_flag = '1' and l_batch_no = :l_batch_no "
        "order by l_busin_no"));
    // A batch number that is not numeric converts to 0.
    qryCheck->ParamByName(QStringLiteral("l_batch_no"))->setAsInteger(BatchNo.trimmed().toLongLong());
    qryCheck->Open();
    pgMove->setTabVisible(pgMove->indexOf(tsCheck), true);
    pgMove->setCurrentWidget(tsCheck);
}

void TBatchCashMoveCheck::GetAssetRight(QString& right) {
    right = QStringLiteral("3");
}

// Searches by moving the cursor of the target. On a miss the target is left on its last row, so a
// caller that needs the old position must save it first. Amounts are not compared, and if several
// rows share the pair the first one is found.
bool TBatchCashMoveCheck::LocatePair(TQmDataSet* source, TQmDataSet* target) {
    if (!source->Active() || source->IsEmpty() || !target->Active()) {
        return false;
    }
    for (int recNo = 1; recNo <= target->RecordCount(); ++recNo) {
        target->setRecNo(recNo);
        if (compareQryField(source, QStringLiteral("l_out_asset_id"), target, QStringLiteral("l_out_asset_id")) &&
            compareQryField(source, QStringLiteral("l_in_asset_id"), target, QStringLiteral("l_in_asset_id"))) {
            return true;
        }
    }
    return false;
}

// Works in three passes: pair and compare, then mark the entered rows left undecided, then the
// pending ones. The order matters, because the last two passes take a row still at 0 or 00 as one
// without a partner. The result is -1 if anything failed and 0 otherwise.
int TBatchCashMoveCheck::DoMove(TQmDataSet* dataSet) {
    bool failed = false;
    try {
        // The count is taken afresh from the database, as qryCheck shows the state at the time it
        // was opened. If no row of the batch is pending any more, the check fails.
        TQMQuery pending;
        pending.setDatabaseName(GetMainDatabaseName());
        pending.SQL().Add(QStringLiteral("select count(*) from tcashbusiness where c_check_flag = '1' and "
                                         "l_batch_no = :l_batch_no"));
        pending.ParamByName(QStringLiteral("l_batch_no"))->setAsInteger(BatchNo.trimmed().toLongLong());
        pending.Open();
        if (!dataSet->Active() || dataSet->IsEmpty() || qryCheck->IsEmpty() || pending.Fields(0)->AsInteger() == 0) {
            failed = true;
        } else {
            QmbtnOK->setEnabled(false);
            for (int entered = 1; entered <= dataSet->RecordCount(); ++entered) {
                dataSet->setRecNo(entered);
                // Rows matched by an earlier run keep their result, so a repeated check compares
                // only the others.
                if (flagOf(dataSet) == u"1") {
                    continue;
                }
                for (int stored = 1; stored <= qryCheck->RecordCount(); ++stored) {
                    qryCheck->setRecNo(stored);
                    // A matched pending row is used up. If a pair is entered twice but pending
                    // once, the first entered row takes the pending one, and the second finds no
                    // partner and stays undecided for the next pass.
                    if (flagOf(qryCheck) == u"1" ||
                        !compareQryField(dataSet, QStringLiteral("l_in_asset_id"), qryCheck,
                                         QStringLiteral("l_in_asset_id")) ||
                        !compareQryField(dataSet, QStringLiteral("l_out_asset_id"), qryCheck,
                                         QStringLiteral("l_out_asset_id"))) {
                        continue;
                    }
                    // An entered 100 against a pending 100 sets both flags to 1; against a pending
                    // 90 it sets both to 2, adds a warning and fails the check.
                    if (FloatEqual(dataSet->FieldByName(QStringLiteral("en_balance"))->AsFloat(),
                                   qryCheck->FieldByName(QStringLiteral("en_balance"))->AsFloat())) {
                        mark(dataSet, QStringLiteral("1"), QString());
                        mark(qryCheck, QStringLiteral("1"), QString());
                    } else {
                        mark(dataSet, QStringLiteral("2"), QStringLiteral("与待复核记录金额不一致"));
                        mark(qryCheck, QStringLiteral("2"), QStringLiteral("新输入记录金额不正确"));
                        AddWarning(pairText(dataSet) + QStringLiteral("因金额不一致而需要确认"), false);
                        failed = true;
                    }
                    break;
                }
            }
            for (int entered = 1; entered <= dataSet->RecordCount(); ++entered) {
                dataSet->setRecNo(entered);
                if (unchecked(dataSet)) {
                    mark(dataSet, QStringLiteral("-1"), QStringLiteral("该记录在原始待复核记录中并未输入，建议删除！"));
                    AddError(pairText(dataSet) + QStringLiteral("在待复核记录中不存在！"), false);
                    failed = true;
                }
            }
            for (int stored = 1; stored <= qryCheck->RecordCount(); ++stored) {
                qryCheck->setRecNo(stored);
                if (unchecked(qryCheck)) {
                    mark(qryCheck, QStringLiteral("-1"),
                         QStringLiteral("该记录在新输入记录中不存在，建议在新输入中添加！"));
                    AddError(pairText(qryCheck) + QStringLiteral("在新输入记录中不存在！"), false);
                    failed = true;
                }
            }
        }
    } catch (const std::exception& error) {
        // An exception counts as a failed check; marks set before it stay in the rows.
        WriteHostLog(0, QStringLiteral("TBatchCashMoveCheck.DoMove[") + errorMessage(error) + u']');
        failed = true;
    }
    // Stands after the try block so that the button is enabled again after an exception too.
    QmbtnOK->setEnabled(true);
    if (failed) {
        ShowInfoBox(QStringLiteral("复核检查失败！"));
    }
    pgMove->setCurrentWidget(tsCheck);
    return failed ? -1 : 0;
}

void TBatchCashMoveCheck::ShowRowRemark() {
    if (LocatePair(qryTmp, qryCheck)) {
        pgMove->setCurrentWidget(tsCheck);
    } else if (qryTmp->Active() && !qryTmp->IsEmpty()) {
        // Reported only if there is an entered row at all; with an empty entry the double-click
        // does nothing.
        AddError(QStringLiteral("该输入复核记录没有对应的原始记录!"), false);
    }
}

void TBatchCashMoveCheck::ShowCheckRowRemark() {
    if (LocatePair(qryCheck, qryTmp)) {
        pgMove->setCurrentWidget(tsCheck);
    } else if (!qryCheck->IsEmpty()) {
        AddError(QStringLiteral("该原待复核记录在输入复核记录中未录入!"), false);
    }
}

void TBatchCashMoveCheck::ResetCounterpart() {
    // The search moves qryCheck, so its position is kept for the case that no partner exists.
    // After a hit the cursor stays on the row that was reset.
    const int current = qryCheck->RecNo();
    if (LocatePair(qryTmp, qryCheck)) {
        mark(qryCheck, QStringLiteral("0"), QStringLiteral("未检查"));
    } else {
        qryCheck->setRecNo(current);
    }
}

bool TBatchCashMoveCheck::BeforeTmpDelete(TQmDataSet* dataSet) {
    static_cast<void>(dataSet);
    // Has to happen before the row is gone, because the search reads the units from the current
    // entered row.
    ResetCounterpart();
    return true;
}

void TBatchCashMoveCheck::ApplyRatio(TQmDataSet* dataSet, double ratio) {
    TfrmBatchCashMove::ApplyRatio(dataSet, ratio);
    // Runs after the base has applied the ratio, so the pending row does not keep a result from
    // before the change.
    ResetCounterpart();
}

bool ShowBatchCashMoveCheck(const QString& batchNo) {
    const std::unique_ptr<TBatchCashMoveCheck> form(TfrmBaseMove::Create<TBatchCashMoveCheck>(nullptr, batchNo));
    // The result is read while the form exists; the unique_ptr destroys it on return.
    return form->ShowModal() == QDialog::Accepted;
}
