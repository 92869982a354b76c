// The cash change dialog's OK: the checks, the send with its availability test and messages, and the re-entry
// comparison of a review.
#include <QCheckBox>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/dialogs/CashChangeDlg.h"
#include "holdings/cash/operation/CashChangeRules.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The count of the unit's pending manual cash operations of the business date.
constexpr const char* kPendingManualSQL =
    "select count(*) from tcashbusiness where l_date = %1 and c_check_flag = '1' and c_deal_flag = '0' and "
    "c_del_status = '0' and ((vc_busin_opflag in ('101','102','121','122','123','124') and l_asset_id = %2) or "
    "(vc_busin_opflag = '107' and (l_asset_id = %2 or l_target_asset = %2)))";

const QString kReentrySQL = QStringLiteral(
    "select vc_busin_opflag,l_fund_id,l_asset_id,en_occur_balance,en_occur_share, "
    "l_date,vc_currency_no,l_operate_enable_date,c_enable_point,vc_memo from tcashbusiness where l_busin_no=");

} // namespace

// Runs the checks in order and stops at the first that fails, leaving the dialog open. The end
// forks: with m_checkBusinNo set the entry is only compared with the stored row and nothing is
// sent, otherwise SaveCashChange sends it.
void TfrCashChangeDlg::btnOkClick() {
    const QString fundWord = GetFundCaption();
    if (fmFund1->GetValue().isEmpty()) {
        ShowInfoBox(fundWord + QStringLiteral("编号不能为空!"));
        if (!fmFund1->Items().isEmpty()) {
            fmFund1->setFocus();
        }
        return;
    }
    QString msg;
    if (!CheckFundDate(fmFund1->GetValue().toInt(), fmEnableDate->DateInt(), true, msg, true,
                       QStringLiteral("操作生效日期"))) {
        fmEnableDate->SetDateInt(m_businessDate);
        fmEnableDate->setFocus();
        return;
    }
    if (fmAsset1->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("资产单元不能为空!"));
        return;
    }
    if (fmDictCurrencyNo->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("币种不能为空!"));
        return;
    }
    const int code = typeCode();
    // Types 108 to 111 need m_overseas to be "1". With "0", type 108 stops here, while 112 or 172
    // goes on.
    if (code >= 108 && code <= 111 && m_overseas != u"1") {
        ShowInfoBox(QStringLiteral("未开通境外期货模块,不能调整期货保证金!"));
        return;
    }
    // Both modes are judged by edtAsset, but in target mode the message and the focus go to
    // edtDesAsset. The comparison is strict, so 0 is refused like an empty field.
    if (edtAsset->text().trimmed().isEmpty() || !FloatGreater(FormattedStrToFloat(edtAsset->text()), 0)) {
        if (targetMode()) {
            ShowInfoBox(QStringLiteral("您输入的值不能与原当前金额相同或该值不合法!请重新输入!"));
            edtDesAsset->setFocus();
        } else {
            ShowInfoBox(QStringLiteral("请输入调整金额"));
            edtAsset->setFocus();
        }
        return;
    }
    // The remark is trimmed first, so blanks alone do not count. The test stands before the review
    // branch and therefore binds the reviewer too.
    if (m_remarkNeeded == u"1" && frmSummary->edtSummary->text().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("资金手工调整时必须输入备注信息"));
        return;
    }
    if (m_checkBusinNo != 0) {
        if (CheckReentry()) {
            accept();
        }
        return;
    }
    if (m_confirm == u"1" && !AskYesNo(1, ChangeConfirmQuestion(code, SplitField(fmAsset1->columnValue(1), 0, u'|'),
                                                                edtAsset->text(), m_unitWord == u"1"))) {
        return;
    }
    SaveCashChange();
}

// Reads the cash figures of the unit and, once that has succeeded, of its fund. On false the fund
// figures still hold what the caller put in.
bool TfrCashChangeDlg::readUnit(TGetAssetInfo& info, double& fundT0, double& fundT1) {
    info.FundId = fmFund1->GetValue();
    info.AssetId = fmAsset1->GetValue();
    info.CurrencyNo = fmDictCurrencyNo->GetValue();
    // A '2' in m_availSide selects the instruction side for the unit call and, through the last
    // argument 1, for the fund call, so both levels come from the same side.
    const bool instruction = m_availSide.contains(u'2');
    if (!(instruction ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info))) {
        ShowInfoBox(QStringLiteral("取") + unitWord() + QStringLiteral("资金信息失败!"));
        return false;
    }
    QString currency = info.CurrencyNo;
    GetFundCashEnable(info, currency, fundT0, fundT1, instruction ? 1 : 0);
    return true;
}

