/*
 * Builds and drives one entry dialog that adjusts either the cost (operation 209) or the profit
 * (252) of a holding, depending on its kind. The constructor creates the rows for both kinds;
 * FormShow then hides what the kind and the system parameters do not need, fills the lists and
 * runs the presets. Later, the validation handlers pass a changed date or security on to the
 * fields after it, and the change handlers switch captions and basis lists. Which rows are hidden
 * is itself state that the handlers read back through rowShown, so rows should be switched through
 * showRow.
 */
#include "holdings/positions/dialogs/StockCostModify.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/FigureLabels.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Used as limit in both directions, because a change or a target may be negative.
const double kMaxAmount = 99999999999999.99;

TQmEdit* CurrencyEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new TQmEdit(parent), name);
    edit->SetKind(heCurrency);
    edit->SetThousandSep(true);
    edit->SetMin(-kMaxAmount);
    edit->SetMax(kMaxAmount);
    return edit;
}

/// The basis items whose code digit occurs in the parameter's value.
QStringList BasisItems(const QStringList& items, const QString& parameter) {
    // Parameter "13" offers items 1 and 3, and "31" offers the same in the same order, since the
    // order comes from `items`. "0" offers nothing, as no code is 0. This relies on each item
    // starting with a one-digit code.
    QStringList offered;
    for (const QString& item : items) {
        if (parameter.contains(item.left(1))) {
            offered.append(item);
        }
    }
    return offered;
}

// The digit before the bar is what BasisItems looks for, and the captions contain no digits of
// their own, which enableNewBasis depends on.
const QStringList kCostBases = {QStringLiteral("1|结转成本"), QStringLiteral("2|未转成本"),
                                QStringLiteral("3|含费用结转成本"), QStringLiteral("4|含费用未转成本")};
const QStringList kProfitBases = {QStringLiteral("1|结转收益"), QStringLiteral("2|未转收益"),
                                  QStringLiteral("3|含费用结转收益"), QStringLiteral("4|含费用未转收益")};

} // namespace

TfrStockCostModify::TfrStockCostModify(QWidget* owner, int Kind, const TStockDialogSetup& setup)
    : TfrStockOpDialog(owner, setup), m_kind(Kind) {
    setObjectName(QStringLiteral("frStockCostModify"));
    setWindowTitle(QStringLiteral("证券成本调整"));
    // The order matters: bindHandlers and FormCreate use the controls that buildControls creates.
    buildControls();
    bindHandlers();
    FormCreate();
}

