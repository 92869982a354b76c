/*
 * Builds the dialog that edits one FIX tag row. The constructor binds the controls to their
 * columns and gives the pickers their sources, DoFormInit loads the lists and default codes, and
 * DoModifyInit greys whatever the row's own settings forbid to change. The asset picker reads the
 * fund picker's value each time its source runs, so a change of fund has to refresh it. The
 * code|text lists at the end also serve users outside this dialog.
 */
#include "basedata/funds/markets/SpecialTagEdit.h"

#include <QFormLayout>

#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

// Makes a required whole-number field with an upper bound of 9999999999, which is more than a
// 32-bit int can hold.
TQmEdit* numberEdit(QWidget* parent, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->SetKind(heInteger);
    edit->SetMax(9999999999.0);
    edit->setAllowEmpty(false);
    return edit;
}

} // namespace

TSpecialTagEditForm::TSpecialTagEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmBroker(NewBoundControl<TfmListFrame>(pnlCtl, "fmBroker", "VC_BROKER_NO")),
      fmArea(NewBoundControl<TfmListFrame>(pnlCtl, "fmArea", "VC_AREA")),
      fmMarket1(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket1", "C_MARKET_NO")),
      edtOrder(numberEdit(pnlCtl, "edtOrder", "L_ORDER")), edtTag(numberEdit(pnlCtl, "edtTag", "L_TAG")),
      fmFund1(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund1", "L_FUND_ID")),
      fmAsset1(NewBoundControl<TfmListFrame>(pnlCtl, "fmAsset1", "L_ASSET_ID")),
      cboValueType(NewBoundControl<TQmComboBox>(pnlCtl, "cboValueType", "C_VALUE_TYPE")),
      cboSendCancel(NewBoundControl<TQmComboBox>(pnlCtl, "cboSendCancel", "C_SEND_CANCEL")),
      cboCanModify(NewBoundControl<TQmComboBox>(pnlCtl, "cboCanModify", "C_CAN_MODIFY")),
      edtValue(NewBoundControl<TQmEdit>(pnlCtl, "edtValue", "VC_VALUE")),
      edtRemark(NewBoundControl<TQmEdit>(pnlCtl, "edtRemark", "VC_REMARK")),
      cboRepeatGroupMode(NewBoundControl<TQmComboBox>(pnlCtl, "cboRepeatGroupMode", "C_REPEATGROUP_MODE")) {
    setObjectName(QStringLiteral("frmSpecialTagEdit"));
    edtValue->SetMaxLength(4000);
    edtValue->setAllowEmpty(false);
    edtRemark->SetMaxLength(1000);
    // The -1 entry does not come from the query; it is put in front of the tbroker rows so that a
    // tag meant for all brokers has an item to show.
    fmBroker->SetDataSource([] {
        return QList<QPair<QString, QString>>{{QStringLiteral("-1"), QStringLiteral("所有券商")}} +
               SelectPairs(QStringLiteral("select a.vc_broker_no, a.vc_broker_name,a.*") +
                           QStringLiteral("  from tbroker a") + QStringLiteral(" where  a.vc_broker_no is not null") +
                           QStringLiteral(" order by a.vc_broker_no"));
    });
    fmArea->SetDataSource([] {
        return QList<QPair<QString, QString>>{{QStringLiteral("-1"), QStringLiteral("所有区域")}} +
               DictionaryPairs(60065);
    });
    // The code for all markets is 0, unlike the -1 used by the other pickers here.
    fmMarket1->SetDataSource([] {
        return QList<QPair<QString, QString>>{{QStringLiteral("0"), QStringLiteral("所有市场")}} + MarketPairs();
    });
    fmFund1->SetDataSource([] {
        return QList<QPair<QString, QString>>{{QStringLiteral("-1"), QStringLiteral("所有") + GetFundCaption()}} +
               FundPairs();
    });
    // The source captures the form and asks for the fund when it runs, not when it is set, so the
    // units follow the fund through Refresh.
    fmAsset1->SetDataSource([this] {
        return QList<QPair<QString, QString>>{{QStringLiteral("-1"), QStringLiteral("所有资产单元")}} +
               AssetPairs(fmFund1->GetValue());
    });
    fmFund1->setOnChange([this] { fmFund1Change(); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("券商编号:"), fmBroker);
    layout->addRow(QStringLiteral("区域编号:"), fmArea);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket1);
    layout->addRow(QStringLiteral("Tag顺序:"), edtOrder);
    layout->addRow(QStringLiteral("填入FIX报文的Tag值:"), edtTag);
    layout->addRow(GetFundCaption() + QStringLiteral("编号:"), fmFund1);
    layout->addRow(QStringLiteral("资产单元编号:"), fmAsset1);
    layout->addRow(QStringLiteral("填入FIX报文的Tag值类型:"), cboValueType);
    layout->addRow(QStringLiteral("撤单委托是否发送此Tag:"), cboSendCancel);
    layout->addRow(QStringLiteral("能否修改:"), cboCanModify);
    layout->addRow(QStringLiteral("填入FIX报文中的值:"), edtValue);
    layout->addRow(QStringLiteral("备注:"), edtRemark);
    layout->addRow(QStringLiteral("重复组发送模式:"), cboRepeatGroupMode);
}

void TSpecialTagEditForm::DoFormInit() {
    // The order matters: fmFund1 is refreshed before fmAsset1, whose source uses the fund's value.
    for (TfmListFrame* picker : {fmBroker, fmArea, fmMarket1, fmFund1, fmAsset1}) {
        picker->Refresh();
    }
    const QStringList yesNo = YesNoItems();
    cboValueType->SetItems(TagValueTypeItems());
    cboSendCancel->SetItems(yesNo);
    cboCanModify->SetItems(yesNo);
    // The defaults are a fixed value (1) and 0 in both yes/no boxes. They come after SetItems so
    // that each code has an item to match.
    cboValueType->setValueAsString(QStringLiteral("1"));
    cboSendCancel->setValueAsString(QStringLiteral("0"));
    cboCanModify->setValueAsString(QStringLiteral("0"));
    cboRepeatGroupMode->SetItems(RepeatGroupModeItems());
}

void TSpecialTagEditForm::fmFund1Change() {
    fmAsset1->Refresh();
}

// Decides from the values in the controls, so the row must already be loaded into them. The
// controls to lock are collected first and greyed in one pass; one may be listed twice, as
// cboRepeatGroupMode is for tag 1 with can-modify 0.
void TSpecialTagEditForm::DoModifyInit() {
    const bool canModify = cboCanModify->valueAsString() == u"1";
    const bool fixedValue = cboValueType->valueAsString() == u"1";
    QList<QWidget*> locked = {cboValueType, cboSendCancel, cboCanModify};
    // The value stays editable only when the tag is modifiable and its type is 1. A macro tag
    // (type 2) keeps its value locked even with can-modify 1.
    if (!canModify || !fixedValue) {
        locked.append(edtValue);
    }
    if (!canModify) {
        locked.append(cboRepeatGroupMode);
    }
    // The fund and the asset unit are keys: a changed key would update no row.
    locked.append({fmFund1, fmAsset1});
    // Tag 1 is forced to mode 3, sent in the repeating group but not in the main body, and the
    // choice is locked whatever can-modify says.
    if (edtTag->valueAsString() == u"1") {
        cboRepeatGroupMode->setValueAsString(QStringLiteral("3"));
        locked.append(cboRepeatGroupMode);
    }
    for (QWidget* control : locked) {
        GreyControl(control);
    }
}

// The code before the bar is what the controls return; DoModifyInit compares it with 1, so
// renumbering the items would change which values can be edited.
QStringList TagValueTypeItems() {
    return {QStringLiteral("1|定值"), QStringLiteral("2|宏定义"), QStringLiteral("3|依赖定值"),
            QStringLiteral("4|依赖宏定义")};
}

QStringList RepeatGroupModeItems() {
    return {QStringLiteral("1|主消息体和重复组都发"), QStringLiteral("2|主消息体发，重复组不发"),
            QStringLiteral("3|主消息体不发，重复组发")};
}
