/*
 * Supplies the cash-specific steps that the base form calls while a batch is put together and
 * sent. Choosing a currency reloads the source list; ticking a source reads its available cash and
 * turns it into a distribution row, whose amount follows later ratio changes. On sending, the rows
 * are checked one by one, the passed ones are packed into one request, and the reply decides
 * between a plain success text and a review announcement. CurrencyNo must be set before sources
 * are ticked, and LastFundId and LastAssetId carry the last packed row from packing to the
 * announcement.
 */
#include "holdings/dialogs/BatchCashMove.h"

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/DataSetFields.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/PacketFields.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/msgclient/TqmMsg.h"

namespace {

/// A number as its shortest decimal text.
QString numberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

TfrmBatchCashMove::TfrmBatchCashMove(QWidget* owner) : TfrmBaseMove(owner), cboCurrency(new TQmComboBox(this)) {
    setObjectName(QStringLiteral("frmBatchCashMove"));
    setWindowTitle(QStringLiteral("资金批量划转"));
    cboCurrency->setObjectName(QStringLiteral("cboCurrency"));
    AddTopControl(QStringLiteral("币种:"), cboCurrency);
    btnGo->setText(QStringLiteral("查找"));
    connect(cboCurrency, &TQmComboBox::activated, this, reported([this] { ApplyCurrency(); }));
}

// The full available amount, en_total_balance, has no column here although each row stores it;
// ApplyRatio needs it to work out a new share.
QList<TColumnEh> TfrmBatchCashMove::CashMoveColumns() {
    return {
        GridColumn(u"检查结果", "C_CHECK_FLAG", 70),           GridColumn(u"划出基金", "L_OUT_FUND_ID", 130),
        GridColumn(u"划出资产单元", "L_OUT_ASSET_ID", 140),    GridColumn(u"划入基金", "L_IN_FUND_ID", 130),
        GridColumn(u"划入资产单元", "L_IN_ASSET_ID", 140),     GridColumn(u"划出比例(%)", "EN_RATIO", 90).aligned(1),
        GridColumn(u"划出金额", "EN_BALANCE", 120).aligned(1), GridColumn(u"检查信息", "VC_REMARKS", 240)};
}

// Sets up the service name, the system parameters and both grids once the base form has done its
// own part. AssetNoMode has to be read before the columns are built, because it decides whether
// the asset unit is shown by its number or its serial id.
void TfrmBatchCashMove::InitMove() {
    TfrmBaseMove::InitMove();
    ServiceName = QStringLiteral("svc_move_asset");
    AssetNoMode = GetSysParameter(50907, 0);
    CashEnableSide = GetSysParameter(60604, QStringLiteral("0"));
    // Goes through SetOutColumns so that the tick and ratio columns get their handlers; the
    // distribution grid below receives its columns directly.
    SetOutColumns({GridColumn(u"", "C_CHECK_FLAG", 30), GridColumn(u"基金", "L_FUND_ID", 60),
                   AssetNoMode == 1 ? GridColumn(u"资产单元编号", "VC_ASSET_NO", 100)
                                    : GridColumn(u"资产单元序号", "L_ASSET_ID", 100),
                   GridColumn(u"资产单元名称", "VC_ASSET_NAME", 200),
                   GridColumn(u"划出比例(%)", "EN_RATIO", 90).aligned(1), GridColumn(u"币种", "VC_CURRENCY_NO", 60)});
    dbgTmp->setColumns(CashMoveColumns());
    PaintRowStates(dbgTmp);
}

// The right code that GetAssetOutSql puts into its asset restriction; an override changes which
// asset units are offered as sources.
void TfrmBatchCashMove::GetAssetRight(QString& right) {
    right = QStringLiteral("2");
}

// Builds the statement for the source list: asset units on the same capital account with a record
// in the chosen currency, without the receiving unit itself. The constant columns let every source
// start unticked with a ratio of 100. A null account is compared as one blank, and a null status
// becomes -1 and so drops out.
void TfrmBatchCashMove::GetAssetOutSql(QString& sql) {
    QString right;
    GetAssetRight(right);
    sql = QStringLiteral("select t.l_fund_id, t.l_asset_id, t.vc_asset_name, t.vc_asset_no, 0 c_check_flag, "
                         "100.0 en_ratio, a.vc_currency_no from tasset t, tassetday a where t.l_asset_id = "
                         "a.l_asset_id and nvl(t.vc_capital_account,' ') = #sBankAccount# and t.l_asset_id <> "
                         "#sInAssetId# and ") +
          qmAssetRightLimitSQL(QStringLiteral("t.l_asset_id"), right) +
          QStringLiteral(" and nvl(t.c_asset_status,'-1') in ('1','3') and a.vc_currency_no = #sCurrencyNo# "
                         "order by a.l_asset_id");
}

// Loads the currencies of the receiving asset unit and then the matching sources. The reload in
// ApplyCurrency uses the members InAssetId and BankAccount, not these arguments, so the members
// must already be up to date.
void TfrmBatchCashMove::RefreshAssetIn(const QString& inAssetId, const QString& bankAccount) {
    static_cast<void>(bankAccount);
    QStringList currencies;
    FillStringsFromSQL(QStringLiteral("select vc_currency_no from tassetday where l_asset_id = ") +
                           QString::number(inAssetId.toLongLong()) + QStringLiteral(" order by vc_currency_no"),
                       currencies, u'|', 1);
    // Counted before the placeholder is added, so the box can be used only when there is a real
    // choice of two or more currencies.
    cboCurrency->setEnabled(currencies.size() > 1);
    if (currencies.isEmpty()) {
        currencies.append(QStringLiteral("未知币种"));
    }
    cboCurrency->SetItems(currencies, 0);
    // Called directly, so the source list is reloaded without waiting for the user to pick an
    // entry.
    ApplyCurrency();
}

void TfrmBatchCashMove::ApplyCurrency() {
    CurrencyNo = cboCurrency->ColumnText(0).trimmed();
    // The bind value has to be in place before LoadAssetOut runs the statement that refers to it.
    AssetOutBinds.insert(QStringLiteral("sCurrencyNo"), CurrencyNo);
    LoadAssetOut(InAssetId, BankAccount, AssetOutSql);
}

// Asks the instruction side when CashEnableSide is 1 and the trading side for any other value. The
// T+1 figure is only logged. A failed read is thrown and caught within the method, so it is logged
// and reported like other exceptions and comes back as -1.
double TfrmBatchCashMove::getCashEnable(TQmDataSet* source) {
    try {
        TGetAssetInfo info;
        info.FundId = FieldText(*source, "L_FUND_ID");
        info.AssetId = FieldText(*source, "L_ASSET_ID");
        info.CurrencyNo = CurrencyNo;
        const bool instruction = CashEnableSide == u"1";
        if (!(instruction ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info))) {
            throw MavuError(QStringLiteral("资产单元[%1]的可用读取失败").arg(info.AssetId));
        }
        WriteHostLog(5, (instruction ? QStringLiteral("同资金账号划转判断指令端可用：T+0可用:")
                                     : QStringLiteral("同资金账号划转判断交易端可用：T+0可用:")) +
                            mavu::dataset::floatToStr(info.T0Enable) + QStringLiteral(",T+1可用:") +
                            mavu::dataset::floatToStr(info.T1Enable));
        return info.T0Enable;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("[TfrmBatchCashMove.getCashEnable]") + errorMessage(error));
        AddException(QStringLiteral("取资产单元可用出现异常[") + errorMessage(error) + u']', false);
        return -1;
    }
}

