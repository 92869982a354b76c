// The security edit dialog's set-up by mode.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ControlSort.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The tags of the market-"j" rows of the other-information tab: transfer type, transfer status, ex-rights
/// flag and market-maker count.
const QList<int> kTransferTags = {29, 30, 31, 32};

constexpr int kSortedPageWidth = 700;
/// The dialog's height once it is set up, whichever optional rows it shows.
constexpr int kDialogHeight = 625;

QString fieldOf(TQmDataSet* dataSet, const char* name) {
    if (!dataSet) {
        return QString();
    }
    const TField* field = dataSet->FindField(QString::fromLatin1(name));
    return field ? field->AsString() : QString();
}

} // namespace

void TStockInfoEditForm::SetHistoryMode() {
    chkRefreshHis->show();
    const QList<QWidget*> open = {edtFairprice2, edtLastPrice, edtYesterdayClosePrice};
    for (QWidget* page : {tsBase, tsOther, tsQuote}) {
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (dynamic_cast<TQmControl*>(control) && !open.contains(control)) {
                if (auto* typed = dynamic_cast<TQmEdit*>(control)) {
                    typed->setAllowEmpty(true);
                }
                GreyControl(control);
                control->setEnabled(false);
            }
        }
    }
    for (QToolButton* button : FinderButtons) {
        button->hide();
    }
}

void TStockInfoEditForm::FormShow() {
    pgcStock->setCurrentWidget(tsQuote);
    TfrmBaseMgntOptTemplate::FormShow();
    pgcStock->setCurrentWidget(EntityCaption == u"证券历史行情" ? tsOther : tsBase);
    m_page = pgcStock->currentIndex();
}

void TStockInfoEditForm::DoFormInit() {
    if (EntityCaption == u"证券历史行情") {
        SetHistoryMode();
    }
    edtDate->SetAsString(GetInitDateStr());
    fmMarket1->SetDataSource(MarketSource([](const QString&) { return true; }));
    fmStockType1->SetDataSource(StockTypeSource([this] { return QStringList{fmMarket1->GetValue()}; },
                                                [] { return QStringList(); }, [](const QString&) { return true; }));
    fmCurrency->SetDataSource(SelectSource([] {
        return QStringLiteral("select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t \n"
                              "where t.c_ismain_currency='1'\n"
                              "order by t.vc_currency_no");
    }));
    fmTradeCurrency->SetDataSource(SelectSource([this] {
        return QStringLiteral(" select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t where "
                              "t.vc_main_currency =") +
               QuotedStr(fmCurrency->GetValue()) + QStringLiteral(" order by t.vc_currency_no");
    }));
    if (Mode == TEditMode::Add) {
        edtUpRatio->SetAsString(QStringLiteral("10"));
        edtDownRatio->SetAsString(QStringLiteral("10"));
        edtVenueEstimateProb->SetAsString(GetSysParameter(61256, "0"));
        const QString initial = GetSysParameter(61257, "0");
        edtInitEstimateProb->SetAsString(initial);
        edtEstimateProb->SetAsString(initial);
    }
    fmLongStopFlag->SetValue(QStringLiteral("0"));
    FUseActualCode = GetSysParameter(50908, false);
    ArrangeOptionalRows();
    if (fmMarket1->isEnabled()) {
        fmMarket1->setFocus();
    } else {
        fmStockType1->setFocus();
    }
    fmDicBusinClasses->SetSeparatorMode(1);
    fmDicMixedType->SetSeparatorMode(0);
    FOldTotalAmount = FOldTurnoverAmount = FOldNearAmount = QStringLiteral("0");
    FShareSyncKind = 0;
    auto* rows = static_cast<QFormLayout*>(tsBase->layout());
    const bool valuation = GetSysParameter(60208, false);
    rows->setRowVisible(edtAccountantCode, valuation);
    edtAccountantCode->setAllowEmpty(!valuation);
    rows->setRowVisible(fmInterestMode, false);
    fmInterestMode->setAllowEmpty(true);
    FQuoteAnswer = 6;
    edtRightPrice->setEnabled(false);
    QList<int> hidden;
    if (!GetSysParameter(60981, false) && !GetSysParameter(60882, false)) {
        hidden = kTransferTags;
    }
    QStringList feeTypes = fmDicStockFeeType->Items();
    feeTypes.prepend(QStringLiteral("!|不区分"));
    fmDicStockFeeType->SetItems(feeTypes);
    // Laid out on a page narrower than the dialog's, so that the units of the second column stay in view.
    tsOther->resize(kSortedPageWidth, FormHeight - 100);
    SortControlsEx(tsOther, 2, hidden, 2, 30, 4, 10, QStringLiteral("tlabel,tbutton,tpanel,tstatictext,TSpeedButton"));
    SetClientSize(QSize(kSortedPageWidth + 100, kDialogHeight));
    FWorkQuery = new TQMQuery(this);
    FWorkQuery->setDatabaseName(GetMainDatabaseName());
}

