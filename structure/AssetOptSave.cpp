// The asset unit dialog's save: the checks and questions, the counter password changes, the asset service, and
// what follows a successful call (neighbouring tables, the operation log, the refresh notices, the margin rows).
#include <vector>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/BatchSendMsg.h"
#include "common/messaging/SysSendMsg.h"
#include "common/r7/QmSyncBar.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/core/TemplateLists.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/Cipher.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/PackageLog.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "structure/AssetOpt.h"
#include "structure/FCSetFrame.h"
#include "structure/common/AssetOptSQL.h"

namespace {

// An edit whose text equals this exact string counts as untouched, so packetPassword sends the
// stored value instead of encrypting the placeholder as if it were a password.
const QString kPlaceholder = QStringLiteral("qingshuru!");
// Closes the anonymous block that runBlock opens: it commits once every statement has run, and on
// an error it rolls back and raises again, so the caller still gets the exception.
const QString kBlockTail = QStringLiteral(" commit; exception when others then rollback; raise; end; ");

QString field(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

/// The edit holds a new password: neither the placeholder nor, when modifying, empty.
bool newPassword(const TQmEdit* edit, TEditMode mode) {
    // Outside Modify an empty edit counts as new, which is why packetPassword has to handle empty
    // text after this test has passed.
    return edit->text() != kPlaceholder && !(mode == TEditMode::Modify && edit->text().isEmpty());
}

} // namespace

// Runs the save in a fixed order: checks and questions, counter passwords, packet, service call,
// then afterSave. Each early return leaves the dialog open so the operator can correct the input
// and press OK again.
void TfrmAssetOpt::btnOkClick() {
    // Stays at 0, 0 when adding; checkBeforeSave fills it only when modifying.
    std::pair<double, double> before{0, 0};
    // Both members collect results of a single click. Without the reset, an update agreed to in an
    // earlier, abandoned attempt would run together with this save.
    m_fastTradingBlocks.clear();
    m_counterPasswordChanged = false;
    // The order matters because evaluation stops at the first false. syncCounterPasswords stands
    // last since it changes passwords at the counter, while the checks and questions before it can
    // still cancel with nothing changed there.
    if (!requiredValues() || !pgcBaseChanging() || !checkBeforeSave(before) || !syncCounterPasswords()) {
        return;
    }
    TqmPackage packet;
    buildPacket(packet, before);
    QString reply;
    QString logText;
    const QString failure = windowTitle() + QStringLiteral("出错：");
    // If the service call fails after the counter has accepted a new password, the counter and the
    // stored unit differ. The note asks the operator to save again so that the unit gets the new
    // password too.
    const QString changedNote =
        m_counterPasswordChanged ? QStringLiteral("\r\n柜台资金密码已经修改，请重新保存！") : QString();
    if (Mode == TEditMode::Add) {
        if (!bankAccountFree(edtBankAccount->text())) {
            return;
        }
        // The packet carries password items, so the log takes its text from LoggedPackageText
        // while the service gets GetText. Keep the two apart.
        WriteHostLog(0, LoggedPackageText(packet));
        // A negative result is a failure, and reply then holds the text to show. On success the
        // same string is a package with the answer.
        if (Tuxedo::CallService(QStringLiteral("svc_asset_add"), packet.GetText(), reply) < 0) {
            ShowWarningBox(failure + reply + changedNote);
            return;
        }
        // The new unit's id comes from the answer. Key must be set before logAfter and afterSave,
        // because the log text, the follow-up statements and the notices are all built from it.
        TqmPackage answer(reply);
        answer.GetItem(QStringLiteral("l_asset_id"), Key);
        logText = logAfter();
    } else {
        // Must run before the service call, which changes the row being read here. It also
        // refreshes m_loadedBankAccount from the database, and the next comparison relies on that
        // value.
        const QString beforePart = logBefore();
        if (edtBankAccount->text() != m_loadedBankAccount && !bankAccountFree(edtBankAccount->text())) {
            return;
        }
        WriteHostLog(5, LoggedPackageText(packet));
        // A unit may leave credit type C only while no credit detail rows refer to it. The count
        // is queried only for that change, and on refusal the picker is set back to C so the
        // dialog shows the stored state again.
        if (m_loadedCredit == u"C" && fmdicCredit->GetValue() != u"C" &&
            ExecuteSQL(QStringLiteral("select count(*) from tkrelcreditdetail a where a.l_asset_id = ") + Key).toInt() >
                0) {
            ShowInfoBox(QStringLiteral("该资产单元下有孖展交易不允许修改!"));
            fmdicCredit->SetValue(QStringLiteral("C"));
            return;
        }
        if (Tuxedo::CallService(QStringLiteral("svc_asset_modif"), packet.GetText(), reply) < 0) {
            ShowWarningBox(failure + reply + changedNote);
            return;
        }
        // Joins both states into one log entry: the row as read before the call, then the values
        // of the controls.
        logText = beforePart + QStringLiteral(" 修改后:") + logAfter();
    }
    afterSave(logText);
}

// Validates control by control and stops at the first failure, so the operator deals with one
// missing value at a time.
bool TfrmAssetOpt::requiredValues() {
    std::vector<QWidget*> required{edtAssetName, edtFuturesPrepare, edtRatio};
    // Currency, source, margin rate and balances are demanded only of a credit unit, type C.
    if (fmdicCredit->GetValue() == u"C") {
        required.insert(required.end(),
                        {fmDicCurrency, fmDicSourceNo, edtMarginRate, edtCreditBalance, edtTradeBalacne});
    }
    for (QWidget* control : required) {
        // In Qt, isHidden is true only for a widget that was itself hidden. A control on a tab
        // page that is merely not in front is therefore still validated.
        if (!control->isHidden() && !ValidateControl(control)) {
            return false;
        }
    }
    return true;
}

// Performs the follow-up work of a successful save. A statement block that fails is reported by
// runBlock and the next step still runs; any other standard exception skips the remaining steps,
// is shown once, and the dialog closes all the same.
void TfrmAssetOpt::afterSave(const QString& logText) {
    // The unit is saved: the dialog closes with OK whatever fails from here on.
    setResult(QDialog::Accepted);
    try {
        // These are the updates the operator agreed to in checkFastTrading. Each runs as a block
        // of its own, so a failing one does not undo the others.
        for (const QString& block : m_fastTradingBlocks) {
            runBlock(block, QStringLiteral("极速交易标志"));
        }
        // The statements are joined with nothing between them, so each has to bring its own
        // semicolon. They share one block and are committed or rolled back together.
        if (!fmFCSet->CapitalAccountStatements().isEmpty()) {
            runBlock(fmFCSet->CapitalAccountStatements().join(QString()),
                     QStringLiteral("分仓资金账号") + fmFCSet->CapitalAccountNames().join(u','));
        }
        // The currency is written only when modifying, with a branch chosen, the picker not hidden
        // and a value that differs from the loaded one, so an unchanged currency causes no update.
        if (Mode == TEditMode::Modify &&
            (fmDicSecuritiesBranch->GetValue() != u"0" || fmdctFuture->GetValue() != u"0") &&
            !fmdctnryDicCurrencyNo->isHidden() && fmdctnryDicCurrencyNo->GetValue() != m_loadedCurrency) {
            runBlock(QStringLiteral(" update TMAVUCOUNTERACCOUNTINFO set ") + QStringLiteral(" VC_CURRENCY_NO = ") +
                         QuotedStr(fmdctnryDicCurrencyNo->GetValue()) +
                         QStringLiteral(" where C_ACCOUNT_TYPE = '2' and L_SECURITIES_BRANCH = ") +
                         fmdctFuture->GetValue() + QStringLiteral("\r\n") +
                         QStringLiteral(" and VC_CAPITAL_ACCOUNT = ") + QuotedStr(cbbFutureCapital->currentText()) +
                         u';',
                     QStringLiteral("柜台账户币种"));
        }
        clearCounterDefaults();
        WriteOperateLog(5, Mode == TEditMode::Add ? QStringLiteral("新增资产单元") : QStringLiteral("修改资产单元"),
                        logText, QStringLiteral("1"), 0, 0, true);
        // The notices follow the blocks above, each of which has by then committed or rolled back,
        // so a receiver that reads those tables again finds their final rows.
        sendNotices();
        saveMargin();
    } catch (const std::exception& e) {
        ShowWarningBox(QString::fromUtf8(e.what()));
    }
    // Stands outside the try so that the dialog also closes after a reported exception.
    accept();
}

// Wraps the statements into one transaction: "update t set x = 1;" is sent as " begin update t set
// x = 1; commit; exception when others then rollback; raise; end; ". The text must end with a
// semicolon. A MavuError is shown with the label in what and not passed on, so callers cannot tell
// that the block failed.
void TfrmAssetOpt::runBlock(const QString& statements, const QString& what) {
    try {
        ExecuteSQLCmd(QStringLiteral(" begin ") + statements + kBlockTail);
    } catch (const MavuError& e) {
        ShowWarningBox(what + QStringLiteral("未保存：") + e.message());
    }
}

// Returns false when a rule is broken or the operator answers No to a status or cash pool
// question. On the way it queues the fast trading updates and, when modifying, fills before with
// the stored amounts that buildPacket needs.
bool TfrmAssetOpt::checkBeforeSave(std::pair<double, double>& before) {
    // The four access mode rules apply only to a fund that has at least one entrust approval
    // setting.
    if (ExecuteSQL(QStringLiteral("SELECT COUNT(*) FROM TENTRUSTAPPROVESET WHERE L_FUND_ID=") + m_fundId).toInt() > 0) {
        const QString word = GetSysParameter(60077, "");
        const QString entrustText =
            QStringLiteral("该") + word +
            QStringLiteral("已经设置委托审批，交易接入模式不允许是委托补投资建议或委托补指令！");
        // Each rule pairs a picker with the values it may not have and the text to show. With
        // fmdct_instr_auto at "1", for example, the third rule matches, its message appears, that
        // picker gets the focus and the save stops. The first match ends the check.
        const struct {
            TfmListFrame* picker;
            QStringList refused;
            QString message;
        } rules[] = {
            {fmc_entrust_auto, {QStringLiteral("1"), QStringLiteral("2")}, entrustText},
            {fmc_future_entrust_auto, {QStringLiteral("1"), QStringLiteral("2")}, entrustText},
            {fmdct_instr_auto,
             {QStringLiteral("0"), QStringLiteral("1")},
             QStringLiteral("该") + word +
                 QStringLiteral("已经设置委托审批，指令接入模式不允许是投资建议或投资建议自动通过！")},
            {fmc_future_instr_auto,
             {QStringLiteral("0"), QStringLiteral("1")},
             QStringLiteral("该") + word +
                 QStringLiteral("已经设置委托审批，指令接入模式不允许是委托补投资建议或委托补指令！")},
        };
        for (const auto& rule : rules) {
            if (rule.refused.contains(rule.picker->GetValue())) {
                ShowInfoBox(rule.message);
                rule.picker->setFocus();
                return false;
            }
        }
    }
    // The value is trimmed first, so one made of blanks counts as no custodian. A hidden picker is
    // not checked.
    if (!fmCustodain->isHidden() && fmCustodain->GetValue().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择托管行！"));
        return false;
    }
    // The default is "2", so without an explicit "1" in this parameter other units on the same
    // account are not looked up.
    if (GetSysParameter(60962, "2") == u"1") {
        checkFastTrading(QStringLiteral("a.vc_capital_account"), cbbCapitalAccount->currentText().trimmed(),
                         QStringLiteral("资金账号("));
        checkFastTrading(QStringLiteral("a.vc_capital_account_qh"), cbbFutureCapital->currentText().trimmed(),
                         QStringLiteral("期货资金账号("));
    }
    // Everything below compares the dialog with the stored unit, which matters only when
    // modifying.
    if (Mode != TEditMode::Modify) {
        return true;
    }
    // Has to be read before the service call, because the packet carries the difference to these
    // amounts and the call changes them.
    before = storedAmounts();
    const QString status = fmDctAssetStatus->GetValue();
    // Compared with the status in the database, so the questions come only when the status really
    // changes, not on each save of a unit that has already expired or been frozen.
    if (status != AssetA(Key.toInt()).c_asset_status) {
        // For expiry the seats and stockholders are checked first. There is no point in asking for
        // consent to something that would then be refused.
        if (status == u"2") {
            QString message;
            if (!CheckCombisFreeOfSeats(Key, message)) {
                ShowInfoBox(message);
                return false;
            }
            if (!AskYesNo(1, QStringLiteral("资产单元过期后，将同步过期对应组合，是否继续？"))) {
                return false;
            }
        } else if (status == u"3" &&
                   !AskYesNo(1, QStringLiteral("资产单元冻结后，将同步冻结对应有效组合，是否继续？"))) {
            return false;
        }
    }
    // Concerns only the change from "0" to "1". The conditions run from cheap to costly, so the
    // table is queried only for that change, and the question appears only if the unit has rows in
    // the cash configuration.
    if (!fmCashPool->isHidden() && m_loadedCashPool == u"0" && fmCashPool->GetValue() == u"1" &&
        ExecuteSQL(QStringLiteral("select count(*) from tassetcashconfig t where t.l_asset_id=") + Key).toInt() > 0 &&
        !AskYesNo(1, QStringLiteral("将资产单元改为资金池将删除资产单元资金配置表中的记录，是否继续？"))) {
        return false;
    }
    return true;
}

// Looks for other units that share the account but have the opposite fast trading flag and offers
// to align them. The result is true in every case: answering No queues nothing and does not stop
// the save.
bool TfrmAssetOpt::checkFastTrading(const QString& column, const QString& account, const QString& kind) {
    if (account.isEmpty()) {
        return true;
    }
    // Any value other than "0" counts as fast, and this choice decides the flag searched for, the
    // wording of the question and the value written.
    const bool fast = fmc_rqn_trade->GetValue() != u"0";
    // Yields the numbers of the matching units as one string, later split at commas, and an empty
    // one when none match. The unit being saved is excluded by its id.
    const QString others =
        ExecuteSQL(QStringLiteral("select to_char(sf_Z9_concat(a.vc_asset_no)) VC_ASSET_NO  ") +
                   (fast ? QStringLiteral(" from tasset a where  a.c_rqn_trade='0' and ")
                         : QStringLiteral("from tasset a where  a.c_rqn_trade='1' and ")) +
                   column + QStringLiteral("=") + QuotedStr(account) + QStringLiteral(" and a.l_asset_id<>") + Key)
            .toString();
    if (others.isEmpty()) {
        return true;
    }
    const QString question =
        (fast ? QStringLiteral("已存在非极速资产单元使用该交易所分仓的")
              : QStringLiteral("已存在极速资产单元使用该交易所分仓的")) +
        kind + account + QStringLiteral("),资产单元编号:") + others +
        (fast ? QStringLiteral("，是否一致调整为极速交易？") : QStringLiteral("，是否一致调整为非极速交易？"));
    if (AskYesNo(1, question)) {
        // Only queued here, since afterSave runs it once the service has accepted the unit. With
        // the flag on, account 8001 and others "A01,A02", the update sets '1' for those two units
        // on that account. The unit numbers limit it to what the operator was shown.
        m_fastTradingBlocks.append(QStringLiteral("update tasset a set a.c_rqn_trade = ") +
                                   (fast ? QStringLiteral("'1'") : QStringLiteral("'0'")) + QStringLiteral(" where  ") +
                                   column + QStringLiteral("=") + QuotedStr(account) +
                                   QStringLiteral(" and a.vc_asset_no in (") +
                                   SplitToQuotedList(2, QStringLiteral(","), others) + QStringLiteral(");"));
    }
    return true;
}

// Returns the ratio first and the futures prepare amount second, the order in which buildPacket
// uses them. They come from the day row in the fund's collect currency.
std::pair<double, double> TfrmAssetOpt::storedAmounts() const {
    const auto query = ExecuteSQLQuery(
        QStringLiteral(" select  b.en_ratio,b.en_futures_prepare    from tasset a,tfundinfo c, tassetday b where "
                       "a.l_asset_id = ") +
        Key +
        QStringLiteral("   and a.l_asset_id=b.l_asset_id and a.l_fund_id = c.l_fund_id and c.VC_COLLECT_CURRENCY_NO "
                       "= b.vc_currency_no"));
    // Without such a row the stored amounts count as zero, so the differences sent equal the full
    // values in the edits.
    if (query->Eof()) {
        return {0, 0};
    }
    return {query->Fields(0)->AsFloat(), query->Fields(1)->AsFloat()};
}

// Passes new passwords to the counters before the unit is saved. The securities and futures parts
// have their own parameter and conditions and are skipped independently; false means that a
// counter refused and the save must stop.
bool TfrmAssetOpt::syncCounterPasswords() {
    if (Mode != TEditMode::Modify) {
        return true;
    }
    if (GetSysParameter(60311, false) && newPassword(edtCapitalPassword1, Mode) &&
        fmDicSecuritiesBranch->GetValue() != u"0") {
        TqmPackage request;
        request.Add(QStringLiteral("l_asset_id"), Key);
        request.Add(QStringLiteral("password_type"), QStringLiteral("2"));
        request.Add(QStringLiteral("new_password"), edtCapitalPassword1->text());
        QString error;
        if (!SyncBarCall(1009, request.GetText(), error)) {
            ShowInfoBox(QStringLiteral("同步柜台交易密码失败：") + error);
            return false;
        }
        // From here on the counter already has the new password, so a later failure message has to
        // carry the note from btnOkClick.
        m_counterPasswordChanged = true;
    }
    const QString branch = fmdctFuture->GetValue();
    if (GetSysParameter(61061, false) && newPassword(edtFuturePassword1, Mode) && branch != u"0") {
        // Only a branch with futures interface '4' is served by the password service. For other
        // branches the count is 0, nothing is sent to the counter, and the new password goes into
        // the packet alone.
        const int futuresBranches =
            ExecuteSQL(QStringLiteral("select count(*) from TSECURITIESBRANCH b where  b.c_futures_interface='4' and  "
                                      "b.l_serial_no=") +
                       branch)
                .toInt();
        WriteHostLog(5, QStringLiteral("期货柜台接口类型，为上期的才更新：") + QString::number(futuresBranches));
        if (futuresBranches > 0) {
            WriteHostLog(5, QStringLiteral("期货分仓营业部：") + branch + QStringLiteral("，资金账号：") +
                                cbbFutureCapital->currentText());
            // The service needs the old password as well. With none stored the call is left out
            // and the save goes on.
            if (!m_storedFuturePassword.isEmpty()) {
                // The stored password is encrypted, so it is decrypted for the request. The
                // arguments 4 and 2 and the key must match those in packetPassword, or the old
                // password would come out wrong.
                if (!CallCtpPasswordService(QStringLiteral("4"), branch, cbbFutureCapital->currentText(),
                                            qmDecryptEx(4, GetCounterCipherKey(), m_storedFuturePassword, 2),
                                            edtFuturePassword1->text())) {
                    WriteHostLog(5, QStringLiteral("期货分仓的资金密码修改失败！"));
                    // No message box is needed here, because CallCtpPasswordService has already
                    // shown one on each of its failing paths.
                    return false;
                }
                m_counterPasswordChanged = true;
            }
        }
    }
    return true;
}

// Gives the value for the packet. An untouched edit returns the stored text as it is; encrypting
// that again would ruin it. A new password is encrypted, and an empty one, possible only when not
// modifying, stays empty.
QString TfrmAssetOpt::packetPassword(const TQmEdit* edit, const QString& stored) const {
    if (!newPassword(edit, Mode)) {
        return stored;
    }
    return edit->text().isEmpty() ? QString() : qmEncryptEx(4, GetCounterCipherKey(), edit->text(), 2);
}

// Collects the dialog's values under the item names the service reads, so a name changed here must
// change there too. Both the add and the modify service get the same items; the mode affects only
// the amounts, the passwords and the flags of the numbered rows.
void TfrmAssetOpt::buildPacket(TqmPackage& packet, const std::pair<double, double>& before) const {
    TqmComputerInfo computer;
    qmGetComputerInfo(computer);
    // When adding, the edit's full value is sent; when modifying, only the change. A stored 1000
    // edited to 1500 is sent as 500, and an untouched amount as 0.
    const auto amount = [&](const TQmEdit* edit, double stored) {
        return Mode == TEditMode::Add ? edit->GetAsString() : GeneralFloatText(edit->GetAsFloat() - stored);
    };
    const auto add = [&packet](const char* name, const QString& value) {
        packet.Add(QString::fromLatin1(name), value);
    };
    add("l_operator_no", GetLoginOperNo());
    add("vc_password", GetDefaultPassword());
    add("l_fund_id", fmFund->GetValue());
    add("l_asset_id", Key);
    add("vc_asset_name", edtAssetName->text());
    add("c_asset_status", fmDctAssetStatus->GetValue());
    add("c_overdraft", fmDicOverDraft->GetValue());
    add("vc_invest_overdraft", fmInvestOverDraft->GetValue());
    // The pair has the order of storedAmounts: ratio first, futures prepare second. Swapping them
    // would send differences against the wrong amount.
    add("en_ratio", amount(edtRatio, before.first));
    add("en_futures_prepare", amount(edtFuturesPrepare, before.second));
    add("l_securities_branch", fmDicSecuritiesBranch->GetValue());
    add("vc_capital_account", cbbCapitalAccount->currentText());
    add("vc_capital_password", packetPassword(edtCapitalPassword1, m_storedPassword));
    add("l_securities_branch_qh", fmdctFuture->GetValue());
    add("vc_capital_account_qh", cbbFutureCapital->currentText());
    add("vc_capital_password_qh", packetPassword(edtFuturePassword1, m_storedFuturePassword));
    add("vc_remarks", edtMemo->text());
    add("vc_connection_id", QStringLiteral("0"));
    add("vc_computer_name", computer.ComputerName);
    add("vc_mac", computer.MacAddress);
    add("vc_volserial_no", computer.MachineId);
    add("vc_instr_branch_organ", edtBranOrg->text());
    add("c_futuer_liquidation", fmdctFutureLiquidation->GetValue());
    add("c_invest_area", fmDictInvArea->GetValue());
    add("c_third_party_custody", fdPartycustody->GetValue());
    add("C_CREDIT_ASSET", fmdicCredit->GetValue());
    add("c_branch_adjust_flag", fmInAjust->GetValue());
    add("c_branch_adjust_flag_qh", fmFutrueAjust->GetValue());
    add("c_instr_auto", fmdct_instr_auto->GetValue());
    add("c_future_instr_auto", fmc_future_instr_auto->GetValue());
    add("c_entrust_auto", fmc_entrust_auto->GetValue());
    add("c_future_entrust_auto", fmc_future_entrust_auto->GetValue());
    add("c_rqn_trade", fmc_rqn_trade->GetValue());
    add("vc_bank_name", edtBankName->text());
    add("vc_account_name", edtAccount->text());
    add("l_local_custodian", fmCustodain->GetValue());
    add("vc_bank_account", edtBankAccount->text());
    add("vc_intrabank_no", edtBankUnion->text());
    add("vc_pay_no", edtPayNo->text());
    add("vc_bank_linkman", edtBankLinkMan->text());
    add("vc_bank_phone", edtBankPhone->text());
    add("vc_bank_fax", edtBankFax->text());
    add("vc_provincecode", fmDctProvinceCode->GetValue());
    add("vc_city", fmDctCity->GetValue());
    add("c_asset_type", fmdicassettype->GetValue());
    add("c_trust", fmdictrust->GetValue());
    add("vc_asset_no", edtassetno->text());
    add("vc_fa_account_no", edtFaAccount->text());
    add("c_cash_pool", fmCashPool->GetValue());
    packet.Add(QStringLiteral("l_account_id"), 0);
    int rows = 0;
    const TQMQuery* query = fmFCSet->queryFCSet;
    // An inactive query adds no numbered items, and l_fc_Amount is then sent as 0.
    if (query->Active()) {
        // Rows count from 1, and the row number becomes the suffix of the item names: the second
        // row yields c_fc_type2, l_branch_no2 and so on. The type is in column 1, the branch in 2,
        // the account in 4 and the password in 5.
        for (int row = 1; row <= query->RecordCount(); ++row) {
            const QString type = query->RecordText(row, 1);
            // Decides per row between "1", this unit already has a record of the type, and "0", it
            // does not. When adding, the flag is "0" without a query.
            const bool stored = Mode == TEditMode::Modify &&
                                ExecuteSQL(QStringLiteral(" select count(*) from tassetfcset where l_asset_id = ") +
                                           Key + QStringLiteral(" and c_fc_type = ") + QuotedStr(type))
                                        .toInt() >= 1;
            const QString n = QString::number(row);
            packet.Add(QStringLiteral("c_modify_flag") + n, stored ? QStringLiteral("1") : QStringLiteral("0"));
            packet.Add(QStringLiteral("c_fc_type") + n, type);
            packet.Add(QStringLiteral("l_branch_no") + n, query->RecordText(row, 2));
            packet.Add(QStringLiteral("vc_capital_account") + n, query->RecordText(row, 4));
            packet.Add(QStringLiteral("vc_capital_password") + n, query->RecordText(row, 5));
            ++rows;
        }
    }
    // Tells the receiver how many numbered groups the packet holds, so it must equal the highest
    // suffix used above.
    packet.Add(QStringLiteral("l_fc_Amount"), rows);
}

// Shows its own message before returning false, so callers simply return.
bool TfrmAssetOpt::bankAccountFree(const QString& bankAccount) {
    if (ExecuteSQL(QStringLiteral(" select count(*) from tasset where l_asset_id = ") + Key +
                   QStringLiteral(" and vc_bank_account = ") + QuotedStr(bankAccount))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("资产单元：[") + edtAssetName->text() + QStringLiteral("]已经存在银行账号信息！"));
        return false;
    }
    return true;
}

