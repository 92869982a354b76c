#include "structure/groups/SAccountProductEdit.h"

#include <algorithm>

#include <QFormLayout>
#include <QFrame>
#include <QScopedValueRollback>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QStringList kRateFields = {QStringLiteral("en_target_return_rate"), QStringLiteral("en_mgnt_fee_rate"),
                                 QStringLiteral("en_host_fee_rate")};

void lock(QWidget* control, bool locked) {
    if (auto* picker = qobject_cast<TfmBase*>(control)) {
        picker->SetReadOnly(locked);
    }
    control->setEnabled(!locked);
    if (locked) {
        ShadowText(control);
    }
}

} // namespace

TfrmSAccountProductEdit::TfrmSAccountProductEdit(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("frmSAccountProductEdit"));
    auto* form = new QFormLayout(pnlCtl);
    edtproductid = NewBoundRow<TQmEdit>(form, u"账户组序号:", "edtproductid", "l_group_id");
    edtproductname = NewBoundRow<TQmEdit>(form, u"账户组名称:", "edtproductname", "vc_group_name");
    fmdicGroupType = NewBoundRow<TfmListFrame>(form, u"分组类型:", "fmdicGroupType", "c_group_type");
    edtoperatorid = NewBoundRow<TQmEdit>(form, u"创建人编号:", "edtoperatorid", "l_operator_no");
    edtproductcreate = NewBoundControl<TQmEdit>(pnlCtl, "edtproductcreate", "");
    form->addRow(QStringLiteral("创建者:"), edtproductcreate);
    edtdate = NewBoundRow<TQmEdit>(form, u"创建日期:", "edtdate", "l_setup_date");
    edtcreatedate = NewBoundControl<TQmEdit>(pnlCtl, "edtcreatedate", "");
    form->addRow(QStringLiteral("创建日期:"), edtcreatedate);
    edtParentID = NewBoundRow<TQmEdit>(form, u"参数父序号:", "edtParentID", "l_parent_id");
    fmdicInvestType = NewBoundRow<TfmDictionary>(form, u"投资类型:", "fmdicInvestType", "vc_invest_types");
    fmdicOrg = NewBoundRow<TfmListFrame>(form, u"所属公司:", "fmdicOrg", "l_org_id");
    fmDicCurrencyNo = NewBoundRow<TfmListFrame>(form, u"币    种:", "fmDicCurrencyNo", "vc_currency_no");
    DicLiqTemplate = NewBoundRow<TfmListFrame>(form, u"清算流程模板:", "DicLiqTemplate", "C_LIQUIDATE_TEMPLATE");
    buildProductPanels();
    form->addRow(pnl2);
    form->addRow(pnl3);
    RequireValues({edtproductname, fmdicGroupType, fmdicOrg, DicLiqTemplate});
    edtproductid->SetMaxLength(10);
    edtproductid->SetKind(heInteger);
    edtproductname->SetMaxLength(32);
    edtoperatorid->setEnabled(false);
    edtdate->setEnabled(false);
    edtproductcreate->setEnabled(false);
    edtcreatedate->setEnabled(false);
    fmdicInvestType->SetMultiSelect(true);
    fmdicInvestType->setToolTip(QStringLiteral("投资类型为空时表示拥有所有投资类型权限"));
    edtoperatorid->setOnChange(
        [this] { edtproductcreate->SetAsString(OperatorA(edtoperatorid->GetAsString().toInt()).vc_operator_name); });
    edtdate->setOnChange([this] { edtcreatedate->SetAsString(DateIntToText(edtdate->GetAsString())); });
    fmdicGroupType->setOnChange([this] {
        fmdicGroupTypeChange();
        fmdicGroupTypeValidate();
    });
}

