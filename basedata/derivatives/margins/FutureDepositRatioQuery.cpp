/*
 * Lets the user narrow the margin-ratio list by market, kind, contract, brokers and asset units,
 * and hands the choice back as one selection text. The constructor gives the pickers their data
 * sources and change handlers, DoFormInit fills them, FormShow puts an incoming SelectionText on
 * the controls, and OK writes the new one. The choices depend on each other from the top down: a
 * new market refills the kinds, and a new market or kind drops the contract. Code that sets the
 * controls must therefore go in that order.
 */
#include "basedata/derivatives/margins/FutureDepositRatioQuery.h"

#include <QFormLayout>

#include "basedata/derivatives/margins/DepositRatioSelection.h"
#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"
#include "common/comm/qmComm.h"
#include "common/reference/FlowFundList.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// The kinds offered while no market is chosen. The markets are then those outside CN whose
// vc_busin_classes holds a '4' anywhere in its text, since instr gives a position above 0 on a
// hit.
const char* const kForeignKinds =
    "select a.l_kind_no,a.vc_kind_name from tfuturekind a where c_type in ('1','2') and a.c_market_no in(select "
    "aa.c_market_no from tmarketinfo aa where instr(aa.vc_busin_classes, '4') > 0 and aa.vc_country_no <> 'CN') "
    "order by a.l_kind_no";

TfmListFrame* picker(QWidget* panel, const char* name, const char* keyword, const char* caption, bool multi) {
    auto* frame = NewBoundControl<TfmListFrame>(panel, name, keyword);
    frame->SetCaption(QString::fromUtf8(caption));
    // A multi-select picker gives its choices as one comma-joined text, which ChosenSelection
    // splits again.
    frame->SetMultiSelect(multi);
    return frame;
}

} // namespace

TFutureDepositRatioQueryForm::TFutureDepositRatioQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmrkt1(picker(pnlCtl, "fmrkt1", "c_market_no", "交易市场:", false)),
      fmdctnryDicKindNo(picker(pnlCtl, "fmdctnryDicKindNo", "l_kind_no", "期货品种:", false)),
      fmintercode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmintercode", "")),
      QmedtInter(NewBoundControl<TQmEdit>(pnlCtl, "QmedtInter", "VC_INTER_CODE")),
      fmdicMember(picker(pnlCtl, "fmdicMember", "vc_broker_no", "券商编号:", true)),
      fmAsset1(picker(pnlCtl, "fmAsset1", "l_asset_id", "资产单元:", true)),
      QmORG(picker(pnlCtl, "QmORG", "L_ORG_ID", "公司:", false)), m_layout(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("frmFutureDepositRatioQuery"));
    fmrkt1->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4")); });
    // The market is read when the list is fetched, not when the source is set, so a Refresh after
    // a market change offers the new market's kinds.
    fmdctnryDicKindNo->SetDataSource([this] {
        const QString market = fmrkt1->GetValue();
        return SelectPairs(market.isEmpty() ? QString::fromUtf8(kForeignKinds)
                                            : QStringLiteral("select a.l_kind_no,a.vc_kind_name from tfuturekind a "
                                                             "where c_type in ('1','2') and a.c_market_no =") +
                                                  QuotedStr(market) + QStringLiteral(" order by a.l_kind_no"));
    });
    fmdicMember->SetDataSource([] { return SelectPairs(DepositRatioBrokerSQL(GetLoginOperNo())); });
    fmAsset1->SetDataSource(
        [] { return QList<QPair<QString, QString>>{DepositRatioAllAssetsItem()} + AssetPairs({}); });
    QmORG->SetDataSource(
        [] { return SelectPairs(QStringLiteral("select L_ORG_ID, VC_ORG_NAME from TORGANIZATIONINFO ")); });
    QmORG->SetReadOnly(true);
    fmintercode->SetCaption(QStringLiteral("合约代码:"));
    // The inner code is shown but not typed: fmintercodeChange copies it from the contract picker.
    QmedtInter->setEnabled(false);
    fmrkt1->setOnChange([this] { fmrkt1Change(); });
    fmdctnryDicKindNo->setOnChange([this] { fmdctnryDicKindNoChange(); });
    fmintercode->setOnChange([this] { fmintercodeChange(); });
    m_layout->addRow(fmrkt1);
    m_layout->addRow(fmdctnryDicKindNo);
    m_layout->addRow(fmintercode);
    m_layout->addRow(QStringLiteral("合约内码:"), QmedtInter);
    m_layout->addRow(fmdicMember);
    m_layout->addRow(fmAsset1);
    m_layout->addRow(QmORG);
}