// Lists the dialog's values by position, 43 in all, and must keep the same order as logBefore,
// since AssetLogPart receives bare values without names. The two empty entries follow the capital
// accounts, where the packet has its passwords; they keep those out of the log and the later
// positions in place.
QString TfrmAssetOpt::logAfter() const {
    const QStringList values = {Key,
                                edtAssetName->text(),
                                fmFund->GetValue(),
                                fmDctAssetStatus->GetValue(),
                                fmDicOverDraft->GetValue(),
                                fmInvestOverDraft->GetValue(),
                                edtFuturesPrepare->GetAsString(),
                                edtRatio->GetAsString(),
                                fmdicassettype->GetValue(),
                                edtassetno->text(),
                                fmDicSecuritiesBranch->GetValue(),
                                cbbCapitalAccount->currentText(),
                                QString(),
                                fmdctFuture->GetValue(),
                                cbbFutureCapital->currentText(),
                                QString(),
                                edtBankAccount->text(),
                                edtBankUnion->text(),
                                edtPayNo->text(),
                                edtBankName->text(),
                                edtAccount->text(),
                                fmCustodain->GetValue(),
                                edtBankLinkMan->text(),
                                edtBankPhone->text(),
                                edtBankFax->text(),
                                fmDctProvinceCode->GetValue(),
                                fmDctCity->GetValue(),
                                fmdictrust->GetValue(),
                                edtFaAccount->text(),
                                fmCashPool->GetValue(),
                                edtBranOrg->text(),
                                fmdctFutureLiquidation->GetValue(),
                                fmDictInvArea->GetValue(),
                                fdPartycustody->GetValue(),
                                fmdicCredit->GetValue(),
                                fmInAjust->GetValue(),
                                fmFutrueAjust->GetValue(),
                                fmdct_instr_auto->GetValue(),
                                fmc_future_instr_auto->GetValue(),
                                fmc_entrust_auto->GetValue(),
                                fmc_future_entrust_auto->GetValue(),
                                fmc_rqn_trade->GetValue(),
                                edtMemo->text()};
    return AssetLogPart(Mode == TEditMode::Add ? TAssetLogPart::Add : TAssetLogPart::After, values, GetFundCaption());
}

