// The pages, tool buttons, grids and detail panel of the cash window, and the settings that shape them.
#include <initializer_list>

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ColumnCaptions.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/display/CashWidgets.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Works on its own copy of the column and returns it, so a call can wrap GridColumn inside the
// list. The footer text is a number pattern: under it a total of 1234567.5 reads 1,234,567.50. The
// total needs a footer row in the grid, which buildCashPage sets.
TColumnEh Summed(TColumnEh column) {
    column.FooterValueType = fvtSum;
    column.FooterText = QStringLiteral("#,##0.00");
    return column.aligned(1);
}

// Gives the same alignment as Summed but leaves the footer alone, so the column has no total. The
// review and operation lists use this form for their amounts, as their grids are given no footer
// row.
TColumnEh Amount(TColumnEh column) {
    return column.aligned(1);
}

// All columns start visible except the two marked hidden. showColumn later switches some of them
// by field name, such as EN_CASH_ENABLE_HK and en_secacc_bonus. A name changed here must change
// there too, since showColumn raises no error for a name it cannot find. The mix of upper and
// lower case does not matter to that match.
QList<TColumnEh> CashColumns() {
    return {GridColumn(u"日期", "L_DATE", 80),
            GridColumn(u"@JJ@序号", "L_FUND_ID", 60),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "VC_FUND_NAME", 120),
            GridColumn(u"资产单元序号", "L_ASSET_ID", 70).hidden(),
            GridColumn(u"资产单元", "VC_ASSET_NAME", 140),
            GridColumn(u"币种", "vc_currency_no", 60),
            Summed(GridColumn(u"期初现金余额", "EN_BEGIN_CASH", 110)),
            Summed(GridColumn(u"交易保证金", "EN_BASIC_FROZEN_BALANCE", 110)),
            Summed(GridColumn(u"当前现金余额", "EN_CURRENT_CASH", 110)),
            Summed(GridColumn(u"T+0交易可用", "EN_USABLE_CASH", 110)),
            Amount(GridColumn(u"银行间T+0交易可用", "EN_BANKTRADET0", 120)),
            Amount(GridColumn(u"银行间T+1交易可用", "EN_BANKTRADET1", 120)),
            Summed(GridColumn(u"T+1交易可用", "en_t1_cash", 110)),
            Amount(GridColumn(u"T+0指令可用", "en_t0Ins_cash", 110)),
            Amount(GridColumn(u"T+1指令可用", "en_t1Ins_cash", 110)),
            Amount(GridColumn(u"不包含T+1变化的T+0指令端可用", "en_new_t0_enable", 180)),
            Summed(GridColumn(u"冻结金额", "EN_FROZEN_BALANCE", 110)),
            Summed(GridColumn(u"解冻金额", "EN_UNFROZEN_BALANCE", 110)),
            Summed(GridColumn(u"当日买金额", "en_buy_balance", 110)),
            Summed(GridColumn(u"当日卖金额", "en_sale_balance", 110)),
            GridColumn(u"状态", "vc_check_flag", 60).hidden(),
            Amount(GridColumn(u"期初保证金余额", "EN_BEGIN_FUTURE_RIGHTS", 110)),
            Summed(GridColumn(u"期货保证金余额", "en_futures_balance", 110)),
            Summed(GridColumn(u"可用期货保证金", "en_futures_enable", 110)),
            Summed(GridColumn(u"累计投入金额", "en_payin_total", 110)),
            Summed(GridColumn(u"累计支取金额", "en_payout_total", 110)),
            Summed(GridColumn(u"当日投入金额", "en_payin_balance", 110)),
            Summed(GridColumn(u"当日支取金额", "en_payout_balance", 110)),
            Summed(GridColumn(u"日初T日可用金额", "EN_BEGIN_T0_ENABLE", 120)),
            Summed(GridColumn(u"日初T+1日可用金额", "EN_BEGIN_T1_ENABLE", 120)),
            Amount(GridColumn(u"沪港通 交易可用", "EN_CASH_ENABLE_HK", 110)),
            Amount(GridColumn(u"沪港通 指令端可用", "EN_INS_CASH_HK", 120)),
            Amount(GridColumn(u"深港通 交易可用", "EN_CASH_ENABLE_HK2", 110)),
            Amount(GridColumn(u"深港通 指令端可用", "EN_INS_CASH_HK2", 120)),
            Summed(GridColumn(u"融券账户红利金额", "en_secacc_bonus", 120)),
            Amount(GridColumn(u"银行余额", "bankAsset", 110)),
            Amount(GridColumn(u"银行余额-交易保证金", "en_yebzj_balance", 140)),
            Amount(GridColumn(u"银行余额-期货保证金余额", "EN_BANKFUTURE", 160)),
            Amount(GridColumn(u"期货保证金占用", "EN_OCCUPYFUTURE", 110)),
            Amount(GridColumn(u"已收预发行保证金", "EN_PREIPO_DEPOSIT", 120)),
            GridColumn(u"托管行", "vc_custodian_name", 120),
            GridColumn(u"备注", "vc_remarks", 150)};
}

