/*
 * Checks the rows of the cash and share batch files against funds, asset units, rights, currencies
 * and dates, and turns each into an import record. Load must fill the lookups before the first
 * cash row is checked; rights and cash balances are then fetched on demand and kept until the next
 * Load. A cash row runs through numbered checks whose order matters, since later ones use the
 * fund, unit and amount found by earlier ones. The first failing check ends the row with -1 and a
 * message. The file name rule and the log query decide about the file as a whole.
 */
#include "holdings/cash/batch/CashBatchImport.h"

#include <QFileInfo>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr std::pair<const char16_t*, const char*> kBusinTypes[] = {
    {u"资金增加", "101"},     {u"资金减少", "102"},       {u"资金冻结", "103"},           {u"资金解冻", "104"},
    {u"资金划转", "107"},     {u"资金投入", "121"},       {u"资金支取", "122"},           {u"资金投入减少", "123"},
    {u"资金支取减少", "124"}, {u"期货保证金冻结", "171"}, {u"期货保证金取消冻结", "172"}, {u"质押资金划入", "155"},
    {u"质押资金划出", "156"}};

// Lengths are counted in GBK bytes, where a Chinese character takes two: a limit of 64 admits 32
// such characters.
int bytes(const QString& text) {
    return gbkLength(text.toStdString());
}

bool isOneOf(const QString& code, std::initializer_list<const char16_t*> codes) {
    for (const char16_t* one : codes) {
        if (code == QStringView(one)) {
            return true;
        }
    }
    return false;
}

/// A yyyymmdd text that is a calendar date, re-formatted; 0 for anything else.
int validDate(const QString& text) {
    // A text that is no number gets a null date here, so it ends in 0 just as an impossible date
    // does.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    const QDate date = ok ? DateIntToDate(value) : QDate();
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")).toInt() : 0;
}

/// The currency refusal of check 14: unknown or not a main currency; "" for a main currency.
QString currencyRefusal(const QString& code) {
    const RCurrencyInfo currency = CurrencyInfoA(code);
    if (currency.vc_currency_no.isEmpty()) {
        return QStringLiteral("币种") + code + QStringLiteral("在系统中不存在!");
    }
    if (currency.c_ismain_currency != u"1") {
        return QStringLiteral("币种") + code + QStringLiteral("在系统中不是主币种!");
    }
    return QString();
}

// Tells whether the logged-in operator holds right '2' on the fund at layer '1'. The answer is
// cached per fund, refusals included, so a file with many rows of one fund asks the database once.
bool batchRight(TCashImportLookups& lookups, int fund) {
    const auto found = lookups.batchRights.constFind(fund);
    if (found != lookups.batchRights.constEnd()) {
        return *found;
    }
    const QString sql =
        QStringLiteral(" select count(*)  from TOPFUNDRIGHT where TOPFUNDRIGHT.l_fund_id = ") + QString::number(fund) +
        QStringLiteral(" and TOPFUNDRIGHT.c_layer = '1'  and TOPFUNDRIGHT.l_operator_no = ") +
        QString::number(GetLoginOperNo().toInt()) + QStringLiteral(" and instr(TOPFUNDRIGHT.vc_rights, '2') > 0 ");
    WriteHostLog(0, sql);
    const bool allowed = ExecuteSQL(sql).toInt() > 0;
    lookups.batchRights.insert(fund, allowed);
    return allowed;
}

// Balance of one unit in one currency, cached under both. The cached value is not changed by rows
// already checked, so each row of a file is measured against the same stored balance.
double currentCash(TCashImportLookups& lookups, const QString& asset, const QString& currency) {
    const QPair<int, QString> key{asset.toInt(), currency};
    const auto found = lookups.currentCash.constFind(key);
    if (found != lookups.currentCash.constEnd()) {
        return *found;
    }
    // The unit goes in as a number and the currency quoted; the caller has already matched the
    // currency against the system's currencies.
    const double cash = ExecuteSQL(QStringLiteral("select EN_CURRENT_CASH from tassetday where L_ASSET_ID = ") +
                                   QString::number(key.first) + QStringLiteral(" and VC_CURRENCY_NO=") +
                                   QuotedStr(currency) + QStringLiteral(" and rownum=1"))
                            .toDouble();
    lookups.currentCash.insert(key, cash);
    return cash;
}