// Reads the stored row for the log's first half and, as a side effect, sets m_loadedBankAccount.
// If the row is gone the text is empty and that member keeps its former value.
QString TfrmAssetOpt::logBefore() {
    const auto query = ExecuteSQLQuery(AssetLogRowSQL(Key));
    if (query->Eof()) {
        return QString();
    }
    const TQMQuery* row = query.get();
    m_loadedBankAccount = field(row, "vc_bank_account");
    QStringList values = {field(row, "l_asset_id"),
                          field(row, "vc_asset_name"),
                          field(row, "l_fund_id"),
                          field(row, "c_asset_status"),
                          field(row, "c_overdraft"),
                          field(row, "vc_invest_overdraft"),
                          field(row, "en_futures_prepare"),
                          field(row, "en_ratio"),
                          field(row, "c_asset_type"),
                          field(row, "vc_asset_no"),
                          field(row, "l_securities_branch"),
                          field(row, "vc_capital_account"),
                          QString(),
                          field(row, "l_securities_branch_qh"),
                          field(row, "vc_capital_account_qh"),
                          QString(),
                          field(row, "vc_bank_account"),
                          field(row, "vc_intrabank_no"),
                          field(row, "vc_pay_no"),
                          field(row, "vc_bank_name"),
                          field(row, "vc_account_name"),
                          field(row, "l_local_custodian"),
                          field(row, "vc_bank_linkman"),
                          field(row, "vc_bank_phone"),
                          field(row, "vc_bank_fax"),
                          field(row, "vc_provincecode"),
                          field(row, "vc_city"),
                          field(row, "c_trust"),
                          field(row, "vc_fa_account_no"),
                          field(row, "c_cash_pool"),
                          field(row, "vc_instr_branch_organ")};
    // The list above fills positions 0 to 30. Eleven blanks take 31 to 41, where logAfter has the
    // fields from futures liquidation to the fast trading flag, so the remarks land at 42 in both
    // lists.
    for (int item = 31; item < 42; ++item) {
        values.append(QString());
    }
    values.append(field(row, "vc_remarks"));
    return AssetLogPart(TAssetLogPart::Before, values, GetFundCaption());
}

