/*
 * Edits one row of tmavucashenablealgorithm, keyed by fund, asset unit and currency. The
 * constructor ties each control to its column and sets the pickers up, DoFormInit fills their
 * lists, and DoCheckInput refuses a new row whose key is already stored. The fund picker drives
 * the asset picker through its validation callback, so the asset list follows the chosen fund.
 */
#include "basedata/funds/markets/MAVUCashEnablealgorithmEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"

TMAVUCashEnablealgorithmEditForm::TMAVUCashEnablealgorithmEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmfnd(NewBoundControl<TfmFund>(pnlCtl, "fmfnd", "l_fund_id")),
      fmAsset(NewBoundControl<TfmAsset>(pnlCtl, "fmAsset", "l_asset_id")),
      cboCurrency(NewBoundControl<TQmComboBox>(pnlCtl, "cboCurrency", "vc_currency_no")),
      fmDicEnableFlag(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicEnableFlag", "c_enable_flag")),
      fmDicAlgorithmType(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicAlgorithmType", "vc_algorithm_type")),
      fmDicCashEnable(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicCashEnable", "c_cashenable")) {
    setObjectName(QStringLiteral("frmMAVUCashEnablealgorithmEdit"));
    fmfnd->SetListMode(lmOpRights);
    fmAsset->SetListMode(lmOpRights);
    fmDicEnableFlag->SetDictionaryNo(60363);
    fmDicAlgorithmType->SetDictionaryNo(60361);
    fmDicCashEnable->SetDictionaryNo(60364);
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list could not deduce a common pointer type.
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmfnd, fmAsset, cboCurrency, fmDicEnableFlag,
                                                                   fmDicAlgorithmType, fmDicCashEnable}) {
        required->setAllowEmpty(false);
    }
    fmfnd->setOnValidate([this] { return fmfndValidate(); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(GetFundCaption() + QStringLiteral("编号"), fmfnd);
    layout->addRow(QStringLiteral("资产单元"), fmAsset);
    layout->addRow(QStringLiteral("币    种:"), cboCurrency);
    layout->addRow(QStringLiteral("启用标志"), fmDicEnableFlag);
    layout->addRow(QStringLiteral("可用模式"), fmDicAlgorithmType);
    layout->addRow(QStringLiteral("算法控制范围"), fmDicCashEnable);
}

// The dictionary numbers and list modes set in the constructor must be in place before these
// refreshes.
void TMAVUCashEnablealgorithmEditForm::DoFormInit() {
    fmfnd->Refresh();
    fmAsset->Refresh();
    cboCurrency->SetItems(PairItems(CurrencyPairs()));
    for (TfmDictionary* picker : {fmDicEnableFlag, fmDicAlgorithmType, fmDicCashEnable}) {
        picker->Refresh();
    }
}

// Never rejects the fund: it uses the validation step only to pass the value on to the asset
// picker.
bool TMAVUCashEnablealgorithmEditForm::fmfndValidate() {
    fmAsset->SetFundID(fmfnd->GetValue());
    return true;
}

// Returns 1 to accept the input and 0 to refuse it. Only adding needs the lookup, since a row
// being modified would find itself under its own key.
int TMAVUCashEnablealgorithmEditForm::DoCheckInput() {
    if (Mode != TEditMode::Add) {
        return 1;
    }
    // Fund and asset go into the SQL as numbers and the currency as quoted text, for example
    // l_fund_id = 12 and l_asset_id = 34 and vc_currency_no = 'USD'. A count of 1 or more means
    // the key is taken.
    const QString count =
        ExecuteSQL(QStringLiteral("select count(1) from tmavucashenablealgorithm where l_fund_id = ") +
                   QString::number(fmfnd->GetValue().toInt()) + QStringLiteral(" and l_asset_id = ") +
                   QString::number(fmAsset->GetValue().toInt()) + QStringLiteral(" and vc_currency_no = ") +
                   QuotedStr(cboCurrency->valueAsString()))
            .toString();
    if (count.toInt() > 0) {
        ShowInfoBox(QStringLiteral("该条资金可用算法已存在,请重新录入!"));
        return 0;
    }
    return 1;
}
