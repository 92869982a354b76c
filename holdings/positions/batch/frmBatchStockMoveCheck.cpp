/*
 * Has a reviewer re-enter a queued batch transfer and compares it with the pending rows. The
 * constructor loads the pending rows into qryCheckData, while qryTmp holds the re-entered ones.
 * DoMove runs compareRows over both, which writes the outcome into c_check_flag and vc_remarks on
 * either side, and turns its result into the return code of the check. Deleting a re-entered row
 * or changing its ratio resets the pending counterpart, so its mark does not outlive the
 * comparison behind it.
 */
#include "holdings/positions/batch/frmBatchStockMoveCheck.h"

#include <QPushButton>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/DataSetFields.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The pending rows of the batch, shaped as the distribution rows.
const QString kPendingSql = QStringLiteral(
    "select a.l_fund_id l_out_fund_id, b.l_asset_id l_out_asset_id, a.l_basecombi_id l_out_combi_id, "
    "a.l_target_fund l_in_fund_id, c.l_asset_id l_in_asset_id, a.l_target_combi l_in_combi_id, a.vc_inter_code, "
    "a.c_invest_type, a.vc_bind_seat, a.vc_stockholder_id, a.c_position_flag, 0.0 en_ratio, a.en_occur_amount "
    "l_amount, a.en_occur_cost en_cost, a.en_occur_profit en_profit, '0' c_check_flag, a.vc_memo vc_remarks from "
    "tstockbusiness a, tcombi b, tcombi c where a.l_basecombi_id = b.l_combi_id and a.l_target_combi = "
    "c.l_combi_id and a.c_check_flag = '1' and a.l_batch_no = :batch order by a.l_busin_no");

/// The keys by which a re-entered row and a pending row are the same transfer, in the order they are compared.
const char* const kKeys[] = {"l_in_combi_id",   "l_out_combi_id",    "vc_inter_code", "c_invest_type",
                             "c_position_flag", "vc_stockholder_id", "vc_bind_seat"};

// Flags used by the comparison: 0 not checked, 1 passed, 2 same transfer with another quantity, -1
// without a counterpart.
void mark(TQmDataSet* dataSet, const QString& flag, const QString& remark) {
    dataSet->Edit();
    dataSet->FieldByName(QStringLiteral("c_check_flag"))->setAsString(flag);
    dataSet->FieldByName(QStringLiteral("vc_remarks"))->setAsString(remark);
    dataSet->Post();
}

QList<TColumnEh> checkColumns(QList<TColumnEh> columns) {
    // The flag column is taken out first so that it does not appear twice. The column prepended
    // last, the check result, ends up leftmost.
    columns.removeIf([](const TColumnEh& column) { return column.FieldName == u"c_check_flag"; });
    columns.prepend(GridColumn(u"复核失败原因", "VC_REMARKS", 220));
    columns.prepend(GridColumn(u"检查结果", "c_check_flag", 70));
    return columns;
}

} // namespace

TBatchStockMoveCheck::TBatchStockMoveCheck(QWidget* owner, qint64 BatchNo)
    : TfrmBatchStockMove(owner), qryCheckData(new TQMQuery(this)), m_batchNo(BatchNo) {
    setObjectName(QStringLiteral("BatchStockMoveCheck"));
    setWindowTitle(QStringLiteral("批量证券划转复核"));
    qryCheckData->setObjectName(QStringLiteral("qryCheckData"));
    qryCheckData->setDatabaseName(GetMainDatabaseName());
    // The pending rows are read once, when the form is built. Their c_check_flag is a literal '0'
    // in the query and serves as the form's own mark; it is not the table column of that name,
    // which the query tests for '1'.
    qryCheckData->SQL().Add(kPendingSql);
    qryCheckData->ParamByName(QStringLiteral("batch"))->setAsInteger(m_batchNo);
    qryCheckData->Open();
    dbgCheck->setDataSet(qryCheckData);
    dbgCheck->OnDblClick = [this] { dbehCheckDblClick(); };
}

