// A statement of an import run, prepared once and run per row with bound values.
#include "import/ImportStatement.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include <QStringEncoder>

#include "import/QmImportRetry.h"
#include "platform/sql/Database.h"

TImportStatement::TImportStatement(mavu::sql::Database& database, const QString& sql)
    : m_database(database), m_text(sql), m_sql(sql.toStdString()) {}

namespace {

/// A text value in UTF-8, encoded once into its own buffer.
mavu::sql::Value textValue(const QString& text) {
    thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    std::string bytes(size_t(text.size()) * 3, '\0');
    bytes.resize(size_t(encoder.appendToBuffer(bytes.data(), text) - bytes.data()));
    return mavu::sql::Value::text(std::move(bytes));
}

} // namespace

int TImportStatement::Execute(const QVariantList& values, int retry) {
    // The engine keeps the statement prepared under its text: every row binds and steps the same one.
    m_binds.positional.clear();
    for (const QVariant& value : values) {
        m_binds.positional.push_back(value.typeId() == QMetaType::QString ? textValue(value.toString())
                                                                          : mavu::sql::Value::fromVariant(value));
    }
    return RunWithRetry(
               QStringLiteral("函数ExecuteSQL出错!"), m_text, retry,
               [this] { return QVariant(qlonglong(m_database.execute(m_sql, &m_binds))); }, [] {}, [] {})
        .toInt();
}

QVariant ImportNumber(QStringView text) {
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
