/*
 * Runs two modal screens in turn, wrapping the stock frame in a form while the futures screen is
 * already one.
 */
#include "holdings/common/BatchOpTour.h"

#include <QVBoxLayout>

#include "framework/form/QMForm.h"
#include "holdings/common/FutureOpInput.h"
#include "holdings/common/StockOpInput.h"

int ShowBatchOpScreens() {
    TQMForm stockHost;
    stockHost.setObjectName(QStringLiteral("frmStockOpInputHost"));
    stockHost.setWindowTitle(QStringLiteral("证券类业务批量处理"));
    // The form owns the layout and frame as Qt children, so neither is deleted here.
    auto* layout = new QVBoxLayout(&stockHost);
    layout->addWidget(new TfrmStockOpInput(&stockHost));
    stockHost.resize(1000, 500);
    stockHost.ShowModal();

    TfrmFutureOpInput futures;
    futures.ShowModal();
    return 1;
}
