#pragma once

#include <QList>

#include "platform/controls/GridRecords.h"

/// The fields of a review list's entry columns, which show who entered and who reviewed the entry and
/// when. A field left null has no column.
struct TCheckEntryFields {
    /// The operators lead their dates and times, captioned "录入操作员" and "复核操作员"; otherwise they
    /// follow them, captioned "录入员" and "复核员".
    bool OperatorsFirst = false;
    const char* InputDate = "VC_INPUT_DATE";
    const char* InputTime = "VC_INPUT_TIME";
    const char* InputOperator = "VC_INPUT_OPERATOR_NAME";
    const char* CheckDate = "VC_CHECK_DATE";
    const char* CheckTime = "VC_CHECK_TIME";
    const char* CheckOperator = "VC_CHECK_OPERATOR_NAME";
    /// Every column's width; 0 for 80 (dates and operators) and 70 (times).
    int Width = 0;
};

/// The columns a review list shows of the entry, after the entity's own: 录入日期, 录入时间, 录入员,
/// 复核日期, 复核时间, 复核员 by default.
QList<TColumnEh> CheckEntryColumns(const TCheckEntryFields& fields = {});
