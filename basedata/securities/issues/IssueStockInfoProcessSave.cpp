// Saving a new issue: the unit conversions between shown and stored values, the security and bond statements
// that go with the issue row, and the refresh notices after the save.
#include <QGroupBox>
#include <QTabWidget>

#include "basedata/securities/issues/IssueStockBondSQL.h"
#include "basedata/securities/issues/IssueStockInfoProcessDlg.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// Decimals wide enough for every stored fraction while the values are converted.
constexpr int kStoredDecimals = 12;
constexpr double kStoredMax = 1e18;

/// Multiplies a filled edit's value; `decimals` and `max` are set first.
void scale(TQmEdit* edit, double factor, int decimals, double max) {
    edit->SetNumericPrec(decimals);
    edit->SetMax(max);
    if (!edit->GetAsString().trimmed().isEmpty()) {
        edit->SetAsFloat(edit->GetAsFloat() * factor);
    }
}

QString quoted(const QString& value) {
    return QuotedStr(value);
}

} // namespace

bool TfrmIssueStockInfoProcessDlg::tenderCase() const {
    const QString market = fmMarket->GetValue();
    const QString type = fmStockType->GetValue();
    return (market == u"1" || market == u"2" || market == u"5") &&
           !QStringList({QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("k"), QStringLiteral("1")})
                .contains(type);
}

void TfrmIssueStockInfoProcessDlg::convertUnits(bool toStored) {
    auto factor = [toStored](double shown) { return toStored ? 1 / shown : shown; };
    const int decimals = kStoredDecimals;
    for (TQmEdit* percent : {edtEarnestRatio, edtYearRate, edtIssueRate, edtSxfl, edtBidRatio}) {
        scale(percent, factor(100), decimals, kStoredMax);
    }
    if (!tenderCase()) {
        return;
    }
    const QString target = fmDicBidTarget->GetValue();
    if (target == u"1" || target == u"2") {
        const double position = target == u"1" ? 100 : 10000;
        for (TQmEdit* edit : {edtPriceUnit, edtZbbw, edtBjbw}) {
            scale(edit, factor(position), decimals, kStoredMax);
        }
        for (TQmEdit* bound : {edtLowerPrice, edtUpperPrice}) {
            scale(bound, factor(100), decimals, kStoredMax);
        }
    } else if (target == u"4") {
        for (TQmEdit* bound : {edtLowerPrice, edtUpperPrice}) {
            scale(bound, factor(0.01), decimals, kStoredMax);
        }
    }
    for (TQmEdit* quantity :
         {edtIssueAmount, edtLowerApplyAmount, edtUpperApplyAmount, edtUnitAmount, edtTbbwljsl, edtFxlZj, edtRgslZj,
          edtSczbsl, edtSczbslZj, edtLowerTbAmount, edtUpperTbAmount, edtLowerDybwAmount, edtUpperDybwAmount}) {
        scale(quantity, factor(0.01), decimals, kStoredMax);
    }
    if (toStored) {
        edtIssueAmount->SetNumericPrec(0);
    }
}

void TfrmIssueStockInfoProcessDlg::widenFractions() {
    for (TQmEdit* fraction : {edtEarnestRatio, edtIssueRate, edtYearRate, edtSxfl, edtBidRatio, edtPriceUnit,
                              edtLowerPrice, edtUpperPrice, edtZbbw, edtBjbw}) {
        fraction->SetNumericPrec(kStoredDecimals);
        fraction->SetMax(kStoredMax);
    }
}