// The first column is the check box that chooseRow reads as c_check_box. The field names are close
// to those of OperationColumns but not the same: the target unit is VC_TARGET_ASSET_NAME here and
// VC_TAR_ASSET_NAME there, and the deal state is C_DEAL_FLAG here and VC_DEAL_FLAG there. An entry
// copied between the lists may therefore miss its field.
QList<TColumnEh> CheckColumns() {
    return {GridColumn(u"", "C_CHECK_BOX", 30).checkboxes(),
            GridColumn(u"批号", "L_BATCH_NO", 60),
            GridColumn(u"发生日期", "L_DATE", 80),
            GridColumn(u"时间", "L_TIME", 70),
            GridColumn(u"操作员", "VC_OPERATOR_NAME", 70),
            GridColumn(u"操作类型", "VC_BUSIN_NAME", 170),
            GridColumn(u"@JJ@序号", "L_FUND_ID", 60),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "VC_FUND_NAME", 120),
            GridColumn(u"目标@JJ@", "L_TARGET_FUND", 120),
            GridColumn(u"资产单元序号", "L_ASSET_ID", 70).hidden(),
            GridColumn(u"资产单元", "VC_ASSET_NAME", 120),
            GridColumn(u"目标资产单元", "VC_TARGET_ASSET_NAME", 120),
            GridColumn(u"币种", "vc_currency_no", 60),
            Amount(GridColumn(u"发生金额", "EN_OCCUR_BALANCE", 110)),
            Amount(GridColumn(u"变动份额", "en_occur_share", 100)),
            GridColumn(u"操作生效日期", "L_OPERATE_ENABLE_DATE", 90),
            GridColumn(u"操作生效时点", "C_ENABLE_POINT", 130),
            GridColumn(u"操作失效日期", "L_OPERATE_DISABLE_DATE", 90),
            GridColumn(u"到期可用标志", "c_enable_flag", 110),
            GridColumn(u"原生效日期", "L_OLD_FROZEN_DATE", 90),
            GridColumn(u"原失效日期", "L_CASH_EXPIRE_DATE", 90),
            GridColumn(u"处理状态", "C_DEAL_FLAG", 70),
            GridColumn(u"备注", "VC_MEMO", 150),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
            GridColumn(u"复核操作员", "VC_CHECK_OP_NAME", 80),
            GridColumn(u"复核日期", "L_CHECK_DATE", 80),
            GridColumn(u"复核时间", "L_CHECK_TIME", 70),
            GridColumn(u"复核备注", "VC_CHECK_MEMO", 120),
            GridColumn(u"删除标志", "C_DEL_STATUS", 70),
            GridColumn(u"删除人员", "VC_DEL_OPERATOR", 70),
            GridColumn(u"删除日期", "L_DEL_DATE", 80),
            GridColumn(u"删除时间", "L_DEL_TIME", 70),
            GridColumn(u"返还日期", "L_RETURN_DATE", 80),
            GridColumn(u"返还时点", "C_RETURN_POINT", 70),
            GridColumn(u"返还状态", "C_RETURN_DEAL_FLAG", 70),
            GridColumn(u"托管行", "vc_custodian_name", 120),
            GridColumn(u"远期调整影响T+0可用标志", "c_influence_t0", 160)};
}

