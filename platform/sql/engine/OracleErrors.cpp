/*
 * Turns a backend's failure into an exception carrying an Oracle-style message. throwOracleError()
 * takes the failure: a busy database becomes a DatabaseBusy, and the rest an SqlError whose text
 * oracleMessage() picks by the failure's kind, with helpers for the messages built from table,
 * column or constraint names. Kinds without wording of their own keep the backend's text.
 * busyError() stands apart from that path: it returns its error for the caller to throw, and names
 * the statement that waited.
 */
#include "platform/sql/engine/OracleErrors.h"

#include <string>

#include <QStringList>

// A backend's failures in the words Oracle gives them, which the windows show inside their own messages.

namespace mavu::sql {

namespace {

/// The schema owner Oracle's messages name (the dictionary views' OWNER).
constexpr const char* kOwner = "MAVU";

// Without a constraint name, the table and its columns stand in: object "users" with columns "id"
// and "name" gives MAVU.USERS(ID,NAME).
QString uniqueViolated(const BackendError& error) {
    QString object = QStringLiteral("%1.%2").arg(QLatin1String(kOwner), upperName(error.constraint));
    if (error.constraint.empty()) {
        QStringList columns;
        for (const std::string& c : error.columns)
            columns << upperName(c);
        object = QStringLiteral("%1.%2(%3)").arg(QLatin1String(kOwner), upperName(error.object), columns.join(u','));
    }
    return QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(object);
}

// The failure must name at least one column, as front() on an empty list is undefined.
QString notNullViolated(const BackendError& error, StatementKind kind) {
    // Oracle's name of a column: "OWNER"."TABLE"."COLUMN".
    const QString column = QStringLiteral("\"%1\".\"%2\".\"%3\"")
                               .arg(QLatin1String(kOwner), upperName(error.object), upperName(error.columns.front()));
    // Any kind but Update takes the insert wording, including the default Select of
    // throwOracleError().
    if (kind == StatementKind::Update)
        return QStringLiteral("ORA-01407: cannot update (%1) to NULL").arg(column);
    return QStringLiteral("ORA-01400: cannot insert NULL into (%1)").arg(column);
}

/// A name the backend did not find, in Oracle's quoting: "A"."B".
QString identifier(std::string_view name) {
    // Each part is quoted by itself, so the dots stay outside the quotes: t.col becomes "T"."COL",
    // and a name without a dot gives one quoted part.
    QStringList parts;
    for (const QString& part : upperName(name).split(u'.'))
        parts << u'"' + part + u'"';
    return parts.join(u'.');
}

QString oracleMessage(const BackendError& error, StatementKind kind) {
    switch (error.kind) {
    case BackendError::Kind::UniqueKey:
        return uniqueViolated(error);
    case BackendError::Kind::NotNull:
        return notNullViolated(error, kind);
    case BackendError::Kind::NotNumber:
        return QStringLiteral("ORA-01722: invalid number");
    case BackendError::Kind::Interrupted:
        return QStringLiteral("ORA-01013: user requested cancel of current operation");
    case BackendError::Kind::NoTable:
        return QStringLiteral("ORA-00942: table or view does not exist: %1").arg(upperName(error.object));
    case BackendError::Kind::NoColumn:
        return QStringLiteral("ORA-00904: %1: invalid identifier").arg(identifier(error.object));
    case BackendError::Kind::TooLarge:
        return QStringLiteral("ORA-01438: value larger than specified precision allowed for this column");
    case BackendError::Kind::Overflow:
        return QStringLiteral("ORA-01426: numeric overflow");
    case BackendError::Kind::OutOfDomain: // the argument is not named
        return QStringLiteral("ORA-01428: argument is out of range (%1)").arg(QString::fromStdString(error.message));
    case BackendError::Kind::DateOutOfRange:
        return QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    case BackendError::Kind::TooLong: // the column is not named
        return QStringLiteral("ORA-12899: value too large for column (%1)").arg(QString::fromStdString(error.message));
    case BackendError::Kind::MoreThanOneRow:
        return QStringLiteral("ORA-01427: single-row subquery returns more than one row");
    case BackendError::Kind::DivideByZero:
        return QStringLiteral("ORA-01476: divisor is equal to zero");
    case BackendError::Kind::Deadlock:
        return QStringLiteral("ORA-00060: deadlock detected while waiting for resource");
    case BackendError::Kind::NoCurrentValue:
        return QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session")
            .arg(upperName(error.object));
    case BackendError::Kind::RolledBack:
        return QStringLiteral("ORA-02091: transaction rolled back");
    // throwOracleError() raises Busy before it asks for a message; the case is listed so that the
    // switch covers it without a default, which would hide a newly added kind from compiler
    // warnings.
    case BackendError::Kind::Busy:
    case BackendError::Kind::Other:
        break;
    }
    return QString::fromStdString(error.message);
}

} // namespace

// DatabaseBusy derives from SqlError, so a handler for it must stand before one for SqlError.
void throwOracleError(const BackendError& error, StatementKind kind) {
    if (error.kind == BackendError::Kind::Busy)
        throw DatabaseBusy(QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout "
                                          "expired"));
    throw SqlError(oracleMessage(error, kind));
}

SqlError busyError(std::string_view statement, int waitedMs) {
    // The statement may be a whole block: its beginning names it.
    constexpr qsizetype kShown = 200;
    // White space is collapsed before the length is measured, so line breaks and indentation do
    // not use up the 200 characters shown.
    QString shown = QString::fromUtf8(statement.data(), qsizetype(statement.size())).simplified();
    if (shown.size() > kShown)
        shown = shown.left(kShown) + QStringLiteral("...");
    // Both values go into one arg() call, so a "%1" inside the statement, as in a LIKE pattern, is
    // not taken for a placeholder. Dividing by 1000.0 keeps the fraction: 1500 ms reads 1.5 s.
    return SqlError(QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired: "
                                   "the database is busy with another connection's work; this statement waited "
                                   "%1 s for it and did not run: %2")
                        .arg(QString::number(waitedMs / 1000.0), shown));
}

// The bytes are decoded as UTF-8 first, so letters outside ASCII are raised too.
QString upperName(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toUpper();
}

} // namespace mavu::sql
