/*
 * Reads packet items into bound values, checks and calculates exact amounts, and looks up the
 * funds, parameters and rights that handlers depend on. An amount goes from text to a Decimal, is
 * checked against its column's declared bounds, and leaves as a Value; the arithmetic functions
 * turn such Values back into Decimals and return new ones. Refusals are thrown as MavuError, which
 * ServiceRegistry::dispatch turns into the reply text and a result of -1, rolling back the call's
 * transaction if it has one. Nothing is kept between calls apart from one compiled pattern.
 */
#include "platform/middleware/ServiceRequest.h"

#include <optional>
#include <string>

#include <QRegularExpression>

#include "platform/base/MavuError.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/functions/Decimal.h"

// GetItem leaves the value alone when the item is missing, so callers can't tell an absent item
// from a blank one.
QString RequestText(const ServiceContext& context, const QString& name) {
    QString value;
    context.request.GetItem(name, value);
    return value.trimmed();
}

mavu::sql::Value RequestTextValue(const ServiceContext& context, const char* name) {
    return mavu::sql::Value::text(RequestText(context, QString::fromLatin1(name)).toStdString());
}

// Text such as "12a" silently becomes 0; where 0 must not stand for bad input, RequestInteger
// refuses it instead.
mavu::sql::Value RequestIntegerValue(const ServiceContext& context, const char* name) {
    return mavu::sql::Value::integer(RequestText(context, QString::fromLatin1(name)).toLongLong());
}

namespace {

// The message is joined with + and not filled in through arg(), so a "%1" inside the caller's text
// is shown as it came. Being noreturn, it lets callers use their checked value right after the
// test.
[[noreturn]] void refuseValue(const ServiceContext& context, const QString& text, const QString& what) {
    throw MavuError(context.service + QStringLiteral("：") + what + QStringLiteral("[") + text +
                    QStringLiteral("]有误"));
}

} // namespace

int RequestInteger(const ServiceContext& context, const QString& name, const QString& what) {
    return RequestWhole(context, RequestText(context, name), what);
}

// The number must fit an int: "2147483647" passes, while "2147483648", "1.5" and an empty text are
// refused. The message quotes the text as passed in, before trimming.
int RequestWhole(const ServiceContext& context, const QString& text, const QString& what) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        refuseValue(context, text, what);
    }
    return value;
}

int RequestCount(const ServiceContext& context, const QString& name, const QString& what, qsizetype limit) {
    const QString text = RequestText(context, name);
    bool ok = false;
    const int count = text.toInt(&ok);
    // The limit is compared as qsizetype, so a large one isn't cut down to int. With a limit of 5,
    // "1" and "5" pass, "0" and "6" are refused.
    if (!ok || count < 1 || count > limit) {
        refuseValue(context, text, what);
    }
    return count;
}

namespace {

/// The decimal of an amount's text, or of a stored number.
std::optional<mavu::sql::Decimal> decimalOf(const mavu::sql::Value& value) {
    // The exact text comes first because a trip through a double could change the digits of a long
    // amount; the double is the last resort.
    if (!value.exactText().empty()) {
        return mavu::sql::parseDecimal(value.exactText());
    }
    if (value.type() == mavu::sql::Value::Type::Integer) {
        return mavu::sql::decimalOf(mavu::sql::Number::of(static_cast<int64_t>(value.toInt())));
    }
    return mavu::sql::decimalOf(mavu::sql::Number::of(value.toReal()));
}

// The way back from decimalOf: exact text is kept when there is one, and only otherwise does the
// number become an integer or a double.
mavu::sql::Value valueOf(const mavu::sql::Decimal& d) {
    const std::string exact = mavu::sql::exactTextOf(d);
    if (!exact.empty()) {
        return mavu::sql::Value::exactNumber(exact);
    }
    const mavu::sql::Number n = mavu::sql::numberOf(d);
    return n.isInteger ? mavu::sql::Value::integer(n.integer) : mavu::sql::Value::real(n.real);
}

/// The declared precision and scale of a column; a bound it does not declare is empty.
std::pair<std::optional<int>, std::optional<int>> columnBounds(mavu::sql::Database& db, AmountColumn column) {
    mavu::sql::Binds binds;
    // The dictionary view holds unquoted names in upper case, so lower-case names from callers
    // would find no row.
    binds.set("tab", mavu::sql::Value::text(QString::fromLatin1(column.table).toUpper().toStdString()));
    binds.set("col", mavu::sql::Value::text(QString::fromLatin1(column.column).toUpper().toStdString()));
    const mavu::sql::ResultSet found = db.query(
        "select data_precision, data_scale from user_tab_columns where table_name = :tab and column_name = :col",
        binds);
    // An unknown column is an error; treating it as unbounded would let a misspelt name switch the
    // checks off.
    if (found.rowCount() == 0) {
        throw MavuError(QStringLiteral("字段%1.%2不存在")
                            .arg(QString::fromLatin1(column.table), QString::fromLatin1(column.column)));
    }
    auto bound = [&found](size_t c) {
        return found.isNull(0, c) ? std::nullopt : std::optional<int>(static_cast<int>(found.integer(0, c)));
    };
    return {bound(0), bound(1)};
}

// `sign` is -1, 0 or 1, as AmountSignOf gives it.
bool signAllowed(int sign, AmountSign allowed) {
    switch (allowed) {
    case AmountSign::Positive:
        return sign > 0;
    case AmountSign::NotNegative:
        return sign >= 0;
    case AmountSign::NotZero:
        return sign != 0;
    case AmountSign::Any:
        break;
    }
    return true;
}

} // namespace

