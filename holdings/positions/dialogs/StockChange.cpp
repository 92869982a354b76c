/*
 * Builds the dialog for a manual position adjustment and keeps its fields in step. The pickers,
 * operation type and position flag are tied together by validate callbacks: a change upstream goes
 * through RevalidateDownstream, which resets the next open field, and the end of that chain calls
 * ShowHoldingInfo to refill the quantity labels. The operation type decides which fields are open,
 * since pledge types enable the standard bond choice and some types hold price, cost and profit at
 * zero. FormCreate sets defaults from system parameters and FormShow lays the caller's presets
 * over them, so they must run in that order.
 */
#include "holdings/positions/dialogs/StockChange.h"

#include <cstdlib>

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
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
#include "platform/memtable/Memtableex.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

// Items are value, bar, caption. The code elsewhere compares only the value, so 1, 2 and b must
// stay as they are if a caption changes.
const QString kPositionFlags[] = {QStringLiteral("1|多仓"), QStringLiteral("2|空仓"), QStringLiteral("b|备兑空仓")};

TQmEdit* NumberEdit(QWidget* parent, const char* name, int decimals, double min, double max) {
    auto* edit = Named(new TQmEdit(parent), name);
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(decimals);
    edit->SetThousandSep(true);
    edit->SetMin(min);
    edit->SetMax(max);
    return edit;
}

} // namespace

// The controls must exist before bindHandlers attaches to them, and FormCreate comes last because
// it fills them and calls handlers itself.
TfrStockChange::TfrStockChange(QWidget* owner, const TStockDialogSetup& setup) : TfrStockOpDialog(owner, setup) {
    setObjectName(QStringLiteral("frStockChange"));
    setWindowTitle(QStringLiteral("调整证券"));
    buildControls();
    bindHandlers();
    FormCreate();
}

void TfrStockChange::buildControls() {
    buildPickers();
    fmWzSC->SetStockTypeExcept(QStringLiteral("t,u,v,w,e,l,o,7,c,i,m"));
    cboOperType = Named(new TQmComboBox(this), "cboOperType");
    fmEnableDate = Named(new TQmDateTimePicker(this), "fmEnableDate");
    pnlStd = Named(new QWidget(this), "pnlStd");
    fmDictStd = Named(new TfmDictionary(pnlStd), "fmDictStd");
    fmDictStd->SetCaption(QStringLiteral("影响标准券:"));
    fmDictStd->SetItems({QStringLiteral("0|不影响当日标准券可用"), QStringLiteral("1|影响当日标准券可用")});
    pnl3 = Named(new QWidget(this), "pnl3");
    cboCostType = Named(new TQmComboBox(pnl3), "cboCostType");
    cboCostType->SetItems(
        {QStringLiteral("1|交易性资产不含费用成本及收益"), QStringLiteral("2|交易性资产含费用成本及收益")});
    fmDictHoldType = Named(new TfmDictionary(this), "fmDictHoldType");
    fmDictHoldType->SetCaption(QStringLiteral("多空标志:"));
    fmDictHoldType->SetItems({kPositionFlags[0], kPositionFlags[1], kPositionFlags[2]});
    edtAmount = NumberEdit(this, "edtAmount", 2, 0, 999999999999.0);
    edtPrice = NumberEdit(this, "edtPrice", 4, 0, 1000000000.0);
    // Unlike quantity and price, the cost may be negative, within one billion either way.
    edtCost = NumberEdit(this, "edtCost", 4, -1000000000.0, 1000000000.0);
    edtProfit = Named(new TQmEdit(this), "edtProfit");
    edtProfit->SetKind(heCurrency);
    edtProfit->SetThousandSep(true);
    edtProfit->SetMin(-1e15);
    chkSender = Named(new QCheckBox(QStringLiteral("发送到TDMS接口"), this), "chkSender");
    frmsummary->setToolTip(QStringLiteral("选中下拉内容,按[Del]删除历史"));
    // Each row holds the address of a label member with its object name, so the loop below can
    // create the label and store it in the member in one pass. A new figure needs a row here and a
    // matching one in ShowHoldingInfo.
    const std::pair<const char16_t*, std::pair<QLabel**, const char*>> rows[] = {
        {u"持仓数量:", {&stxtCurAmount, "stxtCurAmount"}},
        {u"可用数量:", {&stxtEnableAmount, "stxtEnableAmount"}},
        {u"冻结数量:", {&stxtFrozenAmount, "stxtFrozenAmount"}},
        {u"解冻数量:", {&stxtUnFrozenAmount, "stxtUnFrozenAmount"}},
        {u"质押数量:", {&txtCurImp, "txtCurImp"}},
        {u"网上新股待上市量:", {&stxtUnCirAmount, "stxtUnCirAmount"}},
        {u"网下新股待上市量:", {&stxtYjUnCirAmount, "stxtYjUnCirAmount"}},
        {u"配股待上市量:", {&stxtTotalShareout, "stxtTotalShareout"}},
        {u"当日配股数量:", {&stxtTodayShareout, "stxtTodayShareout"}},
        {u"红股待上市量:", {&stxtDividendAmount, "stxtDividendAmount"}},
        {u"分销额度数量:", {&txtDistributionAmount, "txtDistributionAmount"}},
        {u"备兑解锁可用:", {&txtbdjsky, "txtbdjsky"}}};
    QList<std::pair<QString, QLabel*>> figures;
    for (const auto& [caption, label] : rows) {
        *label.first = FigureLabel(this, label.second);
        figures.append({QString::fromUtf16(caption), *label.first});
    }
    grb1 = FigureGroup(this, "grb1", QStringLiteral("证券数量信息"), figures);

    (new QHBoxLayout(pnlInvest))->addWidget(fmInvestType);
    (new QHBoxLayout(pnlStd))->addWidget(fmDictStd);
    auto* costType = new QHBoxLayout(pnl3);
    costType->addWidget(new QLabel(QStringLiteral("调整类型:"), pnl3));
    costType->addWidget(cboCostType, 1);
    // The nested layouts lose their margins so that their fields line up with the plain rows of
    // the form.
    for (QLayout* inner : {pnlInvest->layout(), pnlStd->layout(), static_cast<QLayout*>(costType)}) {
        inner->setContentsMargins(0, 0, 0, 0);
    }
    auto* entry = new QFormLayout;
    entry->addRow(QStringLiteral("操作类型:"), cboOperType);
    entry->addRow(QStringLiteral("操作生效日期:"), fmEnableDate);
    for (QWidget* row : std::initializer_list<QWidget*>{fmFund, fmCombi, fmWzSC, fmStockHolder, fmSeat, pnlInvest,
                                                        pnlStd, pnl3, fmDictHoldType}) {
        entry->addRow(row);
    }
    entry->addRow(QStringLiteral("调整数量:"), edtAmount);
    entry->addRow(QStringLiteral("成本单价:"), edtPrice);
    entry->addRow(QStringLiteral("变动成本:"), edtCost);
    entry->addRow(QStringLiteral("变动收益:"), edtProfit);
    auto* panels = new QHBoxLayout;
    panels->addLayout(entry, 1);
    panels->addWidget(grb1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSender);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("证券增减  各种类型证券的持仓数量的调整"), this);
    layout->addWidget(header);
    layout->addLayout(panels);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);
}

