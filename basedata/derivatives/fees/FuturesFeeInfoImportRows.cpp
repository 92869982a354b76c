/*
 * Turns one row of a fee import sheet into a checked setting and then into the tfee statement that
 * stores or deletes it. The lookups come first: the rows of FeeLookupSQL go one at a time through
 * AddFeeLookup into a TFeeLookups. FeeRowOf then reads a sheet row by column position, and
 * CheckFeeRow tests it against the lookups while filling in the ids and defaults that the later
 * steps read. Only after that are FeeMatchKey and FeeRowSQL meaningful, because both use the
 * resolved fund and kind rather than the codes in the sheet. A fault with an empty Message means
 * that no fault was found.
 */
#include "basedata/derivatives/fees/FuturesFeeInfoImportRows.h"

#include <functional>

#include "basedata/derivatives/fees/BackFeeLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/QmImportPublic.h"

// The order is the sheet's column order. FeeRowOf assigns cells by the same 21 positions and
// FeeMemoLines describes them in the same order, so a column added or moved here must be added or
// moved in both of those too.
const char* const kFeeColumnNames[21] = {"GSXH", "JJDM", "SCDM", "SFLB",      "WTFX",      "PCFX",   "ZQLB",
                                         "QHPZ", "QSBH", "JEZX", "JEZD",      "CJSLBL",    "CJJEBL", "CJMZBL",
                                         "ZGFY", "ZDFY", "YXBZ", "YHHCJSLBL", "YHHCJJEBL", "YWFL",   "FYJD"};

