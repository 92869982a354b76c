#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QTableView;

// ---- Security code models ------------------------------------------------------------------------

/// The related codes and limits a security model gives a new security.
struct RLinkCode {
    QString EntrustFrozenCode;     ///< vc_entrust_frozen_mask
    QString EntrustRelaFrozenCode; ///< vc_entrustrela_frozen_mask
    QString AssignCode;            ///< vc_assign_mask
    QString AssetRelativeCode;     ///< vc_asset_relative_mask
    QString MatchRelative1Code;    ///< vc_match_relative1_mask
    QString MatchRelative2Code;    ///< vc_match_relative2_mask
    double UpLimitedRatio = 0;     ///< en_uplimited_ratio
    double DownLimitedRatio = 0;   ///< en_downlimited_ratio
    QString MixedTypes;            ///< vc_mixed_types
    QString BusinClasses;          ///< vc_busin_classes
};

/// One row of tstockmodel.
struct TStockModel {
    QString MarketNo;
    QString StockCodeMask;
    QString StockNameMask;
    QString ContractIdMask;
    QString EntrustFrozenMask;
    QString EntrustRelaFrozenMask;
    QString AssignMask;
    QString AssetRelativeMask;
    QString MatchRelative1Mask;
    QString MatchRelative2Mask;
    double UpLimitedRatio = 0;
    double DownLimitedRatio = 0;
    QString MixedTypes;
    QString BusinClasses;
};
using TStockModels = std::vector<TStockModel>;

/// Per mask position "2" for an equal character, "1" for a "*"; "0" as a whole at the first other
/// character and for an empty result. Positions beyond the text only match "*".
QString MatchMask(const QString& text, const QString& mask);
/// An 8-digit code becomes "Q" + its value in base 62 (at least 5 digits); then, for a mask of the
/// same length, every non-"*" position of the mask replaces the code's character.
QString ApplyCodeMask(const QString& code, const QString& mask);
/// The security models in the order MatchStockModel ranks equal scores by.
TStockModels LoadStockModels();
/// The related codes of the best-scoring model of the market; DefaultCode for all six codes when no
/// model matches. A batch loads the models once and passes them to every call.
RLinkCode MatchStockModel(const QString& code, const QString& name, const QString& marketNo, const QString& defaultCode,
                          const TStockModels& models, const QString& contractId = QString());

// ---- Combi checks and lookups --------------------------------------------------------------------

/// 0 when the security may join the combi, else a negative code with the reason in msg.
int CheckCombiStock(int combiId, const QString& interCode, const QString& investType, QString& msg);
/// The cached market whose name contains text or whose number is text; defaultMarketNo (and the
/// reason in msg) for no match, several matches or an empty text.
QString FindMarketNo(const QString& text, const QString& defaultMarketNo, QString& msg);
/// The number of cached securities found by code (then by name) in the markets (all when empty);
/// on exactly one, code and markets take its report code and market.
int FindStockCode(QString& code, const QString& name, QString& markets, QString& msg);
bool IsFundType8(int fundId);
bool IsFundType9(int fundId);
/// True when list is empty or holds item as a substring.
bool InListOrEmpty(const QString& item, const QString& list);

// ---- Per-date market table -----------------------------------------------------------------------

/// The statements that copy the security's tstockinfo row (and, with parameter 60113, its assigned
/// code's row) into tstockmarketinfo.
QString GetStockMarketInfoSQL(const QString& interCode);
/// The same from the source table `tableName` (the trade currency defaulting to the currency), with
/// " and " + condition added to every where clause; a table name that is not a plain name raises MavuError.
QString GetTableMarketInfoSQL(const QString& interCode, const QString& tableName, const QString& condition);

// ---- Stock log, grid font and text routines ------------------------------------------------------

/// The securities added to and removed from a combi during one edit: entries flag + "|" + code,
/// flag "1" added, "2" removed, "0" added and removed again.
class TStockLog : public QObject {
public:
    explicit TStockLog(QObject* owner = nullptr);
    void LogAdd(const QString& code);
    void LogRemove(const QString& code);
    void Clear();
    /// One operation-log row: prefix, then the added and the removed codes.
    void WriteLog(std::uint8_t logKind, const QString& opContent, const QString& prefix);
    const QStringList& Entries() const { return m_entries; }

private:
    QStringList m_entries;
};

/// Stores the login operator's font choice for the grid under key and applies it: size 11 and columns 10 pixels
/// wider for large, size 9 and 10 pixels narrower otherwise. A failing write is ignored. In mavu_common, not its core.
void SaveGridFontSize(bool large, const QString& key, QTableView* grid);
/// Column columnIndex of every row of the select, each followed by separator, the last one without.
QString QryFieldToString(const QString& sql, int columnIndex, const QString& separator);
/// A number in Chinese numerals with "点" before the decimals and "负" for negatives.
QString FloatToChinese(double value);
/// Every character of text followed by separator.
QString SpreadChars(const QString& text, const QString& separator);

// ---- Operator rights and new-unit statements -----------------------------------------------------

/// The contents of an IN list of a rights statement: integer ids, or a select that only this unit
/// builds. Nothing from outside reaches the text but numbers.
class TIdSet {
public:
    static TIdSet Ids(const std::vector<int>& ids);
    /// "select l_combi_id from tcombi a where a.l_asset_id=" + asset
    static TIdSet CombisOfAsset(int assetId);
    /// The operators with trading preferences and the login operator.
    static TIdSet TradeOperatorsAndLogin();
    const QString& Text() const { return m_text; }
    bool IsEmpty() const { return m_text.isEmpty(); }

private:
    explicit TIdSet(QString text) : m_text(std::move(text)) {}
    QString m_text;
};

/// Statements giving the operators rights on the units of the layer (1 fund, 2 asset unit,
/// 3 combi), written on the layer capped by parameter 40112. Empty rights inherit from the layer
/// above (the fund layer takes the login operator's default fund rights without "5").
QString GetOperatorRightSQL(int layer, const TIdSet& ids, const TIdSet& operators, const QString& rights);
/// Statements giving every operator with default fund rights those rights on the new units.
QString GetFundDefRightSQL(int layer, const TIdSet& ids);
/// The insert copying asset-unit rights down to a combi (combiId, when not 0 and cached) or to every
/// combi of an asset unit (assetId, when not 0 and cached); "" otherwise.
QString GetCombiAssetRightSQL(int combiId, int assetId);
/// The login operator's default fund rights, or the right digits of dictionary 60011 but "4".
QString GetFundDefRights();
/// The set-up batch of a new asset unit: first-day cash row, default combis, order stockholders,
/// trading seats and the operators' rights. The caller wraps and runs it.
QString GetNewAssetSQL(std::optional<int> groupId, int fundId, int assetId);
/// The insert of the asset unit's default combis, one per combi template of its product group
/// (group -1 when none is given).
QString GetDefaultCombiSQL(std::optional<int> groupId, int fundId, int assetId);
/// The updates repairing a fund's default asset unit and default combi; assetId 0 for none.
QString GetDefaultAssetCombiSQL(int fundId, int assetId);
QString GetDeleteEntrustHolderSQL(int fundId);
/// sql as one block that commits or rolls back as a whole; unchanged when empty or already a block
/// (starting with the word "begin" or "declare").
QString WrapSQLBlock(const QString& sql);
/// Asks the service "svr_dele_right" to remove the rights on a deleted security; below 0 is a
/// failure with the reason in reply.
int CallDeleteRight(const QString& interCode, int clearType, QString& reply);
/// The login operator's organisation id as text.
QString GetLoginOrgID();
