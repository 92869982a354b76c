/*
 * Implements the list, query dialog and edit dialog that two fund flow tables share, with the
 * differences held in a TFundFlowTable. The list query joins each step to its fund and computes
 * the shown flag, which the query dialog filters on. The edit dialog swaps the fund id for its
 * name after loading and back before saving, and leaves the flag handling to TFlowFlagState. Its
 * extra SQL for a save comes from FlowFlagChangeSQL.
 */
#include "flows/lists/FundFlowWindows.h"

#include <QFormLayout>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/valuation/MainQuery.h"
#include "common/z9/Z9Public.h"
#include "flows/lists/FlowRowRules.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// FUNDNAME is the fund id selected a second time; the grid's field text turns it into the name.
// C_DEAL_FLAG_DISPLAY gives 2 for a held row, so a filter on 2 finds it even when its stored flag
// is 0. The instr test accepts a C_LIQUIDATE_ALONE of 1 or 3 and drops a null one.
QString listSelect(const TFundFlowTable& table) {
    QString sql = QStringLiteral(" select T.L_FUND_ID, T.L_FUND_ID FUNDNAME, T.L_FLOW_ID, T.VC_FLOW_NAME, case when "
                                 "T.L_LOGIN_ID is not null then '2' else T.C_DEAL_FLAG end C_DEAL_FLAG_DISPLAY, "
                                 "T.C_DEAL_FLAG, T.L_LOGIN_ID, TF.C_LIQUIDATE_ALONE, '正常' vc_input_flag, '正常' "
                                 "vc_check_flag from ") +
                  table.table +
                  QStringLiteral(" T, TFUNDINFO TF where T.L_FUND_ID = TF.L_FUND_ID and T.C_USE_FLAG = 1 and "
                                 "instr('13',TF.C_LIQUIDATE_ALONE)>0 and ") +
                  qmFundRightLimitSQL(QStringLiteral("T.l_fund_id"), QStringLiteral("2")) +
                  QStringLiteral(" and TF.C_FUND_STATUS not in ('4','5','6') ");
    // Appended as a further condition, which works because the text so far ends inside the where
    // clause.
    if (table.withoutCreditAssets) {
        sql += QStringLiteral(" and TF.l_fund_id not in (select distinct l_fund_id from tasset a where "
                              "a.c_credit_asset in ('A', 'B', 'C')) ");
    }
    return sql;
}

TListFrameDescription description(const TFundFlowTable& table, const TFrameDialogs& dialogs) {
    const QString fund = GetFundCaption();
    return {
        .name = table.frameName,
        .listSQL = listSelect(table),
        .table = DescribeTable(
            table.table, {QStringLiteral("L_FUND_ID"), QStringLiteral("L_FLOW_ID")},
            {QStringLiteral("VC_FLOW_NAME"), QStringLiteral("C_DEAL_FLAG"), QStringLiteral("L_LOGIN_ID")}),
        .columns = {GridColumn(fund + QStringLiteral("编号"), "L_FUND_ID", 70),
                    GridColumn(fund + QStringLiteral("名称"), "FUNDNAME", 140),
                    GridColumn(u"流程序号", "L_FLOW_ID", 70), GridColumn(u"流程名称", "VC_FLOW_NAME", 160),
                    GridColumn(u"处理标志", "C_DEAL_FLAG", 70), GridColumn(u"操作类型", "VC_INPUT_FLAG", 70)},
        .fieldTexts = {{QStringLiteral("c_deal_flag"), DealFlagCellText()},
                       {QStringLiteral("fundname"),
                        [](const QString& text, const TRowField&) {
                            // Text that is no integer leaves the cell empty instead of looking up
                            // fund 0.
                            bool ok = false;
                            const int id = text.toInt(&ok);
                            return ok ? FundInfoA(id).vc_fund_name : QString();
                        }}},
        .dialogs = dialogs,
        .caption = table.title,
        .orderBy = QStringLiteral(" order by l_fund_id,l_flow_id "),
        .logKind = 5,
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnAdd, &TfmBaseMgntTemplateFrame::btnDelete,
                           &TfmBaseMgntTemplateFrame::btnLogout},
    };
}

} // namespace