void TFutureDepositRatioQueryForm::DoFormInit() {
    QString markets;
    GetForeignMarkets(markets);
    fmintercode->SetMarkets(markets);
    fmrkt1->Refresh();
    fmdctnryDicKindNo->Refresh();
    fmdicMember->Refresh();
    fmAsset1->Refresh();
    if (GetSysParameter(61022, QString()) == u"7") {
        fmAsset1->SetCaption(QStringLiteral("  单 元 :"));
    }
    QmORG->Refresh();
}

void TFutureDepositRatioQueryForm::DoAfterLoadCondition() {
    // The inner code field is the source here and the contract picker follows it. The organisation
    // becomes the login's own, whatever the control held before.
    fmintercode->SetInterCode(QmedtInter->GetAsString());
    QmORG->SetValue(GetLoginOrgID());
}

void TFutureDepositRatioQueryForm::FormShow() {
    TfrmBaseMgntQryTemplate::FormShow();
    const TDepositRatioSelection selection = ParseDepositRatioSelection(SelectionText);
    // The market goes first because fmrkt1Change refills the kinds and clears the inner code; a
    // contract set earlier would be lost. An empty part leaves its control as it is.
    if (!selection.Market.isEmpty()) {
        fmrkt1->SetValue(selection.Market);
        fmrkt1Change();
    }
    if (!selection.Kind.isEmpty()) {
        fmdctnryDicKindNo->SetValue(selection.Kind);
    }
    if (!selection.InterCode.isEmpty()) {
        QmedtInter->SetAsString(selection.InterCode);
        fmintercode->SetInterCode(selection.InterCode);
    }
    if (!selection.Brokers.isEmpty()) {
        fmdicMember->SetValue(selection.Brokers.join(u','));
    }
    if (!selection.Assets.isEmpty()) {
        fmAsset1->SetValue(selection.Assets.join(u','));
    }
}

void TFutureDepositRatioQueryForm::fmrkt1Change() {
    fmdctnryDicKindNo->Refresh();
    const QString market = fmrkt1->GetValue();
    if (!market.isEmpty()) {
        fmintercode->SetMarkets(market);
    }
    fmintercode->Refresh();
    QmedtInter->SetAsString(QString());
}

void TFutureDepositRatioQueryForm::fmdctnryDicKindNoChange() {
    fmintercode->Refresh();
    // The old contract may not belong to the new kind, and ChosenSelection would still return its
    // inner code if it stayed here.
    QmedtInter->SetAsString(QString());
}

void TFutureDepositRatioQueryForm::fmintercodeChange() {
    QmedtInter->SetAsString(fmintercode->GetInterCode());
}

TDepositRatioSelection TFutureDepositRatioQueryForm::ChosenSelection() const {
    TDepositRatioSelection selection;
    selection.Market = fmrkt1->GetValue();
    selection.Kind = fmdctnryDicKindNo->GetValue();
    selection.InterCode = QmedtInter->GetAsString().trimmed();
    // "12,15" gives two brokers. An empty value gives an empty list; without SkipEmptyParts it
    // would give one empty text, and the part would no longer count as not chosen.
    selection.Brokers = fmdicMember->GetValue().split(u',', Qt::SkipEmptyParts);
    selection.Assets = fmAsset1->GetValue().split(u',', Qt::SkipEmptyParts);
    return selection;
}

void TFutureDepositRatioQueryForm::btnOkClick() {
    // Written before the template's OK, because ShowDepositRatioQuery reads SelectionText once the
    // dialog has closed. ChosenSelection is virtual, so a derived dialog can add its own parts.
    SelectionText = DepositRatioSelectionText(ChosenSelection(), Dated);
    TfrmBaseMgntQryTemplate::btnOkClick();
}