namespace {

// Upper bound written by insertSQL when a row has none. It is text because it goes into the
// statement as it stands, and it equals the largest bound that checkAmounts accepts.
const char* const kBandMax = "999999999999.99";

/// A fault of a numeric field, or none: a given value (or any value when `required`) must be a number from
/// `min` to `max`.
TFeeRowFault numberFault(const QString& value, const char* caption, double min, double max, const char* range,
                         bool required) {
    // An optional field left empty is no fault, which lets updateSQL leave the column alone and
    // insertSQL use its fallback.
    if (value.isEmpty() && !required) {
        return {};
    }
    if (!QmImportPublic::IsValidFloat(value)) {
        return {QString::fromUtf8(caption), QStringLiteral("不是一个有效的实数"), value};
    }
    const double number = value.toDouble();
    // Both ends are allowed: with a range of 0 to 1, "1" passes and "1.01" is a fault. The range
    // text is only for the message, so it has to be kept in step with min and max by hand.
    if (number < min || number > max) {
        return {QString::fromUtf8(caption), QStringLiteral("不在取值范围[") + QLatin1String(range) + u']', value};
    }
    return {};
}

// A fault whose message is already a whole sentence, so caption and value stay empty. It serves
// the checks that compare two fields, where no single field is to blame.
TFeeRowFault plain(const QString& line) {
    return {QString(), line, QString()};
}

// The fallback goes into the statement unchanged, so it must be valid SQL by itself, such as 0 or
// null.
QString number(const QString& value, const char* fallback) {
    return value.isEmpty() ? QLatin1String(fallback) : ColumnLiteral(false, value);
}

// The fallback isn't quoted here and must bring its own quotes: "'4'" and not "4".
QString quoted(const QString& value, const char* fallback) {
    return value.isEmpty() ? QLatin1String(fallback) : QuotedStr(value);
}

/// The condition of a stored setting's 14 match values; the company comes before the business class in a
/// delete.
QString matchCondition(const TFuturesFeeInfo& row, bool orgFirst) {
    // These conditions cover the same 14 values that FeeMatchKey joins. If one were dropped here,
    // a row matched on 14 values could update or delete several settings that differ only in the
    // dropped one.
    QString text =
        QStringLiteral("l_fund_id = ") + ColumnLiteral(false, row.Fund) + QStringLiteral(" and c_market_no = ") +
        QuotedStr(row.Market) + QStringLiteral(" and vc_seat_id = ") + QuotedStr(row.Seat) +
        QStringLiteral(" and c_fee_type = ") + QuotedStr(row.FeeType) + QStringLiteral(" and c_entrust_direction = ") +
        QuotedStr(row.Direction) + QStringLiteral(" and c_close_direction = ") + QuotedStr(row.CloseDirection) +
        QStringLiteral(" and c_stock_type =") + QuotedStr(row.StockType) + QStringLiteral(" and l_kind_no = ") +
        QuotedStr(row.Kind) + QStringLiteral(" and vc_broker_no = ") + QuotedStr(row.Broker) +
        QStringLiteral(" and en_min = ") + QuotedStr(row.Min) + QStringLiteral(" and en_max =") + QuotedStr(row.Max) +
        QStringLiteral(" and l_combi_id =") + ColumnLiteral(false, row.Combi);
    const QString busin = QStringLiteral(" and C_BUSIN_CLASS =") + QuotedStr(row.BusinClass);
    const QString org = QStringLiteral(" and L_ORG_ID =") + ColumnLiteral(false, row.Org);
    // All parts are joined by "and", so the order changes the text of the statement but not the
    // rows it selects.
    return text + (orgFirst ? org + busin : busin + org);
}

QString updateSQL(const TFuturesFeeInfo& row, const QString& businessDate) {
    // The date is set in every update. That keeps the statement valid when no rate is given, and
    // lets each optional column below start with a comma.
    QString text = QStringLiteral("update tfee set L_MODIFY_DATE = ") + ColumnLiteral(false, businessDate);
    const std::pair<const char*, const QString*> given[] = {
        {",en_amount_ratio=", &row.AmountRatio},
        {",en_balance_ratio=", &row.BalanceRatio},
        {",en_face_value_ratio=", &row.FaceValueRatio},
        {",en_minimum_fee=", &row.LowestFee},
        {",en_maximum_fee=", &row.HighestFee},
        {",EN_PREFERENCE_AMOUNT_RATIO=", &row.PreferenceAmountRatio},
        {",EN_PREFERENCE_BALANCE_RATIO=", &row.PreferenceBalanceRatio}};
    // Only values given in the sheet are written, so an empty cell keeps what is stored. With an
    // amount ratio of 0.1 and the other six empty, just en_amount_ratio is added after the date; a
    // given "0" isn't empty and does overwrite the stored rate.
    for (const auto& [column, value] : given) {
        if (!value->isEmpty()) {
            text += QLatin1String(column) + ColumnLiteral(false, *value);
        }
    }
    return text + QStringLiteral(" where ") + matchCondition(row, false) + u';';
}

QString insertSQL(const TFuturesFeeInfo& row, const QString& businessDate) {
    // The values are matched to the column list below by position alone, 31 of each, so a change
    // to one list needs the same change at the same place in the other. Note that the highest fee
    // comes before the lowest, as EN_MAXIMUM_FEE does before EN_MINIMUM_FEE. Missing preferential
    // ratios become null and not 0, which keeps "not given" apart from a rate of zero.
    const QStringList values{ColumnLiteral(false, row.Fund),
                             QuotedStr(row.Seat),
                             QStringLiteral("'tolva'"),
                             QuotedStr(row.FeeType),
                             QStringLiteral("'tolva'"),
                             QuotedStr(row.StockType),
                             QuotedStr(row.Market),
                             number(row.BalanceRatio, "0"),
                             number(row.FaceValueRatio, "0"),
                             number(row.HighestFee, "0"),
                             number(row.LowestFee, "0"),
                             QStringLiteral("'1'"),
                             ColumnLiteral(false, businessDate),
                             number(row.Min, "0"),
                             number(row.Max, kBandMax),
                             quoted(row.BusinClass, "'4'"),
                             QStringLiteral("'1'"),
                             QuotedStr(row.Direction),
                             quoted(row.Broker, "'0'"),
                             QStringLiteral("'0'"),
                             QStringLiteral("'0'"),
                             number(row.AmountRatio, "0"),
                             QStringLiteral("'0'"),
                             ColumnLiteral(false, row.Kind),
                             QuotedStr(row.CloseDirection),
                             number(row.PreferenceAmountRatio, "null"),
                             number(row.PreferenceBalanceRatio, "null"),
                             ColumnLiteral(false, row.Combi),
                             QStringLiteral("'0'"),
                             number(row.Org, "0"),
                             quoted(row.Precision, "'1'")};
    return QStringLiteral(
               "insert into tfee (L_FUND_ID,VC_SEAT_ID,VC_STOCKHOLDER_ID,C_FEE_TYPE,VC_INTER_CODE,C_STOCK_TYPE,"
               "C_MARKET_NO,EN_BALANCE_RATIO,EN_FACE_VALUE_RATIO,EN_MAXIMUM_FEE,EN_MINIMUM_FEE,C_SHARE_FLAG,"
               "L_MODIFY_DATE,EN_MIN,EN_MAX,C_BUSIN_CLASS,C_STOCK_COUNT,C_ENTRUST_DIRECTION,VC_BROKER_NO,"
               "C_LAUNCH_FLAG,C_DMA,EN_AMOUNT_RATIO,C_CALC_MODE,L_KIND_NO,C_CLOSE_DIRECTION,"
               "EN_PREFERENCE_AMOUNT_RATIO,EN_PREFERENCE_BALANCE_RATIO,l_combi_id,VC_TARGET_TYPE,L_ORG_ID,"
               "C_FEE_PRECISION_TYPE) values (") +
           values.join(u',') + QStringLiteral(");");
}

/// The checks of the market-bound fields, steps 1 to 12.
TFeeRowFault checkCodes(TFuturesFeeInfo& row, const TFeeLookups& lookups, bool futures) {
    // The checks stop at the first fault, and by then the row may be partly filled in. A row that
    // returned a fault shouldn't be used for a match key or a statement.
    if (!lookups.Funds.contains(row.FundCode)) {
        return {QStringLiteral("基金代码"), QStringLiteral("找不到对应的基金信息"), row.FundCode};
    }
    // From here on the fund's id stands beside its code. The code "-1" for all funds resolves to
    // the id "-1", through the extra row that FeeLookupSQL adds.
    row.Fund = lookups.Funds.value(row.FundCode);
    if (!lookups.Markets.contains(row.Market)) {
        return {QStringLiteral("市场代码"), QStringLiteral("不支持导入"), row.Market};
    }
    // The added commas make the search below compare whole entries: with classes "4,7" the text is
    // ",4,7,", where ",7," is found but ",47," is not.
    const QString classes = u',' + lookups.Markets.value(row.Market) + u',';
    // A futures row may leave the class out and gets "4" without a look at the market's class
    // list. In other markets an empty class is a fault, and a class that is given must be in the
    // list whatever the market.
    if (row.BusinClass.isEmpty() && futures) {
        row.BusinClass = QStringLiteral("4");
    } else if (row.BusinClass.isEmpty()) {
        return {QStringLiteral("市场代码,业务分类"), QStringLiteral("业务分类不能为空"), row.Market + u','};
    } else if (!classes.contains(u',' + row.BusinClass + u',')) {
        return {QStringLiteral("市场代码,业务分类"), QStringLiteral("市场不支持此业务分类"),
                row.Market + u',' + row.BusinClass};
    }
    // No sheet column holds a seat, so each imported setting gets the any-value seat. It has to be
    // set before the match key is built, since the seat is one of the 14 values.
    row.Seat = QLatin1String(kFeeAnyValue);
    if (!lookups.FeeTypes.contains(row.FeeType)) {
        return {QStringLiteral("收费类别"), QStringLiteral("在数据字典[10028]中找不到对应项"), row.FeeType};
    }
    // "!" means that the direction isn't distinguished, and it passes without a lookup. Other
    // directions are valid per market, hence the key of market, '|' and direction.
    if (row.Direction != u"!" && !lookups.Directions.contains(row.Market + u'|' + row.Direction)) {
        return {QStringLiteral("市场代码,委托方向"), QStringLiteral("在委托方向表中找不到对应项"),
                row.Market + u',' + row.Direction};
    }
    if (futures && !QStringList{"0", "1", "2"}.contains(row.CloseDirection)) {
        return {QStringLiteral("平仓方向"),
                QStringLiteral("在市场代码[") + row.Market + QStringLiteral("]只能是0-不区分,1-平今,2-平昨"),
                row.CloseDirection};
    }
    row.CloseDirection = QStringLiteral("0");
    // This narrows futures rows to three types but doesn't replace the lookup below: "R" must also
    // be listed for the row's own market.
    if (futures && !QStringList{"R", "v", "17"}.contains(row.StockType)) {
        return {QStringLiteral("证券类别"),
                QStringLiteral("在市场代码[") + row.Market +
                    QStringLiteral("]只能是R-股指期货,v-商品期货,17-金融期货,不能为空"),
                row.StockType};
    }
    // Only rows of other markets can get here with an empty type, as the futures check above has
    // already refused it.
    if (row.StockType.isEmpty()) {
        return {QStringLiteral("证券类别"), QStringLiteral("不能为空!"), QString()};
    }
    if (!lookups.StockTypes.contains(row.Market + u'|' + row.StockType)) {
        return {QStringLiteral("市场代码,证券类别"), QStringLiteral("找不到对应的证券类别"),
                row.Market + u',' + row.StockType};
    }
    // Outside futures the kind is "0" whatever the sheet's kind column holds. For futures the code
    // is looked up together with its market, and the kind number found is what the statements
    // store.
    if (!futures) {
        row.Kind = QStringLiteral("0");
    } else if (lookups.Kinds.contains(row.Market + u'|' + row.KindCode)) {
        row.Kind = lookups.Kinds.value(row.Market + u'|' + row.KindCode);
    } else {
        return {QStringLiteral("市场代码,期货品种"), QStringLiteral("找不到对应的期货品种"),
                row.Market + u',' + row.KindCode};
    }
    // An empty broker becomes the default broker "0" without a lookup. A "0" typed in the sheet
    // passes too, because FeeLookupSQL adds that broker to the list.
    if (row.Broker.isEmpty()) {
        row.Broker = QStringLiteral("0");
    } else if (!lookups.Brokers.contains(row.Broker)) {
        return {QStringLiteral("券商编号"), QStringLiteral("找不到对应的券商信息"), row.Broker};
    }
    return {};
}

/// The checks of the amounts and rates, steps 13 to 28.
TFeeRowFault checkAmounts(TFuturesFeeInfo& row, const TFeeLookups& lookups) {
    // Both bounds are required, so the comparison that follows can rely on two readable numbers.
    for (const auto& [value, caption] : {std::pair{&row.Min, "金额区间最小"}, std::pair{&row.Max, "金额区间最大"}}) {
        if (TFeeRowFault fault = numberFault(*value, caption, 0, 999999999999.99, "0,999999999999.99", true);
            !fault.Message.isEmpty()) {
            return fault;
        }
    }
    const QString rowText = QString::number(row.RowNo);
    // Equal bounds pass; only a maximum below the minimum is refused, for example 100 to 50.
    if (row.Max.toDouble() < row.Min.toDouble()) {
        return plain(QStringLiteral("第") + rowText + QStringLiteral("行出错: 金额区间最大[") + row.Max +
                     QStringLiteral("]小于金额区间最小[") + row.Min + QStringLiteral("],请检查!"));
    }
    // The amount ratio may go up to 1000000, while the balance and face value ratios are fractions
    // up to 1: 10% is entered as 0.1, and an entry of 10 is refused. All five may be empty.
    const struct {
        const QString* value;
        const char* caption;
        double max;
        const char* range;
    } rates[] = {{&row.AmountRatio, "成交数量比例", 1000000, "0,1000000"},
                 {&row.BalanceRatio, "成交金额比例", 1, "0,1"},
                 {&row.FaceValueRatio, "成交面值比例", 1, "0,1"},
                 {&row.HighestFee, "最高费用", 9999999999.99, "0,9999999999.99"},
                 {&row.LowestFee, "最低费用", 9999999999.99, "0,9999999999.99"}};
    for (const auto& rate : rates) {
        if (TFeeRowFault fault = numberFault(*rate.value, rate.caption, 0, rate.max, rate.range, false);
            !fault.Message.isEmpty()) {
            return fault;
        }
    }
    // The two fees are compared only when both are given and neither is the text "0". A lowest fee
    // of 5 with a highest of 3 is a fault, but 5 with a highest of "0" passes.
    if (!row.LowestFee.isEmpty() && !row.HighestFee.isEmpty() && row.LowestFee != u"0" && row.HighestFee != u"0" &&
        QmImportPublic::FormattedStrToFloat(row.LowestFee) > QmImportPublic::FormattedStrToFloat(row.HighestFee)) {
        return plain(QStringLiteral("第") + rowText + QStringLiteral("行出错：最高费用[") + row.HighestFee +
                     QStringLiteral("]小于最低费用[") + row.LowestFee + QStringLiteral("],请检查!"));
    }
    // An empty flag counts as valid. FeeRowSQL later looks only for "2", the mark for deletion.
    if (row.Valid.isEmpty()) {
        row.Valid = QStringLiteral("1");
    } else if (row.Valid != u"1" && row.Valid != u"2") {
        return {QStringLiteral("是否有效"), QStringLiteral("取值有误，取值范围1-有效，2-无效,不提供则按照有效处理"),
                row.Valid};
    }
    if (TFeeRowFault fault =
            numberFault(row.PreferenceAmountRatio, "优惠后成交数量比例", 0, 1000000, "0,1000000", false);
        !fault.Message.isEmpty()) {
        return fault;
    }
    if (TFeeRowFault fault = numberFault(row.PreferenceBalanceRatio, "优惠后成交金额比例", 0, 1, "0,1", false);
        !fault.Message.isEmpty()) {
        return fault;
    }
    // A company left empty in the sheet arrives here as "0", so it passes only if a company with
    // the number 0 was loaded.
    if (!lookups.Orgs.contains(row.Org)) {
        return {QStringLiteral("公司序号"), QStringLiteral("找不到对应的公司信息"), row.Org};
    }
    // Exactly one of the three rounding rules: "2.0" or "1.5" would break the statement's one-character column.
    if (!row.Precision.isEmpty() && !QStringList{"1", "2", "3"}.contains(row.Precision)) {
        return {QStringLiteral("费用精度"), QStringLiteral("不在取值范围[1,3]"), row.Precision};
    }
    return {};
}

} // namespace