/// Check 9: adjust to the target value; the amount and the code it gives.
void adjustToTarget(TAssetImport& record, double target, double current) {
    // With a balance of 80, a target of 100 gives 20 under 101, 121 or 124, and a target of 50
    // gives 30 under 102, 122 or 123. The row's code picks the family, the comparison picks the
    // direction, so a row that said 101 can leave as 102.
    const QString code = record.BusinOpFlag;
    const bool cash = code == u"101" || code == u"102";
    const bool pay = code == u"121" || code == u"122";
    if (FloatGreater(target, current)) {
        record.OccurBalance = RoundByMode(2, 0, target - current);
        record.BusinOpFlag = cash ? QStringLiteral("101") : pay ? QStringLiteral("121") : QStringLiteral("124");
    } else if (FloatLess(target, current)) {
        record.OccurBalance = RoundByMode(2, 0, current - target);
        record.BusinOpFlag = cash ? QStringLiteral("102") : pay ? QStringLiteral("122") : QStringLiteral("123");
    } else {
        // Already at the target: the amount becomes zero and the code stays as the file gave it.
        record.OccurBalance = 0;
    }
}

// Sets the message and yields the -1 that callers pass on, so a check can refuse in one statement.
int refuse(QString& msg, const QString& text) {
    msg = text;
    return -1;
}

