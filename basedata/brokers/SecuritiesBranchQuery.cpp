/*
 * Gives the branch list its search criteria. The constructor creates the rows and binds them to
 * database columns, and DoFormInit later fills in their choices, since the branch choices depend
 * on the broker number carried in DialogText. Both parts share the form layout placed on pnlCtl.
 */
#include "basedata/brokers/SecuritiesBranchQuery.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/brokers/BrokerWording.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"

TSecuritiesBranchQueryForm::TSecuritiesBranchQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("SecuritiesBranchQueryForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmSecuritiesBranch = NewBoundRow<TfmListFrame>(form, u"营业部:", "fmSecuritiesBranch", "vc_branch_code");
    fmEntrustDirection = NewBoundRow<TfmListFrame>(form, u"支持的委托方向:", "fmEntrustDirection", "vc_entrusts|like");
    cboRealDealType = NewBoundRow<TQmComboBox>(form, u"成交查询方式:", "cboRealDealType", "c_realdeal_type");
    cbbIDdistribution = NewBoundRow<TQmComboBox>(form, u"分仓标志:", "cbbIDdistribution", "c_distribution");
    fmSecuritiesBranch->SetMultiSelect(true);
    fmEntrustDirection->SetDataSource([] { return EntrustDirectionPairs(QString(), QString()); });
}

void TSecuritiesBranchQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    const QString brokerNo = SplitField(DialogText, 0, u'|');
    // The lambda holds its own copy of the broker number, so it can run after this method has
    // returned. A DialogText of "B01|x" gives broker B01, and branch 0 is offered next to that
    // broker's branches.
    fmSecuritiesBranch->SetDataSource([brokerNo] {
        return SelectPairs(
            QStringLiteral(" select distinct vc_branch_code,vc_branch_name from TSecuritiesBranch  where "
                           "vc_broker_no = ") +
            QuotedStr(brokerNo) + QStringLiteral(" or l_serial_no = '0' order by vc_branch_code"));
    });
    // Both lists are filled here, after their sources are in place: the branch source is set just
    // above, the direction source in the constructor.
    fmSecuritiesBranch->Refresh();
    fmEntrustDirection->Refresh();
    cboRealDealType->SetItems(
        {QString(), QStringLiteral("1|全部汇总"), QStringLiteral("2|增量分笔"), QStringLiteral("3|全部分笔")});
    cbbIDdistribution->SetItems({QString(), QStringLiteral("0|非分仓"), QStringLiteral("1|分仓")});
    if (IsBrokerDealerSite()) {
        // The cast relies on the constructor having laid out pnlCtl with a QFormLayout.
        auto* form = static_cast<QFormLayout*>(pnlCtl->layout());
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(fmSecuritiesBranch))) {
            label->setText(BrokerDealerText(label->text()));
        }
    }
}