void TfrmIssueStockInfoProcessDlg::applyDisplayPrecisions() {
    edtEarnestRatio->SetNumericPrec(2);
    edtEarnestRatio->SetMax(100);
    for (TQmEdit* rate : {edtYearRate, edtIssueRate}) {
        rate->SetNumericPrec(6);
        rate->SetMax(999.999999);
    }
    edtSxfl->SetNumericPrec(4);
    edtSxfl->SetMax(100);
    edtBidRatio->SetNumericPrec(10);
    edtBidRatio->SetMax(kStoredMax);
    const QString target = fmDicBidTarget->GetValue();
    edtPriceUnit->SetNumericPrec(target == u"1" ? 2 : target == u"2" ? 0 : 4);
    edtPriceUnit->SetMax(target == u"1" ? 99999999.99 : target == u"2" ? 9999999999.0 : 9999999.9999);
    const bool quantityBounds = target == u"4" && fmMarket->GetValue() == u"5";
    for (TQmEdit* price : {edtLowerPrice, edtUpperPrice}) {
        price->SetNumericPrec(quantityBounds ? 6 : 4);
        price->SetMax(quantityBounds ? 999999999.999999 : 999999.9999);
    }
    for (TQmEdit* position : {edtZbbw, edtBjbw}) {
        position->SetNumericPrec(4);
        position->SetMax(999999.9999);
    }
    const bool tender = tenderCase();
    edtIssueAmount->SetNumericPrec(tender ? 2 : 0);
    edtIssueAmount->SetMax(tender ? 9999999999.0 : 999999999999.0);
    for (TQmEdit* quantity : {edtLowerTbAmount, edtUpperTbAmount, edtLowerDybwAmount, edtUpperDybwAmount}) {
        quantity->SetNumericPrec(tender ? 4 : 2);
        quantity->SetMax(tender ? 99999999999.9999 : 9999999999999.99);
    }
    for (TQmEdit* quantity : {edtLowerApplyAmount, edtUpperApplyAmount, edtUnitAmount, edtTbbwljsl, edtFxlZj, edtRgslZj,
                              edtSczbsl, edtSczbslZj}) {
        quantity->SetNumericPrec(tender ? 2 : 0);
    }
    edtTbbwljsl->SetMax(99999999);
}

void TfrmIssueStockInfoProcessDlg::DoAfterLoadRecord() {
    // The rules lay the dialog out for the loaded row; the row's values stay, in full.
    m_loading = false;
    const QString loaded = SaveControlValues(pnlCtl, false);
    fmIssueStockMarketChange();
    RestoreControlValues(pnlCtl, loaded, false);
    fmDicBidTargetChange();
    fmPayInterestTypeChange();
    widenFractions();
    RestoreControlValues(pnlCtl, loaded, false);
    convertUnits(false);
    applyDisplayPrecisions();
}

void TfrmIssueStockInfoProcessDlg::DoBeforeSave() {
    convertUnits(true);
    if (fmDicApplyType->isHidden()) {
        fmDicApplyType->SetValue(QString());
    }
}

QString TfrmIssueStockInfoProcessDlg::rightFlag() const {
    return IssueRightFlag(Params.DialogText, Params.FrameParams);
}

void TfrmIssueStockInfoProcessDlg::btnOkClick(QObject* sender) {
    edtIssueTerm->SetAsString(QStringLiteral("0"));
    if (sender == btnOk && rightFlag() == u"0") {
        ShowInfoBox(QStringLiteral("没有修改权限，不能修改！"));
        return;
    }
    if (!CheckTenderFields()) {
        return;
    }
    m_saving = true;
    StockNotice.clear();
    BondNotice.clear();
    m_newSecuritySQL.clear();
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (SaveSucceeded()) {
        sendNotices();
    } else {
        applyDisplayPrecisions();
    }
    m_saving = false;
}

void TfrmIssueStockInfoProcessDlg::sendNotices() {
    for (const QString& notice : {StockNotice, BondNotice}) {
        if (!notice.isEmpty()) {
            SysSendMsg(notice.section(u'|', 0, 1), notice.section(u'|', 2, 2).toInt());
        }
    }
}