// The steps run from cheap to costly: blank text, pattern, parsing, then the column's bounds from
// the database and the sign. Every failure gives the same empty result, so the caller words the
// refusal, as RequestAmount does.
std::optional<mavu::sql::Value> ExactAmount(mavu::sql::Database& db, const QString& text, AmountColumn column,
                                            AmountSign sign, WhenEmpty empty) {
    // Accepts "5", "+5", "5." and ".5"; refuses ".", "-", "1e5" and "1,000". At least one digit is
    // needed, and only ASCII digits count.
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    // Blank text becomes a zero Decimal only under WhenEmpty::Zero. Otherwise `d` starts empty and
    // is filled only by text that matches the pattern.
    std::optional<mavu::sql::Decimal> d = trimmed.isEmpty() && empty == WhenEmpty::Zero
                                              ? std::optional(mavu::sql::Decimal{})
                                              : std::optional<mavu::sql::Decimal>();
    if (!trimmed.isEmpty() && plain.match(trimmed).hasMatch()) {
        d = mavu::sql::parseDecimal(trimmed.toStdString());
    }
    if (!d) {
        return std::nullopt;
    }
    // Without a table both bounds are empty, no query is run, and only the pattern, the parse and
    // the sign limit the amount.
    const auto [precision, scale] =
        column.table ? columnBounds(db, column) : std::pair<std::optional<int>, std::optional<int>>();
    // A negative exponent is the number of decimals. For a column of precision 18 and scale 2,
    // "12.345" has 3 decimals and is refused, not rounded; 18 - 2 leaves 16 digits before the
    // point.
    const int decimals = d->exponent < 0 ? -d->exponent : 0;
    const bool fits =
        (!scale || decimals <= *scale) && (!precision || mavu::sql::below(*d, *precision - scale.value_or(0)));
    if (!fits || !signAllowed((d->digits > 0) - (d->digits < 0), sign)) {
        return std::nullopt;
    }
    return valueOf(*d);
}

mavu::sql::Value RequestAmount(const ServiceContext& context, const QString& text, const QString& what,
                               AmountColumn column, AmountSign sign, WhenEmpty empty) {
    const std::optional<mavu::sql::Value> amount = ExactAmount(context.database, text, column, sign, empty);
    if (!amount) {
        refuseValue(context, text, what);
    }
    return *amount;
}

// Takes the item untrimmed, unlike RequestText, so that a refusal quotes exactly what was sent. A
// missing item is an empty text, and `empty` decides what becomes of it.
mavu::sql::Value RequestItemAmount(const ServiceContext& context, const char* name, const QString& what,
                                   AmountColumn column, AmountSign sign, WhenEmpty empty) {
    QString text;
    context.request.GetItem(QString::fromLatin1(name), text);
    return RequestAmount(context, text, what, column, sign, empty);
}

namespace {

/// The decimal of an amount; one that is no finite number is refused.
mavu::sql::Decimal amountDecimal(const mavu::sql::Value& amount) {
    const std::optional<mavu::sql::Decimal> d = decimalOf(amount);
    if (!d) {
        throw MavuError(QStringLiteral("金额有误"));
    }
    return *d;
}

} // namespace

mavu::sql::Value NegatedAmount(const mavu::sql::Value& amount) {
    mavu::sql::Decimal d = amountDecimal(amount);
    // Only the digits change sign; the exponent stays, so the size of the amount is kept exactly.
    d.digits = -d.digits;
    return valueOf(d);
}

mavu::sql::Value SumOfAmounts(const mavu::sql::Value& a, const mavu::sql::Value& b) {
    const std::optional<mavu::sql::Decimal> total = mavu::sql::sum(amountDecimal(a), amountDecimal(b));
    // The sum can come back empty even when both operands are valid decimals, so it needs its own
    // check.
    if (!total) {
        throw MavuError(QStringLiteral("金额有误"));
    }
    return valueOf(*total);
}

