/*
 * Edits one fee setting: the keys that say which trades it applies to, and the rates and limits
 * that are charged. Changes cascade through the pickers: the company sets the funds, the fund and
 * the market set the seats, the market sets classes, directions, brokers and kinds, and the stock
 * type sets the calculation mode and the kinds. The kind or the stock code then determines the fee
 * currency, which appears in the captions. Rates are stored as fractions but entered in per mille
 * or percent, so DoAfterLoadRecord and DoBeforeSave must stay exact opposites. btnOkClick runs the
 * checks before the template saves.
 */
#include "basedata/derivatives/fees/BackFeeEdit.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>

#include "basedata/derivatives/fees/BackFeeLists.h"
#include "common/comm/qmComm.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateLayout.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Seat ids that refreshSeats leaves out of the market's seat list. The ids are separated by commas
// without blanks, because the filter looks for an id between two commas.
const char* const kPseudoSeats = "SEAT3,SEAT4,SEAT7,SEAT9,SEATk";

// Picker items have the form code|name; this one has the "any" value as its code.
QString anyItem(const char* name) {
    return QLatin1String(kFeeAnyValue) + u'|' + QString::fromUtf8(name);
}

/// An amount edit: 2 decimals, thousands separators, at most `max`.
void setAmountEdit(TQmEdit* edit, double max, const char* value) {
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(2);
    edit->SetThousandSep(true);
    edit->SetMax(max);
    edit->SetAsString(QLatin1String(value));
}

/// A rate entered in per mille: at most 1000, 11 characters, required.
void setPerMilleEdit(TQmEdit* edit) {
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(5);
    edit->SetMax(1000);
    edit->SetMaxLength(11);
    edit->setAllowEmpty(false);
    edit->SetAsString(QStringLiteral("0"));
}

/// The edit's text times 10^power, the empty text left as it is.
void shiftEdit(TQmEdit* edit, int power) {
    // The empty text has to stay empty because a preferential rate may be left out, and "not
    // given" is not the same as a rate of 0. With power 3 the text 0.0003 becomes 0.3, with power
    // -3 it goes back.
    const QString text = edit->GetAsString();
    if (!text.isEmpty()) {
        edit->SetAsString(ShiftDecimal(text, power));
    }
}

/// The value of a preferential rate is a number from 0 to `max`; `maxIncluded` tells whether `max` itself is.
bool preferenceValid(const TQmEdit* edit, double max, bool maxIncluded) {
    const QString text = edit->GetAsString().trimmed();
    if (text.isEmpty()) {
        return true;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0 && (maxIncluded ? value <= max : value < max);
}

/// The row label of a field in its form layout, with the unit after the caption.
void setUnit(QWidget* field, const char* caption, const QString& unit) {
    // The label is found through the form layout of the field's direct parent, so this works for
    // fields added to a row themselves. A field wrapped together with a unit has another parent,
    // and nothing happens then. The caption "最高费用" with the unit USD gives "最高费用(USD):".
    if (auto* layout = qobject_cast<QFormLayout*>(field->parentWidget()->layout())) {
        if (auto* label = qobject_cast<QLabel*>(layout->labelForField(field))) {
            label->setText(QString::fromUtf8(caption) + u'(' + unit + QStringLiteral("):"));
        }
    }
}

} // namespace