void TfrStockCostModify::buildControls() {
    buildPickers();
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    CboCostType = Named(new TQmComboBox(this), "CboCostType");
    cboCostChangeType = Named(new TQmComboBox(this), "cboCostChangeType");
    cbbTypeOfCost = Named(new TQmComboBox(this), "cbbTypeOfCost");
    ccbTypeOfCost = Named(new Tqmcheckcombo(this), "ccbTypeOfCost");
    cbbsyTypedan = Named(new TQmComboBox(this), "cbbsyTypedan");
    cbosyTypeduo = Named(new Tqmcheckcombo(this), "cbosyTypeduo");
    edtCost = CurrencyEdit(this, "edtCost");
    edtProfit = CurrencyEdit(this, "edtProfit");
    edtRMB = CurrencyEdit(this, "edtRMB");
    edtNewCost = CurrencyEdit(this, "edtNewCost");
    frmsummary->setToolTip(QStringLiteral("选中下拉内容,按[Del]删除历史"));

    // Each row passes the address of a label member. The lambda creates the label, stores it
    // through that address and adds it to the group, so the members are valid only after the
    // groups are built.
    const auto group =
        [this](const char* name, const char16_t* title,
               std::initializer_list<std::pair<const char16_t*, std::pair<QLabel**, const char*>>> rows) {
            QList<std::pair<QString, QLabel*>> figures;
            for (const auto& [caption, label] : rows) {
                *label.first = FigureLabel(this, label.second);
                figures.append({QString::fromUtf16(caption), *label.first});
            }
            return FigureGroup(this, name, QString::fromUtf16(title), figures);
        };
    grb1 = group("grb1", u"证券数量信息",
                 {{u"持仓数量:", {&stxtCurAmount, "stxtCurAmount"}},
                  {u"可用数量:", {&stxtEnableAmount, "stxtEnableAmount"}},
                  {u"新股待上市量:", {&stxtUnCirAmount, "stxtUnCirAmount"}},
                  {u"冻结数量:", {&stxtFrozenAmount, "stxtFrozenAmount"}},
                  {u"解冻数量:", {&stxtUnFrozenAmount, "stxtUnFrozenAmount"}},
                  {u"网上新股待上市量:", {&txtUncirculatedAmount, "txtUncirculatedAmount"}},
                  {u"网下新股待上市量:", {&txtYjUncirculatedAmount, "txtYjUncirculatedAmount"}}});
    grp1 = group("grp1", u"证券收益信息",
                 {{u"未含费用累计收益:", {&txtTotalProfit, "txtTotalProfit"}},
                  {u"未结转收益:", {&txtTurn_profit, "txtTurn_profit"}},
                  {u"期初成本:", {&txtUntransfered_invest, "txtUntransfered_invest"}},
                  {u"含费用累计收益:", {&txtNetGain, "txtNetGain"}},
                  {u"含费用期初成本:", {&txtRealCost, "txtRealCost"}}});

    // The investment type sits in a panel of its own, so the row is added as one widget without a
    // separate caption label.
    auto* invest = new QHBoxLayout(pnlInvest);
    invest->setContentsMargins(0, 0, 0, 0);
    invest->addWidget(fmInvestType);
    // setCaption, showRow and the row checks work through this layout, so fields that are to be
    // switched must be rows of it.
    m_entry = new QFormLayout;
    for (QWidget* row :
         std::initializer_list<QWidget*>{fmFund, fmDate, fmCombi, fmWzSC, fmStockHolder, fmSeat, pnlInvest}) {
        m_entry->addRow(row);
    }
    // Cost and profit each have two basis rows with the same caption, a single-choice list and a
    // check list. cboCostChangeTypeChange shows one of the two at a time.
    const std::pair<const char16_t*, QWidget*> rows[] = {
        {u"成本类型:", CboCostType},       {u"成本变动:", cboCostChangeType}, {u"调整成本类型:", cbbTypeOfCost},
        {u"调整成本类型:", ccbTypeOfCost}, {u"调整收益类型:", cbbsyTypedan},  {u"调整收益类型:", cbosyTypeduo},
        {u"目标成本:", edtCost},           {u"目标收益:", edtProfit},         {u"人民币目标成本:", edtRMB},
        {u"新目标成本:", edtNewCost}};
    for (const auto& [caption, field] : rows) {
        m_entry->addRow(QString::fromUtf16(caption), field);
    }
    auto* figures = new QVBoxLayout;
    figures->addWidget(grb1);
    figures->addWidget(grp1);
    figures->addStretch(1);
    auto* panels = new QHBoxLayout;
    panels->addLayout(m_entry, 1);
    panels->addLayout(figures);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(new QLabel(QStringLiteral("调整证券的成本及收益"), this), "lblSubtitle"));
    layout->addLayout(panels);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);
}

void TfrStockCostModify::bindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    // Only the handlers specific to this dialog are set here. The lambdas capture the dialog
    // itself and must not be called after it is gone.
    fmSeat->setOnValidate([this] { return fmSeatValidate(); });
    fmInvestType->setOnValidate([this] { return fmInvestTypeValidate(); });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
    cboCostChangeType->setOnChange([this] { cboCostChangeTypeChange(); });
    cbbTypeOfCost->setOnChange([this] { cbbTypeOfCostChange(); });
    ccbTypeOfCost->setOnChange([this] { ccbTypeOfCostChange(); });
    cbbsyTypedan->setOnChange([this] { cbbsyTypedanChange(); });
    cbosyTypeduo->setOnChange([this] { cbosyTypeduoChange(); });
}

void TfrStockCostModify::FormCreate() {
    preparePickers();
    ccbTypeOfCost->SetSeparatorMode(1);
    cbosyTypeduo->SetSeparatorMode(1);
    // fmWzSCValidate hides the RMB row only when this flag says that it had shown it.
    m_settleRowShown = false;
}

void TfrStockCostModify::setCaption(QWidget* field, const QString& caption) {
    // Rows added as a single widget, such as the fund, have no label; the cast then gives null and
    // the call does nothing.
    if (auto* label = qobject_cast<QLabel*>(m_entry->labelForField(field))) {
        label->setText(caption);
    }
}

