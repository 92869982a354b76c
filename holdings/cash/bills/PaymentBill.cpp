/*
 * Produces the payment order of an internal transfer and manages its paper number.
 * PrintPaymentBill leads: it finds or reserves the number, fills the field table, has the document
 * made and previewed, and then settles the number. tfundinfo.l_paper_no holds the fund's next free
 * number, and tcashbusiness.l_paper_no the one an operation owns. A new number is taken from the
 * fund before the document is made, handed back if nothing was printed, and stored with the
 * operation only after printing.
 */
#include "holdings/cash/bills/PaymentBill.h"

#include <QDateTime>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/bills/DealBillPrint.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"

namespace {

// Bounds the retries in ReservePaperNo, so that contention or a missing fund row cannot loop
// forever.
constexpr int kReserveTries = 20;

/// An id as the number it is, so that nothing else enters the SQL text.
QString idText(const QString& id) {
    // " 42 " becomes "42"; text that is no whole number, or is too large for 64 bits, becomes "0".
    return QString::number(id.trimmed().toLongLong());
}

mavu::sql::Database& moduleDatabase() {
    TQMDataBase* component = TQMDataBase::find(GetMainDatabaseName());
    // Throws instead of returning null, since callers use the reference at once.
    if (!component) {
        throw MavuError(QStringLiteral("Database '%1' not found").arg(GetMainDatabaseName()));
    }
    return component->database();
}

// Every %1 stands for the table alias, so a single arg call completes the expression. A bank "X"
// with pay number 123 reads "X(支付系统号:123)"; with a null pay number it reads just "X".
QString bankNameWithPayNo() {
    return QStringLiteral(
        "decode(%1.vc_pay_no,null,%1.vc_bank_name,%1.vc_bank_name||'(支付系统号:'||%1.vc_pay_no||')')");
}

/// The paying account: of the fund (t) for bank source "1", else of the source unit (a); first row only.
QString payingAccountSQL(const QString& bankSource, const QString& fundId, const QString& assetId) {
    const bool fund = bankSource == u"1";
    const QString alias = fund ? QStringLiteral("t") : QStringLiteral("a");
    // The outer join keeps the account row even when tbankinfo has no matching bank;
    // vc_bank_headquarters is null then. The final arg call applies to the last literal only and
    // replaces its five markers in one pass.
    return QStringLiteral("select c.vc_bank_name vc_bank_headquarters, ") + bankNameWithPayNo().arg(alias) +
           QStringLiteral(" vc_bank_name, %1.%2 vc_account, %1.vc_account_name, %1.vc_intrabank_no, %1.vc_pay_no "
                          "from %3 %1, tbankinfo c where %1.l_local_custodian = c.l_bank_no(+) and %1.%4 = %5 "
                          "and rownum=1")
               .arg(alias, fund ? QStringLiteral("vc_trust_account") : QStringLiteral("vc_bank_account"),
                    fund ? QStringLiteral("tfundinfo") : QStringLiteral("tasset"),
                    fund ? QStringLiteral("l_fund_id") : QStringLiteral("l_asset_id"), idText(fund ? fundId : assetId));
}

/// Writes the operation's number once the order is printed; a failure is shown, logged and raised.
void writeOperationNumber(const QString& businNo, int number) {
    // The block commits its own update. On an error it rolls back and raises again, so that the
    // failure reaches the catch below.
    const QString sql = QStringLiteral("begin update tcashbusiness c set c.l_paper_no = ") + QString::number(number) +
                        QStringLiteral(" where c.l_busin_no = ") + idText(businNo) +
                        QStringLiteral("; commit; exception when others then rollback; raise; end;");
    try {
        ExecuteSQLCmd(sql);
    } catch (const std::exception& error) {
        const QString text =
            QStringLiteral("OutSettleMg执行sql语句失败!") + errorMessage(error) + QStringLiteral(" The Sql is:") + sql;
        ShowWarningBox(QStringLiteral("更新指令号出错."));
        WriteHostLog(0, text);
        throw MavuError(text);
    }
}

} // namespace

