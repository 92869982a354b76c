#pragma once

#include <optional>
#include <string>

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

#include "platform/sql/Binds.h"
#include "platform/sql/ResultSet.h"

namespace mavu::sql {
class Database;
}

/// A statement of an import run prepared once and run once per row with the row's values bound to its
/// parameters (`:1`, `:2`, … in order), instead of a SQL text per row: texts bind as texts (an empty one as
/// NULL, Oracle's ''), numbers as numbers, an invalid QVariant as NULL. Inside the run's transaction every
/// row steps the same prepared statement.
class TImportStatement {
public:
    TImportStatement(mavu::sql::Database& database, const QString& sql);

    /// Runs the statement with the values of its parameters in order; the rows it changed. A failure is
    /// logged and raised as ExecuteADOSQL raises it, with the statement's text.
    int Execute(const QVariantList& values, int retry = 20);
    /// Runs the statement once with the values, without retries; a failure raises the database's error (for
    /// statements run together under one retry, as the statements of one block).
    int Run(const QVariantList& values);
    /// The first value of a select run with the values, none for no row or NULL (as FetchValue); a failure is
    /// logged and raised as FetchSQL raises it, with the statement's text.
    std::optional<QVariant> Value(const QVariantList& values, int retry = 20);
    /// Every row of a select run with the values; a failure is logged and raised as Value raises it.
    mavu::sql::ResultSet Rows(const QVariantList& values, int retry = 20);

private:
    void bind(const QVariantList& values);

    mavu::sql::Database& m_database;
    QString m_text;
    std::string m_sql;
    mavu::sql::Binds m_binds;
};

/// The number a file's value holds, as a statement binds it: an integer for an integral text that fits one,
/// else a real; an invalid QVariant for a text that is not a decimal number (an optional sign, digits with
/// an optional point, an optional exponent).
QVariant ImportNumber(QStringView text);