void TfrStockCostModify::showRow(QWidget* field, bool shown) {
    // Switches the whole row. Hiding just the field would leave its caption standing in the form.
    m_entry->setRowVisible(field, shown);
}

bool TfrStockCostModify::rowShown(QWidget* field) const {
    // Asks for isHidden instead of isVisible, because isVisible is also false for a row that is
    // merely inside a window not yet on screen.
    return !field->isHidden();
}

// The steps build on each other: parameters, then captions and lists for the kind, then the first
// selections, then the parameter-dependent rows, and last the presets, which may replace the
// selections.
void TfrStockCostModify::FormShow() {
    TfrStockOpDialog::FormShow();
    frmsummary->InitRemark();
    for (QWidget* list : std::initializer_list<QWidget*>{cbbTypeOfCost, ccbTypeOfCost}) {
        showRow(list, false);
    }
    // For the two basis parameters "0" means that no list is used and CboCostType decides; other
    // values name the offered bases by digit. The third parameter shows the new-basis row only
    // when it is "2".
    m_costBasisParam = GetSysParameter(60410, "0");
    m_profitBasisParam = GetSysParameter(60817, "0");
    m_newBasisParam = GetSysParameter(61086, "1");
    frmsummary->sKey1 = QStringLiteral("StockMg");
    if (profitKind()) {
        setWindowTitle(QStringLiteral("证券收益调整"));
        // The subtitle has no member and is found by the object name given in buildControls. If
        // the name is changed there alone, findChild returns null and this call goes through a
        // null pointer.
        findChild<QLabel*>(QStringLiteral("lblSubtitle"))->hide();
        grb1->hide();
        showRow(edtCost, false);
        setCaption(CboCostType, QStringLiteral("收益类型:"));
        setCaption(cboCostChangeType, QStringLiteral("收益变动:"));
        setCaption(edtNewCost, QStringLiteral("新目标收益:"));
        setCaption(edtRMB, QStringLiteral("人民币目标收益:"));
        CboCostType->SetItems(
            {QStringLiteral("1|交易性资未含费用累计收益"), QStringLiteral("2|交易性资含费用累计收益")});
        cboCostChangeType->SetItems({QStringLiteral("1|目标收益值"), QStringLiteral("2|变动收益值")});
        // The second key differs by kind and has to be set before LoadRemarks further down.
        frmsummary->sKey2 = QStringLiteral("gProfitModifyBZ");
    } else {
        grp1->hide();
        for (QWidget* list : std::initializer_list<QWidget*>{cbbsyTypedan, cbosyTypeduo, edtProfit}) {
            showRow(list, false);
        }
        CboCostType->SetItems({QStringLiteral("1|交易性资产未含费用成本"), QStringLiteral("2|交易性资产含费用成本")});
        cboCostChangeType->SetItems({QStringLiteral("1|目标成本值"), QStringLiteral("2|变动成本值")});
        frmsummary->sKey2 = QStringLiteral("CostModifyBZ");
    }
    showRow(cbbsyTypedan, false);
    showRow(cbosyTypeduo, false);
    // Stays hidden until fmWzSCValidate meets a security of a market that settleMarket accepts.
    showRow(edtRMB, false);
    frmsummary->LoadRemarks();
    CboCostType->SetItemIndex(0);
    cboCostChangeType->SetItemIndex(0);
    ComboSelectFirst(fmFund);
    applyParameters();
    runPresets();
    // runPresets switches this off, so it is turned on only here, once the user takes over.
    m_showMessages = true;
}

