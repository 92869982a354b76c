// The option dialog's handlers, its OK steps and its history back-fill.
#include "basedata/derivatives/DerivativeLists.h"
#include "basedata/derivatives/contracts/ForeignContractControls.h"
#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "basedata/derivatives/contracts/OptionInfoEdit.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/Tabmem.h"

QString StrikeOfCode(const QString& code, const QString& exerciseMultiple) {
    qsizetype first = 0;
    while (first < code.size() && !code.at(first).isDigit()) {
        ++first;
    }
    bool isInteger = false;
    const qlonglong digits =
        first < code.size() - 2 ? code.mid(first, code.size() - 2 - first).toLongLong(&isInteger) : 0;
    bool isNumber = false;
    const double multiple = exerciseMultiple.toDouble(&isNumber);
    // A missing or zero multiple leaves the strike as it was.
    if (!isInteger || !isNumber || multiple == 0) {
        return QString();
    }
    QString strike = QString::number(double(digits) / multiple, 'g', 15);
    while (strike.startsWith(u'0')) {
        strike.remove(0, 1);
    }
    return strike;
}

QString WarrantTypeOfCode(const QString& code) {
    const QChar type = code.size() >= 2 ? code.at(code.size() - 2) : QChar();
    return QStringLiteral("ABCDEFGHIJKL").contains(type) && !type.isNull() ? QStringLiteral("1") : QStringLiteral("2");
}

void TOptionInfoEditForm::fmMarketChange() {
    fmKind->Refresh();
    ChooseItem(fmKind, 0);
    fmContract->SetMarkets(fmMarket->GetValue());
    fmContract->Refresh();
}

bool TOptionInfoEditForm::fmMarketExit() {
    edtDate->SetAsString(MarketRecordDate(fmMarket->GetValue()));
    return true;
}

void TOptionInfoEditForm::fmKindChange() {
    edtMultiplier->SetAsString(ExecuteSQL(QStringLiteral("select l_multiplicator from tfuturekind where l_kind_no=") +
                                          QString::number(fmKind->GetValue().toInt()))
                                   .toString());
    fmContract->Refresh();
}

bool TOptionInfoEditForm::fmKindExit() {
    FillKindCurrencies(fmKind->GetValue(), {fmCurrency, fmMarginCurrency, fmFeeCurrency});
    return true;
}

bool TOptionInfoEditForm::fmContractExit() {
    for (QWidget* derived :
         std::initializer_list<QWidget*>{cboWarrantType, edtMonth, edtMultiplier, edtExercisePrice}) {
        derived->setEnabled(false);
    }
    if (Mode == TEditMode::Modify) {
        return true;
    }
    edtInterCode->SetAsString(fmContract->GetInterCode());
    const QString code = fmContract->valueAsString().trimmed();
    if (code.isEmpty()) {
        return true;
    }
    const QString strike = StrikeOfCode(
        code, ExecuteSQL(QStringLiteral("select l_exercise_multipe from TMAVUFUTUREKIND where L_KIND_NO = ") +
                         QString::number(fmKind->GetValue().toInt()))
                  .toString());
    if (!strike.isEmpty()) {
        edtExercisePrice->SetAsString(strike);
    }
    cboWarrantType->setValueAsString(WarrantTypeOfCode(code));
    QString month;
    int lastTrade = 0;
    int delivery = 0;
    if (!TakeContractDates(fmKind->GetValue().toInt(), code, month, lastTrade, delivery)) {
        return false;
    }
    try {
        edtMonth->SetAsString(month);
        dtpExerciseDate->SetDateInt(delivery);
        dtpExpireDate->SetDateInt(delivery);
        dtpEndDate->SetDateInt(lastTrade);
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("取最后交易日或交割日默认值失败！"));
        return false;
    }
    return true;
}

