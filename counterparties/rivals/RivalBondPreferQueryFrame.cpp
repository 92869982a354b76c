/*
 * The query dialog offers a single condition, the rival, bound to L_RIVAL_ID; DoFormInit fills its
 * picker from ttraderival, restricted to c_trade_class '1' and ordered by rival number.
 */
#include "counterparties/rivals/RivalBondPreferQueryFrame.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TRivalBondPreferQuery::TRivalBondPreferQuery(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    auto* form = new QFormLayout(pnlCtl);
    trdrvlcmbx = NewBoundRow<TfmTradeRival>(form, u"交易对手:", "trdrvlcmbx", "L_RIVAL_ID");
}

void TRivalBondPreferQuery::DoFormInit() {
    trdrvlcmbx->SetItems(SelectItems(
        QStringLiteral("select l_rival_id, vc_name from ttraderival where c_trade_class = '1' order by l_rival_id")));
}
