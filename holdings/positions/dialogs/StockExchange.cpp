/*
 * Builds and drives the dialog that transfers a quantity of one security from a source combi to a
 * target combi. FormShow fills the lists and then runs the presets from the setup with messages
 * switched off. A change in a source picker ends in ResetTarget, which restarts the entry at the
 * last open target picker, and the target validators then refresh the quantity figures through
 * ShowAmounts. The chosen operation type steers captions, the read-only state of cost and profit,
 * and the automatic-return fields. The picker handling, the setup and the mode tests come from the
 * base class TfrStockOpDialog.
 */
#include "holdings/positions/dialogs/StockExchange.h"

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
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/FigureLabels.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Each row gives the operation code and its name, later split at '|': opCode reads the first,
// opName the second. The order matters, because FormShow selects the first row. Codes 207 and 251
// have their own handling in cboOperTypeChange, so a code added here needs a look there.
const QString kTypesSql =
    QStringLiteral("select a.vc_busin_opflag,a.vc_busin_name from tbusinopflag a where "
                   "a.vc_busin_opflag in ('207','208','210','251')\r\n order by a.vc_busin_opflag");

// Sets what the four figure fields have in common; decimals and limits are left to the caller.
TQmEdit* Edit(QWidget* parent, const char* name, EditKind kind) {
    auto* edit = Named(new TQmEdit(parent), name);
    edit->SetKind(kind);
    edit->SetThousandSep(true);
    return edit;
}

} // namespace

// The order is fixed: the layout and the lines after it use controls that buildControls creates.
// The setup is only stored at this point; its values reach the controls in runPresets, once
// FormShow has loaded the lists.
TfrStockMove::TfrStockMove(QWidget* owner, const TStockDialogSetup& setup) : TfrStockOpDialog(owner, setup) {
    setObjectName(QStringLiteral("frStockMove"));
    setWindowTitle(QStringLiteral("证券划转"));
    buildControls();
    buildLayout();
    preparePickers();
    // The target list follows the mode: check mode lists combis by review rights, the other modes
    // by operation rights.
    fmDesCombi->SetListMode(checkMode() ? lmReviewRights : lmOpRights);
    // These belong to the automatic return and stay hidden until fmdctnryDictReturnChange finds
    // type 207 with the return switched on.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{lblReturnDate, qmdtmpckrReturnDate, fmdctnryDictReturnPoint}) {
        hidden->hide();
    }
    // The defaults are no return, the start of the day as the return time, and the current
    // business date.
    fmdctnryDictReturn->SetValue(QStringLiteral("0"));
    fmdctnryDictReturnPoint->SetValue(QStringLiteral("1"));
    qmdtmpckrReturnDate->SetDateInt(GetBusinessDate());
}

