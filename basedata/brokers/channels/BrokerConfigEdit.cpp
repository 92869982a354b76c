/*
 * Edits one clearing configuration: the broker, market and stock types it applies to, and the
 * clearing details kept for them. The constructor builds the rows, ties each to a table column by
 * its tag and wires the handlers; DoFormInit then fills the pickers. Some fields depend on others:
 * the market decides the stock types, the broker's type the price precisions, and the OMGEO code
 * type the valid code lengths, so a change in the first refreshes or rechecks the second. On OK,
 * newly added stock types are looked up in the database against the list remembered at load, and
 * the inherited handler runs only when none is taken.
 */
#include "basedata/brokers/channels/BrokerConfigEdit.h"

#include <QLabel>

#include "basedata/brokers/BrokerControls.h"
#include "basedata/brokers/BrokerWording.h"
#include "basedata/brokers/channels/BrokerConfigSQL.h"
#include "basedata/brokers/channels/StockTypeChoices.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

// The members are initialised in the order the header declares them, whatever the order written
// here, so the header decides the order in which the rows are created on pnlCtl.
TBrokerConfigEditForm::TBrokerConfigEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      fmdicBroker(NewTaggedRow<TfmListFrame>(pnlCtl, "券商编号:", "fmdicBroker", "vc_broker_no", 1)),
      fmMarket1(NewTaggedRow<TfmListFrame>(pnlCtl, "交易市场:", "fmMarket1", "c_market_no", 2)),
      fmStockType1(NewTaggedRow<TfmListFrame>(pnlCtl, "证券类别:", "fmStockType1", "vc_stock_type", 3)),
      fmdicclearpricetype(
          NewTaggedRow<TfmListFrame>(pnlCtl, "清算数据价格模式:", "fmdicclearpricetype", "c_clear_price_type", 4)),
      fmdicClearagent(NewTaggedRow<TfmDictionary>(pnlCtl, "清算机构:", "fmdicClearagent", "vc_clear_agent_code", 5)),
      edtClearPlace(NewTaggedRow<TQmEdit>(pnlCtl, "交收地点代码", "edtClearPlace", "vc_clear_place", 6)),
      edtClearPlaceMarket(
          NewTaggedRow<TQmEdit>(pnlCtl, "交收地点市场代码", "edtClearPlaceMarket", "vc_clear_place_market_no", 7)),
      edtclearbrokeraccount(NewTaggedRow<TQmEdit>(pnlCtl, "清算券商在清算机构的编号", "edtclearbrokeraccount",
                                                  "vc_clear_broker_account", 8)),
      edtBrokerName(NewTaggedRow<TQmEdit>(pnlCtl, "清算券商名称", "edtBrokerName", "vc_clear_broker_name", 9)),
      edtBicCode(NewTaggedRow<TQmEdit>(pnlCtl, "清算券商银行识别码", "edtBicCode", "vc_clear_bic_code", 10)),
      edtBrokerNo(NewTaggedRow<TQmEdit>(pnlCtl, "清算券商编号", "edtBrokerNo", "vc_clear_broker_no", 11)),
      fmdiccleartype(NewTaggedRow<TfmListFrame>(pnlCtl, "清算合笔方式:", "fmdiccleartype", "c_clear_type", 12)),
      fmdctnryClearbalancetype(NewTaggedRow<TfmDictionary>(
          pnlCtl, "OMGEO对账成交总金额计算模式:", "fmdctnryClearbalancetype", "c_clear_balance_type", 13)),
      cmbSendCTM(NewTaggedRow<TQmComboBox>(pnlCtl, "是否发送CTM:", "cmbSendCTM", "C_SEND_FLAG", 14)),
      cbbOMGEOType(NewTaggedRow<TQmComboBox>(pnlCtl, "OMGEO编码类型:", "cbbOMGEOType", "VC_OMGEO_BROKER_TYPE", 15)),
      edtOMGEOcode(NewTaggedRow<TQmEdit>(pnlCtl, "OMGEO编号", "edtOMGEOcode", "VC_OMGEO_BROKER_CODE", 16)),
      edtBRMG(NewTaggedRow<TQmEdit>(pnlCtl, "OMGEO券商组编号", "edtBRMG", "VC_OMGEO_BRMG", 17)) {
    setObjectName(QStringLiteral("BrokerConfigEditForm"));
    // The OMGEO code gets 11, the longest length its tooltip allows (a BIC). The limit of 8 for OG
    // depends on the chosen type, so it cannot be a fixed length and is left to the validation.
    const std::pair<TQmEdit*, int> lengths[] = {
        {edtBrokerNo, 16},         {edtBrokerName, 64},         {edtBicCode, 20},   {edtClearPlace, 32},
        {edtClearPlaceMarket, 32}, {edtclearbrokeraccount, 32}, {edtOMGEOcode, 11}, {edtBRMG, 34}};
    for (const auto& [edit, length] : lengths) {
        edit->SetMaxLength(length);
    }
    // The send flag and the three OMGEO fields are not in this list, so a configuration can be
    // entered without OMGEO data.
    RequireValues({fmdicBroker, fmMarket1, fmStockType1, fmdicclearpricetype, fmdicClearagent, edtClearPlace,
                   edtClearPlaceMarket, edtclearbrokeraccount, edtBrokerName, edtBicCode, edtBrokerNo, fmdiccleartype,
                   fmdctnryClearbalancetype});
    // A broker whose country is null is left out too, because in SQL null<>'CN' is not true.
    fmdicBroker->SetDataSource([] {
        return SelectPairs(QStringLiteral("select a.vc_broker_no,a.vc_broker_name from tbroker a where "
                                          "a.vc_country_no<>'CN' order by a.vc_broker_no "));
    });
    fmMarket1->SetDataSource(MarketPairs);
    fmStockType1->SetMultiSelect(true);
    // The market is read each time the list is loaded, not when the dialog is built, so the stock
    // types follow the market only if the picker is refreshed after a change; fmMarket1Change does
    // that.
    fmStockType1->SetDataSource([this] { return StockTypeChoices(fmMarket1->GetValue()); });
    fmdicClearagent->SetDictionaryNo(60029);
    fmdctnryClearbalancetype->SetDictionaryNo(60698);
    edtOMGEOcode->setToolTip(QStringLiteral("当OMGEO编码类型为‘BIC’时，OMGEO编号长度只能为8位或11位，") + u'\n' +
                             QStringLiteral("当OMGEO编码类型为‘OG’时，OMGEO编号的最大长度为8位"));
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
    fmdicBroker->setOnValidate([this] { return fmdicBrokerValidate(); });
    edtOMGEOcode->setOnValidate([this] { return edtOMGEOcodeValidate(); });
    cbbOMGEOType->setOnChange([this] { cbbOMGEOTypeChange(); });
}

