// The row checks of the new-issue import, in the order the file's users know them.
#include <string_view>
#include <tuple>

#include <QStringList>

#include "basedata/securities/issues/StockIssueInfoRun.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/Gbk.h"
#include "platform/memtable/Tabmem.h"

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

bool isInt(const QString& s) {
    return IsValidInt64(s);
}

bool isNumber(const QString& s) {
    bool ok = false;
    s.toDouble(&ok);
    // Both parsers must accept the text, so a notation that only one of them knows is refused.
    return ok && IsValidFloat(s);
}

/// The number of a text; `otherwise` for an empty text or one that is no number.
double numberOr(const QString& s, double otherwise) {
    bool ok = false;
    const double value = s.toDouble(&ok);
    return ok ? value : otherwise;
}

// Both ends are included. An empty text is no number and fails, so callers test for empty first
// where a blank is allowed.
bool numberIn(const QString& s, double low, double high) {
    return isNumber(s) && s.toDouble() >= low && s.toDouble() <= high;
}

// The bounds are doubles so that one signature covers limits up to 1e18; the integer form itself
// is tested first.
bool intIn(const QString& s, double low, double high) {
    return isInt(s) && double(s.toLongLong()) >= low && double(s.toLongLong()) <= high;
}

bool isDate(const QString& s) {
    return IsValidDateInt(s);
}

// Reads the number as HHMMSS with leading zeros optional: 93015 splits into 9, 30 and 15 and
// passes. 240000 fails on the hour and 126000 on the minute.
bool isTime(const QString& s) {
    if (!isInt(s)) {
        return false;
    }
    const qint64 t = s.toLongLong();
    return t >= 0 && t / 10000 < 24 && t / 100 % 100 < 60 && t % 100 < 60;
}

// Counts the characters after the point, trailing zeros included: "1.2500" has 4 and "12" has 0.
int decimals(const QString& s) {
    const qsizetype point = s.indexOf(u'.');
    return point < 0 ? 0 : int(s.size() - point - 1);
}

// Length is measured in GBK bytes, not characters. A Chinese character takes two, so a limit of
// 100 holds 50 of them.
bool longer(const QString& s, int bytes) {
    return gbkLength(s.toUtf8().toStdString()) > bytes;
}

bool dictionaryItem(int dictionary, const QString& item) {
    // An item counts as known when the dictionary gives it a name; a blank name is treated as not
    // found.
    return !DictionaryA(dictionary, item).vc_item_name.isEmpty();
}

bool oneOf(const QString& s, const QStringList& values) {
    return values.contains(s);
}

bool subscriptionType(const QString& type) {
    // The comparison is case-sensitive: "k" is a subscription type, "K" is not.
    return oneOf(type, {QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("k")});
}

/// Share capital and free-float shares: at most 12 characters and not negative; kept as their integer part.
bool cutAmount(QString& value) {
    if (value.isEmpty()) {
        return true;
    }
    // The 12 characters include the point and decimals. On refusal the value is left as it was, so
    // the log shows what the source held.
    if (value.size() > 12 || !isNumber(value) || value.toDouble() < 0) {
        return false;
    }
    // Cuts and does not round: "1234.56" becomes "1234", "1234.99" too.
    value = value.section(u'.', 0, 0);
    return true;
}

/// The range text of a price bound, or nothing when the bid target sets no range; `low` and `high` receive it.
QString boundRange(const QString& target, const QString& market, const QString& type, double& low, double& high,
                   int& maxChars) {
    // Markets 1, 2 and 5 with a type other than a, d or k allow six decimals for targets 1 and 2.
    const bool exchangeTender =
        oneOf(market, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}) && !subscriptionType(type);
    low = 0;
    // A bound of 1000 characters is in effect no length limit; only the branch for targets 3 and 4
    // sets a tighter one.
    maxChars = 1000;
    // Must come before the next test, which also takes target 4 but with the smaller limit of
    // 999999.9999.
    if (target == u"4" && market == u"5") {
        high = 99999999999.9999;
        return text("(保留4位小数,最大值:99999999999.9999)");
    }
    if (target == u"3" || target == u"4") {
        high = 999999.9999;
        maxChars = 15;
        return text("(保留4位小数,最大值:999999.9999)");
    }
    if (exchangeTender && (target == u"1" || target == u"2")) {
        high = 9999.999999;
        // Target 2 is a spread and may be negative, from -9999.999999 to 9999.999999; target 1 is
        // a rate and starts at 0.
        low = target == u"2" ? -high : 0;
        return target == u"1"
                   ? text("(招标标的为利率,市场取1,2,5,证券类别不取a,d,k时可保留6位小数,最大值:9999.999999)")
                   : text("(招标标的为利差,市场取1,2,5,证券类别不取a,d,k时可保留6位小数,最大值:9999.999999)");
    }
    high = 999999.9999;
    if (target == u"1") {
        return text("(招标标的为利率时可保留4位小数,最大值:999999.9999)");
    }
    // Whatever is neither 1, 3 nor 4 ends here with the signed range. An empty target gets here
    // too, but checkOffering then ignores the result.
    low = -high;
    return text("(招标标的为利差时可保留4位小数,最大值:999999.9999,最小值:-999999.9999)");
}

} // namespace