int TfrmIssueStockInfoProcessDlg::DoCheckInput() {
    const QString market = fmMarket->GetValue();
    if (market == u"5" && StockTypeA(QStringLiteral("5"), fmStockType->GetValue()).c_asset_class == u"3") {
        const std::pair<TQmEdit*, const char*> required[] = {{edtIssueRate, "发行费率不允许为空！"},
                                                             {edtRepayDay, "手续费返还到帐天数不允许为空！"}};
        for (const auto& [edit, message] : required) {
            if (edit->GetAsString().trimmed().isEmpty()) {
                ShowInfoBox(QString::fromUtf8(message));
                edit->setFocus();
                return 0;
            }
        }
    }
    if (!fmDicApplyType->isHidden() && !fmDicApplyType->ReadOnly() && fmDicApplyType->GetValue().isEmpty()) {
        pgcMain->setCurrentWidget(tsIssue);
        fmDicApplyType->setFocus();
        return 0;
    }
    return Mode == TEditMode::Add && !prepareNewSecurity() ? 0 : 1;
}

bool TfrmIssueStockInfoProcessDlg::prepareNewSecurity() {
    const QString interCode = edtInterCode->GetAsString();
    if (ExecuteSQL(QStringLiteral("select count(*) from tstockinfo where vc_inter_code=") + quoted(interCode)).toInt() >
        0) {
        return true;
    }
    const QString market = fmMarket->GetValue();
    const QString type = fmStockType->GetValue();
    TStockinfoItem item;
    item.C_MARKET_NO = market;
    item.VC_REPORT_CODE = edtStockCode->GetAsString().trimmed();
    item.C_STOCK_TYPE = type;
    InitStockInfoItem(item);
    item.VC_INTER_CODE = interCode;
    item.VC_STOCK_NAME = edtStockName->GetAsString();
    item.VC_STOCK_SPELL = QStringLiteral("tolv");
    item.C_ASSET_CLASS = StockTypeA(market, type).c_asset_class;
    item.L_COMPANY_ID = fmIssuer->GetValue().toDouble();
    const double price = item.C_ASSET_CLASS == u"3" ? 100.0 : 1.0;
    for (double* field : {&item.EN_YESTERDAY_CLOSE_PRICE, &item.EN_OPEN_PRICE, &item.EN_LAST_PRICE, &item.EN_AVG_PRICE,
                          &item.EN_MAX_PRICE, &item.EN_MIN_PRICE}) {
        *field = price;
    }
    item.VC_CURRENCY_NO = fmCurrency->GetValue();
    item.VC_TRADE_CURRENCY_NO = fmTradeCurrency->GetValue();
    item.VC_RIC_CODE = edtRicCode->GetAsString();
    item.VC_BLOOMBERG_CODE = edtBloombergCode->GetAsString();
    item.VC_CUSIP_CODE = edtCusipCode->GetAsString();
    item.VC_SEDOL_CODE = edtSedolCode->GetAsString();
    item.VC_INTERNATIONAL_CODE = edtIsinCode->GetAsString();
    item.VC_ASSIGN_CODE = edtAssignCode->GetAsString();
    item.VC_ASSET_RELATIVE_CODE = edtAssetRelativeCode->GetAsString();
    item.L_UNDERWRITER_ID = fmUnderwriter->GetValue().isEmpty() ? QStringLiteral("-1") : fmUnderwriter->GetValue();
    try {
        BuildStockInfoSQL(item, m_newSecuritySQL);
    } catch (const std::exception& error) {
        // The save stops: nothing is written and the operator's values stay.
        m_newSecuritySQL.clear();
        ShowInfoBox(errorMessage(error));
        return false;
    }
    return true;
}

bool TfrmIssueStockInfoProcessDlg::bondIssue() const {
    const QString type = fmStockType->GetValue();
    return type == u"k" || StockTypeA(fmMarket->GetValue(), type).c_asset_class == u"3";
}