// When the unit has moved away from a capital account, removes it as that account's default. The
// securities and futures sides run through the same steps and differ only in their values and in
// the column that names the default combi.
void TfrmAssetOpt::clearCounterDefaults() {
    const struct {
        QString branch;
        QString account;
        QString chosen;
        QString combiColumn;
    } sides[] = {{m_loadedBranch, m_loadedAccount, cbbCapitalAccount->currentText(), QStringLiteral("L_APPEND_COMBI")},
                 {m_loadedFutureBranch, m_loadedFutureAccount, cbbFutureCapital->currentText(),
                  QStringLiteral("L_APPEND_COMBI_YSP")}};
    for (const auto& side : sides) {
        // A side is skipped if it had no branch ("0" or empty) or no account when loaded, or if
        // the account is still the chosen one.
        if (side.branch.isEmpty() || side.branch == u"0" || side.account.isEmpty() || side.account == side.chosen) {
            continue;
        }
        const QString where = QStringLiteral(" where vc_capital_account = ") + QuotedStr(side.account) +
                              QStringLiteral(" and L_SECURITIES_BRANCH=") + side.branch;
        const QString whereSelect = QStringLiteral(" from TMAVUCOUNTERACCOUNTINFO where  vc_capital_account = ") +
                                    QuotedStr(side.account) + QStringLiteral(" and L_SECURITIES_BRANCH=") + side.branch;
        QString parts;
        // The default is reset only if it names this unit; another unit's default on the same
        // account stays.
        if (ExecuteSQL(QStringLiteral("select L_DEFAULT_ASSET") + whereSelect).toString() == Key) {
            parts += QStringLiteral(" update TMAVUCOUNTERACCOUNTINFO set L_DEFAULT_ASSET = 0") + where + u';';
        }
        // The account stores a combi, not a unit, so tcombi is asked which unit the combi belongs
        // to before anything is reset. An empty value or "0" means no combi is set.
        const QString combi = ExecuteSQL(QStringLiteral("select ") + side.combiColumn + whereSelect).toString();
        if (!combi.isEmpty() && combi != u"0" &&
            ExecuteSQL(QStringLiteral("select l_asset_id from tcombi where l_combi_id =") + combi).toString() == Key) {
            parts += QStringLiteral(" update TMAVUCOUNTERACCOUNTINFO set ") + side.combiColumn +
                     QStringLiteral(" = 0") + where + u';';
            // The operator is reset together with the combi, in the same block, so neither is
            // cleared without the other.
            parts += QStringLiteral(" update TMAVUCOUNTERACCOUNTINFO set L_APPEND_OPERATOR = 0") + where + u';';
        }
        if (!parts.isEmpty()) {
            runBlock(parts, QStringLiteral("柜台账户默认资产单元"));
        }
        // Sent for each side that gets this far, even if nothing had to be reset. Branch 12 with
        // account 8001 gives "TMAVUCOUNTERACCOUNTINFO|12|8001".
        SysSendMsg(QStringLiteral("TMAVUCOUNTERACCOUNTINFO|") + side.branch + u'|' + side.account, 3);
    }
}

