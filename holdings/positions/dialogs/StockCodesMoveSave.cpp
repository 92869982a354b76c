// The code merge dialog's OK: the entry checks, the source holding check, the request and the re-entry comparison.
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockCodesMove.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Operation code 231 gives the remark its operation name through GetBusinOpFlagName and labels the
// notice sent when the merge needs confirmation, so both uses must keep the same number.
constexpr int kMergeCode = 231;

// Builds the statement CheckSourceHolding runs; `history` swaps both tables together, so the
// holding and its special row come from the same generation. The outer join keeps a holding that
// has no special row. Column order does not matter, because the caller walks over whatever is
// selected, but adding or removing a column changes what counts as an empty holding. The names
// after the colons must match the binds set there.
QString holdingSql(bool history) {
    return QStringLiteral(
               "select a.l_begin_amount, a.l_current_amount, a.l_frozen_amount,\r\n       a.l_unfrozen_amount, "
               "a.l_buy_amount, a.l_sale_amount,\r\n       a.l_prebuy_amount, a.l_presale_amount, "
               "a.l_temp_frozen_amount,\r\n       a.l_temp_unfrozen_amount, a.l_t1_temp_frozen_amount,\r\n       "
               "a.l_t1_frozen_amount, a.en_current_impawn_amount,\r\n       a.en_pre_impawn_amount, "
               "a.en_impawn_amount, "
               "a.en_pre_return_amount,\r\n       a.en_return_amount, a.en_buy_balance, a.en_sale_balance, "
               "a.en_buy_fee,\r\n       a.en_sale_fee, a.en_untransfered_invest, a.en_interest_invest,\r\n       "
               "a.en_accumulate_profit, a.en_turn_invest, a.en_turn_interest_invest,\r\n       a.en_turn_profit, "
               "a.l_buy_unsettle_amount, a.l_sale_unsettle_amount,\r\n       a.en_buy_unsettle_balance, "
               "a.en_sale_unsettle_balance,\r\n       a.en_today_profit, a.en_current_cost, a.l_etf_apply_amount,\r\n "
               "      a.l_etf_redeem_amount, b.en_today_dividend, b.en_total_dividend,\r\n       "
               "b.l_dividend_right_amount, b.l_shareout_right, b.l_today_shareout,\r\n       b.l_total_shareout, "
               "b.l_new_right_amount, b.l_increase_right_amount,\r\n       b.l_uncirculated_amount, "
               "b.l_yjuncirculated_amount,\r\n       b.en_ontheway_dividend\r\n  from ") +
           (history ? QStringLiteral("thisunitstock a, thisspecstock b")
                    : QStringLiteral("tunitstock a, tspecstock b")) +
           QStringLiteral("\r\n where a.l_date = b.l_date(+)\r\n   and a.l_unit_id = b.l_unit_id(+) \r\n  and "
                          "a.L_BASECOMBI_ID=:combi and a.L_FUND_ID=:fund and a.C_INVEST_TYPE=:invest and "
                          "a.VC_BIND_SEAT=:seat and  a.VC_STOCKHOLDER_ID=:holder and a.VC_INTER_CODE=:code and "
                          "a.c_position_flag='1' and a.l_date=:l_date");
}

// Ends in an open equals sign: CompareReentry appends the entry number, so any further condition
// has to go before the last one.
const QString kPendingSql = QStringLiteral(
    "select l_date,VC_BUSIN_OPFLAG, L_FUND_ID, L_BASECOMBI_ID, VC_STOCKHOLDER_ID, VC_BIND_SEAT, C_INVEST_TYPE, "
    "VC_INTER_CODE, L_TARGET_FUND, L_TARGET_COMBI, C_TARGET_INVEST_TYPE, EN_OCCUR_AMOUNT, EN_PRICE, EN_OCCUR_COST, "
    "EN_OCCUR_PROFIT,vc_target_stock,l_operate_enable_date,l_trade_date from tstockbusiness  where L_BUSIN_NO=");

} // namespace