// The rate controls have pnlRates as their parent, so that member must be declared before them:
// members are initialised in the order of their declaration, not in the order of this list. The
// chosen stock code reaches vc_inter_code through the hidden QmEdtInterCode, not through the
// visible picker.
TBackFeeEditForm::TBackFeeEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmdctorgid(NewBoundControl<TfmListFrame>(pnlCtl, "fmdctorgid", "L_ORG_ID")),
      fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "l_fund_id")),
      fmCombi1(NewBoundControl<TfmListFrame>(pnlCtl, "fmCombi1", "l_combi_id||2")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmdicbusin_class(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicbusin_class", "c_busin_class")),
      fmDicfee(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicfee", "c_fee_type")),
      fmdicentrustdirection(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicentrustdirection", "c_entrust_direction")),
      fmStockType(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType", "c_stock_type")),
      fmDicKindNo(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicKindNo", "l_kind_no")),
      fmStockCode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode", "")),
      fmFeeCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmFeeCurrency", "")),
      cboStockCount(NewBoundControl<TQmComboBox>(pnlCtl, "cboStockCount", "c_stock_count")),
      QmEdtEnMax(NewBoundControl<TQmEdit>(pnlCtl, "QmEdtEnMax", "en_max")),
      QmEdtEnMin(NewBoundControl<TQmEdit>(pnlCtl, "QmEdtEnMin", "en_min")),
      dicBroker(NewBoundControl<TfmListFrame>(pnlCtl, "dicBroker", "vc_broker_no")),
      dicLaunch(NewBoundControl<TfmListFrame>(pnlCtl, "dicLaunch", "C_LAUNCH_FLAG")),
      cboDMA(NewBoundControl<TQmComboBox>(pnlCtl, "cboDMA", "C_DMA")),
      cmbPrecisionType(NewBoundControl<TQmComboBox>(pnlCtl, "cmbPrecisionType", "C_FEE_PRECISION_TYPE")),
      pnlRates(new QFrame(pnlCtl)),
      edtAmountRatio(NewBoundControl<TQmEdit>(pnlRates, "edtAmountRatio", "EN_AMOUNT_RATIO")),
      edtPREFERENCE_AMOUNT_RATIO(
          NewBoundControl<TQmEdit>(pnlRates, "edtPREFERENCE_AMOUNT_RATIO", "EN_PREFERENCE_AMOUNT_RATIO")),
      QmEdtbalance(NewBoundControl<TQmEdit>(pnlRates, "QmEdtbalance", "en_balance_ratio")),
      edtPREFERENCE_BALANCE_RATIO(
          NewBoundControl<TQmEdit>(pnlRates, "edtPREFERENCE_BALANCE_RATIO", "EN_PREFERENCE_BALANCE_RATIO")),
      QmEdtface(NewBoundControl<TQmEdit>(pnlRates, "QmEdtface", "en_face_value_ratio")),
      QmEdtMax(NewBoundControl<TQmEdit>(pnlRates, "QmEdtMax", "en_maximum_fee")),
      QmEdtMin(NewBoundControl<TQmEdit>(pnlRates, "QmEdtMin", "en_minimum_fee")),
      fmDicshare(NewBoundControl<TfmListFrame>(pnlRates, "fmDicshare", "c_share_flag")),
      fmDicCalcMode(NewBoundControl<TfmListFrame>(pnlRates, "fmDicCalcMode", "c_calc_mode")),
      fmdctnryctargettype(NewBoundControl<TfmListFrame>(pnlRates, "fmdctnryctargettype", "vc_target_type")),
      fmSeat(NewBoundControl<TfmListFrame>(pnlCtl, "fmSeat", "vc_seat_id")),
      fmStockHolder(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockHolder", "vc_stockholder_id")),
      QmEdtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "QmEdtInterCode", "vc_inter_code")),
      QmDTPModifyDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "QmDTPModifyDate", "l_modify_date")),
      cbbCloseDirection(NewBoundControl<TQmComboBox>(pnlCtl, "cbbCloseDirection", "c_close_direction")),
      lblDMA(new QLabel(QStringLiteral("委托处理方式:"), pnlCtl)) {
    setObjectName(QStringLiteral("BackFeeEditForm"));
    // An operator of company "0" sees all companies; any other operator gets just the one that his
    // own toperator row points to.
    fmdctorgid->SetDataSource([] {
        return SelectPairs(
            FeeOperatorOrg() == u"0"
                ? QStringLiteral("select l_org_id, VC_ORG_NAME from TORGANIZATIONINFO order by  l_org_id")
                : QStringLiteral("select a.l_org_id, a.VC_ORG_NAME from TORGANIZATIONINFO a , toperator "
                                 "b where a.l_org_id = b.l_org_id and b.l_operator_no= ") +
                      ColumnLiteral(false, GetLoginOperNo()));
    });
    fmMarket->SetDataSource([] { return MarketPairs(); });
    fmDicfee->SetDataSource([] { return DictionaryPairs(10028); });
    fmDicshare->SetDataSource([] { return DictionaryPairs(10047); });
    // The source reads fmMarket when the list is refreshed, so the market must be set before that.
    // The same holds for the directions below.
    fmStockType->SetDataSource([this] { return StockTypePairs(fmMarket->GetValue()); });
    fmFeeCurrency->SetDataSource([] {
        return SelectPairs(QStringLiteral(
            "select a.vc_currency_no,a.vc_currency_name from tcurrencyinfo a order by a.vc_currency_no"));
    });
    // The user cannot choose the currency: fmDicKindNoChange and fmStockCodeValidate set it from
    // the kind or the stock code.
    fmFeeCurrency->SetReadOnly(true);
    fmdicentrustdirection->SetDataSource([this] {
        auto pairs = EntrustDirectionPairs(fmMarket->GetValue(), QString());
        // The added "!" entry stands for a setting that applies whatever the direction is; it is
        // also the value chosen after each market change.
        pairs.prepend({QStringLiteral("!"), QStringLiteral("不区分方向")});
        return pairs;
    });
    dicLaunch->SetDataSource([] {
        auto pairs = DictionaryPairs(10088, QStringLiteral("1,A,B,C"));
        pairs.prepend({QStringLiteral("0"), QStringLiteral("不区分方式")});
        return pairs;
    });
    fmDicCalcMode->SetItems({QStringLiteral("0|全价"), QStringLiteral("1|净价")});
    fmdctnryctargettype->SetItems({QStringLiteral("0|缺省")});
    cmbPrecisionType->SetItems({QStringLiteral("1|2位小数四舍五入"), QStringLiteral("2|2位小数向上圆整"),
                                QStringLiteral("3|2位小数向下圆整")});
    cbbCloseDirection->SetItems({QStringLiteral("0|不区分"), QStringLiteral("1|平今"), QStringLiteral("2|平昨")});
    cboStockCount->SetItems({QStringLiteral("1|    单券")});
    fmStockCode->SetCodeLength(20);
    fmStockCode->SetCheckExist(true);
    setAmountEdit(QmEdtEnMax, 99999999999999.99, "999999999999.99");
    setAmountEdit(QmEdtEnMin, 99999999999999.99, "0");
    QmEdtEnMax->setAllowEmpty(false);
    QmEdtEnMin->setAllowEmpty(false);
    setAmountEdit(QmEdtMax, 9999999999.99, "0");
    setAmountEdit(QmEdtMin, 9999999999.99, "0");
    QmEdtMax->SetMaxLength(13);
    QmEdtMin->SetMaxLength(13);
    // This field takes either a ratio or an amount, so it is stored as entered. Unlike the per
    // mille rates it is not shifted on load or save, and therefore needs all 8 decimals on the
    // screen.
    edtAmountRatio->SetKind(heNumeric);
    edtAmountRatio->SetNumericPrec(8);
    edtAmountRatio->SetMax(99999999.99999999);
    edtAmountRatio->SetAsString(QStringLiteral("0"));
    edtAmountRatio->setToolTip(QStringLiteral("比例：直接填入对应比例，如 0.003；\n金额：直接填入对应金额，如 5"));
    setPerMilleEdit(QmEdtbalance);
    setPerMilleEdit(QmEdtface);
    // These controls stay out of the layout and out of sight but still hold values of the record:
    // the seat and the holder get their defaults in applySeatDefaults, the date is set when a
    // record is added or modified.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{fmSeat, fmStockHolder, QmEdtInterCode, QmDTPModifyDate, cbbCloseDirection}) {
        hidden->hide();
    }
    DisableControls({fmSeat, fmStockHolder, QmEdtInterCode, QmDTPModifyDate});

    fmMarket->setOnChange([this] { fmMarketChange(); });
    fmFund->setOnChange([this] { fmFundChange(); });
    fmdctorgid->setOnChange([this] { fmdctorgidChange(); });
    fmStockType->setOnChange([this] { fmStockTypeChange(); });
    fmDicKindNo->setOnChange([this] { fmDicKindNoChange(); });
    fmFeeCurrency->setOnChange([this] { fmFeeCurrencyChange(); });
    fmStockCode->setOnValidate([this] { return fmStockCodeValidate(); });
    QmEdtEnMin->setOnValidate([this] { return QmEdtEnMinValidate(); });
    // The maximum triggers the same check as the minimum, so the pair is compared whichever of the
    // two is edited. The fee limits below work the same way.
    QmEdtEnMax->setOnChange([this] { QmEdtEnMinValidate(); });
    QmEdtMin->setOnValidate([this] { return QmEdtMinValidate(); });
    QmEdtMax->setOnChange([this] { QmEdtMinValidate(); });
    edtPREFERENCE_BALANCE_RATIO->setOnValidate([this] { return PreferenceBalanceValidate(); });
    edtPREFERENCE_AMOUNT_RATIO->setOnValidate([this] { return PreferenceAmountValidate(); });
    // The way back from the hidden field to the visible picker, for when the field is written by
    // something else; fmStockCodeValidate does the opposite direction.
    QmEdtInterCode->setOnChange([this] { fmStockCode->SetInterCode(QmEdtInterCode->GetAsString()); });

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("公司序号:"), fmdctorgid);
    layout->addRow(GetFundCaption() + QStringLiteral("名称:"), fmFund);
    layout->addRow(GetCombiCaption() + QStringLiteral("编号:"), fmCombi1);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("业务分类:"), fmdicbusin_class);
    layout->addRow(QStringLiteral("收费类别:"), fmDicfee);
    layout->addRow(QStringLiteral("委托方向:"), fmdicentrustdirection);
    layout->addRow(QStringLiteral("证券类别:"), fmStockType);
    layout->addRow(QStringLiteral("衍生品品种:"), fmDicKindNo);
    layout->addRow(QStringLiteral("证券代码:"), fmStockCode);
    layout->addRow(QStringLiteral("费用币种:"), fmFeeCurrency);
    layout->addRow(QStringLiteral("质押券个数:"), cboStockCount);
    layout->addRow(QStringLiteral("金额区间最大(元):"), QmEdtEnMax);
    layout->addRow(QStringLiteral("金额区间最小(元):"), QmEdtEnMin);
    layout->addRow(QStringLiteral("券商编号:"), dicBroker);
    layout->addRow(QStringLiteral("委托方式:"), dicLaunch);
    layout->addRow(lblDMA, cboDMA);
    layout->addRow(QStringLiteral("费用精度类型:"), cmbPrecisionType);
    // The frame takes a whole row and has its own form layout. setUnit depends on this: it finds
    // the captions of QmEdtMax and QmEdtMin in the layout of pnlRates, not in that of pnlCtl.
    layout->addRow(pnlRates);
    auto* rates = new QFormLayout(pnlRates);
    rates->setContentsMargins(0, 0, 0, 0);
    rates->addRow(QStringLiteral("成交数量比例/金额:"), edtAmountRatio);
    rates->addRow(QStringLiteral("优惠后成交数量比例:"),
                  WithUnit(this, edtPREFERENCE_AMOUNT_RATIO, QStringLiteral("% ")));
    rates->addRow(QStringLiteral("成交金额比例:"), WithUnit(this, QmEdtbalance, QStringLiteral("‰")));
    rates->addRow(QStringLiteral("优惠后成交金额比例:"),
                  WithUnit(this, edtPREFERENCE_BALANCE_RATIO, QStringLiteral("‰")));
    rates->addRow(QStringLiteral("成交面值比例:"), WithUnit(this, QmEdtface, QStringLiteral("‰")));
    rates->addRow(QStringLiteral("最高费用(元):"), QmEdtMax);
    rates->addRow(QStringLiteral("最低费用(元):"), QmEdtMin);
    rates->addRow(QStringLiteral("分合标志:"), fmDicshare);
    rates->addRow(QStringLiteral("费用计算模式:"), fmDicCalcMode);
    rates->addRow(QStringLiteral("标的券类型:"), fmdctnryctargettype);
}