// Tests the amount against the unit first and the fund second, and returns true only when nothing
// refuses and each question put was answered with yes. A failed read also gives false, so
// SaveCashChange sends nothing on unknown cash.
bool TfrCashChangeDlg::checkAvailability(double amount, double& fundAvailable) {
    TGetAssetInfo info;
    double fundT0 = 0;
    double fundT1 = 0;
    if (!readUnit(info, fundT0, fundT1)) {
        return false;
    }
    // An effective date after the business date is measured against the T+1 figures, any other
    // against T+0. One flag picks for unit and fund, so the two are not mixed.
    const bool nextDay = fmEnableDate->DateInt() > m_businessDate;
    TChangeAvailability unit;
    unit.unitAvailable = nextDay ? info.T1Enable : info.T0Enable;
    fundAvailable = nextDay ? fundT1 : fundT0;
    WriteHostLog(5, QStringLiteral("判断T+%1可用：资产单元层可用=").arg(nextDay ? 1 : 0) +
                        QString::number(unit.unitAvailable) + QStringLiteral(",基金层可用=") +
                        QString::number(fundAvailable));
    unit.derivativeEnable = info.DerivativeEnable;
    unit.futuresBalance = info.FuturesBalance;
    unit.futuresFrozen = typeCode() == 172 ? GetFuturesFrozen() : 0;
    unit.overDraft = info.OverDraft;
    unit.managementUnit = m_unitWord == u"1";
    const TChangeShortfall shortfall = ChangeShortfall(typeCode(), amount, unit);
    if (shortfall.kind == TChangeShortfall::Refuse) {
        ShowInfoBox(shortfall.text);
        return false;
    }
    if (shortfall.kind == TChangeShortfall::Ask && !AskYesNo(1, shortfall.text)) {
        return false;
    }
    // The fund level matters for type 108 only; other types leave at the first operand. With 300
    // available an amount of 500 brings up the question, while 300 passes because the comparison
    // is strict.
    return typeCode() != 108 || !FloatGreater(amount, fundAvailable) ||
           AskYesNo(1, QStringLiteral("该") + GetFundCaption() + QStringLiteral("的可用金额不足,您需要继续吗?"));
}

// Sends the entry once the pending count and the cash tests are passed. Each early return comes
// before afterSend, so the fields keep their contents and the user can correct them and press OK
// again.
void TfrCashChangeDlg::SaveCashChange() {
    const QString asset = QString::number(fmAsset1->GetValue().toInt());
    // The count is run in target mode alone. The two-argument arg fills the unit into each %2, so
    // an operation of type 107 counts whether the unit stands in l_asset_id or in l_target_asset.
    if (targetMode() &&
        ExecuteSQL(QString::fromLatin1(kPendingManualSQL).arg(QString::number(m_businessDate), asset)).toInt() > 0 &&
        !AskYesNo(
            1, QStringLiteral("该资产单元存在待复核的手工操作资金业务,建议先删除待复核记录再做调整!是否继续调整?"))) {
        return;
    }
    const double amount = FormattedStrToFloat(edtAsset->text());
    double fundAvailable = 0;
    if (!checkAvailability(amount, fundAvailable)) {
        return;
    }
    const int code = typeCode();
    TCashOperation entry;
    entry.Date = QString::number(m_businessDate);
    entry.FundId = fmFund1->GetValue();
    entry.AssetId = fmAsset1->GetValue();
    entry.OperateEnableDate = QString::number(fmEnableDate->DateInt());
    // The index itself is sent as the point, so the order of the items in cboPoint is part of the
    // data.
    entry.EnablePoint = QString::number(cboPoint->currentIndex());
    entry.OccurBalance = RemoveThousandSep(edtAsset->text());
    entry.BusinOpFlag = QString::number(code);
    entry.Memo =
        ChangeMemo(code, frmSummary->edtSummary->text().trimmed(), !chkSender->isHidden(), chkSender->isChecked());
    entry.CurrencyNo = fmDictCurrencyNo->GetValue();
    QString reply;
    if (SendOperation(GetCashOpService(entry.BusinOpFlag), CashEntryPacket(entry), reply) < 0) {
        ShowInfoBox(SplitField(cboType->currentText(), 1, u'|') + QStringLiteral("操作失败!") + u'\n' + reply);
        return;
    }
    m_changed = true;
    const TOperationReply answer = ReadOperationReply(reply);
    // Check "1" means that the operation waits in the review queue. The fund's cash is then not
    // looked at, as nothing has been applied yet.
    if (answer.Check == u"1") {
        SendReviewNotice(answer.BusinNo);
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        m_changed = false;
    } else if (code == 108 || code == 171) {
        // The notice follows the fund's availability after the operation, read again now that it is applied.
        try {
            QString currency = entry.CurrencyNo;
            if (GetFundT0Enable(entry.FundId, currency) < 0) {
                SendNegativeNotice(code == 108 ? QStringLiteral("期货保证金增加操作")
                                               : QStringLiteral("期货保证金冻结增加操作"));
            }
        } catch (const std::exception& error) {
            // The operation has already been sent, so a failed read is only logged and must not
            // look like a failed save.
            WriteHostLog(0, QStringLiteral("调整资金后取") + GetFundCaption() + QStringLiteral("T+0可用失败:") +
                                errorMessage(error));
        }
    }
    afterSend();
}

