#pragma once

#include <QString>

#include "holdings/cash/bills/BillFields.h"

// A payment order of a cash transfer: its number, its values and the whole print from the template to the printed
// mark. A new order reserves the fund's next number before its document is filled and gives it back when it is not
// printed, so two orders printed at once never share a number.

/// Numbers the order, fills its fields, builds the document from the template and previews it; true when the
/// steps ran to the end, printed or not. The operation's number is written only when it was printed.
bool PrintPaymentBill(const QString& bankSource, const QString& fundId, const QString& businNo, const QString& assetId,
                      const QString& targetAssetId, double amount);
/// The number of the operation's order: its own when it has one (`numbered`), else the fund's next one.
bool GetPaymentPaperNo(const QString& fundId, const QString& businNo, int& number, bool& numbered);
/// Entries 1-39 from the paying account (of the fund for bank source "1", else of the asset unit), the amount and
/// the server date.
bool FillPaymentBillFields(const QString& bankSource, TBillFields& fields, const QString& assetId, double amount);
/// The receiving accounts the bank dialog offers: the target unit's fund account for bank source "1", else the
/// target unit's own.
QString ReceivingAccountSQL(const QString& bankSource, const QString& targetAssetId);

/// Advances the fund's counter from `number`, reading it again while another order takes it first; `number` is
/// then the one reserved.
void ReservePaperNo(const QString& fundId, int& number);
/// Gives a reserved number back when no other order took the next one since.
void ReleasePaperNo(const QString& fundId, int number);