// The lists are filled before the defaults are chosen, so that each default meets an existing
// item. Where the lists depend on another control, that control comes first.
void TBackFeeEditForm::DoFormInit() {
    QmEdtEnMax->SetMax(99999999999999.99);
    QmEdtEnMin->SetMax(99999999999999.99);
    QmEdtMax->SetMax(9999999999.99);
    QmEdtMin->SetMax(9999999999.99);
    edtAmountRatio->SetMax(99999999.99999999);
    // fmMarket stands first because the sources of fmStockType and fmdicentrustdirection read its
    // value.
    for (TfmListFrame* picker :
         {fmMarket, fmFeeCurrency, fmDicfee, fmDicshare, fmStockType, fmdicentrustdirection, dicLaunch, fmdctorgid}) {
        picker->Refresh();
    }
    fmCombi1->SetItems(FeeCombiItems(QString()));
    fmCombi1->SetValue(QStringLiteral("-1"));
    // Parameter 61046 governs the combination picker: with 1 it is greyed here, with 2 it opens
    // only once a fund is chosen (see fmFundChange), with other values it stays open.
    if (GetSysParameter(61046, QVariant(0)).toInt() == 1) {
        GreyControl(fmCombi1);
    }
    fmFund->SetItems(FeeFundItems());
    fmFund->SetValue(QStringLiteral("-1"));
    applySeatDefaults();
    dicBroker->SetItems({QStringLiteral("0|缺省券商")});
    dicBroker->SetValue(QStringLiteral("0"));
    dicLaunch->SetValue(QStringLiteral("0"));
    cboDMA->SetItems({QStringLiteral("0|不区分处理方式"), QStringLiteral("1|DMA方式"), QStringLiteral("2|非DMA方式")});
    cboDMA->SetItemIndex(0);
    fmDicCalcMode->SetValue(QStringLiteral("0"));
    cbbCloseDirection->SetItemIndex(0);
    fmdctnryctargettype->SetValue(QStringLiteral("0"));
    cmbPrecisionType->SetItemIndex(0);
    // The head company "0" is chosen; an operator of another company sees only his own, which is then chosen.
    fmdctorgid->SetValue(FeeOperatorOrg() == u"0" ? QStringLiteral("0")
                                                  : fmdctorgid->Items().value(0).section(u'|', 0, 0));
}