void TfrStockCostModify::applyParameters() {
    showRow(edtNewCost, m_newBasisParam == u"2");
    if (m_combiWord == u"1") {
        fmCombi->SetCaption(GetCombiCaption() + QStringLiteral("编号:"));
    }
    const auto realizedCaption = [this] {
        // The caption belongs to the figure group's own form layout, not to m_entry, so setCaption
        // cannot reach it. The static cast relies on FigureGroup laying its rows out in a
        // QFormLayout.
        if (auto* label =
                qobject_cast<QLabel*>(static_cast<QFormLayout*>(grp1->layout())->labelForField(txtTotalProfit))) {
            label->setText(QStringLiteral("累计实现收益:"));
        }
    };
    const bool costListed = !profitKind() && m_costBasisParam != u"0";
    if (costListed) {
        const QStringList items = BasisItems(kCostBases, m_costBasisParam);
        // Both lists get the same items, but only the single-choice one is shown, as the dialog
        // opens on a target value. Index -1 stands for nothing selected when the parameter matches
        // no item.
        cbbTypeOfCost->SetItems(items, items.isEmpty() ? -1 : 0);
        ccbTypeOfCost->SetItems(items);
        showRow(CboCostType, false);
        showRow(cbbTypeOfCost, true);
    } else if (GetSysParameter(60158, 2) == 2) {
        showRow(CboCostType, false);
        realizedCaption();
    }
    if (profitKind() && m_profitBasisParam != u"0") {
        const QStringList items = BasisItems(kProfitBases, m_profitBasisParam);
        cbbsyTypedan->SetItems(items, items.isEmpty() ? -1 : 0);
        cbosyTypeduo->SetItems(items);
        showRow(CboCostType, false);
        showRow(cbbsyTypedan, true);
        realizedCaption();
    }
}

void TfrStockCostModify::runPresets() {
    m_showMessages = false;
    // Without a complete position there is nothing to load figures for, so the rest of the presets
    // is skipped.
    if (!presetPosition(true)) {
        return;
    }
    // A disabled field means that fmWzSCValidate has forced type "4" for the security, and the
    // preset must not replace that.
    if (investPanelShown() && fmInvestType->isEnabled() && !m_setup.InvestType.isEmpty()) {
        fmInvestType->SetValue(m_setup.InvestType);
    }
    ShowHoldingInfo();
    if (!modifyMode()) {
        return;
    }
    // An existing entry is reopened as a change value. The handler is called directly so that
    // captions and basis lists are in change mode before the basis and amounts are filled in; it
    // also empties the new-basis field.
    cboCostChangeType->SetItemIndex(1);
    cboCostChangeTypeChange();
    if (m_costBasisParam != u"0") {
        ccbTypeOfCost->SetValue(AdjustInvest);
    } else if (AdjustInvest == u"2" && rowShown(CboCostType)) {
        CboCostType->SetItemIndex(1);
    }
    // A stored 0 leaves the field untouched, while a negative amount is taken over.
    if (!FloatEqual(m_setup.Cost, 0)) {
        edtCost->SetAsFloat(m_setup.Cost);
    }
    if (!FloatEqual(m_setup.Profit, 0)) {
        edtProfit->SetAsFloat(m_setup.Profit);
    }
    // A remark with the batch mark is put back word for word; other remarks go through
    // presetRemark with this kind's operation code.
    if (Memo.contains(QStringLiteral("(批量业务处理)"))) {
        frmsummary->edtSummary->setText(Memo);
    } else {
        presetRemark(opCode().toInt());
    }
}

void TfrStockCostModify::fundChosen() {
    fillFundDates(fmDate);
}

bool TfrStockCostModify::fmCombiValidate() {
    return combiChosen();
}

// Checks the security and adapts the fields that depend on it. An unlisted code returns true
// without touching them, while a security of asset class "9" is refused with a message.
bool TfrStockCostModify::fmWzSCValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    if (!securityListed(stock.vc_inter_code)) {
        return true;
    }
    if (stock.c_asset_class == u"9") {
        ShowInfoBox(QStringLiteral("不能为期货证券代码!"));
        return false;
    }
    fillStockholders(stock);
    // The type list is limited before the forced type is chosen from it below.
    limitInvestTypes(stock);
    // The flag remembers that the type was forced. The first security without a forced type then
    // brings back the combi's own type once, and later changes between ordinary securities leave
    // the user's choice alone.
    if (ForcedInvestTypeOf(stock.c_stock_type) == u"4") {
        m_forcedInvestType = true;
        if (investPanelShown()) {
            fmInvestType->SetValue(QStringLiteral("4"));
            fmInvestType->setEnabled(false);
        }
    } else if (m_forcedInvestType) {
        ApplyCombiInvestType();
        m_forcedInvestType = false;
    }
    if (settleMarket()) {
        setCaption(edtRMB, profitKind() ? QStringLiteral("人民币目标收益:") : QStringLiteral("人民币目标成本:"));
        showRow(edtRMB, true);
        m_settleRowShown = true;
    } else if (m_settleRowShown) {
        showRow(edtRMB, false);
        m_settleRowShown = false;
    }
    // Comes last because the later fields and the figures depend on the account and type lists
    // just filled.
    RevalidateDownstream(false);
    return true;
}