// Later steps change this list: applyCounterLinkage shows or hides c_gx_cash_linked_status,
// applyPaymentOrders may append two payment columns at the end, and applyColumnSettings may rename
// both unit columns.
QList<TColumnEh> OperationColumns() {
    return {GridColumn(u"批号", "L_BATCH_NO", 60),
            GridColumn(u"发生日期", "L_DATE", 80),
            GridColumn(u"操作时间", "L_TIME", 70),
            GridColumn(u"操作员", "VC_OPERATOR_NAME", 70),
            GridColumn(u"操作类型", "VC_BUSIN_NAME", 170),
            GridColumn(u"@JJ@序号", "L_FUND_ID", 60),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "VC_FUND_NAME", 120),
            GridColumn(u"资产单元序号", "L_ASSET_ID", 70).hidden(),
            GridColumn(u"资产单元", "VC_ASSET_NAME", 120),
            GridColumn(u"目标@JJ@", "L_TARGET_FUND", 120),
            GridColumn(u"目标资产单元", "VC_TAR_ASSET_NAME", 120),
            GridColumn(u"币种", "vc_currency_no", 60),
            Amount(GridColumn(u"发生金额", "EN_OCCUR_BALANCE", 110)),
            Amount(GridColumn(u"发生份额", "en_occur_share", 100)),
            GridColumn(u"操作生效日期", "L_OPERATE_ENABLE_DATE", 90),
            GridColumn(u"操作生效时点", "C_ENABLE_POINT", 130),
            GridColumn(u"操作失效日期", "L_OPERATE_DISABLE_DATE", 90),
            GridColumn(u"到期可用标志", "c_enable_flag", 110),
            GridColumn(u"原操作生效日期", "L_OLD_FROZEN_DATE", 100),
            GridColumn(u"原操作失效日期", "L_CASH_EXPIRE_DATE", 100),
            GridColumn(u"处理状态", "VC_DEAL_FLAG", 70),
            GridColumn(u"备注", "VC_MEMO", 150),
            GridColumn(u"复核标志", "VC_CHECK_FLAG", 70),
            GridColumn(u"复核操作员", "VC_CHECK_OP_NAME", 80),
            GridColumn(u"复核日期", "L_CHECK_DATE", 80),
            GridColumn(u"复核时间", "L_CHECK_TIME", 70),
            GridColumn(u"复核备注", "VC_CHECK_MEMO", 120),
            GridColumn(u"删除状态", "C_DEL_STATUS", 70),
            GridColumn(u"删除人员", "VC_DEL_OPERATOR", 70),
            GridColumn(u"删除日期", "L_DEL_DATE", 80),
            GridColumn(u"删除时间", "L_DEL_TIME", 70),
            GridColumn(u"返还日期", "L_RETURN_DATE", 80),
            GridColumn(u"返还时点", "C_RETURN_POINT", 70),
            GridColumn(u"返还状态", "C_RETURN_DEAL_FLAG", 70),
            GridColumn(u"联动状态", "c_gx_cash_linked_status", 70),
            GridColumn(u"托管行", "vc_custodian_name", 120),
            GridColumn(u"远期调整影响T+0可用标志", "c_influence_t0", 160)};
}

/// The fields whose negative values the digits of the personal parameter showFiled draw red.
constexpr std::pair<char16_t, const char*> kRedFields[] = {
    {u'1', "EN_BEGIN_CASH"}, {u'2', "EN_CURRENT_CASH"}, {u'3', "EN_USABLE_CASH"}, {u'4', "en_t1_cash"}};

} // namespace