// Sets the starting values of a new setting. The market comes first, as the lists and defaults of
// many other controls follow from it.
void TBackFeeEditForm::DoAddInit() {
    fmCombi1->SetValue(QStringLiteral("-1"));
    fmMarket->SetValue(QStringLiteral("H"));
    // Rebuilds the lists that depend on the market before the remaining defaults are set; values
    // set earlier for the broker, the launch mode or the direction would be overwritten by it.
    fmMarketChange();
    fmDicfee->SetValue(QStringLiteral("1"));
    fmDicshare->SetValue(QStringLiteral("1"));
    QmDTPModifyDate->SetDateInt(GetBusinessDate());
    QmEdtbalance->SetNumericPrec(5);
    QmEdtface->SetNumericPrec(5);
    cboStockCount->SetItems({QStringLiteral("1|    单券")});
    cboStockCount->SetItemIndex(0);
    // Only the single-bond item exists at this point; fmStockTypeChange opens the choice for the
    // one market and type that allow it.
    GreyControl(cboStockCount);
    fmdicentrustdirection->SetValue(QStringLiteral("!"));
}

// The controls greyed here identify the setting, so they cannot change once it exists; the rates
// and limits stay open. The modify date moves to the current business date.
void TBackFeeEditForm::DoModifyInit() {
    QmDTPModifyDate->SetDateInt(GetBusinessDate());
    for (QWidget* key : std::initializer_list<QWidget*>{
             fmFund, fmMarket, fmSeat, fmStockHolder, fmDicfee, fmStockType, fmStockCode, fmdicbusin_class,
             cboStockCount, fmdicentrustdirection, dicBroker, dicLaunch, cboDMA, cmbPrecisionType}) {
        GreyControl(key);
    }
    // The rounding rule of an existing setting stays as it is.
    cmbPrecisionType->setEnabled(false);
}