void TBatchStockMoveCheck::InitMove() {
    TfrmBatchStockMove::InitMove();
    const QList<TColumnEh> columns = checkColumns(StockMoveColumns());
    dbgTmp->setColumns(columns);
    dbgCheck->setColumns(columns);
    PaintRowStates(dbgTmp);
    PaintRowStates(dbgCheck);
    pgMove->setTabVisible(pgMove->indexOf(tsCheck), true);
}

bool TBatchStockMoveCheck::locate(TQmDataSet* from, TQmDataSet* in, bool skipPassed) {
    // Record numbers start at 1. The search moves `in` as it goes: on success it rests on the
    // match, on failure on the last row, so a caller that must keep the position saves RecNo and
    // restores it. The quantity is not compared, so a row with another quantity is still found.
    for (int recNo = 1; recNo <= in->RecordCount(); ++recNo) {
        in->setRecNo(recNo);
        if (skipPassed && FieldText(*in, "c_check_flag") == u"1") {
            continue;
        }
        bool same = true;
        for (const char* key : kKeys) {
            same = same && FieldText(*from, key).compare(FieldText(*in, key), Qt::CaseInsensitive) == 0;
        }
        if (same) {
            return true;
        }
    }
    return false;
}

void TBatchStockMoveCheck::ShowRowRemark() {
    if (!qryTmp->Active() || qryTmp->IsEmpty()) {
        return;
    }
    if (locate(qryTmp, qryCheckData, false)) {
        pgMove->setCurrentWidget(tsCheck);
        return;
    }
    pgMove->setCurrentWidget(tsLog);
    AddError(QStringLiteral("新输入复核记录在原划转待复核记录中并不存在！"), false);
}

void TBatchStockMoveCheck::dbehCheckDblClick() {
    if (!qryCheckData->Active() || qryCheckData->IsEmpty()) {
        return;
    }
    // Put back when nothing is found; after a match the new position is the purpose of the
    // double-click.
    const int current = qryTmp->RecNo();
    if (locate(qryCheckData, qryTmp, false)) {
        return;
    }
    qryTmp->setRecNo(current);
    pgMove->setCurrentWidget(tsLog);
    AddError(QStringLiteral("此待复核数据在新输入时中并未录入"), false);
}

void TBatchStockMoveCheck::resetCounterpart(TQmDataSet* row) {
    const int current = qryCheckData->RecNo();
    if (locate(row, qryCheckData, false)) {
        mark(qryCheckData, QStringLiteral("0"), QStringLiteral("未检查"));
    }
    qryCheckData->setRecNo(current);
}

bool TBatchStockMoveCheck::BeforeTmpDelete(TQmDataSet* dataSet) {
    // Must run while the row still exists, since its keys lead to the pending row.
    resetCounterpart(dataSet);
    return true;
}

void TBatchStockMoveCheck::ApplyRatio(TQmDataSet* dataSet, double ratio) {
    TfrmBatchStockMove::ApplyRatio(dataSet, ratio);
    resetCounterpart(dataSet);
}