// Fills `record` as it goes, so after -1 it is only partly set. TargetAsset is written for
// transfers and DisableDate for freezes and unfreezes alone; a reused record must be reset first
// or it carries the values of the row before.
int checkRecord(TAssetImport& record, const TAssetImportXls& row, QString& msg, const QString& today,
                TCashImportLookups& lookups) {
    const QString word = GetFundCaption();
    // 1. business type
    const QString type = row.BusinType.trimmed();
    if (type.isEmpty()) {
        return refuse(msg, QStringLiteral("业务类型字段不能为空"));
    }
    record.BusinOpFlag = BatchBusinOpFlag(type);
    if (record.BusinOpFlag.isEmpty()) {
        return refuse(msg, QStringLiteral("业务类型") + type + QStringLiteral("不存在"));
    }
    // Keeps the type named in the file. Check 9 may change record.BusinOpFlag, and the checks that
    // read `code` still go by the original type.
    const QString code = record.BusinOpFlag;
    // 2. fund
    const QString fundName = row.FundName.trimmed();
    // The fund is found by name alone. A row that has a code but still no name is refused as an
    // unknown code, so the name must be filled in from the code before this check.
    if (fundName.isEmpty()) {
        return refuse(msg, row.FundCode.trimmed().isEmpty()
                               ? word + QStringLiteral("名称字段与") + word + QStringLiteral("代码字段不能同时为空")
                               : word + QStringLiteral("代码在系统中不存在"));
    }
    // Lower case matches the keys that Load builds, which makes fund names case-insensitive.
    const auto fund = lookups.funds.constFind(fundName.toLower());
    if (fund == lookups.funds.constEnd()) {
        return refuse(msg, word + u' ' + fundName + QStringLiteral(" 在系统中不存在或者状态不正确"));
    }
    record.FundId = QString::number(*fund);
    // 3. target fund
    const QString targetName = row.TargetFundName.trimmed();
    // Looked up for every business type, not just transfers, so each row must bring a target name
    // by now.
    const auto target = lookups.funds.constFind(targetName.toLower());
    if (target == lookups.funds.constEnd()) {
        return refuse(msg, QStringLiteral("目标") + word + u' ' + targetName +
                               QStringLiteral(" 在系统中不存在或者状态不正确"));
    }
    record.TargetFund = QString::number(*target);
    // 4. batch right on the target fund (the row's own when none is named)
    if (!batchRight(lookups, *target)) {
        return refuse(msg, QStringLiteral("操作员") + GetLoginOperNo() + QStringLiteral("没有基金") +
                               record.TargetFund + QStringLiteral("的批量导入操作权限"));
    }
    // 5. asset unit
    const QString assetName = row.AssetName.trimmed();
    // No unit named means the fund's default unit. FundId can be joined into the statement because
    // it was made from a number in check 2.
    if (assetName.isEmpty()) {
        record.AssetId = QString::number(
            ExecuteSQL(QStringLiteral(" select a.l_default_asset from tfundinfo a where a.l_fund_id=") + record.FundId)
                .toInt());
    } else {
        // The key holds the fund as well, so units of the same name under two funds stay apart.
        const auto asset = lookups.assets.constFind({*fund, assetName.toLower()});
        if (asset == lookups.assets.constEnd()) {
            return refuse(msg, QStringLiteral("在") + word + u' ' + fundName + QStringLiteral(" 下不存在资产单元 ") +
                                   assetName + QStringLiteral("或者资产单元状态不正确"));
        }
        record.AssetId = QString::number(*asset);
    }
    // 6. target asset unit of a transfer
    if (code == u"107") {
        // Unlike the source unit, the target has no default, and it is searched under the target
        // fund rather than the row's own.
        const QString targetAsset = row.TargetAssetName.trimmed();
        if (targetAsset.isEmpty()) {
            return refuse(msg, QStringLiteral("划转时目标资产单元名称不能为空"));
        }
        const auto found = lookups.assets.constFind({*target, targetAsset.toLower()});
        if (found == lookups.assets.constEnd()) {
            return refuse(msg, QStringLiteral("在") + word + u' ' + targetName + QStringLiteral(" 下不存在资产单元 ") +
                                   targetAsset + QStringLiteral("或者资产单元状态不正确"));
        }
        record.TargetAsset = QString::number(*found);
    }
    // 7. pay-ins and pay-outs only for funds that take them
    if (isOneOf(code, {u"121", u"122", u"123", u"124"})) {
        // One of the three conditions is enough to refuse; the inner choice merely words the
        // message for the type.
        const RFundInfo info = FundInfoA(*fund);
        if (QStringLiteral("12").contains(info.c_fund_type) || info.c_net_adjust == u"1" ||
            info.c_invest_direction != u"1") {
            const QString what = code == u"121"   ? QStringLiteral("的资产单元进行资金投入操作!")
                                 : code == u"122" ? QStringLiteral("的资产单元进行资金支取操作!")
                                 : code == u"123" ? QStringLiteral("的资产单元进行资金投入减少操作!")
                                                  : QStringLiteral("的资产单元进行资金支取减少操作!");
            return refuse(msg, QStringLiteral("不允许对") + fundName + what);
        }
    }
    // 8. amount
    const QString amountText = row.Amount.trimmed();
    if (amountText.isEmpty()) {
        return refuse(msg, QStringLiteral("发生金额不能为空"));
    }
    if (bytes(amountText) > 17) {
        return refuse(msg, QStringLiteral("金额长度不得超过16位"));
    }
    bool number = false;
    const double amount = amountText.toDouble(&number);
    if (!number) {
        return refuse(msg, QStringLiteral("发生金额不是实数"));
    }
    if (FloatGreater(0, amount)) {
        return refuse(msg, QStringLiteral("发生金额应为正值"));
    }
    record.OccurBalance = amount;
    // 9. adjust to the target value; the currency is checked before it reaches SQL
    if (row.AdjustType.trimmed() == u"1" && isOneOf(code, {u"101", u"102", u"121", u"122", u"123", u"124"})) {
        const QString refusal = currencyRefusal(row.Currency.trimmed());
        if (!refusal.isEmpty()) {
            return refuse(msg, refusal);
        }
        // Here the amount of the file is a target balance and gets replaced by the difference.
        // This needs the unit from check 5, so it cannot move ahead of it.
        adjustToTarget(record, amount, currentCash(lookups, record.AssetId, row.Currency.trimmed()));
    }
    // 10. enable date
    if (row.EnableDate.trimmed().isEmpty()) {
        return refuse(msg, QStringLiteral("操作生效日期不能为空"));
    }
    record.EnableDate = validDate(row.EnableDate);
    if (record.EnableDate == 0) {
        return refuse(msg, QStringLiteral("操作生效日期不是一个有效的日期格式"));
    }
    // A transfer may take effect today or on the date the database function returns for today and
    // this fund. The function is called only when the date is not today.
    if (code == u"107" && QString::number(record.EnableDate) != today) {
        const int next = ExecuteSQL(QStringLiteral("select sf_get_tradedate(") + QString::number(today.toInt()) +
                                    QStringLiteral(",1,2,'0',") + record.FundId + QStringLiteral(") d1date from dual"))
                             .toInt();
        if (record.EnableDate != next) {
            return refuse(msg, QStringLiteral("资金划转的操作生效日期必须为当前日期或者T+1交易日"));
        }
    }
    // Dates are yyyymmdd integers, so comparing the numbers compares the days: 20240131 is less
    // than 20240201.
    if (record.EnableDate < today.toInt()) {
        return refuse(msg, QStringLiteral("操作生效日期不能小于当前日期"));
    }
    // 11. disable date of freezes and unfreezes
    if (code == u"103" || code == u"104") {
        if (row.DisableDate.trimmed().isEmpty()) {
            return refuse(msg, QStringLiteral("操作失效日期不能为空"));
        }
        record.DisableDate = validDate(row.DisableDate);
        if (record.DisableDate == 0) {
            return refuse(msg, QStringLiteral("操作失效日期不是一个有效的日期格式"));
        }
        // The same day for both dates is accepted.
        if (record.DisableDate < record.EnableDate) {
            return refuse(msg, QStringLiteral("操作失效日期不能小于操作生效日期"));
        }
    }
    // 12. enable point, by the code after check 9
    const QString adjusted = record.BusinOpFlag;
    // An operation effective today gets "0" whatever the file says. For a later date, "1" and "2"
    // are kept and "-1" asks for the default: "2" for 101, 121 and 124, otherwise "1". Types
    // outside the list, such as freeze 103, ignore the file's value and end at "1".
    QString point = row.EnablePoint.trimmed();
    if (QString::number(record.EnableDate) == today) {
        point = QStringLiteral("0");
    } else {
        if (isOneOf(adjusted, {u"101", u"102", u"121", u"122", u"123", u"124", u"107"})) {
            if (point != u"1" && point != u"2" && point != u"-1") {
                return refuse(msg, QStringLiteral("无效的操作生效时点"));
            }
        } else {
            point = QStringLiteral("-1");
        }
        if (point == u"-1") {
            point = isOneOf(adjusted, {u"101", u"121", u"124"}) ? QStringLiteral("2") : QStringLiteral("1");
        }
    }
    record.EnablePoint = point;
    // 13. remark
    if (bytes(row.Remark) > 64) {
        return refuse(msg, QStringLiteral("备注长度不得超过64位"));
    }
    // Stored as read, with its outer blanks, which were counted in the length too.
    record.Memo = row.Remark;
    // 14. currency
    record.CurrencyNo = row.Currency.trimmed();
    // Repeats the test of check 9 because rows without adjustment have not had their currency
    // tested yet.
    const QString refusal = currencyRefusal(record.CurrencyNo);
    if (!refusal.isEmpty()) {
        return refuse(msg, refusal);
    }
    // 15. a transfer between two units
    if (code == u"107" && record.AssetId == record.TargetAsset) {
        // Compared by unit number after defaults are filled in, so an empty source whose default
        // unit is the named target is refused as well.
        return refuse(msg,
                      QStringLiteral("划转时源资产单元和目标资产单元名称不能相同，源资产单元为空时默认为缺省单元"));
    }
    return 0;
}

} // namespace