// Copies the cells into the fields by position, without any check. The row number is kept for the
// messages of checkAmounts.
TFuturesFeeInfo FeeRowOf(const QStringList& cells, int rowNo) {
    TFuturesFeeInfo row;
    row.RowNo = rowNo;
    // The order of these pointers is what ties a cell to its field. Swapping two of them would
    // silently exchange two columns, for instance the highest and the lowest fee.
    QString* const fields[] = {&row.Org,
                               &row.FundCode,
                               &row.Market,
                               &row.FeeType,
                               &row.Direction,
                               &row.CloseDirection,
                               &row.StockType,
                               &row.KindCode,
                               &row.Broker,
                               &row.Min,
                               &row.Max,
                               &row.AmountRatio,
                               &row.BalanceRatio,
                               &row.FaceValueRatio,
                               &row.HighestFee,
                               &row.LowestFee,
                               &row.Valid,
                               &row.PreferenceAmountRatio,
                               &row.PreferenceBalanceRatio,
                               &row.BusinClass,
                               &row.Precision};
    // QStringList::value returns an empty string past the end, so a row with fewer than 21 cells
    // is read as if its last cells were empty.
    for (int i = 0; i < 21; ++i) {
        *fields[i] = cells.value(i);
    }
    // The company is later looked up as exact text, so blanks around the number would make a known
    // company fail.
    row.Org = row.Org.trimmed();
    if (row.Org.isEmpty()) {
        row.Org = QStringLiteral("0");
    }
    // Trimmed because checkAmounts accepts exactly "1", "2" or "3"; with the default set here, an
    // empty cell ends up as "1".
    row.Precision = row.Precision.trimmed();
    if (row.Precision.isEmpty()) {
        row.Precision = QStringLiteral("1");
    }
    return row;
}

