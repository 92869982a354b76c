#pragma once

#include <QString>

// Pieces of the PL/SQL blocks the templates send.

/// The end of a template block: commit, and on any error roll back and raise again.
inline const QString kBlockEnd = QStringLiteral("   commit;  exception when others then    rollback;    raise;  end; ");

/// A statement ready to be joined into a block: blank text unchanged, else " " + the trimmed text
/// with a final ';' + " ".
QString FormatSQLStatement(const QString& text);
/// " begin " + the statements, each through FormatSQLStatement, + kBlockEnd.
QString TemplateBlock(const QStringList& statements);
