#pragma once

#include <QString>
#include <QStringList>

#include "holdings/common/StockBusiness.h"

class TDBGridEh;
class TQmComboBox;
class TfmListFrame;
class Tqmcheckcombo;

/// One asset unit's cash in one currency: FundId, AssetId and CurrencyNo are asked, the rest answered.
struct TGetAssetInfo {
    QString FundId;
    QString AssetId;
    double CurrentCash = 0;
    double BasicFrozen = 0;
    double T0Enable = 0;
    double T1Enable = 0;
    double Frozen = 0;
    double Unfrozen = 0;
    double FuturesBalance = 0;
    double DerivativeEnable = 0; ///< index-futures or foreign-futures margin available
    QString OverDraft = QStringLiteral("1");
    QString CurrencyNo; ///< "CNY" when empty
    /// "A" a foreign-futures asset unit; a value holding '3' an options asset unit.
    QString CreditAsset;
};

/// One security position's figures on one date: the eight texts are asked, the figures answered.
struct TGetStockInfo {
    QString Date; ///< yyyymmdd; the business date when empty
    QString FundId;
    QString CombiId;
    QString InvestType;
    QString PositionFlag; ///< "1" when empty
    QString StockholderId;
    QString BindSeat;
    QString InterCode;
    double CurrentAmount = 0;
    double EnableAmount = 0;
    double FrozenAmount = 0;
    double UnfrozenAmount = 0;
    double DividendRightAmount = 0;
    double UncirculatedAmount = 0;
    double YjUncirculatedAmount = 0;
    double UncirculatedAll = 0;
    double Shareout = 0;
    double TodayShareout = 0;
    double TotalShareout = 0;
    double TotalDividend = 0;
    double ImpawnAmount = 0;
    double CostPrice = 0;
    double Cost = 0;
    double DistributionLimitAmount = 0;
    double LockEnable = 0;
    double TurnInterestInvest = 0;
    double InterestInvest = 0;
    double TurnInterestProfit = 0;
    double InterestProfit = 0;
};

// The plain routines the cash, security and futures holdings windows share. Rights, lists and checks never
// raise: a failure of the database or of the memory tables gives false (or an empty text) and a host-log line.

// ---- Rights --------------------------------------------------------------------------------------

/// The login operator holds `right` on the object `id` of `layer` (1 fund, 2 asset unit, 3 combi); false for
/// any other layer.
bool CheckObjectRight(const QString& id, int layer, const QString& right);
/// `fundId` is one of the login operator's funds of right "1".
bool IsOperatorFund(const QString& fundId);
/// The security's type may be traded by the operator, the combi and the stockholder, and the security belongs to
/// the combi where the combi's role (2 target combi, 3 combi) asks for it. The message goes to an information box
/// when `showMessage`, else to the debug log under category "4".
bool SkCheckStockTypeRight(const QString& combiId, const QString& stockholderId, const QString& operatorNo,
                           const QString& interCode, int combiRole, bool showMessage);
/// SkCheckStockTypeRight's refusal as text, "" when the rights allow the security; a failing check is logged and
/// gives "检查证券类别权限失败!".
QString StockTypeRightRefusal(const QString& combiId, const QString& stockholderId, const QString& operatorNo,
                              const QString& interCode, int combiRole);

// ---- Lists ---------------------------------------------------------------------------------------

/// The seats of the funds, combis, stockholders and markets as "seat id|seat name" lines in seat order. The id
/// lists are comma-separated integers, the code lists comma-separated codes; an empty list does not limit.
bool GetSeatList(QStringList& list, const QString& fundIds, const QString& combiIds, const QString& stockholderIds,
                 const QString& marketNos);
/// The stockholders of the markets, funds and combis as "stockholder id| |default status|market" lines in market
/// and stockholder order.
bool GetStockHolderList(QStringList& list, const QString& marketNos, const QString& fundIds, const QString& combiIds);
/// The fund's business and settlement dates as "caption|yyyy-MM-dd|yyyymmdd" lines; `datesDiffer` tells whether
/// the two differ.
bool GetFundDateList(QStringList& list, const QString& fundId, bool& datesDiffer);

// ---- Checks and settings -------------------------------------------------------------------------

/// `date` is the fund's business or settlement date, or with `allowLater` after the business date. The refusal
/// goes to an information box when `showMessage` (`msg` then unchanged), else into `msg`.
bool CheckFundDate(int fundId, int date, bool showMessage, QString& msg, bool allowLater, const QString& caption);
/// The price lies on a step of the security's price-interval table.
bool CheckPriceTick(const QString& interCode, double price);
/// The index-futures business ("IF", always on), then the numbers of 60543, 60560, 60589, 60942 and 60915 whose
/// value is "1", joined by ','.
QString GetFuturesBusinessParams();
/// The combi's investment type and whether it is used (40301) and forced (40303 "2"/"3", or an empty type).
void GetCombiInvestType(const QString& combiId, bool& useInvestType, bool& forceDefault, QString& investType);
/// The investment-type letters of the security type, one item each, joined by ','; "" when it has none.
QString GetStockTypeInvestTypes(const QString& marketNo, const QString& stockType);

// ---- Availability and holdings -------------------------------------------------------------------

