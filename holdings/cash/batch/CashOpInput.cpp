/*
 * Sends the rows of the batch cash grid to the cash services one at a time and reports what became
 * of them. The parser from createParser fills the dataset qryInput, whose columns kEmptySql
 * defines, and btnDealClick then walks it. For each row dealRow checks rights, picks the service
 * by business code, sends a packet and returns the result text; it also collects the asset units
 * whose balance needs a look. After the last row JudgeOverDraft queries those units together, and
 * its warnings join the final summary.
 */
#include "holdings/cash/batch/CashOpInput.h"

#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/AvailableAmount.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/batch/ObjCashBatchOpImport.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Returns no row, since 1 = 2 is never true, and serves only to give the dataset its columns. The
// names must agree with those the import writes and dealRow reads, so a new field has to be added
// in all three places.
const QString kEmptySql = QStringLiteral(
    "select ' ' VC_BUSIN_OPFLAG, ' ' vc_busin_name, 0 L_FUND_ID, ' ' vc_fund_code, ' ' vc_fund_name, 0 L_ASSET_ID, "
    "' ' vc_asset_name, 0 L_TARGET_FUND, ' ' vc_target_fund_code, ' ' vc_target_fund_name, 0 L_TARGET_ASSET, "
    "' ' vc_target_asset_name, 0 EN_OCCUR_BALANCE, 0 L_OPERATE_ENABLE_DATE, 0 L_OPERATE_DISABLE_DATE, "
    "' ' vc_currency_no, ' ' c_Enable_Point, ' ' vc_memo, ' ' VC_DEAL_RESULT from dual where 1 = 2");

// Shows names and codes for reading; the ids and the business code that dealRow sends stay in the
// dataset without a grid column.
QList<TColumnEh> CashOpColumns() {
    return {GridColumn(u"操作类型", "vc_busin_name", 100),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "vc_fund_name", 120),
            GridColumn(u"资产单元", "vc_asset_name", 120),
            GridColumn(u"目标@JJ@代码", "vc_target_fund_code", 80),
            GridColumn(u"目标@JJ@名称", "vc_target_fund_name", 120),
            GridColumn(u"目标资产单元", "vc_target_asset_name", 120),
            GridColumn(u"币种", "vc_currency_no", 60),
            GridColumn(u"操作生效时点", "c_Enable_Point", 80),
            GridColumn(u"操作生效日期", "L_OPERATE_ENABLE_DATE", 80),
            GridColumn(u"操作失效日期", "L_OPERATE_DISABLE_DATE", 80),
            GridColumn(u"发生金额", "EN_OCCUR_BALANCE", 100).aligned(1),
            GridColumn(u"备注", "vc_memo", 160),
            GridColumn(u"处理结果", "VC_DEAL_RESULT", 200)};
}

/// The enable point as the grid shows it: "立即", "日初", "日终", else blank.
TFieldText EnablePointShown() {
    return [](const QString& text, const TRowField&) {
        return text == u"0"   ? QStringLiteral("立即")
               : text == u"1" ? QStringLiteral("日初")
               : text == u"2" ? QStringLiteral("日终")
                              : QString();
    };
}

/// A date as yyyy-MM-dd; blank for 0 or empty, the raw text when it is no date.
TFieldText DateShown() {
    return [](const QString& text, const TRowField&) {
        // The import writes an unset date as the number 0, so "0" arrives here as text and must be
        // caught before parsing, or it would be shown as a raw "0".
        if (text.isEmpty() || text == u"0") {
            return QString();
        }
        const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : text;
    };
}

// Shows the currency's name, or the code itself when no name is found, so an unknown currency
// stays visible in the grid.
TFieldText CurrencyShown() {
    return [](const QString& text, const TRowField&) {
        const QString name = CurrencyInfoA(text).vc_currency_name;
        return name.isEmpty() ? text : name;
    };
}

// Compares whole codes, so "10" does not match "101" and an empty code matches nothing.
bool isOneOf(const QString& code, std::initializer_list<const char16_t*> codes) {
    for (const char16_t* one : codes) {
        if (code == QStringView(one)) {
            return true;
        }
    }
    return false;
}

} // namespace

