// The margin page of the asset unit dialog: a margin unit's contract terms (tkrelasset), its debt row
// (tkrelcreditasset) and the copies of its currency's cash rows.
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "structure/AssetOpt.h"
#include "structure/common/AssetOptSQL.h"

namespace {

const QString kBlockTail = QStringLiteral(" commit; exception when others then rollback; raise; end; ");

QString code(const TQmComboBox* combo) {
    return combo->GetAsString();
}

QString quoted(const TQmComboBox* combo) {
    return QuotedStr(code(combo));
}

/// The broker list of custody type "1": foreign securities brokers signed for the fund or for all funds.
QString brokerListSQL(const QString& fundId) {
    return QStringLiteral("select a.vc_broker_no,a.vc_broker_name from tbroker a where a.c_type = '1' and "
                          "a.vc_country_no <> 'CN' and (instr(','||a.vc_sign_funds||',', ','||") +
           QuotedStr(fundId) + QStringLiteral("||',')>0 or instr(a.vc_sign_funds,'-1')>0 )");
}

} // namespace

void TfrmAssetOpt::buildMarginPage() {
    fmDicCurrency = new TfmListFrame(tsMarginAsset);
    cmbType = new TQmComboBox(tsMarginAsset);
    fmDicSourceNo = new TfmListFrame(tsMarginAsset);
    edtMarginRate = new TQmEdit(tsMarginAsset);
    edtCreditBalance = new TQmEdit(tsMarginAsset);
    edtTradeBalacne = new TQmEdit(tsMarginAsset);
    dtEndDate = new QDateEdit(tsMarginAsset);
    cmbInterstType = new TQmComboBox(tsMarginAsset);
    cmbInterstImpactCash = new TQmComboBox(tsMarginAsset);
    cmbInterstPayType = new TQmComboBox(tsMarginAsset);
    cmbPatDate = new TQmComboBox(tsMarginAsset);
    cmbMorgateType = new TQmComboBox(tsMarginAsset);
    cmbMorgateCalType = new TQmComboBox(tsMarginAsset);
    const struct {
        QWidget* control;
        const char* name;
        const char* caption;
    } fields[] = {{fmDicCurrency, "fmDicCurrency", nullptr},
                  {cmbType, "cmbType", "托管方式:"},
                  {fmDicSourceNo, "fmDicSourceNo", nullptr},
                  {edtMarginRate, "edtMarginRate", "账户信用融资比例(%):"},
                  {edtCreditBalance, "edtCreditBalance", "信用额度:"},
                  {edtTradeBalacne, "edtTradeBalacne", "交易额度:"},
                  {dtEndDate, "dtEndDate", "孖展合约到期日:"},
                  {cmbInterstType, "cmbInterstType", "利息计息方式:"},
                  {cmbInterstImpactCash, "cmbInterstImpactCash", "应计利息是否\n影响可用头寸:"},
                  {cmbInterstPayType, "cmbInterstPayType", "利息偿还方式:"},
                  {cmbPatDate, "cmbPatDate", "利息偿还日:"},
                  {cmbMorgateType, "cmbMorgateType", "担保品质押方式:"},
                  {cmbMorgateCalType, "cmbMorgateCalType", "担保品市值计算方式:"}};
    // Two columns of fields; a picker frame carries its caption itself.
    auto* layout = new QGridLayout(tsMarginAsset);
    int index = 0;
    for (const auto& item : fields) {
        item.control->setObjectName(QString::fromLatin1(item.name));
        const int row = index / 2;
        const int column = index % 2 * 2;
        if (item.caption == nullptr) {
            layout->addWidget(item.control, row, column, 1, 2);
        } else {
            layout->addWidget(new QLabel(QString::fromUtf8(item.caption), tsMarginAsset), row, column);
            layout->addWidget(item.control, row, column + 1);
        }
        ++index;
    }
    layout->setRowStretch(index / 2 + 1, 1);
    fmDicCurrency->SetCaption(QStringLiteral("账户币种:"));
    fmDicSourceNo->SetCaption(QStringLiteral("机构编号:"));
    fmDicCurrency->setAllowEmpty(false);
    fmDicSourceNo->setAllowEmpty(false);
    edtMarginRate->SetKind(heNumeric);
    edtMarginRate->SetNumericPrec(6);
    edtMarginRate->SetMax(999);
    for (TQmEdit* edit : {edtCreditBalance, edtTradeBalacne}) {
        edit->SetKind(heNumeric);
        edit->SetNumericPrec(2);
        edit->SetMax(1000000000);
    }
    for (TQmEdit* edit : {edtMarginRate, edtCreditBalance, edtTradeBalacne}) {
        edit->setAllowEmpty(false);
    }
    dtEndDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtEndDate->setDate(QDate::currentDate());
}