void TfrmSAccountProductEdit::buildProductPanels() {
    pnl2 = new QFrame(pnlCtl);
    pnl2->setObjectName(QStringLiteral("pnl2"));
    pnl3 = new QFrame(pnlCtl);
    pnl3->setObjectName(QStringLiteral("pnl3"));
    auto* upper = new QFormLayout(pnl2);
    fmDicProduct = NewBoundRow<TfmListFrame>(upper, u"定向产品:", "fmDicProduct", "vc_product_no");
    fmDicRiskLevel = NewBoundRow<TfmListFrame>(upper, u"风险水平:", "fmDicRiskLevel", "c_risk_level");
    fmDicCustomerInstruction =
        NewBoundRow<TfmListFrame>(upper, u"客户指示:", "fmDicCustomerInstruction", "c_customer_instruction");
    edtIntroduction = NewBoundRow<TQmEdit>(upper, u"投资团队简介:", "edtIntroduction", "vc_team_introduction");
    edtTeamAddress = NewBoundRow<TQmEdit>(upper, u"投资团队联系方式:", "edtTeamAddress", "vc_team_address");
    edtMinInvestBalance =
        NewBoundRow<TQmEdit>(upper, u"最低投资金额(元):", "edtMinInvestBalance", "en_min_invest_balance");
    edtMinRetainBalance =
        NewBoundRow<TQmEdit>(upper, u"最低保留金额(元):", "edtMinRetainBalance", "en_min_retain_balance");
    edtPerformance = NewBoundRow<TQmEdit>(upper, u"业绩比较基准:", "edtPerformance", "vc_performance_baseline");
    edtReturnRate = NewBoundRow<TQmEdit>(upper, u"目标回报率(%):", "edtReturnRate", "en_target_return_rate");
    edtSAccountNo = NewBoundRow<TQmEdit>(upper, u"专户产品代码:", "edtSAccountNo", "vc_saccount_no");
    auto* lower = new QFormLayout(pnl3);
    dtpBeginDate = NewBoundRow<TQmDateTimePicker>(lower, u"建仓期起始日期:", "dtpBeginDate", "l_establish_begin_date");
    dtpEndDate = NewBoundRow<TQmDateTimePicker>(lower, u"建仓期终止日期:", "dtpEndDate", "l_establish_end_date");
    edtInvestRange = NewBoundRow<TQmEdit>(lower, u"投资范围:", "edtInvestRange", "vc_invest_range");
    edtInvestLimit = NewBoundRow<TQmEdit>(lower, u"投资限制:", "edtInvestLimit", "vc_invest_limit");
    edtMgrRate = NewBoundRow<TQmEdit>(lower, u"管理费费率(%):", "edtMgrRate", "en_mgnt_fee_rate");
    edtHostRate = NewBoundRow<TQmEdit>(lower, u"托管费费率(%):", "edtHostRate", "en_host_fee_rate");
    edtDividRate = NewBoundRow<TQmEdit>(lower, u"绩效分成费率:", "edtDividRate", "vc_divid_fee_rate");
    edtDividDate = NewBoundRow<TQmEdit>(lower, u"绩效分成收取日期:", "edtDividDate", "vc_divid_fee_date");
    edtDividCalc = NewBoundRow<TQmEdit>(lower, u"绩效分成计算方法:", "edtDividCalc", "vc_divid_fee_calc");
    edtOtherFee = NewBoundRow<TQmEdit>(lower, u"其他费用:", "edtOtherFee", "en_other_fee");
    edtRemark1 = NewBoundRow<TQmEdit>(lower, u"备注1:", "edtRemark1", "vc_remark1");
    edtRemark2 = NewBoundRow<TQmEdit>(lower, u"备注2:", "edtRemark2", "vc_remark2");
    edtRemark3 = NewBoundRow<TQmEdit>(lower, u"备注3:", "edtRemark3", "vc_remark3");
    for (TQmEdit* text : {edtIntroduction, edtTeamAddress, edtPerformance, edtInvestRange, edtInvestLimit, edtDividRate,
                          edtDividDate, edtDividCalc, edtOtherFee, edtRemark1, edtRemark2, edtRemark3}) {
        text->SetMaxLength(256);
    }
    edtSAccountNo->SetMaxLength(32);
    for (TQmEdit* amount : {edtMinInvestBalance, edtMinRetainBalance, edtReturnRate, edtMgrRate, edtHostRate}) {
        amount->SetKind(heNumeric);
        amount->SetMaxLength(12);
    }
    edtMinInvestBalance->SetNumericPrec(2);
    edtMinRetainBalance->SetNumericPrec(2);
    edtMgrRate->SetMax(100);
    edtHostRate->SetMax(100);
}

QString TfrmSAccountProductEdit::groupType() const {
    return fmdicGroupType->GetValue();
}