// Turns one source record into a distribution row and returns 0, or returns -1 after reporting the
// reason, on which SourceTicked takes the tick back.
int TfrmBatchCashMove::copyLeftToRight(TQmDataSet* source, TQmDataSet* target, QString& msg) {
    try {
        const double available = getCashEnable(source);
        // Covers both a unit without cash and the -1 of a failed read. It stands before Append, so
        // a refused source adds no row.
        if (available <= 0) {
            msg = QStringLiteral("划出资产单元") + FieldText(*source, "VC_ASSET_NAME") + QStringLiteral("T+0日可用为") +
                  mavu::dataset::floatToStr(available) + QStringLiteral(",不能参与资金划转！");
            AddError(msg, false);
            return -1;
        }
        const double ratio = FieldFloat(*source, "EN_RATIO");
        target->Append();
        target->FieldByName(QStringLiteral("l_out_fund_id"))->setAsString(FieldText(*source, "L_FUND_ID"));
        target->FieldByName(QStringLiteral("l_out_asset_id"))->setAsString(FieldText(*source, "L_ASSET_ID"));
        target->FieldByName(QStringLiteral("l_in_fund_id"))->setAsInteger(InFundId);
        target->FieldByName(QStringLiteral("l_in_asset_id"))->setAsString(InAssetId);
        target->FieldByName(QStringLiteral("en_ratio"))->setAsFloat(ratio);
        // The share of the available cash: 1000 available at a ratio of 30 gives 300.
        target->FieldByName(QStringLiteral("en_balance"))->setAsFloat(available * ratio * 0.01);
        // Keeps the whole available amount beside the share, as the base for later ratio changes.
        target->FieldByName(QStringLiteral("en_total_balance"))->setAsFloat(RoundByMode(2, 1, available));
        target->FieldByName(QStringLiteral("vc_inter_code"))->setAsString(QStringLiteral("00000000"));
        target->FieldByName(QStringLiteral("vc_currency_no"))->setAsString(FieldText(*source, "VC_CURRENCY_NO"));
        // Marks the row as unchecked, so CheckMoveData will examine it.
        target->FieldByName(QStringLiteral("c_check_flag"))->setAsString(QStringLiteral("0"));
        target->FieldByName(QStringLiteral("vc_remarks"))->setAsString(QString());
        target->Post();
        return 0;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBatchCashMove.copyLeftToRight ") + errorMessage(error));
        msg = QStringLiteral("资金划转出现异常[") + errorMessage(error) + u']';
        AddException(msg, false);
        return -1;
    }
}