void TfrStockChange::bindHandlers() {
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    fmSeat->setOnValidate([this] { return fmSeatValidate(); });
    fmInvestType->setOnValidate([this] { return fmInvestTypeValidate(); });
    fmDictHoldType->setOnValidate([this] { return fmDictHoldTypeValidate(); });
    fmEnableDate->setOnValidate([this] { return fmEnableDateValidate(); });
    cboOperType->setOnChange([this] { cboOperTypeChange(); });
    cboOperType->setOnValidate([this] { return cboOperTypeValidate(); });
    edtPrice->setOnValidate([this] { return edtPriceValidate(); });
    // textEdited fires for typing but not for setText, so the cost that edtPriceValidate writes
    // does not come back through edtCostChange and alter the price again.
    connect(edtCost, &QLineEdit::textEdited, this, [this] { edtCostChange(); });
    // Qt has no signal for gaining focus, so eventFilter watches for FocusIn on this field.
    edtAmount->installEventFilter(this);
}

bool TfrStockChange::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtAmount && event->type() == QEvent::FocusIn) {
        edtAmountEnter();
    }
    // The event is passed on after the separators are stripped, so the field still receives its
    // focus normally.
    return TfrStockOpDialog::eventFilter(watched, event);
}

void TfrStockChange::FormCreate() {
    preparePickers();
    m_costTypeMode = GetSysParameter(60158, 2);
    m_tdmsSwitch = GetSysParameter(60167, 0);
    m_distribQuotaSh = GetSysParameter(60519, 0);
    m_distribQuotaSz = GetSysParameter(60615, 0);
    m_optionLockOn = GetSysParameter(60890, 0);
    TqmPackage(OpConfigure().GetOpConfigure(QStringLiteral("StcokMg"), QStringLiteral("mavuSysMgr.dll")))
        .GetItem(QStringLiteral("stockzyEnable"), m_stdAffectDefault);
    // The lock switch and the two quota switches shape the list of operation types; a quota
    // enabled for either market is enough to pass true.
    QStringList types;
    FillStringsFromSQLDefault(ChangeTypesSql(m_optionLockOn == 1, m_distribQuotaSh == 1 || m_distribQuotaSz == 1),
                              types, u'|');
    cboOperType->SetItems(types, types.isEmpty() ? -1 : 0);
    frmsummary->InitRemark();
    frmsummary->sKey1 = QStringLiteral("StockMg");
    frmsummary->sKey2 = QStringLiteral("StockChangeBZ");
    frmsummary->LoadRemarks();
    // Seeds the comparison in cboOperTypeChange, which runs a few lines further down, so a first
    // type close to 201 leaves the stockholder alone.
    m_prevOpCode = 201;
    m_forcedInvestType = false;
    cboOperType->SetItemIndex(types.isEmpty() ? -1 : 0);
    // Called by hand so that the enabled states, colours and check box match the first type from
    // the start.
    cboOperTypeChange();
    cboOperTypeValidate();
    fmDictHoldType->SetValue(QStringLiteral("1"));
    ComboSelectFirst(fmFund);
    fmDictStd->SetValue(m_stdAffectDefault == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
    // Mode 2, which is also the default passed to GetSysParameter, hides the cost type choice.
    pnl3->setHidden(m_costTypeMode == 2);
    if (m_combiWord == u"1") {
        fmCombi->SetCaption(GetCombiCaption().trimmed() + QStringLiteral("编号:"));
    }
    // isHidden reports the explicit setting just made. isVisible would still be false here because
    // the window has not been shown.
    if (!pnl3->isHidden()) {
        cboCostType->SetItemIndex(0);
    }
}

void TfrStockChange::FormShow() {
    TfrStockOpDialog::FormShow();
    // Messages are switched off while the presets run through the validations and switched on
    // again once the user can act.
    m_showMessages = false;
    runPresets();
    cboOperType->setFocus();
    m_showMessages = true;
}

void TfrStockChange::runPresets() {
    // Without a preset position the rest of the presets, amounts and remark included, are skipped.
    if (!presetPosition()) {
        return;
    }
    if (investPanelShown() && fmInvestType->isEnabled() && !m_setup.InvestType.isEmpty()) {
        fmInvestType->SetValue(m_setup.InvestType);
    }
    if (m_setup.PositionFlag != u"1") {
        fmDictHoldType->SetValue(m_setup.PositionFlag);
        // A flag that the list does not accept reads back empty and is replaced by 1.
        if (fmDictHoldType->GetValue().isEmpty()) {
            fmDictHoldType->SetValue(QStringLiteral("1"));
        }
    }
    ShowHoldingInfo();
    // Must come before the amounts and the remark: cboOperTypeValidate may overwrite price, cost
    // and profit with 0.00, and cboOperTypeChange sets the check box that the remark may clear.
    if (!m_setup.OpFlag.isEmpty()) {
        ComboLocateValue(cboOperType, m_setup.OpFlag);
        cboOperTypeChange();
        cboOperTypeValidate();
    }
    // Index 1 is the item with value 2, matching AdjustInvest.
    if (AdjustInvest == 2 && !pnl3->isHidden()) {
        cboCostType->SetItemIndex(1);
    }
    const std::pair<double, TQmEdit*> amounts[] = {
        {m_setup.Amount, edtAmount}, {m_setup.Price, edtPrice}, {m_setup.Cost, edtCost}, {m_setup.Profit, edtProfit}};
    for (const auto& [value, edit] : amounts) {
        // A preset of zero counts as not given and leaves the field untouched.
        if (!FloatEqual(value, 0)) {
            edit->SetAsFloat(value);
        }
    }
    if (!Memo.isEmpty()) {
        bool notSent = false;
        frmsummary->edtSummary->setText(StockOpRemark(Memo, GetBusinOpFlagName(opCode(), 0), notSent));
        if (notSent) {
            chkSender->setChecked(false);
        }
    }
}

void TfrStockChange::fundChosen() {
    fmEnableDate->SetDateInt(m_businessDate);
}

// A new combi blanks the security and has it entered again, because the allowed stock types and
// investment type are worked out anew for the combi.
bool TfrStockChange::fmCombiValidate() {
    limitStockTypes();
    ComboCheckSelected(fmStockHolder);
    ApplyCombiInvestType();
    RevalidateDownstream(true);
    return true;
}

bool TfrStockChange::fmSeatValidate() {
    // Covers two cases with the position flag closed: investment panel shown but its field
    // disabled, or panel not shown and its field enabled. In both, RevalidateDownstream would
    // choose the seat, the very field being validated, so the chain ends here and the figures are
    // shown.
    if (!fmDictHoldType->isEnabled() && fmInvestType->isEnabled() != investPanelShown()) {
        ShowHoldingInfo();
    } else {
        RevalidateDownstream(false);
    }
    return true;
}

bool TfrStockChange::fmInvestTypeValidate() {
    // With the position flag open, that field is still to come and shows the figures itself;
    // otherwise this is the last field and does so.
    if (fmDictHoldType->isEnabled()) {
        RevalidateDownstream(false);
    } else {
        ShowHoldingInfo();
    }
    return true;
}

bool TfrStockChange::fmDictHoldTypeValidate() {
    ShowHoldingInfo();
    return true;
}

bool TfrStockChange::fmEnableDateValidate() {
    QString msg;
    if (!CheckFundDate(fmFund->GetValue().toInt(), fmEnableDate->DateInt(), true, msg, true,
                       QStringLiteral("操作生效日期"))) {
        // A refused date is replaced by the business date, and the fields below are not
        // revalidated.
        fmEnableDate->SetDateInt(m_businessDate);
        return false;
    }
    RevalidateDownstream(false);
    return true;
}

// Resets the first field that is open in this order: position flag, then investment type if its
// panel is shown and it is enabled, then the seat. clearCode blanks the security before that.
void TfrStockChange::RevalidateDownstream(bool clearCode) {
    cascade([this, clearCode] {
        if (clearCode) {
            fmWzSC->setValueAsString(QString());
        }
        if (fmDictHoldType->isEnabled()) {
            reset(fmDictHoldType);
        } else if (investPanelShown()) {
            reset(fmInvestType->isEnabled() ? static_cast<QWidget*>(fmInvestType) : fmSeat);
        } else {
            reset(fmSeat);
        }
    });
}

void TfrStockChange::cboOperTypeChange() {
    fmWzSC->SetStockTypeExcept(QStringLiteral("R,v,W,17"));
    const int code = opCode();
    // Codes at most 5 apart count as related: going from 201 to 202 keeps the stockholder, while
    // 201 to 241 is a step of 40 and sets it again, falling back to the entry 0 if it reads back
    // empty.
    if (std::abs(code - m_prevOpCode) > 5 && !fmStockHolder->Items().isEmpty()) {
        fmStockHolder->SetValue(fmStockHolder->GetValue());
        if (fmStockHolder->GetValue().isEmpty()) {
            ComboLocateValue(fmStockHolder, QStringLiteral("0"));
        }
        reset(fmStockHolder);
    }
    const bool pledge = code == 241 || code == 242;
    fmDictStd->setEnabled(pledge);
    if (pledge) {
        WriteHostLog(5, QStringLiteral("sStockZyEnable=") + m_stdAffectDefault);
        // The caller's preset wins over the configured default, and anything but 1 in that default
        // means 0. Types other than 241 and 242 get an empty value.
        fmDictStd->SetValue(!m_setup.InfluenceStd.isEmpty() ? m_setup.InfluenceStd
                            : m_stdAffectDefault == u"1"    ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
    } else {
        fmDictStd->SetValue(QString());
    }
    m_prevOpCode = code;
    // The box is offered only for 201 and 202 with the switch at 1. Each change of type sets the
    // tick again, so a choice made by the user does not survive it.
    const bool tdms = m_tdmsSwitch == 1 && (code == 201 || code == 202);
    chkSender->setVisible(tdms);
    chkSender->setChecked(tdms);
}

bool TfrStockChange::cboOperTypeValidate() {
    fmWzSC->SetStockTypeExcept(QStringLiteral("R,v,W,17"));
    // Types with fixed amounts get 0.00 in all three fields, which are then disabled and greyed.
    // Going back to another type reopens them, but does not restore the old entries.
    const bool fixed = ChangeFixesAmounts(opCode());
    for (TQmEdit* edit : {edtPrice, edtCost, edtProfit}) {
        if (fixed) {
            edit->setText(QStringLiteral("0.00"));
        }
        edit->setEnabled(!fixed);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, fixed ? palette.color(QPalette::Button) : QColor(Qt::white));
        edit->setPalette(palette);
    }
    return true;
}

void TfrStockChange::edtAmountEnter() {
    if (!edtAmount->text().isEmpty()) {
        // Turns a text such as 1,000.00 into 1000.00 for editing.
        edtAmount->setText(RemoveThousandSep(edtAmount->text()));
    }
}

int TfrStockChange::opCode() const {
    // An empty or non-numeric value gives 0, which matches none of the operation codes tested in
    // this class.
    return cboOperType->GetAsString().toInt();
}

QString TfrStockChange::opName() const {
    return cboOperType->ColumnText(1);
}

QString TfrStockChange::positionFlag() const {
    return fmDictHoldType->GetValue();
}