bool TfrStockCostModify::fmSeatValidate() {
    return seatChosen();
}

bool TfrStockCostModify::fmInvestTypeValidate() {
    ShowHoldingInfo();
    return true;
}

bool TfrStockCostModify::fmDateValidate() {
    // The date decides between current and history holdings, so everything after it is validated
    // again while the security stays.
    RevalidateDownstream(false);
    return true;
}

void TfrStockCostModify::cboCostChangeTypeChange() {
    // The basis selection changes with the mode, so an amount typed for the earlier one is dropped
    // and the field is opened again.
    if (rowShown(edtNewCost)) {
        edtNewCost->clear();
        edtNewCost->setEnabled(true);
    }
    const bool change = changeMode();
    const auto word = [change](const char16_t* changed, const char16_t* target) {
        return QString::fromUtf16(change ? changed : target);
    };
    if (profitKind()) {
        setCaption(edtProfit, word(u"变动收益:", u"目标收益:"));
        setCaption(edtRMB, word(u"人民币变动收益:", u"人民币目标收益:"));
        setCaption(edtNewCost, word(u"新变动收益", u"新目标收益"));
        // A change may go to several bases and uses the check list; a target uses the
        // single-choice list, which starts again at its first item, or at none when it is empty.
        if (m_profitBasisParam != u"0") {
            showRow(cbosyTypeduo, change);
            showRow(cbbsyTypedan, !change);
            if (!change) {
                cbbsyTypedan->SetItemIndex(cbbsyTypedan->Items().isEmpty() ? -1 : 0);
            }
        }
        return;
    }
    setCaption(edtCost, word(u"变动成本:", u"目标成本:"));
    setCaption(edtRMB, word(u"人民币变动成本:", u"人民币目标成本:"));
    setCaption(edtNewCost, word(u"新变动成本", u"新目标成本"));
    if (m_costBasisParam != u"0") {
        showRow(ccbTypeOfCost, change);
        showRow(cbbTypeOfCost, !change);
        if (!change) {
            cbbTypeOfCost->SetItemIndex(cbbTypeOfCost->Items().isEmpty() ? -1 : 0);
        }
    }
}

void TfrStockCostModify::enableNewBasis(const QString& basisText) {
    if (!rowShown(edtNewCost)) {
        return;
    }
    // A selection of 1 and 3 keeps the field open, 3 and 4 close it. ChangeInvestNew and
    // ChangeProfitNew have target expressions on a listed basis for 1 and 2 only. Clearing before
    // disabling keeps an old amount from staying behind in a field the user can no longer edit.
    const bool offered = basisText.contains(u'1') || basisText.contains(u'2');
    if (!offered) {
        edtNewCost->clear();
    }
    edtNewCost->setEnabled(offered);
}

void TfrStockCostModify::ccbTypeOfCostChange() {
    enableNewBasis(ccbTypeOfCost->Text());
}

void TfrStockCostModify::cbbTypeOfCostChange() {
    enableNewBasis(cbbTypeOfCost->GetAsString());
}

void TfrStockCostModify::cbbsyTypedanChange() {
    enableNewBasis(cbbsyTypedan->GetAsString());
}

void TfrStockCostModify::cbosyTypeduoChange() {
    enableNewBasis(cbosyTypeduo->Text());
}