void TfrCashChangeDlg::afterSend() {
    const bool closing = m_closeAfter == u"1";
    edtAsset->clear();
    txtBalance->clear();
    frmSummary->LoadRemarks();
    fmFund1->setFocus();
    m_baseFuturesBalance = m_baseFuturesFrozen = 0;
    // SetTargetMode runs with both base figures already at zero, and the amount fields are cleared
    // after it, so no amount it writes there stays in the next entry.
    if (btnTo->isChecked()) {
        SetTargetMode(true);
    }
    edtDesAsset->clear();
    edtAsset->clear();
    if (closing) {
        accept();
    }
}

// The last argument joins type, number, fund and unit with bars: type 108, number 5001, fund 12
// and unit 34 give "108|5001|12|34|1|".
bool TfrCashChangeDlg::SendReviewNotice(const QString& businNo) {
    return SendCashMessage(QStringLiteral("434"),
                           SplitField(fmFund1->columnValue(1), 0, u'|') + QStringLiteral(" 境外资金调整需要复核!"),
                           QString::number(typeCode()) + u'|' + businNo + u'|' + fmFund1->GetValue() + u'|' +
                               fmAsset1->GetValue() + QStringLiteral("|1|"));
}

bool TfrCashChangeDlg::SendNegativeNotice(const QString& operation) {
    return SendCashMessage(QStringLiteral("435"),
                           QStringLiteral("对") + SplitField(fmFund1->columnValue(1), 0, u'|') +
                               QStringLiteral("的资产单元(") + SplitField(fmAsset1->columnValue(1), 0, u'|') +
                               QStringLiteral(")进行 ") + operation + QStringLiteral("后，") + GetFundCaption() +
                               QStringLiteral("层") + CurrencyInfoA(fmDictCurrencyNo->GetValue()).vc_currency_name +
                               QStringLiteral("可用为负 !"),
                           fmFund1->GetValue());
}

// Compares what the reviewer entered with the stored row and returns true only when no mismatch is
// reported. A query error is shown, logged with its SQL and counted as a failed review.
bool TfrCashChangeDlg::CheckReentry() {
    const QString sql = kReentrySQL + QString::number(m_checkBusinNo);
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        query.Open();
        // Trimming drops the blank padding of fixed-length columns, which would make equal values
        // differ.
        const auto text = [&query](const char* field) {
            return query.FieldByName(QLatin1String(field))->AsString().trimmed();
        };
        // Both entries are filled by position, so a new order of the members in TChangeEntry has
        // to be followed in both lists.
        TChangeEntry stored{text("vc_busin_opflag"),
                            text("l_fund_id"),
                            text("l_asset_id"),
                            text("vc_currency_no"),
                            text("l_operate_enable_date"),
                            text("c_enable_point"),
                            text("en_occur_balance").toDouble(),
                            text("vc_memo")};
        // The memo is left empty here: the reviewer's remark is not handed over, and the state of
        // chkSender goes to ReentryMismatches as separate arguments.
        TChangeEntry entered{QString::number(typeCode()),
                             fmFund1->GetValue(),
                             fmAsset1->GetValue(),
                             fmDictCurrencyNo->GetValue(),
                             QString::number(fmEnableDate->DateInt()),
                             QString::number(cboPoint->currentIndex()),
                             FormattedStrToFloat(edtAsset->text()),
                             QString()};
        const QString mismatches =
            ReentryMismatches(stored, entered, !chkSender->isHidden(), chkSender->isChecked(), GetFundCaption());
        if (mismatches.isEmpty()) {
            return true;
        }
        ShowInfoBox(QStringLiteral("复核失败(") + mismatches + u')');
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询原操作记录失败!") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("查询原操作记录失败!") + errorMessage(error) + QStringLiteral(" The Sql is:") +
                         sql);
    }
    return false;
}

// The two results are independent: the return value tells how the dialog was closed, while changed
// is filled after a cancel too.
bool ShowCashChangeDlg(int businNo, const QString& fundId, const QString& assetId, const QString& currencyNo,
                       bool& changed) {
    TfrCashChangeDlg dialog(nullptr, businNo, fundId, assetId, currencyNo);
    const bool ok = dialog.ShowModal() == QDialog::Accepted;
    changed = dialog.Changed();
    return ok;
}
