#pragma once

#include "framework/templates/core/SQLParams.h"

/// The fund table's description as the fund frame hands it to its dialogs: TFUNDINFO keyed by
/// L_FUND_ID with its 115 columns in insert order (texts quoted, the rest bare), every field
/// logged, C_FUND_STATUS "5" marking a terminated fund.
TSQLParams FundInfoSQLParams();
