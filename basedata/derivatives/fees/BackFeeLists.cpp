/*
 * Supplies the texts, lists and lookups that the fee windows build on. Company and currency come
 * from SQL reads of a single value, and the fund and combi items from the common picker lists with
 * an "all" entry put first. The two notice functions differ only in where a field's value is read
 * and leave the layout to one builder. ShiftDecimal works on the digits as text, without floating
 * point. No result is kept between calls, so each lookup runs its SQL again.
 */
#include "basedata/derivatives/fees/BackFeeLists.h"

#include <functional>

#include <QRegularExpression>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/CachedLists.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

namespace {

// The order here is the order of the values in a notice, so moving, adding or dropping a name
// shifts every value after it. L_ORG_ID, also a key column of TFEE, is not among them.
const char* const kNoticeFields[] = {"L_FUND_ID",
                                     "VC_SEAT_ID",
                                     "VC_STOCKHOLDER_ID",
                                     "C_FEE_TYPE",
                                     "VC_INTER_CODE",
                                     "C_STOCK_TYPE",
                                     "C_MARKET_NO",
                                     "C_BUSIN_CLASS",
                                     "C_ENTRUST_DIRECTION",
                                     "C_STOCK_COUNT",
                                     "EN_MIN",
                                     "EN_MAX",
                                     "VC_BROKER_NO",
                                     "C_LAUNCH_FLAG",
                                     "C_DMA",
                                     "L_KIND_NO",
                                     "C_CLOSE_DIRECTION",
                                     "VC_TARGET_TYPE",
                                     "L_COMBI_ID"};

QString notice(const std::function<QString(const QString&)>& value) {
    QString text = QStringLiteral("TFEE");
    for (const char* field : kNoticeFields) {
        // An empty value still adds its '|', so the later values keep their positions. Fund 12
        // with seat "tolva" starts the text as "TFEE|12|tolva|".
        text += u'|' + value(QString::fromLatin1(field));
    }
    return text;
}

} // namespace

QString FeeOperatorOrg() {
    return ExecuteSQL(QStringLiteral("select to_char(l_org_id) from toperator where l_operator_no=") +
                      ColumnLiteral(false, GetLoginOperNo()))
        .toString();
}

QString FeeCurrency(const QString& interCode, const QString& kind, const QString& market) {
    // The three sources exclude each other: once a real inner code is given, its result is
    // returned even when empty, and kind and market are not tried.
    if (!interCode.isEmpty() && interCode != QLatin1String(kFeeAnyValue)) {
        return ExecuteSQL(QStringLiteral("select a.vc_currency_no from tstockinfo a where a.vc_inter_code =") +
                          QuotedStr(interCode))
            .toString();
    }
    if (!kind.isEmpty() && kind != u"0") {
        // Going through a number lets nothing but an integer into the SQL text; a kind that is no
        // number becomes 0.
        const QString number = QString::number(kind.toLongLong());
        return ExecuteSQL(QStringLiteral("select nvl(d.vc_fee_currency_no,'') from tfuturesinfo c, tmavufuturesinfo d"
                                         "\r\n where c.vc_inter_code=d.vc_inter_code and c.l_kind_no =") +
                          number +
                          QStringLiteral("\r\n union all\r\n select nvl(a.vc_fee_currency_no,'') from "
                                         "tmavuoptionproperty a where a.l_kind_no =") +
                          number)
            .toString();
    }
    return ExecuteSQL(QStringLiteral("select m.vc_currency_no from tmarketinfo m where m.c_market_no=") +
                      QuotedStr(market))
        .toString();
}

QString FeeRowNotice(const TQmDataSet* dataSet) {
    return notice([dataSet](const QString& field) { return dataSet->FieldByName(field)->AsString(); });
}

QString FeeKeyNotice(const QString& keyText) {
    return notice([&keyText](const QString& field) { return KeyTextValue(keyText, field); });
}

QStringList FeeFundItems() {
    return QStringList{QStringLiteral("-1|所有") + GetFundCaption()} + PairItems(FundPairs());
}

QStringList FeeCombiItems(const QString& funds) {
    QStringList limit = funds.split(u',', Qt::SkipEmptyParts);
    // -1 is the "all" entry and no fund id, so its presence anywhere, as in "-1,12", drops the
    // whole limit.
    if (limit.contains(QStringLiteral("-1"))) {
        limit.clear();
    }
    QStringList items{QStringLiteral("-1|所有") + GetCombiCaption() + QStringLiteral("|-1")};
    for (const RCombi& combi : listedCombis(limit, {}, lmAll)) {
        items.append(combi.vc_combi_no + u'|' + combi.vc_combi_name + u'|' + QString::number(combi.l_combi_id));
    }
    return items;
}

// Moves the decimal point through the digits. For "0.3" and -3 the digits are "03" and the point
// goes from 1 to -2; two zeros in front give "0003" with the point at 0, read as "0.0003". For
// "1.5" and 3 the point goes to 4, and two zeros behind give "1500".
QString ShiftDecimal(const QString& text, int power) {
    static const QRegularExpression plain(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = plain.match(text.trimmed());
    // The pattern also matches empty text, a lone sign and a lone point, so at least one digit is
    // required besides.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())) {
        return text;
    }
    QString digits = match.captured(2) + match.captured(3);
    int point = int(match.captured(2).size()) + power;
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    } else if (point > digits.size()) {
        digits.append(QString(point - digits.size(), u'0'));
    }
    QString whole = digits.left(point);
    QString fraction = digits.mid(point);
    while (whole.size() > 1 && whole.startsWith(u'0')) {
        whole.remove(0, 1);
    }
    if (whole.isEmpty()) {
        whole = QStringLiteral("0");
    }
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    const QString number = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // Zero loses its minus, so "-0.00" gives "0", and a plus sign is dropped.
    return number == u"0" || match.captured(1) != u"-" ? number : u'-' + number;
}