void TfrmSAccountProductEdit::DoFormInit() {
    const QString op = GetLoginOperNo();
    edtoperatorid->SetAsString(op);
    edtdate->SetAsString(QString::number(GetInitDate()));
    fmDicProduct->SetItems(
        QStringList{QString()} +
        SelectItems(QStringLiteral("select vc_product_no,vc_product_name from TOrientedProducts order "
                                   "by  vc_product_no")));
    fmDicRiskLevel->SetItems({QString(), QStringLiteral("1|低"), QStringLiteral("2|中"), QStringLiteral("3|高")});
    fmDicCustomerInstruction->SetItems({QString(), QStringLiteral("1|可以"), QStringLiteral("2|不可以")});
    edtMinInvestBalance->SetMax(999999999.99);
    edtMinRetainBalance->SetMax(999999999.99);
    edtReturnRate->SetMax(99999.999999);
    for (TQmEdit* rate : {edtReturnRate, edtMgrRate, edtHostRate}) {
        rate->SetNumericPrec(9);
    }
    DicLiqTemplate->SetItems(
        SelectItems(QStringLiteral("select L_TEMP_ID ,VC_TEMP_NAME from TMAVUFUNDFLOWTEMPLATE  order by L_TEMP_ID ")));
    QStringList types =
        SelectItems(QStringLiteral("select a.c_group_type, a.vc_type_name  from taccountgrouptype a where 1=1 order by "
                                   "a.c_group_type"));
    if (Params.Mode == TEditMode::Add) {
        const QString maintainable = QryFieldToString(
            QStringLiteral(" select a.c_group_type  from topgrouptyperight a where  a.l_operator_no=") + op +
                QStringLiteral(" and instr(a.vc_rights,'2')>0 "),
            0, QStringLiteral(","));
        const QString offered = DialogText.isEmpty() ? maintainable : DialogText;
        if (!offered.isEmpty()) {
            const QStringList codes = offered.split(u',');
            types.erase(std::remove_if(types.begin(), types.end(),
                                       [&](const QString& item) { return !codes.contains(item.section(u'|', 0, 0)); }),
                        types.end());
        }
    }
    fmdicGroupType->SetItems(types);
    if (!types.isEmpty()) {
        fmdicGroupType->SetValue(types.first().section(u'|', 0, 0));
    }
    fmdicGroupTypeChange();
    fmdicInvestType->SetDictionaryNo(40351);
    fmdicInvestType->SetExcludeItems(QStringLiteral("a,b,c"));
    if (!GetSysParameter(40301, false)) {
        lock(fmdicInvestType, true);
    }
    pnl2->setVisible(false);
    pnl3->setVisible(false);
    const QString org = QString::number(OperatorA(op.toInt()).l_org_id);
    const bool orgLimited = (GetSysParameter(61021, false) || GetSysParameter(60673, false)) && org != u"0";
    fmdicOrg->SetItems(SelectItems(
        orgLimited ? QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where a.c_status "
                                    "= '1'  and a.l_org_id =  ") +
                         org + QStringLiteral(" order by a.l_org_id ")
                   : QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where a.c_status "
                                    "= '1'   order by a.l_org_id ")));
    fmdicOrg->SetValue(org);
    const bool currency = DialogText == u"y";
    fmDicCurrencyNo->SetItems(
        SelectItems(QStringLiteral("select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t ") +
                    QStringLiteral("where t.c_ismain_currency='1'") + QStringLiteral("order by t.vc_currency_no")));
    fmDicCurrencyNo->setVisible(currency);
    fmDicCurrencyNo->setEnabled(currency);
    fmDicCurrencyNo->setAllowEmpty(!currency);
}

void TfrmSAccountProductEdit::fmdicGroupTypeChange() {
    const bool product = groupType() == u"5" && GetSysParameter(60103, false);
    pnl2->setVisible(product);
    pnl3->setVisible(product);
    SetClientSize(product ? QSize(535, 600) : QSize(332, 360));
    const bool fixedInvest = groupType() == u"7" || groupType() == u"8";
    lock(fmdicInvestType, fixedInvest || !GetSysParameter(40301, false));
}

void TfrmSAccountProductEdit::fmdicGroupTypeValidate() {
    const bool liquidation = groupType() == u"c";
    if (!liquidation) {
        DicLiqTemplate->SetValue(QStringLiteral("0"));
    }
    lock(DicLiqTemplate, !liquidation);
}