void TBackFeeEditForm::DoAfterLoadRecord() {
    for (TQmEdit* perMille : {QmEdtbalance, QmEdtface}) {
        const QString stored = perMille->GetAsString();
        perMille->SetNumericPrec(5);
        perMille->SetAsString(ShiftDecimal(stored, 3));
    }
    edtAmountRatio->SetNumericPrec(8);
    shiftEdit(edtPREFERENCE_BALANCE_RATIO, 3);
    shiftEdit(edtPREFERENCE_AMOUNT_RATIO, 2);
    fmStockCode->SetInterCode(QmEdtInterCode->GetAsString());
    // The picker follows the enabled state of the hidden field it stands for, and is greyed when
    // that field is disabled.
    fmStockCode->setEnabled(QmEdtInterCode->isEnabled());
    if (!fmStockCode->isEnabled()) {
        GreyControl(fmStockCode);
    }
}

// Decides which controls stay open when a record is checked. The key controls are greyed first;
// without Param30101 the remaining selection controls follow and nothing is opened again. With it,
// the input flag decides: "1" reopens the keys, "2" and "3" lock further controls, and another
// flag leaves just the keys greyed.
void TBackFeeEditForm::DoCheckInit() {
    const QList<QWidget*> keys{fmFund, fmMarket, fmSeat, fmStockHolder, fmDicfee, fmStockType};
    for (QWidget* key : keys) {
        GreyControl(key);
    }
    if (!Param30101) {
        for (QWidget* shown : std::initializer_list<QWidget*>{fmStockCode, fmDicshare, fmdicbusin_class, cboStockCount,
                                                              fmdicentrustdirection, dicBroker, dicLaunch, cboDMA}) {
            GreyControl(shown);
        }
        return;
    }
    const QString flag = GetInputFlag();
    if (flag == u"1") {
        fmStockCode->setEnabled(true);
        for (QWidget* key : keys) {
            key->setEnabled(true);
            // Enabling alone would leave the changed colours in place; the empty palette brings
            // back the inherited ones.
            key->setPalette(QPalette());
        }
    } else if (flag == u"2") {
        fmStockCode->setEnabled(false);
        // Read-only here instead of greyed, so the value cannot be changed but the control keeps
        // its normal look.
        fmDicshare->SetReadOnly(true);
        for (QWidget* shown : std::initializer_list<QWidget*>{fmdicbusin_class, cboStockCount, fmdicentrustdirection,
                                                              dicBroker, dicLaunch, cboDMA}) {
            GreyControl(shown);
        }
    } else if (flag == u"3") {
        fmStockCode->setEnabled(false);
        GreyControl(fmdicbusin_class);
        GreyControl(cboStockCount);
    }
}

// Turns the entered units back into the stored fractions, the reverse of DoAfterLoadRecord. A new
// rate field with a unit has to be added to both methods, or its value would change by the factor
// at each load and save.
void TBackFeeEditForm::DoBeforeSave() {
    for (TQmEdit* perMille : {QmEdtbalance, QmEdtface}) {
        const QString entered = perMille->GetAsString();
        // The precision goes up before the shifted text is set: three more places are needed, as
        // 0.00125 per mille becomes 0.00000125, which has 8 decimals.
        perMille->SetNumericPrec(8);
        perMille->SetAsString(ShiftDecimal(entered, -3));
    }
    shiftEdit(edtPREFERENCE_BALANCE_RATIO, -3);
    shiftEdit(edtPREFERENCE_AMOUNT_RATIO, -2);
}

// The checks stop at the first failure, so the user gets one message at a time and the form stays
// open for correction. The stock code comes last and only when the picker is enabled; its check
// also writes the hidden code field, which must happen before the template's OK.
void TBackFeeEditForm::btnOkClick(QObject* sender) {
    if (!QmEdtEnMinValidate() || !QmEdtMinValidate() || !PreferenceBalanceValidate() || !PreferenceAmountValidate() ||
        (fmStockCode->isEnabled() && !fmStockCodeValidate())) {
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

// Tells whether the market has derivative kinds, by looking for a kind number in its trade date
// table. An empty result converts to 0 and counts as none, as does a kind number of 0.
bool TBackFeeEditForm::marketHasKinds() const {
    return ExecuteSQL(QStringLiteral("select a.l_kind_no from tmavumarkettradedate a where a.c_market_no =") +
                      QuotedStr(fmMarket->GetValue()))
               .toInt() != 0;
}

// Fills the kind picker for the current market and stock type. A market without kinds gets the
// single item "0|无", chosen and locked, so the field still has a valid value.
void TBackFeeEditForm::refreshKinds() {
    if (marketHasKinds()) {
        const QString market = fmMarket->GetValue();
        const QString type = fmStockType->GetValue();
        // Market and type are copied into the lambda, so a later refresh of the picker alone
        // repeats the old query. refreshKinds has to be called again after either of them changes.
        fmDicKindNo->SetDataSource([market, type] {
            return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_code||'-'||vc_kind_name from tfuturekind "
                                              "where c_market_no=") +
                               QuotedStr(market) + QStringLiteral(" and c_stock_type=") + QuotedStr(type) +
                               QStringLiteral(" order by l_kind_no"));
        });
        fmDicKindNo->Refresh();
        fmDicKindNo->SetReadOnly(false);
    } else {
        fmDicKindNo->SetItems({QStringLiteral("0|无")});
        fmDicKindNo->SetValue(QStringLiteral("0"));
        fmDicKindNo->SetReadOnly(true);
    }
}

