/*
 * Describes the list window of investor-side swap contracts and hands that description to the
 * template frame. description() puts together the joined select, the grid columns built from the
 * shared swap column groups, the handlers that turn codes into text, and the edit and query
 * dialogs. After the base has set itself up, DoInit adjusts two buttons and fills the fund word
 * into the column titles.
 */
#include "basedata/derivatives/swaps/SwapInvestContractSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/swaps/SwapContractTerms.h"
#include "basedata/derivatives/swaps/SwapInvestContractEdit.h"
#include "basedata/derivatives/swaps/SwapInvestContractQuery.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The fund is reached through T, matched on L_CONTRACT_ID, because L_FUND_ID is selected from
// there. These are inner joins, so a contract without a matching row in T, TASSET or TFUNDINFO is
// not listed.
const char* const kListSQL =
    "select A.*,T.L_FUND_ID,B.VC_FUND_CODE,B.VC_FUND_NAME,C.VC_ASSET_NAME, '正常' vc_input_flag, '正常' vc_check_flag "
    "from TKRELINVESTCONTRACT A,TKRELBROKERCONTRACT T,TASSET C,TFUNDINFO B where A.L_CONTRACT_ID = T.L_CONTRACT_ID "
    "and A.L_ASSET_ID = C.L_ASSET_ID and T.L_FUND_ID = B.L_FUND_ID";

const char* const kCurrencyColumn[][2] = {{"VC_CURRENCY_NO", "合约币种"}};

/// The investor side's interest terms.
const char* const kInterestColumns[][2] = {{"C_INTEREST_CAL_TYPE", "利息计息方式"},
                                           {"C_INTEREST_IMPACT_CASH", "利息计提是否影响资金可用头寸"},
                                           {"C_INTEREST_PAY_TYPE", "利息偿还方式"},
                                           {"L_PAY_DATE", "利息偿还日"}};

TListFrameDescription description() {
    QStringList others;
    // Fills `others` as a side effect, so it must run before DescribeTable reads that list. The
    // four names are shown but kept out of `others`: L_CONTRACT_ID and L_ASSET_ID are passed to
    // DescribeTable separately, while L_FUND_ID and VC_ASSET_NAME come from joined tables.
    QList<TColumnEh> columns = ContractColumns(
        {ContractHeadColumns(), kCurrencyColumn, ContractMarginColumns(), kInterestColumns, ContractEndColumns()},
        {QStringLiteral("L_CONTRACT_ID"), QStringLiteral("L_ASSET_ID"), QStringLiteral("L_FUND_ID"),
         QStringLiteral("VC_ASSET_NAME")},
        others);
    TFieldTexts texts = SwapContractFieldTexts();
    // Both dates take the handler registered for l_date, so they read the same as the business
    // date.
    texts.insert(QStringLiteral("l_pay_date"), texts.value(QStringLiteral("l_date")));
    texts.insert(QStringLiteral("l_lastaccrue_date"), texts.value(QStringLiteral("l_date")));
    texts.insert(QStringLiteral("c_interest_cal_type"), ItemText(InterestCalTypeItems()));
    texts.insert(QStringLiteral("c_interest_impact_cash"), ItemText(InterestImpactItems()));
    texts.insert(QStringLiteral("c_interest_pay_type"), ItemText({QStringLiteral("1|按月计提")}));
    return {
        .name = QStringLiteral("fmSwapInvestContractSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TKRELINVESTCONTRACT"),
                               {QStringLiteral("L_CONTRACT_ID"), QStringLiteral("L_ASSET_ID")}, others),
        .columns = std::move(columns),
        .fieldTexts = std::move(texts),
        .dialogs = TemplateDialogs<TSwapInvestContractEditForm, TSwapInvestContractQueryForm>(),
        .caption = QStringLiteral("投资端SWAP合约维护"),
        .orderBy = QStringLiteral(" order by L_CONTRACT_ID desc"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TSwapInvestContractSetFrameForm)

TSwapInvestContractSetFrameForm::TSwapInvestContractSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {}

void TSwapInvestContractSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    btnExport->setVisible(true);
    btnMode->setVisible(false);
    // Replaces the "@JJ@" that ContractHeadColumns leaves in three titles; without this call the
    // raw placeholder would show.
    ShowFundWord(dbgridEhInfo);
}