// Recalculates a row for a new ratio from the stored total, not from the present share: with a
// total of 1000, going from 30 to 50 percent gives 500, not half of 300.
void TfrmBatchCashMove::ApplyRatio(TQmDataSet* dataSet, double ratio) {
    dataSet->Edit();
    dataSet->FieldByName(QStringLiteral("en_balance"))
        ->setAsFloat(RoundByMode(2, 1, FieldFloat(*dataSet, "en_total_balance") * ratio / 100));
    dataSet->FieldByName(QStringLiteral("en_ratio"))->setAsFloat(ratio);
    // Without this reset CheckMoveData would skip a row that passed before, and the new amount
    // would be sent unchecked. The old remark goes too, as it described the old amount.
    dataSet->FieldByName(QStringLiteral("c_check_flag"))->setAsString(QStringLiteral("0"));
    dataSet->FieldByName(QStringLiteral("vc_remarks"))->setAsString(QString());
    dataSet->Post();
}

// Warns about a row whose amount is zero, for instance after a ratio of 0, and raises no errors.
// CheckMoveData then flags the row 2, which keeps it out of the request even if the user agrees to
// continue.
void TfrmBatchCashMove::CheckMoveRow(TQmDataSet* dataSet, QString& msg, int& errorCount, int& warningCount) {
    static_cast<void>(errorCount);
    if (!FloatEqual(FieldFloat(*dataSet, "en_balance"), 0)) {
        return;
    }
    msg = GetAssetName(FieldText(*dataSet, "l_out_asset_id")) + QStringLiteral("到") +
          GetAssetName(FieldText(*dataSet, "l_in_asset_id")) + QStringLiteral("转出金额为0,划转无效,是否继续？");
    dataSet->Edit();
    // Stored in the row as well, so that ShowRowRemark can show the reason again later.
    dataSet->FieldByName(QStringLiteral("vc_remarks"))->setAsString(msg);
    dataSet->Post();
    AddWarning(msg, true);
    ++warningCount;
}

// Packs the passed rows into one request and returns their number, or -1 if there are none, which
// SendMove reports as nothing to send. It also leaves the last packed fund and asset unit in
// LastFundId and LastAssetId for SendCheckMessage.
int TfrmBatchCashMove::BuildMovePackage(TQmDataSet* dataSet, TqmPackage& package) {
    if (!dataSet->Active() || dataSet->IsEmpty()) {
        return -1;
    }
    QStringList legs;
    double total = 0;
    const int current = dataSet->RecNo();
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        dataSet->setRecNo(recNo);
        // Unchecked, warned and failed rows are passed over, and their amounts stay out of the
        // total.
        if (FieldText(*dataSet, "c_check_flag") != u"1") {
            continue;
        }
        const double balance = FieldFloat(*dataSet, "en_balance");
        total += balance;
        LastFundId = FieldText(*dataSet, "l_out_fund_id");
        LastAssetId = FieldText(*dataSet, "l_out_asset_id");
        // One leg is a bar-separated text in fixed order: source fund and unit, target fund and
        // unit, currency, amount, 0. Cash of 250.5 from unit 12 of fund 5 to unit 30 of fund 7
        // reads 5|12|7|30|CNY|250.5|0.
        legs.append(QStringList{LastFundId, LastAssetId, FieldText(*dataSet, "l_in_fund_id"),
                                FieldText(*dataSet, "l_in_asset_id"), FieldText(*dataSet, "vc_currency_no"),
                                numberText(balance), QStringLiteral("0")}
                        .join(u'|'));
    }
    dataSet->setRecNo(current);
    if (legs.isEmpty()) {
        return -1;
    }
    // Read once, so the three date fields of the request agree.
    const QString date = GetInitDateStr();
    package.Add(QStringLiteral("l_busin_no"), QStringLiteral("0"));
    package.Add(QStringLiteral("l_batch_no"), QStringLiteral("0"));
    package.Add(QStringLiteral("l_date"), date);
    package.Add(QStringLiteral("l_fund_id"), 0);
    package.Add(QStringLiteral("l_asset_id"), 0);
    package.Add(QStringLiteral("l_target_fund"), 0);
    package.Add(QStringLiteral("l_operate_enable_date"), date);
    package.Add(QStringLiteral("c_enable_point"), QStringLiteral("0"));
    package.Add(QStringLiteral("l_operate_disable_date"), date);
    package.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    package.Add(QStringLiteral("l_check_operator"), QStringLiteral("0"));
    package.Add(QStringLiteral("l_frozen_no"), QStringLiteral("0"));
    package.Add(QStringLiteral("c_check_flag"), QStringLiteral("2"));
    package.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("112"));
    package.Add(QStringLiteral("vc_check_memo"), QString());
    AddPacketIdentity(package);
    package.Add(QStringLiteral("vc_currency_no"), QStringLiteral("CNY"));
    package.Add(QStringLiteral("c_print_payment_paper"), QString());
    package.Add(QStringLiteral("c_batch_move"), QStringLiteral("1"));
    package.Add(QStringLiteral("l_target_asset"), QStringLiteral("0"));
    // Each leg gets a key numbered from 0: two legs become vc_move_new_info0 and
    // vc_move_new_info1, and l_Count, added below, is 2.
    for (int i = 0; i < legs.size(); ++i) {
        package.Add(QStringLiteral("vc_move_new_info") + QString::number(i), legs[i]);
    }
    package.Add(QStringLiteral("vc_memo"), QStringLiteral("资金批量划转"));
    package.Add(QStringLiteral("en_occur_balance"), numberText(total));
    package.Add(QStringLiteral("l_return_date"), 0);
    package.Add(QStringLiteral("c_return_point"), 0);
    package.Add(QStringLiteral("l_Count"), static_cast<int>(legs.size()));
    // Logged after the last field has been added, so the entry shows the complete request.
    WriteHostLog(0, QStringLiteral("资金批量划转数据：") + package.GetText());
    return static_cast<int>(legs.size());
}

