/*
 * Increases or decreases one security position of a trading instance through a modal dialog. The
 * opening row is split into m_state, FormShow fills the boxes from it, and each later choice of
 * instance, security, holder, seat, flag or invest type reads the matching tinstancestock row
 * again and proposes a quantity and price. Handlers stay passive until FormShow sets m_shown. On
 * OK the inputs are checked, turned into one TInsAdjustRequest and sent. SetSeatsForStockholder at
 * the end fits a seat picker to a stockholder.
 */
#include "basedata/brokers/instances/uAdjustStock.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "basedata/brokers/instances/HolderSeatPickers.h"
#include "basedata/brokers/instances/HoldingsSQL.h"
#include "basedata/brokers/trading/InsAdjustService.h"
#include "basedata/brokers/trading/TradeInstanceModel.h"
#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Memtableex.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Returns the control with its own type, so that creating and naming it fits into one expression
// of the constructor's initializer list.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

TQmEdit* numberEdit(QWidget* parent, const char* name, EditKind kind, int decimals) {
    auto* edit = named(new TQmEdit(parent), name);
    edit->SetKind(kind);
    edit->SetNumericPrec(decimals);
    edit->SetThousandSep(true);
    return edit;
}

// The prefixes under which the host log tells the two multiplier lookups apart. They hold UTF-8
// bytes, so they go through QString::fromUtf8 at use.
const char* const kFormShowTag = "[TfrmStockAdjust.FormShow]查询合约乘数SQL： ";
const char* const kValidateTag = "[TfrmStockAdjust.fmwzstckcdWzSCValidate]查询合约乘数SQL： ";

} // namespace

// Every control is created with the form as its Qt parent, which deletes it with the form. The
// body then sets limits, layout and handlers, and calls FormCreate last because that touches
// finished controls.
TfrmStockAdjust::TfrmStockAdjust(QWidget* owner)
    : TQMForm(owner), cbbOperType(named(new TQmComboBox(this), "cbbOperType")),
      cbbAcountGrounp(named(new TQmComboBox(this), "cbbAcountGrounp")),
      cbbAcount(named(new TQmComboBox(this), "cbbAcount")),
      cbbInstanceId(named(new TQmComboBox(this), "cbbInstanceId")),
      fmwzstckcdWzSC(named(new TfmWzStockCode(this), "fmwzstckcdWzSC")),
      fmStockHolder(named(new TfmStockHolder(this), "fmStockHolder")), fmSeat(named(new TfmSeat(this), "fmSeat")),
      cbbInvestType(named(new TQmComboBox(this), "cbbInvestType")),
      cbbPositionFlag(named(new TQmComboBox(this), "cbbPositionFlag")),
      stxCurrentAmount(named(new QLabel(this), "stxCurrentAmount")),
      stxMoveAmountEnable(named(new QLabel(this), "stxMoveAmountEnable")),
      edtAmount(numberEdit(this, "edtAmount", heInteger, 0)), edtPrice(numberEdit(this, "edtPrice", heNumeric, 3)),
      edtCost(numberEdit(this, "edtCost", heCurrency, 2)), edtProfit(numberEdit(this, "edtProfit", heCurrency, 2)),
      edtSummary(named(new QLineEdit(this), "edtSummary")),
      chkOnlyIns(named(new QCheckBox(QStringLiteral("只调整实例层持仓"), this), "chkOnlyIns")),
      cxbtnOk(named(new QPushButton(QStringLiteral("确定"), this), "cxbtnOk")),
      btnCancel(named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")) {
    setObjectName(QStringLiteral("frmStockAdjust"));
    setWindowTitle(QStringLiteral("调整持仓"));
    SetPosition(poMainFormCenter);
    cbbOperType->SetItems({QStringLiteral("201|证券增加"), QStringLiteral("202|证券减少")}, 0);
    cbbPositionFlag->SetItems({QStringLiteral("1|多头"), QStringLiteral("2|空头"), QStringLiteral("b|备兑空头")}, 0);
    cbbPositionFlag->setEnabled(false);
    fmwzstckcdWzSC->SetCaption(QStringLiteral("证券代码:"));
    fmwzstckcdWzSC->SetCodeLength(20);
    fmwzstckcdWzSC->SetCheckExist(true);
    fmStockHolder->SetCaption(QStringLiteral("股东代码:"));
    fmSeat->SetCaption(QStringLiteral("席位代码:"));
    // The list type is spelled out because the three pickers have different classes and a bare
    // braced list would have no common element type.
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmwzstckcdWzSC, fmStockHolder, fmSeat}) {
        required->setAllowEmpty(false);
    }
    edtAmount->SetMaxLength(16);
    // The bound has 16 digits, like the length limit, and lies below 2^53, so every whole quantity
    // up to it is exact in a double and survives the cast to qint64 in SendAdjustment.
    edtAmount->SetMax(2000000000000000.0);
    edtPrice->SetMax(1000000000.0);
    // Cost and profit changes can be negative, as costOf shows for short option positions. Both
    // boxes are disabled: the cost is computed from quantity and price, not typed.
    for (TQmEdit* edit : {edtCost, edtProfit}) {
        edit->SetMin(-1e16);
        edit->SetMax(1e16);
        edit->setEnabled(false);
    }
    chkOnlyIns->setEnabled(false);
    layOut();
    connectHandlers();
    FormCreate();
}

