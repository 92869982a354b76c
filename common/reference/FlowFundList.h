#pragma once

#include <QString>

// ---- Fund lists of processing-flow runs (TFLOWFUNDINFO) ------------------------------------------

/// Draws a flow session number and writes one row per fund of `fundIds` (a ","-separated list; empty
/// items are skipped). Returns the session number, 0 when the sequence gave none. Database errors reach
/// the caller.
double NewFlowSession(const QString& fundIds);
/// Deletes the rows of the session: 0, or -1 after a warning box when the statement fails.
int DeleteFlowSession(double sessionNo);

// ---- List and text routines ----------------------------------------------------------------------

/// The characters of `text` that occur in `allowed`, in order.
void FilterChars(const QString& text, const QString& allowed, QString& result);
/// The select of the operators of an organisation, for a sub-select; raises MavuError when `orgId` is
/// no integer.
void GetOrgOperatorSQL(const QString& orgId, QString& sql);
/// `text` with `delimiter` put in front and behind where it is missing; an empty text stays empty.
void WrapWithDelimiter(const QString& text, const QString& delimiter, QString& result);
/// True when `item` is a whole item of `list` (both wrapped with the delimiter); with an empty
/// delimiter, when it occurs anywhere in the list.
bool IsInList(const QString& item, const QString& list, const QString& delimiter);
/// The numbers of the foreign futures markets (business class 4) in one text, for IsInList with ",".
void GetForeignMarkets(QString& markets);
