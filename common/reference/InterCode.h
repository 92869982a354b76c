#pragma once

#include <QString>

/// The eight-character inter code of a new security: a six-character body from the report code (or
/// from a database sequence where the code cannot be carried) followed by the market's code suffix.
/// `interCode` is cleared first and stays empty when the result is not eight characters long. Errors
/// of the sequence reads and of the market "5" and "6" conversions reach the caller.
void ReportCodeToInterCode(const QString& reportCode, const QString& marketNo, const QString& stockType,
                           QString& interCode);