QString TfrmIssueStockInfoProcessDlg::securitySets(bool withType) const {
    QString sets = ColumnLiteral(false, fmIssuer->GetValue()) + QStringLiteral(",vc_stock_name = ") +
                   quoted(edtStockName->GetAsString());
    if (withType) {
        const QString market = fmMarket->GetValue();
        const QString type = fmStockType->GetValue();
        sets += QStringLiteral(",c_stock_type = ") + quoted(type) + QStringLiteral(",c_asset_class = ") +
                quoted(StockTypeA(market, type).c_asset_class);
        const QString stored = ExecuteSQL(QStringLiteral("select c_stock_type from tstockinfo where vc_inter_code=") +
                                          quoted(edtInterCode->GetAsString()))
                                   .toString();
        if (stored != type) {
            const RStockType units = StockTypeA(market, type);
            sets += QStringLiteral(",L_BUY_UNIT = ") + QString::number(units.l_buy_unit) +
                    QStringLiteral(",L_SALE_UNIT = ") + QString::number(units.l_sale_unit);
        }
    }
    const std::pair<const char*, QString> texts[] = {
        {",VC_CURRENCY_NO = ", fmCurrency->GetValue()},
        {",VC_trade_CURRENCY_NO = ", fmTradeCurrency->GetValue()},
        {",VC_RIC_CODE = ", edtRicCode->GetAsString()},
        {",VC_BLOOMBERG_CODE = ", edtBloombergCode->GetAsString()},
        {",VC_CUSIP_CODE = ", edtCusipCode->GetAsString()},
        {",VC_SEDOL_CODE = ", edtSedolCode->GetAsString()},
        {",VC_INTERNATIONAL_CODE = ", edtIsinCode->GetAsString()},
        {",vc_assign_code = ", edtAssignCode->GetAsString()},
        {",vc_asset_relative_code = ", edtAssetRelativeCode->GetAsString()},
        {",l_underwriter_id = ", fmUnderwriter->GetValue()},
    };
    for (const auto& [prefix, value] : texts) {
        sets += QString::fromLatin1(prefix) + quoted(value);
    }
    return sets;
}

// The template asks for both texts at every save; each belongs to its own mode.
QString TfrmIssueStockInfoProcessDlg::GetAddExtraSQL() {
    if (Mode != TEditMode::Add) {
        return QString();
    }
    const QString interCode = edtInterCode->GetAsString();
    const QString where = QStringLiteral(" where vc_inter_code = ") + quoted(interCode);
    QString stock;
    QString market;
    if (!m_newSecuritySQL.isEmpty()) {
        stock = m_newSecuritySQL;
        StockNotice = QStringLiteral("tstockinfo|") + interCode + QStringLiteral("|1");
    } else {
        const QString sets = securitySets(true);
        stock = QStringLiteral(" update tstockinfo set l_company_id = ") + sets + where + u';';
        market = QStringLiteral(" update tstockmarketinfo set l_company_id = ") + sets + where +
                 QStringLiteral(" and l_date = ") + GetInitDateStr() + u';';
        StockNotice = QStringLiteral("tstockinfo|") + interCode + QStringLiteral("|3");
    }
    QString bond;
    if (bondIssue()) {
        BuildBondPropertySQL(interCode, bond);
    }
    return stock + bond + market;
}

QString TfrmIssueStockInfoProcessDlg::GetModifyExtraSQL() {
    if (Mode != TEditMode::Modify) {
        return QString();
    }
    const QString interCode = edtInterCode->GetAsString();
    const QString where = QStringLiteral(" where vc_inter_code = ") + quoted(interCode);
    const QString sets = securitySets(false);
    QString bond;
    if (bondIssue()) {
        BuildBondPropertySQL(interCode, bond);
    }
    return QStringLiteral(" update tstockinfo set l_company_id = ") + sets + where + u';' + bond +
           QStringLiteral(" update tstockmarketinfo set l_company_id = ") + sets + where +
           QStringLiteral(" and l_date = ") + GetInitDateStr() + u';';
}

bool TfrmIssueStockInfoProcessDlg::BondPropertyExists(const QString& interCode) const {
    return !interCode.isEmpty() &&
           ExecuteSQL(QStringLiteral(" select count(*) from tbondproperty where vc_inter_code = ") + quoted(interCode))
                   .toInt() > 0;
}

