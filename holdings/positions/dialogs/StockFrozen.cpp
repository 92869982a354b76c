/*
 * Builds and drives the entry form that freezes (203) or unfreezes (204) a quantity of a holding
 * up to an end date. The constructor creates the controls and FormCreate gives them starting
 * values; FormShow later applies the caller's presets with messages switched off. A new date or
 * security reruns the downstream validation, and a new investment type redraws the quantity
 * figures. The btnMode button governs both the end date and the lowest amount allowed, so its
 * state has to be settled before either is preset.
 */
#include "holdings/positions/dialogs/StockFrozen.h"

#include <cmath>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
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
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

namespace {

// End date set while btnMode is pressed. runPresets also reads it the other way round: a preset
// with this date presses the button.
constexpr int kOpenEnded = 99991231;

} // namespace

TfrStockFrozen::TfrStockFrozen(QWidget* owner, const TStockDialogSetup& setup) : TfrStockOpDialog(owner, setup) {
    setObjectName(QStringLiteral("frStockFrozen"));
    setWindowTitle(QStringLiteral("冻结解冻"));
    // The controls must exist before FormCreate, which selects items and sets dates in them.
    buildControls();
    FormCreate();
}

void TfrStockFrozen::buildControls() {
    buildPickers();
    cboFrozenType = Named(new TQmComboBox(this), "cboFrozenType");
    // The part before the bar is the value that opCode turns into a number; the part after it is
    // column 1, which opName returns.
    cboFrozenType->SetItems({QStringLiteral("203|证券冻结"), QStringLiteral("204|证券解冻")});
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    edtAmount = Named(new TQmEdit(this), "edtAmount");
    edtAmount->SetKind(heNumeric);
    edtAmount->SetThousandSep(true);
    lblFrozen = Named(new QLabel(QStringLiteral("冻结数量:"), this), "lblFrozen");
    // This button doubles as the caption of the end date row, which is why its text reads like a
    // label.
    btnMode = Named(new QToolButton(this), "btnMode");
    btnMode->setText(QStringLiteral(" 操作失效日期:"));
    btnMode->setToolTip(QStringLiteral("按下时对冻结/解冻数量进行强增强减操作"));
    btnMode->setCheckable(true);
    dtpEndDate = Named(new TQmDateTimePicker(this), "dtpEndDate");
    stxtCurAmount = FigureLabel(this, "stxtCurAmount");
    stxtEnableAmount = FigureLabel(this, "stxtEnableAmount");
    stxtFrozenAmount = FigureLabel(this, "stxtFrozenAmount");
    stxtUnfrozenAmount = FigureLabel(this, "stxtUnfrozenAmount");
    grb1 = FigureGroup(this, "grb1", QStringLiteral("证券数量信息"),
                       {{QStringLiteral("持仓数量:"), stxtCurAmount},
                        {QStringLiteral("可用数量:"), stxtEnableAmount},
                        {QStringLiteral("冻结数量:"), stxtFrozenAmount},
                        {QStringLiteral("解冻数量:"), stxtUnfrozenAmount}});

    auto* invest = new QHBoxLayout(pnlInvest);
    invest->setContentsMargins(0, 0, 0, 0);
    invest->addWidget(fmInvestType);
    auto* entry = new QFormLayout;
    entry->addRow(QStringLiteral("操作类型:"), cboFrozenType);
    for (QWidget* row :
         std::initializer_list<QWidget*>{fmDate, fmFund, fmCombi, fmWzSC, fmStockHolder, fmSeat, pnlInvest}) {
        entry->addRow(row);
    }
    entry->addRow(lblFrozen, edtAmount);
    entry->addRow(btnMode, dtpEndDate);
    auto* panels = new QHBoxLayout;
    panels->addLayout(entry, 1);
    panels->addWidget(grb1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("证券冻结/解冻  进行证券的冻结与解冻"), this));
    layout->addLayout(panels);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnMode, &QToolButton::clicked, this, reported([this] { btnModeClick(); }));
    // The handlers are attached after the controls are filled, so building the form does not
    // trigger them. The selections in FormCreate come later and find them in place.
    fmSeat->setOnValidate([this] { return fmSeatValidate(); });
    fmInvestType->setOnValidate([this] { return fmInvestTypeValidate(); });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
    cboFrozenType->setOnChange([this] { cboFrozenTypeChange(); });
}

void TfrStockFrozen::FormCreate() {
    preparePickers();
    frmsummary->InitRemark();
    // Both keys are set before LoadRemarks, so the remarks are loaded for this dialog.
    frmsummary->sKey1 = QStringLiteral("StockMg");
    frmsummary->sKey2 = QStringLiteral("StockFrozenBZ");
    frmsummary->SetMaxLength(64);
    frmsummary->LoadRemarks();
    cboFrozenType->SetItemIndex(0);
    dtpEndDate->SetDateTime(GetServerDateTime());
    ComboSelectFirst(fmFund);
    if (m_combiWord == u"1") {
        fmCombi->SetCaption(GetCombiCaption().trimmed() + QStringLiteral("编号:"));
    }
}

void TfrStockFrozen::FormShow() {
    TfrStockOpDialog::FormShow();
    // The presets run the same validations as the user's input; messages stay off only while they
    // do.
    m_showMessages = false;
    runPresets();
    m_showMessages = true;
}