// Switching the rates off also empties them, so no preferential rate entered for another market is
// saved. The empty text passes preferenceValid and is left alone by shiftEdit.
void TBackFeeEditForm::setPreferenceRates(bool enabled) {
    for (TQmEdit* rate : {edtPREFERENCE_AMOUNT_RATIO, edtPREFERENCE_BALANCE_RATIO}) {
        if (enabled) {
            rate->setEnabled(true);
            rate->setPalette(QPalette());
        } else {
            rate->SetAsString(QString());
            GreyControl(rate);
        }
    }
}

// Rebuilds what depends on the market: seats, business classes, directions, brokers, launch and
// DMA modes, kinds and preferential rates. Each rebuilt list gets a default at once, since the old
// choice may not exist in the new market.
void TBackFeeEditForm::fmMarketChange() {
    const QString market = fmMarket->GetValue();
    refreshSeats();
    const QString classes =
        ExecuteSQL(QStringLiteral("select vc_busin_classes from tmarketinfo where c_market_no = '") +
                   QString(market).replace(u'\'', QStringLiteral("''")) + QStringLiteral("'"))
            .toString();
    QStringList allowed;
    // The classes are stored as one string with a letter for each class. "14r" becomes "1,4,r",
    // the comma form that the dictionary filter and IsInList work with.
    for (const QChar letter : classes) {
        allowed.append(QString(letter));
    }
    const QString classList = allowed.join(u',');
    // Without classes the picker is emptied directly, so the dictionary is not asked with an empty
    // filter.
    fmdicbusin_class->SetItems(classList.isEmpty() ? QStringList() : PairItems(DictionaryPairs(40396, classList)));
    // Chooses the first class: the part before the | of the first item. An empty list gives an
    // empty value.
    fmdicbusin_class->SetValue(fmdicbusin_class->Items().value(0).section(u'|', 0, 0));
    fmdicentrustdirection->Refresh();
    fmdicentrustdirection->SetValue(QStringLiteral("!"));

    auto* layout = static_cast<QFormLayout*>(pnlCtl->layout());
    const RMarketInfo info = MarketInfoA(market);
    // Every country code other than CN counts as foreign, an empty one included.
    const bool foreign = info.vc_country_no != u"CN";
    const bool futures = IsInList(QStringLiteral("4"), classList, QStringLiteral(","));
    // Brokers can be chosen for foreign markets and for those with class "4". A market that is
    // both gets the foreign brokers, as that test comes first below.
    if (foreign || futures) {
        const QString brokers =
            foreign ? QStringLiteral(" select vc_broker_no,vc_broker_name from tbroker aa where aa.vc_country_no <> "
                                     "'CN'  order by vc_broker_no")
                    : QStringLiteral("select vc_broker_no,vc_broker_name from tbroker aa where aa.vc_country_no = "
                                     "'CN' and aa.c_type='2'  order by vc_broker_no");
        dicBroker->SetItems(QStringList{QStringLiteral("0|缺省券商")} + SelectItems(brokers));
    } else {
        dicBroker->SetItems({QStringLiteral("0|缺省券商")});
    }
    // The values go back to "0" before the rows are hidden, so a hidden control does not keep a
    // choice made for the previous market.
    dicBroker->SetValue(QStringLiteral("0"));
    dicLaunch->SetValue(QStringLiteral("0"));
    // Hides or shows the label together with its field, so no caption is left over without a
    // control.
    layout->setRowVisible(dicBroker, foreign || futures);
    layout->setRowVisible(dicLaunch, foreign);
    layout->setRowVisible(cboDMA, foreign);

    const bool dma =
        ExecuteSQL(QStringLiteral("select c_dma from tmarketinfo where c_market_no = ") + QuotedStr(market))
            .toString() == u"1";
    QStringList methods{QStringLiteral("0|不区分处理方式")};
    // The DMA entry is offered only where the market's c_dma is "1"; the other two are there in
    // both cases. The list can thus have two or three items, and the index of "2|非DMA方式" is not
    // fixed.
    if (dma) {
        methods.append(QStringLiteral("1|DMA方式"));
    }
    methods.append(QStringLiteral("2|非DMA方式"));
    cboDMA->SetItems(methods);
    cboDMA->SetItemIndex(0);
    refreshKinds();
    // Preferential rates can be entered for these three markets only; in the others they are
    // cleared and greyed.
    setPreferenceRates(market == u"9" || market == u"4" || market == u"7");
}

// Puts the default entries on top of the seat and holder lists and chooses them.
void TBackFeeEditForm::applySeatDefaults() {
    QStringList seats = fmSeat->Items();
    // The default seat is added only if it is missing, so a repeated call does not list it twice.
    if (!seats.contains(anyItem("默认席位"))) {
        seats.prepend(anyItem("默认席位"));
    }
    fmSeat->SetItems(seats);
    fmSeat->SetValue(QLatin1String(kFeeAnyValue));
    QStringList holders = fmStockHolder->Items();
    holders.prepend(anyItem("默认股东"));
    fmStockHolder->SetItems(holders);
    fmStockHolder->SetValue(QLatin1String(kFeeAnyValue));
}