// Pickers with a data source or a dictionary are loaded by Refresh, the others get fixed items.
// The preset of the balance type comes after the loop, when its dictionary has been loaded.
void TBrokerConfigEditForm::DoFormInit() {
    TfrmBaseMgntOptTemplate::DoFormInit();
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmdicBroker, fmMarket1, fmStockType1,
                                                                     fmdicClearagent, fmdctnryClearbalancetype}) {
        picker->Refresh();
    }
    // Three of the five modes in ClearTypeNames can be chosen here; the list frame still has names
    // for 3 and 4.
    fmdiccleartype->SetItems({QStringLiteral("1|分笔委托"), QStringLiteral("2|证券+委托方向"),
                              QStringLiteral("5|证券+委托方向+委托处理方式")});
    // All nine precisions at first, as the broker's type is not looked up here; FormShow narrows
    // them through setPriceTypeChoices.
    fmdicclearpricetype->SetItems(ClearPriceTypeNames());
    fmdctnryClearbalancetype->SetValue(QStringLiteral("3"));
    cmbSendCTM->SetItems({QStringLiteral("0|不发送"), QStringLiteral("1|发送")});
    cbbOMGEOType->SetItems({QStringLiteral("BIC"), QStringLiteral("OG")});
    if (!IsBrokerDealerSite()) {
        return;
    }
    // These are the fields whose captions name the broker. The new wording can differ in length,
    // so each label is resized after its text changes.
    for (QWidget* control :
         std::initializer_list<QWidget*>{fmdicBroker, edtBrokerNo, edtBrokerName, edtBicCode, edtclearbrokeraccount}) {
        QLabel* caption = TaggedCaption(control);
        caption->setText(BrokerDealerText(caption->text()));
        caption->adjustSize();
    }
}