// Identifies a row by the codes of the sheet, so it needs no lookups. CheckFeeRow fills in
// defaults such as an empty broker becoming "0", so keys are comparable only when taken at the
// same stage, all before the check or all after it. The 0x1f separator keeps neighbouring fields
// apart: "1" and "23" don't give the same key as "12" and "3".
QString FeeRowKey(const TFuturesFeeInfo& row) {
    return QStringList{row.FundCode,  row.Market,     row.FeeType, row.Direction, row.CloseDirection,
                       row.StockType, row.KindCode,   row.Broker,  row.Combi,     row.Min,
                       row.Max,       row.BusinClass, row.Org}
        .join(QChar(0x1f));
}

// Loads the lists in one query. The first column tells AddFeeLookup which list a row belongs to,
// so its numbers and the cases there must be changed together. The branches of a union need
// matching column types, which is why numeric ids go through to_char. The rows from dual add
// values that are valid without a table row: the default broker, the default seat and the fund
// "-1".
QString FeeLookupSQL() {
    return QStringLiteral(
        "select l_class, vc_no, vc_item, vc_code, vc_name from ("
        "select 1 l_class, '1' vc_no, vc_broker_no vc_item, '' vc_code, vc_broker_name vc_name from tbroker "
        "union all select 1, '1', '0', '', '缺省券商' from dual "
        "union all select 2, to_char(l_dictionary_no), c_lemma_item, '', vc_item_name from tdictionary "
        "where l_dictionary_no = 10028 and c_lemma_item <> '!' "
        "union all select 3, c_market_no, c_entrust_direction, '', vc_direction_name from tentrustdirection "
        "union all select 4, c_market_no, to_char(l_kind_no), vc_kind_code, vc_kind_name from tfuturekind "
        "union all select 5, c_market_no, vc_seat_id, '', vc_seat_name from tseat where c_market_no = '7' "
        "union all select 5, '7', 'tolva', '', '默认席位' from dual "
        "union all select 6, to_char(l_fund_id), '', vc_fund_code, vc_fund_name from tfundinfo "
        "union all select 6, '-1', '', '-1', '所有基金' from dual "
        "union all select 7, c_market_no, vc_seat_id, '', vc_seat_name from tseat "
        "union all select 8, c_market_no, vc_busin_classes, '', vc_market_name from tmarketinfo "
        "union all select 9, c_market_no, c_stock_type, '', '' from tstocktype "
        "union all select 10, to_char(l_org_id), '', vc_org_code, vc_org_name from torganizationinfo"
        ") order by l_class, vc_no, vc_code, vc_item");
}

