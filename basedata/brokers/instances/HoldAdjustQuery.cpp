// The query dialog of the instance holding list.

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "basedata/brokers/instances/HolderSeatPickers.h"
#include "basedata/brokers/instances/HoldingAdjustfrm.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/WzStockCode.h"

namespace {

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression of the constructor's member initialiser list.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

// Builds the controls and wires them but reads no conditions: the caller sets Conditions after
// construction, and FormShow loads them.
THoldAdjustQuery::THoldAdjustQuery(QWidget* owner)
    : TQMForm(owner), cbbAcountGrounp(named(new TQmComboBox(this), "cbbAcountGrounp")),
      cbbAcount(named(new TQmComboBox(this), "cbbAcount")),
      fmdctnryCombiType(named(new TfmDictionary(this), "fmdctnryCombiType")),
      fmStockCode(named(new TfmWzStockCode(this), "fmStockCode")),
      fmstckhldr(named(new TfmStockHolder(this), "fmstckhldr")), fmSeat(named(new TfmSeat(this), "fmSeat")),
      edtInstanceNo(named(new QLineEdit(this), "edtInstanceNo")),
      btnOK(named(new QPushButton(QStringLiteral("确定"), this), "btnOK")),
      btnCancel(named(new QPushButton(QStringLiteral("取消"), this), "btnCancel")) {
    setObjectName(QStringLiteral("HoldAdjustQuery"));
    setWindowTitle(QStringLiteral("持仓调整查询"));
    SetPosition(poMainFormCenter);
    auto* title = new QLabel(QStringLiteral("持仓调整管理查询"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fmdctnryCombiType->SetCaption(QStringLiteral("实例类型:"));
    fmdctnryCombiType->SetDictionaryNo(70101);
    fmStockCode->SetCaption(QStringLiteral("证券代码:"));
    fmStockCode->SetCodeLength(8);
    fmstckhldr->SetCaption(QStringLiteral("股东代码:"));
    fmSeat->SetCaption(QStringLiteral("席位代码:"));
    // TfmSeat starts in list mode 1, which adds the main-seat condition; mode 2 leaves that
    // condition out.
    fmSeat->SetListMode(2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("账 户 组:"), cbbAcountGrounp);
    form->addRow(QStringLiteral("账    户:"), cbbAcount);
    form->addRow(fmdctnryCombiType);
    form->addRow(fmStockCode);
    form->addRow(fmstckhldr);
    form->addRow(fmSeat);
    form->addRow(QStringLiteral("实例编号"), edtInstanceNo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Qt emits activated for a choice the user makes, not for an index set by code, so filling the
    // combos in FormShow does not run these two handlers.
    connect(cbbAcountGrounp, &QComboBox::activated, this, reported([this] { cbbAcountGrounpChange(); }));
    connect(cbbAcount, &QComboBox::activated, this, reported([this] { cbbAcountChange(); }));
    fmStockCode->setOnChange([this] { fmStockCodeChange(); });
    connect(btnOK, &QPushButton::clicked, this, reported([this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Splits Conditions into its positions and puts each into its control. value() gives an empty text
// for a missing position, so "3|8" selects group 3 and account 8 and leaves the rest blank, and an
// empty string opens a blank dialog.
void THoldAdjustQuery::FormShow() {
    TQMForm::FormShow();
    const QStringList fields = Conditions.split(QLatin1Char('|'));
    fmdctnryCombiType->Refresh();
    fmStockCode->Refresh();
    fmstckhldr->Refresh();
    fmSeat->Refresh();
    // The group must be chosen before the accounts are loaded, because LoadTradingAccounts reads
    // the group id from the group combo.
    LoadAccountGroups(fields.value(0));
    LoadAccounts(fields.value(1));
    fmdctnryCombiType->setValueAsString(fields.value(2));
    // Position 3 belongs to no control here, hence the step from 2 to 4.
    fmStockCode->SetInterCode(fields.value(4));
    fmstckhldr->setValueAsString(fields.value(5));
    fmSeat->setValueAsString(fields.value(6));
    edtInstanceNo->setText(fields.value(7));
}

void THoldAdjustQuery::LoadAccountGroups(const QString& groupId) {
    LoadTradingGroups(cbbAcountGrounp, groupId);
}

void THoldAdjustQuery::LoadAccounts(const QString& accountId) {
    LoadTradingAccounts(cbbAcount, cbbAcountGrounp, accountId);
}

void THoldAdjustQuery::cbbAcountGrounpChange() {
    // An account id of the former group means nothing in the new one, so the list is refilled with
    // no account chosen.
    LoadAccounts(QString());
}

void THoldAdjustQuery::cbbAcountChange() {
    // Account entries are code, name, id, fund, combi, so columns 3 and 4 are the fund and the
    // combi. Blank text converts to 0, and a fund of 0 lifts the restriction on the stockholder
    // list.
    fmstckhldr->SetFundCombi(cbbAcount->ColumnText(3).toInt(), cbbAcount->ColumnText(4).toInt());
    fmstckhldr->Refresh();
    fmSeat->Refresh();
}

// Passes the security's market to both pickers, then lets cbbAcountChange refresh them. The market
// must be set first, because SetMarket only stores it and the lists are built from it on refresh.
void THoldAdjustQuery::fmStockCodeChange() {
    const QString market = fmStockCode->Stock().c_market_no;
    fmstckhldr->SetMarket(market);
    fmSeat->SetMarket(market);
    cbbAcountChange();
}

void THoldAdjustQuery::btnOKClick() {
    // The order is the one FormShow and HoldingConditionText read by index. Position 3 is written
    // empty to keep the later ones in place: group 3, account 8, type 1 and security 600000 give
    // "3|8|1||600000|||".
    Conditions = QStringList{cbbAcountGrounp->ColumnText(2),
                             cbbAcount->ColumnText(2),
                             fmdctnryCombiType->valueAsString(),
                             QString(),
                             fmStockCode->GetInterCode(),
                             fmstckhldr->valueAsString(),
                             fmSeat->valueAsString(),
                             edtInstanceNo->text()}
                     .join(QLatin1Char('|'));
    // Conditions must be complete before this call, as ShowHoldAdjustQuery copies it once the
    // modal loop ends with Accepted.
    accept();
}

int ShowHoldAdjustQuery(QString& conditions) {
    THoldAdjustQuery dialog;
    dialog.Conditions = conditions;
    const int result = dialog.ShowModal();
    // Any other result leaves the caller's string as it was, so a cancelled dialog does not
    // disturb the filter in use.
    if (result == QDialog::Accepted) {
        conditions = dialog.Conditions;
    }
    return result;
}
