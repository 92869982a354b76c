#pragma once

#include <vector>

#include <QString>

// The tables the table-refresh notification knows, with their key layouts. Keys are numbered from 1:
// key1 is the first '|'-separated field after the table name of a notification text.

/// A market number and report code looked up from the security whose inter code is key `interCodeKey`.
struct TStockCodeLookup {
    int interCodeKey;
    bool withMarket; ///< false: the report code alone
};

/// A table sent to svc_sendrefmsg with its key row.
struct TKeyPacketTable {
    const char* name; ///< lower case
    std::vector<const char*> columns;
    /// Keys key1..keyN copied to the first columns.
    int plainKeys;
    /// The columns after the plain keys, filled from tstockinfo in this order.
    std::vector<TStockCodeLookup> lookups;
    /// When non-zero and the keys after the plain ones are all given (this many), they replace the lookups.
    int givenKeys = 0;
    /// With those given keys the announced text keeps only the table and the plain keys.
    bool shortText = false;
    /// Sent with the asynchronous call.
    bool async = false;
    /// key1 "refreshbuysaleunit" (any case) sends one column of that name instead.
    bool buySaleUnitForm = false;
};

enum class TKeyKind { Text, Int, Num };

struct TSelectKey {
    const char* column;
    TKeyKind kind;
};

/// A table announced through the host message with its changed row (select keys key1.. in order) or,
/// when deleted, with the same key columns as the caller passed them.
struct TRowSelectTable {
    const char* name; ///< lower case
    std::vector<TSelectKey> keys;
};

/// The order of the keys in the server memory refresh's key word of one table.
struct TKeyWordOrder {
    const char* name; ///< upper case
    std::vector<int> keys;
};

const std::vector<TKeyPacketTable>& KeyPacketTables();
const std::vector<TRowSelectTable>& RowSelectTables();
/// Upper-case names whose server memory refresh gets the caller's refresh type.
const std::vector<const char*>& KeyRefreshTables();
const std::vector<TKeyWordOrder>& KeyWordOrders();
/// The upper-case table whose server memory refresh goes to svc_ref_memex.
inline constexpr const char* kMemExTable = "TUSERSTATE";

/// The entry of a lower-case table name, nullptr when it has none.
const TKeyPacketTable* FindKeyPacketTable(const QString& lowerName);
const TRowSelectTable* FindRowSelectTable(const QString& lowerName);
const TKeyWordOrder* FindKeyWordOrder(const QString& upperName);
