#pragma once

#include <QString>

#include "framework/templates/core/SQLParams.h"

// The bond property table as the templates know it, and the selects of its list and review list.

/// TBONDPROPERTY: key L_DATE, VC_INTER_CODE, C_MARKET_NO, then its other 76 columns; every column is a log
/// field; no status field.
TSQLParam BondPropertyTable();

/// The list: every bond property that has a security row, with the security's codes and type and the issuer
/// and guarantor names.
QString BondPropertyListSQL();
/// The review list: the queued entries with their operation, state, operators and times.
QString BondPropertyCheckSQL();
