/*
 * Edits one mapping from a broker's kind code to a system kind. The market picker drives the kind
 * picker, whose query reads the chosen market, and btnOkClick checks the broker code and the
 * uniqueness of the mapping before the template saves.
 */
#include "basedata/derivatives/futures/KindMapEdit.h"

#include <QFormLayout>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TFrmKindMapEdit::TFrmKindMapEdit(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmBroker(NewBoundControl<TfmDictionary>(pnlCtl, "fmBroker", "VC_BROKER")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")),
      edtBrokerKindCode(NewBoundControl<TQmEdit>(pnlCtl, "edtBrokerKindCode", "VC_BROKER_KINDCODE")),
      edtRemark(NewBoundControl<TQmEdit>(pnlCtl, "edtRemark", "VC_REMARK")),
      fmFileType(NewBoundControl<TfmDictionary>(pnlCtl, "fmFileType", "C_FILE_TYPE")) {
    setObjectName(QStringLiteral("frmKindMapEdit"));
    fmBroker->SetDictionaryNo(61060);
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4r")); });
    fmKind->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where c_market_no=") +
                           QuotedStr(fmMarket->GetValue()) + QStringLiteral(" order by l_kind_no"));
    });
    // The kinds belong to one market, so a new market makes the old list and choice invalid; the
    // list is read again and a kind of the new market is chosen.
    fmMarket->setOnChange([this] {
        fmKind->Refresh();
        ChooseItem(fmKind, 0);
    });
    edtBrokerKindCode->SetMaxLength(20);
    edtRemark->SetMaxLength(128);
    fmFileType->SetDictionaryNo(60377);
    for (TQmControl* required :
         std::initializer_list<TQmControl*>{fmBroker, fmMarket, fmKind, edtBrokerKindCode, fmFileType}) {
        required->setAllowEmpty(false);
    }
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("券商类型:"), fmBroker);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("系统对应品种:"), fmKind);
    layout->addRow(QStringLiteral("券商品种代码:"), edtBrokerKindCode);
    layout->addRow(QStringLiteral("备注:"), edtRemark);
    layout->addRow(QStringLiteral("文件类型:"), fmFileType);
}

void TFrmKindMapEdit::DoFormInit() {
    // The market stands before the kind because the kind's query reads the market's value at the
    // moment it is refreshed.
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmBroker, fmMarket, fmKind, fmFileType}) {
        picker->Refresh();
    }
}

void TFrmKindMapEdit::DoAddInit() {
    fmBroker->SetValue(QString());
    ChooseItem(fmKind, 0);
    ChooseItem(fmFileType, 1);
}

void TFrmKindMapEdit::btnOkClick(QObject* sender) {
    const QString brokerCode = edtBrokerKindCode->GetAsString();
    if (brokerCode.isEmpty()) {
        ShowInfoBox(QStringLiteral("券商品种代码不能为空!"));
        SafeSetFocus(edtBrokerKindCode);
        return;
    }
    // The number goes into the SQL without quotes, so the value is turned into an integer first;
    // text that is no number becomes 0.
    const QString kind = QString::number(fmKind->GetValue().toInt());
    // Counts rows of the same kind, market and broker that carry another broker code. If kind 12
    // is stored with code X, saving it with Y counts 1 and is refused, while saving it with X
    // counts 0 and goes on to the template, so a remark can still be changed. The file type is not
    // compared: the rule holds across file types.
    if (ExecuteSQL(QStringLiteral(" select count(*) from TMAVUBROKERFUTUREKIND a where  a.l_kind_no = ") + kind +
                   QStringLiteral(" and a.C_MARKET_NO = ") + QuotedStr(fmMarket->GetValue()) +
                   QStringLiteral(" and a.vc_broker = ") + QuotedStr(fmBroker->GetValue()) +
                   QStringLiteral(" and a.VC_BROKER_KINDCODE <>") + QuotedStr(brokerCode))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该品种已经维护，请检查!"));
        SafeSetFocus(fmKind);
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}