QString ReceivingAccountSQL(const QString& bankSource, const QString& targetAssetId) {
    // Both branches must return the same four column names, because the bank dialog selects by
    // them; that is why the trust account is renamed vc_bank_account. For source "1" the target
    // unit leads to its fund, whose account is used.
    if (bankSource == u"1") {
        return QStringLiteral("select ") + bankNameWithPayNo().arg(QStringLiteral("f")) +
               QStringLiteral(" vc_bank_name, f.vc_trust_account vc_bank_account, f.vc_account_name, f.vc_intrabank_no "
                              "from tfundinfo f, tasset a where f.l_fund_id = a.l_fund_id and a.l_asset_id = ") +
               idText(targetAssetId);
    }
    return QStringLiteral("select ") + bankNameWithPayNo().arg(QStringLiteral("a")) +
           QStringLiteral(" vc_bank_name, a.vc_bank_account, a.vc_account_name, a.vc_intrabank_no from tasset a "
                          "where a.l_asset_id = ") +
           idText(targetAssetId);
}

bool GetPaymentPaperNo(const QString& fundId, const QString& businNo, int& number, bool& numbered) {
    // The operation's number (0 when none yet) and the fund's next one (1 when none yet); both read even when
    // the operation or the fund has no row.
    const QString operationSQL =
        QStringLiteral("select nvl(max(l_paper_no),0) from tcashbusiness where l_busin_no = ") + idText(businNo);
    const QString fundSQL =
        QStringLiteral("select nvl(max(nvl(l_paper_no,1)),1) from tfundinfo where l_fund_id = ") + idText(fundId);
    try {
        const int own = ExecuteSQL(operationSQL).toInt();
        // Zero stands for no number. An operation holding 17 gives 17 with numbered true; one
        // holding 0 in a fund whose next is 5 gives 5 with numbered false. Nothing is reserved
        // yet.
        numbered = own != 0;
        number = numbered ? own : ExecuteSQL(fundSQL).toInt();
        return true;
    } catch (const std::exception& error) {
        WriteHostLog(0, errorMessage(error) + QStringLiteral(" The Sql is:") + operationSQL + u';' + fundSQL);
    }
    ShowInfoBox(QStringLiteral("取不到划款单编号."));
    return false;
}

// Takes the number only if the fund still offers it, and passes back the one actually taken. Given
// 5 while another user has already moved the fund to 6, the update matches no row, the number is
// read again as 6, and the next try moves the fund to 7 and returns with 6.
void ReservePaperNo(const QString& fundId, int& number) {
    mavu::sql::Database& db = moduleDatabase();
    mavu::sql::Binds binds;
    binds.set("fund", mavu::sql::Value::integer(fundId.toLongLong()));
    for (int attempt = 0; attempt < kReserveTries; ++attempt) {
        binds.set("n", mavu::sql::Value::integer(number));
        // Test and increment are one statement, so two users cannot both take the same number. A
        // null column counts as 1 on both sides: the first order gets 1 and the column becomes 2.
        if (db.execute("update tfundinfo t set t.l_paper_no = nvl(l_paper_no,1)+1 where t.l_fund_id = :fund "
                       "and nvl(t.l_paper_no,1) = :n",
                       &binds) > 0) {
            return;
        }
        number = int(db.query("select nvl(max(nvl(l_paper_no,1)),1) from tfundinfo where l_fund_id = :fund", binds)
                         .integer(0, 0));
    }
    // Also reached when the fund has no row, since no update can match then.
    throw MavuError(QStringLiteral("取不到划款单编号."));
}

void ReleasePaperNo(const QString& fundId, int number) {
    try {
        mavu::sql::Binds binds;
        binds.set("fund", mavu::sql::Value::integer(fundId.toLongLong()));
        binds.set("n", mavu::sql::Value::integer(number));
        // Steps back only while the fund stands directly after this number. With 5 reserved the
        // column holds 6 and returns to 5; if someone has since taken 6, it holds 7, nothing
        // changes and 5 remains a gap.
        moduleDatabase().execute("update tfundinfo set l_paper_no = :n where l_fund_id = :fund and l_paper_no = :n + 1",
                                 &binds);
    } catch (const std::exception& error) {
        // Logged without being raised, so a failed return does not disturb the caller.
        WriteHostLog(0, QStringLiteral("划款单编号归还失败:") + errorMessage(error));
    }
}