// Tells other clients which records to refresh. The second argument of SysSendMsg follows the kind
// of change: 1 for added, 2 for removed, 3 for changed.
void TfrmAssetOpt::sendNotices() {
    const QString fundId = fmFund->GetValue();
    // For fund 10 and unit 25 this is "tassetfcset|10|25|", and the type is appended to each
    // notice: 1 for securities, 2 for futures, 3 for the further rows.
    const QString prefix = QStringLiteral("tassetfcset|") + fundId + u'|' + Key + u'|';
    QStringList thirdTypes;
    const TQMQuery* rows = fmFCSet->queryFCSet;
    if (rows->Active()) {
        for (int row = 1; row <= rows->RecordCount(); ++row) {
            if (rows->RecordText(row, 1) == u"3") {
                // Only the number of entries is used later: one type 3 notice goes out per entry.
                thirdTypes.append(rows->RecordText(row, 1));
            }
        }
    }
    if (Mode == TEditMode::Add) {
        SysSendMsg(QStringLiteral("TAsset|") + Key, 1);
        if (fmDicSecuritiesBranch->GetValue() != u"0") {
            SysSendMsg(prefix + u'1', 1);
        }
        if (fmdctFuture->GetValue() != u"0") {
            SysSendMsg(prefix + u'2', 1);
        }
        for (int i = 0; i < thirdTypes.size(); ++i) {
            SysSendMsg(prefix + u'3', 1);
        }
        // Rights rows are announced only for a new unit; when modifying, the unit's combis are
        // announced instead.
        sendRightsBatch(fundId);
        return;
    }
    SysSendMsg(QStringLiteral("TAsset|") + Key, 3);
    // Picks the kind of change from the branch before and after: "5" to "0" sends 2, "0" to "5"
    // sends 1, "5" to "7" or an unchanged "5" sends 3, and "0" on both sides sends nothing.
    const auto branchNotice = [&](const QString& loaded, const QString& chosen, QChar type) {
        if (loaded != u"0" && chosen == u"0") {
            SysSendMsg(prefix + type, 2);
        } else if (loaded == u"0" && chosen != u"0") {
            SysSendMsg(prefix + type, 1);
        } else if (chosen != u"0") {
            SysSendMsg(prefix + type, 3);
        }
    };
    branchNotice(m_loadedBranch, fmDicSecuritiesBranch->GetValue(), u'1');
    branchNotice(m_loadedFutureBranch, fmdctFuture->GetValue(), u'2');
    for (int i = 0; i < thirdTypes.size(); ++i) {
        SysSendMsg(prefix + u'3', 3);
    }
    // Each combi of the unit gets a notice, because a status change of the unit can carry over to
    // its combis, as the questions in checkBeforeSave announce.
    for (const auto query =
             ExecuteSQLQuery(QStringLiteral("select a.l_combi_id from tcombi a where a.l_asset_id=") + Key);
         !query->Eof(); query->Next()) {
        SysSendMsg(QStringLiteral("TCombi|") + query->Fields(0)->AsString(), 3);
    }
}

