/*
 * Builds the condition dialog of the fund list and keeps its pickers in step with one another. The
 * bound controls carry a column name from which the base template makes the query condition, while
 * the two account-group pickers carry none and act through the fund picker. DoFormInit fills the
 * pickers from the dictionaries and the database, FormShow rebuilds the fund list, and the picker
 * callbacks rebuild the list that depends on them. On OK a chosen group is turned into fund
 * numbers just before the base reads the controls, and the fund picker is emptied again
 * afterwards.
 */
#include "basedata/funds/fund/FundInfoQuery.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// A ','-list of codes as a list of numbers for an IN list; "-1" (no unit has it) when empty.
QString numbers(const QString& codes) {
    QStringList ids;
    for (const QString& code : splitCodes(codes)) {
        // The codes are joined unquoted into SQL, so they pass through a number first; a code that
        // is not a number becomes 0 instead of reaching the statement as text.
        ids.append(QString::number(code.toLongLong()));
    }
    return ids.isEmpty() ? QStringLiteral("-1") : ids.join(u',');
}

/// The codes of a picker's items joined by ','.
QString listedCodes(const TfmListFrame* picker) {
    QStringList codes;
    for (const QString& item : picker->Items()) {
        // Column 0 of an item is its code; the selects that fill these pickers therefore put the
        // number first and the name second.
        codes.append(qmGetCol(item, 0));
    }
    return codes.join(u',');
}

} // namespace

TFundInfoQueryForm::TFundInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), edtfundcode(NewBoundControl<TQmEdit>(pnlCtl, "edtfundcode", "vc_fund_code")),
      edtfundname(NewBoundControl<TQmEdit>(pnlCtl, "edtfundname", "vc_fund_name|LIKE")),
      fmdicfundtype(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicfundtype", "c_fund_type")),
      fmdicfundstatus(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicfundstatus", "c_fund_status")),
      fmDicOrg(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicOrg", "l_org_id")),
      fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "l_fund_id")), fmDictionary1(new TfmListFrame(pnlCtl)),
      fmAccountGroup1(new TfmListFrame(pnlCtl)) {
    setObjectName(QStringLiteral("frmFundInfoQuery"));
    fmDictionary1->setObjectName(QStringLiteral("fmDictionary1"));
    fmAccountGroup1->setObjectName(QStringLiteral("fmAccountGroup1"));
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("@JJ@代码:"), edtfundcode);
    layout->addRow(QStringLiteral("@JJ@简称:"), edtfundname);
    layout->addRow(QStringLiteral("@JJ@类型:"), fmdicfundtype);
    layout->addRow(QStringLiteral("@JJ@状态:"), fmdicfundstatus);
    layout->addRow(QStringLiteral("所属公司:"), fmDicOrg);
    layout->addRow(QStringLiteral("账户分组类型:"), fmDictionary1);
    layout->addRow(QStringLiteral("账 户 组:"), fmAccountGroup1);
    layout->addRow(QStringLiteral("@JJ@序号:"), fmFund);
    for (TfmListFrame* frame : {fmdicfundtype, fmdicfundstatus, fmDicOrg, fmFund}) {
        frame->SetMultiSelect(true);
    }
    fmDicOrg->setOnValidate([this] {
        limitFunds(false);
        return true;
    });
    // A new group type only re-lists the groups; the funds offered change when the account group
    // itself is validated.
    fmDictionary1->setOnChange([this] { listGroups(); });
    fmAccountGroup1->setOnValidate([this] {
        limitFunds(true);
        return true;
    });
}

