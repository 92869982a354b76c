#pragma once

#include "counterparties/traders/RivalTraderLists.h"

class TClsBase;

/// The exchange-side traders ("交易所交易员信息") of the rival under the cursor of the rival list, with the
/// (hidden) button of their import.
class TStockRivalTradersFrame : public TRivalTradersFrameBase {
    Q_OBJECT
public:
    explicit TStockRivalTradersFrame(QWidget* owner = nullptr);

    QToolButton* btnImport;

    void btnImportClick();

private:
    TClsBase* m_import = nullptr;
};