mavu::sql::Value ProductOfAmounts(const mavu::sql::Value& a, const mavu::sql::Value& b) {
    return valueOf(mavu::sql::product(amountDecimal(a), amountDecimal(b)));
}

// Doesn't throw, unlike CompareAmounts: a value that yields no decimal is reported as 0, the same
// as a true zero.
int AmountSignOf(const mavu::sql::Value& amount) {
    const std::optional<mavu::sql::Decimal> d = decimalOf(amount);
    return d ? (d->digits > 0) - (d->digits < 0) : 0;
}

int CompareAmounts(const mavu::sql::Value& a, const mavu::sql::Value& b) {
    return mavu::sql::compare(amountDecimal(a), amountDecimal(b));
}

QString AmountText(const mavu::sql::Value& amount) {
    return QString::fromStdString(amount.toText());
}

int UnitFund(mavu::sql::Database& db, int asset) {
    mavu::sql::Binds binds;
    binds.set("asset", mavu::sql::Value::integer(asset));
    const mavu::sql::ResultSet unit = db.query("select l_fund_id from tasset where l_asset_id = :asset", binds);
    if (unit.rowCount() == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]不存在").arg(asset));
    }
    return static_cast<int>(unit.integer(0, 0));
}

int FundBusinessDate(mavu::sql::Database& db, int fund) {
    mavu::sql::Binds binds;
    binds.set("fund", mavu::sql::Value::integer(fund));
    const mavu::sql::ResultSet row = db.query("select l_business_date from tfundinfo where l_fund_id = :fund", binds);
    return row.rowCount() > 0 ? static_cast<int>(row.integer(0, 0)) : 0;
}

// A row with a NULL value and no row at all both give an empty string, so callers set their
// default in one place.
QString ServiceParameter(mavu::sql::Database& db, int number) {
    mavu::sql::Binds binds;
    binds.set("no", mavu::sql::Value::integer(number));
    const mavu::sql::ResultSet found = db.query("select vc_value from tsysparameter where l_serial_no = :no", binds);
    return found.rowCount() == 0 || found.isNull(0, 0) ? QString()
                                                       : QString::fromStdString(std::string(found.text(0, 0)));
}

bool OperatorOperates(ServiceContext& context, const char* layer, int id) {
    return OperatorHoldsRight(context, layer, id, '2');
}

bool OperatorHoldsRight(ServiceContext& context, const char* layer, int id, char right) {
    // Only the first character of `layer` is looked at, and anything but '1' or '2' selects the
    // combi column. The name comes from this fixed set and is spliced in because a bind can't name
    // a column.
    const char* column = *layer == '1' ? "l_fund_id" : *layer == '2' ? "l_asset_id" : "l_basecombi_id";
    mavu::sql::Binds binds;
    binds.set("layer", mavu::sql::Value::text(layer));
    binds.set("id", mavu::sql::Value::integer(id));
    binds.set("op", mavu::sql::Value::integer(context.operatorNo));
    binds.set("right", mavu::sql::Value::text(std::string(1, right)));
    // A right row belongs either to an operator (l_role_id is -1) or to a role (l_operator_no is
    // -1), and one match of either kind is enough. instr finds the character anywhere in
    // vc_rights, so "123" grants '2'. The count always yields one row, so reading cell (0, 0)
    // needs no check.
    return context.database
               .query(QStringLiteral("select count(*) from topfundright where c_layer = :layer and %1 = :id and "
                                     "instr(vc_rights, :right) > 0 and ((l_role_id = -1 and l_operator_no = :op) or "
                                     "(l_operator_no = -1 and l_role_id in (select l_role_id from toprolerights "
                                     "where l_operator_no = :op)))")
                          .arg(QString::fromLatin1(column))
                          .toStdString(),
                      binds)
               .integer(0, 0) > 0;
}

void RequireAssetRight(ServiceContext& context, int asset, char right) {
    if (!OperatorHoldsRight(context, "2", asset, right)) {
        throw MavuError(QStringLiteral("操作员[%1]没有资产单元[%2]的%3权限")
                            .arg(context.operatorNo)
                            .arg(asset)
                            .arg(right == '3' ? QStringLiteral("复核") : QStringLiteral("操作")));
    }
}

// Compares no operators: the caller must already have found that the reviewer is the maker. Blank
// and "0" refuse; any other value lets the review through.
void RequireOwnReviewAllowed(mavu::sql::Database& db) {
    const QString value = ServiceParameter(db, 30301).trimmed();
    if (value.isEmpty() || value == u"0") {
        throw MavuError(QStringLiteral("不允许复核自己的操作记录!"));
    }
}