// Empties the cached rights and balances too, so a new run sees their current state. When two
// funds share a name in lower case, the later row replaces the earlier one.
void TCashImportLookups::Load() {
    funds.clear();
    fundNames.clear();
    assets.clear();
    batchRights.clear();
    currentCash.clear();
    const std::unique_ptr<TQMQuery> fundSet =
        ExecuteSQLQuery(QStringLiteral("select L_FUND_ID, VC_FUND_NAME, VC_FUND_CODE from tfundinfo where "
                                       "c_fund_status in ('2','6')"));
    for (; !fundSet->Eof(); fundSet->Next()) {
        funds.insert(fundSet->Fields(1)->AsString().trimmed().toLower(), fundSet->Fields(0)->AsInteger());
    }
    // Taken without a status condition, unlike the funds above: a code of an inactive fund still
    // yields its name, and check 2 then refuses the row.
    const std::unique_ptr<TQMQuery> codes =
        ExecuteSQLQuery(QStringLiteral("select vc_fund_code, vc_fund_name from tfundinfo"));
    for (; !codes->Eof(); codes->Next()) {
        fundNames.insert(codes->Fields(0)->AsString().trimmed(), codes->Fields(1)->AsString().trimmed());
    }
    const std::unique_ptr<TQMQuery> assetSet = ExecuteSQLQuery(
        QStringLiteral("select L_ASSET_ID, L_FUND_ID, VC_ASSET_NAME from tasset where c_asset_status in ('1','3')"));
    for (; !assetSet->Eof(); assetSet->Next()) {
        assets.insert({assetSet->Fields(1)->AsInteger(), assetSet->Fields(2)->AsString().trimmed().toLower()},
                      assetSet->Fields(0)->AsInteger());
    }
}

// Needs an exact match, so the caller trims first; an unknown name gives an empty text.
QString BatchBusinOpFlag(const QString& name) {
    for (const auto& [text, code] : kBusinTypes) {
        if (name == QStringView(text)) {
            return QString::fromLatin1(code);
        }
    }
    return QString();
}

