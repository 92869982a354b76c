/*
 * Takes the entry of an internal listing, which turns new, bonus or rights shares into usable
 * quantity, and shows the holding's figures beside it. The constructor builds the controls and
 * then has the pickers prepared; FormShow sets the defaults and lays the caller's presets over
 * them. After that the validate handlers keep the fields consistent: a new security or date
 * revalidates the pickers that depend on it, and a new investment type reloads the figures. The
 * const methods at the end translate the controls into the operation's code, name, date,
 * investment type and memo.
 */
#include "holdings/positions/dialogs/StockUptrade.h"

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
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

TfrStockUptrade::TfrStockUptrade(QWidget* owner, const TStockDialogSetup& setup) : TfrStockOpDialog(owner, setup) {
    setObjectName(QStringLiteral("frStockUptrade"));
    setWindowTitle(QStringLiteral("内部上市"));
    buildControls();
    preparePickers();
}

void TfrStockUptrade::buildControls() {
    // Must come first: the layout below places fmFund, fmSeat, pnlInvest, the buttons and other
    // controls that this method does not create itself.
    buildPickers();
    cboUptradeType = Named(new TQmComboBox(this), "cboUptradeType");
    // Each item is an operation code, a bar and its name. opCode() and opName() read these two
    // parts, so the format must stay.
    cboUptradeType->SetItems(
        {QStringLiteral("221|新股内部上市"), QStringLiteral("222|红股内部上市"), QStringLiteral("223|配股内部上市")});
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    edtAmount = Named(new TQmEdit(this), "edtAmount");
    edtAmount->SetKind(heNumeric);
    edtAmount->SetThousandSep(true);
    // Ties each caption to the address of a label member and to its object name. The loop below
    // creates the label and stores it through that address, so the members are unset until it has
    // run. A further figure needs a row here and one in ShowHoldingInfo.
    const std::pair<const char16_t*, std::pair<QLabel**, const char*>> rows[] = {
        {u"持仓数量:", {&stxtCurAmount, "stxtCurAmount"}},
        {u"可用数量:", {&stxtEnableAmount, "stxtEnableAmount"}},
        {u"新股待上市数量:", {&stxtNewStockAmount, "stxtNewStockAmount"}},
        {u"配股数量:", {&stxtShareOutAmount, "stxtShareOutAmount"}},
        {u"红股数量:", {&stxtDividendAmount, "stxtDividendAmount"}},
        {u"网上新股待上市量:", {&txtUncirculatedAmount, "txtUncirculatedAmount"}},
        {u"网下新股待上市量:", {&txtYjUncirculatedAmount, "txtYjUncirculatedAmount"}}};
    QList<std::pair<QString, QLabel*>> figures;
    for (const auto& [caption, label] : rows) {
        *label.first = FigureLabel(this, label.second);
        figures.append({QString::fromUtf16(caption), *label.first});
    }
    grb1 = FigureGroup(this, "grb1", QStringLiteral("证券数量信息"), figures);
    auto* invest = new QHBoxLayout(pnlInvest);
    invest->setContentsMargins(0, 0, 0, 0);
    invest->addWidget(fmInvestType);
    auto* entry = new QFormLayout;
    entry->addRow(QStringLiteral("操作类型:"), cboUptradeType);
    for (QWidget* row :
         std::initializer_list<QWidget*>{fmFund, fmCombi, fmWzSC, fmStockHolder, fmSeat, pnlInvest, fmDate}) {
        entry->addRow(row);
    }
    entry->addRow(QStringLiteral("上市数量:"), edtAmount);
    auto* panels = new QHBoxLayout;
    panels->addLayout(entry, 1);
    panels->addWidget(grb1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("证券内部上市  将证券的新红配数量转为可用数量"), this));
    layout->addLayout(panels);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    fmSeat->setOnValidate([this] { return fmSeatValidate(); });
    fmInvestType->setOnValidate([this] { return fmInvestTypeValidate(); });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
}