void TfrmIssueStockInfoProcessDlg::BuildBondPropertySQL(const QString& interCode, QString& sql) {
    const QString investor = fmDicInvestorOption->GetValue();
    const QString publisher = fmDicPublisherOption->GetValue();
    if (!BondPropertyExists(interCode)) {
        TIssueBondValues values;
        values.InterCode = interCode;
        values.Market = fmMarket->GetValue();
        values.BeginCalDate = dtpBeginCalDate->valueAsString();
        values.StartCalDate = dtpStartCalDate->valueAsString();
        values.ExistLimit = edtDuration->GetAsString();
        values.YearRate = edtYearRate->GetAsString();
        values.PayInterval = edtPayInterval->GetAsString();
        values.OuterAppraise = fmDicOuterAppraise->GetValue();
        values.InvestorType = investor;
        values.InvestorDate = OptionDate(investor);
        values.PublisherType = publisher;
        values.PublisherDate = OptionDate(publisher);
        values.InterestType = fmDicInterestType->GetValue();
        values.PayInterestType = fmDicPayInterestType->GetValue();
        values.ChangeBeginDate = dtpChangeBeginDate->valueAsString();
        values.ChangeEndDate = dtpChangeEndDate->valueAsString();
        const bool otcDebt = values.Market == u"6" && fmStockType->GetValue() == u"3";
        values.Year = otcDebt ? edtYear->GetAsString() : QString();
        values.Times = otcDebt ? edtTimes->GetAsString() : QString();
        sql = BondPropertyInsertSQL(values, GetInitDateStr());
        BondNotice = QStringLiteral("tbondproperty|") + interCode + QStringLiteral("|1");
        return;
    }
    sql = QStringLiteral(" update tbondproperty set vc_inter_code = ") + quoted(interCode);
    const std::tuple<const char*, QString, bool> optional[] = {
        {" ,c_pay_interest_type = ", fmDicPayInterestType->GetValue(), true},
        {" ,c_interest_type = ", fmDicInterestType->GetValue(), true},
        {" ,en_year_rate = ", edtYearRate->GetAsString(), false},
        {" ,en_pay_inteval = ", edtPayInterval->GetAsString(), false},
        {" ,en_exist_limite = ", edtDuration->GetAsString(), false},
        {" ,c_outer_appraise = ", fmDicOuterAppraise->GetValue(), true},
    };
    for (const auto& [prefix, value, isText] : optional) {
        if (!value.isEmpty()) {
            sql += QString::fromLatin1(prefix) + (isText ? quoted(value) : ColumnLiteral(false, value));
        }
    }
    const std::pair<const char*, TQmDateTimePicker*> dates[] = {{" ,l_startcal_date = ", dtpStartCalDate},
                                                                {" ,l_begincal_date = ", dtpBeginCalDate},
                                                                {" ,l_change_begin_date = ", dtpChangeBeginDate},
                                                                {" ,l_change_end_date = ", dtpChangeEndDate}};
    for (const auto& [prefix, date] : dates) {
        sql += QString::fromLatin1(prefix) + ColumnLiteral(false, date->valueAsString());
    }
    const std::tuple<const char*, const char*, QString> options[] = {
        {" ,c_investor_operation_type = ", " ,l_investor_operation_date = 0", investor},
        {" ,c_publisher_operation_type = ", " ,l_publisher_operation_date = 0", publisher}};
    for (const auto& [prefix, zeroDate, option] : options) {
        if (!option.isEmpty()) {
            sql += QString::fromLatin1(prefix) + quoted(option);
        }
        if (option == u"0") {
            sql += QString::fromLatin1(zeroDate);
        }
    }
    if (!edtYear->GetAsString().isEmpty()) {
        sql += QStringLiteral(" ,l_year = ") + ColumnLiteral(false, edtYear->GetAsString());
    }
    if (!edtTimes->GetAsString().isEmpty()) {
        sql += QStringLiteral(" , l_times = ") + ColumnLiteral(false, edtTimes->GetAsString());
    }
    sql += QStringLiteral(" where vc_inter_code = ") + quoted(interCode) + u';';
    BondNotice = QStringLiteral("tbondproperty|") + interCode + QStringLiteral("|3");
}