void TBrokerConfigEditForm::FormShow() {
    TfrmBaseMgntOptTemplate::FormShow();
    setPriceTypeChoices();
    SortDialogRows(*this);
}

// Looks up the broker's type and offers the precisions that go with it. With no broker chosen the
// type stays empty and no statement is run, which gives the same six choices as any broker that is
// not of type 2.
void TBrokerConfigEditForm::setPriceTypeChoices() {
    const QString brokerNo = fmdicBroker->GetValue();
    const QString type =
        brokerNo.isEmpty()
            ? QString()
            : ExecuteSQL(QStringLiteral("select c_type from tbroker where vc_broker_no = ") + QuotedStr(brokerNo))
                  .toString();
    // The value is taken before the items are replaced and set again afterwards, so that reloading
    // the list does not lose the user's choice.
    const QString kept = fmdicclearpricetype->GetValue();
    fmdicclearpricetype->SetItems(ClearPriceTypeItems(type));
    fmdicclearpricetype->Refresh();
    fmdicclearpricetype->SetValue(kept);
}

// Serves as a hook for a newly chosen broker and accepts every value. Outside an add or a copy the
// choices made in FormShow stand.
bool TBrokerConfigEditForm::fmdicBrokerValidate() {
    if (Mode == TEditMode::Add || Mode == TEditMode::Copy) {
        setPriceTypeChoices();
    }
    return true;
}

void TBrokerConfigEditForm::DoAddInit() {
    TfrmBaseMgntOptTemplate::DoAddInit();
    m_loadedStockTypes = fmStockType1->GetValue();
    cmbSendCTM->setValueAsString(QStringLiteral("1"));
}

// The stock types may change in a modify, so the picker is opened again after the inherited init;
// done earlier, the inherited code could still lock it. The list is remembered here, before the
// user can touch it, as the baseline for btnOkClick.
void TBrokerConfigEditForm::DoModifyInit() {
    TfrmBaseMgntOptTemplate::DoModifyInit();
    fmStockType1->setEnabled(true);
    fmStockType1->SetReadOnly(false);
    m_loadedStockTypes = fmStockType1->GetValue();
}

void TBrokerConfigEditForm::fmMarket1Change() {
    fmStockType1->Refresh();
}

bool TBrokerConfigEditForm::edtOMGEOcodeValidate() {
    return CheckOMGEOCode(cbbOMGEOType->GetAsString(), edtOMGEOcode->GetAsString());
}

// The same code can be valid for one type and not for the other, such as 11 characters for BIC but
// not for OG, so a change of type checks the code again.
void TBrokerConfigEditForm::cbbOMGEOTypeChange() {
    edtOMGEOcode->validate();
}

// Only added types are looked up, because the statement does not leave out the row being edited
// and would report that row's own types as taken. With "1,2" loaded and "2,3" chosen, just 3 is
// checked. Outside a modify the remembered list is passed as empty, so a copy has all its types
// checked.
void TBrokerConfigEditForm::btnOkClick(QObject* sender) {
    const QStringList added =
        NewStockTypes(fmStockType1->GetValue(), Mode == TEditMode::Modify ? m_loadedStockTypes : QString());
    if (!added.isEmpty()) {
        QStringList found;
        FillStringsFromSQL(ClearConfigOverlapSQL(added, fmdicBroker->GetValue(), fmMarket1->GetValue()), found, u'|',
                           0);
        // Names the taken types, puts the focus back on the picker and returns before the
        // inherited handler, so the OK goes no further.
        if (!found.isEmpty()) {
            ShowErrorBox(QStringLiteral("证券类别") + found.join(u',') + SiteText(QStringLiteral("已存在清算券商!")));
            SafeSetFocus(fmStockType1);
            return;
        }
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