// Applies the caller's values in an order that matters: operation type, then end date and mode,
// then amount. cboFrozenTypeChange calls btnModeClick, which rewrites the end date, so an end date
// set earlier would be lost.
void TfrStockFrozen::runPresets() {
    if (!presetPosition()) {
        return;
    }
    if (investPanelShown() && fmInvestType->isEnabled() && !m_setup.InvestType.isEmpty()) {
        fmInvestType->SetValue(m_setup.InvestType);
    }
    ShowHoldingInfo();
    if (!m_setup.OpFlag.isEmpty()) {
        ComboLocateValue(cboFrozenType, m_setup.OpFlag);
        cboFrozenTypeChange();
    }
    if (m_setup.DisableDate != 0) {
        const int date = m_setup.DisableDate;
        // A preset that is no valid date becomes the day after the business date. The step goes
        // through a real date, so 20240131 leads to 20240201 and not to 20240132.
        dtpEndDate->SetDateInt(
            IsValidDateInt(QString::number(date)) ? date : DateToDateInt(DateIntToDate(GetBusinessDate()).addDays(1)));
        if (date == kOpenEnded) {
            // setChecked does not emit clicked, so the handler is called by hand to lock the date
            // and lower the minimum.
            btnMode->setChecked(true);
            btnModeClick();
        }
    }
    // Set after the mode, because an unpressed button makes the amount positive and sets the
    // minimum to 0. A negative preset needs the pressed state first.
    if (!FloatEqual(m_setup.Amount, 0)) {
        edtAmount->SetAsFloat(m_setup.Amount);
    }
    presetRemark(opCode());
}

void TfrStockFrozen::fundChosen() {
    fillFundDates(fmDate);
}

bool TfrStockFrozen::fmCombiValidate() {
    return combiChosen();
}

bool TfrStockFrozen::fmSeatValidate() {
    return seatChosen();
}

// The figures are kept per investment type, so a new type calls for a fresh reading.
bool TfrStockFrozen::fmInvestTypeValidate() {
    ShowHoldingInfo();
    return true;
}

bool TfrStockFrozen::fmDateValidate() {
    RevalidateDownstream(false);
    return true;
}

// Adapts holders, investment types and quantity decimals to the security before the downstream
// validation uses them. It returns true even for an empty or unlisted code, leaving the other
// fields untouched.
bool TfrStockFrozen::fmWzSCValidate() {
    const QString code = fmWzSC->GetInterCode().isEmpty() ? fmWzSC->valueAsString() : fmWzSC->GetInterCode();
    if (code.isEmpty() || !securityListed(code)) {
        return true;
    }
    const RStockInfo stock = fmWzSC->Stock();
    fillStockholders(stock);
    limitInvestTypes(stock);
    applyForcedInvestType(stock);
    edtAmount->SetNumericPrec(quantityDecimals(stock));
    reset(fmStockHolder);
    RevalidateDownstream(false);
    return true;
}

QString TfrStockFrozen::investType() const {
    // The type passed as fallback follows from the security: "4" where it is forced, otherwise
    // "1".
    return investTypeOr(ForcedInvestTypeOf(fmWzSC->Stock().c_stock_type) == u"4" ? QStringLiteral("4")
                                                                                 : QStringLiteral("1"));
}

void TfrStockFrozen::ShowHoldingInfo() {
    TGetStockInfo info = positionInfo(QString::number(m_businessDate), combiId(), fmWzSC->GetInterCode(), investType());
    GetStockHoldingInfo(info);
    stxtCurAmount->setText(FormatAmount(false, info.CurrentAmount));
    // Available quantity: 1000 held, 300 frozen and 100 unfrozen show 800.
    stxtEnableAmount->setText(FormatAmount(false, info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount));
    stxtFrozenAmount->setText(FormatAmount(false, info.FrozenAmount));
    stxtUnfrozenAmount->setText(FormatAmount(false, info.UnfrozenAmount));
}

void TfrStockFrozen::cboFrozenTypeChange() {
    dtpEndDate->setEnabled(true);
    lblFrozen->setText(quantityWord());
    // Reapplies the mode after a change of type, so a pressed button disables the end date again
    // although it was enabled just above.
    btnModeClick();
}

// Switches between an open-ended operation and one with an end date. Pressed, the date is fixed
// and locked and the amount may be negative, to reduce a quantity; released, the date returns to
// the fund's business date and only amounts from 0 up are accepted.
void TfrStockFrozen::btnModeClick() {
    if (btnMode->isChecked()) {
        dtpEndDate->SetDateInt(kOpenEnded);
        dtpEndDate->setEnabled(false);
        edtAmount->SetMin(-1e33);
        return;
    }
    const int fundDate = FundInfoA(fmFund->GetValue().toInt()).l_business_date;
    // A fund without a business date of its own, reported as 0, falls back to the general business
    // date.
    dtpEndDate->SetDateInt(fundDate != 0 ? fundDate : GetBusinessDate());
    dtpEndDate->setEnabled(true);
    if (!edtAmount->text().trimmed().isEmpty()) {
        // The sign is dropped before the minimum rises to 0, so -500 becomes 500 instead of
        // remaining below the new limit.
        edtAmount->SetAsFloat(std::fabs(FormattedStrToFloat(edtAmount->text())));
    }
    edtAmount->SetMin(0);
}

int TfrStockFrozen::opCode() const {
    // A text that is no number yields 0, which quantityWord treats like unfreezing.
    return cboFrozenType->GetAsString().toInt();
}

QString TfrStockFrozen::opName() const {
    return cboFrozenType->ColumnText(1);
}

QString TfrStockFrozen::quantityWord() const {
    return opCode() == 203 ? QStringLiteral("冻结数量") : QStringLiteral("解冻数量");
}

QString TfrStockFrozen::enableDate() const {
    // The date is read from column 2 of the picker's chosen row, not from its value.
    return fmDate->columnValue(2);
}
