/*
 * Carries one holding from a list row through a dialog to an adjustment request. SetParams stores
 * the row's fields, FormShow fills the disabled controls from them, and the derived form then
 * shows its own values. Current is the starting value, Target the wanted one and Operated the
 * figure in the entry, which is either the target or the difference. Derived forms keep Target up
 * to date; saving checks the difference and sends it, and the dialog closes only when the call
 * succeeds. SetParams has to run before the form is shown.
 */
#include "basedata/brokers/instances/AdjustValueBase.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "basedata/brokers/instances/HolderSeatPickers.h"
#include "basedata/brokers/instances/HoldingsSQL.h"
#include "basedata/brokers/trading/InsAdjustService.h"
#include "basedata/brokers/trading/TradeInstanceModel.h"
#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Returns the control it names, so that creating and naming fit into one expression of the
// constructor's initialiser list.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

constexpr double kLimit = 1e16;

} // namespace

TAdjustValueForm::TAdjustValueForm(QWidget* owner, const QString& word)
    : TQMForm(owner), fmfund(named(new TfmFund(this), "fmfund")), fmCombi(named(new TfmCombi(this), "fmCombi")),
      fmstockCode(named(new TfmWzStockCode(this), "fmstockCode")),
      fmStockHolder(named(new TfmStockHolder(this), "fmStockHolder")), fmSeat(named(new TfmSeat(this), "fmSeat")),
      cbbInstanceNo(named(new TQmComboBox(this), "cbbInstanceNo")),
      cbbInvest(named(new TQmComboBox(this), "cbbInvest")),
      cbbPositionFlag(named(new TQmComboBox(this), "cbbPositionFlag")),
      cbbChangeType(named(new TQmComboBox(this), "cbbChangeType")),
      btnSave(named(new QPushButton(QStringLiteral("确定"), this), "btnSave")),
      btnCancel(named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")), m_word(word),
      m_form(new QFormLayout) {
    setWindowTitle(QStringLiteral("调整") + word);
    SetPosition(poMainFormCenter);
    // The second line differs by word: "成本" gives "实例层成本调整", while "收益" gives "实例层累计收益调整".
    auto* header =
        new QLabel(word + QStringLiteral("调整\n实例层") + (word == u"收益" ? QStringLiteral("累计") : QString()) +
                       word + QStringLiteral("调整"),
                   this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    fmfund->SetCaption(QStringLiteral("基金编号:"));
    fmCombi->SetCaption(QStringLiteral("组合编号:"));
    fmstockCode->SetCaption(QStringLiteral("证券代码:"));
    fmStockHolder->SetCaption(QStringLiteral("股东代码:"));
    fmSeat->SetCaption(QStringLiteral("交易席位:"));
    fmSeat->SetListMode(2);
    // The codes before the bar are what the rest of the code compares: "2" as change type means a
    // difference.
    cbbPositionFlag->SetItems({QStringLiteral("1|多头"), QStringLiteral("2|空头")}, 0);
    cbbChangeType->SetItems({QStringLiteral("1|目标") + word + QStringLiteral("值"),
                             QStringLiteral("2|变动") + word + QStringLiteral("值")},
                            0);
    // The form layout has no parent until it is added to the dialog's layout below. Derived
    // constructors run after this one, so their rows follow these.
    m_form->addRow(fmfund);
    m_form->addRow(fmCombi);
    m_form->addRow(fmstockCode);
    m_form->addRow(fmStockHolder);
    m_form->addRow(fmSeat);
    m_form->addRow(QStringLiteral("交易实例:"), cbbInstanceNo);
    m_form->addRow(QStringLiteral("投资类型:"), cbbInvest);
    m_form->addRow(QStringLiteral("多空标志:"), cbbPositionFlag);
    m_form->addRow(QStringLiteral("变动方式:"), cbbChangeType);
    // These controls only identify the holding. The request is built from m_holding and not from
    // them, so they are for display.
    for (QWidget* shown : std::initializer_list<QWidget*>{fmfund, fmCombi, fmstockCode, fmStockHolder, fmSeat,
                                                          cbbInstanceNo, cbbInvest, cbbPositionFlag}) {
        shown->setEnabled(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(m_form);
    layout->addLayout(buttons);
    // QComboBox sends activated only for a choice by the user, so setting the index in code does
    // not run the handler.
    connect(cbbChangeType, &QComboBox::activated, this, reported([this] { cbbChangeTypeChange(); }));
    connect(btnSave, &QPushButton::clicked, this, reported([this] { btnSaveClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Works on the base's own members only. The derived part does not exist yet, so valueEdit,
    // valueLabel and showValues must not be called from this constructor.
    ClearValues();
}

void TAdjustValueForm::ClearValues() {
    m_holding = Holding();
    // This default stays when the row passed to SetParams has no field 11.
    m_holding.quantity = QStringLiteral("0");
    cbbChangeType->SetItemIndex(0);
}

void TAdjustValueForm::SetParams(const QString& params) {
    // QStringList::value returns an empty string for a missing position, so a short row leaves
    // fields empty instead of reading past the end. Fields 2 and 3 are not used.
    const QStringList fields = params.split(QLatin1Char('|'));
    m_holding.fund = fields.value(0);
    m_holding.combi = fields.value(1);
    m_holding.instance = fields.value(4);
    m_holding.interCode = fields.value(5);
    m_holding.stockholder = fields.value(6);
    m_holding.seat = fields.value(7);
    m_holding.positionFlag = fields.value(8);
    m_holding.investType = fields.value(9);
    // Both start equal, so saving without an entry means a difference of 0. Text that is no number
    // is read as 0.
    Current = Target = fields.value(10).toDouble();
    if (fields.size() > 11) {
        m_holding.quantity = fields.value(11);
    }
}

void TAdjustValueForm::FormShow() {
    TQMForm::FormShow();
    InitControls();
}

void TAdjustValueForm::InitControls() {
    // The pickers are loaded before any value is set, since a value can only be selected from a
    // list that is there. The combi and instance lists depend on the fund.
    fmfund->Refresh();
    fmCombi->SetFundID(m_holding.fund);
    fmStockHolder->Refresh();
    fmSeat->Refresh();
    LoadInstances(m_holding.fund);
    // Without a fund there is no holding to show: the lists are loaded, but nothing is selected
    // and showValues is not called.
    if (m_holding.fund.isEmpty()) {
        return;
    }
    fmfund->setValueAsString(m_holding.fund);
    fmCombi->setColumnValue(2, m_holding.combi);
    fmstockCode->SetInterCode(m_holding.interCode);
    fmStockHolder->setValueAsString(m_holding.stockholder);
    fmSeat->setValueAsString(m_holding.seat);
    SelectInstance(m_holding.instance);
    LoadInvestType(m_holding.investType);
    SelectPositionFlag(m_holding.positionFlag);
    // Comes last, so the derived form finds the holding's controls already filled.
    showValues();
}

void TAdjustValueForm::LoadInstances(const QString& fundId) {
    // The index -1 leaves nothing selected until SelectInstance picks the holding's instance. The
    // query is given both the fund and the login operator.
    cbbInstanceNo->SetItems(SelectEntries(CostInstancesSQL(fundId.toInt(), mavu::common::loginOperator())), -1);
}

void TAdjustValueForm::SelectInstance(const QString& instanceId) {
    const int row = cbbInstanceNo->FindRow(instanceId, 0);
    // An instance missing from the list makes the box show its first row. This affects the display
    // alone, as SendAdjustment sends m_holding.instance.
    cbbInstanceNo->SetItemIndex(row >= 0 ? row : 0);
}

void TAdjustValueForm::LoadInvestType(const QString& item) {
    // The box gets a single entry, the holding's own code joined to its dictionary name, so index
    // 0 is always the right one.
    cbbInvest->SetItems({item + QLatin1Char('|') + DictionaryA(40351, item).vc_item_name}, 0);
}

void TAdjustValueForm::SelectPositionFlag(const QString& flag) {
    const int row = cbbPositionFlag->FindRow(flag, 0);
    // An unknown or empty flag shows the first entry, "多头"; the request still carries the flag
    // from the row.
    cbbPositionFlag->SetItemIndex(row >= 0 ? row : 0);
}

QString TAdjustValueForm::GetChangeType() const {
    return cbbChangeType->GetAsString();
}

void TAdjustValueForm::cbbChangeTypeChange() {
    const QString mode = GetChangeType();
    // Changing the mode leaves Target alone and only restates it. With Current 100 and Target 130
    // the entry shows 30 as a change and 130 as a target.
    if (mode == u"2") {
        Operated = Target - Current;
        valueLabel()->setText(QStringLiteral("变动") + m_word);
    } else {
        Operated = Target;
        valueLabel()->setText(QStringLiteral("目标") + m_word);
    }
    valueEdit()->SetAsString(FormatAmount(Operated, 2));
    modeChanged(mode);
}

void TAdjustValueForm::btnSaveClick() {
    // The difference is what gets checked and sent in both modes; Operated plays no part in
    // saving.
    const double diff = Target - Current;
    // A difference of exactly 1e16 in either direction passes. Beyond that the method returns
    // before anything is sent, and the dialog stays open.
    if (diff > kLimit) {
        ShowInfoBox(QStringLiteral("调整后") + m_word + QStringLiteral("值大于10000000000000000.00，请重新调整") +
                    m_word + QStringLiteral("！"));
        return;
    }
    if (diff < -kLimit) {
        ShowInfoBox(QStringLiteral("调整后") + m_word + QStringLiteral("值小于-10000000000000000.00，请重新调整") +
                    m_word + QStringLiteral("！"));
        return;
    }
    QString message;
    // On failure the dialog stays open with its values, so the operator can correct them or try
    // again. How the message appears is up to the derived form.
    if (SendAdjustment(message)) {
        accept();
    } else {
        showFailure(m_word + QStringLiteral("调整失败:") + message);
    }
}

bool TAdjustValueForm::SendAdjustment(QString& message) {
    TInsAdjustRequest request;
    request.InstanceId = m_holding.instance;
    request.FundId = m_holding.fund;
    request.CombiId = m_holding.combi;
    request.InterCode = m_holding.interCode;
    request.InvestType = m_holding.investType;
    request.PositionFlag = m_holding.positionFlag;
    request.BindSeat = m_holding.seat;
    request.StockholderId = m_holding.stockholder;
    request.OperatorType = QStringLiteral("3");
    request.CombiChanged = QStringLiteral("2");
    // The quantity is not adjusted by this form, only the cost or the profit.
    request.AdjustAmount = 0;
    // The derived form decides which figure the difference belongs to. The cost dialog returns it
    // as the first of the pair: Current 5000 and Target 3000 send -2000 as AdjustInvest and 0 as
    // AdjustProfit.
    const auto [invest, profit] = changes(Target - Current);
    request.AdjustInvest = invest;
    request.AdjustProfit = profit;
    request.ZeroAsInteger = true;
    return CallInsAdjust(request, message);
}