TfrmCashOpInput::TfrmCashOpInput(QWidget* parent)
    : TfrmBatchOpFrame(parent, kEmptySql, CashOpColumns(), QStringLiteral("CashOpInput"),
                       QStringLiteral("资金类业务批量处理"), QStringLiteral("资金批量操作业务导入出错:")) {
    setObjectName(QStringLiteral("frmCashOpInput"));
    // The formatters are attached to the grid's model, keyed by lower-case field name.
    dbgrdInput->model().setFieldTexts({{QStringLiteral("l_operate_enable_date"), DateShown()},
                                       {QStringLiteral("l_operate_disable_date"), DateShown()},
                                       {QStringLiteral("vc_currency_no"), CurrencyShown()},
                                       {QStringLiteral("c_enable_point"), EnablePointShown()},
                                       {QStringLiteral("en_occur_balance"), cashtexts::AmountText()}});
}

// Each call builds a new parser, which the caller owns through the returned pointer.
std::unique_ptr<TBatchOpImportBase> TfrmCashOpInput::createParser() {
    return std::make_unique<TCashBatchOpImport>(this);
}

// Handles the dataset's current row. Each refusal returns early with `ok` still false, so nothing
// has been sent and the caller counts a failure; the returned text is what the row shows as its
// result.
QString TfrmCashOpInput::dealRow(QString& overdraftList, bool& ok, bool& queued) {
    ok = queued = false;
    const QString code = rowText("VC_BUSIN_OPFLAG");
    const QString word = GetFundCaption();
    const QString fund = rowText("L_FUND_ID");
    const QString asset = rowText("L_ASSET_ID");
    const QString targetAsset = rowText("L_TARGET_ASSET");
    if (!CheckObjectRight(fund, 1, QStringLiteral("2"))) {
        return QStringLiteral("操作失败(您没有该") + word + QStringLiteral("的操作权限)");
    }
    if (!CheckObjectRight(asset, 2, QStringLiteral("2"))) {
        return QStringLiteral("操作失败(您没有该资产单元的操作权限)");
    }
    // Only a transfer (107) has a target unit; the import stores "0" for other codes, which would
    // be no unit to check.
    if (code == u"107" && !CheckObjectRight(targetAsset, 2, QStringLiteral("2"))) {
        return QStringLiteral("操作失败(您没有目标资产单元的操作权限)");
    }
    // Lists the unit once for the later balance check, before the send, so a unit is listed even
    // if its service call fails. The bars on both sides keep ids apart: with "12|" in the list,
    // unit 1 is searched as "|1|", is not found in "|12|" and is added.
    if (isOneOf(code, {u"102", u"103", u"107", u"122", u"123"}) &&
        !(u'|' + overdraftList).contains(u'|' + asset + u'|')) {
        overdraftList += asset + u'|';
    }
    // The business code alone decides the service. A code outside these groups leaves the name
    // empty and the row is refused before a packet is built.
    const QString service =
        code == u"103" || code == u"104"   ? QStringLiteral("svc_fro_asset")
        : code == u"105" || code == u"106" ? QStringLiteral("svc_cancelfro")
        : code == u"107"                   ? QStringLiteral("svc_move_asset")
        : isOneOf(code, {u"101", u"102", u"121", u"122", u"123", u"124", u"155", u"156", u"171", u"172"})
            ? QStringLiteral("svc_change_ast")
            : QString();
    if (service.isEmpty()) {
        return QStringLiteral("操作失败(找不到该业务类别对应的服务)");
    }
    const QString amount = rowText("EN_OCCUR_BALANCE");
    // The freeze and unfreeze codes get a memo limit of 64 bytes, the others 128. The limit counts
    // bytes, so Chinese text reaches it with fewer characters, and it covers the appended batch
    // note as well.
    const bool freezes = isOneOf(code, {u"103", u"104", u"105", u"106"});
    TqmPackage packet;
    // The business date is taken from the row's own fund, as funds in one batch may stand at
    // different dates.
    AddEntryHead(packet, QString::number(GetFundBusinessDate(fund.toInt())), fund, asset, rowText("L_TARGET_FUND"),
                 targetAsset);
    AddPacketFields(
        packet, {{"l_operate_enable_date", rowText("L_OPERATE_ENABLE_DATE")},
                 {"c_enable_point", rowText("c_Enable_Point")},
                 {"l_operate_disable_date", rowText("L_OPERATE_DISABLE_DATE")},
                 {"l_operator_no", GetLoginOperNo()},
                 {"l_check_operator", QStringLiteral("0")},
                 {"l_frozen_no", QStringLiteral("0")},
                 {"en_occur_balance", amount},
                 {"c_check_flag", QStringLiteral("2")},
                 {"vc_busin_opflag", code},
                 {"vc_memo", CutStrByBytes(rowText("vc_memo") + QStringLiteral("(批量业务处理)"), freezes ? 64 : 128)},
                 {"vc_check_memo", QString()}});
    AddPacketIdentity(packet);
    // Parameter 60701 is tested for containing '1', not for equality: "0" gives "0", while "1" or
    // "0,1" gives "2".
    AddPacketFields(packet, {{"c_judge_check",
                              GetSysParameter(60701, "0").contains(u'1') ? QStringLiteral("2") : QStringLiteral("0")},
                             {"vc_currency_no", rowText("vc_currency_no")}});
    // A transfer also carries its move as one bar-separated entry. Unit 12 to unit 34 with 500.00
    // gives "0|12|34|500.00|" and a count of 1.
    if (code == u"107") {
        AddPacketFields(
            packet, {{"l_Count", QStringLiteral("1")},
                     {"vc_exchange_string", QStringLiteral("0|") + asset + u'|' + targetAsset + u'|' + amount + u'|'}});
    }
    QString reply;
    // On a negative result `reply` holds the error text for the user; otherwise it is parsed for
    // the review flag below.
    if (SendOperation(service, packet, reply) < 0) {
        return QStringLiteral("操作失败(") + reply + u')';
    }
    // A row waiting for review is accepted too, so `ok` and `queued` can both be true.
    ok = true;
    queued = ReadOperationReply(reply).Check == u"1";
    return queued ? QStringLiteral("该操作需要复核") : QStringLiteral("操作成功");
}

