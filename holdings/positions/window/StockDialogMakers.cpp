// The operation dialogs of the security holdings window's position page, made for its buttons.
#include "holdings/positions/window/StockDialogMakers.h"

#include <memory>

#include "common/comm/qmComm.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/batch/BatchMove.h"
#include "holdings/positions/batch/StockMgXGSG.h"
#include "holdings/positions/batch/frmBatchStockMoveCheck.h"
#include "holdings/positions/dialogs/StockBatchMergeCodes.h"
#include "holdings/positions/dialogs/StockChange.h"
#include "holdings/positions/dialogs/StockCodesMove.h"
#include "holdings/positions/dialogs/StockCostModify.h"
#include "holdings/positions/dialogs/StockExchange.h"
#include "holdings/positions/dialogs/StockFrozen.h"
#include "holdings/positions/dialogs/StockOperationDialog.h"
#include "holdings/positions/dialogs/StockReBack.h"
#include "holdings/positions/dialogs/StockShowEnable.h"
#include "holdings/positions/dialogs/StockUptrade.h"
#include "holdings/positions/dialogs/StockUsedMove.h"
#include "holdings/positions/futures/FutrueAdd.h"
#include "holdings/positions/futures/FutrueCost.h"
#include "holdings/positions/futures/FutrueMove.h"
#include "holdings/positions/futures/FutrueStock.h"
#include "platform/controls/QmEdit.h"