// The initStep text is compared for equality with the row's flow name in FlowFlagChangeSQL, so it
// must match vc_flow_name character by character or the initialisation flag is not reset. The
// catalogue reads the rows stored under fund -1, which list each step without tying it to a real
// fund.
TFundFlowTable FundFlowTable() {
    return {.frameName = QStringLiteral("fmFundFlowSet"),
            .table = QStringLiteral("TFUNDFLOW"),
            .title = QStringLiteral("分") + GetFundCaption() + QStringLiteral("流程控制"),
            .editRight = u'2',
            .editTitle = QStringLiteral("修改分") + GetFundCaption() + QStringLiteral("流程控制处理标志"),
            .initStep = QStringLiteral("T+1业务初始化"),
            .catalogueSQL = QStringLiteral("select l_flow_id,vc_flow_name from tfundflow where l_fund_id = -1 and "
                                           "c_use_flag = 1 order by  l_flow_id"),
            .withoutCreditAssets = true};
}

// Differs from FundFlowTable in more than the table: its initialisation step has another name,
// editing needs digit 3, the empty title keeps the template's, and funds with credit assets stay
// in the list.
TFundFlowTable MavuFundFlowTable() {
    return {.frameName = QStringLiteral("fmMavuFundLiquidFlowSet"),
            .table = QStringLiteral("TMAVUFUNDFLOW"),
            .title = QStringLiteral("境外基金清算流程控制"),
            .editRight = u'3',
            .editTitle = QString(),
            .initStep = QStringLiteral("业务初始化"),
            .catalogueSQL = QStringLiteral("select l_flow_id,vc_flow_name from tmavufundflow where l_fund_id = -1 and "
                                           "c_use_flag = 1 order by  l_flow_id"),
            .withoutCreditAssets = false};
}

// The settings are copied into m_table because the subclasses pass a temporary that ends with the
// constructor call, while DoInit needs the edit digit later.
TFundFlowFrameBase::TFundFlowFrameBase(QWidget* owner, const TFundFlowTable& table, const TFrameDialogs& dialogs)
    : TfmBaseMgntTemplateFrame(owner, description(table, dialogs)),
      btnRefresh(NewBarButton(tbrExtraBtn, QStringLiteral("btnRefresh"), QStringLiteral("刷新(&R)"))), m_table(table) {
    connect(btnRefresh, &QToolButton::clicked, this, reported([this] { btnRefreshClick(); }));
}

void TFundFlowFrameBase::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Each table has its own digit: extra rights of "13" allow editing the liquidation flows (3)
    // but not the per-fund flows (2).
    CanEdit = MenuRight().GetExtraRight(MenuCodeOf(params)).contains(m_table.editRight);
}

void TFundFlowFrameBase::btnRefreshClick() {
    RefreshQuery();
}

// The flag picker is bound to c_deal_flag_display, the computed column, and not to c_deal_flag, so
// that the filter agrees with what the grid shows for held rows.
TFundFlowQueryBase::TFundFlowQueryBase(QWidget* owner, const TFundFlowTable& table)
    : TfrmBaseMgntQryTemplate(owner), fmFund(NewBoundControl<TfmFund>(pnlCtl, "fmFund", "l_fund_id|in|1")),
      fmDealFlag(NewBoundControl<TfmListFrame>(pnlCtl, "fmDealFlag", "c_deal_flag_display|in|1")),
      fmFlowId(NewBoundControl<TfmListFrame>(pnlCtl, "fmFlowId", "l_flow_id|in|1")), m_table(table) {
    auto* form = new QFormLayout(pnlCtl);
    form->addRow(GetFundCaption() + QStringLiteral("编号:"), fmFund);
    form->addRow(QStringLiteral("处理标志:"), fmDealFlag);
    form->addRow(QStringLiteral("流程序号:"), fmFlowId);
    for (TfmListFrame* picker : {static_cast<TfmListFrame*>(fmFund), fmDealFlag, fmFlowId}) {
        // The three bindings use the "in" operator, so several picked values can be searched at
        // once.
        picker->SetMultiSelect(true);
    }
}

