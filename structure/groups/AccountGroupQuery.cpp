#include "structure/groups/AccountGroupQuery.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"

TAccountGroupQueryForm::TAccountGroupQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("AccountGroupQueryForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmDicAccoutGroup = NewBoundRow<TfmListFrame>(form, u"账户分组:", "fmDicAccoutGroup", "l_group_id");
    fmDicGroupType = NewBoundRow<TfmListFrame>(form, u"账户分组类型:", "fmDicGroupType", "c_group_type|IN|1");
    fmFund1 = NewBoundRow<TfmFund>(form, u"基金编号:", "fmFund1", "l_fund_id");
    fmAsset1 = NewBoundRow<TfmAsset>(form, u"资产单元:", "fmAsset1", "l_asset_id");
    fmCombi1 = NewBoundRow<TfmCombi>(form, u"组合编号:", "fmCombi1", "l_basecombi_id|||2");
    fmDicAccoutGroup->SetMultiSelect(true);
    for (TfmListFrame* several : {static_cast<TfmListFrame*>(fmFund1), static_cast<TfmListFrame*>(fmAsset1),
                                  static_cast<TfmListFrame*>(fmCombi1)}) {
        several->SetMultiSelect(true);
    }
    fmDicGroupType->setOnChange([this] { fmDicGroupTypeChange(); });
    fmFund1->setOnChange([this] { fmFund1Change(); });
    fmAsset1->setOnChange([this] { fmAsset1Change(); });
}

void TAccountGroupQueryForm::DoFormInit() {
    fmDicGroupType->SetItems(
        QStringList{QString()} +
        SelectItems(QStringLiteral("select a.c_group_type,a.vc_type_name  from taccountgrouptype a, "
                                   "topgrouptyperight b  where a.c_group_type=b.c_group_type  and "
                                   "instr(b.vc_rights, '1') > 0  group by a.c_group_type,"
                                   "a.vc_type_name  order by c_group_type ")));
    const QString op = QuotedStr(GetLoginOperNo());
    RightsCondition = QStringLiteral(" AND (SELECT COUNT(*) FROM TOPGROUPTYPERIGHT D  WHERE INSTR(D.VC_RIGHTS, '1') > "
                                     "0   AND D.L_OPERATOR_NO = ") +
                      op + QStringLiteral(" AND D.C_GROUP_TYPE = g.C_GROUP_TYPE) > 0") +
                      QStringLiteral(" AND (((SELECT COUNT(*) FROM TOPGROUPTYPERIGHT D") +
                      QStringLiteral(" WHERE INSTR(D.VC_RIGHTS, '3') > 0") + QStringLiteral(" AND D.L_OPERATOR_NO =") +
                      op + QStringLiteral(" AND D.C_GROUP_TYPE = g.C_GROUP_TYPE) > 0)") +
                      QStringLiteral(" OR  g.L_OPERATOR_NO = ") + op + QStringLiteral(")  ");
    fmDicAccoutGroup->SetItems(SelectItems(QStringLiteral("select l_group_id, vc_group_name") +
                                           QStringLiteral("  from taccountgroup g, taccountgrouptype t") +
                                           QStringLiteral(" where g.c_group_type = t.c_group_type") +
                                           QStringLiteral("   and t.c_self_creatuse = '0'") +
                                           QStringLiteral(" order by t.c_group_type,g.l_group_id")));
    fmFund1->Refresh();
    fmAsset1->Refresh();
    fmCombi1->Refresh();
}

void TAccountGroupQueryForm::fmDicGroupTypeChange() {
    const QString type = fmDicGroupType->GetValue();
    fmDicAccoutGroup->SetItems(SelectItems(
        QStringLiteral("select l_group_id, vc_group_name from taccountgroup g, taccountgrouptype t  where "
                       "g.c_group_type = t.c_group_type  ") +
        RightsCondition + (type.isEmpty() ? QString() : QStringLiteral(" and g.c_group_type = ") + QuotedStr(type)) +
        QStringLiteral(" order by t.c_group_type,g.l_group_id")));
}

void TAccountGroupQueryForm::fmFund1Change() {
    fmAsset1->SetFundID(fmFund1->GetValue());
    fmCombi1->SetFundID(fmFund1->GetValue());
}

void TAccountGroupQueryForm::fmAsset1Change() {
    fmCombi1->SetAssetID(fmAsset1->GetValue());
}

int ShowAccountGroupQueryDialog(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TAccountGroupQueryForm>(condition, params, tables);
}