// Processes the whole grid in one pass. A failed row does not stop the others, and the summary
// comes only when all rows have their result.
void TfrmCashOpInput::btnDealClick() {
    if (qryInput->IsEmpty()) {
        return;
    }
    WriteHostLog(5, QStringLiteral("BEGIN:") + GetServerDateTime().toString(QStringLiteral("hhmmss")));
    int succeeded = 0;
    int failed = 0;
    int queued = 0;
    bool invest = false;
    QString overdraftList;
    QString warnings;
    {
        // The block ends before the summary is shown, so the wait cursor is gone by the time the
        // user has to answer the dialog.
        const TWaitCursor wait;
        qryInput->DisableControls();
        for (qryInput->First(); !qryInput->Eof(); qryInput->Next()) {
            bool ok = false;
            bool waits = false;
            const QString result = dealRow(overdraftList, ok, waits);
            if (!ok) {
                ++failed;
            } else {
                ++succeeded;
                queued += waits ? 1 : 0;
                // Only codes 121 to 124 that took effect at once count here; a row still waiting
                // for review does not trigger the tfundinfo message.
                invest = invest || (!waits && isOneOf(rowText("VC_BUSIN_OPFLAG"), {u"121", u"122", u"123", u"124"}));
            }
            // Must come before Next, as the result belongs to the current row.
            setResult(result);
        }
        // Runs after the last row, so the balances are asked for after the whole batch was sent.
        // Its return value is not needed: on failure it tells the user itself and leaves
        // `warnings` empty.
        JudgeOverDraft(overdraftList, warnings);
        WriteHostLog(5, QStringLiteral("END:") + GetServerDateTime().toString(QStringLiteral("hhmmss")));
        // Keeps the same rows from being sent a second time with this button.
        btnDeal->setEnabled(false);
        qryInput->First();
        qryInput->EnableControls();
    }
    if (succeeded > 0 && invest) {
        SysSendMsg(QStringLiteral("tfundinfo"), 0);
    }
    // Rows waiting for review are part of the success count: of 10 rows with 2 refused and 3 of
    // the rest waiting, it shows 8 succeeded, 2 failed and 3 to review.
    ShowSQL(QStringLiteral("处理完毕!\r\n成功 ") + QString::number(succeeded) + QStringLiteral(" 条,") +
                QStringLiteral("\r\n") + QStringLiteral("失败 ") + QString::number(failed) + QStringLiteral(" 条.") +
                QStringLiteral("\r\n") + warnings + QStringLiteral("\r\n") + QString::number(queued) +
                QStringLiteral(" 条记录需要复核."),
            QStringLiteral("处理结果"));
    WriteHostLog(5, QStringLiteral("60138:") + GetSysParameter(60138, "2"));
}