// The tab pages are created first, because the three page builders use tsCash, tsChk and tsSh as
// parents for their controls.
void TfrFundCashMg::buildPages() {
    pg1 = new QTabWidget(this);
    pg1->setObjectName(QStringLiteral("pg1"));
    // Each entry pairs the address of a page member with its object name and caption, so the loop
    // can fill the member through the pointer. The order of the entries is the order of the tabs.
    const std::pair<QWidget**, std::pair<const char*, const char16_t*>> pages[] = {
        {&tsCash, {"tsCash", u"资金管理"}},
        {&tsChk, {"tsChk", u"资金管理复核"}},
        {&tsSh, {"tsSh", u"资金类操作查询"}},
        {&tsFrozen, {"tsFrozen", u"资金冻结解冻查询"}},
        {&tsBatch, {"tsBatch", u"批量业务处理"}},
        {&tsBatchShare, {"tsBatchShare", u"批量份额调整"}},
        {&tsBatchMove, {"tsBatchMove", u"同资金账号下资金批量划转"}}};
    for (const auto& [page, names] : pages) {
        *page = NamedWidget(names.first, pg1);
        pg1->addTab(*page, QString::fromUtf16(names.second));
    }
    // A hidden tab keeps its page and its index in the QTabWidget, so the indexes of the other
    // pages do not shift. The builders below put nothing on these four pages, yet their pointers
    // are valid.
    for (QWidget* hidden : {tsFrozen, tsBatch, tsBatchShare, tsBatchMove}) {
        pg1->setTabVisible(pg1->indexOf(hidden), false);
    }
    qryFrozen = NamedQuery("qryFrozen", this);
    buildCashPage();
    buildCheckPage();
    buildOperationPage();
    actShowSQL = NamedShortcut("actShowSQL", Qt::CTRL | Qt::ALT | Qt::Key_P, this);
    actRefresh = NamedShortcut("actRefresh", Qt::Key_F5, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pg1);
}

// Each step needs the one before: the query, the grid on that query, the layout button's link to
// the grid, and last the layout that places them. showColumn uses both dbehCash and btnLayout, so
// column settings can be applied after this method, not before it.
void TfrFundCashMg::buildCashPage() {
    pnlCashPlace = NamedWidget("pnlCashPlace", tsCash);
    pnlCashPlace->setFixedWidth(kButtonPlace);
    btnSearch = NamedButton("btnSearch", QStringLiteral("查询"), tsCash);
    btnRefresh = NamedButton("btnRefresh", QStringLiteral("刷新"), tsCash);
    btnPrint = NamedButton("btnPrint", QStringLiteral("打印"), tsCash);
    btnExport = NamedButton("btnExport", QStringLiteral("导出"), tsCash);
    btnLayout = NamedLayoutButton("btnLayout", tsCash);
    btnParam = NamedButton("btnParam", QStringLiteral("个人参数"), tsCash);
    btnChange = NamedButton("btnChange", QStringLiteral("调整资金"), tsCash);
    btnFrozen = NamedButton("btnFrozen", QStringLiteral("冻结资金"), tsCash);
    btnUnfrozen = NamedButton("btnUnfrozen", QStringLiteral("解冻资金"), tsCash);
    btnMove = NamedButton("btnMove", QStringLiteral("划转资金"), tsCash);
    btnBatchMove = NamedButton("btnBatchMove", QStringLiteral("批量划转"), tsCash);
    btnShare = NamedButton("btnShare", QStringLiteral("调整份额"), tsCash);
    btnMoveEnable = NamedButton("btnMoveEnable", QStringLiteral("资金可用划转"), tsCash);
    // These six buttons exist but start hidden. They still go into the tool row, and a Qt box
    // layout gives a hidden widget no room, so one that is shown later appears in its place
    // without rebuilding the row.
    for (QWidget* hidden : {btnFrozen, btnUnfrozen, btnMove, btnBatchMove, btnShare, btnMoveEnable}) {
        hidden->hide();
    }
    qryCash = NamedQuery("qryCash", this);
    dbehCash = NamedGrid("dbehCash", tsCash, qryCash);
    dbehCash->setColumns(CashColumns());
    dbehCash->setFooterRowCount(1);
    dbehCash->model().setFieldTexts(cashtexts::PositionTexts());
    dbehCash->OnGetCellParams = [this](int column, int row, QFont&, QColor&, QColor& text) {
        // Read for each cell, not once, so a changed choice can show at the next repaint. Without
        // a stored value the text is empty and no cell turns red.
        const QString digits = PersonalParam(QStringLiteral("showFiled"), QString());
        const QString field = dbehCash->Columns().value(column).FieldName;
        // Both the digit and the field must match. With showFiled at 13, a negative EN_BEGIN_CASH
        // or EN_USABLE_CASH turns red, while a negative EN_CURRENT_CASH keeps its colour because 2
        // is missing. Text that is empty or no number converts to 0 and keeps its colour too.
        for (const auto& [digit, red] : kRedFields) {
            if (digits.contains(QChar(digit)) && field.compare(QLatin1String(red), Qt::CaseInsensitive) == 0 &&
                dbehCash->model().cellText(row, column).toDouble() < 0) {
                text = Qt::red;
            }
        }
    };
    // The first text differs for each of the three grids, while CashMg is shared. Two grids with
    // the same pair could not be told apart.
    btnLayout->AddDBGridEh(dbehCash, QStringLiteral("CashMgCash"), QStringLiteral("CashMg"));
    btnLayout->SetActiveDBGridEh(dbehCash);
    pnlPage = NamedWidget("pnlPage", tsCash);
    pgd1 = new TPageGuide(pnlPage);
    pgd1->setObjectName(QStringLiteral("pgd1"));
    pgd1->setPageSizes({QStringLiteral("100")});
    auto* pageRow = new QHBoxLayout(pnlPage);
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->addWidget(pgd1);
    auto* layout = new QVBoxLayout(tsCash);
    layout->addLayout(ToolRow({pnlCashPlace, btnSearch, btnRefresh, btnPrint, btnExport, btnLayout, btnParam, btnChange,
                               btnFrozen, btnUnfrozen, btnMove, btnBatchMove, btnShare, btnMoveEnable}));
    layout->addWidget(dbehCash, 1);
    layout->addWidget(pnlPage);
}

