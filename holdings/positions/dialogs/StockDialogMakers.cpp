// The operation dialogs of the security holdings window's position page, made for its buttons.
#include "holdings/positions/dialogs/StockDialogMakers.h"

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
#include "holdings/positions/dialogs/StockReBack.h"
#include "holdings/positions/dialogs/StockShowEnable.h"
#include "holdings/positions/dialogs/StockUptrade.h"
#include "holdings/positions/dialogs/StockUsedMove.h"
#include "holdings/positions/futures/FutrueAdd.h"
#include "holdings/positions/futures/FutrueCost.h"
#include "holdings/positions/futures/FutrueMove.h"
#include "holdings/positions/futures/FutrueStock.h"
#include "holdings/positions/window/StockOperationDialog.h"
#include "platform/controls/QmEdit.h"

namespace {

/// A dialog of this folder as the window drives it.
template <typename Dialog> class TDialogOpening : public TStockOperationDialog {
public:
    // The wrapper takes sole ownership, so the dialog and its entry fields live on after ShowModal
    // returns and Done and Remark can still read them.
    explicit TDialogOpening(std::unique_ptr<Dialog> dialog) : m_dialog(std::move(dialog)) {}
    int ShowModal() override { return m_dialog->ShowModal(); }
    bool Done() const override { return m_dialog->Done(); }
    QString Remark() const override {
        // The member name depends on the template argument, so a dialog class without an
        // accessible frmsummary makes this condition false instead of stopping the build. Renaming
        // frmsummary in a dialog would therefore compile and silently yield an empty remark.
        if constexpr (requires { m_dialog->frmsummary; })
            return m_dialog->frmsummary->edtSummary->text();
        // Reached only for dialogs that have no frmsummary; the window then gets an empty text.
        return QString();
    }

private:
    std::unique_ptr<Dialog> m_dialog;
};

// Hides the concrete dialog class behind TStockOperationDialog. The template argument is deduced
// from the pointer, so a maker writes only the make_unique of its dialog, and ownership passes on
// to the wrapper.
template <typename Dialog> std::unique_ptr<TStockOperationDialog> opening(std::unique_ptr<Dialog> dialog) {
    return std::make_unique<TDialogOpening<Dialog>>(std::move(dialog));
}

/// The review of a capital-account batch transfer: confirmed, the pending rows pass with their own memo.
class TBatchReviewOpening : public TStockOperationDialog {
public:
    // Number and memo are kept by value, so the pending row they came from need not outlive this
    // object.
    TBatchReviewOpening(qint64 batchNo, QString memo) : m_batchNo(batchNo), m_memo(std::move(memo)) {}
    // Nothing is built before this call: the review function runs here, with the batch number as
    // text. Its bool becomes 1 or 0, the values of QDialog::Accepted and QDialog::Rejected.
    int ShowModal() override { return batchStockMoveCheckFunc(QString::number(m_batchNo)) ? 1 : 0; }
    // The outcome is carried by the result of ShowModal alone; Done stays false even after a
    // confirmed review.
    bool Done() const override { return false; }
    // No memo is asked for in the review, so the one given at construction comes back unchanged.
    QString Remark() const override { return m_memo; }

private:
    qint64 m_batchNo;
    QString m_memo;
};

/// A dialog that re-enters or replaces a pending row: the memo goes into its remark in modify mode.
template <typename Dialog>
std::unique_ptr<TStockOperationDialog> pending(std::unique_ptr<Dialog> dialog, const TPendingRow& row,
                                               TPendingMode mode) {
    // Tested at compile time, so dialogs without a Memo member can use this function too; for them
    // the row and the mode have no effect here.
    if constexpr (requires { dialog->Memo; }) {
        if (mode == TPendingMode::Modify)
            dialog->Memo = row.Business.Memo;
    }
    // The dialog pointer is null after the move, so Memo has to be set before this line.
    return opening(std::move(dialog));
}

/// The number a re-entry checks (transfers check their batch), 0 in modify mode; the number a modify replaces.
int checkNo(const TPendingRow& row, TPendingMode mode, bool batch = false) {
    // For a row with BatchNo 12 and BusinNo 345, a re-entry gives 345, or 12 when batch is true,
    // while a modify gives 0. Dialogs take a non-zero value here as check mode, so 0 must be kept
    // for a modify.
    return mode == TPendingMode::Reentry ? int(batch ? row.BatchNo : row.BusinNo) : 0;
}
int modifyNo(const TPendingRow& row, TPendingMode mode) {
    // The counterpart of checkNo: for BusinNo 345 a modify gives 345 and a re-entry 0. At most one
    // of the two numbers is non-zero, which is how a dialog tells the modes apart.
    return mode == TPendingMode::Modify ? int(row.BusinNo) : 0;
}

/// The position keys a modify presets; a re-entry leaves them for the reviewer to enter again.
struct TKeys {
    // All six are texts, also the numeric ids, because the dialog constructors take them that way;
    // empty means no preset.
    QString fund, combi, holder, seat, invest, code;
};
TKeys keysOf(const TPendingRow& row, TPendingMode mode) {
    // The empty braces give six empty texts, so the makers can pass the keys on without testing
    // the mode again.
    if (mode == TPendingMode::Reentry)
        return {};
    const TStockBusiness& b = row.Business;
    // Filled by position in the order of the TKeys members. All are QString, so swapping two of
    // them would still compile and preset the wrong pickers.
    return {
        QString::number(b.FundId), QString::number(b.CombiId), b.StockholderId, b.BindSeat, b.InvestType, b.InterCode};
}

// Stores one maker for each pending kind. The lambdas run later, when a row is opened, and share
// one pattern: checkNo and modifyNo choose the mode, keysOf supplies the keys, and each figure is
// passed only for a modify, otherwise as 0 or an empty text. The constructor arguments are
// positional, and many neighbours share a type, so check their order against the dialog when
// changing them.
void RegisterPendingDialogs() {
    SetPendingDialogMaker(TPendingDialogKind::Change, [](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        auto dialog = std::make_unique<TfrStockChange>(
            nullptr, checkNo(row, mode), k.fund, k.combi, k.holder, k.seat, k.invest, k.code,
            modify ? b.PositionFlag : QString(), modify ? b.BusinOpFlag : QString(), modifyNo(row, mode),
            modify ? b.OccurAmount : 0, modify ? b.Price : 0, modify ? b.OccurCost : 0, modify ? b.OccurProfit : 0,
            modify ? b.InfluenceStdAvailable : QString());
        // Left at the dialog's own default in a re-entry. For a modify the text becomes a number,
        // and toInt gives 0 when it is empty or not numeric.
        if (modify)
            dialog->AdjustInvest = b.AdjustInvest.toInt();
        return pending(std::move(dialog), row, mode);
    });
    // Besides the quantity, a freeze carries its end date; price, cost and profit play no part in
    // this dialog.
    SetPendingDialogMaker(TPendingDialogKind::Frozen, [](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        return pending(std::make_unique<TfrStockFrozen>(nullptr, checkNo(row, mode), k.fund, k.combi, k.holder, k.seat,
                                                        k.invest, k.code, modify ? b.BusinOpFlag : QString(),
                                                        modifyNo(row, mode), modify ? b.OccurAmount : 0,
                                                        modify ? b.OperateDisableDate : 0),
                       row, mode);
    });
    SetPendingDialogMaker(TPendingDialogKind::Move, [](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        // A transfer is checked by batch but replaced by single operation: with BatchNo 12 and
        // BusinNo 345 a re-entry passes 12 and 0, a modify passes 0 and 345. The target combi and
        // its invest type are also passed only for a modify.
        auto dialog = std::make_unique<TfrStockMove>(
            nullptr, checkNo(row, mode, true), k.fund, k.combi, k.holder, k.seat, k.invest, k.code,
            modify ? b.BusinOpFlag : QString(), modifyNo(row, mode), modify ? b.TargetCombi : 0,
            modify ? b.TargetInvestType : QString(), modify ? b.OccurAmount : 0, modify ? b.Price : 0,
            modify ? b.OccurCost : 0, modify ? b.OccurProfit : 0);
        if (modify)
            dialog->AdjustInvest = b.AdjustInvest.toInt();
        return pending(std::move(dialog), row, mode);
    });
    // One dialog class serves both kinds; the paired number, 0 for CostModify and 1 for Profit,
    // tells it which one to show.
    for (const auto& [kind, costKind] :
         {std::pair{TPendingDialogKind::CostModify, 0}, std::pair{TPendingDialogKind::Profit, 1}}) {
        // The number is copied into the maker, which is called long after this loop and its list
        // of pairs are gone.
        SetPendingDialogMaker(kind, [costKind = costKind](const TPendingRow& row, TPendingMode mode) {
            const TStockBusiness& b = row.Business;
            const TKeys k = keysOf(row, mode);
            const bool modify = mode == TPendingMode::Modify;
            auto dialog = std::make_unique<TfrStockCostModify>(nullptr, checkNo(row, mode), k.fund, k.combi, k.holder,
                                                               k.seat, k.invest, k.code, costKind,
                                                               modify ? b.BusinOpFlag : QString(), modifyNo(row, mode),
                                                               modify ? b.OccurCost : 0, modify ? b.OccurProfit : 0);
            // Kind 1 receives the row's AdjustInvest in a re-entry as well, while kind 0 gets it
            // only for a modify. The text is assigned as it is here, unlike the number the Change
            // and Move dialogs take.
            if (modify || costKind == 1)
                dialog->AdjustInvest = b.AdjustInvest;
            return pending(std::move(dialog), row, mode);
        });
    }
    SetPendingDialogMaker(TPendingDialogKind::Uptrade, [](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        return pending(std::make_unique<TfrStockUptrade>(nullptr, checkNo(row, mode), k.fund, k.combi, k.holder, k.seat,
                                                         k.invest, k.code, modify ? b.BusinOpFlag : QString(),
                                                         modifyNo(row, mode), modify ? b.OccurAmount : 0),
                       row, mode);
    });
    // The batch number, fund and combi come from the row in both modes, without checkNo or keysOf.
    // The mode matters only in pending, which decides about the memo.
    SetPendingDialogMaker(TPendingDialogKind::BatchMove, [](const TPendingRow& row, TPendingMode mode) {
        return pending(std::make_unique<TfmBatchMove>(nullptr, int(row.BatchNo), QString::number(row.Business.FundId),
                                                      QString::number(row.Business.CombiId)),
                       row, mode);
    });
    // The futures dialogs: a re-entry frees every position picker so that the reviewer enters each key again.
    const auto futures = [](auto dialog, const TPendingRow& row, TPendingMode mode, bool modifyFlag) {
        // The position pickers are unlocked only for a re-entry, whose keys arrive empty; a modify
        // has its keys preset and sets ModifyFlag to what the caller asks for. This must happen
        // before the dialog is moved into pending.
        if (mode == TPendingMode::Reentry) {
            dialog->UnlockPickers();
        } else {
            dialog->ModifyFlag = modifyFlag;
        }
        return pending(std::move(dialog), row, mode);
    };
    SetPendingDialogMaker(TPendingDialogKind::FutureAdd, [](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        // A re-entry has no opening date and time from the row, so the current business date and
        // server time stand in. Both are read when the dialog is made, not when the maker is
        // registered.
        auto dialog = std::make_unique<TfrFutrueAdd>(
            nullptr, checkNo(row, mode), k.fund, k.combi, k.holder, k.seat, k.invest, k.code,
            modify ? b.PositionFlag : QString(), modify ? b.DealNo : QString(), modify ? b.OpenDate : GetBusinessDate(),
            modify ? b.OpenTime : GetServerTimeInt(), modify ? b.BusinOpFlag : QString(), modifyNo(row, mode),
            modify ? b.OccurAmount : 0, modify ? b.Price : 0, modify ? b.OccurCost : 0);
        // A re-entry starts with 0, that is without a link to the row's detail record.
        dialog->DetailId = modify ? b.DetailId : 0;
        // Goes to pending directly and not through futures, so this dialog gets neither
        // UnlockPickers nor ModifyFlag.
        return pending(std::move(dialog), row, mode);
    });
    // The helper is captured by copy, because the maker outlives this function's local variables.
    SetPendingDialogMaker(TPendingDialogKind::FutureStock, [futures](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        auto dialog = std::make_unique<TfrFutrueStock>(
            nullptr, checkNo(row, mode), k.fund, k.combi, k.holder, k.seat, k.invest, k.code,
            modify ? b.PositionFlag : QString(), modify ? b.BusinOpFlag : QString(), modifyNo(row, mode),
            modify ? b.OccurAmount : 0, modify ? b.Price : 0, modify ? b.OccurCost : 0);
        // Set in both modes: a re-entry has its keys blanked but still refers to the row's detail
        // record.
        dialog->DetailId = b.DetailId;
        return futures(std::move(dialog), row, mode, true);
    });
    SetPendingDialogMaker(TPendingDialogKind::FutureMove, [futures](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        // Here the position flag stands before the fund, while the other futures dialogs take it
        // after the security code. As both are texts, the compiler would not notice a mix-up.
        auto dialog = std::make_unique<TfrFutrueMove>(
            nullptr, checkNo(row, mode), modify ? b.PositionFlag : QString(), k.fund, k.combi, k.holder, k.seat,
            k.invest, k.code, modify ? b.BusinOpFlag : QString(), modifyNo(row, mode), modify ? b.TargetCombi : 0,
            modify ? b.TargetInvestType : QString(), modify ? b.OccurAmount : 0, modify ? b.Price : 0,
            modify ? b.OccurCost : 0);
        dialog->DetailId = b.DetailId;
        return futures(std::move(dialog), row, mode, true);
    });
    SetPendingDialogMaker(TPendingDialogKind::FutureCost, [futures](const TPendingRow& row, TPendingMode mode) {
        const TStockBusiness& b = row.Business;
        const TKeys k = keysOf(row, mode);
        const bool modify = mode == TPendingMode::Modify;
        auto dialog = std::make_unique<TfrFutrueCost>(nullptr, checkNo(row, mode), k.fund, k.combi, k.holder, k.seat,
                                                      k.invest, k.code, modify ? b.PositionFlag : QString(),
                                                      modify ? b.BusinOpFlag : QString(), modifyNo(row, mode),
                                                      modify ? b.OccurCost : 0);
        // Unlike the FutureStock and FutureMove makers, this one hands over the detail record only
        // for a modify.
        if (modify)
            dialog->DetailId = b.DetailId;
        // The false makes a modify of this dialog run with ModifyFlag off; the two makers above
        // pass true.
        return futures(std::move(dialog), row, mode, false);
    });
    // The mode is ignored, since the review works on the whole batch in either case. The class is
    // already an opening, so it needs no wrapper from opening or pending.
    SetPendingDialogMaker(TPendingDialogKind::BatchReview, [](const TPendingRow& row, TPendingMode) {
        return std::make_unique<TBatchReviewOpening>(row.BatchNo, row.Business.Memo);
    });
    // Only the check number is taken from the row; the keys and the remaining arguments are blank
    // in both modes, so a re-entry starts from an empty entry form.
    SetPendingDialogMaker(TPendingDialogKind::CodesMove, [](const TPendingRow& row, TPendingMode mode) {
        return pending(std::make_unique<TfrStockCodesMove>(nullptr, checkNo(row, mode), QString(), QString(), QString(),
                                                           QString(), QString(), QString(), QString(), 0, QString()),
                       row, mode);
    });
}

// The attribute makes the loader run this function when the library is loaded, or before main if
// it is linked in statically. It has no caller in the code, so removing it as unused would leave
// the makers unregistered at load.
__attribute__((constructor)) void StockDialogMakersAttach() {
    RegisterStockOperationDialogs();
}

} // namespace

