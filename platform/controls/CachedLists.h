#pragma once

#include <vector>

#include <QStringList>

#include "platform/memtable/Rows.h"

/// What a fund, asset-unit or combi picker lists: every unit, or only those on which the login operator
/// holds the right of the mode (query '1', operate '2', review '3') on the unit's own layer.
enum TListMode { lmAll = 0, lmOpRights = 1, lmQueryRights = 2, lmReviewRights = 3 };

/// A fund, asset-unit or combi picker with its list mode; lmAll unless set.
template <typename Picker> class TListModePicker : public Picker {
public:
    using Picker::Picker;

    TListMode ListMode() const { return m_listMode; }
    /// Sets the mode and reloads the list; chosen units still listed stay chosen.
    void SetListMode(TListMode mode) {
        m_listMode = mode;
        this->Refresh();
    }

private:
    TListMode m_listMode = lmAll;
};

// The rows of the cached tables that the pickers list, in key order. An empty limit list
// means no limit; the lists name ids as text.

std::vector<RFundInfo> listedFunds(TListMode mode);
std::vector<RAsset> listedAssets(const QStringList& funds, TListMode mode);
std::vector<RCombi> listedCombis(const QStringList& funds, const QStringList& assets, TListMode mode);
std::vector<RDictionary> listedDictionaryItems(int dictionary);
/// The security types of the markets and asset classes (every one when a list is empty), one row per type code
/// (its first market's), in type order.
std::vector<RStockType> listedStockTypes(const QStringList& markets, const QStringList& assetClasses);