void TfrFundCashMg::buildCheckPage() {
    btnChkSearch = NamedButton("btnChkSearch", QStringLiteral("查询"), tsChk);
    btnChkDel = NamedButton("btnChkDel", QStringLiteral("删除"), tsChk);
    btnChkPass = NamedButton("btnChkPass", QStringLiteral("复核通过"), tsChk);
    btnChkRefuse = NamedButton("btnChkRefuse", QStringLiteral("复核拒绝"), tsChk);
    btnChkModify = NamedButton("btnChkModify", QStringLiteral("修改"), tsChk);
    btnChkRefresh = NamedButton("btnChkRefresh", QStringLiteral("刷新"), tsChk);
    btnChkLayout = NamedLayoutButton("btnChkLayout", tsChk);
    btnChkPrint = NamedButton("btnChkPrint", QStringLiteral("打印"), tsChk);
    btnChkExport = NamedButton("btnChkExport", QStringLiteral("导出"), tsChk);
    qryChk = NamedQuery("qryChk", this);
    dbehChk = NamedGrid("dbehChk", tsChk, qryChk);
    dbehChk->setColumns(CheckColumns());
    dbehChk->model().setFieldTexts(cashtexts::ReviewTexts());
    btnChkLayout->AddDBGridEh(dbehChk, QStringLiteral("CashChkDisplay"), QStringLiteral("CashMg"));
    btnChkLayout->SetActiveDBGridEh(dbehChk);
    buildDetailPanel();
    // Adding the grid and the panel makes the splitter their parent and lets the user drag the
    // border between them. The page layout then holds the splitter, not the two widgets.
    auto* splitter = new QSplitter(Qt::Vertical, tsChk);
    splitter->addWidget(dbehChk);
    splitter->addWidget(pnlChkDetail);
    splitter->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(tsChk);
    layout->addLayout(ToolRow({btnChkSearch, btnChkDel, btnChkPass, btnChkRefuse, btnChkModify, btnChkRefresh,
                               btnChkLayout, btnChkPrint, btnChkExport}));
    layout->addWidget(splitter, 1);
}

