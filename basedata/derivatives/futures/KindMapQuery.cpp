/*
 * Offers four multi-select pickers as conditions on the broker kind map. Their lists are loaded in
 * DoFormInit, and the kind list is read again whenever the market changes, because its query is
 * built from the chosen markets.
 */
#include "basedata/derivatives/futures/KindMapQuery.h"

#include <QFormLayout>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/QMQuery.h"

TFrmKindMapQuery::TFrmKindMapQuery(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmBroker(NewBoundControl<TfmDictionary>(pnlCtl, "fmBroker", "VC_BROKER")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")),
      fmBrokerKindCode(NewBoundControl<TfmListFrame>(pnlCtl, "fmBrokerKindCode", "VC_BROKER_KINDCODE")) {
    setObjectName(QStringLiteral("frmKindMapQuery"));
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmBroker, fmMarket, fmKind, fmBrokerKindCode}) {
        picker->SetMultiSelect(true);
    }
    fmBroker->SetDictionaryNo(61060);
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4r")); });
    // Before a market is chosen every kind is offered.
    fmKind->SetDataSource([this] {
        const QString markets = fmMarket->GetValue();
        // The where clause is added only with a market chosen, since the condition needs at least
        // one. Distinct merges rows that agree in both number and name, so such a kind is offered
        // once.
        return SelectPairs(QStringLiteral("select distinct l_kind_no,vc_kind_name from tfuturekind ") +
                           (markets.isEmpty() ? QString() : QStringLiteral("where ") + MarketListCondition(markets)) +
                           QStringLiteral(" order by l_kind_no"));
    });
    // A broker code has no name of its own, so it serves as both value and text. Only codes
    // already present in the map are offered.
    fmBrokerKindCode->SetDataSource([] {
        QList<QPair<QString, QString>> codes;
        for (std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
                 QStringLiteral("select distinct TF.VC_BROKER_KINDCODE  FROM TMAVUBROKERFUTUREKIND TF "));
             !rows->Eof(); rows->Next()) {
            codes.append({rows->Fields(0)->AsString(), rows->Fields(0)->AsString()});
        }
        return codes;
    });
    fmMarket->setOnChange([this] { fmKind->Refresh(); });
    fmBroker->setOnValidate([this] {
        fmMarket->Refresh();
        return true;
    });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("券商类型:"), fmBroker);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("系统对应品种:"), fmKind);
    layout->addRow(QStringLiteral("券商品种代码:"), fmBrokerKindCode);
}

void TFrmKindMapQuery::DoFormInit() {
    // The dictionary pickers are handled as list frames too, so one loop loads all four. The
    // market comes before the kind, whose query reads the market's value.
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmBroker, fmMarket, fmKind, fmBrokerKindCode}) {
        picker->Refresh();
    }
}