namespace {

/// A dialog of this folder as the window drives it.
template <typename Dialog> class TDialogOpening : public TStockOperationDialog {
public:
    // Takes sole ownership of the dialog, which lives as long as this object; Done and Remark can
    // therefore still be asked after ShowModal has returned.
    explicit TDialogOpening(std::unique_ptr<Dialog> dialog) : m_dialog(std::move(dialog)) {}
    int ShowModal() override { return m_dialog->ShowModal(); }
    bool Done() const override { return m_dialog->Done(); }
    QString Remark() const override {
        // Decided at compile time: a dialog type with a member frmsummary gives the text of its
        // edit, any other an empty text. Renaming that member in a dialog still compiles and then
        // yields an empty remark.
        if constexpr (requires { m_dialog->frmsummary; })
            return m_dialog->frmsummary->edtSummary->text();
        return QString();
    }

private:
    std::unique_ptr<Dialog> m_dialog;
};

// Deduces the dialog type from the argument, so the makers can return any dialog as the common
// base without naming the wrapper.
template <typename Dialog> std::unique_ptr<TStockOperationDialog> opening(std::unique_ptr<Dialog> dialog) {
    return std::make_unique<TDialogOpening<Dialog>>(std::move(dialog));
}

/// The review of a capital-account batch transfer: confirmed, the pending rows pass with their own memo.
class TBatchReviewOpening : public TStockOperationDialog {
public:
    TBatchReviewOpening(qint64 batchNo, QString memo) : m_batchNo(batchNo), m_memo(std::move(memo)) {}
    // No dialog object is held; the review function gets the batch number as text, and its true
    // becomes 1.
    int ShowModal() override { return batchStockMoveCheckFunc(QString::number(m_batchNo)) ? 1 : 0; }
    // Stays false even after a confirmed review; the outcome is told by the result of ShowModal
    // alone.
    bool Done() const override { return false; }
    QString Remark() const override { return m_memo; }

private:
    qint64 m_batchNo;
    QString m_memo;
};

/// A dialog that re-enters or replaces a pending row: the memo goes into its remark in modify mode.
template <typename Dialog>
std::unique_ptr<TStockOperationDialog> pending(std::unique_ptr<Dialog> dialog, const TPendingRow& row,
                                               TPendingMode mode) {
    // A dialog type without a Memo member skips this at compile time. In a re-entry the stored
    // memo is not passed on.
    if constexpr (requires { dialog->Memo; }) {
        if (mode == TPendingMode::Modify)
            dialog->Memo = row.Business.Memo;
    }
    return opening(std::move(dialog));
}

/// What a pending row hands its dialog: a re-entry only the number it checks (a transfer its batch), for the reviewer
/// to enter every key and figure again; a modify the number it replaces, the code, the position and the figures.
TStockDialogSetup setupOf(const TPendingRow& row, TPendingMode mode, bool batch = false) {
    TStockDialogSetup setup;
    if (mode == TPendingMode::Reentry) {
        // The return leaves every other field at its default. A field filled before it would show
        // the reviewer the maker's value and defeat the second entry. Row 120 of batch 15 gives
        // 120 here, or 15 when `batch` is true.
        setup.CheckBusinNo = int(batch ? row.BatchNo : row.BusinNo);
        return setup;
    }
    const TStockBusiness& b = row.Business;
    // The two modes use different numbers: a modify sets BusinNo and leaves CheckBusinNo at its
    // default. `batch` has no effect from here on.
    setup.BusinNo = int(row.BusinNo);
    setup.OpFlag = b.BusinOpFlag;
    setup.FundId = QString::number(b.FundId);
    setup.CombiId = QString::number(b.CombiId);
    setup.StockholderId = b.StockholderId;
    setup.Seat = b.BindSeat;
    setup.InvestType = b.InvestType;
    setup.InterCode = b.InterCode;
    setup.PositionFlag = b.PositionFlag;
    setup.Amount = b.OccurAmount;
    setup.Price = b.Price;
    setup.Cost = b.OccurCost;
    setup.Profit = b.OccurProfit;
    setup.InfluenceStd = b.InfluenceStdAvailable;
    setup.DisableDate = b.OperateDisableDate;
    setup.TargetCombi = b.TargetCombi;
    setup.TargetInvestType = b.TargetInvestType;
    setup.DealNo = b.DealNo;
    setup.OpenTime = b.OpenTime;
    return setup;
}

/// The maker of a dialog that takes the row's set-up alone.
template <typename Dialog> TPendingDialogMaker plainMaker() {
    // The lambda captures nothing and builds a new dialog without an owner at each call. Dialogs
    // that need values beyond the set-up have their own makers below.
    return [](const TPendingRow& row, TPendingMode mode) {
        return pending(std::make_unique<Dialog>(nullptr, setupOf(row, mode)), row, mode);
    };
}

/// A new operation on the position list's current row.
TStockDialogSetup positionSetup(const TStockPosition& p) {
    // Fills the position's keys only. Both operation numbers stay at their defaults, so the dialog
    // starts a new entry, and the position flag is left to the maker that needs it.
    TStockDialogSetup setup;
    setup.FundId = p.FundId;
    setup.CombiId = p.CombiId;
    setup.StockholderId = p.StockholderId;
    setup.Seat = p.BindSeat;
    setup.InvestType = p.InvestType;
    setup.InterCode = p.InterCode;
    return setup;
}
template <typename Dialog> TStockDialogMaker positionMaker() {
    return
        [](QWidget*, const TStockPosition& p) { return opening(std::make_unique<Dialog>(nullptr, positionSetup(p))); };
}

// Hands over one maker per kind of pending row; a dialog is built only when its maker is called.
void RegisterPendingDialogs() {
    SetPendingDialogMaker(TPendingDialogKind::Change, [](const TPendingRow& row, TPendingMode mode) {
        auto dialog = std::make_unique<TfrStockChange>(nullptr, setupOf(row, mode));
        // AdjustInvest is not part of the set-up and has to be put on the dialog separately. A
        // re-entry leaves it alone, so the reviewer makes that choice again.
        if (mode == TPendingMode::Modify)
            dialog->AdjustInvest = row.Business.AdjustInvest.toInt();
        return pending(std::move(dialog), row, mode);
    });
    SetPendingDialogMaker(TPendingDialogKind::Frozen, plainMaker<TfrStockFrozen>());
    SetPendingDialogMaker(TPendingDialogKind::Move, [](const TPendingRow& row, TPendingMode mode) {
        // With true a re-entry checks the transfer by its batch number; a modify still replaces
        // the single row.
        auto dialog = std::make_unique<TfrStockMove>(nullptr, setupOf(row, mode, true));
        if (mode == TPendingMode::Modify)
            dialog->AdjustInvest = row.Business.AdjustInvest.toInt();
        return pending(std::move(dialog), row, mode);
    });
    // One dialog class serves both kinds, told apart by 0 for cost and 1 for profit. The number is
    // captured by value because the maker outlives the loop.
    for (const auto& [kind, costKind] :
         {std::pair{TPendingDialogKind::CostModify, 0}, std::pair{TPendingDialogKind::Profit, 1}}) {
        SetPendingDialogMaker(kind, [costKind = costKind](const TPendingRow& row, TPendingMode mode) {
            auto dialog = std::make_unique<TfrStockCostModify>(nullptr, costKind, setupOf(row, mode));
            // A cost change gets the stored AdjustInvest only in a modify, the profit kind (1) in
            // a re-entry too.
            if (mode == TPendingMode::Modify || costKind == 1)
                dialog->AdjustInvest = row.Business.AdjustInvest;
            return pending(std::move(dialog), row, mode);
        });
    }
    SetPendingDialogMaker(TPendingDialogKind::Uptrade, plainMaker<TfrStockUptrade>());
    SetPendingDialogMaker(TPendingDialogKind::BatchMove, [](const TPendingRow& row, TPendingMode mode) {
        // This dialog takes no set-up: batch number, fund and combi are passed in both modes, so
        // the mode only decides about the memo.
        return pending(std::make_unique<TfmBatchMove>(nullptr, int(row.BatchNo), QString::number(row.Business.FundId),
                                                      QString::number(row.Business.CombiId)),
                       row, mode);
    });
    // The futures dialogs: a re-entry frees every position picker so that the reviewer enters each key again.
    const auto futures = [](auto dialog, const TPendingRow& row, TPendingMode mode, bool modifyFlag) {
        // Exactly one of the two steps runs. A re-entry leaves ModifyFlag as the dialog set it; a
        // modify leaves the pickers as they are and takes the flag from the maker, true for stock
        // and move, false for cost.
        if (mode == TPendingMode::Reentry) {
            dialog->UnlockPickers();
        } else {
            dialog->ModifyFlag = modifyFlag;
        }
        return pending(std::move(dialog), row, mode);
    };
    SetPendingDialogMaker(TPendingDialogKind::FutureAdd, [](const TPendingRow& row, TPendingMode mode) {
        TStockDialogSetup setup = setupOf(row, mode);
        // The re-entry set-up carries no open time, so the server's time stands in; a modify keeps
        // the stored one. It has to be set before the dialog is built from the set-up.
        if (mode == TPendingMode::Reentry)
            setup.OpenTime = GetServerTimeInt();
        auto dialog = std::make_unique<TfrFutrueAdd>(nullptr, setup);
        // The stored detail number goes along only in a modify; a re-entry starts with 0.
        dialog->DetailId = mode == TPendingMode::Modify ? row.Business.DetailId : 0;
        return pending(std::move(dialog), row, mode);
    });
    // `futures` is captured by copy, since the local lambda is gone when the maker runs. The
    // detail number is passed in both modes here and for the move.
    SetPendingDialogMaker(TPendingDialogKind::FutureStock, [futures](const TPendingRow& row, TPendingMode mode) {
        auto dialog = std::make_unique<TfrFutrueStock>(nullptr, setupOf(row, mode));
        dialog->DetailId = row.Business.DetailId;
        return futures(std::move(dialog), row, mode, true);
    });
    SetPendingDialogMaker(TPendingDialogKind::FutureMove, [futures](const TPendingRow& row, TPendingMode mode) {
        auto dialog = std::make_unique<TfrFutrueMove>(nullptr, setupOf(row, mode));
        dialog->DetailId = row.Business.DetailId;
        return futures(std::move(dialog), row, mode, true);
    });
    SetPendingDialogMaker(TPendingDialogKind::FutureCost, [futures](const TPendingRow& row, TPendingMode mode) {
        auto dialog = std::make_unique<TfrFutrueCost>(nullptr, setupOf(row, mode));
        // Unlike the stock and move dialogs, a re-entry of the cost gets no detail number.
        if (mode == TPendingMode::Modify)
            dialog->DetailId = row.Business.DetailId;
        return futures(std::move(dialog), row, mode, false);
    });
    // The mode is ignored, as the batch review runs the same way for both. The row's memo becomes
    // the remark.
    SetPendingDialogMaker(TPendingDialogKind::BatchReview, [](const TPendingRow& row, TPendingMode) {
        return std::make_unique<TBatchReviewOpening>(row.BatchNo, row.Business.Memo);
    });
    SetPendingDialogMaker(TPendingDialogKind::CodesMove, plainMaker<TfrStockCodesMove>());
}

// The constructor attribute runs this when the program or library is loaded, before main, so
// linking the file in is enough to register the dialogs. No application object or login exists yet
// at that point; the code run from here may therefore only hand over functions, not build widgets.
__attribute__((constructor)) void StockDialogMakersAttach() {
    RegisterStockOperationDialogs();
}

} // namespace

