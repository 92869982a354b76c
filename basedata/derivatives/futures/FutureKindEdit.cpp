/*
 * Builds the edit form of a futures kind and writes the part of it that lives outside the kind's
 * own table. The constructor binds each control to a column, sets limits and data sources and lays
 * the controls out; DoFormInit then fills the pickers and combo boxes. On a modify,
 * GetModifyExtraSQL adds two updates, one for the overseas extension and one for the trading
 * hours. Kind number and market are read back from the form to find those rows, so both controls
 * must hold the record's own values.
 */
#include "basedata/derivatives/futures/FutureKindEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

/// An integer edit with the unit "手" after it.
QWidget* withLots(TQmEdit* edit) {
    edit->SetKind(heInteger);
    // The row starts under the edit's present parent. Adding the edit to the row's layout then
    // makes the row its parent, so the form layout has to be given the returned row and not the
    // edit itself.
    auto* row = new QWidget(edit->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(QStringLiteral("手"), row));
    return row;
}

} // namespace

// Column names are given to the controls here, and the list query of the frame has to deliver each
// of them under the same name. They come from three tables: the kind, its extension and its
// trading hours.
TFutureKindEditForm::TFutureKindEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      edtKindNo(NewBoundControl<TQmEdit>(pnlCtl, "edtKindNo", "l_kind_no")),
      edtKindCode(NewBoundControl<TQmEdit>(pnlCtl, "edtKindCode", "vc_kind_code")),
      edtKindName(NewBoundControl<TQmEdit>(pnlCtl, "edtKindName", "vc_kind_name")),
      edtBuyMax(NewBoundControl<TQmEdit>(pnlCtl, "edtBuyMax", "l_buy_max")),
      edtSaleMax(NewBoundControl<TQmEdit>(pnlCtl, "edtSaleMax", "l_sale_max")),
      edtMarketBuyMax(NewBoundControl<TQmEdit>(pnlCtl, "edtMarketBuyMax", "l_market_buy_max")),
      edtMarketSaleMax(NewBoundControl<TQmEdit>(pnlCtl, "edtMarketSaleMax", "l_market_sale_max")),
      edtContractValue(NewBoundControl<TQmEdit>(pnlCtl, "edtContractValue", "L_CONTRACT_VALUE")),
      edtMultiplicator(NewBoundControl<TQmEdit>(pnlCtl, "edtMultiplicator", "l_multiplicator")),
      fmKindClass(NewBoundControl<TfmDictionary>(pnlCtl, "fmKindClass", "vc_kind_class")),
      cboIsOpenToday(NewBoundControl<TQmComboBox>(pnlCtl, "cboIsOpenToday", "c_isopentoday")),
      cboKindStatus(NewBoundControl<TQmComboBox>(pnlCtl, "cboKindStatus", "c_kind_status")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "VC_CURRENCY_NO")),
      edtDstTradeTime(NewBoundControl<TQmEdit>(pnlCtl, "edtDstTradeTime", "vc_dst_trade_time")),
      edtUtcTradeTime(NewBoundControl<TQmEdit>(pnlCtl, "edtUtcTradeTime", "vc_utc_trade_time")),
      edtDstCloseTime(NewBoundControl<TQmEdit>(pnlCtl, "edtDstCloseTime", "vc_dst_close_time")),
      edtUtcCloseTime(NewBoundControl<TQmEdit>(pnlCtl, "edtUtcCloseTime", "vc_utc_close_time")),
      edtForeignFutureType(NewBoundControl<TQmEdit>(pnlCtl, "edtForeignFutureType", "vc_foreign_future_type")),
      edtRemark(NewBoundControl<TQmEdit>(pnlCtl, "edtRemark", "vc_remark")) {
    setObjectName(QStringLiteral("frmFutureKindEdit"));
    // Setting a data source only stores the function; the picker is filled by the Refresh in
    // DoFormInit.
    fmMarket->SetDataSource([] { return MarketPairs(); });
    edtKindNo->SetKind(heInteger);
    edtKindNo->SetMaxLength(3);
    edtKindCode->SetMaxLength(4);
    edtKindName->SetMaxLength(20);
    for (TQmEdit* lots : {edtBuyMax, edtSaleMax, edtMarketBuyMax, edtMarketSaleMax}) {
        lots->SetKind(heInteger);
    }
    // Contract unit and multiplier are for display: they are disabled here, and neither
    // GetModifyExtraSQL nor the frame's table description names their columns.
    for (TQmEdit* shown : {edtContractValue, edtMultiplicator}) {
        shown->SetKind(heInteger);
        shown->setEnabled(false);
    }
    // The same dictionary number turns vc_kind_class into text in the list, so both places have to
    // change together.
    fmKindClass->SetDictionaryNo(60650);
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    for (TQmEdit* hours : {edtDstTradeTime, edtUtcTradeTime, edtDstCloseTime, edtUtcCloseTime}) {
        hours->SetMaxLength(255);
    }
    edtForeignFutureType->SetMaxLength(1024);
    edtRemark->SetMaxLength(255);
    // Market, the two flags, the currency and the four time texts may not be left empty. The
    // overseas type and the remark are not in this list and may stay blank.
    for (TQmControl* required :
         std::initializer_list<TQmControl*>{fmMarket, cboIsOpenToday, cboKindStatus, fmCurrency, edtDstTradeTime,
                                            edtUtcTradeTime, edtDstCloseTime, edtUtcCloseTime}) {
        required->setAllowEmpty(false);
    }

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("品种编号:"), edtKindNo);
    layout->addRow(QStringLiteral("品种代码:"), edtKindCode);
    layout->addRow(QStringLiteral("品种名称:"), edtKindName);
    layout->addRow(QStringLiteral("最大买入数量:"), withLots(edtBuyMax));
    layout->addRow(QStringLiteral("最大卖出数量:"), withLots(edtSaleMax));
    layout->addRow(QStringLiteral("市价最大买入数量:"), withLots(edtMarketBuyMax));
    layout->addRow(QStringLiteral("市价最大卖出数量:"), withLots(edtMarketSaleMax));
    layout->addRow(QStringLiteral("合约单位:"), edtContractValue);
    layout->addRow(QStringLiteral("合约乘数:"), edtMultiplicator);
    layout->addRow(QStringLiteral("品类:"), fmKindClass);
    layout->addRow(QStringLiteral("是否支持开今优惠:"), cboIsOpenToday);
    layout->addRow(QStringLiteral("状态:"), cboKindStatus);
    // The extension fields were created on the panel and move under this group box when they are
    // added to its layout. The box then takes one full-width row of the outer form.
    auto* extension = new QGroupBox(QStringLiteral("境外品种扩展信息"), pnlCtl);
    auto* extensionLayout = new QFormLayout(extension);
    extensionLayout->addRow(QStringLiteral("合约币种:"), fmCurrency);
    extensionLayout->addRow(QStringLiteral("交易时间(夏令时):"), edtDstTradeTime);
    extensionLayout->addRow(QStringLiteral("交易时间(冬令时):"), edtUtcTradeTime);
    extensionLayout->addRow(QStringLiteral("休市时间(夏令时):"), edtDstCloseTime);
    extensionLayout->addRow(QStringLiteral("休市时间(冬令时):"), edtUtcCloseTime);
    extensionLayout->addRow(QStringLiteral("境外期货类别:"), edtForeignFutureType);
    extensionLayout->addRow(QStringLiteral("备注:"), edtRemark);
    layout->addRow(extension);
}