void TStockInfoEditForm::ArrangeOptionalRows() {
    auto* rows = static_cast<QFormLayout*>(tsBase->layout());
    for (TQmEdit* days : {edtTotalLockDays, edtLeftLockDays}) {
        GreyControl(days);
    }
    FormHeight = 625;
    const auto keep = [&](QWidget* control, bool shown, int height) {
        rows->setRowVisible(control, shown);
        if (!shown) {
            FormHeight -= height;
        }
    };
    keep(edtActualCode, FUseActualCode, 20);
    keep(edtContractId, TradingCodeInUse(), 20);
    const bool locked = (Mode == TEditMode::Modify || Mode == TEditMode::ModifyPending) &&
                        fieldOf(DataSet, "l_left_lock_days").toDouble() > 0;
    rows->setRowVisible(edtLeftLockDays, locked);
    keep(edtTotalLockDays, locked, 55);
}

void TStockInfoEditForm::DoAddInit() {
    fmCurrency->SetValue(QStringLiteral("CNY"));
    fmTradeCurrency->SetValue(QStringLiteral("CNY"));
    fmDicStopFlag->SetValue(QStringLiteral("2"));
    fmMarket1->SetValue(QStringLiteral("1"));
    fmMarket1Change();
    fmStockType1->SetValue(QStringLiteral("1"));
    fmStockType1Change();
    const QDateTime now = GetServerDateTime();
    for (TQmDateTimePicker* date : {dtpPublishDate, dtpTurnoverDate, dtpListingDate, dtpWxListingDate, dtpAddDate}) {
        date->SetDateTime(now);
    }
    for (TQmEdit* probability : {edtVenueEstimateProb, edtInitEstimateProb, edtEstimateProb}) {
        probability->SetNumericPrec(6);
    }
    fmIpoMarketCap->SetValue(QStringLiteral("1"));
    fmTradeActive->SetValue(QStringLiteral("1"));
}

void TStockInfoEditForm::DoModifyInit() {
    const bool interbank = fmMarket1->GetValue() == u"5";
    edtReportCode->setEnabled(interbank);
    edtActualCode->setEnabled(interbank);
    if (interbank) {
        ExecuteSQL(QStringLiteral("select l_length_min,l_length_max from tmarketinfo where c_market_no = ") +
                   QuotedStr(fmMarket1->GetValue()));
        TQMQuery* query = SysPublicQuery();
        if (!query->Eof()) {
            edtReportCode->SetMinLength(query->Fields(0)->AsInteger());
            edtReportCode->SetMaxLength(query->Fields(1)->AsInteger());
        }
    }
    arrangeInterestMode();
    FOldPrices = pricesText();
    computeYieldRatio();
}

void TStockInfoEditForm::DoAfterLoadRecord() {
    for (TQmEdit* ratio : {edtUpRatio, edtDownRatio, edtVenueEstimateProb, edtInitEstimateProb, edtEstimateProb}) {
        ratio->SetAsString(PercentText(ratio->GetAsString()));
    }
    for (TQmEdit* probability : {edtVenueEstimateProb, edtInitEstimateProb, edtEstimateProb}) {
        probability->SetNumericPrec(6);
    }
    ExecuteSQL(QStringLiteral("select nvl(s.l_total_amount,0) l_total_amount,nvl(s.l_turnover_amount,0) "
                              "l_turnover_amount,nvl(s.l_near_amount,0) l_near_amount from tstockinfo s where "
                              "s.vc_inter_code =") +
               QuotedStr(edtInterCode->GetAsString()));
    if (TQMQuery* query = SysPublicQuery(); !query->Eof()) {
        FOldTotalAmount = query->Fields(0)->AsString();
        FOldTurnoverAmount = query->Fields(1)->AsString();
        FOldNearAmount = query->Fields(2)->AsString();
    }
    if (fmMarket1->GetValue() == u"5") {
        scaleAmounts(true, 0.01, {edtTotalAmount, edtTurnoverAmount, edtNearAmount, edtBuyUnit, edtSaleUnit});
    }
}

void TStockInfoEditForm::DoCheckInit() {
    edtUpRatio->SetAsString(PercentText(fieldOf(DataSet, "en_uplimited_ratio")));
    edtDownRatio->SetAsString(PercentText(fieldOf(DataSet, "en_downlimited_ratio")));
    const QString flag = GetInputFlag();
    const QString market = fmMarket1->GetValue();
    if (Param30101 && flag != u"2") {
        if (market == u"5") {
            QList<TQmEdit*> codes = {edtReportCode};
            if (FUseActualCode) {
                codes.append(edtActualCode);
            }
            ExecuteSQL(QStringLiteral("select l_length_min,l_length_max from tmarketinfo where c_market_no = ") +
                       QuotedStr(market));
            TQMQuery* query = SysPublicQuery();
            for (TQmEdit* code : codes) {
                code->setEnabled(true);
                code->setReadOnly(false);
                code->SetMaxLength(10);
                if (!query->Eof()) {
                    code->SetMinLength(query->Fields(0)->AsInteger());
                    code->SetMaxLength(query->Fields(1)->AsInteger());
                }
            }
        }
    } else {
        for (TfmBase* picker : tsBase->findChildren<TfmBase*>()) {
            GreyControl(picker);
        }
        edtActualCode->setEnabled(false);
    }
    if (flag == u"1") {
        edtDate->SetAsString(fieldOf(DataSet, "l_date"));
    }
    arrangeInterestMode();
    computeYieldRatio();
}

QString TStockInfoEditForm::pricesText() const {
    return QStringList{edtFairprice2->GetAsString(), edtLastPrice->GetAsString(), edtYesterdayClosePrice->GetAsString()}
        .join(u';');
}