void TFundInfoQueryForm::DoFormInit() {
    fmdicfundtype->SetItems(PairItems(DictionaryPairs(40001, QString(), QStringLiteral("9"))));
    fmdicfundstatus->SetItems(PairItems(DictionaryPairs(40002)));
    // Either parameter switches isolation on. This and m_loginOrg must be set before listGroups()
    // runs below, since it reads both.
    m_isolated = GetSysParameter(61021, false) || GetSysParameter(60673, false);
    auto* layout = static_cast<QFormLayout*>(pnlCtl->layout());
    layout->setRowVisible(fmDicOrg, m_isolated);
    m_loginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    // Organisation 0 is offered all companies; an operator of another one gets a list holding just
    // his own, preset and locked, so limitFunds() finds it as the chosen company.
    if (m_loginOrg == u"0") {
        fmDicOrg->SetItems(SelectItems(
            QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a order by a.l_org_id ")));
    } else {
        fmDicOrg->SetItems(SelectItems(
            QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a where a.l_org_id=") +
            m_loginOrg + QStringLiteral("  order by a.l_org_id ")));
        fmDicOrg->SetValue(m_loginOrg);
        fmDicOrg->setEnabled(false);
    }
    fmDictionary1->SetItems(SelectItems(
        QStringLiteral("select t.c_group_type,t.vc_type_name from taccountgrouptype t order by c_group_type")));
    listGroups();
}

void TFundInfoQueryForm::FormShow() {
    TfrmBaseMgntQryTemplate::FormShow();
    limitFunds(false);
}

// The groups the operator may see: under organisation isolation those set up in his organisation.
void TFundInfoQueryForm::listGroups() {
    // The condition 1=1 gives the optional parts below a WHERE to follow, so each can start with
    // "and" whichever of them apply.
    QString select = QStringLiteral("select l_group_id,vc_group_name from taccountgroup where 1=1");
    if (const QString type = fmDictionary1->GetValue(); !type.isEmpty()) {
        select += QStringLiteral(" and c_group_type = ") + QuotedStr(type);
    }
    if (m_isolated && m_loginOrg != u"0") {
        select += QStringLiteral(" and l_operator_no in (select l_operator_no from toperator where l_org_id = ") +
                  m_loginOrg + u')';
    }
    // The choice is read before the items are replaced and set again afterwards, so that
    // re-listing does not by itself discard it.
    const QString chosen = fmAccountGroup1->GetValue();
    fmAccountGroup1->SetItems(SelectItems(select + QStringLiteral(" order by l_group_id")));
    fmAccountGroup1->SetValue(chosen);
}

// The select grows with the choices: companies "3,5" and group "7" give "l_org_id in (3,5)" and
// "l_group_id in (7)". Without a company the first part is left out and funds of all companies are
// offered.
void TFundInfoQueryForm::limitFunds(bool byGroups) {
    QString select = QStringLiteral("select l_fund_id,vc_fund_name from tfundinfo where c_fund_status <> '5'");
    if (const QString orgs = fmDicOrg->GetValue(); !orgs.isEmpty()) {
        select += QStringLiteral(" and l_org_id in (") + numbers(orgs) + u')';
    }
    if (byGroups) {
        const QString group = fmAccountGroup1->GetValue();
        select += QStringLiteral(" and l_fund_id in (select l_fund_id from tgroupfundcombi where l_group_id in (") +
                  numbers(group.isEmpty() ? listedCodes(fmAccountGroup1) : group) + QStringLiteral("))");
    }
    const QString chosen = fmFund->GetValue();
    fmFund->SetItems(SelectItems(select + QStringLiteral(" order by l_fund_id")));
    fmFund->SetValue(chosen);
}

bool TFundInfoQueryForm::GroupChosen() const {
    return !fmAccountGroup1->GetValue().isEmpty() || !fmDictionary1->GetValue().isEmpty();
}

void TFundInfoQueryForm::btnOkClick() {
    // Remembered before the base click, because the same answer must decide both the filling and
    // the later emptying of the fund picker.
    const bool grouped = !fmAccountGroup1->GetValue().isEmpty();
    if (grouped) {
        // The group has no column of its own, so all funds now offered are selected and the base
        // turns them into the fund condition. This replaces a narrower choice made in the fund
        // picker.
        fmFund->SetValue(listedCodes(fmFund));
    }
    TfrmBaseMgntQryTemplate::btnOkClick();
    if (grouped) {
        fmFund->SetValue(QString());
    }
    // A group or type that leaves no fund matches nothing, not every fund.
    if (GroupChosen() && Condition.trimmed().isEmpty()) {
        Condition = QStringLiteral("l_fund_id|IN|0");
    }
}