void TfrmAssetOpt::initMarginPage() {
    fmDicCurrency->SetDataSource(
        [] { return SelectPairs(QStringLiteral("select a.vc_currency_no,a.vc_currency_name from tcurrencyinfo a")); });
    fmDicCurrency->Refresh();
    cmbType->SetItems({QStringLiteral("1|券商托管"), QStringLiteral("2|托管行托管")});
    cmbInterstType->SetItems({QStringLiteral("1|负债汇总为账户币种计算利息"), QStringLiteral("2|负债按币种计算利息")});
    cmbInterstImpactCash->SetItems({QStringLiteral("1|影响头寸"), QStringLiteral("2|不影响头寸")});
    cmbInterstPayType->SetItems({QStringLiteral("1|按月偿还")});
    QStringList days;
    for (int day = 1; day <= 28; ++day) {
        days.append(QString::number(day));
    }
    cmbPatDate->SetItems(days);
    cmbMorgateType->SetItems({QStringLiteral("1|委托时"), QStringLiteral("2|成交时")});
    cmbMorgateCalType->SetItems({QStringLiteral("1|上日收盘价"), QStringLiteral("2|最新价")});
    for (TQmComboBox* combo : {cmbType, cmbInterstType, cmbInterstImpactCash, cmbInterstPayType, cmbPatDate,
                               cmbMorgateType, cmbMorgateCalType}) {
        combo->SetItemIndex(0);
    }
    cmbTypeChange();
}

void TfrmAssetOpt::connectMarginRules() {
    fmDicCurrency->setOnChange(reported([this] { fmDicCurrencyChange(); }));
    cmbType->setOnChange(reported([this] { cmbTypeChange(); }));
}

void TfrmAssetOpt::cmbTypeChange() {
    const QString sql = code(cmbType) == u"1" ? brokerListSQL(m_fundId)
                                              : QStringLiteral("select a.l_bank_no,a.vc_bank_name from tbankinfo a");
    fmDicSourceNo->SetDataSource([sql] { return SelectPairs(sql); });
    fmDicSourceNo->Refresh();
}

bool TfrmAssetOpt::fmdicCreditValidate() {
    fmdctnryDicCurrencyNo->hide();
    showMarginTabs(false);
    const QString credit = fmdicCredit->GetValue();
    if (credit == u"B" && fmdctFuture->GetValue() != u"0" && fmDictInvArea->GetValue() == u"2") {
        fmdctnryDicCurrencyNo->show();
        return true;
    }
    if (credit != u"C") {
        return true;
    }
    const auto query = ExecuteSQLQuery(
        QStringLiteral(" select a.l_fund_id,a.l_asset_id from tasset a where a.c_credit_asset='C' and a.l_fund_id=") +
        m_fundId);
    if (!query->Eof() && query->Fields(1)->AsString() != Key) {
        ShowInfoBox(QStringLiteral("系统暂不支持1个产品下维护多个孖展资产单元"));
        return false;
    }
    showMarginTabs(true);
    cmbTypeChange();
    pgcBase->setCurrentWidget(tsMarginAsset);
    return true;
}

void TfrmAssetOpt::fmDicCurrencyChange() {
    const bool traded =
        ExecuteSQL(QStringLiteral("select count(*) from tkrelcreditdetail a where a.l_asset_id = ") + Key).toInt() > 0;
    fmDicCurrency->setEnabled(!traded);
    fmDicCurrency->SetReadOnly(traded);
}

void TfrmAssetOpt::loadMarginAsset() {
    showMarginTabs(true);
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral("select * from  tkrelasset where l_asset_id =") + Key);
    query.Open();
    if (query.Eof()) {
        // A margin unit without its terms opens with the defaults; the save creates its row.
        cmbTypeChange();
        return;
    }
    const auto text = [&query](const char* name) { return query.FieldByName(QString::fromLatin1(name))->AsString(); };
    fmDicCurrency->SetValue(text("vc_currency_no"));
    cmbType->setValueAsString(text("c_type"));
    cmbTypeChange();
    fmDicSourceNo->SetValue(text("vc_source_no"));
    edtMarginRate->SetAsString(
        GeneralFloatText(query.FieldByName(QStringLiteral("en_asset_margin_rate"))->AsFloat() * 100));
    edtCreditBalance->SetAsString(text("en_credit_balance"));
    edtTradeBalacne->SetAsString(text("en_trade_quota"));
    const QDate end = DateIntToDate(text("l_margin_end_date").toInt());
    if (end.isValid()) {
        dtEndDate->setDate(end);
    }
    cmbInterstType->setValueAsString(text("c_interest_cal_type"));
    cmbInterstImpactCash->setValueAsString(text("c_interest_impact_cash"));
    cmbInterstPayType->setValueAsString(text("c_interest_pay_type"));
    cmbPatDate->setValueAsString(text("l_pay_date"));
    cmbMorgateType->setValueAsString(text("c_stock_mortgage_type"));
    cmbMorgateCalType->setValueAsString(text("c_mortgage_cal_type"));
    query.Close();
}

