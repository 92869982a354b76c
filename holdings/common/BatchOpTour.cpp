#include "holdings/common/BatchOpTour.h"

#include <QVBoxLayout>

#include "framework/form/QMForm.h"
#include "holdings/common/FutureOpImportDataConfigform.h"
#include "holdings/common/FutureOpInput.h"
#include "holdings/common/StockOpImportDataConfigform.h"
#include "holdings/common/StockOpInput.h"
#include "platform/host/UiDriver.h"

int ShowBatchOpScreens() {
    TQMForm stockHost;
    stockHost.setObjectName(QStringLiteral("frmStockOpInputHost"));
    stockHost.setWindowTitle(QStringLiteral("证券类业务批量处理"));
    auto* layout = new QVBoxLayout(&stockHost);
    layout->addWidget(new TfrmStockOpInput(&stockHost));
    stockHost.resize(1000, 500);
    stockHost.ShowModal();

    TfrmFutureOpInput futures;
    futures.ShowModal();

    TfmStockOpImportDataConfigform stockConfig(nullptr, 1);
    stockConfig.setObjectName(QStringLiteral("fmStockOpImportDataConfigform"));
    mavu::host::UiDriver::instance().execDialog(stockConfig);
    TfmFutureOpImportDataConfigform futureConfig(nullptr, 1);
    futureConfig.setObjectName(QStringLiteral("fmFutureOpImportDataConfigform"));
    mavu::host::UiDriver::instance().execDialog(futureConfig);
    return 1;
}