// The checks run from cheap to costly: key fields, then the two codes, then the database. Each
// failure shows its message and leaves the dialog open with the entries as typed.
void TfrStockCodesMove::btnOkClick() {
    if (!checkDatedKeys(enableDate(), fmDate)) {
        return;
    }
    // The source stands first, so when both codes are missing the message and the focus go to the
    // source.
    const std::pair<TfmWzStockCode*, const char16_t*> codes[] = {{fmWzSCSrc, u"请输入正确的源证券代码!"},
                                                                 {fmWzSCDes, u"请输入正确的目标证券代码!"}};
    for (const auto& [code, message] : codes) {
        if (code->GetInterCode().isEmpty()) {
            ShowInfoBox(QString::fromUtf16(message));
            code->setFocus();
            return;
        }
    }
    if (fmWzSCSrc->GetInterCode() == fmWzSCDes->GetInterCode()) {
        ShowInfoBox(QStringLiteral("目标证券代码不能和源证券代码一致!"));
        return;
    }
    // Re-entry leaves here, before the holding check and the question, since it only compares. The
    // result of the comparison goes to closeOn.
    if (checkMode()) {
        closeOn(CompareReentry());
        return;
    }
    // The holding check comes first in the condition, so the user is asked to confirm only a merge
    // that has something to move. The question itself appears only when parameter 20901 is "1".
    if (!CheckSourceHolding() ||
        (GetSysParameter(20901, "0") == u"1" && !AskYesNo(1, QStringLiteral("您确定要进行代码合并吗?")))) {
        return;
    }
    // Set before the call because SaveMerge puts it back to false when the request is queued for
    // confirmation; set afterwards, it would overwrite that.
    m_done = true;
    SaveMerge();
}

// Returns true as soon as one selected column of the source holding differs from zero. With every
// quantity at 0 but a profit of today of 0.35, the merge is still allowed. No row, all zeros or a
// database error each show a message and return false.
bool TfrStockCodesMove::CheckSourceHolding() {
    // Both sides are compared as text, which follows the calendar only while they have the same
    // number of digits. An effective date before the fund's current holdings date reads the
    // history tables.
    const bool history = enableDate() < QString::number(FundInfoA(fmFund->GetValue().toInt()).CurrentHoldingsDate());
    const QString sql = holdingSql(history);
    // The same list feeds the query and the logged text, so the log shows the values that were
    // used. Numbers are bound as strings too and left to the database to convert.
    const TSqlBinds binds = {{QStringLiteral("combi"), combiId()},
                             {QStringLiteral("fund"), fmFund->GetValue()},
                             {QStringLiteral("invest"), investType()},
                             {QStringLiteral("seat"), fmSeat->GetValue()},
                             {QStringLiteral("holder"), fmStockHolder->GetValue()},
                             {QStringLiteral("code"), fmWzSCSrc->GetInterCode()},
                             {QStringLiteral("l_date"), enableDate()}};
    WriteDebugLog(QStringLiteral("2"),
                  QStringLiteral("Test:StockCodesMove 判断各字段是否均为0 sql:") + RenderBinds(sql, binds));
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        for (const auto& [name, value] : binds) {
            query.ParamByName(name)->setAsString(value);
        }
        query.Open();
        if (query.IsEmpty()) {
            ShowInfoBox(QStringLiteral("源证券在系统中不存在持仓,不允许合并!"));
            return false;
        }
        // Only the first row is looked at. FloatEqual is used instead of a plain comparison so
        // that a rounding residue does not pass as a holding, while negative figures do count.
        for (int i = 0; i < query.FieldCount(); ++i) {
            if (!FloatEqual(query.Fields(i)->AsFloat(), 0)) {
                return true;
            }
        }
        ShowInfoBox(QStringLiteral("源证券在系统中的各合并项均为0,无需合并!"));
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("判断源证券持仓各数量失败!\r\n") + errorMessage(error) +
                            QStringLiteral(" the sql is:") + RenderBinds(sql, binds));
        ShowInfoBox(QStringLiteral("判断源证券持仓各数量失败!\r\n") + errorMessage(error));
    }
    return false;
}

