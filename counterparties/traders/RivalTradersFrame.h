#pragma once

#include "counterparties/traders/RivalTraderLists.h"

/// The interbank traders ("银行间交易员信息") of the rival under the cursor of the rival list.
class TfmRivalTradersMgnt : public TRivalTradersFrameBase {
    Q_OBJECT
public:
    explicit TfmRivalTradersMgnt(QWidget* owner = nullptr);
};
