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

const char* const kColumns[][2] = {{"L_DATE", "业务日期"},
                                   {"L_CONTRACT_ID", "合约序号"},
                                   {"L_FUND_ID", "@JJ@序号"},
                                   {"VC_FUND_CODE", "@JJ@代码"},
                                   {"VC_FUND_NAME", "@JJ@简称"},
                                   {"L_ASSET_ID", "资产单元序号"},
                                   {"VC_ASSET_NAME", "资产单元名称"},
                                   {"C_TYPE", "托管方式"},
                                   {"VC_SOURCE_NO", "机构编号"},
                                   {"VC_SOURCE_NAME", "机构名称"},
                                   {"VC_CURRENCY_NO", "合约币种"},
                                   {"VC_CAPITAL_ACCOUNT", "资金账号"},
                                   {"EN_BEGIN_MAGIN", "初始预付保证金"},
                                   {"VC_SWAPRATIO_TYPE", "互换类别"},
                                   {"EN_CURRENT_MAGIN", "当前保证金"},
                                   {"C_BEGIN_MARGIN_STATUS", "初始保证金转入状态"},
                                   {"EN_CREDIT_BALANCE", "授信额度"},
                                   {"EN_TRANSFER_MARGIN", "已转入保证金金额"},
                                   {"EN_TRANSFER_CREDIT", "已转入信用额度"},
                                   {"EN_INTEGRAL", "利息积数"},
                                   {"L_LASTACCRUE_DATE", "上一计提日期"},
                                   {"EN_INTEREST_PAID", "累计支付利息"},
                                   {"EN_WITHDRAW_PROFIT", "累计提取收益"},
                                   {"EN_BASE_RATE", "基准利率%"},
                                   {"EN_EXTENED_RATE", "扩展利率%"},
                                   {"EN_LOAN_RATE", "融资利率%"},
                                   {"L_RATE_DAYS", "每年计息天数"},
                                   {"L_ADJUST_DATE", "调整日期"},
                                   {"L_BEGIN_DATE", "合约起始日期"},
                                   {"L_END_DATE", "合约终止日期"},
                                   {"L_END_DATE_REAL", "实际合约终止日期"},
                                   {"C_CONTRACT_STATUS", "合约状态"},
                                   {"VC_REMAK", "备注"}};

TListFrameDescription description() {
    QStringList others;
    QList<TColumnEh> columns = ContractColumns(
        kColumns, {QStringLiteral("L_CONTRACT_ID"), QStringLiteral("VC_ASSET_NAME"), QStringLiteral("VC_SOURCE_NAME")},
        others);
    TFieldTexts texts = SwapContractFieldTexts();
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
    connect(btnDelete, &QToolButton::clicked, this, &TSwapContractSetFrameForm::btnDeleteContractClick);
}

void TSwapContractSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    btnExport->setVisible(true);
    btnMode->setVisible(false);
    ShowFundWord(dbgridEhInfo);
}

void TSwapContractSetFrameForm::btnDeleteContractClick() {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    // Every investor-side contract under the contract counts, whatever its asset unit.
    const int investors =
        ExecuteSQL(QStringLiteral(" select count(*) from TKRELINVESTCONTRACT a where a.L_CONTRACT_ID=") +
                   ColumnLiteral(false, queryInfo->FieldByName(QStringLiteral("L_CONTRACT_ID"))->AsString()) +
                   QStringLiteral(" "))
            .toInt();
    if (investors >= 1) {
        ShowInfoBox(QStringLiteral("不允许删除,该合约已存在投资端SWAP合约信息"));
        return;
    }
    btnDeleteClick(false);
}