// Builds the seat list from the market and the fund. With no particular fund all ordinary seats of
// the market are listed. With one, markets 1 and 2 show the seats assigned to the fund, market Y
// has one fixed seat, market 7 has none, and the others list the market's ordinary seats. The
// default entry is added afterwards in each case.
void TBackFeeEditForm::refreshSeats() {
    const QString market = fmMarket->GetValue();
    const QString fund = fmFund->GetValue();
    // Both sides are wrapped in commas so that whole ids are compared: ",SEAT3," is found in the
    // list of left-out seats, while a seat "SEAT" is not found although its letters occur there.
    const QString marketSeats = QStringLiteral("select vc_seat_id, vc_seat_name from tseat where c_market_no = ") +
                                QuotedStr(market) + QStringLiteral(" and instr(") +
                                QuotedStr(u',' + QLatin1String(kPseudoSeats) + u',') +
                                QStringLiteral(", ','||vc_seat_id||',') = 0 order by vc_seat_id");
    QStringList seats;
    if (!fund.isEmpty() && fund != u"-1") {
        if (market == u"1" || market == u"2") {
            // The same comma wrapping for the funds of a seat: fund 1 is not found in ",12,13,",
            // fund 12 is.
            for (const auto& [seat, name] : SelectPairs(
                     QStringLiteral(" select vc_seat_id,vc_seat_name,c_market_no,fundids from (select vc_seat_id, "
                                    "vc_seat_name, c_market_no,  ',' || vc_fund_ids || ',' FundIDS  from tseat)  "
                                    "where instr(fundids, ") +
                     QuotedStr(u',' + fund + u',') + QStringLiteral(")>0 and c_market_no = ") + QuotedStr(market) +
                     QStringLiteral(" order by vc_seat_id "))) {
                seats.append(seat + QStringLiteral("|    ") + name);
            }
        } else if (market == u"Y") {
            seats.append(QStringLiteral("SEATY|香港期货交易所席位"));
        } else if (market != u"7") {
            seats = SelectItems(marketSeats);
        }
    } else {
        seats = SelectItems(marketSeats);
    }
    fmSeat->SetItems(seats);
    // The holders are emptied so that applySeatDefaults starts from an empty list and leaves just
    // the default holder.
    fmStockHolder->SetItems({});
    applySeatDefaults();
    // The stock code picker is moved to the new market as well, so it looks up codes there.
    fmStockCode->SetMarkets(market);
    fmStockCode->Refresh();
}

// With parameter 61046 at 2, combinations can be picked only for a particular fund. For all funds
// just the first general item remains and the picker is greyed. With other values the combinations
// stay as they are and the first is chosen. The seats depend on the fund, so they are rebuilt in
// both cases.
void TBackFeeEditForm::fmFundChange() {
    const QString fund = fmFund->GetValue();
    if (GetSysParameter(61046, QVariant(0)).toInt() == 2) {
        const bool chosen = !fund.isEmpty() && fund != u"-1";
        fmCombi1->SetItems(chosen ? FeeCombiItems(fund) : FeeCombiItems(QString()).mid(0, 1));
        fmCombi1->SetValue(QStringLiteral("-1"));
        if (chosen) {
            fmCombi1->setEnabled(true);
            fmCombi1->SetReadOnly(false);
        } else {
            GreyControl(fmCombi1);
        }
    } else {
        fmCombi1->SetValue(fmCombi1->Items().value(0).section(u'|', 0, 0));
    }
    refreshSeats();
}

// Limits the funds to those of the chosen company and selects "-1", all funds, because the former
// fund may belong to another company. An empty company is read as "0", which keeps the SQL
// complete.
void TBackFeeEditForm::fmdctorgidChange() {
    const QString org = fmdctorgid->GetValue();
    const QString sql = QStringLiteral("select l_fund_id, vc_fund_name from tfundinfo where l_org_id =") +
                        ColumnLiteral(false, org.isEmpty() ? QStringLiteral("0") : org) +
                        QStringLiteral(" order by l_fund_id");
    fmFund->SetItems(QStringList{QStringLiteral("-1|所有") + GetFundCaption()} + SelectItems(sql));
    fmFund->SetValue(QStringLiteral("-1"));
}