int TBatchStockMoveCheck::compareRows() {
    const auto pairName = [this](TQmDataSet* row) {
        return QStringLiteral("组合") + GetCombiName(FieldText(*row, "l_out_combi_id")) + QStringLiteral("到组合") +
               GetCombiName(FieldText(*row, "l_in_combi_id"));
    };
    bool differs = false;
    for (int recNo = 1; recNo <= qryTmp->RecordCount(); ++recNo) {
        qryTmp->setRecNo(recNo);
        // A repeated OK skips rows that passed before and tries those flagged 2 or -1 again, so a
        // corrected row is picked up.
        if (FieldText(*qryTmp, "c_check_flag") == u"1") {
            continue;
        }
        for (int pending = 1; pending <= qryCheckData->RecordCount(); ++pending) {
            qryCheckData->setRecNo(pending);
            if (FieldText(*qryCheckData, "c_check_flag") == u"1") {
                continue;
            }
            bool same = true;
            for (const char* key : kKeys) {
                same =
                    same && compareQryField(qryTmp, QString::fromLatin1(key), qryCheckData, QString::fromLatin1(key));
            }
            if (!same) {
                continue;
            }
            // The first pending row with equal keys that has not passed decides, and the loop ends
            // there. Equal quantities set 1 on both sides; 100 against a pending 200 sets 2 on
            // both sides and logs a warning, which the reviewer may still accept.
            if (compareQryField(qryTmp, QStringLiteral("l_amount"), qryCheckData, QStringLiteral("l_amount"))) {
                mark(qryTmp, QStringLiteral("1"), QStringLiteral("可以划转"));
                mark(qryCheckData, QStringLiteral("1"), QStringLiteral("可以划转"));
            } else {
                mark(qryTmp, QStringLiteral("2"), QStringLiteral("该记录与原记录划转数量不一致！"));
                mark(qryCheckData, QStringLiteral("2"), QStringLiteral("该记录与新输入记录数量不一致！"));
                AddWarning(pairName(qryTmp) + QStringLiteral("划转因为数量不符合而需要确认！"), false);
                differs = true;
            }
            break;
        }
    }
    bool unmatched = false;
    const auto unmatchedPass = [&](TQmDataSet* rows, const QString& remark, const QString& line) {
        for (int recNo = 1; recNo <= rows->RecordCount(); ++recNo) {
            rows->setRecNo(recNo);
            // What the pairing left without 1 or 2 has no counterpart. Both passes run before the
            // result is returned, so one check reports surplus and missing rows together.
            const QString flag = FieldText(*rows, "c_check_flag");
            if (flag == u"1" || flag == u"2") {
                differs = differs || flag == u"2";
                continue;
            }
            mark(rows, QStringLiteral("-1"), remark);
            AddError(pairName(rows) + line, false);
            unmatched = true;
        }
    };
    unmatchedPass(qryTmp, QStringLiteral("该记录在始待复核记录中并未输入，建议删除！"),
                  QStringLiteral("在待复核记录中不存在！"));
    unmatchedPass(qryCheckData, QStringLiteral("该记录在新输入记录中不存在，建议在新输入中添加！"),
                  QStringLiteral("在新输入的记录中不存在！"));
    // A row without a counterpart outweighs a differing quantity: with one of each the result is
    // -1 and the reviewer is not asked.
    return unmatched ? -1 : differs ? 1 : 0;
}

int TBatchStockMoveCheck::DoMove(TQmDataSet* dataSet) {
    static_cast<void>(dataSet);
    // Starts as a failure, so an empty list on either side fails the check without a comparison.
    int result = -1;
    if (qryTmp->Active() && !qryTmp->IsEmpty() && qryCheckData->Active() && !qryCheckData->IsEmpty()) {
        QmbtnOK->setEnabled(false);
        // compareRows walks through both data sets; disabled controls keep the grids from
        // following each step. Its exceptions are turned into -1 below, so the controls are
        // enabled again after a failure too.
        qryTmp->DisableControls();
        qryCheckData->DisableControls();
        try {
            result = compareRows();
        } catch (const std::exception& error) {
            AddException(errorMessage(error), false);
            result = -1;
        }
        qryTmp->EnableControls();
        qryCheckData->EnableControls();
        QmbtnOK->setEnabled(true);
    }
    if (result < 0) {
        ShowInfoBox(QStringLiteral("复核检查失败！"));
        pgMove->setCurrentWidget(tsCheck);
        return -1;
    }
    // Declining returns 1, while a full match and an accepted difference both return 0.
    if (result > 0 && !AskYesNo(1, QStringLiteral("复核存在警告，继续将以待复核记录为准，是否继续？"))) {
        return 1;
    }
    pgMove->setCurrentWidget(tsCheck);
    return 0;
}

bool batchStockMoveCheckFunc(const QString& BatchNo) {
    bool ok = false;
    const qint64 batchNo = BatchNo.trimmed().toLongLong(&ok);
    if (!ok) {
        return false;
    }
    try {
        // The form has no owner to free it, so it is deleted here after its modal run; 1 is the
        // value of QDialog::Accepted.
        TBatchStockMoveCheck* form = TfrmBaseMove::Create<TBatchStockMoveCheck>(nullptr, batchNo);
        const int result = form->ShowModal();
        delete form;
        return result == 1;
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
        return false;
    }
}
