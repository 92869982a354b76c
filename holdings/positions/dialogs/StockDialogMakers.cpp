// The operation dialogs of the security holdings window's position page, made for its buttons.
#include "holdings/positions/dialogs/StockDialogMakers.h"

#include <memory>

#include "holdings/positions/batch/StockMgXGSG.h"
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
#include "holdings/positions/window/StockOperationDialog.h"

namespace {

/// A dialog of this folder as the window drives it.
template <typename Dialog> class TDialogOpening : public TStockOperationDialog {
public:
    explicit TDialogOpening(std::unique_ptr<Dialog> dialog) : m_dialog(std::move(dialog)) {}
    int ShowModal() override { return m_dialog->ShowModal(); }
    bool Done() const override { return m_dialog->Done(); }

private:
    std::unique_ptr<Dialog> m_dialog;
};

template <typename Dialog> std::unique_ptr<TStockOperationDialog> opening(std::unique_ptr<Dialog> dialog) {
    return std::make_unique<TDialogOpening<Dialog>>(std::move(dialog));
}

__attribute__((constructor)) void StockDialogMakersAttach() {
    RegisterStockOperationDialogs();
}

} // namespace

void RegisterStockOperationDialogs() {
    SetStockDialogMaker(TStockDialogKind::Change, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockChange>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                        p.InvestType, p.InterCode, p.PositionFlag, QString(), 0, 0, 0,
                                                        0, 0, QString()));
    });
    SetStockDialogMaker(TStockDialogKind::Frozen, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockFrozen>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                        p.InvestType, p.InterCode, QString(), 0, 0, 0));
    });
    for (const auto& [kind, mode] :
         {std::pair{TStockDialogKind::CostModify, 0}, std::pair{TStockDialogKind::Profit, 1}}) {
        SetStockDialogMaker(kind, [mode](QWidget*, const TStockPosition& p) {
            return opening(std::make_unique<TfrStockCostModify>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId,
                                                                p.BindSeat, p.InvestType, p.InterCode, mode, QString(),
                                                                0, 0, 0));
        });
    }
    SetStockDialogMaker(TStockDialogKind::CodesMove, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockCodesMove>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                           p.InvestType, p.InterCode, QString(), 0, QString()));
    });
    SetStockDialogMaker(TStockDialogKind::BatchCodes, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TStockBMCodes>(p.InterCode));
    });
    SetStockDialogMaker(TStockDialogKind::Move, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockMove>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                      p.InvestType, p.InterCode, QString(), 0, 0, QString(), 0, 0, 0,
                                                      0));
    });
    SetStockDialogMaker(TStockDialogKind::Uptrade, [](QWidget*, const TStockPosition& p) {
        return opening(std::make_unique<TfrStockUptrade>(nullptr, 0, p.FundId, p.CombiId, p.StockholderId, p.BindSeat,
                                                         p.InvestType, p.InterCode, QString(), 0, 0));
    });
    SetStockDialogMaker(TStockDialogKind::UsedMove, [](QWidget* owner, const TStockPosition&) {
        return opening(std::make_unique<TfrmStockUsedMove>(owner));
    });
    SetStockDialogMaker(TStockDialogKind::ReBack, [](QWidget* owner, const TStockPosition&) {
        return opening(std::make_unique<TfrmReBackEnStock>(owner));
    });
    SetStockEnableDisplay(ShowStockEnableDialog);
    SetStockIpoPageMaker([](QWidget* page) { return new TfrmstockmgXGSG(page); });
}
