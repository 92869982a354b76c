/*
 * Builds the fund query dialog and fills its pickers. The constructor creates the controls, binds
 * each to a column and lays them out; DoFormInit then loads dictionary and database items and
 * restricts the company picker by the operator's own company. ShowFundInfoQueryDlg hands the form
 * class to the shared dialog routine, which works on the caller's condition.
 */
#include "basedata/funds/FundInfoQuery.h"

#include <QFormLayout>

#include "common/Z9Public.h"
#include "common/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

TFundInfoQueryForm::TFundInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), edtfundcode(NewBoundControl<TQmEdit>(pnlCtl, "edtfundcode", "vc_fund_code")),
      edtfundname(NewBoundControl<TQmEdit>(pnlCtl, "edtfundname", "vc_fund_name|LIKE")),
      fmdicfundtype(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicfundtype", "c_fund_type")),
      fmdicfundstatus(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicfundstatus", "c_fund_status")),
      fmDicOrg(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicOrg", "l_org_id")),
      fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "l_fund_id")) {
    setObjectName(QStringLiteral("frmFundInfoQuery"));
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("@JJ@代码:"), edtfundcode);
    layout->addRow(QStringLiteral("@JJ@简称:"), edtfundname);
    layout->addRow(QStringLiteral("@JJ@类型:"), fmdicfundtype);
    layout->addRow(QStringLiteral("@JJ@状态:"), fmdicfundstatus);
    layout->addRow(QStringLiteral("所属公司:"), fmDicOrg);
    layout->addRow(QStringLiteral("@JJ@序号:"), fmFund);
    // Each of the four pickers may hold several codes, so one query can cover, say, two fund types
    // at once.
    for (TfmListFrame* frame : {fmdicfundtype, fmdicfundstatus, fmDicOrg, fmFund}) {
        frame->SetMultiSelect(true);
    }
}

void TFundInfoQueryForm::DoFormInit() {
    QList<QPair<QString, QString>> types = DictionaryPairs(40001);
    // Type "9" is taken out before the list reaches the picker, so it cannot be chosen as a
    // condition here.
    types.removeIf([](const QPair<QString, QString>& item) { return item.first == u"9"; });
    fmdicfundtype->SetItems(PairItems(types));
    fmdicfundstatus->SetItems(PairItems(DictionaryPairs(40002)));
    // Funds with status '5' are left out; that is the same value FundInfoSQLParams gives as
    // CancelValue.
    fmFund->SetItems(SelectItems(
        QStringLiteral("select l_fund_id,vc_fund_name from tfundinfo where c_fund_status <> '5' order by l_fund_id")));
    // Either parameter alone is enough to show the company row; both default to false, which hides
    // it.
    const bool isolated = GetSysParameter(61021, false) || GetSysParameter(60673, false);
    // The cast relies on the constructor having installed a QFormLayout on pnlCtl; another layout
    // type there would make it invalid.
    auto* layout = static_cast<QFormLayout*>(pnlCtl->layout());
    layout->setRowVisible(fmDicOrg, isolated);
    const QString org = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    // Company 0 gets the full company list. With any other number, say 3, the list holds only
    // company 3, which is preselected and locked.
    if (org == u"0") {
        fmDicOrg->SetItems(SelectItems(
            QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a order by a.l_org_id ")));
    } else {
        // The company number comes from QString::number, so it can stand in the SQL without
        // quotes.
        fmDicOrg->SetItems(SelectItems(
            QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a where a.l_org_id=") + org +
            QStringLiteral("  order by a.l_org_id ")));
        fmDicOrg->SetValue(org);
        fmDicOrg->setEnabled(false);
    }
}

int ShowFundInfoQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TFundInfoQueryForm>(condition, params, tables);
}