// Assigns the general failure text; SendMove appends the service's reply to it.
void TfrmBatchCashMove::MoveFailed(TQmDataSet* dataSet, QString& msg) {
    static_cast<void>(dataSet);
    msg = QStringLiteral("资金批量划转失败！");
    AddError(msg, false);
}

// A c_check of 1 means the batch still awaits review; any other value, an empty one included,
// counts as completed.
void TfrmBatchCashMove::MoveSucceeded(TQmDataSet* dataSet, const QString& cCheck, QString& msg) {
    static_cast<void>(dataSet);
    msg = cCheck.trimmed() == u"1" ? QStringLiteral("资金批量划转成功，但需要复核！")
                                   : QStringLiteral("资金批量划转成功！");
    AddHint(msg, false);
}

// Replaces the base version, which only logs: the text also goes into the message list, and DoMove
// shows it from `msg`.
void TfrmBatchCashMove::showMsgWhenMoveException(TQmDataSet* dataSet, QString& msg, const std::exception& error) {
    static_cast<void>(dataSet);
    msg = QStringLiteral("[资金划转发生异常]TfrmBatchCashMove.showMsgWhenMoveException\r\n[exception=") +
          errorMessage(error) + u']';
    AddException(msg, false);
    WriteHostLog(0, msg);
}

// Announces the batch to the reviewers when the reply asks for a review, using the same c_check
// test as MoveSucceeded. The batch number comes from the reply, since the request itself carries
// 0.
bool TfrmBatchCashMove::AfterMoveSent(TQmDataSet* dataSet, const TqmPackage& reply, int rowCount) {
    static_cast<void>(dataSet);
    try {
        QString check;
        reply.GetItem(QStringLiteral("c_check"), check);
        if (check.trimmed() == u"1") {
            QString batchNo;
            reply.GetItem(QStringLiteral("l_batch_no"), batchNo);
            SendCheckMessage(batchNo, rowCount);
        }
    } catch (const std::exception&) {
        // The announcement is a courtesy: the batch is queued whether or not it reaches anyone.
    }
    return true;
}

// Depends on BuildMovePackage having run for this batch, because the fund and asset unit come from
// its last packed row and stand for the whole batch.
void TfrmBatchCashMove::SendCheckMessage(const QString& batchNo, int rowCount) {
    TqmMsg msg;
    msg.MsgType = QStringLiteral("434");
    msg.MsgSubType = QStringLiteral("1");
    msg.Receivers = QStringLiteral("-1");
    // Batch 77 with 3 rows, the last from unit 12 of fund 5, gives 112|77|5|12|3| with a closing
    // bar.
    msg.MsgText = QStringLiteral("112|") + batchNo + u'|' + LastFundId + u'|' + LastAssetId + u'|' +
                  QString::number(rowCount) + u'|';
    msg.MsgTitle = rowCount > 1 ? QStringLiteral("同资金账号下资金批量划转需要复核!")
                                : QStringLiteral("同资金账号下资金划转需要复核!");
    SendMsg(msg);
}
