/*
 * Sets up the shared margin-ratio list for the history table. kHistory describes the data, the
 * constructor joins it with the history edit and query dialogs, and ShowSelectionQuery opens the
 * same query form, whose selection can carry a date range.
 */
#include "basedata/derivatives/margins/HisFutureDepositRatioSetFrame.h"

#include "basedata/derivatives/margins/HisFutureDepositRatioEdit.h"
#include "basedata/derivatives/margins/HisFutureDepositRatioQuery.h"
#include "framework/templates/ListFrameDescription.h"

namespace {

// The sort puts the latest L_DATE first and orders by l_org_id within a date. Its text begins with
// a blank so that it can follow other SQL directly.
const TDepositRatioListKind kHistory{"thismavufuturedepositratio",
                                     "thisfuturesinfo",
                                     "L_DATE;VC_INTER_CODE;C_CODE_TYPE;VC_BROKER_NO;L_ASSET_ID;C_POSITION_FLAG;L_KIND_"
                                     "NO;L_ORG_ID;L_FUND_ID",
                                     " order by L_DATE desc, l_org_id",
                                     "境外历史衍生品保证金",
                                     "境外历史衍生品保证金",
                                     true};

} // namespace

MAVU_REGISTER_FRAME(THisFutureDepositRatioSetForm)

THisFutureDepositRatioSetForm::THisFutureDepositRatioSetForm(QWidget* owner)
    : TFutureDepositRatioSetFrameForm(
          owner, kHistory, TemplateDialogs<THisFutureDepositRatioEditForm, THisFutureDepositRatioQueryForm>()) {}

bool THisFutureDepositRatioSetForm::ShowSelectionQuery(QString& condition, QString& selection,
                                                       const TQueryDlgParams& params) {
    return ShowDepositRatioQuery<THisFutureDepositRatioQueryForm>(condition, selection, params, SQLParams);
}
