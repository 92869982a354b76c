/*
 * Builds the query dialog's input rows, each tied to its field by a binding string, and fills the
 * pickers with choices. The constructor creates the controls, DoFormInit gives them their items,
 * and btnOkClick tidies the name before the inherited handler takes over.
 */
#include "counterparties/rivals/TradeRivalQueryDlg.h"

#include <QFormLayout>

#include "counterparties/rivals/TradeRivalLists.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TfrmTradeRivalQueryDlg::TfrmTradeRivalQueryDlg(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    auto* form = new QFormLayout(pnlCtl);
    edtRivalName = NewBoundRow<TQmEdit>(form, u"交易对手名称", "edtRivalName", "vc_name|like|1");
    fmType = NewBoundRow<TfmDictionary>(form, u"对手类型:", "fmType", "c_rival_type");
    fmAppraise = NewBoundRow<TfmDictionary>(form, u"综合评级:", "fmAppraise", "c_appraise");
    fmOutsideAppraise = NewBoundRow<TfmDictionary>(form, u"外部评级:", "fmOutsideAppraise", "c_outer_appraise");
    fmInsideAppraise = NewBoundRow<TfmDictionary>(form, u"内部评级:", "fmInsideAppraise", "c_inside_appraise");
    qmcoMarketTypes = NewBoundRow<TQmComboBox>(form, u"业务类型:", "qmcoMarketTypes", "vc_market_types|like");
    QmEdit1 = NewBoundRow<TQmEdit>(form, u"交易对手编号", "QmEdit1", "vc_rival_code|rightlike|1");
    fmDicClass = NewBoundRow<TfmListFrame>(form, u"对手分类:", "fmDicClass", "c_trade_class");
}

void TfrmTradeRivalQueryDlg::DoFormInit() {
    const std::pair<TfmDictionary*, int> dictionaries[] = {
        {fmType, 40388}, {fmAppraise, 110000}, {fmOutsideAppraise, 110000}, {fmInsideAppraise, 110001}};
    for (const auto& [picker, dictionary] : dictionaries) {
        picker->SetMultiSelect(true);
        picker->SetDictionaryNo(dictionary);
    }
    // The empty first item lets the operator go back to no business type after having picked one.
    qmcoMarketTypes->SetItems(QStringList{QString()} + MarketTypeItems());
    fmDicClass->SetItems(TradeClassItems());
}

void TfrmTradeRivalQueryDlg::btnOkClick() {
    // The trimmed text goes back into the edit before the inherited call, so a name of blanks
    // alone is empty by then.
    edtRivalName->setText(edtRivalName->text().trimmed());
    TfrmBaseMgntQryTemplate::btnOkClick();
}
