/*
 * Reads typed system parameters and builds the SQL fragments and table choices that queries by
 * fund and date depend on. A parameter's text is picked from the organisation row or the general
 * row and then converted to the type of the caller's default; the typed overloads only unwrap that
 * result. The two history functions place a date range against the funds' business dates, which
 * they read through the shared query, and report a refusal in msg. Lists that end up in SQL pass
 * through a number check or quoting first, so bad input raises MavuError before any statement is
 * built from it.
 */
#include "common/z9/Z9Public.h"

#include <array>
#include <cmath>
#include <utility>

#include <QRegularExpression>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/Variant.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

using mavu::common::loginOperator;

namespace {

/// Oracle refuses IN lists of more than 1000 values.
constexpr qsizetype kInListChunk = 1000;
/// Parameter 61094: the longest history range in days, 0 for no limit.
constexpr int kHistoryDaysLimit = 61094;

const QString kDateOrder = QStringLiteral("开始日期不能大于结束日期!");
const QString kCurrentAndHistory = QStringLiteral("不能同时查询当前数据和历史数据!");

double textToFloat(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        throw MavuError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
    return value;
}

/// A value of a numeric IN list, refused unless it is a plain decimal number.
QString checkedNumber(const QString& value) {
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    const QString trimmed = value.trimmed();
    if (!number.match(trimmed).hasMatch()) {
        throw MavuError(QStringLiteral("IN列表的值(%1)不是数字!").arg(value));
    }
    return trimmed;
}

/// The fund ids of a ","-separated list, each checked as an integer and written as one.
QStringList fundIdList(const QString& fundIds) {
    // Each id is rewritten from the parsed integer, so "7, 08" gives "7" and "8". An empty piece
    // is no integer, so "1,,2" raises, and so does an empty text; callers therefore test for an
    // empty list before they come here.
    QStringList ids;
    for (const QString& item : fundIds.split(QLatin1Char(','))) {
        bool ok = false;
        const qlonglong id = item.trimmed().toLongLong(&ok);
        if (!ok) {
            throw MavuError(QStringLiteral("基金序号列表(%1)只能是以逗号分隔的整数!").arg(fundIds));
        }
        ids.append(QString::number(id));
    }
    return ids;
}

// The text starts with " and " and names the column as a.l_fund_id, so it can only follow an
// existing condition in a select that gives tfundinfo the alias a.
QString fundRightCondition(bool withRights) {
    return withRights ? QStringLiteral(" and ") +
                            FundInfo().GetRightLimitSQL(QStringLiteral("a.l_fund_id"), QStringLiteral("1"))
                      : QString();
}

/// The first business date a select of the funds' dates returns, and whether it returned several
/// (the funds stand at different dates). The rows are counted before anything else runs SQL.
std::pair<int, bool> selectBusinessDates(const QString& sql) {
    const int first = ExecuteSQL(sql).toInt();
    return {first, SysPublicQuery()->RecordCount() > 1};
}

/// Parameter 61094 against a history range of `days`; the refusal goes to `msg`.
bool withinHistoryLimit(int days, QString& msg) {
    const QVariant limit = GetSysParameter(kHistoryDaysLimit, QVariant(0));
    // The limit is compared as a floating point number because the parameter may hold a fraction.
    // A range of exactly the limit passes: with 30, the range 20240101 to 20240131 counts 30 days
    // and is accepted, while one day more is refused.
    if (limit.toDouble() != 0 && days > limit.toDouble()) {
        msg = QStringLiteral("开始日期与结束日期间隔超过系统参数历史查询日期间隔所设置的值") + limit.toString() +
              QStringLiteral("天");
        return false;
    }
    return true;
}

} // namespace