void TfrStockMove::buildControls() {
    // Must come first, because the source members below take over the pickers it creates.
    buildPickers();
    // No second control: fmSrcCombi is the base's fmCombi, as fmSrcInvest is its fmInvestType.
    // Base code and this class therefore act on the same widgets, and the new names only set them
    // apart from the target pickers.
    fmSrcCombi = Named(fmCombi, "fmSrcCombi");
    fmSrcCombi->SetCaption(QStringLiteral("源组合:"));
    pnlInvest1 = Named(pnlInvest, "pnlInvest1");
    fmSrcInvest = Named(fmInvestType, "fmSrcInvest");
    // The exclusion list in force until a source combi is chosen; fmCombiValidate then sets a
    // different one.
    fmWzSC->SetStockTypeExcept(QStringLiteral("t,u,v,w,e,l,o,7,c,i,m,A,x"));
    fmDesCombi = Named(new TfmCombi(this), "fmDesCombi");
    fmDesCombi->SetCaption(QStringLiteral("目标组合:"));
    pnlInvest2 = Named(new QWidget(this), "pnlInvest2");
    fmDesInvest = Named(new TfmDictionary(pnlInvest2), "fmDesInvest");
    fmDesInvest->SetCaption(QStringLiteral("投资类型:"));
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    cboOperType = Named(new TQmComboBox(this), "cboOperType");
    lblAmount = Named(new QLabel(QStringLiteral("划转数量:"), this), "lblAmount");
    lblPrice = Named(new QLabel(QStringLiteral("划转单价:"), this), "lblPrice");
    lblCost = Named(new QLabel(QStringLiteral("划转成本:"), this), "lblCost");
    lblProfit = Named(new QLabel(QStringLiteral("划转收益:"), this), "lblProfit");
    edtAmount = Edit(this, "edtAmount", heNumeric);
    // Quantities are entered without decimals; the price below takes four and is capped at
    // 1,000,000,000.
    edtAmount->SetNumericPrec(0);
    edtPrice = Edit(this, "edtPrice", heNumeric);
    edtPrice->SetNumericPrec(4);
    edtPrice->SetMax(1000000000.0);
    edtCost = Edit(this, "edtCost", heCurrency);
    edtProfit = Edit(this, "edtProfit", heCurrency);
    pnlCostType = Named(new QWidget(this), "pnlCostType");
    cboCostType = Named(new TQmComboBox(pnlCostType), "cboCostType");
    // The item order matters: runPresets selects index 1, the entry with code 2, when AdjustInvest
    // is 2.
    cboCostType->SetItems(
        {QStringLiteral("1|交易性资产不含费用成本及收益"), QStringLiteral("2|交易性资产含费用成本及收益")});
    fmdctnryDictReturn = Named(new TfmDictionary(this), "fmdctnryDictReturn");
    fmdctnryDictReturn->SetCaption(QStringLiteral("到期自动返还:"));
    fmdctnryDictReturn->SetItems(YesNoItems());
    lblReturnDate = Named(new QLabel(QStringLiteral("返还日期:"), this), "lblReturnDate");
    qmdtmpckrReturnDate = Named(new TQmDateTimePicker(this), "qmdtmpckrReturnDate");
    fmdctnryDictReturnPoint = Named(new TfmDictionary(this), "fmdctnryDictReturnPoint");
    fmdctnryDictReturnPoint->SetCaption(QStringLiteral("返还时点:"));
    fmdctnryDictReturnPoint->SetItems({QStringLiteral("1|日初"), QStringLiteral("2|日终")});
    frmsummary->setToolTip(QStringLiteral("选中下拉内容,按[Del]删除历史"));
    stxtCurAmount = FigureLabel(this, "stxtCurAmount");
    stxtEnableAmount = FigureLabel(this, "stxtEnableAmount");
    stxtUncirAmount = FigureLabel(this, "stxtUncirAmount");
    stxtYjUncirAmount = FigureLabel(this, "stxtYjUncirAmount");
    stxtCurAmount2 = FigureLabel(this, "stxtCurAmount2");
    stxtEnableAmount2 = FigureLabel(this, "stxtEnableAmount2");
    stxtUncirAmount2 = FigureLabel(this, "stxtUncirAmount2");
    stxtYjUncirAmount2 = FigureLabel(this, "stxtYjUncirAmount2");

    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    // The hooks hold this dialog's pointer, and the controls are created as its children. Most
    // validators lead into ResetTarget, so choosing a value here also restarts what depends on it.
    fmStockHolder->setOnValidate([this] { return fmStockHolderValidate(); });
    fmSeat->setOnValidate([this] { return fmSeatValidate(); });
    fmSrcInvest->setOnValidate([this] { return fmSrcInvestValidate(); });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
    fmDesCombi->setOnValidate([this] { return fmDesCombiValidate(); });
    fmDesInvest->setOnValidate([this] { return fmDesInvestValidate(); });
    cboOperType->setOnChange([this] { cboOperTypeChange(); });
    edtAmount->setOnValidate([this] { return edtAmountValidate(); });
    edtPrice->setOnValidate([this] { return edtPriceValidate(); });
    fmdctnryDictReturn->setOnChange([this] { fmdctnryDictReturnChange(); });
}

