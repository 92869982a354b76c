// The usable-quantity transfer's quantity edit, row selection and the run of transfers.

#include <tuple>

#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockUsedMove.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Looks up an earlier transfer of the same source position to the same target fund and combi that
// has c_return_deal_flag '0'. PreCheck reads the returned c_deal_flag and counts the row when it
// is "1".
const QString kOpenMoveSql = QStringLiteral(
    "select c_deal_flag from tstockbusiness where vc_busin_opflag = '261' and l_fund_id = :fund and l_basecombi_id = "
    ":combi and vc_stockholder_id = :holder and vc_bind_seat = :seat and vc_inter_code = :code and c_invest_type = "
    ":invest and l_target_fund = :tfund and l_target_combi = :tcombi and c_return_deal_flag = '0'");

} // namespace

QString TfrmStockUsedMove::rowText(const char* field) const {
    return qrySource->FieldByName(QString::fromLatin1(field))->AsString();
}

// The check column is inverted: "0" means checked and "1" unchecked, as setRow writes it. An empty
// or other value counts as unchecked.
bool TfrmStockUsedMove::rowChecked() const {
    return rowText("C_CHECK_BOXS").trimmed() == u"0";
}

// An empty amount changes the check mark alone and keeps the row's quantity, which SelectRows and
// PreCheck rely on. "0.00" is not empty, so it does overwrite the quantity with 0.
void TfrmStockUsedMove::setRow(bool checked, const QString& amount) {
    qrySource->Edit();
    qrySource->FieldByName(QStringLiteral("C_CHECK_BOXS"))
        ->setAsString(checked ? QStringLiteral("0") : QStringLiteral("1"));
    if (!amount.isEmpty()) {
        qrySource->FieldByName(QStringLiteral("L_DIVIDE_AMOUNT"))->setAsFloat(amount.toDouble());
    }
    qrySource->Post();
}

// CheckAfter derives each row's new mark from the menu choice and the row's present mark, so
// inverting needs the old state read before setRow overwrites it.
void TfrmStockUsedMove::SelectRows(int how) {
    ForEveryRow(*qrySource, [this, how] { setRow(CheckAfter(how, rowChecked()), QString()); });
}

void TfrmStockUsedMove::dbehSourceholderColumns7UpdateData(const QString& text) {
    if (!qrySource->Active() || qrySource->IsEmpty()) {
        return;
    }
    // These defaults hold if a lookup below throws: the row then gets quantity 0, no message is
    // shown, and the cause goes to the log alone.
    TDivideAmountCheck check{QStringLiteral("0.00"), QString()};
    try {
        const RStockInfo stock = StockInfoA(rowText("VC_INTER_CODE"));
        check = CheckDivideAmount(text, qrySource->FieldByName(QStringLiteral("L_USABLE_AMOUNT"))->AsFloat(),
                                  StockTypeA(stock.c_market_no, stock.c_stock_type).en_unit_value);
    } catch (const std::exception& error) {
        WriteHostLog(0, errorMessage(error));
    }
    // Passing the current mark back keeps the row's selection, as an edit of the quantity neither
    // checks nor unchecks it. The message follows afterwards, when the row already holds the
    // corrected quantity.
    setRow(rowChecked(), check.Text);
    if (!check.Message.isEmpty()) {
        ShowInfoBox(check.Message);
    }
}

bool TfrmStockUsedMove::checkChoices() {
    // The whole table is evaluated first, then the loop reports the first failure, so the order
    // here decides which message appears. The last entry needs both the fund and the combi to be
    // equal; the same fund with another combi passes.
    const std::tuple<bool, QString, TfmListFrame*> checks[] = {
        {fmfundS->GetValue().isEmpty(), GetFundCaption() + QStringLiteral("编号不能为空!"), fmfundS},
        {fmSrcCombi->GetValue().isEmpty(), QStringLiteral("源组合不能为空!"), fmSrcCombi},
        {fmStockHolder->GetValue().isEmpty(), QStringLiteral("股东代码不能为空!"), fmStockHolder},
        {fmFundT->GetValue().isEmpty(), QStringLiteral("目标基金不能为空"), fmFundT},
        {fmDesCombi->GetValue().isEmpty(), QStringLiteral("目标组合不能为空!"), fmDesCombi},
        {fmSrcCombi->columnValue(2) == fmDesCombi->columnValue(2) && fmfundS->GetValue() == fmFundT->GetValue(),
         QStringLiteral("目标组合不能和源组合相同!"), fmDesCombi}};
    for (const auto& [failed, message, picker] : checks) {
        if (failed) {
            ShowInfoBox(message);
            // Focus moves just to a picker that has something to choose from; otherwise the
            // message stands alone.
            if (!picker->Items().isEmpty()) {
                picker->setFocus();
            }
            return false;
        }
    }
    return true;
}

