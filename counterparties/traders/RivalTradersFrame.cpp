/*
 * Registers the interbank trader list and ties the shared frame to table TRIVALTRADER and to the
 * interbank query and edit dialogs.
 */
#include "counterparties/traders/RivalTradersFrame.h"

#include "counterparties/traders/RivalTradersEdit.h"
#include "counterparties/traders/RivalTradersQuery.h"
#include "framework/templates/ListFrameDescription.h"

MAVU_REGISTER_FRAME(TfmRivalTradersMgnt)

TfmRivalTradersMgnt::TfmRivalTradersMgnt(QWidget* owner)
    : TRivalTradersFrameBase(owner, RivalTraderDescription({"TRIVALTRADER", "银行间交易员信息", "fmRivalTradersMgnt"},
                                                           {ShowRivalTraderQueryDlg, ShowRivalTraderEditDlg})) {}
