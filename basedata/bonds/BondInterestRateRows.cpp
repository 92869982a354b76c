/*
 * Turns one imported row of a floating-rate bond into either a refusal or SQL.
 * CheckBondInterestRate tests the row, looks up its InterCode on the way and leaves the date and
 * figures to checkValues; the first failing test decides the refusal. BondInterestRateSQL expects
 * a row that has passed, since it uses InterCode and puts the fields into its statements without
 * testing them again.
 */
#include "basedata/bonds/BondInterestRateRows.h"

#include <QStringList>

#include "basedata/bonds/BondSchedules.h"
#include "import/QmImportPublic.h"

namespace {

TRowRefusal checkValues(const TBondInterestRateInfo& row) {
    if (!IsValidDateInt(row.StartDate)) {
        return FieldFault(QStringLiteral("起息日期"), row.StartDate,
                          QStringLiteral("起息日期不是一个有效的日期(YYYYMMDD"));
    }
    // The text must be a number before its range is compared: "abc" stops here, while "10" gets
    // through and is refused by the range test below.
    if (!IsValidFloat(row.Rate)) {
        return FieldFault(QStringLiteral("年利率"), row.Rate, QStringLiteral("年利率不是一个有效的实数"));
    }
    if (!NumberInRange(row.Rate, 0, 9.999999)) {
        return FieldFault(QStringLiteral("年利率"), row.Rate, QStringLiteral("年利率不能大于9.999999,并且不能小于0"));
    }
    if (!row.BasicRateType.isEmpty() && !IsDictItem(40361, row.BasicRateType)) {
        return FieldFault(QStringLiteral("基准类别"), row.BasicRateType, QStringLiteral("基准类别不存在"));
    }
    // A blank spread is allowed and ends the checks as passed; the two tests below apply only to a
    // given one.
    if (row.BasicSpread.isEmpty()) {
        return std::nullopt;
    }
    if (!IsValidFloat(row.BasicSpread)) {
        return FieldFault(QStringLiteral("基本利差"), row.BasicSpread, QStringLiteral("基本利差不是一个有效的实数"));
    }
    if (!NumberInRange(row.BasicSpread, -9.99999999, 9.99999999)) {
        return FieldFault(QStringLiteral("基本利差"), row.BasicSpread,
                          QStringLiteral("基本利差不在取值范围[-9.99999999,9.99999999]内"));
    }
    return std::nullopt;
}

} // namespace

TRowRefusal CheckBondInterestRate(TBondInterestRateInfo& row, const TBondPropertyRows& bonds) {
    if (row.Code.isEmpty() || row.Market.isEmpty() || row.Rate.isEmpty()) {
        return PlainFault(QStringLiteral("数据有误:第") + QString::number(row.Row) +
                          QStringLiteral("行:数据不完整,必须至少包含债券代码、交易市场和年利率字段!"));
    }
    if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")}.contains(
            row.Market)) {
        return FieldFault(QStringLiteral("交易市场"), row.Market, QStringLiteral("交易市场不存在"));
    }
    row.InterCode = StockInfoB(row.Code, row.Market).vc_inter_code;
    if (row.InterCode.isEmpty()) {
        return FieldFault(QStringLiteral("债券"), row.Code, QStringLiteral("债券不存在"));
    }
    // This comes before the call of Row below, so the interest type is read only for a bond the
    // run's properties hold.
    if (!bonds.Contains(row.InterCode)) {
        return FieldFault(QStringLiteral("债券"), row.InterCode, QStringLiteral("债券信息表中无此债券内码"));
    }
    const QString interestType = bonds.Row(row.InterCode).InterestType;
    if (interestType != u"2") {
        return FieldFault(QStringLiteral("债券,利率类型"), row.Code + u',' + interestType,
                          QStringLiteral("利率类型不是2-浮动利率"));
    }
    return checkValues(row);
}

QString BondInterestRateSQL(const TBondInterestRateInfo& row, const TBondPropertyRows& bonds, TQMADOQuery& query) {
    const QString code = QuotedStr(row.InterCode);
    const QString day = SqlInteger(row.StartDate);
    const QString rate = SqlNumber(row.Rate);
    // Bond and start date together identify a stored rate. The count and the update share this
    // condition, and the choice between update and insert is made while the text is built.
    const QString key =
        QStringLiteral(" where vc_inter_code = ") + code + QStringLiteral(" and l_rate_begin_date = ") + day;
    QString sql =
        FetchSQL(query, QStringLiteral("select count(*) from tbondrate") + key).toInt() > 0
            ? QStringLiteral("update tbondrate set en_year_rate = ") + rate + key + u';'
            : QStringLiteral("insert into tbondrate (vc_inter_code, l_rate_begin_date, en_year_rate) values (") + code +
                  u',' + day + u',' + rate + QStringLiteral(");");
    QStringList changes;
    if (!row.BasicRateType.isEmpty()) {
        changes.append(QStringLiteral("c_basic_rate_type = ") + QuotedStr(row.BasicRateType));
    }
    if (!row.BasicSpread.isEmpty()) {
        changes.append(QStringLiteral("en_basic_rate = ") + SqlNumber(row.BasicSpread));
    }
    // The bond's own rate changes only when the row's date equals its BeginCalDate, compared as
    // texts. With BeginCalDate 20240301, a row dated 20240301 sets it, and one dated 20250301
    // touches tbondrate alone.
    if (day == bonds.Row(row.InterCode).BeginCalDate) {
        changes.append(QStringLiteral("en_year_rate = ") + rate);
    }
    // With nothing to change, the code is set to itself, because an update with an empty set list
    // would not be valid SQL.
    if (changes.isEmpty()) {
        changes.append(QStringLiteral("vc_inter_code = ") + code);
    }
    return sql + QStringLiteral("update tbondproperty set ") + changes.join(QStringLiteral(", ")) +
           QStringLiteral(" where vc_inter_code = ") + code + u';';
}
