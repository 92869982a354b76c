// The features the cash window holds but keeps hidden: the freeze list and the two batch screens on their pages,
// and the freeze, unfreeze and share buttons of the position page.
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/batch/CashOpInput.h"
#include "holdings/cash/batch/ShareOpInput.h"
#include "holdings/cash/dialogs/CashFrozenDlg.h"
#include "holdings/cash/dialogs/CashFrozenList.h"
#include "holdings/cash/dialogs/FundShareChangeDlg.h"
#include "holdings/cash/window/FundCashMg.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

void TfrFundCashMg::buildHiddenFeatures() {
    const std::pair<QWidget*, QWidget*> pages[] = {{tsFrozen, new TfrmCashFrozenList(tsFrozen, m_menuNo)},
                                                   {tsBatch, new TfrmCashOpInput(tsBatch)},
                                                   {tsBatchShare, new TfrmShareOpInput(tsBatchShare)}};
    for (const auto& [page, content] : pages) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
    const auto positionOpener = [this](auto open) {
        return reported([this, open] {
            const bool listed = qryCash->Active() && !qryCash->IsEmpty();
            const auto text = [this, listed](const char* field) {
                return listed ? qryCash->FieldByName(QLatin1String(field))->AsString().trimmed() : QString();
            };
            bool changed = false;
            open(text("l_fund_id"), text("l_asset_id"), text("vc_currency_no"), changed);
            if (changed) {
                ReOpernqryCash();
            }
        });
    };
    connect(btnFrozen, &QPushButton::clicked, this,
            positionOpener([](const QString& fund, const QString& asset, const QString& currency, bool& changed) {
                ShowCashFrozenDlg(fund, asset, currency, true, changed);
            }));
    connect(btnUnfrozen, &QPushButton::clicked, this,
            positionOpener([](const QString& fund, const QString& asset, const QString& currency, bool& changed) {
                ShowCashFrozenDlg(fund, asset, currency, false, changed);
            }));
    connect(btnShare, &QPushButton::clicked, this,
            positionOpener([](const QString& fund, const QString& asset, const QString& currency, bool& changed) {
                ShowFundShareChangeDlg(0, fund, asset, currency, changed);
            }));
}
