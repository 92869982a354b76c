#pragma once

#include <QString>
#include <QStringList>

// What a change of a security sends out besides its own refresh notice: the notices of the rows that depend on
// a deleted security, the rights clean-up of a deletion and the row of the valuation interface.

/// The refresh texts of the rows that hang on security `interCode` (fees, repo ratios, futures, bond properties,
/// arbitrage pairs), read while they still exist, to be sent as deleted once the security is gone.
QStringList DependentRowNotices(const QString& interCode, const QString& market, const QString& reportCode);
/// Sends each text as a deleted-row notice.
void SendDeletedNotices(const QStringList& notices);
/// The rights clean-up service removes the security and its dependent rows; the reason to tell the operator
/// when it failed ("删除证券[" + the code + "]失败！原因：" + the service's reply), empty when it succeeded.
QString SecurityRightsCleanUpFailure(const QString& interCode, const QString& reportCode);
/// The clean-up; false after telling the operator why not.
bool DeleteSecurityRights(const QString& interCode, const QString& reportCode);

/// The instruction-adjust service for a modified security; a failure is told, never raised.
void AdjustInstructions(const QString& interCode);
/// With 60208 on, a security of asset class 2, 3, 4 or 7 or of type R, C, k, 8, 9 or I goes to the valuation
/// interface.
bool ValuationWanted(const QString& assetClass, const QString& stockType);
/// The valuation block of the security (by asset class when it is one of 2, 3, 4, 7, else by type) and its
/// serial; both empty when it has no interface row.
void BuildStockValuation(const QString& interCode, const QString& assetClass, const QString& stockType,
                         const QString& operateFlag, QString& block, QString& serial);
/// Runs the block with its log row and pushes its TIFStock row; a failure is logged and shown, never raised.
void RunStockValuation(const QString& block, const QString& serial);