void TfrmAssetOpt::saveMargin() {
    const QString fundId = fmFund->GetValue();
    const bool hasTerms =
        ExecuteSQL(QStringLiteral("select count(*) from tkrelasset a where a.l_asset_id =") + Key).toInt() > 0;
    if (fmdicCredit->GetValue() != u"C") {
        const bool traded =
            ExecuteSQL(QStringLiteral("select count(*) from tkrelcreditdetail a where a.l_asset_id = ") + Key).toInt() >
            0;
        if (Mode == TEditMode::Modify && hasTerms && !traded) {
            runBlock(QStringLiteral(" delete from tkrelasset where l_asset_id =") + Key + u';' +
                         QStringLiteral(" delete from tkrelcreditasset where l_asset_id =") + Key + u';',
                     QStringLiteral("孖展资产单元"));
        }
        return;
    }
    const QString currency = QuotedStr(fmDicCurrency->GetValue());
    const QString rate = GeneralFloatText(edtMarginRate->GetAsFloat() / 100);
    const QString credit = SQLFloatLiteral(edtCreditBalance->GetAsFloat());
    const QString quota = SQLFloatLiteral(edtTradeBalacne->GetAsFloat());
    const QString payDay = SQLFloatLiteral(code(cmbPatDate).toDouble());
    const QString endDate = dtEndDate->date().toString(QStringLiteral("yyyyMMdd"));
    QString dayCopy;
    QString fundCopy;
    if (Mode == TEditMode::Add || hasTerms) {
        addMarginTassetDay(dayCopy);
        addMarginFundAsset(fundCopy);
    }
    if (Mode == TEditMode::Modify && hasTerms) {
        runBlock(QStringLiteral(" update tkrelasset  set  vc_currency_no =") + currency + QStringLiteral(", ") +
                     QStringLiteral(" c_type =") + quoted(cmbType) + QStringLiteral(", ") +
                     QStringLiteral(" vc_source_no =") + QuotedStr(fmDicSourceNo->GetValue()) + QStringLiteral(", ") +
                     QStringLiteral(" en_asset_margin_rate =") + rate + QStringLiteral(", ") +
                     QStringLiteral(" en_credit_balance =") + credit + QStringLiteral(", ") +
                     QStringLiteral(" en_trade_quota =") + quota + QStringLiteral(", ") +
                     QStringLiteral(" l_margin_end_date =") + endDate + QStringLiteral(", ") +
                     QStringLiteral(" c_interest_cal_type =") + quoted(cmbInterstType) + QStringLiteral(", ") +
                     QStringLiteral(" c_interest_impact_cash =") + quoted(cmbInterstImpactCash) + QStringLiteral(", ") +
                     QStringLiteral(" c_interest_pay_type =") + quoted(cmbInterstPayType) + QStringLiteral(", ") +
                     QStringLiteral(" l_pay_date =") + payDay + QStringLiteral(", ") +
                     QStringLiteral(" c_stock_mortgage_type =") + quoted(cmbMorgateType) + QStringLiteral(", ") +
                     QStringLiteral(" c_mortgage_cal_type =") + quoted(cmbMorgateCalType) +
                     QStringLiteral(" where l_asset_id =") + Key + u';' + QStringLiteral("update tkrelcreditasset ") +
                     QStringLiteral("set vc_currency_no =") + currency + QStringLiteral(" where l_asset_id =") + Key +
                     u';' + dayCopy + fundCopy,
                 QStringLiteral("孖展资产单元"));
        return;
    }
    const QString businessDate =
        ExecuteSQL(QStringLiteral("select l_business_date  from tfundinfo where l_fund_id =") + fundId).toString();
    const QString blank = Mode == TEditMode::Modify ? QStringLiteral(" ") : QString();
    runBlock(QStringLiteral(" insert into tkrelasset  (l_asset_id, vc_currency_no, c_type, vc_source_no, "
                            "en_asset_margin_rate, en_credit_balance, en_trade_quota, l_margin_end_date, "
                            "c_interest_cal_type, c_interest_impact_cash, c_interest_pay_type, l_pay_date, "
                            "c_stock_mortgage_type, c_mortgage_cal_type)  values (") +
                 Key + QStringLiteral(", ") + currency + QStringLiteral(", ") + quoted(cmbType) + QStringLiteral(", ") +
                 QuotedStr(fmDicSourceNo->GetValue()) + QStringLiteral(", ") + rate + QStringLiteral(", ") + credit +
                 QStringLiteral(", ") + quota + QStringLiteral(", ") + endDate + QStringLiteral(", ") +
                 quoted(cmbInterstType) + QStringLiteral(", ") + quoted(cmbInterstImpactCash) + QStringLiteral(", ") +
                 quoted(cmbInterstPayType) + QStringLiteral(", ") + payDay + QStringLiteral(", ") +
                 quoted(cmbMorgateType) + QStringLiteral(", ") + quoted(cmbMorgateCalType) + QStringLiteral(");") +
                 blank + QStringLiteral("insert into tkrelcreditasset") + blank +
                 QStringLiteral("(l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_debt, en_current_debt, "
                                "en_daily_debt_interest, en_unsettle_debt_interest, en_frozen_interest, "
                                "en_sum_debt_interest, en_unsettle_buy_balance, en_unsettle_sale_balance)") +
                 blank + QStringLiteral("values(") + Key + QStringLiteral(", ") + currency + QStringLiteral(", ") +
                 fundId + QStringLiteral(", ") + businessDate + QStringLiteral(",") +
                 QStringLiteral("0,0,0,0,0,0,0,0") + QStringLiteral(");") + dayCopy + fundCopy,
             QStringLiteral("孖展资产单元"));
}

