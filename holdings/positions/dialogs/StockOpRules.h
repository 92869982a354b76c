#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "platform/middleware/QmPackage.h"

// The rules of the security adjust and freeze dialogs that need no widgets: the operation types, the derived
// investment type, the unit question, the quantity checks, the sign and price rules of the cost arithmetic, the
// memo and the re-entry mismatch list.

/// The select of the adjust dialog's operation types: the twelve codes, with the option-underlying lock and
/// unlock when `optionLock`, with the distribution quota when `distribQuota`.
QString ChangeTypesSql(bool optionLock, bool distribQuota);
/// The codes whose price, cost and profit stay "0.00" and disabled.
bool ChangeFixesAmounts(int code);
/// The confirmation question of an adjustment: "您确定要在" + combi + increase or decrease + security + what +
/// quantity + "股吗?".
QString ChangeQuestion(int code, const QString& combiName, const QString& stockName, const QString& quantity);

/// The investment type of a position whose investment-type picker is hidden: the combi's ("a" when it has none)
/// in the markets "3", "4", "7" and "9", else "4" for the types "E", "L", "X" and "1" for the others.
QString DerivedInvestType(const QString& market, const QString& stockType, const QString& combiInvestType);
/// The investment type that the security's type forces ("1" or "4"); "" when it forces none.
QString ForcedInvestTypeOf(const QString& stockType);
/// The quantity is no whole multiple of the unit: asked before a 201 or 202. A unit below 0.01 has no divisor
/// and asks nothing.
bool UnitQuestionNeeded(double quantity, double unit);

/// The figures of the quantity panel as the checks read them back.
struct THoldingFigures {
    double Available = 0;
    double Frozen = 0;
    double Unfrozen = 0;
    double Impawn = 0;
    double Uncirculated = 0;
    double YjUncirculated = 0;
    double TotalShareout = 0;
    double TodayShareout = 0;
    double Dividend = 0;
    double Distribution = 0;
    double LockEnable = 0;
};
/// Why an adjustment of `quantity` may not be recorded against the figures; "" when it may. Options (201) are
/// the caller's.
QString ChangeShortfall(int code, double quantity, const THoldingFigures& figures);
/// Why a freeze (203) or an unfreeze (204) of `quantity` may not be recorded; "" when it may.
QString FreezeShortfall(int code, double quantity, double available, double frozen, double unfrozen);

/// The factor of the cost arithmetic: price to cost (`priceToCost`) or cost to price; 0 when a price change leaves
/// the cost unchanged (a short option outside 201 and 202).
int CostFactor(bool option, const QString& positionFlag, int code, bool priceToCost);
/// The refusal of an option price with more decimals than its target type allows; "" when it has no more.
QString OptionPriceRefusal(const QString& priceText, const QString& targetType);
/// The price of an option computed from a cost, in the format of its target type.
QString OptionPriceText(double price, const QString& targetType);

/// The memo of an adjustment or a freeze: name + ":" (with a remark) + remark cut to 64 bytes; with `notSent`
/// name + ":" + remark cut to 118 bytes and followed by "(不传TDMS)".
QString StockOpMemo(const QString& name, const QString& remark, bool notSent);
/// The remark of a stored memo without the name, the character after it and the "(不传TDMS)" suffix;
/// `notSent` tells whether the suffix was there.
QString StockOpRemark(const QString& memo, const QString& name, bool& notSent);
/// The stored memo says the operation was not sent to TDMS.
bool StockOpMemoNotSent(const QString& memo);

/// An edit's number as a packet carries it: without thousands separators, "0" when empty.
QString EditNumberText(const QString& text);

/// The re-entry mismatches: "\r\n" + text for each that differs.
QString JoinMismatches(const std::vector<std::pair<bool, QString>>& checks);

/// One code merge (231) as its request names it: no quantities, the source and target codes and the trade date.
struct TCodeMergeEntry {
    QString Date;
    QString FundId;
    QString CombiId;
    QString OperateEnableDate;
    QString InvestType;
    QString StockholderId;
    QString BindSeat;
    QString SourceCode;
    QString TargetCode;
    QString Memo;
    int TradeDate = 0;
};
/// The request of a code merge to svc_move_codes, its fields in their order, the login operator as its maker and
/// the workstation of the moment.
TqmPackage CodeMergePacket(const TCodeMergeEntry& entry);

/// A freeze, an unfreeze or an internal listing as its request names it: a quantity, no price, cost or profit.
struct TQuantityEntry {
    QString Date;
    QString FundId;
    QString CombiId;
    QString OperateEnableDate;
    QString OperateDisableDate;
    QString Amount;
    QString InvestType;
    QString StockholderId;
    QString BindSeat;
    QString BusinOpFlag;
    QString InterCode;
    QString Memo;
};
/// The request of a quantity operation, its fields in their order, the login operator as its maker and the
/// workstation of the moment.
TqmPackage QuantityEntryPacket(const TQuantityEntry& entry);