bool TOptionInfoEditForm::fmTargetExit() {
    const QString code = fmTarget->GetInterCode();
    edtTargetCode->SetAsString(code);
    fmTargetType->Refresh();
    fmTargetType->SetValue(
        ExecuteSQL(QStringLiteral("select min(c_stock_type) from tstockinfo where vc_inter_code=") + QuotedStr(code))
            .toString());
    return true;
}

bool TOptionInfoEditForm::edtMonthExit() {
    return CheckContractMonth(edtMonth);
}

void TOptionInfoEditForm::DoAfterLoadRecord() {
    ShowLoadedContract(fmKind, DataSet, fmContract, fmMarket->GetValue(), edtInterCode->GetAsString());
}

void TOptionInfoEditForm::DoModifyInit() {
    for (QWidget* locked : std::initializer_list<QWidget*>{fmMarket, fmKind, fmContract}) {
        GreyControl(locked);
    }
    if (!edtTargetCode->GetAsString().isEmpty()) {
        fmTarget->SetInterCode(edtTargetCode->GetAsString());
        GreyControl(fmTarget);
    }
    if (!edtTargetType->GetAsString().isEmpty()) {
        fmTargetType->Refresh();
        fmTargetType->SetValue(edtTargetType->GetAsString());
    }
    for (QWidget* locked : std::initializer_list<QWidget*>{fmCurrency, fmMarginCurrency, fmFeeCurrency}) {
        GreyControl(locked);
    }
    FillKindCurrencies(fmKind->GetValue(), {fmCurrency, fmMarginCurrency, fmFeeCurrency});
}

void TOptionInfoEditForm::btnOkClick(QObject* sender) {
    const std::pair<QWidget*, const char*> required[] = {
        {fmMarket, "交易市场不能为空!"},       {fmKind, "期权品种不能为空!"},
        {edtMonth, "合约月份不能为空!"},       {edtMultiplier, "合约乘数不能为空!"},
        {cboWarrantType, "合约类别不能为空!"}, {edtExercisePrice, "行权价不能为空!"}};
    for (const auto& [control, message] : required) {
        if (qmControl(control)->valueAsString().trimmed().isEmpty()) {
            ShowInfoBox(QString::fromUtf8(message));
            SafeSetFocus(control);
            return;
        }
    }
    if (TimeToInt(dtpBeginTradeTime->DateTime().time()) >= TimeToInt(dtpEndTradeTime->DateTime().time())) {
        ShowInfoBox(QStringLiteral("开始交易时间必须小于结束交易时间!"));
        SafeSetFocus(dtpBeginTradeTime);
        return;
    }
    if (dtpStartDate->DateInt() >= dtpEndDate->DateInt()) {
        ShowInfoBox(QStringLiteral("首交易日必须小于最后交易日!"));
        SafeSetFocus(dtpStartDate);
        return;
    }
    edtTargetType->SetAsString(fmTargetType->GetValue());
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    RefreshContractStockInfo(edtInterCode->GetAsString());
}

int TOptionInfoEditForm::DoCheckInput() {
    return Mode != TEditMode::Add || ContractRowIsNew("TMAVUOPTIONPROPERTY", edtInterCode->GetAsString(),
                                                      "该条境外期权属性信息已存在,请重新录入!")
               ? 1
               : 0;
}

QString TOptionInfoEditForm::GetAddExtraSQL() {
    const QString market = fmMarket->GetValue();
    if (Mode != TEditMode::Add || MarketInfoA(market).vc_country_no == u"CN") {
        return QString();
    }
    QString upper = edtDate->GetAsString();
    if (upper.isEmpty() || upper == u"0") {
        upper = MarketLocalDate(market);
        // The copies are taken from the row written with this date and moved to the days they stand for.
        edtDate->SetAsString(upper);
    }
    return BuildHistoryBackfill({QStringLiteral("tmavuoptionproperty"), QStringLiteral("thismavuoptionproperty"),
                                 QStringLiteral("开始补期权历史信息"), QStringLiteral("补期权历史信息报错：")},
                                edtInterCode->GetAsString(), market, upper);
}