void TfrStockMove::buildLayout() {
    // Each invest picker sits in a panel of its own, so hiding the panel takes the picker along.
    // That is why the code below asks the panel, not the picker, whether it is hidden.
    for (const auto& [panel, picker] :
         {std::pair<QWidget*, QWidget*>{pnlInvest1, fmSrcInvest}, {pnlInvest2, fmDesInvest}}) {
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(picker);
    }
    // The label lies inside the panel too, so FormShow hides the whole row with one call.
    auto* costType = new QHBoxLayout(pnlCostType);
    costType->setContentsMargins(0, 0, 0, 0);
    costType->addWidget(new QLabel(QStringLiteral("调整类型:"), pnlCostType));
    costType->addWidget(cboCostType, 1);
    auto* entry = new QFormLayout;
    entry->addRow(fmFund);
    entry->addRow(fmDate);
    entry->addRow(QStringLiteral("操作类型:"), cboOperType);
    for (QWidget* row : std::initializer_list<QWidget*>{fmSrcCombi, fmWzSC, fmStockHolder, fmSeat, pnlInvest1,
                                                        fmDesCombi, pnlInvest2}) {
        entry->addRow(row);
    }
    entry->addRow(lblAmount, edtAmount);
    entry->addRow(lblPrice, edtPrice);
    entry->addRow(lblCost, edtCost);
    entry->addRow(lblProfit, edtProfit);
    entry->addRow(pnlCostType);
    entry->addRow(fmdctnryDictReturn);
    entry->addRow(lblReturnDate, qmdtmpckrReturnDate);
    entry->addRow(fmdctnryDictReturnPoint);
    auto* figures = new QVBoxLayout;
    // Shared by both groups, so source and target figures stay in the same order.
    const QString captions[] = {QStringLiteral("持仓数量:"), QStringLiteral("可用数量:"),
                                QStringLiteral("网上新股待上市量:"), QStringLiteral("网下新股待上市量:")};
    figures->addWidget(FigureGroup(this, "grb1", QStringLiteral("证券数量信息"),
                                   {{captions[0], stxtCurAmount},
                                    {captions[1], stxtEnableAmount},
                                    {captions[2], stxtUncirAmount},
                                    {captions[3], stxtYjUncirAmount}}));
    figures->addWidget(FigureGroup(this, "grb2", QStringLiteral("目标组合证券数量信息"),
                                   {{captions[0], stxtCurAmount2},
                                    {captions[1], stxtEnableAmount2},
                                    {captions[2], stxtUncirAmount2},
                                    {captions[3], stxtYjUncirAmount2}}));
    figures->addStretch(1);
    auto* panels = new QHBoxLayout;
    panels->addLayout(entry, 1);
    panels->addLayout(figures);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("证券划转  将证券从一个组合划到到另一个组合下"), this));
    layout->addLayout(panels);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);
}

void TfrStockMove::FormShow() {
    TfrStockOpDialog::FormShow();
    // Cleared on every showing, so that the first target check of a modify is recognised again in
    // fmDesInvestValidate and no lock is left from an earlier use.
    m_targetInvestChecks = 0;
    m_sourceLock = m_targetLock = false;
    frmsummary->InitRemark();
    // The two keys name the remark history and must be set before LoadRemarks reads it.
    frmsummary->sKey1 = QStringLiteral("StockMg");
    frmsummary->sKey2 = QStringLiteral("StockExchangeBZ");
    frmsummary->LoadRemarks();
    QStringList types;
    FillStringsFromSQLDefault(kTypesSql, types, u'|');
    // An empty result selects nothing (-1) instead of pointing at a missing row; opCode then gives
    // 0.
    cboOperType->SetItems(types, types.isEmpty() ? -1 : 0);
    cboOperTypeChange();
    // The target uses the same dictionary as the source. Number and exclusions have to be in place
    // before Refresh, and the default value can be located only after it.
    fmDesInvest->SetDictionaryNo(fmSrcInvest->DictionaryNo());
    fmDesInvest->SetExcludeItems(GetStockTypeInvestTypes(QStringLiteral("7"), QStringLiteral("R")));
    fmDesInvest->Refresh();
    ComboLocateValue(fmDesInvest, QStringLiteral("0"));
    ComboSelectFirst(fmFund);
    if (m_combiWord == u"1") {
        fmSrcCombi->SetCaption(QStringLiteral("源") + GetCombiCaption() + u':');
        fmDesCombi->SetCaption(QStringLiteral("目标") + GetCombiCaption() + u':');
    }
    // With a value of 2, which is also the default, the choice of cost type is not offered; index
    // 0 then stays selected unless a preset changes it.
    m_costTypeMode = GetSysParameter(60158, 2);
    cboCostType->SetItemIndex(0);
    pnlCostType->setHidden(m_costTypeMode == 2);
    // Presets run the same validators as manual entry, and fmDesCombiValidate passes this flag to
    // the rights check, so opening the dialog does not raise its messages.
    m_showMessages = false;
    runPresets();
    m_showMessages = true;
    // Comes after the presets and overrides the visibility that the validators gave the two
    // panels. The parameter defaults to false, which hides both.
    const bool investTypes = GetSysParameter(40301, false);
    pnlInvest1->setHidden(!investTypes);
    pnlInvest2->setHidden(!investTypes);
}