void TfrStockCostModify::ShowHoldingInfo() {
    // The cost kind shows quantities and the profit kind sums of profit and cost; each fills only
    // its own group.
    if (!profitKind()) {
        TGetStockInfo info = positionInfo(enableDate(), combiId(), fmWzSC->GetInterCode(), investType());
        GetStockHoldingInfo(info);
        const std::pair<QLabel*, double> figures[] = {
            {stxtCurAmount, info.CurrentAmount},
            {stxtEnableAmount, info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount},
            {stxtUnCirAmount, info.UncirculatedAll},
            {stxtFrozenAmount, info.FrozenAmount},
            {stxtUnFrozenAmount, info.UnfrozenAmount},
            {txtUncirculatedAmount, info.UncirculatedAmount},
            {txtYjUncirculatedAmount, info.YjUncirculatedAmount}};
        for (const auto& [label, value] : figures) {
            label->setText(FormatAmount(false, value));
        }
        return;
    }
    // With part of the key still missing the query is not run, and the labels keep their previous
    // text.
    if (fmFund->GetValue().isEmpty() || combiId().isEmpty() || fmStockHolder->GetValue().isEmpty() ||
        investType().isEmpty() || fmWzSC->GetInterCode().isEmpty()) {
        return;
    }
    // The current table is read only when the effective date is the fund's business date; any
    // other date goes to history.
    const bool current = enableDate().toInt() == GetFundBusinessDate(fmFund->GetValue().toInt());
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral(" select sum(a.en_accumulate_profit) en_accumulate_profit,sum(a.en_turn_profit) "
                                   "en_turn_profit,sum(a.en_untransfered_invest) en_untransfered_invest,"
                                   "sum(a.en_net_gain) en_net_gain ,sum(a.en_real_cost) en_real_cost from ") +
                    QString::fromLatin1(current ? "tunitstock" : "thisunitstock") +
                    QStringLiteral(" a where a.l_basecombi_id = :combi and a.l_fund_id = :fund and a.c_invest_type = "
                                   ":invest and a.vc_bind_seat = :seat and a.vc_stockholder_id = :holder and "
                                   "a.vc_inter_code = :code and a.c_position_flag = '1' and a.l_date = :d"));
    query.ParamByName(QStringLiteral("combi"))->setAsInteger(combiId().toInt());
    query.ParamByName(QStringLiteral("fund"))->setAsInteger(fmFund->GetValue().toInt());
    query.ParamByName(QStringLiteral("invest"))->setAsString(investType());
    query.ParamByName(QStringLiteral("seat"))->setAsString(fmSeat->GetValue());
    query.ParamByName(QStringLiteral("holder"))->setAsString(fmStockHolder->GetValue());
    query.ParamByName(QStringLiteral("code"))->setAsString(fmWzSC->GetInterCode());
    query.ParamByName(QStringLiteral("d"))->setAsInteger(enableDate().toInt());
    query.Open();
    // The labels follow the column order of the select above, because the values are read by
    // position; a new column needs a change in both places.
    QLabel* const labels[] = {txtTotalProfit, txtTurn_profit, txtUntransfered_invest, txtNetGain, txtRealCost};
    for (int i = 0; i < 5; ++i) {
        labels[i]->setText(query.IsEmpty() ? QStringLiteral("0.00") : FormatAmount(false, query.Fields(i)->AsFloat()));
    }
}

QString TfrStockCostModify::opCode() const {
    // Decides both the operation name in the remark and the remark that is preset.
    return profitKind() ? QStringLiteral("252") : QStringLiteral("209");
}

bool TfrStockCostModify::changeMode() const {
    // Tests the position, not the code in the text: index 1 is the item whose text starts with
    // "2|".
    return cboCostChangeType->ItemIndex() == 1;
}

bool TfrStockCostModify::settleMarket() const {
    const QString market = fmWzSC->Stock().c_market_no;
    return market == u"n" || market == u"o";
}

QString TfrStockCostModify::enableDate() const {
    return fmDate->columnValue(2);
}

// Passes investTypeOr a fallback that depends on the market. On market "7" it is the combi's own
// type, or "a" when the combi has none; elsewhere it is "4" for securities with that forced type
// and "1" for the rest.
QString TfrStockCostModify::investType() const {
    const RStockInfo stock = fmWzSC->Stock();
    if (stock.c_market_no != u"7") {
        return investTypeOr(ForcedInvestTypeOf(stock.c_stock_type) == u"4" ? QStringLiteral("4") : QStringLiteral("1"));
    }
    const QString combiType = CombiA(combiId().toInt()).c_invest_type.trimmed();
    return investTypeOr(combiType.isEmpty() ? QStringLiteral("a") : combiType);
}

QString TfrStockCostModify::memoText() const {
    return StockOpMemo(GetBusinOpFlagName(opCode().toInt(), 0), frmsummary->edtSummary->text().trimmed(), false);
}
