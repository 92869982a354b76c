#pragma once

#include <QString>

// The valuation-interface routines of the processing flows, which the security windows call with system
// parameter 60208 on. They are objects of the same module library; a subsystem includes no sibling's headers,
// so their declarations are repeated here and kept in step with flows/steps/ValuationPush.h.

/// The block writing the TIFStock row of a changed security (kind "1" by type, "2" by asset class) and its
/// serial; both empty when there is nothing to push.
void BuildValuationStockChange(const QString& interCode, const QString& kind, const QString& stockType,
                               const QString& assetClass, const QString& operateFlag, QString& serial, QString& sql);
/// Sends the rows of an interface table to the valuation system; true when all went out.
bool PushValuationData(int typeIndex, const QString& tableName, const QString& where, QString& msg);