// Fills the request from the controls, sends it and resets the dialog for the next entry. It
// checks nothing itself and relies on btnOkClick having done so.
void TfrStockCodesMove::SaveMerge() {
    ShowHoldingInfo();
    TCodeMergeEntry entry;
    // Two dates travel in the request: the fund's business date here, and the effective date the
    // user picked in OperateEnableDate.
    entry.Date = QString::number(FundInfoA(fmFund->GetValue().toInt()).l_business_date);
    entry.FundId = fmFund->GetValue();
    entry.CombiId = combiId();
    entry.OperateEnableDate = enableDate();
    entry.InvestType = investType();
    entry.StockholderId = fmStockHolder->GetValue();
    entry.BindSeat = fmSeat->GetValue();
    entry.SourceCode = fmWzSCSrc->GetInterCode();
    entry.TargetCode = fmWzSCDes->GetInterCode();
    entry.Memo = StockOpMemo(GetBusinOpFlagName(kMergeCode, 0), frmsummary->edtSummary->text().trimmed(), false);
    entry.TradeDate = dtpTradeDate->DateInt();
    const TqmPackage packet = CodeMergePacket(entry);
    QString reply;
    // A negative result means failure, and the reply then holds the error text. The early return
    // keeps all entries in place, so the user can correct them and try again.
    if (SendOperation(QStringLiteral("svc_move_codes"), packet, reply) < 0) {
        ShowInfoBox(QStringLiteral("证券代码合并失败!\r\n") + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    // "1" means the request was accepted but still has to be confirmed by re-entry. The notice
    // carries the entry number from the reply, which is the kind of number CompareReentry looks
    // up.
    if (answer.Check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        SendReviewNotice(QString::number(kMergeCode), answer.BusinNo,
                         fundName() + QStringLiteral(" 证券代码合并需要复核!"));
        m_done = false;
    }
    closeAfterRecording();
    frmsummary->LoadRemarks();
    // Clears only the two codes and the six figures, so a further merge for the same fund need not
    // start from nothing.
    fmWzSCSrc->setValueAsString(QString());
    fmWzSCDes->setValueAsString(QString());
    for (QLabel* label :
         {stxtCurAmount, stxtEnableAmount, txtNewStockAmount, stxtCurAmount2, stxtEnableAmount2, txtNewStockAmount2}) {
        label->clear();
    }
    fmFund->setFocus();
}

// Reads the pending entry and passes the row to the lambda, whose result becomes the return value.
// The conditions are all evaluated before JoinMismatches is called, so one message can name
// several differences. The remark is not compared.
bool TfrStockCodesMove::CompareReentry() {
    return readPending(kPendingSql + QString::number(m_setup.CheckBusinNo), [this](TQMQuery& row) {
        // Trimmed because fixed-width character columns come back padded with blanks, which would
        // otherwise look like a mismatch. Numbers and dates are compared as text as well, hence
        // the conversion of the trade date below.
        const auto text = [&row](const char* field) {
            return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        };
        return reportMismatches(JoinMismatches({
            {text("l_fund_id") != fmFund->GetValue(),
             QStringLiteral("复核确认的") + GetFundCaption() + QStringLiteral("编号不符;")},
            {text("l_operate_enable_date") != enableDate(), QStringLiteral("复核确认的操作生效日期不符;")},
            {text("l_trade_date") != QString::number(dtpTradeDate->DateInt()),
             QStringLiteral("复核确认的交易日期不符;")},
            {text("l_basecombi_id") != combiId(), QStringLiteral("复核确认的组合不符;")},
            {text("VC_STOCKHOLDER_ID") != fmStockHolder->GetValue(), QStringLiteral("复核确认的股东代码不符;")},
            {text("VC_BIND_SEAT") != fmSeat->GetValue(), QStringLiteral("复核确认的席位代码不符;")},
            {text("C_INVEST_TYPE") != investType(), QStringLiteral("复核确认的源投资类型不符;")},
            {text("vc_inter_code") != fmWzSCSrc->GetInterCode(), QStringLiteral("复核确认的源证券代码不符;")},
            {text("vc_target_stock") != fmWzSCDes->GetInterCode(), QStringLiteral("复核确认的目标证券代码不符;")},
        }));
    });
}
