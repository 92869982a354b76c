// The cash window's payment orders: the print button of the operations page on a transfer row.
#include "common/syspublic/SysPublic.h"
#include "holdings/cash/bills/PaymentBill.h"
#include "holdings/cash/window/FundCashMg.h"
#include "platform/dataset/QMQuery.h"

bool TfrFundCashMg::PaymentBillAllowed() const {
    return qrySh->Active() && !qrySh->IsEmpty() && m_extraRights.contains(u'a') &&
           shText("vc_busin_opflag") == u"107" && shText("c_print_payment_paper") == u"1";
}

void TfrFundCashMg::btnPrintBillClick() {
    if (!qrySh->Active() || qrySh->IsEmpty()) {
        return;
    }
    if (PrintPaymentBill(Setting(40711), shText("l_fund_id"), shText("l_busin_no"), shText("l_asset_id"),
                         shText("l_target_asset"), FormattedStrToFloat(shText("en_occur_balance")))) {
        RefresOperSearch(false);
    }
}