void RegisterStockOperationDialogs() {
    RegisterPendingDialogs();
    SetStockDialogMaker(TStockDialogKind::Change, [](QWidget*, const TStockPosition& p) {
        // The one position maker that also passes the position flag, which positionSetup leaves
        // out.
        TStockDialogSetup setup = positionSetup(p);
        setup.PositionFlag = p.PositionFlag;
        return opening(std::make_unique<TfrStockChange>(nullptr, setup));
    });
    SetStockDialogMaker(TStockDialogKind::Frozen, positionMaker<TfrStockFrozen>());
    for (const auto& [kind, mode] :
         {std::pair{TStockDialogKind::CostModify, 0}, std::pair{TStockDialogKind::Profit, 1}}) {
        SetStockDialogMaker(kind, [mode](QWidget*, const TStockPosition& p) {
            return opening(std::make_unique<TfrStockCostModify>(nullptr, mode, positionSetup(p)));
        });
    }
    SetStockDialogMaker(TStockDialogKind::BatchMove, [](QWidget*, const TStockPosition& p) {
        // 0 in place of a batch number starts a new transfer; the pending maker passes the row's
        // own.
        return opening(std::make_unique<TfmBatchMove>(nullptr, 0, p.FundId, p.CombiId));
    });
    SetStockDialogMaker(TStockDialogKind::CodesMove, positionMaker<TfrStockCodesMove>());
    // Needs the security alone, not the fund, combi or seat of the position.
    SetStockDialogMaker(TStockDialogKind::BatchCodes, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TStockBMCodes>(p.InterCode));
    });
    SetStockDialogMaker(TStockDialogKind::Move, positionMaker<TfrStockMove>());
    SetStockDialogMaker(TStockDialogKind::Uptrade, positionMaker<TfrStockUptrade>());
    // This maker and the next ignore the current position and pass on the owner widget; the other
    // position makers build their dialogs without one.
    SetStockDialogMaker(TStockDialogKind::UsedMove, [](QWidget* owner, const TStockPosition&) {
        return opening(std::make_unique<TfrmStockUsedMove>(owner));
    });
    SetStockDialogMaker(TStockDialogKind::ReBack, [](QWidget* owner, const TStockPosition&) {
        return opening(std::make_unique<TfrmReBackEnStock>(owner));
    });
    SetStockEnableDisplay(ShowStockEnableDialog);
    // A page rather than a dialog: it is built on the given widget and returned as a plain
    // pointer, not wrapped in an opening.
    SetStockIpoPageMaker([](QWidget* page) { return new TfrmstockmgXGSG(page); });
}
