#pragma once

#include <QString>

class TQmDataSet;

// The availability columns of the cash position list, filled from the trading side's services after each build
// of the list. Each fill changes the list's rows in memory only, reports its own failures (an information box,
// and the host log where the window logs them) and returns to the row that was current (the first when it is
// gone); an empty list is left alone.

namespace cashfills {

/// The members filled by business-date batches over every asset unit of the login operator's right.
enum class TBusinessDateFill {
    Trade,     ///< EN_USABLE_CASH, en_t1_cash (entrust side)
    AssetDay,  ///< the same over every asset unit of the right, whatever its fund, market or credit kind
    NewT0,     ///< en_new_t0_enable (instruction side, without the T+1 changes)
    Instr,     ///< en_t0Ins_cash, en_t1Ins_cash
    Interbank, ///< EN_BANKTRADET0, EN_BANKTRADET1
    ShHkInstr, ///< EN_INS_CASH_HK on the CNY and HK1 rows
    ShHkTrade, ///< EN_CASH_ENABLE_HK on the CNY and HK1 rows
    SzHkInstr, ///< EN_INS_CASH_HK2 on the CNY and HK2 rows
    SzHkTrade, ///< EN_CASH_ENABLE_HK2 on the CNY and HK2 rows
};

/// Sends the member's requests in groups of one business date and writes each answer onto the listed row of
/// (its fund's business date, its asset unit, its currency); rows of other dates and units without an answer
/// keep their values. A failing service stops the member with the member's information box; the rows written
/// before stay.
void FillByBusinessDate(TQmDataSet& list, TBusinessDateFill member);

/// en_futures_enable and EN_OCCUPYFUTURE from svc_qryif_blnc for the asset units of the operator's right (of the
/// funds `chosenFundIds` when not empty) whose fund may trade index futures; a row without an answer gets 0
/// available and keeps its margin in use. A failure leaves the list as it was.
void FillIndexFuturesAvailable(TQmDataSet& list, const QString& chosenFundIds);
/// en_futures_enable and EN_OCCUPYFUTURE of every row from the foreign-futures query (svc_mavu_futurebalce, every
/// listed unit and currency once, at most 400 a call); 0 for a row whose call fails (logged) or whose answer is
/// missing or no number.
void FillForeignFuturesAvailable(TQmDataSet& list);
/// EN_USABLE_CASH of the option asset units' rows from svc_qryqq_blnc (0 without an answer); an answered row's
/// other available columns become 0. A failing service leaves the list as it was.
void FillOptionsAvailable(TQmDataSet& list);

} // namespace cashfills
