#pragma once

#include <QString>

/// The flow step BondRateInitial: every bond with a rate starting after the last initialisation date and no
/// later than the date of field 0 (yyyymmdd) takes the latest such rate. 0, or -1 with the message when field 0
/// is no valid date (nothing is touched) or the database fails.
int BondRateInitial(const QString& params, QString& errMsg);