bool FillPaymentBillFields(const QString& bankSource, TBillFields& fields, const QString& assetId, double amount) {
    // The paying unit leads to its fund, and the fund to the currency whose name and sign precede
    // the amounts.
    const RAsset asset = AssetA(assetId.toInt());
    const RFundInfo fund = FundInfoA(asset.l_fund_id);
    const RCurrencyInfo currency = CurrencyInfoA(fund.vc_currency_no);
    const QDate date = GetServerDateTime().date();
    const QString sql = payingAccountSQL(bankSource, QString::number(asset.l_fund_id), assetId);
    std::unique_ptr<TQMQuery> query;
    try {
        query = ExecuteSQLQuery(sql);
    } catch (const std::exception& error) {
        WriteHostLog(0, errorMessage(error));
    }
    // A failed query leaves the pointer null, so an error and an empty result end in the same
    // warning.
    if (!query || query->Eof()) {
        ShowWarningBox(QStringLiteral("找不到对应的托管帐户信息，请维护信息完整！"));
        WriteHostLog(0, QStringLiteral("找不到对应的托管帐户信息. The Sql is:") + sql);
        return false;
    }
    const auto column = [&query](const char* name) {
        return query->FieldByName(QLatin1String(name))->AsString().trimmed();
    };
    const QString year = date.toString(QStringLiteral("yyyy"));
    const QString month = date.toString(QStringLiteral("MM"));
    const QString day = date.toString(QStringLiteral("dd"));
    const QString dateText = year + QStringLiteral("年") + month + QStringLiteral("月") + day + QStringLiteral("日");
    // The amount appears twice, in Chinese words and in figures. The latest arrival is fixed at
    // 15:00 on the server's date, for example "2024年03月05日15时".
    const QList<std::pair<const char*, QString>> values = {
        {"sFundShortName", fund.vc_fund_name.trimmed()},
        {"sBankName", column("vc_bank_headquarters")},
        {"sPayName", column("vc_account_name")},
        {"sPayID", column("vc_account")},
        {"sPayOpenCount", column("vc_bank_name")},
        {"sUpCurCash", currency.vc_currency_name.trimmed() + AmountToChinese(amount)},
        {"sLowerCurCash", currency.vc_currency_sign.trimmed() + FormatAmount(false, amount)},
        {"sPurpose", QStringLiteral("内部划拨")},
        {"sPayTime", dateText},
        {"sFundName", fund.vc_fund_caption.trimmed()},
        {"sInvestType", QStringLiteral("0")},
        {"sCloseDate", dateText + QStringLiteral("15时")},
        {"sPayIntrabankAccount", column("vc_intrabank_no")},
        {"sInOutTransfer", QStringLiteral("内部")},
    };
    for (const auto& [name, value] : values) {
        SetBillFieldValue(fields, QLatin1String(name), value);
    }
    // Four numbered sets of year, month and day all hold the same date, so a template can show it
    // in up to four places.
    for (const char* suffix : {"1", "2", "3", "4"}) {
        SetBillFieldValue(fields, QStringLiteral("iYY") + QLatin1String(suffix), year);
        SetBillFieldValue(fields, QStringLiteral("iMM") + QLatin1String(suffix), month);
        SetBillFieldValue(fields, QStringLiteral("iDD") + QLatin1String(suffix), day);
    }
    return true;
}

bool PrintPaymentBill(const QString& bankSource, const QString& fundId, const QString& businNo, const QString& assetId,
                      const QString& targetAssetId, double amount) {
    TBillFields fields;
    int number = 0;
    bool numbered = false;
    // Leaving here needs no cleanup, as no number has been reserved.
    if (!InitBillFieldNames(fields) || !GetPaymentPaperNo(fundId, businNo, number, numbered)) {
        return false;
    }
    if (!numbered) {
        // May change the number when another user was faster, so iNum can be set only afterwards.
        ReservePaperNo(fundId, number);
    }
    SetBillFieldValue(fields, QStringLiteral("iNum"), QString::number(number));
    QString templatePath;
    QString savedPath;
    // The order matters and stops at the first failure: filling sets sBankName, which the template
    // lookup reads, and the lookup gives the path the document is made from.
    const bool made =
        FillPaymentBillFields(bankSource, fields, assetId, amount) &&
        GetBillTemplatePath(templatePath, assetId, BillFieldValue(fields, QStringLiteral("sBankName"))) &&
        MakePaymentBillDocument(savedPath, fields, ReceivingAccountSQL(bankSource, targetAssetId), templatePath);
    const bool printed = made && ShowBillPreview(savedPath, QStringLiteral("打印预览"), false);
    // Covers both a document that was not made and a preview closed without printing. A number the
    // operation already owned is not given back.
    if (!numbered && !printed) {
        ReleasePaperNo(fundId, number);
    }
    if (!made) {
        return false;
    }
    // An operation numbered earlier already has its number stored, so a reprint writes nothing.
    if (printed && !numbered) {
        writeOperationNumber(businNo, number);
    }
    // True means that the document was made and shown, even if the operator did not print it.
    return true;
}
