/*
 * Judges one repayment row of an import and turns it into SQL text for tbondpayratio.
 * CheckFaceValueRatio has to come first: it resolves the inter code that FaceValueRatioSQL uses as
 * the key, and its date and number checks stand before the texts that become literals in the
 * statements. The first refusal ends the checks, so a later check may rely on the earlier ones.
 * The cleared codes are shared between the rows and decide which row carries the bond's delete.
 */
#include "basedata/bonds/FaceValueRatioRows.h"

#include "basedata/bonds/BondSchedules.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportPublic.h"
#include "platform/dataset/Field.h"

namespace {

/// An empty optional value as null.
QString orNull(const QString& value, QString (*literal)(const QString&)) {
    // The word null enters the statement without quotes, so the column gets SQL null and not a
    // text or zero.
    return value.isEmpty() ? QStringLiteral("null") : literal(value);
}

TRowRefusal checkBond(const TFaceValueRatioInfo& row, TQMADOQuery& query) {
    static const QString caption = QStringLiteral("交易市场、证券代码");
    const QString bond = row.Market + QStringLiteral("、") + row.Code;
    query.OpenSQL(QStringLiteral("select c_pay_capital_type, c_interest_type_ex from tbondproperty where "
                                 "vc_inter_code = ") +
                  QuotedStr(row.InterCode));
    // Both fields are read before Close and only when a row was found; the refusals come after
    // Close, so none of them leaves the query open.
    const bool found = !query.GetEof();
    const QString payType = found ? query.FieldByName(QStringLiteral("c_pay_capital_type"))->AsString() : QString();
    const QString rateType = found ? query.FieldByName(QStringLiteral("c_interest_type_ex"))->AsString() : QString();
    query.Close();
    if (!found) {
        return FieldFault(caption, bond, QStringLiteral("债券信息表中无此对应的证券代码"));
    }
    // One match is enough: payType 1 with rateType 3 passes, while payType 1 with rateType 1 is
    // refused.
    if (payType != u"2" && rateType != u"2" && rateType != u"3") {
        return FieldFault(caption, bond,
                          QStringLiteral("债券兑付中本金偿还类型必须为[2-提前偿还]或 扩展利率类型为[2-无序利率 或 "
                                         "3-累计利率]."));
    }
    return std::nullopt;
}

TRowRefusal checkValues(const TFaceValueRatioInfo& row) {
    if (!IsValidDateInt(row.PayDate)) {
        return FieldFault(QStringLiteral("兑付日期"), row.PayDate,
                          QStringLiteral("兑付日期不是一个有效的日期(YYYYMMDD)"));
    }
    // The format test stands before the range test, so NumberInRange is reached only with text
    // accepted as a number. The amount below follows the same order, but may be empty.
    if (!IsValidFloat(row.Ratio)) {
        return FieldFault(QStringLiteral("兑付比例"), row.Ratio, QStringLiteral("兑付比例不是一个有效的实数"));
    }
    if (!NumberInRange(row.Ratio, 0, 9.99999999)) {
        return FieldFault(QStringLiteral("兑付比例"), row.Ratio,
                          QStringLiteral("兑付比例不能大于9.99999999,并且不能小于0"));
    }
    if (!row.Amount.isEmpty() && !IsValidFloat(row.Amount)) {
        return FieldFault(QStringLiteral("兑付金额"), row.Amount, QStringLiteral("兑付金额不是一个有效的实数"));
    }
    if (!row.Amount.isEmpty() && !NumberInRange(row.Amount, 0, 9999999999999.999999)) {
        return FieldFault(QStringLiteral("兑付金额"), row.Amount,
                          QStringLiteral("兑付金额不能大于9999999999999.999999,并且不能小于0"));
    }
    // An empty final day is accepted and ends the checks, so a check meant for every row belongs
    // above this line.
    if (row.EndDate.isEmpty()) {
        return std::nullopt;
    }
    if (!IsValidDateInt(row.EndDate)) {
        return FieldFault(QStringLiteral("到期兑付日"), row.EndDate,
                          QStringLiteral("到期兑付日不是一个有效的日期(YYYYMMDD)"));
    }
    // Both texts have passed the YYYYMMDD check, so comparing integers compares days: for a
    // payment on 20240701 a final day of 20240630 is refused, and 20240701 itself passes.
    if (row.EndDate.toInt() < row.PayDate.toInt()) {
        return FieldFault(QStringLiteral("到期兑付日"), row.EndDate,
                          QStringLiteral("到期兑付日不合理,到期兑付日[") + row.EndDate +
                              QStringLiteral("]应不小于兑付日期[") + row.PayDate + u']');
    }
    return std::nullopt;
}

} // namespace

TRowRefusal CheckFaceValueRatio(TFaceValueRatioInfo& row, TQMADOQuery& query) {
    if (row.Code.isEmpty() || row.Market.isEmpty() || row.PayDate.isEmpty() || row.Ratio.isEmpty()) {
        return PlainFault(QStringLiteral("数据有误:第") + QString::number(row.Row) +
                          QStringLiteral("行:数据不完整,必须包含债券代码、交易市场、兑付日期和兑付比例字段"));
    }
    if (!QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")}.contains(
            row.Market)) {
        return FieldFault(QStringLiteral("交易市场"), row.Market, QStringLiteral("交易市场不存在"));
    }
    // An empty inter code is the sign that the security was not found. It must be set before
    // checkBond, which selects the property row by it.
    row.InterCode = StockInfoB(row.Code, row.Market).vc_inter_code;
    if (row.InterCode.isEmpty()) {
        return FieldFault(QStringLiteral("交易市场、证券代码"), row.Market + QStringLiteral("、") + row.Code,
                          QStringLiteral("证券代码不存在"));
    }
    if (TRowRefusal fault = checkBond(row, query)) {
        return fault;
    }
    return checkValues(row);
}

QString FaceValueRatioSQL(const TFaceValueRatioInfo& row, bool overwrite, TClearedCodes& cleared, TQMADOQuery& query) {
    const QString code = QuotedStr(row.InterCode);
    const QString day = SqlInteger(row.PayDate);
    const QString ratio = SqlNumber(row.Ratio);
    const QString amount = orNull(row.Amount, SqlNumber);
    const QString end = orNull(row.EndDate, SqlInteger);
    const QString key = QStringLiteral(" where vc_inter_code = ") + code + QStringLiteral(" and l_pay_date = ") + day;
    // The count and the update share one key, so the row counted is the row updated. Overwrite
    // mode skips the count, as the bond's stored rows are deleted anyway.
    if (!overwrite && FetchSQL(query, QStringLiteral("select count(*) from tbondpayratio") + key).toInt() > 0) {
        return QStringLiteral("update tbondpayratio set en_pay_ratio = ") + ratio +
               QStringLiteral(", en_pay_amount = ") + amount + QStringLiteral(", l_end_date = ") + end + key + u';';
    }
    QString sql;
    // With two rows of one bond, the first yields delete and insert, the second only an insert; a
    // second delete would remove what the first row had just stored.
    if (overwrite && cleared.Clear(row.InterCode)) {
        sql = QStringLiteral("delete from tbondpayratio where vc_inter_code = ") + code + u';';
    }
    return sql +
           QStringLiteral("insert into tbondpayratio (vc_inter_code, l_pay_date, en_pay_ratio, en_pay_amount, "
                          "l_end_date) values (") +
           code + u',' + day + u',' + ratio + u',' + amount + u',' + end + QStringLiteral(");");
}