void TfrmSAccountProductEdit::DoAfterLoadRecord() {
    for (TQmEdit* rate : {edtReturnRate, edtMgrRate, edtHostRate}) {
        const QString stored = rate->GetAsString();
        if (!stored.isEmpty()) {
            rate->SetAsString(QString::number(stored.toDouble() * 100, 'f', 6));
        }
        rate->SetNumericPrec(6);
    }
    btnCheckInfo->setVisible(false);
}

QString TfrmSAccountProductEdit::SaveFieldValue(const QString& field, const QString& shown) const {
    if (kRateFields.contains(field.toLower()) && !shown.isEmpty()) {
        return QString::number(shown.toDouble() / 100, 'g', 15);
    }
    return TfrmBaseMgntOptTemplate::SaveFieldValue(field, shown);
}

void TfrmSAccountProductEdit::DoAddInit() {
    lock(edtproductid, true);
    edtproductid->SetAsString(QStringLiteral("自动生成"));
    for (TQmEdit* rate : {edtReturnRate, edtMgrRate, edtHostRate}) {
        rate->SetNumericPrec(6);
    }
    dtpBeginDate->SetDateInt(GetInitDate());
    dtpEndDate->SetDateInt(GetInitDate());
    edtParentID->SetAsString(QStringLiteral("-1"));
    if (!DialogText.isEmpty() && !DialogText.contains(u',')) {
        fmdicGroupType->SetValue(DialogText);
        lock(fmdicGroupType, true);
        fmdicGroupTypeChange();
        fmdicGroupTypeValidate();
    }
}

void TfrmSAccountProductEdit::DoModifyInit() {
    LoadedGroupName = edtproductname->GetAsString();
    lock(fmdicGroupType, true);
    LoadedInvestTypes = fmdicInvestType->GetValue();
}

void TfrmSAccountProductEdit::DoCheckInit() {
    edtproductid->SetAsString(DataSet ? GetControlValueOf(QStringLiteral("l_group_id")) : QString());
}

int TfrmSAccountProductEdit::DoCheckInput() {
    const bool modify = Mode == TEditMode::Modify;
    if (modify && fmdicInvestType->GetValue() != LoadedInvestTypes &&
        !AskYesNo(1, QStringLiteral("更改账户组的投资类型后需要检查账户组对应") + GetFundCaption() +
                         QStringLiteral("组合的投资类型，确定要进行修改吗？"))) {
        return 0;
    }
    if (Mode == TEditMode::Add) {
        edtproductid->SetAsString(
            ExecuteSQL(QStringLiteral(" select SeqManageGroupNo.Nextval ManageGroupID from dual ")).toString());
    }
    if (pnl3->isVisible() && dtpEndDate->DateInt() < dtpBeginDate->DateInt()) {
        dtpEndDate->SetChecked(false);
        ShowInfoBox(QStringLiteral("建仓期终止日期不能小于建仓期起始日期!"));
        dtpEndDate->setFocus();
        return 0;
    }
    const QString name = edtproductname->GetAsString();
    if (modify && name == LoadedGroupName) {
        return 1;
    }
    if (ExecuteSQL(QStringLiteral(" select count(*) from taccountgroup where vc_group_name = ") + QuotedStr(name) +
                   QStringLiteral(" and l_group_id<>") + QString::number(edtproductid->GetAsString().toLongLong()))
                .toInt() > 0 &&
        !AskYesNo(1, QStringLiteral("该账户组名称已被另一账户组使用,是否仍然使用该账户组名称?"))) {
        if (edtproductname->isEnabled()) {
            edtproductname->setFocus();
        }
        return 0;
    }
    return 1;
}

void TfrmSAccountProductEdit::btnOkClick(QObject* sender) {
    const QScopedValueRollback<bool> restore(ReviewOn);
    const bool reviewed =
        ReviewOn && ExecuteSQL(QStringLiteral("select count(1) from taccountgrouptype where c_group_type=") +
                               QuotedStr(groupType()) + QStringLiteral(" and c_self_creatuse = '0' "))
                            .toInt() > 0;
    ReviewOn = reviewed;
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (reviewed && SaveSucceeded() && Mode != TEditMode::Check) {
        ShowInfoBox(QStringLiteral("该操作需要复核！"));
    }
}

int ShowAccountGroupEditDialog(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                               const TEditDlgFlags& flags, TMgntLogs& logs) {
    return ShowEditDialog<TfrmSAccountProductEdit>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                                   flags.Param30101, logs);
}