// Sorts one result row into its list by the class number in the first column. Call it for each row
// of FeeLookupSQL before the first CheckFeeRow, since a code that isn't loaded yet is reported as
// unknown.
void AddFeeLookup(TFeeLookups& lookups, const QStringList& row) {
    const QString no = row.value(1);
    const QString item = row.value(2);
    const QString code = row.value(3);
    switch (row.value(0).toInt()) {
    case 1:
        lookups.Brokers.insert(item);
        break;
    case 2:
        lookups.FeeTypes.insert(item);
        break;
    case 3:
        lookups.Directions.insert(no + u'|' + item);
        break;
    case 4:
        // The value is the kind number and the key uses the kind code, because the sheet gives the
        // code and tfee stores the number.
        lookups.Kinds.insert(no + u'|' + code, item);
        break;
    case 6:
        lookups.Funds.insert(code, no);
        break;
    case 8:
        // The classes are one character each; read as a comma list they are the characters joined by ','.
        lookups.Markets.insert(no, QStringList(item.split(QString(), Qt::SkipEmptyParts)).join(u','));
        break;
    case 9:
        lookups.StockTypes.insert(no + u'|' + item);
        break;
    case 10:
        lookups.Orgs.insert(no);
        break;
    // The seat rows, classes 5 and 7, end here and are dropped, as is a row whose class can't be
    // read, since toInt then gives 0.
    default:
        break;
    }
}

