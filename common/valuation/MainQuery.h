#pragma once

#include <memory>

#include <QString>

class TQMQuery;

// What the valuation routines and the flow steps share for their statements on the main database.

/// A query of the caller's own on the main database, holding `sql` (not yet run).
std::unique_ptr<TQMQuery> NewMainQuery(const QString& sql);

/// The text as a whole number for an SQL text; raises MavuError naming `what` when it is none.
QString CheckedInteger(const QString& text, const QString& what);
