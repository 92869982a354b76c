#pragma once

#include <QString>

#include "platform/controls/GridRecords.h"

// The checks a pass runs on a pending security operation: that the position still carries the quantity, and for
// a futures holding detail that the holding detail and the combi's available quantities allow it. Interactive
// checks show their refusals in boxes (some as questions whose Yes goes on); collecting checks return the text.

/// Compares `amount` with the `available` figure named `quantityName`.
bool CheckAmountAvailable(bool interactive, const QString& quantityName, QString& message, const QString& operationName,
                          double amount, double available);
/// The holding check of a review row (its fields by name).
bool CheckHoldingEnough(const TRowField& row, QString& message, bool interactive);
/// The futures availability check of a review row with a holding detail.
bool CheckFutureAvailable(const TRowField& row, bool collecting, QString& message);
/// The combi's available buy (position flag "1") or sale ("2") quantity of the contract against `amount`;
/// `target` words the texts for a transfer's target combi, `batch` collects instead of asking.
bool CheckFutureEnableAmount(int combiId, const QString& investType, const QString& interCode,
                             const QString& positionFlag, double amount, bool target, bool batch, QString& message);