// Reads date, fund and overdraft flag of the listed units, asks for their balances in one call per
// business date and turns negative ones into warning lines. An empty list is a success without any
// query.
bool TfrmCashOpInput::JudgeOverDraft(const QString& assets, QString& warnings) {
    warnings.clear();
    const QStringList ids = assets.split(u'|', Qt::SkipEmptyParts);
    if (ids.isEmpty()) {
        return true;
    }
    // The ids go into the SQL text, so each passes through toInt and only a number can get there.
    QStringList checked;
    for (const QString& id : ids) {
        checked.append(QString::number(id.toInt()));
    }
    // The outer commas make the instr test match whole ids: units 12 and 34 give ",12,34,", in
    // which ",3," is not found.
    const QString list = u',' + checked.join(u',') + u',';
    const QString sql = QStringLiteral("select a.l_business_date, a.l_fund_id, b.l_asset_id, b.c_overdraft from "
                                       "tfundinfo a, tasset b where a.l_fund_id = b.l_fund_id and instr('") +
                        list + QStringLiteral("' , ','||to_char(b.l_asset_id)||',')>0 ") +
                        QStringLiteral("order by a.l_business_date, a.l_fund_id, b.l_asset_id ");
    WriteHostLog(5, QStringLiteral("[JudgeOverDraft]sSql:") + sql);
    std::vector<std::unique_ptr<QIN_BALANCE_NEW>> requests;
    TOutputArray replies;
    // Sends the gathered requests and moves the answers to `replies`. The batch holds raw pointers
    // into `requests`, so that list may be cleared only after the call. With nothing gathered, as
    // at the first row or for a date without flagged units, no call is made.
    const auto send = [&]() {
        if (requests.empty()) {
            return;
        }
        TQinputArray batch;
        for (const auto& request : requests) {
            batch.push_back(request.get());
            WriteHostLog(5, QStringLiteral("[JudgeOverDraft]inpg.iAssetId:") + QString::number(request->l_asset_id));
        }
        TOutputArray answered;
        GetEntrustEnableBalances(batch, answered, QStringLiteral("0"), QString(), QStringLiteral("1"),
                                 QStringLiteral("0"), QStringLiteral("1"));
        for (auto& reply : answered) {
            replies.push_back(std::move(reply));
        }
        requests.clear();
    };
    try {
        const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
        int date = 0;
        for (; !query->Eof(); query->Next()) {
            const int rowDate = query->Fields(0)->AsInteger();
            // Relies on the query's order by business date. Two rows of one date followed by one
            // of the next give a call with two requests here and one with the last request after
            // the loop.
            if (rowDate != date) {
                send();
                date = rowDate;
            }
            if (query->Fields(3)->AsString().trimmed() == u"2") {
                auto request = std::make_unique<QIN_BALANCE_NEW>();
                request->l_fund_id = query->Fields(1)->AsInteger();
                request->l_asset_id = query->Fields(2)->AsInteger();
                request->l_daily_instruction_no = 0;
                request->c_market_no = QStringLiteral("0");
                request->vc_currency_no = QStringLiteral("N/A");
                requests.push_back(std::move(request));
            }
        }
        // The last date has no following row to trigger its call.
        send();
    } catch (const std::exception& error) {
        // The operations have already been sent at this point, so the message says that the batch
        // succeeded and only the balance lookup failed.
        ShowInfoBox(QStringLiteral("批量处理成功，取可用服务失败!\r\n") + errorMessage(error));
        return false;
    }
    for (const auto& reply : replies) {
        WriteHostLog(5, QStringLiteral("[JudgeOverDraft]outpg.iAssetId:") + QString::number(reply->l_asset_id));
        const RFundInfo fund = FundInfoA(reply->l_fund_id);
        const QString head = QStringLiteral("基金名称为") + fund.vc_fund_name + QStringLiteral(",基金代码为") +
                             fund.vc_fund_code + QStringLiteral(",资产单元名称为") +
                             qmGetAssetUnitName(reply->l_asset_id);
        // The two balances are judged separately, so a unit can get two lines; a balance of
        // exactly 0 gives none.
        if (reply->en_t0_balance < 0) {
            warnings += head + QStringLiteral(":T+0可用为负;") + QStringLiteral("\r\n");
        }
        if (reply->en_tn_balance < 0) {
            warnings += head + QStringLiteral(":T+1可用为负;") + QStringLiteral("\r\n");
        }
    }
    return true;
}

// The new screen gets `owner` as its parent; the second parameter is not used.
QWidget* CashOpInput(QWidget* owner, const QString&) {
    return new TfrmCashOpInput(owner);
}