void TfrmStockUsedMove::btnMoveClick() {
    if (!checkChoices() || !qrySource->Active() || qrySource->IsEmpty()) {
        return;
    }
    int checked = 0;
    // The count is taken before PreCheck, so the question may name more rows than are sent. With
    // three rows checked and one of them at quantity 0, it asks about 3, PreCheck then leaves one
    // out and two go to SendRows.
    ForEveryRow(*qrySource, [this, &checked] { checked += rowChecked() ? 1 : 0; });
    if (checked == 0) {
        ShowWarningBox(QStringLiteral("未选择源组合的证券信息!"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("总共") + QString::number(checked) +
                         QStringLiteral("条源组合向目标组合划转,是否划转？"))) {
        return;
    }
    // One run object collects the counters and failure lines of both passes. PreCheck has to come
    // first, because it unchecks rows that SendRows would otherwise visit.
    TUsableMoveRun run;
    PreCheck(run);
    SendRows(run);
    ShowSQL(UsableMoveResult(run), QStringLiteral("划转结果"));
}

// An earlier open transfer is merely counted: the row stays checked and is still sent. A quantity
// of 0 unchecks the row and raises LeftOut instead.
void TfrmStockUsedMove::PreCheck(TUsableMoveRun& run) {
    ForEveryRow(*qrySource, [this, &run] {
        if (!rowChecked()) {
            return;
        }
        const double amount = qrySource->FieldByName(QStringLiteral("L_DIVIDE_AMOUNT"))->AsFloat();
        const TSqlBinds binds = {{QStringLiteral("fund"), fmfundS->GetValue()},
                                 {QStringLiteral("combi"), fmSrcCombi->columnValue(2)},
                                 {QStringLiteral("holder"), fmStockHolder->GetValue()},
                                 {QStringLiteral("seat"), rowText("VC_BIND_SEAT")},
                                 {QStringLiteral("code"), rowText("VC_INTER_CODE")},
                                 {QStringLiteral("invest"), rowText("C_INVEST_TYPE")},
                                 {QStringLiteral("tfund"), fmFundT->GetValue()},
                                 {QStringLiteral("tcombi"), fmDesCombi->columnValue(2)}};
        WriteHostLog(4, QStringLiteral("查询源组合是否已经向目标组合的SQL:") + RenderBinds(kOpenMoveSql, binds));
        if (BoundValue(kOpenMoveSql, binds).toString() == u"1" && amount > 0) {
            ++run.StillOpen;
        }
        if (amount == 0) {
            setRow(false, QString());
            ++run.LeftOut;
        }
    });
}

// Joins the picker choices with the grid's current row, so it must be called while the dataset
// stands on the row to send. BatchNo is left for SendRows to fill in.
TUsableMoveEntry TfrmStockUsedMove::rowEntry() const {
    TUsableMoveEntry entry;
    entry.FundId = fmfundS->GetValue();
    entry.CombiId = fmSrcCombi->columnValue(2);
    entry.TargetFund = fmFundT->GetValue();
    entry.TargetCombi = fmDesCombi->columnValue(2);
    entry.StockholderId = fmStockHolder->GetValue();
    // Two business dates are involved: Date comes from the target fund, OperateEnableDate from the
    // fund of the source row.
    entry.Date = QString::number(FundInfoA(entry.TargetFund.toInt()).l_business_date);
    entry.OperateEnableDate = QString::number(FundInfoA(rowText("L_FUND_ID").toInt()).l_business_date);
    entry.InterCode = rowText("VC_INTER_CODE");
    // The target takes over the source's invest type, so a transfer does not change it.
    entry.InvestType = entry.TargetInvestType = rowText("C_INVEST_TYPE");
    entry.BindSeat = rowText("VC_BIND_SEAT");
    entry.PositionFlag = rowText("C_POSITION_FLAG");
    entry.Amount = rowText("L_DIVIDE_AMOUNT");
    return entry;
}

void TfrmStockUsedMove::SendRows(TUsableMoveRun& run) {
    // The first transfer goes out with batch "0", and each successful reply supplies the batch
    // number for the rows after it. If row one is answered with batch 812, row two is sent with
    // 812; if row one is refused, row two still carries "0".
    QString batch = QStringLiteral("0");
    ForEveryRow(*qrySource, [this, &run, &batch] {
        if (!rowChecked() || qrySource->FieldByName(QStringLiteral("L_DIVIDE_AMOUNT"))->AsFloat() <= 0) {
            return;
        }
        // Read outside the try block so that the catch branch can name the fund too.
        const QString fundName = rowText("VC_FUND_NAME");
        try {
            TUsableMoveEntry entry = rowEntry();
            entry.BatchNo = batch;
            const TqmPackage packet = UsableMovePacket(entry);
            WriteHostLog(0, QStringLiteral("证券内部划转操作传到后台的串:%1").arg(packet.GetText()));
            QString reply;
            if (SendOperation(QStringLiteral("svc_move_stock"), packet, reply) < 0) {
                ++run.Failed;
                run.Lines += QStringLiteral("\r\n") + GetFundCaption() + u'[' + fundName +
                             QStringLiteral("]主动组合证券划转到被动组合操作失败,") + QStringLiteral("原因:") + reply;
            } else {
                ++run.Succeeded;
                WriteHostLog(0, QStringLiteral("sReturnMessage:") + reply);
                batch = ReadOperationReply(reply).BatchNo;
            }
            // Reached after a success and after a refusal alike, so pressing the button again does
            // not resend the row. An exception raised earlier skips this, and the row keeps its
            // mark and quantity.
            setRow(false, QStringLiteral("0.00"));
        } catch (const std::exception& error) {
            // Catching inside the row callback confines a failure to its row, and the remaining
            // rows are still sent.
            WriteHostLog(0, errorMessage(error));
            ++run.Failed;
            run.Lines += QStringLiteral("\r\n") + GetFundCaption() + u'[' + fundName +
                         QStringLiteral("]主动组合证券划转到被动组合操作失败!");
        }
    });
}
