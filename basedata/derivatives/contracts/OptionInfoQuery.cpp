/*
 * Collects the search conditions for foreign option contracts and hands them to the query
 * template. The controls are bound to field names, the date pickers with a comparison such as
 * L_END_DATE|>= so that two of them make a range. DoFormInit must fill the foreign market list
 * before the kinds are read, and a market change later reloads the kinds and the contract picker.
 * btnOkClick copies the picked codes into the bound edits before the template's own OK runs.
 */
#include "basedata/derivatives/contracts/OptionInfoQuery.h"

#include <QFormLayout>
#include <QToolButton>

#include "basedata/derivatives/contracts/ForeignContractControls.h"
#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "common/reference/FlowFundList.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"

TOptionInfoQueryForm::TOptionInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), dtpEndDateFrom(NewQueryDate(pnlCtl, "dtpEndDateFrom", "L_END_DATE|>=")),
      dtpEndDateTo(NewQueryDate(pnlCtl, "dtpEndDateTo", "L_END_DATE|<=")),
      dtpExerciseDateFrom(NewQueryDate(pnlCtl, "dtpExerciseDateFrom", "L_EXERCISE_DATE|>=")),
      dtpExerciseDateTo(NewQueryDate(pnlCtl, "dtpExerciseDateTo", "L_EXERCISE_DATE|<=")),
      fmOptionType(NewBoundControl<TfmListFrame>(pnlCtl, "fmOptionType", "C_OPTION_TYPE")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")), fmContract(new TfmWzStockCode(pnlCtl)),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "VC_INTER_CODE")),
      fmTarget(new TfmWzStockCode(pnlCtl)),
      edtTargetCode(NewBoundControl<TQmEdit>(pnlCtl, "edtTargetCode", "vc_target_code")) {
    setObjectName(QStringLiteral("frmOptionInfoQuery"));
    spbFav->hide();
    for (TfmListFrame* multi : {fmOptionType, fmMarket, fmKind}) {
        multi->SetMultiSelect(true);
    }
    fmOptionType->SetItems({QStringLiteral("1|欧式"), QStringLiteral("2|美式"), QStringLiteral("3|百慕大")});
    // Keeps the markets found in both lists, in the order of BusinessClassMarketPairs. A pair
    // matches only when its code and its name are both equal.
    fmMarket->SetDataSource([] {
        const QList<QPair<QString, QString>> foreign = ForeignMarketPairs();
        QList<QPair<QString, QString>> markets;
        for (const auto& market : BusinessClassMarketPairs(QStringLiteral("4,r"))) {
            if (foreign.contains(market)) {
                markets.append(market);
            }
        }
        return markets;
    });
    // The lambda reads fmMarket and m_foreignMarkets at each refresh, not here, so both must be up
    // to date before fmKind->Refresh() is called.
    fmKind->SetDataSource(
        [this] { return ContractKindPairs(QStringLiteral("2"), fmMarket->GetValue(), m_foreignMarkets); });
    fmContract->setObjectName(QStringLiteral("fmContract"));
    fmTarget->setObjectName(QStringLiteral("fmTarget"));
    for (TfmWzStockCode* code : {fmContract, fmTarget}) {
        code->SetCodeLength(20);
        code->SetCheckExist(true);
    }
    // The user works with the two pickers; these hidden edits carry the picked codes under
    // VC_INTER_CODE and vc_target_code.
    edtInterCode->hide();
    edtTargetCode->hide();
    fmMarket->setOnChange([this] { fmMarketChange(); });

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("最后交易日:"), QueryRangeRow(pnlCtl, dtpEndDateFrom, dtpEndDateTo));
    layout->addRow(QStringLiteral("行权日:"), QueryRangeRow(pnlCtl, dtpExerciseDateFrom, dtpExerciseDateTo));
    layout->addRow(QStringLiteral("行权方式:"), fmOptionType);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("期权品种:"), fmKind);
    layout->addRow(QStringLiteral("合约代码:"), fmContract);
    layout->addRow(QStringLiteral("标的物代码:"), fmTarget);
}

void TOptionInfoQueryForm::DoFormInit() {
    GetForeignMarkets(m_foreignMarkets);
    ResetQueryDates({dtpEndDateFrom, dtpEndDateTo, dtpExerciseDateFrom, dtpExerciseDateTo});
    fmMarket->Refresh();
    fmKind->Refresh();
    fmContract->SetInterCode(edtInterCode->GetAsString());
}

// The underlying picker fmTarget is not touched: the chosen markets narrow only the kinds and the
// option contract itself.
void TOptionInfoQueryForm::fmMarketChange() {
    fmKind->Refresh();
    fmContract->SetMarkets(fmMarket->GetValue());
    fmContract->Refresh();
}

void TOptionInfoQueryForm::btnOkClick() {
    edtInterCode->SetAsString(fmContract->GetInterCode());
    edtTargetCode->SetAsString(fmTarget->GetInterCode());
    TfrmBaseMgntQryTemplate::btnOkClick();
}