QString FundNameOfCode(const TCashImportLookups& lookups, const QString& code) {
    return lookups.fundNames.value(code.trimmed());
}

// Turns an exception from a lookup or query into a refusal of this row, so it does not leave the
// function.
int CheckCashImportRecord(TAssetImport& record, const TAssetImportXls& row, QString& msg, const QString& today,
                          TCashImportLookups& lookups) {
    try {
        return checkRecord(record, row, msg, today, lookups);
    } catch (const std::exception& error) {
        msg = QStringLiteral("其他错误:") + errorMessage(error);
        return -1;
    }
}

// Returns 0 for a fitting name, 1 for another prefix and 2 for another date. With prefix ASSET and
// today 20240105, "asset_20240105_01.xls" gives 0 and "asset_20240104_01.xls" gives 2. The name is
// upper-cased before comparing, so `prefix` must be upper case; `upperName` is set in all three
// cases.
int BatchFileNameRule(const QString& path, const QString& prefix, const QString& today, QString& upperName) {
    upperName = QFileInfo(path).fileName().toUpper();
    const QStringList fields = upperName.split(u'_');
    if (fields.value(0) != prefix) {
        return 1;
    }
    return fields.value(1) == today ? 0 : 2;
}

// A file counts as imported when the system log has a row with this content and this name. The
// comparison uses the upper-case name, so the log row must carry that form.
bool BatchFileImported(const QString& content, const QString& upperName) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral("select count(*) ct from tsystemlog where vc_opcontent=:content and "
                                   "VC_REMARKS=:remarks"));
    query.ParamByName(QStringLiteral("content"))->setAsString(content);
    query.ParamByName(QStringLiteral("remarks"))->setAsString(upperName);
    query.Open();
    return query.Fields(0)->AsInteger() > 0;
}

// Takes funds of status '2' alone, where the cash import also accepts '6'.
QHash<QString, int> LoadShareImportFunds() {
    QHash<QString, int> funds;
    const std::unique_ptr<TQMQuery> set =
        ExecuteSQLQuery(QStringLiteral("select L_FUND_ID, vc_fund_name from tfundinfo where c_fund_status='2'"));
    for (; !set->Eof(); set->Next()) {
        funds.insert(set->Fields(1)->AsString().trimmed().toLower(), set->Fields(0)->AsInteger());
    }
    return funds;
}

int CheckShareImportRecord(TShareImport& record, const TShareImportXls& row, QString& msg,
                           const QHash<QString, int>& funds) {
    try {
        const QString word = GetFundCaption();
        const QString name = row.FundName.trimmed();
        if (name.isEmpty()) {
            return refuse(msg, word + QStringLiteral("名称字段不能为空"));
        }
        const auto fund = funds.constFind(name.toLower());
        if (fund == funds.constEnd()) {
            return refuse(msg, word + u' ' + name + QStringLiteral(" 在系统中不存在"));
        }
        record.FundId = QString::number(*fund);
        const QString type = row.ChangeType.trimmed();
        // The commas on both sides stop partial matches: "12" becomes ",12," and an empty type
        // ",,", and neither is found.
        if (!QStringLiteral(",1,2,").contains(u',' + type + u',')) {
            return refuse(msg, QStringLiteral("调整方式") + type + QStringLiteral("未定义"));
        }
        record.ChangeType = type;
        if (row.Share.trimmed().isEmpty()) {
            return refuse(msg, QStringLiteral("调整份额不能为空"));
        }
        // Separators go before the length is measured, so "1,234,567.00" counts as 10 bytes, not
        // 12.
        const QString share = RemoveThousandSep(row.Share.trimmed());
        if (bytes(share) >= 18) {
            return refuse(msg, QStringLiteral("调整份额长度不得超过17位"));
        }
        bool number = false;
        record.Share = share.toDouble(&number);
        if (!number) {
            return refuse(msg, QStringLiteral("调整份额不是实数"));
        }
        // A negative share is refused for type 1 and let through for type 2.
        if (type == u"1" && FloatGreater(0, record.Share)) {
            return refuse(msg, QStringLiteral("当调整方式是按实际值调整时,调整份额应为正值"));
        }
        if (bytes(row.Remark) > 64) {
            return refuse(msg, QStringLiteral("备注长度不得超过64位"));
        }
        record.Remark = row.Remark;
        return 0;
    } catch (const std::exception& error) {
        msg = QStringLiteral("其他错误:") + errorMessage(error);
        return -1;
    }
}