// Adjusts the controls that depend on the stock type: the bond count, the calculation mode and the
// kinds.
void TBackFeeEditForm::fmStockTypeChange() {
    const QString market = fmMarket->GetValue();
    const QString type = fmStockType->GetValue();
    if (market == u"5" && type == u"8") {
        cboStockCount->SetItems({QStringLiteral("0|    多券"), QStringLiteral("1|    单券")});
        cboStockCount->setEnabled(true);
        cboStockCount->setPalette(QPalette());
        // Index 1 is the single-bond item, so the default is the same as in the other branch,
        // where that item is the only one.
        cboStockCount->SetItemIndex(1);
    } else {
        cboStockCount->SetItems({QStringLiteral("1|    单券")});
        cboStockCount->SetItemIndex(0);
        GreyControl(cboStockCount);
    }
    // Only types of asset class 3 let the user choose between full and net price. For the others
    // the mode is set back to full price before it is locked, so a net price chosen earlier does
    // not remain.
    if (StockTypeA(market, type).c_asset_class != u"3") {
        fmDicCalcMode->SetValue(QStringLiteral("0"));
        fmDicCalcMode->SetReadOnly(true);
    } else {
        fmDicCalcMode->SetReadOnly(false);
    }
    // The kinds are filtered by stock type too. A market without kinds already holds its fixed
    // item and needs no rebuild.
    if (marketHasKinds()) {
        refreshKinds();
    }
}

void TBackFeeEditForm::fmDicKindNoChange() {
    const QString kind = fmDicKindNo->GetValue();
    // Without a kind the present currency stays, since there is nothing to derive a new one from.
    if (kind.isEmpty()) {
        return;
    }
    fmFeeCurrency->SetValue(FeeCurrency(fmStockCode->GetInterCode(), kind, fmMarket->GetValue()));
    fmFeeCurrencyChange();
}

// Checks the stock code and, when it is valid, writes its internal code to the hidden field that
// is saved. It is therefore more than a test: a valid code also updates the fee currency and the
// captions.
bool TBackFeeEditForm::fmStockCodeValidate() {
    const QString code = fmStockCode->valueAsString();
    // No code means the setting applies to any stock. The "any" value is then written to the
    // picker and to the hidden field, and the currency is left unchanged. The typed text is
    // compared in lower case.
    if (code.isEmpty() || code.toLower() == QLatin1String(kFeeAnyValue)) {
        fmStockCode->setValueAsString(QLatin1String(kFeeAnyValue));
        QmEdtInterCode->SetAsString(QLatin1String(kFeeAnyValue));
        return true;
    }
    const QString interCode = fmStockCode->GetInterCode();
    // A text for which the picker has no internal code is refused, and the hidden field keeps its
    // former value.
    if (interCode.isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入") + MarketInfoA(fmMarket->GetValue()).vc_market_name +
                    QStringLiteral("的证券代码!"));
        return false;
    }
    QmEdtInterCode->SetAsString(interCode);
    fmFeeCurrency->SetValue(FeeCurrency(interCode, QString(), QString()));
    fmFeeCurrencyChange();
    return true;
}

// Writes the currency into the four amount captions and the tooltip in place of the fixed 元. With
// no currency the captions stay as they last were.
void TBackFeeEditForm::fmFeeCurrencyChange() {
    const QString currency = fmFeeCurrency->GetValue();
    if (currency.isEmpty()) {
        return;
    }
    setUnit(QmEdtEnMax, "金额区间最大", currency);
    setUnit(QmEdtEnMin, "金额区间最小", currency);
    setUnit(QmEdtMax, "最高费用", currency);
    setUnit(QmEdtMin, "最低费用", currency);
    edtAmountRatio->setToolTip(QStringLiteral("比例：直接填入对应比例，如 0.003；\n金额：直接填入对应金额，如 5") +
                               QStringLiteral("，单位：") + currency + QStringLiteral("/张"));
}

// The range must not be empty, so equal bounds are refused as well: 0 to 100 passes, 100 to 100
// does not.
bool TBackFeeEditForm::QmEdtEnMinValidate() {
    if (QmEdtEnMin->GetAsFloat() >= QmEdtEnMax->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("[金额区间最大] 取值不能小于或等于[金额区间最小] 取值!"));
        return false;
    }
    return true;
}

// Compares the fee limits only when both are given; an empty or "0" limit skips the test. A
// minimum of 5 passes with a maximum of 0 but not with 3. Equal limits are allowed, which makes
// the fee a fixed amount.
bool TBackFeeEditForm::QmEdtMinValidate() {
    const QString lowest = QmEdtMin->GetAsString();
    const QString highest = QmEdtMax->GetAsString();
    if (!lowest.isEmpty() && !highest.isEmpty() && lowest != u"0" && highest != u"0" &&
        QmEdtMin->GetAsFloat() > QmEdtMax->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("最低费用不能大于最高费用!"));
        return false;
    }
    return true;
}

// The limit applies to the entered per mille: 1000 is the whole trade amount and is still allowed.
bool TBackFeeEditForm::PreferenceBalanceValidate() {
    if (!preferenceValid(edtPREFERENCE_BALANCE_RATIO, 1000, true)) {
        ShowWarningBox(QStringLiteral("优惠后成交金额比例输入值不是合理数据！"));
        return false;
    }
    return true;
}

// Here the upper limit itself is excluded. The value is still in percent at this point, so the
// stored figure, shifted by two places, stays below 1000000.
bool TBackFeeEditForm::PreferenceAmountValidate() {
    if (!preferenceValid(edtPREFERENCE_AMOUNT_RATIO, 100000000, false)) {
        ShowWarningBox(QStringLiteral("优惠后成交数量比例输入值不是合理数据！"));
        return false;
    }
    return true;
}