void TFutureKindEditForm::DoFormInit() {
    fmMarket->Refresh();
    fmKindClass->Refresh();
    // Each item is a stored code, a bar and the text shown. The list frame repeats the same pairs
    // for its columns, so a new code has to be added in both places.
    cboIsOpenToday->SetItems({QStringLiteral("0|不优惠"), QStringLiteral("1|优惠")});
    cboKindStatus->SetItems({QStringLiteral("0|无效"), QStringLiteral("1|有效")});
    fmCurrency->Refresh();
}

// Returns two updates joined by a semicolon, with none after the last, for columns that the table
// description of TFUTUREKIND does not cover. The extension row is found by kind number alone,
// while the trading hours also need the market, which matches the joins of the list query.
QString TFutureKindEditForm::GetModifyExtraSQL() {
    // The number goes into the statement unquoted, so it is passed through toInt first: "012"
    // becomes 12, and an empty or non-numeric text becomes 0 instead of reaching the SQL as typed.
    const QString kind = QString::number(edtKindNo->GetAsString().toInt());
    return QStringLiteral("update tmavufuturekind a set a.vc_currency_no = ") + QuotedStr(fmCurrency->GetValue()) +
           QStringLiteral(",") + QStringLiteral("a.vc_remark = ") + QuotedStr(edtRemark->GetAsString()) +
           QStringLiteral(",") + QStringLiteral("a.vc_foreign_future_type = ") +
           QuotedStr(edtForeignFutureType->GetAsString()) + QStringLiteral(" where a.l_kind_no = ") + kind +
           QStringLiteral(";") + QStringLiteral("update tmavumarketkindinfo a set ") +
           QStringLiteral("a.vc_dst_trade_time = ") + QuotedStr(edtDstTradeTime->GetAsString()) + QStringLiteral(",") +
           QStringLiteral("a.vc_utc_trade_time = ") + QuotedStr(edtUtcTradeTime->GetAsString()) + QStringLiteral(",") +
           QStringLiteral("a.vc_dst_close_time = ") + QuotedStr(edtDstCloseTime->GetAsString()) + QStringLiteral(",") +
           QStringLiteral("a.vc_utc_close_time = ") + QuotedStr(edtUtcCloseTime->GetAsString()) +
           QStringLiteral(" where a.l_kind_no = ") + kind + QStringLiteral("   and a.c_market_no = ") +
           QuotedStr(fmMarket->GetValue());
}