void TfrStockMove::runPresets() {
    // Without an accepted position nothing further is preset, as the later steps build on it.
    if (!presetPosition(true)) {
        return;
    }
    if (investPanelShown() && fmSrcInvest->isEnabled() && !m_setup.InvestType.isEmpty()) {
        fmSrcInvest->SetValue(m_setup.InvestType);
    }
    ShowAmounts(false);
    // A new operation or a re-entry ends here: only a modify restores the type, the target and the
    // figures of the row.
    if (!modifyMode()) {
        return;
    }
    ComboLocateValue(cboOperType, m_setup.OpFlag);
    cboOperTypeChange();
    ComboLocateByField(fmDesCombi, QString::number(m_setup.TargetCombi));
    // Called directly to settle whether the target invest panel is shown and enabled, which the
    // next test depends on.
    fmDesCombiValidate();
    if (!pnlInvest2->isHidden() && fmDesInvest->isEnabled()) {
        fmDesInvest->SetValue(m_setup.TargetInvestType);
    }
    if (AdjustInvest == 2) {
        cboCostType->SetItemIndex(1);
    }
    const std::pair<double, TQmEdit*> amounts[] = {
        {m_setup.Amount, edtAmount}, {m_setup.Price, edtPrice}, {m_setup.Cost, edtCost}, {m_setup.Profit, edtProfit}};
    // Zero means no value in the setup, so such a field is left as it is instead of being
    // overwritten with 0. The figures come after the type and target steps, which start their own
    // validation.
    for (const auto& [value, edit] : amounts) {
        if (!FloatEqual(value, 0)) {
            edit->SetAsFloat(value);
        }
    }
    presetRemark(opCode());
}

void TfrStockMove::fundChosen() {
    // The target offers the same combis as the source, and the entry 0 takes back any target
    // picked for the previous fund.
    fmDesCombi->SetItems(fmSrcCombi->Items());
    ComboLocateValue(fmDesCombi, QStringLiteral("0"));
    fillFundDates(fmDate);
}

// The allowed security types depend on the source combi, so the limits are set first and
// ResetTarget(true) then checks the security again under them.
bool TfrStockMove::fmCombiValidate() {
    limitStockTypes();
    fmWzSC->SetStockTypeExcept(QStringLiteral("R,v,W,17"));
    ApplyCombiInvestType();
    ResetTarget(true);
    return true;
}

bool TfrStockMove::fmStockHolderValidate() {
    // The target is reset even when the account is refused; the refusal is only returned
    // afterwards.
    const bool allowed = accountSeats(0);
    ResetTarget(false);
    return allowed;
}

// Never refuses a value; like the next two validators, it only restarts the target entry, because
// the figures depend on what was chosen.
bool TfrStockMove::fmSeatValidate() {
    ResetTarget(false);
    return true;
}

bool TfrStockMove::fmSrcInvestValidate() {
    ResetTarget(false);
    return true;
}

bool TfrStockMove::fmDateValidate() {
    ResetTarget(false);
    return true;
}

bool TfrStockMove::fmDesCombiValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    // Without a security there is nothing to check. A refusal leaves before any change to the
    // target invest type or its lock.
    if (!stock.vc_inter_code.isEmpty() &&
        !SkCheckStockTypeRight(desCombiId(), fmStockHolder->GetValue(), GetLoginOperNo(), stock.vc_inter_code, 2,
                               m_showMessages)) {
        return false;
    }
    applyInvestType(desCombiId(), pnlInvest2, fmDesInvest);
    // Such a security allows only invest type 4, so the picker is set to it and disabled. The lock
    // is noted even if the panel is hidden, so that the next security without this rule applies
    // the combi's own rule again and clears the lock.
    if (ForcedInvestTypeOf(stock.c_stock_type) == u"4") {
        m_targetLock = true;
        if (!pnlInvest2->isHidden()) {
            fmDesInvest->SetValue(QStringLiteral("4"));
            fmDesInvest->setEnabled(false);
        }
    } else if (m_targetLock) {
        applyInvestType(desCombiId(), pnlInvest2, fmDesInvest);
        m_targetLock = false;
    }
    // While the invest type is still open, ResetTarget goes to that picker and not back to the
    // combi being validated. Otherwise no entry is pending and the figures are shown at once.
    if (!pnlInvest2->isHidden() && fmDesInvest->isEnabled()) {
        ResetTarget(false);
    } else {
        ShowAmounts(false);
    }
    return true;
}

