#pragma once

#include <vector>

#include <QStringList>

#include "platform/memtable/Rows.h"

// The rows of the cached tables that the pickers list, in key order. An empty limit list
// means no limit; the lists name ids as text.

std::vector<RFundInfo> listedFunds();
std::vector<RAsset> listedAssets(const QStringList& funds);
std::vector<RCombi> listedCombis(const QStringList& funds, const QStringList& assets);
std::vector<RDictionary> listedDictionaryItems(int dictionary);
