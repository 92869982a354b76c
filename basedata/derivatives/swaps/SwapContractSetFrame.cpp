/*
 * Sets up the list window for broker-side swap contracts and guards its delete button. The
 * description gathers the list query, table, columns, display texts and the edit and query
 * dialogs, and the template frame works from it. The constructor swaps the template's delete
 * handler for one that first counts the investor-side contracts. When there are none, control goes
 * back to the template's own delete.
 */
#include "basedata/derivatives/swaps/SwapContractSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/swaps/SwapContractEdit.h"
#include "basedata/derivatives/swaps/SwapContractQuery.h"
#include "basedata/derivatives/swaps/SwapContractTerms.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The institution is a broker number, or a bank number as text.
const char* const kListSQL =
    "select A.*,B.VC_FUND_CODE,B.VC_FUND_NAME,C.VC_ASSET_NAME,nvl(D.VC_BROKER_NAME,E.VC_BANK_NAME) VC_SOURCE_NAME, "
    "'正常' vc_input_flag, '正常' vc_check_flag from TKRELBROKERCONTRACT A,TFUNDINFO B,TASSET C,TBROKER D,"
    "(select to_char(L_BANK_NO) L_BANK_NO,VC_BANK_NAME from TBANKINFO) E where A.L_FUND_ID = B.L_FUND_ID and "
    "A.L_ASSET_ID = C.L_ASSET_ID and A.VC_SOURCE_NO = D.VC_BROKER_NO(+) and A.VC_SOURCE_NO = E.L_BANK_NO(+)";

/// The broker side's own columns: custody, institution, currency and capital account.
const char* const kBrokerColumns[][2] = {{"C_TYPE", "托管方式"},
                                         {"VC_SOURCE_NO", "机构编号"},
                                         {"VC_SOURCE_NAME", "机构名称"},
                                         {"VC_CURRENCY_NO", "合约币种"},
                                         {"VC_CAPITAL_ACCOUNT", "资金账号"}};

// The order matters: ContractColumns fills `others` as it builds the grid columns, and
// DescribeTable then needs that list to describe the stored columns. Names such as VC_SOURCE_NAME
// come from joined tables in the list query and are no columns of TKRELBROKERCONTRACT.
TListFrameDescription description() {
    QStringList others;
    QList<TColumnEh> columns = ContractColumns(
        {ContractHeadColumns(), kBrokerColumns, ContractMarginColumns(), ContractEndColumns()},
        {QStringLiteral("L_CONTRACT_ID"), QStringLiteral("VC_ASSET_NAME"), QStringLiteral("VC_SOURCE_NAME")}, others);
    TFieldTexts texts = SwapContractFieldTexts();
    // Added to the shared texts here because the custody type belongs to the broker side; the
    // codes read the same as in the dialogs that use CustodyTypeItems.
    texts.insert(QStringLiteral("c_type"), ItemText(CustodyTypeItems()));
    return {
        .name = QStringLiteral("fmSwapContractSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TKRELBROKERCONTRACT"), {QStringLiteral("L_CONTRACT_ID")}, others),
        .columns = std::move(columns),
        .fieldTexts = std::move(texts),
        .dialogs = TemplateDialogs<TSwapContractEditForm, TSwapContractQueryForm>(),
        .caption = QStringLiteral("券商端SWAP合约维护"),
        .orderBy = QStringLiteral(" order by L_CONTRACT_ID desc"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TSwapContractSetFrameForm)

TSwapContractSetFrameForm::TSwapContractSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    // The frame's own delete runs in place of the template's.
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    // The disconnect above names no slot, so it drops each clicked connection from btnDelete to
    // this frame. Connecting before it would lose this handler too.
    connect(btnDelete, &QToolButton::clicked, this, &TSwapContractSetFrameForm::btnDeleteContractClick);
}

void TSwapContractSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Set after the template's DoInit, so these button states are the last ones applied here.
    btnExport->setVisible(true);
    btnMode->setVisible(false);
    ShowFundWord(dbgridEhInfo);
}

void TSwapContractSetFrameForm::btnDeleteContractClick() {
    // Without a current row there is no L_CONTRACT_ID to read, so the click does nothing.
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    // Every investor-side contract under the contract counts, whatever its asset unit.
    const int investors =
        ExecuteSQL(QStringLiteral(" select count(*) from TKRELINVESTCONTRACT a where a.L_CONTRACT_ID=") +
                   ColumnLiteral(false, queryInfo->FieldByName(QStringLiteral("L_CONTRACT_ID"))->AsString()) +
                   QStringLiteral(" "))
            .toInt();
    // count(*) gives 0 when nothing refers to the contract, so a single investor-side contract is
    // enough to stop the delete.
    if (investors >= 1) {
        ShowInfoBox(QStringLiteral("不允许删除,该合约已存在投资端SWAP合约信息"));
        return;
    }
    btnDeleteClick(false);
}