bool TStockIssueInfoRun::isBondRow(const StockIssueInfo& row) const {
    // Type "k" is a bond row whatever its asset class; other types are looked up by market and
    // type.
    return row.value("ZQLB") == u"k" || StockTypeA(row.value("SCDM"), row.value("ZQLB")).c_asset_class == u"3";
}

bool TStockIssueInfoRun::CheckRow(StockIssueInfo& row) {
    // The && chain stops at the first failure, so a refused row logs one message and counts once.
    // The order matters: checkCodes settles market and type for the rest, and checkTender compares
    // a date that checkOffering has validated. Checks also rewrite cells: ZQFX from code to id,
    // ZQGB and LTGB to integers, SGLB to empty for some types. A second call on the same row would
    // therefore look up the id as an issuer code.
    return checkCodes(row) && checkIssue(row) && checkOffering(row) && checkInquiry(row) &&
           (!isBondRow(row) || checkBond(row)) && checkTender(row) && checkTail(row);
}

bool TStockIssueInfoRun::checkCodes(StockIssueInfo& row) {
    const QString market = row.value("SCDM");
    const QString marketCaption = text("市场代码");
    if (market.isEmpty()) {
        return refuse(row, marketCaption, market, text("市场代码不允许为空"));
    }
    if (market.size() > 1) {
        return refuse(row, marketCaption, market, text("市场代码超出允许的长度"));
    }
    if (!oneOf(market, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")})) {
        return refuse(row, marketCaption, market, text("市场代码不是允许的市场"));
    }
    const QString code = row.value("ZQDM");
    if (code.isEmpty()) {
        return refuse(row, text("证券代码"), code, text("证券代码不允许为空"));
    }
    // A market without an entry gives 0 and 0, so a code that is not empty exceeds the maximum and
    // the row is refused with the length message.
    const auto [minimum, maximum] = m_codeLengths.value(market);
    if (code.trimmed().size() < minimum || code.trimmed().size() > maximum) {
        return refuse(row, text("证券代码"), code, text("证券代码超出允许的长度(参考市场维护代码范围)"));
    }
    const QString type = row.value("ZQLB");
    const QString typeCaption = text("证券类别");
    if (type.isEmpty()) {
        return refuse(row, typeCaption, type, text("证券类别不允许为空"));
    }
    if (type.size() > 1) {
        return refuse(row, typeCaption, type, text("证券类别超出允许的长度"));
    }
    // Contains looks for a substring, so it is a membership test only because the type is known to
    // be one character here: an empty text or "34" would match as well. Market 6 takes type 3
    // alone; markets 1 and 2 take the subscription types and whatever has asset class 3.
    const bool allowed = market == u"5"   ? QStringLiteral("346DGKT>").contains(type)
                         : market == u"6" ? type == u"3"
                                          : subscriptionType(type) || StockTypeA(market, type).c_asset_class == u"3";
    if (!allowed) {
        return refuse(row, typeCaption, type, text("证券类别不在允许的范围内"));
    }
    if (longer(row.value("ZQJC"), 100)) {
        return refuse(row, text("证券简称"), row.value("ZQJC"), text("证券简称超出允许的长度"));
    }
    if (longer(row.value("ZQQC"), 256)) {
        return refuse(row, text("证券全称"), row.value("ZQQC"), text("证券全称超出允许的长度"));
    }
    // A reference into the row's cells, so the assignment at the end changes the row itself. No
    // cell may be added while it is held, because a growing QHash moves its entries.
    QString& issuer = row.cell("ZQFX");
    const QString issuerCaption = text("发行人编号");
    if (issuer.isEmpty()) {
        return refuse(row, issuerCaption, issuer, text("发行人编号不允许为空"));
    }
    if (issuer.size() > 10) {
        return refuse(row, issuerCaption, issuer, text("发行人编号超出允许的长度"));
    }
    // The file gives the issuer's code; the map filled by LoadLookups leads from it to the id.
    if (!m_issuerIds.contains(issuer)) {
        return refuse(row, issuerCaption, issuer, text("发行人编号不存在"));
    }
    issuer = m_issuerIds.value(issuer);
    return true;
}

// Blank cells pass throughout; a value is tested only when the source gives one.
bool TStockIssueInfoRun::checkIssue(StockIssueInfo& row) {
    const QString market = row.value("SCDM");
    const bool otcDebt = market == u"6" && row.value("ZQLB") == u"3";
    const QString amount = row.value("FXZL");
    if (!amount.isEmpty() && !intIn(amount, 0, 999999999999.0)) {
        return refuse(row, text("发行总量"), amount, text("不在取值范围内"));
    }
    const QString earnest = row.value("DJBL");
    // The ratio is a fraction, 0.2 for 20%, in at most six characters: "0.1234" fits and "0.12345"
    // does not.
    if (!earnest.isEmpty() && (!numberIn(earnest, 0, 1) || earnest.size() > 6)) {
        return refuse(row, text("定金比例"), earnest, text("定金比例不是一个有效值"));
    }
    // Compared as a number, so "1", "1.0" and "1.00" are all accepted as 100%.
    if (!earnest.isEmpty() && otcDebt && earnest.toDouble() != 1) {
        return refuse(row, text("定金比例"), earnest, text("对于场外的国债定金比例为100%"));
    }
    if (longer(row.value("FXQJ"), 200)) {
        return refuse(row, text("发行时间区间"), row.value("FXQJ"), text("发行时间区间超出允许的长度"));
    }
    const QString fee = row.value("FXFL");
    // The longest value allowed, 9.99999999, takes exactly the ten characters.
    if (!fee.isEmpty() && (!numberIn(fee, 0, 9.99999999) || fee.size() > 10)) {
        return refuse(row, text("发行费率"), fee, text("发行费率不是一个有效值"));
    }
    const QString face = row.value("ZQMZ");
    if (!face.isEmpty() && (!numberIn(face, 0, 999999.99) || face.size() > 15)) {
        return refuse(row, text("证券面值"), face, text("证券面值不是一个有效值"));
    }
    const QString days = row.value("DZTS");
    // 1e18 only rules out negative numbers and absurd sizes; the real limit is the length, which
    // makes 99999999 the largest value.
    if (!days.isEmpty() && (!intIn(days, 0, 1e18) || days.size() > 8)) {
        return refuse(row, text("手续费返还到账天数"), days, text("手续费返还到账天数不是一个有效值"));
    }
    for (const auto& [column, caption] : {std::pair{"JKJZ", "缴款截止日"}, std::pair{"ZQRQ", "中签日"}}) {
        const QString date = row.value(column);
        // The length test holds the text to eight characters, whatever other forms isDate may
        // accept.
        if (!date.isEmpty() && (!isDate(date) || date.size() != 8)) {
            return refuse(row, text(caption), date, text(caption) + text("不是一个有效的日期(YYYYMMDD)"));
        }
    }
    if (longer(row.value("SDXX"), 200)) {
        return refuse(row, text("锁定期信息"), row.value("SDXX"), text("锁定期信息超出允许的长度"));
    }
    for (const auto& [column, caption] : {std::pair{"DBFS", "担保方式"}, std::pair{"FSQZ", "附送权证"}}) {
        const QString flag = row.value(column);
        // Length comes first, so "01" is reported as too long and "2" as an invalid value.
        if (flag.size() > 1) {
            return refuse(row, text(caption), flag, text(caption) + text("超出允许的长度"));
        }
        if (!flag.isEmpty() && !oneOf(flag, {QStringLiteral("0"), QStringLiteral("1")})) {
            return refuse(row, text(caption), flag, text(caption) + text("不是一个有效值"));
        }
    }
    for (const auto& [column, caption, length] :
         {std::tuple{"SGXX", "申购数量下限", 16}, std::tuple{"SGSX", "申购数量上限", 16},
          std::tuple{"DWSL", "累进单位数量", 8}}) {
        const QString quantity = row.value(column);
        // As with the days above, the length sets the upper limit: 16 digits for the two quantity
        // bounds, 8 for the step.
        if (!quantity.isEmpty() && (!intIn(quantity, 0, 1e18) || quantity.size() > length)) {
            return refuse(row, text(caption), quantity, text(caption) + text("不是一个有效值"));
        }
    }
    // Also changes the cell: a passing amount loses its decimals before the statements are built.
    if (!cutAmount(row.cell("ZQGB"))) {
        return refuse(row, text("总股本"), row.value("ZQGB"), text("总股本超出长度范围(12)或不是一个正整数"));
    }
    return true;
}

bool TStockIssueInfoRun::checkOffering(StockIssueInfo& row) {
    for (const auto& [column, caption] :
         {std::pair{"FXRQ", "发行日期"}, std::pair{"SSRQ", "网上上市日期"}, std::pair{"WXSS", "网下上市日期"}}) {
        const QString date = row.value(column);
        if (!date.isEmpty() && !isDate(date)) {
            return refuse(row, text(caption), date, text(caption) + text("格式不正确(YYYYMMDD)"));
        }
    }
    const QString pe = row.value("FXPE");
    // Form and range are tested apart, so that the log tells a text that is no number from a
    // number out of range.
    if (!pe.isEmpty() && (pe.size() > 15 || !isNumber(pe))) {
        return refuse(row, text("发行P/E"), pe, text("发行P/E长度超出范围或不是一个有效数字"));
    }
    if (!pe.isEmpty() && !numberIn(pe, 0, 999999.99999999)) {
        return refuse(row, text("发行P/E"), pe, text("发行P/E不在合理数值范围"));
    }
    if (longer(row.value("FXDM"), 20)) {
        return refuse(row, text("发行代码"), row.value("FXDM"), text("发行代码超出长度范围"));
    }
    const QString levels = row.value("LJGS");
    // One character limits the count of price levels to 9; checkTender later asks whether it
    // exceeds 1.
    if (levels.size() > 1) {
        return refuse(row, text("网下申购价位个数"), levels, text("网下申购价位个数超出长度范围"));
    }
    if (!levels.isEmpty() && !isInt(levels)) {
        return refuse(row, text("网下申购价位个数"), levels, text("网下申购价位个数不是一个有效整数"));
    }
    const QString multiple = row.value("FXBS");
    if (!multiple.isEmpty() && !isNumber(multiple)) {
        return refuse(row, text("发行倍数"), multiple, text("发行倍数不是一个有效数字"));
    }
    // 17 characters are just enough for the largest value, 999999999999.9999.
    if (multiple.size() > 17) {
        return refuse(row, text("发行倍数"), multiple, text("发行倍数超出长度范围"));
    }
    if (!multiple.isEmpty() && !numberIn(multiple, 0, 999999999999.9999)) {
        return refuse(row, text("发行倍数"), multiple, text("发行倍数超出有效取值范围"));
    }
    const QString step = row.value("XJZX");
    const QString stepCaption = text("网下申购最小累进价格");
    // The same 17 characters cover 99999999.99999999, the upper end of the range below.
    if (step.size() > 17) {
        return refuse(row, stepCaption, step, stepCaption + text("超出长度范围"));
    }
    if (!step.isEmpty() && !isNumber(step)) {
        return refuse(row, stepCaption, step, stepCaption + text("不是一个有效数字"));
    }
    if (!step.isEmpty() && !numberIn(step, 0, 99999999.99999999)) {
        return refuse(row, stepCaption, step, stepCaption + text("超出有效取值范围"));
    }
    const QString warrants = row.value("FZQZ");
    if (!warrants.isEmpty() && !isInt(warrants)) {
        return refuse(row, text("每手附赠权证数"), warrants, text("每手附赠权证数不是一个整数"));
    }
    if (warrants.size() > 10) {
        return refuse(row, text("每手附赠权证数"), warrants, text("每手附赠权证数超出范围"));
    }
    if (row.given("TBFS") && !dictionaryItem(40382, row.value("TBFS"))) {
        return refuse(row, text("招标方式"), row.value("TBFS"), text("招标方式错误，请参考数据字典40382项"));
    }
    if (row.given("TBBD") && !dictionaryItem(60023, row.value("TBBD"))) {
        return refuse(row, text("招标标的"), row.value("TBBD"), text("招标标的错误，请参考数据字典60023项"));
    }
    double low = 0;
    double high = 0;
    int maxChars = 0;
    const QString target = row.value("TBBD");
    // Runs even when no target is given; low, high and the range text are then not used.
    const QString range = boundRange(target, row.value("SCDM"), row.value("ZQLB"), low, high, maxChars);
    for (const auto& [column, caption] : {std::pair{"JGXX", "价格下限"}, std::pair{"JGSX", "价格上限"}}) {
        const QString bound = row.value(column);
        // Without a bid target a bound is a plain non-negative price.
        const bool valid =
            target.isEmpty() ? numberIn(bound, 0, 1e300) : numberIn(bound, low, high) && bound.size() <= maxChars;
        // An empty bound makes valid false, since it is no number, hence the first test. The
        // length limit belongs to the branch with a target alone, and 1e300 stands in the other
        // branch for no upper limit.
        if (!bound.isEmpty() && !valid) {
            return refuse(row, text(caption), bound,
                          text(caption) + text("不是一个有效值") + (target.isEmpty() ? QString() : range));
        }
    }
    const QString lower = row.value("JGXX");
    const QString upper = row.value("JGSX");
    // The two prices must agree as numbers, so "100" and "100.00" match. With one of them blank
    // this test is skipped.
    if (row.value("SCDM") == u"6" && row.value("ZQLB") == u"3" && !lower.isEmpty() && !upper.isEmpty() &&
        lower.toDouble() != upper.toDouble()) {
        return refuse(row, text("价格上限与下限"), upper + u',' + lower, text("对于场外的国债应该相同"));
    }
    if (numberOr(upper, 1) < numberOr(lower, 1)) {
        return refuse(row, text("价格下限"), lower, text("价格下限大于价格上限"));
    }
    const QString eliminated = row.value("TCBJ");
    if (!eliminated.isEmpty() && !numberIn(eliminated, 0, 99999999.9999)) {
        return refuse(row, text("剔除报价"), eliminated,
                      text("剔除报价不是一个有效值(保留4位小数,最大值:99999999.9999)"));
    }
    if (row.given("TBJS") && !isDate(row.value("TBJS"))) {
        return refuse(row, text("招标（询价）结束日期"), row.value("TBJS"),
                      text("招标（询价）结束日期格式不正确(YYYYMMDD)"));
    }
    // Seconds are part of the value: 153000 is half past three in the afternoon, whereas 1530
    // would be read as 00:15:30.
    if (row.given("JSSJ") && !isTime(row.value("JSSJ"))) {
        return refuse(row, text("询价结束时间"), row.value("JSSJ"), text("询价结束时间不正确(24小时制:HHMMSS)"));
    }
    for (const auto& [code, market, caption] :
         {std::tuple{"FKDM", "FKSC", "风控关联市场"}, std::tuple{"GZDM", "GZSC", "估值关联市场"}}) {
        // A market is looked up only when its related code is given too; without the code the cell
        // is not examined here. An empty market number in the answer means the market is unknown.
        if (row.given(code) && row.given(market) && MarketInfoA(row.value(market)).c_market_no.isEmpty()) {
            return refuse(row, text(caption), row.value(market), text("在交易市场中未找到！"));
        }
    }
    return true;
}

// Each numeric setting is described by one table entry holding its column, kind, upper limit and
// message, and the loops apply the same steps to them. Zero is the lower limit throughout.
bool TStockIssueInfoRun::checkInquiry(StockIssueInfo& row) {
    struct Limit {
        const char* column;
        const char* caption;
        bool integer;
        double high;
        const char* range;
    };
    const Limit limits[] = {
        {"JWGS", "初步询价价位个数", true, 3, "超出取值范围[0,3]"},
        {"ZDSG", "初步询价最低申购数量", true, 9999999999999999.0, "超出取值范围[0,9999999999999999]"},
        {"XJSL", "初步询价最小累进数量", true, 9999999999.0, "超出取值范围[0,9999999999]"},
        {"XJLJ", "初步询价最小累进价格", false, 99999999.99999999, "超出取值范围[0,99999999.99999999]"},
        {"ZDPL", "价格最大偏离度", false, 9.9999, "超出取值范围[0,9.9999]"},
    };
    for (const Limit& limit : limits) {
        const QString value = row.value(limit.column);
        if (value.isEmpty()) {
            continue;
        }
        // The integer flag picks the test, so a count of "2.5" is refused although it lies between
        // 0 and 3.
        if (limit.integer ? !isInt(value) : !isNumber(value)) {
            return refuse(row, text(limit.caption), value,
                          limit.integer ? text("不能转化为整数") : text("不能转化为浮点数"));
        }
        if (!numberIn(value, 0, limit.high)) {
            return refuse(row, text(limit.caption), value, text(limit.range));
        }
    }
    if (row.given("WXJD") && !isDate(row.value("WXJD"))) {
        return refuse(row, text("网下资金解冻日"), row.value("WXJD"), text("不是日期"));
    }
    // These come after the first table and WXJD, so a row with errors in both places reports the
    // earlier one.
    const Limit prices[] = {
        {"ZDJG", "初步询价申购最低价格", false, 99999999.99999999, "超出取值范围[0,99999999.99999999]"},
        {"ZGJG", "初步询价最高申购价格", false, 99999999.99999999, "超出取值范围[0,99999999.99999999]"},
        {"ZGSG", "初步询价最高申购数量", true, 9999999999999999.0, "超出取值范围[0,9999999999999999]"},
    };
    for (const Limit& limit : prices) {
        const QString value = row.value(limit.column);
        if (value.isEmpty()) {
            continue;
        }
        if (limit.integer ? !isInt(value) : !isNumber(value)) {
            return refuse(row, text(limit.caption), value, text("不能转化为浮点数"));
        }
        if (!numberIn(value, 0, limit.high)) {
            return refuse(row, text(limit.caption), value, text(limit.range));
        }
    }
    const double highest = numberOr(row.value("ZGSG"), 0);
    const double lowest = numberOr(row.value("ZDSG"), 0);
    // A blank counts as 0 and switches the comparison off. With both given, a highest quantity of
    // 500 against a lowest of 1000 is refused, while equal values pass.
    if (highest > 0 && lowest > 0 && highest < lowest) {
        return refuse(row, text("初步询价最高申购数量"), row.value("ZGSG"),
                      text("不能小于初步询价最低申购数量[") + row.value("ZDSG") + u']');
    }
    const double highPrice = numberOr(row.value("ZGJG"), 0);
    const double lowPrice = numberOr(row.value("ZDJG"), 1);
    if (highPrice > 0 && lowPrice > 0 && lowPrice > highPrice) {
        return refuse(row, text("初步询价最高申购价格"), row.value("ZGJG"),
                      text("不能小于初步询价最低申购价格[") + row.value("ZDJG") + u']');
    }
    if (!subscriptionType(row.value("ZQLB"))) {
        // For other types the value is dropped instead of refused, so it neither stops the row nor
        // reaches the statements.
        row.cell("SGLB").clear();
    } else if (row.given("SGLB") && !dictionaryItem(60613, row.value("SGLB"))) {
        return refuse(row, text("网下发行方式"), row.value("SGLB"),
                      text("在数据字典60613中没有找到[") + row.value("SGLB") + text("]项，请确认"));
    }
    return true;
}

// Called by CheckRow for bond rows only, so bond columns filled in on other rows are not checked
// here.
bool TStockIssueInfoRun::checkBond(StockIssueInfo& row) {
    // Year and term number are examined for this one pair of market and type; elsewhere they pass
    // without a test.
    if (row.value("SCDM") == u"6" && row.value("ZQLB") == u"3") {
        const QString year = row.value("ND");
        if (!year.isEmpty() && !(isInt(year) && year.size() == 4)) {
            return refuse(row, text("年度"), year, text("不是一个有效的年度"));
        }
        const QString times = row.value("QS");
        if (!times.isEmpty() && !(isInt(times) && times.size() <= 10)) {
            return refuse(row, text("期数"), times, text("不是一个有效的期数"));
        }
    }
    if (row.given("FXLX") && !dictionaryItem(10081, row.value("FXLX"))) {
        return refuse(row, text("付息类型"), row.value("FXLX"), text("付息类型不存在"));
    }
    if (row.given("LLLX") && !oneOf(row.value("LLLX"), {QStringLiteral("1"), QStringLiteral("2")})) {
        return refuse(row, text("利率类型"), row.value("LLLX"), text("利率类型不正确"));
    }
    struct Range {
        const char* column;
        const char* caption;
        double high;
        const char* message;
    };
    // Each entry is tested from 0 up to its limit, both included, and carries the message for a
    // value outside.
    const Range ranges[] = {
        {"ZQLL", "债券利率", 9.999999, "债券利率不能大于9.999999或者小于0"},
        {"FXJG", "付息间隔", 9999999.99, "付息间隔不在合理数值范围"},
        {"QX", "期限", 9999999.99999999, "期限不在合理数值范围"},
    };
    for (const Range& range : ranges) {
        const QString value = row.value(range.column);
        if (!value.isEmpty() && !isNumber(value)) {
            return refuse(row, text(range.caption), value, text(range.caption) + text("不是一个实数"));
        }
        // A blank is tested as "0" because numberIn refuses an empty text. The cell itself stays
        // empty.
        if (!numberIn(value.isEmpty() ? QStringLiteral("0") : value, 0, range.high)) {
            return refuse(row, text(range.caption), value, text(range.message));
        }
    }
    if (row.given("QXRQ") && !isDate(row.value("QXRQ"))) {
        return refuse(row, text("最近起息日"), row.value("QXRQ"), text("最近起息日不是一个有效的日期(YYYYMMDD)"));
    }
    if (row.given("TZQL") && !dictionaryItem(10072, row.value("TZQL"))) {
        return refuse(row, text("投资人权利"), row.value("TZQL"), text("投资人权利不正确"));
    }
    if (row.given("FXQL") && !dictionaryItem(10074, row.value("FXQL"))) {
        return refuse(row, text("发行人权利"), row.value("FXQL"), text("发行人权利不正确"));
    }
    for (const auto& [column, caption] : {std::pair{"ZGKS", "转股开始日期"}, std::pair{"ZGJS", "转股结束日期"}}) {
        if (row.given(column) && !isDate(row.value(column))) {
            return refuse(row, text(caption), row.value(column), text(caption) + text("不是一个有效的日期(YYYYMMDD)"));
        }
    }
    // Both texts are known to be dates by now, so comparing them as integers gives calendar order:
    // 20250101 is before 20250630. Equal dates pass.
    if (row.given("ZGKS") && row.given("ZGJS") && row.value("ZGJS").toInt() < row.value("ZGKS").toInt()) {
        return refuse(row, text("转股结束日期"), row.value("ZGJS"), text("转股结束日期不能小于转股开始日期"));
    }
    if (row.given("OQXR") && !isDate(row.value("OQXR"))) {
        return refuse(row, text("原始起息日"), row.value("OQXR"), text("原始起息日不是一个有效的日期(YYYYMMDD)"));
    }
    const QString payments = row.value("FXCS");
    if (!payments.isEmpty() && !isNumber(payments)) {
        return refuse(row, text("年付息次数"), payments, text("年付息次数不是一个实数"));
    }
    // Same treatment as in the table above: a blank counts as 0 for the test.
    if (!numberIn(payments.isEmpty() ? QStringLiteral("0") : payments, 0, 9999999.99)) {
        return refuse(row, text("年付息次数"), payments, text("年付息次数不在合理数值范围"));
    }
    return true;
}

bool TStockIssueInfoRun::checkTender(StockIssueInfo& row) {
    if (row.given("TBSD") && !isDate(row.value("TBSD"))) {
        return refuse(row, text("招标（询价）开始日期"), row.value("TBSD"),
                      text("招标（询价）开始日期格式不正确(YYYYMMDD)"));
    }
    // TBJS was validated in checkOffering and TBSD just above, so the integers can be compared. A
    // start of 20240510 with an end of 20240509 is refused; the same day for both is accepted.
    if (row.given("TBSD") && row.given("TBJS") && row.value("TBJS").toInt() < row.value("TBSD").toInt()) {
        return refuse(row, text("招标(询价)开始日期"), row.value("TBSD"),
                      text("招标(询价)开始日期不能大于招标(询价)结束日期"));
    }
    if (row.given("XJST") && !isTime(row.value("XJST"))) {
        return refuse(row, text("询价开始时间"), row.value("XJST"), text("询价开始时间不正确(24小时制:HHMMSS)"));
    }
    const std::pair<const char*, const char*> tenderColumns[] = {
        {"TBBWC", "投标标位差"}, {"TBBWLJSL", "每标位最小累进数量"}, {"ZGTBL", "最高投标量"}, {"ZDTBL", "最低投标量"}};
    // The four tender columns belong to market 5. Elsewhere they must be blank or the text "0",
    // compared as text, so "0.0" is refused; the remaining checks are then skipped.
    if (row.value("SCDM") != u"5") {
        for (const auto& [column, caption] : tenderColumns) {
            const QString value = row.value(column);
            if (!value.isEmpty() && value != u"0") {
                return refuse(row, text(caption), value,
                              text("对于非银行间市场的证券其") + text(caption) + text("字段取值只能为空或零"));
            }
        }
        return true;
    }
    // A blank number of levels counts as 0, which means the spacing and the step below may be 0.
    const bool manyLevels = numberOr(row.value("LJGS"), 0) > 1;
    const QString spacing = row.value("TBBWC");
    const QString spacingCaption = text("投标标位差");
    if (!spacing.isEmpty()) {
        if (!isNumber(spacing)) {
            return refuse(row, spacingCaption, spacing, text("不能转化为浮点数"));
        }
        if (!numberIn(spacing, 0, 999999.9999)) {
            return refuse(row, spacingCaption, spacing, text("超出取值范围[0, 999999.9999](保留4位有效小数)"));
        }
        // Counts digits as written, so "0.12000" is refused for its five decimals although its
        // value needs two.
        if (decimals(spacing) > 4) {
            return refuse(row, spacingCaption, spacing, text("超出取值精度范围(最多只能保留四位有效小数)"));
        }
        // Several levels with no distance between them would coincide, so 0 is accepted only for a
        // single level.
        if (manyLevels && spacing.toDouble() <= 0) {
            return refuse(row, spacingCaption, spacing, text("当前招标标位个数大于1,标位差必须应大于0"));
        }
    }
    const QString step = row.value("TBBWLJSL");
    const QString stepCaption = text("每标位最小累进数量");
    if (!step.isEmpty()) {
        // Comes before the integer test, so "-1.5" is reported as out of range. A text that is no
        // number counts as 0 here and is caught by the conversion below.
        if (numberOr(step, 0) < 0) {
            return refuse(row, stepCaption, step, text("超出取值范围[0, 9999999999]"));
        }
        bool ok = false;
        step.toInt(&ok);
        if (!ok) {
            return refuse(row, stepCaption, step, text("不能转化为整数"));
        }
        if (manyLevels && step.toInt() <= 0) {
            return refuse(row, stepCaption, step, text("当前招标标位个数大于1,每标位最小累进数量必须应大于0"));
        }
    }
    for (const char* column : {"ZGTBL", "ZDTBL"}) {
        const QString value = row.value(column);
        // The string_view compares the characters; a plain == between two const char* would
        // compare addresses.
        const QString caption = text(column == std::string_view("ZGTBL") ? "最高投标量" : "最低投标量");
        if (value.isEmpty()) {
            continue;
        }
        if (!isNumber(value)) {
            return refuse(row, caption, value, text("不能转化为浮点数"));
        }
        if (!numberIn(value, 0, 9999999999999.99)) {
            return refuse(row, caption, value, text("超出取值范围[0, 9999999999999.99](保留2位有效小数)"));
        }
        // "12.50" passes and "12.505" is refused.
        if (decimals(value) > 2) {
            return refuse(row, caption, value, text("超出取值精度范围(最多只能保留两位有效小数)"));
        }
    }
    const QString lowest = row.value("ZDTBL");
    // A lowest amount needs a highest one that is at least as large: 500 with a blank or with 300
    // is refused, 500 with 500 passes. A blank or "0" sets no lower limit, so nothing is compared.
    if (!lowest.isEmpty() && lowest != u"0") {
        if (!row.given("ZGTBL")) {
            return refuse(row, text("最低投标量"), lowest, text("大于0,最高投标量不允许为空"));
        }
        if (row.value("ZGTBL").toDouble() < lowest.toDouble()) {
            return refuse(row, text("最低投标量"), lowest, text("不能大于最高投标量[") + row.value("ZGTBL") + u']');
        }
    }
    return true;
}

bool TStockIssueInfoRun::checkTail(StockIssueInfo& row) {
    for (const auto& [column, caption] :
         {std::pair{"DYBWZD", "单一标位最低投标限额"}, std::pair{"DYBWZG", "单一标位最高投标限额"}}) {
        // A limit that is no number is refused too: it would reach a number column.
        const QString value = row.value(column);
        if (!value.isEmpty() && !numberIn(value, 0, 9999999999999.99)) {
            return refuse(row, text(caption), value, text("必须是实数,且取值范围[0,9999999999999.99]"));
        }
    }
    // A blank counts as 0 on either side. A lowest limit of 100 therefore needs a highest one,
    // while a highest limit alone passes.
    if (numberOr(row.value("DYBWZD"), 0) > numberOr(row.value("DYBWZG"), 0)) {
        return refuse(row, text("(单一标位最低投标限额,单一标位最高投标限额)"),
                      u'(' + row.value("DYBWZD") + u',' + row.value("DYBWZG") + u')',
                      text("单一标位最高投标限额小于单一标位最低投标限额,不合理"));
    }
    if (row.given("BXSG") && !oneOf(row.value("BXSG"), {QStringLiteral("0"), QStringLiteral("1")})) {
        return refuse(row, text("询价成功必须申购"), row.value("BXSG"),
                      text("取值范围0-否，1-是(只对上交所和深交所有效,其他市场不需要填写)"));
    }
    // The date is examined for market 5 only; other markets may carry any text here without being
    // refused.
    if (row.value("SCDM") == u"5" && row.given("XFRQ") && !isDate(row.value("XFRQ"))) {
        return refuse(row, text("续发日期"), row.value("XFRQ"),
                      text("银行间市场续发日期不是合理的日期，格式：YYYYMMDD"));
    }
    // Tested whatever the market, although the message speaks of the interbank market.
    if (row.given("XFQS") && !intIn(row.value("XFQS"), 0, 9999)) {
        return refuse(row, text("续发期数"), row.value("XFQS"),
                      text("银行间市场续发期数必须是整数，且取值范围[0,9999]"));
    }
    // Rewrites the cell as checkIssue does for ZQGB: "5000.75" goes on as "5000".
    if (!cutAmount(row.cell("LTGB"))) {
        return refuse(row, text("流通股本"), row.value("LTGB"), text("流通股本超出长度范围(12)或不是一个正整数"));
    }
    return true;
}
