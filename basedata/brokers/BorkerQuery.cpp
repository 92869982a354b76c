/*
 * Builds the search panel for brokers. The constructor lays out one row per criterion and ties it
 * to a column key, with a match mode after the bar where the text may match in part. DoFormInit
 * then gives the fund picker its source, refreshes the pickers that load their lists, and rewrites
 * captions that depend on the fund word and the kind of site.
 */
#include "basedata/brokers/BorkerQuery.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/brokers/BrokerWording.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TBrokerQueryForm::TBrokerQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("BrokerQueryForm"));
    auto* form = new QFormLayout(pnlCtl);
    edtBrokerNo = NewBoundRow<TQmEdit>(form, u"券商编号:", "edtBrokerNo", "vc_broker_no|like");
    edtParentBrokerNo = NewBoundRow<TQmEdit>(form, u"上层券商编号:", "edtParentBrokerNo", "vc_parent_broker_no|like");
    edtBrokerName = NewBoundRow<TQmEdit>(form, u"券商名称:", "edtBrokerName", "vc_broker_name|like");
    fmdicType = NewBoundRow<TfmDictionary>(form, u"券商类型:", "fmdicType", "c_type");
    fmdicCountry = NewBoundRow<TfmDictionary>(form, u"国家/地区:", "fmdicCountry", "vc_country_no");
    edtBicCode = NewBoundRow<TQmEdit>(form, u"银行识别码:", "edtBicCode", "vc_bic_code|like");
    fmfnd = NewBoundRow<TfmListFrame>(form, u"签约基金:", "fmfnd", "vc_sign_funds|fulllike");
    fmdicReportcodeType =
        NewBoundRow<TfmDictionary>(form, u"申报代码类型:", "fmdicReportcodeType", "vc_reportcode_type");
    fmdicEntrustsCombi =
        NewBoundRow<TfmListFrame>(form, u"是否支持合笔委托:", "fmdicEntrustsCombi", "C_ENTRUSTS_COMBI");
    fmdicType->SetDictionaryNo(60632);
    fmdicType->SetMultiSelect(true);
    fmdicCountry->SetDictionaryNo(110002);
    fmdicCountry->SetMultiSelect(true);
    fmdicReportcodeType->SetDictionaryNo(60063);
    fmdicEntrustsCombi->SetItems({QStringLiteral("0|不支持"), QStringLiteral("1|支持")});
}

void TBrokerQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    const QString fundWord = GetFundCaption();
    // fundWord is captured by value because the picker keeps this function and may run it after
    // DoFormInit has returned. The extra "-1" entry stands first and means all funds.
    fmfnd->SetDataSource([fundWord] {
        QList<QPair<QString, QString>> funds = FundPairs();
        funds.prepend({QStringLiteral("-1"), QStringLiteral("所有") + fundWord});
        return funds;
    });
    // The element type is spelled out because the braces mix TfmDictionary and TfmListFrame
    // pointers, from which no common type would be deduced.
    for (TfmListFrame* picker :
         std::initializer_list<TfmListFrame*>{fmdicType, fmdicCountry, fmfnd, fmdicReportcodeType}) {
        picker->Refresh();
    }
    // The cast relies on the constructor having installed a QFormLayout on pnlCtl.
    auto* form = static_cast<QFormLayout*>(pnlCtl->layout());
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(fmfnd))) {
        label->setText(QStringLiteral("签约") + fundWord + u':');
    }
    if (IsBrokerDealerSite()) {
        for (QWidget* field :
             std::initializer_list<QWidget*>{edtBrokerNo, edtBrokerName, edtParentBrokerNo, fmdicType}) {
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) {
                label->setText(BrokerDealerText(label->text()));
            }
        }
    }
}
