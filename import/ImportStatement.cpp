// A statement of an import run, prepared once and run per row with bound values.
#include "import/ImportStatement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "import/QmImportRetry.h"
#include "platform/sql/Database.h"

TImportStatement::TImportStatement(mavu::sql::Database& database, const QString& sql)
    : m_database(database), m_text(sql), m_sql(sql.toStdString()) {}

namespace {

/// Sets a bound value to a row's value: texts, integers and reals straight, any other kind as the engine
/// takes a QVariant.
void setBound(mavu::sql::Value& bound, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        bound.setText(*static_cast<const QString*>(value.constData()));
        return;
    case QMetaType::LongLong:
        bound = value.isNull() ? mavu::sql::Value()
                               : mavu::sql::Value::integer(*static_cast<const qlonglong*>(value.constData()));
        return;
    case QMetaType::Double:
        bound = value.isNull() ? mavu::sql::Value()
                               : mavu::sql::Value::real(*static_cast<const double*>(value.constData()));
        return;
    default:
        bound = mavu::sql::Value::fromVariant(value);
    }
}

/// A number of the common form [sign] digits [. digits], as it is written.
struct PlainDecimal {
    bool negative = false;
    uint64_t digits = 0;     ///< all of them, without the point
    qsizetype decimals = -1; ///< the digits after the point; -1 without one
};

/// The text as a plain decimal of 15 digits at most, which a double holds exactly; nothing for another text.
std::optional<PlainDecimal> plainDecimal(QStringView text) {
    constexpr qsizetype kMaxDigits = 15;
    PlainDecimal plain;
    const QChar* c = text.begin();
    const QChar* const end = text.end();
    if (c != end && (*c == u'-' || *c == u'+')) {
        plain.negative = *c == u'-';
        ++c;
    }
    const auto readDigits = [&c, end, &plain] {
        const QChar* const first = c;
        for (; c != end && char16_t(c->unicode() - u'0') <= 9; ++c) {
            plain.digits = plain.digits * 10 + (c->unicode() - u'0');
        }
        return c - first;
    };
    const qsizetype whole = readDigits();
    if (whole > 0 && c != end && *c == u'.') {
        ++c;
        plain.decimals = readDigits();
    }
    if (c != end || whole == 0 || plain.decimals == 0 || whole + std::max<qsizetype>(plain.decimals, 0) > kMaxDigits) {
        return std::nullopt;
    }
    return plain;
}

} // namespace

int TImportStatement::Execute(const QVariantList& values, int retry) {
    int changes = 0;
    RunWithRetry(
        QStringLiteral("函数ExecuteSQL出错!"), m_text, retry,
        [this, &values, &changes] {
            changes = Run(values);
            return QVariant();
        },
        [] {}, [] {});
    return changes;
}

void TImportStatement::bind(const QVariantList& values) {
    // The engine keeps the statement prepared under its text: every row binds and steps the same one, its
    // values set over those of the row before.
    m_binds.positional.resize(size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        setBound(m_binds.positional[size_t(i)], values.at(i));
    }
}

int TImportStatement::Run(const QVariantList& values) {
    bind(values);
    return int(m_database.execute(m_sql, &m_binds));
}

std::optional<QVariant> TImportStatement::Value(const QVariantList& values, int retry) {
    const mavu::sql::ResultSet rows = Rows(values, retry);
    if (rows.rowCount() == 0 || rows.isNull(0, 0)) {
        return std::nullopt;
    }
    return rows.value(0, 0).toVariant();
}

mavu::sql::ResultSet TImportStatement::Rows(const QVariantList& values, int retry) {
    mavu::sql::ResultSet rows;
    RunWithRetry(
        QStringLiteral("函数FetchSQL出错!"), m_text, retry,
        [this, &values, &rows] {
            bind(values);
            rows = m_database.query(m_sql, m_binds);
            return QVariant();
        },
        [] {}, [] {});
    return rows;
}

QVariant ImportNumber(QStringView text) {
    // A plain decimal's fraction is the quotient of two exact doubles, which rounds to the double nearest the
    // decimal as the full parser does.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (const std::optional<PlainDecimal> plain = plainDecimal(text)) {
        const auto digits = qlonglong(plain->digits);
        if (plain->decimals < 0) {
            return plain->negative ? -digits : digits;
        }
        const double value = double(digits) / kPowersOfTen[plain->decimals];
        return plain->negative ? -value : value;
    }
    // Numbers are ASCII: the text is copied to bytes for the standard parsers, or refused.
    char bytes[64] = {};
    if (text.isEmpty() || text.size() > qsizetype(sizeof bytes)) {
        return QVariant();
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c > 0x7F) {
            return QVariant();
        }
        bytes[i] = char(c);
    }
    std::string_view number(bytes, size_t(text.size()));
    const bool plus = number.front() == '+';
    if (plus) {
        number.remove_prefix(1);
    }
    // One sign at most; from_chars also reads "inf" and "nan", which are no decimal numbers.
    const size_t first = !plus && number.front() == '-' ? 1 : 0;
    if (number.size() <= first || !(std::isdigit(static_cast<unsigned char>(number[first])) || number[first] == '.')) {
        return QVariant();
    }
    const char* end = number.data() + number.size();
    qlonglong integer = 0;
    if (const auto [at, error] = std::from_chars(number.data(), end, integer); error == std::errc() && at == end) {
        return integer;
    }
    double real = 0;
    if (const auto [at, error] = std::from_chars(number.data(), end, real); error == std::errc() && at == end) {
        return real;
    }
    return QVariant();
}