QVariant ConvertToDefaultType(const QString& text, const QVariant& defaultValue) {
    switch (defaultValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: {
        bool ok = false;
        const int value = text.toInt(&ok);
        // A text that is no int is tried as a float before it is refused, so for an integer
        // default "12" gives the integer 12 and "12.5" gives 12.5. Whole numbers beyond the int
        // range also come back as floats.
        return ok ? QVariant(value) : QVariant(textToFloat(text));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return textToFloat(text);
    case QMetaType::Bool:
        return text == QLatin1String("1");
    case QMetaType::LongLong: {
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        if (!ok) {
            throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
        return value;
    }
    case QMetaType::QString:
        return text;
    default:
        return QVariant();
    }
}

QString GetFundCaption() {
    return SysParameter().GetValue(60077, QStringLiteral("基金"));
}

QString GetCombiCaption() {
    return SysParameter().GetValue(61057, QStringLiteral("组合"));
}

QString GetCompanyCaption() {
    return SysParameter().GetValue(61020, QStringLiteral("公司"));
}

// The general row is read first because its c_org_flag decides whether an organisation row may
// replace it. An organisation row counts as present when its serial number is not 0; its value
// then wins even when it is empty, without falling back to the general value. Only when neither
// row supplies the text is the default returned unconverted.
QVariant GetSysParameter(int number, const QVariant& defaultValue) {
    const TSysParameter& parameters = SysParameter();
    const RSysParameter row = parameters.GetSysParameter(number);
    QString text;
    bool found = false;
    const bool orgSwitch =
        parameters.OrgIsolation() == QLatin1String("1") || parameters.OrgRightControl() == QLatin1String("1");
    if (orgSwitch && row.c_org_flag == QLatin1String("1")) {
        const RSysParameter_D orgRow = SysParameter_D().GetSysParameter(number, OperatorA(loginOperator()).l_org_id);
        if (orgRow.l_serial_no != 0) {
            text = orgRow.vc_value;
            found = true;
        }
    }
    if (!found) {
        if (row.l_serial_no == 0) {
            return defaultValue;
        }
        text = row.vc_value;
    }
    if (text.isEmpty()) {
        // An empty value would not convert to a number; such defaults stand for it.
        return mavu::isNumericVariant(defaultValue) ? defaultValue : QVariant(QString());
    }
    return ConvertToDefaultType(text, defaultValue);
}

int GetSysParameter(int number, int defaultValue) {
    return GetSysParameter(number, QVariant(defaultValue)).toInt();
}

double GetSysParameter(int number, double defaultValue) {
    return GetSysParameter(number, QVariant(defaultValue)).toDouble();
}

bool GetSysParameter(int number, bool defaultValue) {
    return GetSysParameter(number, QVariant(defaultValue)).toBool();
}

QString GetSysParameter(int number, const QString& defaultValue) {
    return GetSysParameter(number, QVariant(defaultValue)).toString();
}

// Without this overload a literal would choose the bool form, since pointer to bool is a built-in
// conversion and ranks above the one to QString.
QString GetSysParameter(int number, const char* defaultValue) {
    return GetSysParameter(number, QString::fromUtf8(defaultValue));
}

bool HaveExtraRight(const QString& menuNo, const QString& right) {
    return MenuRight().HaveExtraRight(menuNo, right);
}

QString GetStockCodeFieldName(const QString& displayType) {
    static const std::array<const char*, 6> columns = {"vc_report_code", "vc_ric_code",   "vc_bloomberg_code",
                                                       "vc_cusip_code",  "vc_sedol_code", "vc_international_code"};
    const QString type = displayType.isEmpty() ? OperatorA(loginOperator()).c_stockcode_type : displayType;
    bool ok = false;
    const int index = type.toInt(&ok);
    // The length test refuses texts that toInt would still accept, such as "03" or "+3". The digit
    // is the position in the array, so "3" gives vc_cusip_code; reordering the array changes what
    // stored settings mean.
    if (!ok || type.size() != 1 || index < 0 || index >= static_cast<int>(columns.size())) {
        return QString();
    }
    return QString::fromLatin1(columns[static_cast<size_t>(index)]);
}

namespace {

/// The update that sets the mid prices of the rates of the dates `dateCondition` selects: a rate involving
/// USD its direct price, a cross rate the product of its two legs through USD, each leg's `legPrice` per
/// unit. A cross rate needs both legs in the rate's set; it yields nothing (and the direct price is kept)
/// when a leg is missing or the source currency quotes the target directly.
QString midPriceUpdate(const QString& legPrice, const QString& dateCondition) {
    // Example: a EUR to JPY rate quoted per 100 units, with EUR to USD at 1.1 per 1 and USD to JPY
    // at 150 per 1, gets 1.1 / 1 * 150 / 1 * 100 = 16500. The outer nvl turns a missing leg into
    // the direct price, and 1 stands in when that is null too. The update touches all sets of the
    // chosen dates, but both legs come from the same date and set as the rate itself.
    return QStringLiteral("update tcurrencyrate a set a.en_mid_price = "
                          "case when a.vc_currency_source = 'USD' or a.vc_currency_target = 'USD' "
                          "then nvl(a.en_direct_price,1) "
                          "else nvl((select b.%1 / b.l_unit_amount * c.%1 / c.l_unit_amount "
                          "* a.l_unit_amount from tcurrencyrate b, tcurrencyrate c "
                          "where b.l_date = a.l_date and b.l_set_no = a.l_set_no "
                          "and b.vc_currency_source = a.vc_currency_source and b.vc_currency_target = 'USD' "
                          "and c.l_date = a.l_date and c.l_set_no = a.l_set_no "
                          "and c.vc_currency_source = 'USD' and c.vc_currency_target = a.vc_currency_target "
                          "and a.vc_currency_source <> a.vc_currency_target "
                          "and not exists (select 1 from tcurrencyinfo d where d.vc_currency_no = a.vc_currency_source "
                          "and instr(d.vc_direct_target_currency, a.vc_currency_target) > 0)), "
                          "nvl(a.en_direct_price,1)) end "
                          "where a.l_date %2")
        .arg(legPrice, dateCondition);
}

} // namespace

QString CurrencyMidPriceStatement(int dates) {
    // For three dates this gives ":1, :2, :3", and the caller binds the dates in that order. With
    // dates below 1 the list would be empty and the statement invalid.
    QStringList parameters;
    for (int d = 1; d <= dates; ++d) {
        parameters.append(u':' + QString::number(d));
    }
    // The block first gives every rate involving USD its direct price as mid price and then reads the legs'
    // mid prices: the legs' direct prices are those.
    return midPriceUpdate(QStringLiteral("en_direct_price"),
                          QStringLiteral("in (") + parameters.join(QStringLiteral(", ")) + u')');
}

QString GetCurrencyMidPriceSQL(const QString& dateText) {
    // The date is placed in the block as text, so anything but eight digits is refused here. The
    // pattern checks only the form, not whether the day exists.
    static const QRegularExpression dateInt(QStringLiteral("^\\d{8}$"));
    if (!dateText.isEmpty() && !dateInt.match(dateText).hasMatch()) {
        throw MavuError(QStringLiteral("日期(%1)不是yyyymmdd格式的整数!").arg(dateText));
    }
    const QString date = dateText.isEmpty() ? QStringLiteral("sf_init_date") : dateText;
    // Two updates are needed because Oracle reads the legs as they stood when a statement began:
    // the cross rates can only see the USD mid prices after the first update has finished. The
    // block commits by itself, which also ends a transaction the session already had open; on an
    // error it rolls back and raises the error again for the caller.
    return QStringLiteral("begin update tcurrencyrate set en_mid_price = en_direct_price where l_date = ") + date +
           QStringLiteral(" and (vc_currency_source = 'USD' or vc_currency_target = 'USD'); ") +
           midPriceUpdate(QStringLiteral("en_mid_price"), QStringLiteral("= ") + date) +
           QStringLiteral("; commit; exception when others then rollback; raise; end;");
}

int GetFundBusinessDate(int fundId) {
    return FundInfoA(fundId).l_business_date;
}

QString GetHisTableName(const QString& tableName, const QString& fundIds, int minDate, int maxDate, QString& msg,
                        bool withRights) {
    msg.clear();
    // The always-true condition keeps the where clause complete for all funds, so that the rights
    // condition can follow with its " and ".
    QString funds = QStringLiteral("1=1 ");
    if (!fundIds.isEmpty()) {
        const QStringList ids = fundIdList(fundIds);
        if (ids.size() <= kInListChunk) {
            funds = QStringLiteral("l_fund_id in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
        } else {
            GetInListSQL(QStringLiteral("l_fund_id"), 1, ids, funds);
        }
    }
    const auto [first, several] =
        selectBusinessDates(QStringLiteral("select distinct l_business_date from tfundinfo a where ") + funds +
                            fundRightCondition(withRights));
    // When the funds stand at different dates no single one of them fits the whole list, so the
    // system's business date decides instead.
    const int businessDate = several ? GetBusinessDate() : first;
    if (maxDate < minDate) {
        msg = kDateOrder;
        return QString();
    }
    // The business date itself belongs to the current data. With 20240315, the range 20240301 to
    // 20240314 is history, 20240315 to 20240320 is current, and 20240301 to 20240315 is refused
    // because no single table covers it. After this test, looking at minDate alone is enough.
    if (minDate < businessDate && maxDate >= businessDate) {
        msg = kCurrentAndHistory;
        return QString();
    }
    const bool history = minDate < businessDate;
    const QString name = tableName.toLower();
    // This table's history name does not follow the general pattern, and tcurrencyrate below
    // serves both cases with one table. Both are compared in lower case, so the caller's spelling
    // does not matter.
    if (name == QLatin1String("tstockmarketinfo")) {
        return history ? QStringLiteral("thisstockinfo") : QStringLiteral("tstockmarketinfo");
    }
    if (name == QLatin1String("tcurrencyrate")) {
        return QStringLiteral("tcurrencyrate");
    }
    // HIS goes in after the first letter and the rest keeps the caller's case: "tfundasset"
    // becomes "tHISfundasset".
    return history ? tableName.left(1) + QStringLiteral("HIS") + tableName.mid(1) : tableName;
}

// False has two meanings, so callers must look at msg as well: empty means the current tables,
// anything else a refusal. The order of the tests matters: reversed dates are refused before any
// database access, then funds in status 4 or 5 are handled, and only then is the range compared
// with the business date.
bool IsQueryHisTable(const QString& fundIds, int minDate, int maxDate, QString& msg, bool withRights) {
    msg.clear();
    WriteHostLog(5, QStringLiteral("IsQueryHisTable 方法的传入参数为：sFundIDs = ") + fundIds +
                        QStringLiteral(" MinDate = ") + QString::number(minDate) + QStringLiteral("MaxDate = ") +
                        QString::number(maxDate));
    if (maxDate < minDate) {
        msg = kDateOrder;
        return false;
    }
    const QString rights = fundRightCondition(withRights);
    int frozenDate = 0;
    std::pair<int, bool> dates;
    if (!fundIds.isEmpty()) {
        QString condition;
        GetInListSQL(QStringLiteral("a.l_fund_id"), 1, fundIdList(fundIds), condition);
        const QString frozen = QStringLiteral(" And c_fund_status in ('4','5') ");
        // The maximum over the funds in status 4 or 5 means that the later test holds only when
        // every one of them in the list stands before the system date. For an empty fund list this
        // select is skipped and frozenDate stays 0, which switches that test off.
        frozenDate = ExecuteSQL(QStringLiteral("select Max(l_business_date) from tfundinfo a where  (") + condition +
                                QLatin1Char(')') + frozen + rights)
                         .toInt();
        dates = selectBusinessDates(QStringLiteral("select distinct l_business_date from tfundinfo a where (") +
                                    condition + QLatin1Char(')') + rights);
        // The log lines keep their own spacing, which differs from the statements run.
        WriteHostLog(5, QStringLiteral("Get iBusinessDate SQL = select distinct l_business_date from tfundinfo a "
                                       "where  (") +
                            condition + QLatin1Char(')') + rights);
        WriteHostLog(5, QStringLiteral("Get iFrezonBusinessDate SQL = select Max(l_business_date) from tfundinfo a "
                                       "where (") +
                            condition + QLatin1Char(')') + frozen + rights);
    } else {
        const QString sql = QStringLiteral("select distinct l_business_date from tfundinfo a where 1=1 ") + rights;
        dates = selectBusinessDates(sql);
        WriteHostLog(5, QStringLiteral("Get iBusinessDate SQL = ") + sql);
    }
    const int systemDate = GetBusinessDate();
    WriteHostLog(5, QStringLiteral("调用IsQueryHisTable iBusinessDate=") + QString::number(dates.first) +
                        QStringLiteral(",iFrezonBusinessDate=") + QString::number(frozenDate) +
                        QStringLiteral(",iSystemInitDate= ") + QString::number(systemDate));
    // Two zero dates stand for no range and count as 0 days, so they are not converted to calendar
    // dates. The count is the difference of the two days, so a range of a single day also gives 0.
    const int days =
        minDate == 0 && maxDate == 0 ? 0 : static_cast<int>(DateIntToDate(minDate).daysTo(DateIntToDate(maxDate)));
    WriteHostLog(5,
                 QStringLiteral("传入参数，MAXDATE和MINDATE之间相隔") + QString::number(days) + QStringLiteral("天"));
    // Funds in status 4 or 5 stand still before the system date: their range is history.
    if (frozenDate > 0 && frozenDate < systemDate && minDate < systemDate) {
        // maxDate is not compared here, so for these funds a range that starts before the system
        // date counts as history even when it reaches that date.
        return withinHistoryLimit(days, msg);
    }
    const int businessDate = dates.second ? systemDate : dates.first;
    if (minDate < businessDate && maxDate >= businessDate) {
        msg = kCurrentAndHistory;
        return false;
    }
    // A range that would straddle the business date has already been refused, so this one starts
    // on or after it and the current tables hold it.
    if (maxDate >= businessDate) {
        return false;
    }
    return withinHistoryLimit(days, msg);
}

// With 2500 items there are three chunks of 1000, 1000 and 500 values joined by "or". The outer
// parentheses keep those "or" terms together when the caller adds further conditions with "and".
// An empty list gives an empty text rather than a false condition, so the caller has to decide
// what no items means.
void GetInListSQL(const QString& fieldName, int kind, const QStringList& items, QString& result) {
    result.clear();
    if (items.isEmpty()) {
        return;
    }
    QString chunks;
    for (qsizetype start = 0; start < items.size(); start += kInListChunk) {
        QStringList values;
        for (const QString& item : items.mid(start, kInListChunk)) {
            values.append(kind == 2 ? QuotedStr(item) : checkedNumber(item));
        }
        chunks += (start == 0 ? QStringLiteral(" (%1 in (%2) ) ") : QStringLiteral(" or (%1 in (%2) ) "))
                      .arg(fieldName, values.join(QLatin1Char(',')));
    }
    result = QStringLiteral(" (") + chunks + QStringLiteral(") ");
}

QString GetInListSQLFromText(const QString& fieldName, int kind, const QString& text, QChar separator) {
    QString result;
    if (!text.isEmpty()) {
        // Empty pieces are kept, so with kind 2 "a,,b" also searches for the empty text, while
        // with a numeric kind the empty piece raises MavuError.
        GetInListSQL(fieldName, kind, text.split(separator, Qt::KeepEmptyParts), result);
    }
    return result;
}
