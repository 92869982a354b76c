/*
 * Joins statements into one PL/SQL block that ends in kBlockEnd; the final ';' is added only where
 * it is absent, so "x" and "x;" both become " x; ".
 */
#include "framework/templates/core/StatementText.h"

#include <QStringList>

QString FormatSQLStatement(const QString& text) {
    QString statement = text.trimmed();
    if (statement.isEmpty()) {
        return text;
    }
    if (!statement.endsWith(QLatin1Char(';'))) {
        statement += QLatin1Char(';');
    }
    return QLatin1Char(' ') + statement + QLatin1Char(' ');
}

QString TemplateBlock(const QStringList& statements) {
    QString block = QStringLiteral(" begin ");
    for (const QString& statement : statements) {
        block += FormatSQLStatement(statement);
    }
    return block + kBlockEnd;
}