void TfrStockUptrade::FormShow() {
    TfrStockOpDialog::FormShow();
    // The first type, 221, is the default; the presets below may select another.
    cboUptradeType->SetItemIndex(0);
    frmsummary->InitRemark();
    frmsummary->LoadRemarks();
    ComboSelectFirst(fmFund);
    if (m_combiWord == u"1") {
        fmCombi->SetCaption(GetCombiCaption() + QStringLiteral("编号"));
    }
    // The flag stays off while the presets run and goes on again afterwards. The presets are a
    // lambda so that their early return still reaches the line that turns it on.
    m_showMessages = false;
    const auto presets = [this] {
        if (!presetPosition(true)) {
            return;
        }
        // A preset type is applied only when the picker is shown and enabled, so it cannot replace
        // the type 4 that fmWzSCValidate sets and locks.
        if (investPanelShown() && fmInvestType->isEnabled() && !m_setup.InvestType.isEmpty()) {
            fmInvestType->SetValue(m_setup.InvestType);
        }
        // Comes after the preset type because the figures are looked up by investment type.
        ShowHoldingInfo();
        ComboLocateValue(cboUptradeType, m_setup.OpFlag.isEmpty() ? QStringLiteral("0") : m_setup.OpFlag);
        // A preset amount of zero leaves the field as it is instead of writing a 0 into it.
        if (!FloatEqual(m_setup.Amount, 0)) {
            edtAmount->SetAsFloat(m_setup.Amount);
        }
        // Follows the selection of the operation type, since opCode() reads the combo box.
        if (modifyMode()) {
            presetRemark(opCode());
        }
    };
    presets();
    m_showMessages = true;
}

// The dates on offer depend on the fund, so they are refilled with each choice of one;
// enableDate() reads the chosen row.
void TfrStockUptrade::fundChosen() {
    fillFundDates(fmDate);
}

bool TfrStockUptrade::fmCombiValidate() {
    return combiChosen();
}

bool TfrStockUptrade::fmWzSCValidate() {
    const RStockInfo stock = fmWzSC->Stock();
    // A security that is not listed is still accepted, but nothing that depends on it is touched.
    if (!securityListed(stock.vc_inter_code)) {
        return true;
    }
    fillStockholders(stock);
    edtAmount->SetNumericPrec(quantityDecimals(stock));
    limitInvestTypes(stock);
    // Some stock types force investment type 4: it is set and the picker is locked. On leaving
    // such a security the combi's own type is applied again, while a change between two ordinary
    // securities keeps the user's choice. m_typeFour holds the state of the previous security, so
    // it may be updated only after both tests.
    const bool typeFour = ForcedInvestTypeOf(stock.c_stock_type) == u"4";
    if (typeFour) {
        fmInvestType->SetValue(QStringLiteral("4"));
        fmInvestType->setEnabled(false);
    } else if (m_typeFour) {
        ApplyCombiInvestType();
    }
    m_typeFour = typeFour;
    // Runs last, when stockholders and investment type already fit the new security.
    RevalidateDownstream(false);
    return true;
}

bool TfrStockUptrade::fmSeatValidate() {
    return seatChosen();
}

bool TfrStockUptrade::fmInvestTypeValidate() {
    ShowHoldingInfo();
    return true;
}

// The effective date is part of the holding lookup, so the fields that depend on it are validated
// again.
bool TfrStockUptrade::fmDateValidate() {
    RevalidateDownstream(false);
    return true;
}

// Describes the position by date, combi, security and investment type; GetStockHoldingInfo then
// fills the amounts into the same struct.
void TfrStockUptrade::ShowHoldingInfo() {
    TGetStockInfo info = positionInfo(enableDate(), combiId(), fmWzSC->GetInterCode(), investType());
    GetStockHoldingInfo(info);
    // The usable quantity is calculated here and not delivered: holding less frozen plus unfrozen,
    // so 1000, 300 and 50 give 750.
    const std::pair<QLabel*, double> figures[] = {
        {stxtCurAmount, info.CurrentAmount},
        {stxtEnableAmount, info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount},
        {stxtNewStockAmount, info.UncirculatedAll},
        {stxtShareOutAmount, info.Shareout},
        {stxtDividendAmount, info.DividendRightAmount},
        {txtUncirculatedAmount, info.UncirculatedAmount},
        {txtYjUncirculatedAmount, info.YjUncirculatedAmount}};
    for (const auto& [label, value] : figures) {
        label->setText(FormatAmount(false, value));
    }
}

// Gives 0 when the selected value is not a number.
int TfrStockUptrade::opCode() const {
    return cboUptradeType->GetAsString().toInt();
}

QString TfrStockUptrade::opName() const {
    return cboUptradeType->ColumnText(1);
}

// Columns count from 0, so this is the third column of the chosen date row.
QString TfrStockUptrade::enableDate() const {
    return fmDate->columnValue(2);
}

// The default given to investTypeOr depends on the security: 4 where its stock type forces that,
// otherwise 1.
QString TfrStockUptrade::investType() const {
    return investTypeOr(ForcedInvestTypeOf(fmWzSC->Stock().c_stock_type) == u"4" ? QStringLiteral("4")
                                                                                 : QStringLiteral("1"));
}

// The remark is trimmed first, so one made only of blanks counts as empty.
QString TfrStockUptrade::memoText() const {
    return StockOpMemo(GetBusinOpFlagName(opCode(), 0), frmsummary->edtSummary->text().trimmed(), false);
}