void TFundFlowQueryBase::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    // The same instr condition as in the list query, so that the picker offers funds liquidated
    // alone; the list's other limits on rights and status are not applied here.
    const QString funds = QryFieldToString(QStringLiteral("select l_fund_id from tfundinfo where "
                                                          "instr('13',c_liquidate_alone)>0  order by l_fund_id "),
                                           0, QStringLiteral(","));
    // Splitting an empty string yields one empty element, which would add an entry for fund 0;
    // with no funds the picker is therefore left as it is.
    if (!funds.isEmpty()) {
        QStringList items;
        for (const QString& id : funds.split(u',')) {
            items.append(id + u'|' + FundInfoA(id.toInt()).vc_fund_name);
        }
        fmFund->SetItems(items);
    }
    fmDealFlag->SetItems(DealFlagItems());
    fmFlowId->SetItems(SelectItems(m_table.catalogueSQL));
}

// The flag state starts with null pointers because the controls are created only in the body. It
// is replaced at the end, and none of its methods may run before that.
TFundFlowEditBase::TFundFlowEditBase(QWidget* owner, const TFundFlowTable& table)
    : TfrmBaseMgntOptTemplate(owner), edtFundId(nullptr), edtFlowId(nullptr), edtFlowName(nullptr),
      cboDealFlag(nullptr), edtLoginId(nullptr), m_table(table), m_flag(nullptr, nullptr, nullptr) {
    if (!table.editTitle.isEmpty()) {
        setWindowTitle(table.editTitle);
    }
    auto* form = new QFormLayout(pnlCtl);
    edtFundId =
        NewBoundRow<TQmEdit>(form, QString(GetFundCaption() + QStringLiteral("名称:")), "edtFundId", "l_fund_id");
    edtFlowId = NewBoundRow<TQmEdit>(form, u"流程序号:", "edtFlowId", "l_flow_id");
    edtFlowName = NewBoundRow<TQmEdit>(form, u"流程名称:", "edtFlowName", "vc_flow_name");
    cboDealFlag = NewBoundRow<TQmComboBox>(form, u"处理标志:", "cboDealFlag", "c_deal_flag");
    // Hidden but still bound to l_login_id, because the flag state reads from it whether a login
    // holds the row.
    edtLoginId = NewBoundControl<TQmEdit>(pnlCtl, "edtLoginId", "l_login_id");
    edtLoginId->hide();
    // Fund and flow number together identify the row, so neither may be edited.
    GreyControl(edtFundId);
    GreyControl(edtFlowId);
    // The state keeps plain pointers to these controls, so it must be built after them and be used
    // only while they exist.
    m_flag = TFlowFlagState(cboDealFlag, edtLoginId, edtFlowName);
}

void TFundFlowEditBase::DoFormInit() {
    m_flag.FormInit();
}

void TFundFlowEditBase::DoAfterLoadRecord() {
    // The id has to be taken before the next line overwrites the edit with the fund's name. For
    // fund 12 the edit then shows the name while m_fundId holds "12".
    m_fundId = edtFundId->GetAsString();
    edtFundId->SetAsString(FundInfoA(m_fundId.toInt()).vc_fund_name);
    m_flag.AfterLoadRecord();
}

void TFundFlowEditBase::DoModifyInit() {
    m_flag.ModifyInit();
}

void TFundFlowEditBase::DoBeforeSave() {
    // The edit is bound to l_fund_id, so without this the save would take the fund's name where
    // the id belongs.
    edtFundId->SetAsString(m_fundId);
}

int TFundFlowEditBase::DoCheckInput() {
    // Must come before GetModifyExtraSQL, since it may put both the chosen and the remembered code
    // back to the stored flag.
    m_flag.CheckInput();
    return 1;
}

QString TFundFlowEditBase::GetModifyExtraSQL() {
    // The fund id comes from m_fundId and not from the edit, so the statement is right whether the
    // edit holds the name or the id at that moment. The reset statement is built on each call, but
    // FlowFlagChangeSQL adds it only when the initialisation step changes to 1.
    return FlowFlagChangeSQL({.table = m_table.table.toLower(),
                              .flowId = edtFlowId->GetAsString(),
                              .fundId = m_fundId,
                              .flowName = edtFlowName->GetAsString(),
                              .oldCode = m_flag.RememberedCode(),
                              .newCode = m_flag.ChosenCode(),
                              .running = m_flag.Running(),
                              .initStep = m_table.initStep,
                              .initReset = QStringLiteral(" update tfundinfo a set a.c_initializtion_flag = '0' "
                                                          "where a.l_fund_id =") +
                                           CheckedInteger(m_fundId, GetFundCaption()) + u';'});
}