void TfrmAssetOpt::addMarginTassetDay(QString& sql) {
    sql.clear();
    const QString fundId = fmFund->GetValue();
    const QString fundCurrency =
        ExecuteSQL(QStringLiteral("select vc_currency_no  from tfundinfo where l_fund_id =") + fundId).toString();
    const QString currency = fmDicCurrency->GetValue();
    if (currency == fundCurrency || ExecuteSQL(QStringLiteral("select count(*)  from TASSETDAY where l_asset_id =") +
                                               Key + QStringLiteral(" and vc_currency_no = ") + QuotedStr(currency))
                                            .toInt() > 0) {
        return;
    }
    const QString columns = ExecuteSQL(QStringLiteral("select sf_Z9_concat(column_name) from user_tab_columns where "
                                                      "table_name = 'TASSETDAY' and column_name <> 'VC_CURRENCY_NO'"))
                                .toString();
    sql = QStringLiteral("insert into TASSETDAY (VC_CURRENCY_NO, ") + columns + QStringLiteral(") ") +
          QStringLiteral("select ") + QuotedStr(currency) + QStringLiteral(",") + columns +
          QStringLiteral(" from TASSETDAY where l_asset_id = ") + Key + QStringLiteral(" and VC_CURRENCY_NO = ") +
          QuotedStr(fundCurrency) + u';';
    WriteLogLine(QStringLiteral("插入孖展账户币种的tassetday的sql语句 : ") + sql);
}

void TfrmAssetOpt::addMarginFundAsset(QString& sql) {
    sql.clear();
    const QString fundId = fmFund->GetValue();
    const QString currency = fmDicCurrency->GetValue();
    if (ExecuteSQL(QStringLiteral("select count(*)  from tfundasset where l_fund_id =") + fundId +
                   QStringLiteral(" and vc_currency_no = ") + QuotedStr(currency))
            .toInt() > 0) {
        return;
    }
    const QString condition = QStringLiteral(" from user_tab_columns where table_name = 'TFUNDASSET' and column_name "
                                             "not in ('L_DATE', 'L_FUND_ID', 'VC_CURRENCY_NO')");
    const QString columns = ExecuteSQL(QStringLiteral("select sf_Z9_concat(column_name)") + condition).toString();
    const QString types = ExecuteSQL(QStringLiteral("select sf_Z9_concat(data_type)") + condition).toString();
    const QString businessDate =
        ExecuteSQL(QStringLiteral("select l_business_date  from tfundinfo where l_fund_id =") + fundId).toString();
    sql = QStringLiteral("insert into TFUNDASSET (L_DATE, L_FUND_ID, VC_CURRENCY_NO, ") + columns +
          QStringLiteral(") ") + QStringLiteral("values(") + businessDate + QStringLiteral(",") + fundId +
          QStringLiteral(",") + QuotedStr(currency) + QStringLiteral(",") + FundAssetDefaultValues(types) +
          QStringLiteral(");");
    WriteLogLine(QStringLiteral("插入孖展基金币种的tfundasset的sql语句 : ") + sql);
}
