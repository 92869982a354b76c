/*
 * Splits a test script into statements and hands them to a callback in order, turning a multi-row
 * insert into single-row ones that share the same head. Both passes flip a flag at each quote, so
 * semicolons and parentheses inside quoted text do not split anything, and a doubled quote flips
 * it twice.
 */
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

/// Runs a script of ';'-separated statements one by one through `run`; an insert listing several rows
/// ("values (...), (...)") runs as one insert per row.
inline void RunRowsScript(const QString& script, const std::function<void(const QString&)>& run) {
    QStringList statements;
    QString current;
    bool quoted = false;
    for (const QChar c : script) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (c == u';' && !quoted) {
            statements.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    statements.append(current);
    for (const QString& statement : statements) {
        if (statement.trimmed().isEmpty()) {
            continue;
        }
        // The word must stand between two spaces. A statement without that form runs whole.
        const qsizetype values = statement.indexOf(QStringLiteral(" values "), 0, Qt::CaseInsensitive);
        if (values < 0) {
            run(statement);
            continue;
        }
        // 8 is the length of " values " with both spaces.
        const QString head = statement.left(values + 8);
        int depth = 0;
        quoted = false;
        QString row;
        for (const QChar c : statement.mid(values + 8)) {
            if (c == u'\'') {
                quoted = !quoted;
            }
            if (!quoted && c == u'(') {
                ++depth;
            }
            if (depth > 0) {
                row.append(c);
            }
            // The closing parenthesis is already in the row when the depth drops. Nested
            // parentheses stay inside it, and commas between rows lie at depth 0 and are left out.
            if (!quoted && c == u')' && --depth == 0) {
                run(head + row);
                row.clear();
            }
        }
    }
}
