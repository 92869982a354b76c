/*
 * Shows the exchange-side trader list on table TSTOCKRIVALTRADER and can start the import of its
 * traders. The import is created through a factory given to LaunchImportParser and kept in
 * m_import; when the launch reports success, the list is read again.
 */
#include "counterparties/traders/StockRivalTradersSetFrame.h"

#include <QToolButton>

#include "counterparties/traders/ObjStockRivalTradersImport.h"
#include "counterparties/traders/StockRivalTradersEdit.h"
#include "counterparties/traders/StockRivalTrdersQuery.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "import/ParserLaunch.h"
#include "platform/dataset/QMQuery.h"

MAVU_REGISTER_FRAME(TStockRivalTradersFrame)

TStockRivalTradersFrame::TStockRivalTradersFrame(QWidget* owner)
    : TRivalTradersFrameBase(owner,
                             RivalTraderDescription({"TSTOCKRIVALTRADER", "交易所交易员信息", "StockRivalTradersFrame"},
                                                    {ShowStockRivalTraderQueryDlg, ShowStockRivalTraderEditDlg})),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral("交易所交易员信息导入(V)"))) {
    // The button stays connected while hidden, so making it visible is all it takes to offer the
    // import.
    btnImport->setVisible(false);
    connect(btnImport, &QToolButton::clicked, this, reported([this] { btnImportClick(); }));
}

void TStockRivalTradersFrame::btnImportClick() {
    const TImportLaunch launch{btnImport, QStringLiteral("交易所交易员信息导入出错:")};
    // The test of the launch comes first, and a list that has not been queried yet is not opened
    // just because an import ran.
    if (LaunchImportParser(
            m_import, [this] { return new TStockRivalTradersImport(this); }, launch) &&
        queryInfo->Active()) {
        RefreshQuery();
    }
}