// Makes a caption and a value label for each entry of CheckDetailFields. ShowCheckDetail fills the
// values by position, so the label lists must keep that order. The method appends without
// clearing, so it must run once per window.
void TfrFundCashMg::buildDetailPanel() {
    pnlChkDetail = NamedWidget("pnlChkDetail", tsChk);
    auto* grid = new QGridLayout(pnlChkDetail);
    constexpr int kPairsPerRow = 4;
    const QList<cashtexts::TDetailField>& fields = cashtexts::CheckDetailFields();
    for (int i = 0; i < fields.size(); ++i) {
        auto* label = new QLabel(fields.at(i).label, pnlChkDetail);
        auto* value = new QLabel(pnlChkDetail);
        value->setObjectName(QStringLiteral("lblChk") + fields.at(i).field);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(120);
        // Each pair takes two grid columns and four pairs fill a row. For i = 5 the row is 5 / 4 =
        // 1 and the pair is 5 % 4 = 1, so the caption goes to column 2 and its value to column 3.
        grid->addWidget(label, i / kPairsPerRow, 2 * (i % kPairsPerRow), Qt::AlignRight);
        grid->addWidget(value, i / kPairsPerRow, 2 * (i % kPairsPerRow) + 1);
        ChkDetailLabels.append(label);
        ChkDetailValues.append(value);
    }
}

// The payment order and counter linkage buttons are created here in any case; applyPaymentOrders
// and applyCounterLinkage decide whether they are seen.
void TfrFundCashMg::buildOperationPage() {
    btnShSearch = NamedButton("btnShSearch", QStringLiteral("查询"), tsSh);
    btnShDel = NamedButton("btnShDel", QStringLiteral("删除"), tsSh);
    btnShRefresh = NamedButton("btnShRefresh", QStringLiteral("刷新"), tsSh);
    btnShLayout = NamedLayoutButton("btnShLayout", tsSh);
    btnShArrive = NamedButton("btnShArrive", QStringLiteral("资金到账"), tsSh);
    btnShReturn = NamedButton("btnShReturn", QStringLiteral("到账回溯"), tsSh);
    btnPrintPaper = NamedButton("btnPrintPaper", QStringLiteral("打印划款单"), tsSh);
    btnSyncBranch = NamedButton("btnSyncBranch", QStringLiteral("通知柜台资金联动"), tsSh);
    btnShPrint = NamedButton("btnShPrint", QStringLiteral("打印"), tsSh);
    btnShExport = NamedButton("btnShExport", QStringLiteral("导出"), tsSh);
    btnShParam = NamedButton("btnShParam", QStringLiteral("个人参数"), tsSh);
    qrySh = NamedQuery("qrySh", this);
    dbehSh = NamedGrid("dbehSh", tsSh, qrySh);
    dbehSh->setColumns(OperationColumns());
    dbehSh->model().setFieldTexts(cashtexts::OperationTexts());
    btnShLayout->AddDBGridEh(dbehSh, QStringLiteral("CashOperDisplay"), QStringLiteral("CashMg"));
    btnShLayout->SetActiveDBGridEh(dbehSh);
    // The counter linkage follows the payment orders, so it takes their place while they are hidden.
    auto* layout = new QVBoxLayout(tsSh);
    layout->addLayout(ToolRow({btnShSearch, btnShDel, btnShRefresh, btnShLayout, btnShArrive, btnShReturn,
                               btnPrintPaper, btnSyncBranch, btnShPrint, btnShExport, btnShParam}));
    layout->addWidget(dbehSh, 1);
}

// The column list is a copy, so the change reaches the grid through setColumns. A name that
// matches nothing leaves the list as it was. For the cash grid the choice also goes into the
// layout button's HiddenFields; other grids stop before that.
void TfrFundCashMg::showColumn(TDBGridEh* grid, const char* field, bool shown) {
    QList<TColumnEh> columns = grid->Columns();
    for (TColumnEh& column : columns) {
        if (column.FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) == 0) {
            column.Visible = column.Printed = shown;
        }
    }
    grid->setColumns(columns);
    if (grid != dbehCash) {
        return;
    }
    // A column the settings hide is no choice of the layouts either.
    QStringList hidden = btnLayout->HiddenFields.split(u'|', Qt::SkipEmptyParts);
    // The name is taken out first and added back if hidden, so repeated calls leave one entry.
    // With HiddenFields at A|B, hiding B gives A|B again and showing B gives A. Unlike the column
    // match, this one respects case, so a field must be passed in the same spelling each time.
    hidden.removeAll(QString::fromLatin1(field));
    if (!shown) {
        hidden.append(QString::fromLatin1(field));
    }
    btnLayout->HiddenFields = hidden.join(u'|');
}