bool TfrStockMove::fmDesInvestValidate() {
    // The counter moves only in modify mode. There the first call finds 0 and passes true, leaving
    // 1, and later calls pass false; in the other modes it is always false.
    ShowAmounts(modifyMode() && m_targetInvestChecks++ == 0);
    return true;
}

bool TfrStockMove::edtAmountValidate() {
    CalcCostProfit(opCode());
    return true;
}

void TfrStockMove::cboOperTypeChange() {
    // Type 251 is handled as a sale and the rest as a transfer, with matching captions.
    const bool sale = opCode() == 251;
    const char16_t* const captions[] = {sale ? u"卖出数量" : u"划转数量", sale ? u"卖出价格" : u"划转单价",
                                        sale ? u"变动成本" : u"划转成本", sale ? u"变动收益" : u"划转收益"};
    QString* const names[] = {&m_amountCaption, &m_priceCaption, &m_costCaption, &m_profitCaption};
    QLabel* const labels[] = {lblAmount, lblPrice, lblCost, lblProfit};
    // The member keeps the bare caption, while the label shows it with a colon.
    for (int i = 0; i < 4; ++i) {
        *names[i] = QString::fromUtf16(captions[i]);
        labels[i]->setText(*names[i] + u':');
    }
    if (sale) {
        // A sale can end in a loss, so the profit field must accept negative values.
        edtProfit->SetMin(-1e16);
    }
    for (TQmEdit* edit : {edtCost, edtProfit}) {
        // In a sale, cost and profit cannot be typed in; the button colour as background shows
        // this, and white marks them as open again.
        edit->setReadOnly(sale);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, sale ? palette.color(QPalette::Button) : QColor(Qt::white));
        edit->setPalette(palette);
    }
    // Only a sale insists on a price.
    edtPrice->setAllowEmpty(!sale);
    // Only type 207 offers the automatic return. The dependent fields are then updated by the call
    // below, and the price is checked again under the new type.
    fmdctnryDictReturn->setVisible(opCode() == 207);
    fmdctnryDictReturnChange();
    edtPriceValidate();
}

void TfrStockMove::fmdctnryDictReturnChange() {
    // Both conditions are needed: after a change from 207 to 251 the return choice may still hold
    // 1, but the date and time fields must disappear.
    const bool shown = opCode() == 207 && returnsBack();
    for (QWidget* part : std::initializer_list<QWidget*>{lblReturnDate, qmdtmpckrReturnDate, fmdctnryDictReturnPoint}) {
        part->setVisible(shown);
    }
}

void TfrStockMove::RevalidateDownstream(bool clearCode) {
    ResetTarget(clearCode);
}

void TfrStockMove::ResetTarget(bool revalidate) {
    cascade([this, revalidate] {
        // The security is checked before the target is reset, since its type can force or free the
        // target invest type.
        if (revalidate) {
            fmWzSCValidate();
        }
        // Picks the last entry still open: the invest type if its panel is shown and enabled,
        // otherwise the target combi. The cast gives both branches of the conditional a common
        // pointer type.
        reset(!pnlInvest2->isHidden() && fmDesInvest->isEnabled() ? static_cast<QWidget*>(fmDesInvest) : fmDesCombi);
    });
}

int TfrStockMove::opCode() const {
    // With nothing selected the text is empty and toInt gives 0, which matches neither 207 nor
    // 251.
    return cboOperType->GetAsString().toInt();
}

QString TfrStockMove::opName() const {
    return cboOperType->ColumnText(1);
}

QString TfrStockMove::enableDate() const {
    return fmDate->columnValue(2);
}

bool TfrStockMove::returnsBack() const {
    // True if the value contains the character 1, so an empty value counts as no return.
    return fmdctnryDictReturn->GetValue().contains(u'1');
}

bool TfrStockMove::presetSecurityAllowed(const QString& interCode) const {
    // Without a target combi there is no right to test, and the security is allowed. The final
    // false keeps the check silent, in the place where fmDesCombiValidate passes m_showMessages.
    return desCombiId().isEmpty() ||
           SkCheckStockTypeRight(desCombiId(), m_setup.StockholderId, GetLoginOperNo(), interCode, 2, false);
}

QString TfrStockMove::desCombiId() const {
    // Empty while no target is chosen, a case presetSecurityAllowed relies on.
    return fmDesCombi->columnValue(2);
}
