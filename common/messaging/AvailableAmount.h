#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "common/messaging/ServicePackets.h"

// Cash and quantity availability on the instruction side ("INSTRENABLE") and the entrust side
// ("ENTRUSTENABLE"). Requests stay the caller's (an empty currency of a cash request becomes "CNY" in the
// caller's object); replies are created here and handed to the caller. Every operation raises MavuError
// on failure and returns true on success; the batch operations return false for no requests. Batches never
// mix funds of different business dates; an error in a later batch keeps the replies of earlier ones.

using TQinputArray = std::vector<QIN_BALANCE_NEW*>;
using TOutputArray = std::vector<std::unique_ptr<QOUT_BALANCE_NEW>>;
using TInputHKStockArray = std::vector<QIN_BALANCE_NEW*>;
using TOutputHKStockArray = std::vector<std::unique_ptr<QOUT_BALANCET2_NEW>>;
using TInAmountArray = std::vector<QIN_AMOUNT_NEW*>;
using TOutAmountArray = std::vector<std::unique_ptr<QOUT_AMOUNT_NEW>>;

bool GetInstrEnableBalance(QIN_BALANCE_NEW& request, std::unique_ptr<QOUT_BALANCE_NEW>& reply,
                           const QString& amountType, int batchSerialNo, const QString& enablePoint,
                           const QString& needExchange, const QString& judgeDate);
bool GetInstrEnableBalances(const TQinputArray& requests, TOutputArray& replies, const QString& amountType,
                            int batchSerialNo, const QString& enablePoint, const QString& needExchange,
                            const QString& judgeDate);
bool GetEntrustEnableBalance(QIN_BALANCE_NEW& request, std::unique_ptr<QOUT_BALANCE_NEW>& reply,
                             const QString& amountType, const QString& enablePoint, const QString& needExchange,
                             const QString& requestFlag, const QString& judgeDate);
bool GetEntrustEnableBalances(const TQinputArray& requests, TOutputArray& replies, const QString& amountType,
                              const QString& enablePoint, const QString& needExchange, const QString& requestFlag,
                              const QString& judgeDate);
bool GetInstrT2EnableBalances(const TInputHKStockArray& requests, TOutputHKStockArray& replies);
bool GetEntrustT2EnableBalances(const TInputHKStockArray& requests, TOutputHKStockArray& replies);
bool GetInstrEnableAmount(QIN_AMOUNT_NEW& request, std::unique_ptr<QOUT_AMOUNT_NEW>& reply, const QString& businClass,
                          int batchSerialNo, int clearSpeed, int hgDays);
bool GetInstrEnableAmounts(const TInAmountArray& requests, TOutAmountArray& replies, const QString& businClass,
                           int batchSerialNo, int clearSpeed, int hgDays);
bool GetEntrustEnableAmount(QIN_AMOUNT_NEW& request, std::unique_ptr<QOUT_AMOUNT_NEW>& reply, const QString& businClass,
                            int clearSpeed, int hgDays);
bool GetEntrustEnableAmounts(const TInAmountArray& requests, TOutAmountArray& replies, const QString& businClass,
                             int clearSpeed, int hgDays);
/// Fills `reply` (the caller's object) with the foreign futures quantity of the request.
bool GetFutureEnableAmount(Q_IN_HK_INSAMOUNT& request, Q_OUT_HK_INSAMOUNT& reply, const QString& queryType);
