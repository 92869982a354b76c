/*
 * Builds the filter dialog for the FIX tag list, with each control bound to the column it filters.
 * Market, area, broker and value type take one choice and start with a blank item, while funds and
 * asset units take several. The unit list depends on the chosen funds and is rebuilt by the fund
 * picker's change handler.
 */
#include "basedata/funds/markets/SpecialTagQuery.h"

#include <QFormLayout>

#include "basedata/funds/markets/SpecialTagEdit.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"

namespace {

using TPairs = QList<QPair<QString, QString>>;

/// An empty first item, the "all" item second, then the rows.
TPairs withAll(const QString& code, const QString& name, const TPairs& rows) {
    // The blank item differs from the "all" item, whose code (0 or -1) is a value that tag rows
    // themselves carry.
    return TPairs{{QString(), QString()}, {code, name}} + rows;
}

} // namespace

TQuerySpecialTagForm::TQuerySpecialTagForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      fmArea(NewBoundControl<TfmListFrame>(pnlCtl, "fmArea", "VC_AREA")),
      fmBroker(NewBoundControl<TfmListFrame>(pnlCtl, "fmBroker", "VC_BROKER_NO")),
      cboValueType(NewBoundControl<TQmComboBox>(pnlCtl, "cboValueType", "C_VALUE_TYPE")),
      fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "L_FUND_ID")),
      fmAsset(NewBoundControl<TfmListFrame>(pnlCtl, "fmAsset", "L_ASSET_ID")) {
    setObjectName(QStringLiteral("frmQuerySpecialTag"));
    fmMarket->SetDataSource([] { return withAll(QStringLiteral("0"), QStringLiteral("所有市场"), MarketPairs()); });
    fmArea->SetDataSource(
        [] { return withAll(QStringLiteral("-1"), QStringLiteral("所有区域"), DictionaryPairs(60065)); });
    fmBroker->SetDataSource([] {
        return withAll(
            QStringLiteral("-1"), QStringLiteral("所有券商"),
            SelectPairs(QStringLiteral("select vc_broker_no, vc_broker_name from tbroker order by vc_broker_no")));
    });
    // The lone bar is an item with empty code and empty text, the counterpart of the blank item in
    // the pickers.
    cboValueType->SetItems(QStringList{QStringLiteral("|")} + TagValueTypeItems());
    fmFund->SetMultiSelect(true);
    fmFund->SetDataSource([] {
        return TPairs{{QStringLiteral("-1"), QStringLiteral("所有") + GetFundCaption()}} + FundPairs();
    });
    fmAsset->SetMultiSelect(true);
    // The unit items carry the unit number as their third part.
    const auto assetItems = [this] {
        // The "all" item has the same three parts as the units: a unit 12 named A becomes
        // "12|A|12".
        QStringList items = {QStringLiteral("-1|所有资产单元|-1")};
        for (const auto& [code, name] : AssetPairs(fmFund->GetValue())) {
            items.append(code + u'|' + name + u'|' + code);
        }
        return items;
    };
    // fmAsset has no data source, so it is filled once here and again on each change of fund. The
    // handler keeps its own copy of the lambda, which therefore outlives the constructor.
    fmAsset->SetItems(assetItems());
    fmFund->setOnChange([this, assetItems] { fmAsset->SetItems(assetItems()); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("区域编号:"), fmArea);
    layout->addRow(QStringLiteral("券商编号:"), fmBroker);
    layout->addRow(QStringLiteral("Tag值类型:"), cboValueType);
    layout->addRow(GetFundCaption() + QStringLiteral("编号:"), fmFund);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
}