// Announces all rights rows of the new unit in one batch instead of one message per operator. Only
// rows with role -1 are taken.
void TfrmAssetOpt::sendRightsBatch(const QString& fundId) {
    const auto query = ExecuteSQLQuery(
        QStringLiteral("select l_operator_no,l_asset_id,l_basecombi_id from topfundright  where l_fund_id = ") +
        fundId + QStringLiteral(" and l_asset_id = ") + Key + QStringLiteral(" and  l_role_id = -1"));
    // The rows are gathered first because SetRange needs their number before any value is added.
    QStringList rows;
    for (; !query->Eof(); query->Next()) {
        rows.append(query->Fields(0)->AsString() + u'|' + query->Fields(1)->AsString() + u'|' +
                    query->Fields(2)->AsString());
    }
    TPackEx keys(true);
    keys.SetRange(5, static_cast<int>(rows.size()));
    // The order of these fields fixes the order of the AddValue calls below; values carry no
    // names, so changing one list without the other would shift them into wrong columns.
    for (const char* name : {"l_operator_no", "l_fund_id", "l_asset_id", "l_basecombi_id", "l_role_id"}) {
        keys.AddField(QString::fromLatin1(name));
    }
    for (const QString& row : rows) {
        // The parts were joined as operator, unit and base combi. The fund and the role are the
        // same for all rows, so they come from the query's conditions instead of the joined text.
        keys.AddValue(row.section(u'|', 0, 0));
        keys.AddValue(fundId);
        keys.AddValue(row.section(u'|', 1, 1));
        keys.AddValue(row.section(u'|', 2, 2));
        keys.AddValue(QStringLiteral("-1"));
    }
    SysSendMsgBatch(QStringLiteral("topfundright"), 1, keys);
}