// Checks the row and completes it in place, so it must run before FeeMatchKey and FeeRowSQL.
TFeeRowFault CheckFeeRow(TFuturesFeeInfo& row, const TFeeLookups& lookups, const QString& futuresMarkets) {
    // The market list must begin and end with a comma, as in ",a,b,". Without the outer commas its
    // first and last markets would not be recognised as futures markets.
    const bool futures = futuresMarkets.contains(u',' + row.Market + u',');
    TFeeRowFault fault = checkCodes(row, lookups, futures);
    // The amounts are checked only when the codes are in order, so a row reports one fault at a
    // time.
    return fault.Message.isEmpty() ? checkAmounts(row, lookups) : fault;
}

// Builds the key that tells whether an imported row and a stored setting are the same. The values
// must come in the order used by the overload below, with the band bounds at positions 9 and 10.
// The list needs at least 11 entries, because writing through the index doesn't extend it.
QString FeeMatchKey(const QStringList& values) {
    QStringList key = values;
    // The band bounds compare as numbers: "0" and "0.00" are one bound.
    for (int bound : {9, 10}) {
        key[bound] = ShiftDecimal(key.value(bound), 0);
    }
    return key.join(QChar(0x1f));
}

// Uses the fund id and kind number, so the row must have passed CheckFeeRow. A stored setting's
// values have to be listed in this same order, or equal settings get different keys.
QString FeeMatchKey(const TFuturesFeeInfo& row) {
    return FeeMatchKey({row.Fund, row.Market, row.Seat, row.FeeType, row.Direction, row.CloseDirection, row.StockType,
                        row.Kind, row.Broker, row.Min, row.Max, row.Combi, row.BusinClass, row.Org});
}

