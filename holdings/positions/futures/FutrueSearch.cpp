#include "holdings/positions/futures/FutrueSearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/FinderChecks.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "holdings/positions/futures/FutrueDetailSQL.h"
#include "platform/controls/MarketPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"

TfmFutrueSearch::TfmFutrueSearch(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("fmFutrueSearch"));
    setWindowTitle(QStringLiteral("查询"));
    lblTitle = Named(new QLabel(QStringLiteral("设置查询条件"), this), "lblTitle");
    lblTitleDetail = Named(new QLabel(QStringLiteral("期货持仓明细查询条件"), this), "lblTitleDetail");
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    auto* panel = new QWidget(this);
    fmfnd1 = Named(new TfmFund(panel), "fmfnd1");
    fmCombi1 = Named(new TfmCombi(panel), "fmCombi1");
    fmMarket1 = Named(new TfmMarket(panel), "fmMarket1");
    fmstckhldr1 = Named(new TfmListFrame(panel), "fmstckhldr1");
    fmst1 = Named(new TfmListFrame(panel), "fmst1");
    fmdctnryInvest1 = Named(new TfmDictionary(panel), "fmdctnryInvest1");
    fmSC1 = Named(new TfmWzStockCode(panel), "fmSC1");
    fmdctnryDictHoldType = Named(new TfmListFrame(panel), "fmdctnryDictHoldType");
    QmDateTimePicker2 = TickedDatePicker(panel, "QmDateTimePicker2");
    QmDateTimePicker4 = TickedDatePicker(panel, "QmDateTimePicker4");
    QmDateTimePicker1 = Named(new TQmDateTimePicker(panel), "QmDateTimePicker1");
    TFinderGrid grid(panel);
    grid.Picker(fmfnd1, FundPickerCaption());
    lblCombi = grid.Picker(fmCombi1, QStringLiteral("组合编号:"));
    grid.Picker(fmMarket1, QStringLiteral("交易市场:"));
    grid.Picker(fmstckhldr1, QStringLiteral("股东代码:"));
    grid.Picker(fmst1, QStringLiteral("席位代码:"));
    grid.Picker(fmdctnryInvest1, QStringLiteral("投资类型:"));
    grid.Labelled(QStringLiteral("合约代码:"), fmSC1);
    grid.Picker(fmdctnryDictHoldType, QStringLiteral("多空标志:"));
    grid.Range(QStringLiteral("开仓日期:"), QmDateTimePicker2, QmDateTimePicker4);
    grid.Labelled(QStringLiteral("日期:"), QmDateTimePicker1);
    qmbtbtnOk = Named(new QPushButton(QStringLiteral("确定"), this), "qmbtbtnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(qmbtbtnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblTitleDetail);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    connect(qmbtbtnOk, &QPushButton::clicked, this, [this] { qmbtbtnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fmfnd1->setOnValidate([this] { return fmfnd1Validate(); });
    fmCombi1->setOnValidate([this] { return fmCombi1Validate(); });
    fmMarket1->setOnValidate([this] { return fmMarket1Validate(); });
    fmstckhldr1->setOnValidate([this] { return fmstckhldr1Validate(); });
    FormCreate();
}

void TfmFutrueSearch::FormCreate() {
    fmfnd1->SetListMode(lmQueryRights);
    fmCombi1->SetListMode(lmQueryRights);
    fmfnd1->Refresh();
    fmCombi1->Refresh();
    GetForeignMarkets(m_foreignMarkets);
    fmMarket1->Refresh();
    fmMarket1Validate();
    fmdctnryInvest1->SetDictionaryNo(40351);
    fmdctnryInvest1->SetIncludeItems(GetStockTypeInvestTypes(QStringLiteral("7"), QStringLiteral("R")));
    fmdctnryInvest1->Refresh();
    fmSC1->SetStockTypeLimit(QStringLiteral("R,v,W,17"));
    fmSC1->SetAssetClassLimit(QStringLiteral("9"));
    fmSC1->SetBusinClassLimit(QStringLiteral("4"));
    fmSC1->SetCodeLength(20);
    fmSC1->SetCheckExist(false);
    const QDate today = GetServerDateTime().date();
    for (TQmDateTimePicker* picker : {QmDateTimePicker1, QmDateTimePicker2, QmDateTimePicker4})
        picker->SetDateTime(QDateTime(today, QTime()));
    QmDateTimePicker2->SetChecked(false);
    QmDateTimePicker4->SetChecked(false);
    QStringList flags;
    FillStringsFromSQLDefault(QStringLiteral("select a.c_lemma_item,a.vc_item_name from tdictionary a where "
                                             "a.l_dictionary_no=40350 and a.c_lemma_item in ('1','2')"),
                              flags, u'|');
    fmdctnryDictHoldType->SetItems(flags);
}

void TfmFutrueSearch::FormShow() {
    TQMForm::FormShow();
    if (GetSysParameter(61054, "0") == u"1")
        lblCombi->setText(GetCombiCaption() + QStringLiteral("编号:"));
}

QString TfmFutrueSearch::markets() const {
    return fmMarket1->GetValue().isEmpty() ? m_foreignMarkets : fmMarket1->GetValue();
}

QString TfmFutrueSearch::combiIds() const {
    return fmCombi1->columnValue(2);
}

void TfmFutrueSearch::reloadSeats() {
    QStringList seats;
    if (GetSeatList(seats, fmfnd1->GetValue(), combiIds(), fmstckhldr1->GetValue(), markets()))
        fmst1->SetItems(seats);
}

bool TfmFutrueSearch::fmfnd1Validate() {
    fmCombi1->SetFundID(fmfnd1->GetValue());
    fmCombi1->Refresh();
    fmCombi1Validate();
    reloadSeats();
    return true;
}

bool TfmFutrueSearch::fmCombi1Validate() {
    QStringList holders;
    if (GetStockHolderList(holders, markets(), fmfnd1->GetValue(), combiIds()))
        fmstckhldr1->SetItems(holders);
    reloadSeats();
    return true;
}

bool TfmFutrueSearch::fmMarket1Validate() {
    return fmCombi1Validate();
}

bool TfmFutrueSearch::fmstckhldr1Validate() {
    reloadSeats();
    return true;
}

void TfmFutrueSearch::qmbtbtnOkClick() {
    if (CheckPickerRanges(
            {{QmDateTimePicker2, QmDateTimePicker4, QStringLiteral("截止开仓日期不能小于起始开仓日期!")}}))
        accept();
}

TFutrueConditions TfmFutrueSearch::Conditions() const {
    TFutrueConditions c;
    c.FundIds = fmfnd1->GetValue();
    c.CombiIds = combiIds();
    c.Markets = fmMarket1->GetValue();
    c.Stockholders = fmstckhldr1->GetValue();
    c.Seats = fmst1->GetValue();
    c.InvestTypes = fmdctnryInvest1->GetValue();
    c.InterCode = fmSC1->GetInterCode().isEmpty() ? fmSC1->valueAsString() : fmSC1->GetInterCode();
    c.PositionFlags = fmdctnryDictHoldType->GetValue();
    c.OpenFrom = QmDateTimePicker2->CheckedDateInt();
    c.OpenTo = QmDateTimePicker4->CheckedDateInt();
    c.Date = QmDateTimePicker1->DateInt();
    return c;
}