// Refuses while a combi of the unit is still used by a trade seat or an entrust stockholder. The
// first hit decides, and message is set only when the result is false.
bool TfrmAssetOpt::CheckCombisFreeOfSeats(const QString& assetId, QString& message) {
    const QString name = AssetA(assetId.toInt()).vc_asset_name;
    if (ExecuteSQL(QStringLiteral(" select count(*) from ttradeseat a, tcombi b where a.l_basecombi_id = b.l_combi_id  "
                                  "and b.l_asset_id = ") +
                   assetId)
            .toInt() >= 1) {
        message = QStringLiteral("资产单元[") + name +
                  QStringLiteral("]下有组合已设置交易席位，需要首先删除交易席位中的数据！");
        return false;
    }
    if (ExecuteSQL(QStringLiteral(" select count(*) from tentruststockholder a, tcombi b where a.l_basecombi_id = "
                                  "b.l_combi_id  and b.l_asset_id = ") +
                   assetId)
            .toInt() >= 1) {
        message = QStringLiteral("资产单元[") + name +
                  QStringLiteral("]下有组合已设置交易股东，需要首先删除交易股东中的数据！");
        return false;
    }
    return true;
}

// Sends the old and new password of a futures account to the service and returns true only if both
// the call and the answer inside it report success. Each failure is shown here, so the caller has
// only to stop.
bool TfrmAssetOpt::CallCtpPasswordService(const QString& queryType, const QString& branch, const QString& account,
                                          const QString& oldPassword, const QString& newPassword) {
    TqmPackage request;
    request.Add(QStringLiteral("query_type"), queryType);
    request.Add(QStringLiteral("l_branch_serial_no"), branch);
    request.Add(QStringLiteral("vc_capital_account"), account);
    request.Add(QStringLiteral("vc_capital_password"), oldPassword);
    request.Add(QStringLiteral("vc_capital_password_new"), newPassword);
    WriteHostLog(5, QStringLiteral("上期检验账号密码:") + LoggedPackageText(request));
    QString reply;
    // Any result other than 0 is a failure here, unlike the save services, where only a negative
    // one is.
    if (Tuxedo::CallService(QStringLiteral("svc_ctp_qry"), request.GetText(), reply) != 0) {
        WriteHostLog(5, QStringLiteral("上期校验账号密码返回结果:") + reply);
        ShowWarningBox(QStringLiteral("上期校验账号密码结果：") + reply);
        return false;
    }
    WriteHostLog(5, QStringLiteral("上期校验账号密码返回结果:") + reply);
    // The answer is nested: reply is a text package whose item ret_pack holds a second pack, and
    // only that one has the error fields.
    QString packed;
    TqmPackage(reply).GetItem(QStringLiteral("ret_pack"), packed);
    TUnPackEx answer;
    answer.Open(packed);
    // The call itself can succeed while the counter refuses the password, so this number has to be
    // checked as well before the change counts as done.
    if (answer.FieldByName(QStringLiteral("error_no")).AsInteger() != 0) {
        ShowInfoBox(QStringLiteral("上期检验资金账号密码结果：") +
                    answer.FieldByName(QStringLiteral("error_info")).AsString());
        return false;
    }
    ShowInfoBox(QStringLiteral("上期资金账号密码匹配"));
    return true;
}