/// The asset unit's day balances in the currency with its trading-side T+0 and T+1 available, its derivative
/// margin and, for an options asset unit, its options available. True also when the unit has no day row (all
/// amounts 0); false for an empty fund or asset unit and after a logged failure.
bool GetAssetCashInfo(TGetAssetInfo& info);
/// GetAssetCashInfo with the instruction side's T+0 and T+1 available and without the options step.
bool GetAssetInstrCashInfo(TGetAssetInfo& info);
/// The trading-side T+0 available of the whole fund; `currencyNo` becomes "CNY" when empty. The service's
/// failure is raised.
double GetFundT0Enable(const QString& fundId, QString& currencyNo);
/// The fund's T+0 and T+1 available of Info.FundId: mode 0 the trading side, 1 the instruction side, any
/// other 0. Both sides are asked whatever the mode; a failure is raised after t0 and t1 were written.
bool GetFundCashEnable(const TGetAssetInfo& info, QString& currencyNo, double& t0, double& t1, int mode);
/// The index-futures margin available of the asset unit (svc_if_balance).
bool GetIndexFutureEnable(const QString& assetId, double& value, bool showError);
/// The options available of the asset unit (svc_if_balance, business class "r").
bool GetOptionEnable(const QString& assetId, double& value, bool showError);
/// The foreign-futures margin available of the asset unit in the currency (svc_mavu_futurebalce).
bool GetForeignFutureEnable(const QString& currencyNo, const QString& assetId, double& value, bool showError);
/// The foreign-futures margin available and in use of the asset unit in the currency (svc_mavu_futurebalce).
bool FinGetmavuFutures(const QString& currencyNo, const QString& assetId, double& enable, double& occupied,
                       bool showError);
/// The request record of the asset unit and currency in svc_mavu_futurebalce's packets.
QString FutureBalanceRecord(const QString& currencyNo, const QString& assetId);
/// What a failed svc_mavu_futurebalce call of FinGetmavuFutures and the cash window's fill logs.
QString FinGetmavuFuturesFailure();
/// The position's figures on its date, from the history tables for a date other than the fund's business
/// date. True also when the position has no rows (all figures 0); false for a missing key and after a logged
/// failure.
bool GetStockHoldingInfo(TGetStockInfo& info);

// ---- Texts, numbers and SQL ----------------------------------------------------------------------

/// Column `fieldIndex` of every row of `sql`, joined by the trimmed separator; "" on a failure (logged).
void GetSqlFieldText(const QString& sql, int fieldIndex, const QString& separator, QString& text);
/// Mode 0 rounds, 1 truncates, 2 rounds up to `digits` decimals; any other mode gives 0.
double RoundByMode(int digits, int mode, double value);
/// The leftmost `maxBytes` GBK bytes of the text, never splitting a character.
QString CutStrByBytes(const QString& text, int maxBytes);
/// The trimmed text with `separator` between every two GBK bytes ("abc" → "a,b,c").
QString SplitChars(const QString& text, const QString& separator);
QString IfThenStr(bool flag, const QString& trueText, const QString& falseText);
/// " nvl(alias.c_market_type,'1') ='1' ".
QString MarketTypeSql(const QString& alias);

// ---- Combo boxes, lists and grids ----------------------------------------------------------------

/// False for an empty list; "0" selects the first item, any other value its item by code.
bool ComboLocateValue(TQmComboBox* combo, const QString& value);
void ComboSelectFirst(TQmComboBox* combo);
/// Selects the first item whose third '|'-field is `value`; nothing when none is.
void ComboLocateByField(TQmComboBox* combo, const QString& value);
/// With nothing selected: selects the first item and returns false; else true.
bool ComboCheckSelected(TQmComboBox* combo);
// The same on a picker frame's list.
bool ComboLocateValue(TfmListFrame* picker, const QString& value);
void ComboSelectFirst(TfmListFrame* picker);
void ComboLocateByField(TfmListFrame* picker, const QString& value);
bool ComboCheckSelected(TfmListFrame* picker);
/// Field `fieldIndex` of the checked items in item order, joined by ','.
QString GetCheckedItemsField(Tqmcheckcombo* combo, int fieldIndex);
/// The first line whose trimmed '|'-field `fieldIndex` equals the trimmed value; -1 when none.
int FindListItem(const QStringList& list, const QString& value, int fieldIndex);
/// The first column of the field (trimmed, case-insensitive); 0 when none.
int FindGridColumn(TDBGridEh* grid, const QString& fieldName);

// ---- Security business ---------------------------------------------------------------------------

/// The defaults of a new operation: the business date, investment types "1", adjust flags "0", position "1",
/// standard availability "0", everything else 0 or empty; DealNo untouched.
void InitStockBusiness(TStockBusiness& business);
/// Writes `business` as a new pending row of its own batch and voids the pending row `oldBusinNo`, in one
/// transaction; a row no longer pending is not voided and nothing is written.
bool ModifyStockBusiness(int oldBusinNo, const TStockBusiness& business);
/// The name of a business operation code; `kind` names 107 (1 single, 2 batch transfer). "" for other codes.
QString GetBusinOpFlagName(int code, int kind);
