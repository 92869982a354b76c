#pragma once

#include "platform/controls/PickerFrames.h"

class TQmComboBox;

// The pickers of the instance holdings' dialogs: the stockholders and seats, items "id|name" read from tstockholder
// and tseat narrowed by their owner, and the login operator's trading-account groups and accounts.

/// Refills `groups` with an empty first entry and the login operator's trading-account groups (code, name, id),
/// choosing the group whose id is `groupId` (none when it is empty or not listed).
void LoadTradingGroups(TQmComboBox* groups, const QString& groupId);
/// Refills `accounts` with an empty first entry and the accounts of the group chosen in `groups` (code, name, id,
/// fund, combi), choosing the account whose id is `accountId`; left empty while no group is chosen.
void LoadTradingAccounts(TQmComboBox* accounts, const TQmComboBox* groups, const QString& accountId);

/// Stockholder accounts of a market, limited to those a fund (and combi) orders with when a fund is set.
class TfmStockHolder : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;
    /// Limits the list to the fund's stockholders (of the combi or of the whole fund); 0 clears it.
    void SetFundCombi(int fundId, int combiId);
    /// Limits the list to a market; empty for all.
    void SetMarket(const QString& market) { m_market = market; }

protected:
    QStringList ownItems() const override;

private:
    int m_fund = 0;
    int m_combi = 0;
    QString m_market;
};

/// The stockholder's cached row as the seat rule reads it: its type and its bound seat.
struct TStockHolderRow {
    QString Type;
    QString BindSeat;
    QString Market;
};
/// The stockholder `id` of market `market`; empty values when there is none.
TStockHolderRow GetStockHolder(const QString& id, const QString& market);

/// Trading seats: list mode 1 the main seats (a seat without a main seat of its own), list mode 2 every seat; a
/// market filter limits either.
class TfmSeat : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;
    int ListMode() const { return m_listMode; }
    void SetListMode(int mode) { m_listMode = mode; }
    void SetMarket(const QString& market) { m_market = market; }
    QString Market() const { return m_market; }
    /// Keeps only the seat `seat` in the list (a null text: every seat of the mode and market); Refresh shows it.
    void SetOnlySeat(const QString& seat) { m_only = seat; }

protected:
    QStringList ownItems() const override;

private:
    int m_listMode = 1;
    QString m_market;
    QString m_only;
};