// The pending makers go first, then those that start a new operation from the selected position.
// The latter pass 0 for the number to check and the number to replace, so neither check nor modify
// mode is selected, and they leave the figures at 0.
void RegisterStockOperationDialogs() {
    RegisterPendingDialogs();
    // The window's widget is ignored and the dialog gets no owner, so the wrapper's unique_ptr
    // alone decides how long it lives.
    SetStockDialogMaker(TStockDialogKind::Change, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockChange>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                        p.InvestType, p.InterCode, p.PositionFlag, QString(), 0, 0, 0,
                                                        0, 0, QString()));
    });
    SetStockDialogMaker(TStockDialogKind::Frozen, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockFrozen>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                        p.InvestType, p.InterCode, QString(), 0, 0, 0));
    });
    // The same pairing as for the pending kinds: 0 opens the dialog for CostModify, 1 for Profit.
    // The number is captured by value because the loop variable ends with each pass.
    for (const auto& [kind, mode] :
         {std::pair{TStockDialogKind::CostModify, 0}, std::pair{TStockDialogKind::Profit, 1}}) {
        SetStockDialogMaker(kind, [mode](QWidget*, const TStockPosition& p) {
            return opening(std::make_unique<TfrStockCostModify>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId,
                                                                p.BindSeat, p.InvestType, p.InterCode, mode, QString(),
                                                                0, 0, 0));
        });
    }
    // Only fund and combi are preset, since a batch is not tied to the one selected security.
    SetStockDialogMaker(TStockDialogKind::BatchMove, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfmBatchMove>(nullptr, 0, p.FundId, p.CombiId));
    });
    SetStockDialogMaker(TStockDialogKind::CodesMove, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockCodesMove>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                           p.InvestType, p.InterCode, QString(), 0, QString()));
    });
    // The merge dialog needs nothing of the position but its security code.
    SetStockDialogMaker(TStockDialogKind::BatchCodes, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TStockBMCodes>(p.InterCode));
    });
    // Opens the dialog with the position as the source; the target combi 0 and the empty target
    // invest type leave the target to the user.
    SetStockDialogMaker(TStockDialogKind::Move, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockMove>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                      p.InvestType, p.InterCode, QString(), 0, 0, QString(), 0, 0, 0,
                                                      0));
    });
    SetStockDialogMaker(TStockDialogKind::Uptrade, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockUptrade>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                         p.InvestType, p.InterCode, QString(), 0, 0));
    });
    // This dialog and the next start from no position, so the selected one is ignored; they
    // receive the window's widget as owner instead.
    SetStockDialogMaker(TStockDialogKind::UsedMove, [](QWidget* owner, const TStockPosition&) {
        return opening(std::make_unique<TfrmStockUsedMove>(owner));
    });
    SetStockDialogMaker(TStockDialogKind::ReBack, [](QWidget* owner, const TStockPosition&) {
        return opening(std::make_unique<TfrmReBackEnStock>(owner));
    });
    SetStockEnableDisplay(ShowStockEnableDialog);
    // Returns a plain pointer without a wrapper, as this is a page built on the given widget and
    // not a dialog run through ShowModal.
    SetStockIpoPageMaker([](QWidget* page) { return new TfrmstockmgXGSG(page); });
}
