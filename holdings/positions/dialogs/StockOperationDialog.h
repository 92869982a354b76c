#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "common/messaging/ServicePackets.h"
#include "holdings/common/StockBusiness.h"

class QWidget;

// What the security holdings window needs of the operation dialogs it opens from its position page: one interface,
// one maker per dialog. The dialogs' own folders provide the makers; a dialog without a maker is not opened.

/// The position an operation dialog starts from: the current row of the position list.
struct TStockPosition {
    bool Empty = true; ///< the list had no row: the dialog's fields stay empty for the operator to fill
    QString FundId;
    QString CombiId;
    QString StockholderId;
    QString BindSeat;
    QString InvestType;
    QString InterCode;
    QString PositionFlag; ///< only for the adjust dialog
};

/// An operation dialog as the window drives it: shown modally, then asked whether the list needs rebuilding.
class TStockOperationDialog {
public:
    virtual ~TStockOperationDialog() = default;
    virtual int ShowModal() = 0;
    /// True when the position list should be rebuilt (the dialog recorded an operation).
    virtual bool Done() const = 0;
    /// The text of the dialog's remark: a re-entry's reason.
    virtual QString Remark() const { return QString(); }
};

/// The dialogs of the position page's buttons and menus.
enum class TStockDialogKind {
    Change,     ///< "调整证券"
    Frozen,     ///< "冻结解冻"
    Move,       ///< "划转证券"
    CostModify, ///< "调整成本", mode 0
    Profit,     ///< "调整收益", mode 1
    Uptrade,    ///< "内部上市"
    CodesMove,  ///< "代码合并"
    BatchCodes, ///< "批量合并": the security only, no refresh
    BatchMove,  ///< "批量证券划转": fund and combi only
    UsedMove,   ///< "证券可用划转": no row, no refresh
    ReBack      ///< "证券可用划转回溯": no row, no refresh
};

/// Makes the dialog of a kind for the window (its owner) and the position.
using TStockDialogMaker =
    std::function<std::unique_ptr<TStockOperationDialog>(QWidget* owner, const TStockPosition& position)>;
/// Registers the maker of a kind; an empty function removes it.
void SetStockDialogMaker(TStockDialogKind kind, TStockDialogMaker maker);
/// The maker of a kind; empty when none is registered.
TStockDialogMaker StockDialogMaker(TStockDialogKind kind);
/// Whether the window rebuilds the position list after a dialog of this kind set Done.
bool RefreshesAfter(TStockDialogKind kind);

/// The dialogs that re-enter a pending operation for its review or replace it by a corrected one.
enum class TPendingDialogKind {
    None,
    Change,      ///< the adjust dialog
    FutureAdd,   ///< futures open: a holding detail with an open date
    FutureStock, ///< futures position adjustment: a holding detail without an open date
    Frozen,
    FutureMove,  ///< a transfer of a futures holding detail
    BatchReview, ///< 224: the review of a batch transfer within a capital account
    Move,        ///< a transfer alone in its batch
    BatchMove,   ///< a transfer of a batch of two or more rows
    FutureCost,  ///< 209 of a futures contract (holding detail -1)
    CostModify,
    Profit,
    Uptrade,
    CodesMove
};
/// Re-entry for the review's pass, or modification by the maker.
enum class TPendingMode { Reentry, Modify };
/// A pending row of the review list with the number of rows its batch holds.
struct TPendingRow {
    qint64 BusinNo = 0;
    qint64 BatchNo = 0;
    qint64 BatchRows = 1;
    TStockBusiness Business;
};
/// The adjustment codes of the adjust dialog (and of the futures open and position dialogs).
bool IsStockAdjustmentCode(int code);
/// The dialog that re-enters or modifies the row; None for a code that has none (a modify of 224 or 231).
TPendingDialogKind PendingDialogOf(const TPendingRow& row, TPendingMode mode);
/// Makes the dialog of a kind for the row, in check mode (re-entry) or modify mode, with what the row hands it.
using TPendingDialogMaker =
    std::function<std::unique_ptr<TStockOperationDialog>(const TPendingRow& row, TPendingMode mode)>;
void SetPendingDialogMaker(TPendingDialogKind kind, TPendingDialogMaker maker);
TPendingDialogMaker PendingDialogMaker(TPendingDialogKind kind);

/// "显示可用": the availability request of the current position with the texts the display shows.
struct TStockEnableRequest {
    QIN_AMOUNT_NEW Request;
    QString FundId;
    QString FundName;
    QString Combi;    ///< combi id and name joined by "-"
    QString Security; ///< report code and stock name joined by "-"
    QString StockholderId;
    QString BindSeat;
    QString InvestType;
    QString StockType;
    QString PositionFlag;
    QString MarketNo;
};
/// Shows the usable quantities of a position; the display's own folder registers it.
using TStockEnableDisplay = std::function<void(const TStockEnableRequest& request)>;
void SetStockEnableDisplay(TStockEnableDisplay display);
TStockEnableDisplay StockEnableDisplay();

/// The IPO entitlement page's form: made docked in the page (its parent) when the menu's extra rights hold 'c'.
using TStockIpoPageMaker = std::function<QWidget*(QWidget* page)>;
void SetStockIpoPageMaker(TStockIpoPageMaker maker);
TStockIpoPageMaker StockIpoPageMaker();