TfrmStockAdjust::~TfrmStockAdjust() {
    FormDestroy();
}

void TfrmStockAdjust::layOut() {
    auto* header = new QLabel(QStringLiteral("持仓增减\n实例层持仓调整"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("操作类型:"), cbbOperType);
    form->addRow(QStringLiteral("账 户 组:"), cbbAcountGrounp);
    form->addRow(QStringLiteral("账    户:"), cbbAcount);
    form->addRow(QStringLiteral("交易实例:"), cbbInstanceId);
    // The three pickers carry their own captions, so they are added without a label and span both
    // columns of the form.
    form->addRow(fmwzstckcdWzSC);
    form->addRow(fmStockHolder);
    form->addRow(fmSeat);
    form->addRow(QStringLiteral("投资类型:"), cbbInvestType);
    form->addRow(QStringLiteral("多空标志:"), cbbPositionFlag);
    form->addRow(QStringLiteral("当前数量:"), stxCurrentAmount);
    form->addRow(QStringLiteral("可划数量:"), stxMoveAmountEnable);
    form->addRow(QStringLiteral("调整数量:"), edtAmount);
    form->addRow(QStringLiteral("成本单价:"), edtPrice);
    form->addRow(QStringLiteral("变动成本:"), edtCost);
    form->addRow(QStringLiteral("变动收益:"), edtProfit);
    form->addRow(QStringLiteral("备注:"), edtSummary);
    form->addRow(chkOnlyIns);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cxbtnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void TfrmStockAdjust::connectHandlers() {
    // Pairs each box with its member handler. QComboBox::activated fires only on a choice by the
    // user, so values set in code do not run these handlers; FormShow and the group handler
    // therefore call the follow-up steps themselves.
    const std::pair<TQmComboBox*, void (TfrmStockAdjust::*)()> changes[] = {
        {cbbAcountGrounp, &TfrmStockAdjust::cbbAcountGrounpChange},
        {cbbAcount, &TfrmStockAdjust::cbbAcountChange},
        {cbbInstanceId, &TfrmStockAdjust::cbbInstanceIdChange},
        {cbbPositionFlag, &TfrmStockAdjust::cbbPositionFlagChange},
        {cbbInvestType, &TfrmStockAdjust::cbbInvestTypeChange},
        {cbbOperType, &TfrmStockAdjust::cbbOperTypeChange}};
    for (const auto& [box, handler] : changes) {
        // The init-capture copies the member pointer into the lambda, because the structured
        // binding ends with its loop pass while the connection lives on.
        connect(box, &QComboBox::activated, this, reported([this, handler = handler] { (this->*handler)(); }));
    }
    cbbInstanceId->SetShownText(TQmComboBox::EntryText);
    cbbInstanceId->setOnValidate([this] { return cbbInstanceIdValidate(); });
    fmwzstckcdWzSC->setOnChange([this] { fmwzstckcdWzSCChange(); });
    fmwzstckcdWzSC->setOnValidate([this] { return fmwzstckcdWzSCValidate(); });
    fmStockHolder->setOnChange([this] { fmStockHolderChange(); });
    fmSeat->setOnChange([this] { fmSeatChange(); });
    edtAmount->setOnValidate([this] { return edtAmountValidate(); });
    edtPrice->setOnValidate([this] { return edtPriceValidate(); });
    connect(cxbtnOk, &QPushButton::clicked, this, reported([this] { cxbtnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Must run after the constructor, whose FormCreate clears m_state, and before ShowModal, because
// FormShow reads the fields. The order of the targets is the order of the '|' columns: fund first,
// invest type as the fifteenth.
void TfrmStockAdjust::SetParams(const QString& params) {
    const QStringList fields = params.isEmpty() ? QStringList() : params.split(QLatin1Char('|'));
    QString* const targets[] = {
        &m_state.fund,          &m_state.combi,       &m_state.group,    &m_state.account,      &m_state.instance,
        &m_state.interCode,     &m_state.stockholder, &m_state.seat,     &m_state.positionFlag, &m_state.currentAmount,
        &m_state.movableAmount, &m_state.soldAmount,  &m_state.unitCost, &m_state.profit,       &m_state.investType};
    // value(i) yields an empty text past the end, so a short or empty parameter string leaves the
    // remaining fields blank instead of failing.
    for (int i = 0; i < 15; ++i) {
        *targets[i] = fields.value(i);
    }
    m_state.movable = m_state.movableAmount.toLongLong();
}

void TfrmStockAdjust::FormCreate() {
    m_state = State();
    m_state.currentAmount = m_state.movableAmount = QStringLiteral("0");
    m_shown = false;
    chkOnlyIns->setChecked(true);
}

// The security chosen in the picker wins; until one is chosen, the type comes from the security
// the dialog was opened with.
QString TfrmStockAdjust::stockType() const {
    const QString pickerType = fmwzstckcdWzSC->Stock().c_stock_type;
    return pickerType.isEmpty() ? StockInfoA(m_state.interCode).c_stock_type : pickerType;
}

// The signed cost of a quantity. For option-like types every flag other than "1" turns the sign:
// 10 at 0.5 with multiplier 10000 gives 50000 for flag "1" and -50000 for flag "2".
double TfrmStockAdjust::costOf(double quantity, double unitCost) const {
    const double cost = quantity * unitCost * m_multiplier;
    return IsOptionLikeType(stockType()) && cbbPositionFlag->GetAsString() != u"1" ? -cost : cost;
}

// The lookup key is m_state.interCode while the type comes from the picker first, so a caller that
// reacts to a new security must store its code before calling. A result of 0 is warned about here
// and still returned; the caller decides whether to go on.
int TfrmStockAdjust::readMultiplier(const QString& logTag) {
    const int multiplier = ContractMultiplier(m_state.interCode, stockType(), logTag);
    if (multiplier == 0) {
        ShowWarningBox(MissingMultiplierWarning(stockType()));
    }
    return multiplier;
}

// Runs with m_shown still false, so the change handlers triggered while the boxes are being filled
// neither query quantities nor overwrite the amounts. The flag is set as the last step.
void TfrmStockAdjust::FormShow() {
    TQMForm::FormShow();
    cbbOperType->setValueAsString(QStringLiteral("201"));
    cbbPositionFlag->setValueAsString(m_state.positionFlag);
    LoadAccountGroups(m_state.group);
    // Called directly because setting the group in code does not fire activated. It loads the
    // instances and accounts and replaces fund, combi and account in m_state with the columns of
    // the selected account.
    cbbAcountGrounpChange();
    const RStockInfo stock = StockInfoA(m_state.interCode);
    if (stock.c_market_no != u"5") {
        fmStockHolder->SetFundCombi(m_state.fund.toInt(), m_state.combi.toInt());
    }
    fmStockHolder->SetMarket(stock.c_market_no);
    fmStockHolder->Refresh();
    fmSeat->Refresh();
    LoadInvestTypes(stock.c_stock_type);
    // Tests the account taken over from the account box just above, not the raw parameter. With an
    // account the dialog is preset to a decrease of the given holding; without one it stays an
    // increase with the boxes open.
    if (!m_state.account.isEmpty()) {
        cbbOperType->setValueAsString(QStringLiteral("202"));
        cbbInstanceId->setValueAsString(m_state.instance);
        fmwzstckcdWzSC->SetInterCode(m_state.interCode);
        fmStockHolder->setValueAsString(m_state.stockholder);
        fmSeat->setValueAsString(m_state.seat);
        cbbInvestType->setValueAsString(m_state.investType);
        cbbPositionFlag->setValueAsString(m_state.positionFlag);
        edtAmount->SetAsString(QStringLiteral("0"));
        // The unit cost of a short option position can be negative. The box shows its absolute
        // value, and costOf puts the sign back when the cost is computed.
        edtPrice->SetAsFloat(std::fabs(m_state.unitCost.toDouble()));
        m_multiplier = readMultiplier(QString::fromUtf8(kFormShowTag));
        edtCost->SetAsFloat(edtAmount->GetAsFloat() * edtPrice->GetAsFloat() * m_multiplier);
        edtProfit->SetAsString(QStringLiteral("0.00"));
        m_state.movable = m_state.movableAmount.toLongLong();
    }
    // Replaces the quantities and unit cost passed in the parameters with those of the current
    // database row, or with zeros when the six keys match no row.
    setEnableAmount();
    SetPositionFlagState();
    m_shown = true;
}

// The flag is written on every close of the dialog, cancelled or confirmed.
void TfrmStockAdjust::FormDestroy() {
    // Runs from the destructor: a failed write is logged, never thrown.
    try {
        SaveChangeInstanceFlag();
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("[TfrmStockAdjust.FormDestroy]") + errorMessage(error));
    }
}

void TfrmStockAdjust::SaveChangeInstanceFlag() {
    qmSetOpConfig(QStringLiteral("accountholdingMng"), QStringLiteral("ChangeInstance"), QStringLiteral("1"), 0);
}

void TfrmStockAdjust::LoadAccountGroups(const QString& groupId) {
    LoadTradingGroups(cbbAcountGrounp, groupId);
}

void TfrmStockAdjust::LoadAccounts(const QString& accountId) {
    LoadTradingAccounts(cbbAcount, cbbAcountGrounp, accountId);
}

// Reloads what hangs on the group: first its instances, then its accounts, then the fund and combi
// of the selected account. Column 2 of a group entry is its id.
void TfrmStockAdjust::cbbAcountGrounpChange() {
    m_state.group = cbbAcountGrounp->ColumnText(2);
    if (!m_state.group.isEmpty()) {
        const QString sql = AdjustInstancesSQL(m_state.group.toInt());
        WriteHostLog(5, QStringLiteral("加载交易实例 SQL is") + sql);
        // SetItems replaces the list without a selection, so the chosen instance is remembered and
        // set again afterwards.
        const QString chosenInstance = cbbInstanceId->GetAsString();
        cbbInstanceId->SetItems(SelectEntries(sql), -1);
        cbbInstanceId->setValueAsString(chosenInstance);
    }
    LoadAccounts(m_state.account);
    cbbAcountChange();
}

// Account entries are code, name, id, fund, combi, counted from 0. The holder picker is limited to
// the new fund and combi before it is refreshed, otherwise it would list the holders of the
// previous account.
void TfrmStockAdjust::cbbAcountChange() {
    m_state.fund = cbbAcount->ColumnText(3);
    m_state.combi = cbbAcount->ColumnText(4);
    m_state.account = cbbAcount->ColumnText(2);
    fmStockHolder->SetFundCombi(m_state.fund.toInt(), m_state.combi.toInt());
    fmStockHolder->Refresh();
}

// Finds the holding by instance, security, holder, seat, position flag and invest type, and copies
// its amounts to the labels and m_state. If one of the six is empty the query is skipped; then, as
// when no row matches, everything is set to zero, so that no amounts of an earlier holding remain
// for decreaseAllowed or SendAdjustment.
void TfrmStockAdjust::setEnableAmount() {
    const QString values[] = {cbbInstanceId->GetAsString(),   fmwzstckcdWzSC->GetInterCode(),
                              fmStockHolder->valueAsString(), fmSeat->valueAsString(),
                              cbbPositionFlag->GetAsString(), cbbInvestType->GetAsString()};
    QStringList row;
    if (std::none_of(std::begin(values), std::end(values), [](const QString& value) { return value.isEmpty(); })) {
        const QString a = QStringLiteral("a");
        // The (+) outer joins keep the holding when its security has no futures or option row.
        // Each arg call fills the lowest markers left: the three SQL fragments take %1 to %3, the
        // instance number %4 and the quoted texts %5 to %9, so the calls must keep this order.
        const QString sql =
            QStringLiteral("select a.l_current_amount, %1, a.l_sale_amount, %2, %3 from tinstancestock a, tstockinfo "
                           "s, tfuturesinfo fu, tmavuoptionproperty op where s.vc_inter_code = a.vc_inter_code and "
                           "fu.vc_inter_code (+) = a.vc_inter_code and op.vc_inter_code (+) = a.vc_inter_code and "
                           "a.l_batch_serial_no = %4 and a.vc_inter_code = %5 and a.vc_stockholder_id = %6 and "
                           "a.vc_bind_seat = %7 and a.c_position_flag = %8 and a.c_invest_type = %9")
                .arg(MoveEnableAmountSql(a, QStringLiteral("s.c_stock_type")),
                     UnitCostSql(a, MultiplierSql(QStringLiteral("fu"), QStringLiteral("op"))), RealisedProfitSql(a))
                .arg(values[0].toInt())
                .arg(QuotedStr(values[1]), QuotedStr(values[2]), QuotedStr(values[3]), QuotedStr(values[4]),
                     QuotedStr(values[5]));
        WriteHostLog(5, QStringLiteral("TfrmStockAdjust.setEnableAmount 刷新页面数据项SQL:") + sql);
        const QStringList rows = SelectEntries(sql);
        if (!rows.isEmpty()) {
            row = rows.first().split(QLatin1Char('|'));
        }
    }
    // Columns 0 to 3 are current, movable and sold quantity and unit cost; the profit in column 4
    // is not read. An empty current or movable quantity counts as no holding.
    if (row.size() < 4 || row[0].isEmpty() || row[1].isEmpty()) {
        stxCurrentAmount->setText(QStringLiteral("0"));
        stxMoveAmountEnable->setText(QStringLiteral("0"));
        m_state.currentAmount = m_state.movableAmount = m_state.soldAmount = m_state.unitCost = QStringLiteral("0");
        m_state.movable = 0;
        return;
    }
    stxCurrentAmount->setText(row[0]);
    stxMoveAmountEnable->setText(row[1]);
    m_state.currentAmount = row[0];
    m_state.movableAmount = row[1];
    m_state.movable = row[1].toLongLong();
    m_state.soldAmount = row[2];
    m_state.unitCost = row[3];
}

// Proposes the whole movable quantity at the holding's unit cost, so it relies on setEnableAmount
// having refreshed m_state first. 300 movable at 12.5 with multiplier 1 gives a cost of 3750.
void TfrmStockAdjust::SetDefaultAdjustment() {
    if (!m_shown) {
        return;
    }
    edtAmount->SetAsString(m_state.movableAmount);
    edtPrice->SetAsString(m_state.unitCost);
    edtCost->SetAsFloat(edtAmount->GetAsFloat() * edtPrice->GetAsFloat() * m_multiplier);
}

// Splits the dictionary's invest types by security type: futures and type "21" lose "1" to "4",
// all other types lose "a" to "c". The previous choice is set again after the list is replaced.
void TfrmStockAdjust::LoadInvestTypes(const QString& stockType) {
    QStringList removed = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    if (IsFuturesType(stockType) || stockType == u"21") {
        removed = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    }
    QStringList entries;
    for (const QString& entry :
         SelectEntries(QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = "
                                      "40351 and c_lemma_item <> '!' order by c_lemma_item"))) {
        if (!removed.contains(entry.section(QLatin1Char('|'), 0, 0))) {
            entries.append(entry);
        }
    }
    const QString chosenType = cbbInvestType->GetAsString();
    cbbInvestType->SetItems(entries, -1);
    cbbInvestType->setValueAsString(chosenType);
}

// The flag box ends up disabled in every branch; only its value and list depend on the type.
// Option-like types keep the flag they have, futures are limited to "1" and "2" with "b" becoming
// "1", and all other types are set to "1".
void TfrmStockAdjust::SetPositionFlagState() {
    cbbPositionFlag->setEnabled(false);
    const QString type = stockType();
    if (IsOptionLikeType(type)) {
        return;
    }
    if (IsFuturesType(type)) {
        const QString flag = cbbPositionFlag->GetAsString();
        cbbPositionFlag->SetItems({QStringLiteral("1|多头"), QStringLiteral("2|空头")}, -1);
        cbbPositionFlag->setValueAsString(flag == u"b" ? QStringLiteral("1") : flag);
        return;
    }
    cbbPositionFlag->setValueAsString(QStringLiteral("1"));
}

// The instance is stored even before the form is shown; the query and the proposal wait for
// m_shown.
void TfrmStockAdjust::cbbInstanceIdChange() {
    m_state.instance = cbbInstanceId->GetAsString();
    if (m_shown) {
        setEnableAmount();
        SetDefaultAdjustment();
    }
}

bool TfrmStockAdjust::cbbInstanceIdValidate() {
    if (cbbInstanceId->GetAsString().isEmpty()) {
        ShowWarningBox(QStringLiteral("必须选择一个交易实例!"));
        return false;
    }
    return true;
}

// Also the common refresh for the holder, position flag and invest type handlers, since each of
// them changes a key of the holding query.
void TfrmStockAdjust::fmSeatChange() {
    if (m_shown) {
        setEnableAmount();
        SetDefaultAdjustment();
    }
}

void TfrmStockAdjust::cbbPositionFlagChange() {
    fmSeatChange();
}

void TfrmStockAdjust::cbbInvestTypeChange() {
    m_state.investType = cbbInvestType->GetAsString();
    fmSeatChange();
}

// The seats are fitted to the new holder first, because the seat is part of the key with which the
// quantities are then read.
void TfrmStockAdjust::fmStockHolderChange() {
    SetSeatsForStockholder(fmStockHolder->valueAsString(), fmwzstckcdWzSC->Stock().c_market_no, fmSeat);
    fmSeatChange();
}

// Adapts only the invest types and the flag while the code changes. Holders, quantities and
// multiplier follow in the validation.
void TfrmStockAdjust::fmwzstckcdWzSCChange() {
    if (!m_shown) {
        return;
    }
    LoadInvestTypes(fmwzstckcdWzSC->Stock().c_stock_type);
    SetPositionFlagState();
}

void TfrmStockAdjust::cbbPositionFlagDropDown() {
    SetPositionFlagState();
}

// Takes over a newly entered security. Without a market there is nothing to look up and the entry
// passes; the check for an empty code is made in cxbtnOkClick.
bool TfrmStockAdjust::fmwzstckcdWzSCValidate() {
    const RStockInfo stock = fmwzstckcdWzSC->Stock();
    if (!m_shown || stock.c_market_no.isEmpty()) {
        return true;
    }
    // The holder is remembered across the refresh for the new market, which rebuilds the picker's
    // list.
    const QString holder = fmStockHolder->valueAsString();
    fmStockHolder->SetMarket(stock.c_market_no);
    fmStockHolder->Refresh();
    fmStockHolder->setValueAsString(holder);
    // The flag is settled before setEnableAmount because the query filters by it.
    SetPositionFlagState();
    setEnableAmount();
    SetDefaultAdjustment();
    // Must precede readMultiplier, which looks up this code; with the old one it would return the
    // multiplier of the previous security.
    m_state.interCode = stock.vc_inter_code;
    m_multiplier = readMultiplier(QString::fromUtf8(kValidateTag));
    // Without a multiplier each cost would come out as 0, so the security is refused.
    // readMultiplier has already shown the warning.
    if (m_multiplier == 0) {
        return false;
    }
    LoadInvestTypes(stock.c_stock_type);
    return true;
}

// Limits decreases only: an increase, or a quantity up to the movable one, passes silently. With
// 500 movable and 600 entered, asset classes "9" and "a" may go on after a question and every
// other class is refused. The answer is not kept, so each call asks again.
bool TfrmStockAdjust::decreaseAllowed() {
    if (cbbOperType->GetAsString() != u"202" || edtAmount->GetAsFloat() <= double(m_state.movable)) {
        return true;
    }
    const QString assetClass = StockInfoA(fmwzstckcdWzSC->GetInterCode()).c_asset_class;
    if (assetClass != u"9" && assetClass != u"a") {
        ShowWarningBox(QStringLiteral("证券减少数量不足!"));
        return false;
    }
    return AskYesNo(1, QStringLiteral("证券减少数量不足,是否继续?"));
}

// A quantity that was fine for an increase can be too large once the type is switched to a
// decrease. The type stays as chosen and the focus goes to the quantity to be corrected.
void TfrmStockAdjust::cbbOperTypeChange() {
    if (!decreaseAllowed()) {
        SafeSetFocus(edtAmount);
    }
}

// The cost is recomputed only after the quantity is accepted, and left alone while the price is
// empty.
bool TfrmStockAdjust::edtAmountValidate() {
    if (!m_shown) {
        return true;
    }
    if (edtAmount->GetAsFloat() < 1) {
        ShowWarningBox(QStringLiteral("证券调整数量必须大于0!"));
        return false;
    }
    if (!decreaseAllowed()) {
        return false;
    }
    if (!edtPrice->valueAsString().isEmpty()) {
        edtCost->SetAsFloat(costOf(edtAmount->GetAsFloat(), edtPrice->GetAsFloat()));
    }
    return true;
}

bool TfrmStockAdjust::edtPriceValidate() {
    if (m_shown && !edtPrice->valueAsString().isEmpty()) {
        // Rounds to the two decimals of the cost box, a half going to the even digit: 1 at 0.125
        // with multiplier 1 gives 0.12.
        edtCost->SetAsFloat(RoundHalfEven(costOf(edtAmount->GetAsFloat(), edtPrice->GetAsFloat()), 2));
    }
    return true;
}

void TfrmStockAdjust::cxbtnOkClick() {
    // Without an instance the request would name none: refused first, as the instance box refuses it.
    if (!cbbInstanceIdValidate()) {
        return;
    }
    // All conditions are evaluated when the table is built, but only the first failing one is
    // reported, so the order of the rows is the order in which the user meets the messages.
    const std::pair<bool, const char*> checks[] = {{fmwzstckcdWzSC->GetInterCode().isEmpty(), "证券代码不能为空！"},
                                                   {cbbInvestType->GetAsString().isEmpty(), "投资类型不能为空！"},
                                                   {fmStockHolder->valueAsString().isEmpty(), "股东不能为空！"},
                                                   {fmSeat->valueAsString().isEmpty(), "席位不能为空！"},
                                                   {edtAmount->GetAsFloat() <= 0, "调整数量不能小于零！"}};
    for (const auto& [failed, message] : checks) {
        if (failed) {
            ShowWarningBox(QString::fromUtf8(message));
            return;
        }
    }
    // Checked again here because the movable quantity or the operation type can have changed since
    // the quantity was validated.
    if (!decreaseAllowed()) {
        return;
    }
    QString message;
    // The dialog closes only on success. After a failure it stays open with its inputs, and the
    // text filled in by the call is shown.
    if (SendAdjustment(message)) {
        ShowInfoBox(QStringLiteral("实例持仓调整成功！"));
        accept();
    } else {
        ShowInfoBox(QStringLiteral("实例持仓调整失败:") + message);
    }
}

// Builds the request from the boxes and m_state. It makes no checks of its own and relies on those
// of cxbtnOkClick.
bool TfrmStockAdjust::SendAdjustment(QString& message) {
    TInsAdjustRequest request;
    request.InstanceId = QString::number(cbbInstanceId->GetAsString().toInt());
    request.CombiId = m_state.combi;
    // The fund is looked up from the combi rather than taken from m_state.fund, so the two ids
    // sent belong together.
    request.FundId = QString::number(CombiA(m_state.combi.toInt()).l_fund_id);
    request.InterCode = fmwzstckcdWzSC->GetInterCode();
    request.InvestType = cbbInvestType->GetAsString();
    request.PositionFlag = cbbPositionFlag->GetAsString();
    request.BindSeat = fmSeat->valueAsString();
    request.StockholderId = fmStockHolder->valueAsString();
    // The direction travels in this field alone; AdjustAmount is positive for increases and
    // decreases alike.
    request.OperatorType = cbbOperType->GetAsString() == u"201" ? QStringLiteral("1") : QStringLiteral("2");
    // The box is checked in FormCreate and disabled in the constructor, so the user cannot change
    // it and "2" is sent.
    request.CombiChanged = chkOnlyIns->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    request.AdjustAmount = static_cast<qint64>(edtAmount->GetAsFloat());
    // Scales the cost by the share already sold: with 800 held, 200 sold and a cost of 1000, 1000
    // * 1000 / 800 = 1250 is sent. With nothing held the 1000 goes out unchanged.
    request.AdjustInvest =
        ScaleInvestAdjustment(m_state.currentAmount.toDouble(), m_state.soldAmount.toDouble(), edtCost->GetAsFloat());
    request.AdjustProfit = edtProfit->GetAsFloat();
    return CallInsAdjust(request, message);
}

void ShowStockAdjustDialog(const QString& params) {
    TfrmStockAdjust dialog;
    dialog.SetParams(params);
    dialog.ShowModal();
}

// Holders of type "5" may pick among the seats of their market. For other holders the picker is
// narrowed to the bound seat, which is then selected. In both cases the filters are set before
// Refresh, which reloads the list.
void SetSeatsForStockholder(const QString& stockholderId, const QString& marketNo, TfmSeat* seatPicker) {
    const TStockHolderRow holder = GetStockHolder(stockholderId, marketNo);
    if (holder.Type == u"5") {
        seatPicker->setEnabled(true);
        seatPicker->SetListMode(2);
        seatPicker->SetMarket(holder.Market);
        seatPicker->SetOnlySeat(QString());
        seatPicker->Refresh();
        return;
    }
    seatPicker->SetListMode(1);
    seatPicker->SetMarket(QString());
    // A null bind seat is replaced by a non-null text, so this call stays distinct from the null
    // passed for type "5" above.
    seatPicker->SetOnlySeat(holder.BindSeat.isNull() ? QStringLiteral("") : holder.BindSeat);
    seatPicker->Refresh();
    const QStringList items = seatPicker->Items();
    // The value of an entry is the part before the first '|'. With an empty list the picker's
    // value is not set here.
    if (!items.isEmpty()) {
        seatPicker->setValueAsString(items.first().section(QLatin1Char('|'), 0, 0));
    }
}