// Must run once, after the review and operations grids have their columns: a second run would
// connect the click again and could append the columns twice. The click is connected even when the
// button stays hidden.
void TfrFundCashMg::applyPaymentOrders() {
    btnPrintPaper->hide();
    connect(btnPrintPaper, &QPushButton::clicked, this, reported([this] { btnPrintBillClick(); }));
    if (Setting(60080) != u"1") {
        return;
    }
    // setColumns replaces the whole list, so setting the plain list again later would drop these
    // two columns. showColumn keeps them, because it starts from the grid's own columns.
    for (TDBGridEh* grid : {dbehChk, dbehSh}) {
        QList<TColumnEh> columns = grid->Columns();
        columns.append(GridColumn(u"打印划款单", "c_print_payment_paper", 80));
        columns.append(GridColumn(u"划款单序号", "l_paper_no", 70));
        grid->setColumns(columns);
    }
    btnPrintPaper->show();
}

// The linkage is on unless setting 60301 is exactly 0, so an empty value shows the button and the
// column. The switches in applyColumnSettings work the other way and need a 1.
void TfrFundCashMg::applyCounterLinkage() {
    const bool linked = Setting(60301) != u"0";
    btnSyncBranch->setVisible(linked);
    showColumn(dbehSh, "c_gx_cash_linked_status", linked);
}

// Each showColumn call here depends on a setting that must be 1; any other value, an empty one
// included, hides the column.
void TfrFundCashMg::applyColumnSettings() {
    showColumn(dbehCash, "EN_CASH_ENABLE_HK", Setting(61029) == u"1");
    showColumn(dbehCash, "EN_CASH_ENABLE_HK2", Setting(61214) == u"1");
    ApplyAvailColumnSwitches();
    showColumn(dbehCash, "en_secacc_bonus", Setting(60674) == u"1");
    showColumn(dbehCash, "EN_PREIPO_DEPOSIT", Setting(60865) == u"1");
    // This test ends the method, so a switch that has nothing to do with captions belongs above
    // it.
    if (Setting(61054) != u"1") {
        return;
    }
    // If GetCombiCaption gives X, the unit columns read X编号 and the target unit column reads
    // 目标X编号.
    const QString unitCaption = GetCombiCaption() + QStringLiteral("编号");
    SetColumnCaption(*dbehCash, u"VC_ASSET_NAME", unitCaption);
    SetColumnCaption(*dbehSh, u"VC_ASSET_NAME", unitCaption);
    SetColumnCaption(*dbehSh, u"VC_TAR_ASSET_NAME", QStringLiteral("目标") + unitCaption);
}

void TfrFundCashMg::dsChkDataChange() {
    ShowCheckDetail();
    setCheckButtons();
}

// With a closed or empty query every value label is cleared, so no text of an earlier record
// remains. The index into CheckDetailFields is also the index into ChkDetailValues, which is why
// buildDetailPanel must have run before.
void TfrFundCashMg::ShowCheckDetail() {
    const QList<cashtexts::TDetailField>& fields = cashtexts::CheckDetailFields();
    const bool empty = !qryChk->Active() || qryChk->IsEmpty();
    const int recNo = empty ? 0 : qryChk->RecNo();
    // Reads a field of the one record whose number was taken above, and gives an empty text for a
    // field the query lacks. The rules receive it so that they can work out a text from other
    // fields of the same record. With an empty query recNo is 0, but the loop then skips the
    // reads.
    const TRowField row = [this, recNo](const QString& field) {
        const TField* found = qryChk->FindField(field);
        return found ? qryChk->RecordText(recNo, found->Index()) : QString();
    };
    for (int i = 0; i < fields.size(); ++i) {
        if (empty) {
            ChkDetailValues[i]->clear();
            continue;
        }
        const QString stored = row(fields.at(i).field);
        // An entry without a rule shows the stored text unchanged.
        ChkDetailValues[i]->setText(fields.at(i).rule ? fields.at(i).rule(stored, row) : stored);
    }
}