// Whether the row is matched is decided by the caller. A matched row gives a delete when its flag
// is "2" and an update otherwise; an unmatched row gives an insert, or nothing when its flag is
// "2".
QString FeeRowSQL(const TFuturesFeeInfo& row, bool matched, const QString& businessDate) {
    if (matched) {
        return row.Valid == u"2" ? QStringLiteral("delete tfee where ") + matchCondition(row, true) + u';'
                                 : updateSQL(row, businessDate);
    }
    // With no stored setting there is nothing to delete, so the result is an empty string, which
    // the caller must not run as a statement.
    return row.Valid == u"2" ? QString() : insertSQL(row, businessDate);
}

QStringList FeeMemoLines() {
    QStringList lines{QStringLiteral("费用信息导入接口说明："),
                      QStringLiteral("      EXCEL文件：*.xls;*.xlsx  Tarnel自定义格式               文件名："
                                     "FeeInfo_YYYYMMDD.XLS")};
    // Each entry holds the caption, the column name, whether it is required, and the explanation.
    // The column number isn't stored but counted in the loop below, so the order of the entries
    // matters.
    const char* const columns[][4] = {
        {"公司序号", "GSXH", "Y", "公司信息维护对应的公司序号"},
        {"基金代码", "JJDM", "Y", "-1 代表所有基金"},
        {"市场编号", "SCDM", "Y", "交易市场对应的内部编号"},
        {"收费类别", "SFLB", "Y", "数据字典10028项"},
        {"委托方向", "WTFX", "Y", "根据市场取得对应的委托方向,以及“!”不区分方向"},
        {"平仓方向", "PCFX", "N", "0-不区分，1-平今，2-平昨（必须提供）; 其他：0-不区分（可以不提供）"},
        {"证券类别", "ZQLB", "Y", "R-股指期货,v-商品期货,17-金融期货;其他从证券类别表中获取"},
        {"期货品种", "QHPZ", "Y", "从 品种表中取值 TFUTUREKIND（品种代码）"},
        {"券商编号", "QSBH", "Y", "对应券商信息表, 缺省是：0-缺省券商"},
        {"金额区间最小", "JEZX", "Y",
         "不同金额有不同的费率(费用)。 最小是开区间，最大是闭区间。金额区间指成交金额，按面值收取的费用不分区间；"
         "不需要按照成交金额区分，则填0"},
        {"金额区间最大", "JEZD", "Y", "最小是开区间，最大是闭区间。不需要按照成交金额区分，则填999999999999.99"},
        {"成交数量比例", "CJSLBL", "N", "例如10%填写为0.1"},
        {"成交金额比例", "CJJEBL", "N", "例如10%填写为0.1"},
        {"成交面值比例", "CJMZBL", "N", "例如10%填写为0.1"},
        {"最高费用", "ZGFY", "N", ""},
        {"最低费用", "ZDFY", "N", ""},
        {"有效标志", "YXBZ", "N", "1-有效 2-无效。无效的则删除"},
        {"优惠后成交数量比例", "YHHCJSLBL", "N", "例如10%填写为0.1"},
        {"优惠后成交金额比例", "YHHCJJEBL", "N", "例如10%填写为0.1"},
        {"业务分类", "YWFL", "N", "除上期所，郑商所，中金所，大商所，能源交易所以外为必填，市场所支持的业务分类"},
        {"费用精度", "FYJD", "N", "1－2位小数四舍五入，2－2位小数向上圆整，3－2位小数向下圆整;默认：1"}};
    int position = 1;
    for (const auto& column : columns) {
        // The first arg call fills %1 and the second fills %2 to %5 in one pass. Done in one pass,
        // a percent sign inside an explanation, such as "10%", can't be taken for a place marker.
        lines.append(QStringLiteral("      %1 %2 %3 %4 %5")
                         .arg(position == 1 ? QStringLiteral("第一列") : QStringLiteral("第%1列").arg(position))
                         .arg(QString::fromUtf8(column[0]), QLatin1String(column[1]), QLatin1String(column[2]),
                              QString::fromUtf8(column[3])));
        ++position;
    }
    lines << QStringLiteral("注意：") << QStringLiteral("1.EXCEL文件以【XLS】对应的字段顺序匹配。")
          << QStringLiteral("2.EXCEL文件第一行为列标题，不能为空，数据从第二行开始。")
          << QStringLiteral("3.EXCEL文件数据中间不能有【空行】。") << QStringLiteral("4.需要安装Microsoft Excel。")
          << QStringLiteral("5.必填项为空则该行导入失败；非必填项为空时新增取默认值，更新时保持原值不变。");
    return lines;
}
