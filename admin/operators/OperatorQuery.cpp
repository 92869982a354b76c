/*
 * Runs the operator query dialog and turns its controls into a condition text. The constructor
 * builds the controls and calls FormShow, which reads the login operator's organisation and the
 * isolation setting and fills the pickers. OK passes the input together with that stored state to
 * OperatorQueryCondition, keeps the result in m_condition and closes the dialog. ShowOperatorQuery
 * hands the text to the caller after an accepted dialog.
 */
#include "admin/operators/OperatorQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/OperatorListSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

TQmEdit* textEdit(QWidget* owner, const char* name, int maxLength) {
    auto* edit = new TQmEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMaxLength(maxLength);
    return edit;
}

} // namespace

TfrmQueryOperator::TfrmQueryOperator(QWidget* owner)
    : TQMForm(owner), qmedtoperid(textEdit(this, "qmedtoperid", 8)), qmedtoperNo(textEdit(this, "qmedtoperNo", 40)),
      qmedtopername(textEdit(this, "qmedtopername", 16)), dicPosition(new TfmDictionary(this)),
      fmdctnryorg_id(new TfmListFrame(this)), qmbtnok(new QPushButton(QStringLiteral("确定"), this)),
      qmbtncancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("frmQueryOperator"));
    setWindowTitle(QStringLiteral("查询"));
    // The number field takes integers from 1 to 1000000000, although its length limit of 8
    // characters is reached first.
    qmedtoperid->SetKind(heInteger);
    qmedtoperid->SetMin(1);
    qmedtoperid->SetMax(1000000000);
    dicPosition->setObjectName(QStringLiteral("dicPosition"));
    dicPosition->SetCaption(QStringLiteral("岗位:"));
    dicPosition->SetMultiSelect(true);
    dicPosition->SetDictionaryNo(60686);
    fmdctnryorg_id->setObjectName(QStringLiteral("fmdctnryorg_id"));
    fmdctnryorg_id->SetCaption(QStringLiteral("所属公司:"));
    fmdctnryorg_id->SetMultiSelect(true);
    qmbtnok->setObjectName(QStringLiteral("qmbtnok"));
    qmbtncancel->setObjectName(QStringLiteral("qmbtncancel"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("设置查询条件"), new QWidget(this));
    fields->addRow(QStringLiteral("操作员代码:"), qmedtoperid);
    fields->addRow(QStringLiteral("操作员编号:"), qmedtoperNo);
    fields->addRow(QStringLiteral("操作员姓名:"), qmedtopername);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(qmbtnok);
    buttons->addWidget(qmbtncancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(dicPosition);
    layout->addWidget(fmdctnryorg_id);
    layout->addLayout(buttons);
    connect(qmbtnok, &QPushButton::clicked, this, reported([this] { qmbtnokClick(); }));
    connect(qmbtncancel, &QPushButton::clicked, this, &QDialog::reject);
    // Called last because it works on the pickers created above, and it sets m_loginOrg and
    // m_isolation before OK can be clicked.
    FormShow();
}

void TfrmQueryOperator::FormShow() {
    m_loginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    m_isolation = OperatorOrgIsolation();
    // With isolation on and a login organisation other than 0, the picker offers that organisation
    // alone; otherwise it offers those with status '1'. Parameter 61021 being off overrides both
    // choices with organisation 0.
    const QString select = QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where ");
    QString sql = m_isolation && m_loginOrg != u"0" ? select + QStringLiteral("a.c_status = '1' and l_org_id =") +
                                                          m_loginOrg + QStringLiteral(" order by a.l_org_id ")
                                                    : select + QStringLiteral("a.c_status = '1' order by a.l_org_id ");
    const bool orgParameter = GetSysParameter(61021, false);
    if (!orgParameter)
        sql = select + QStringLiteral("a.l_org_id = 0 order by a.l_org_id ");
    // The select is captured by value, since the picker keeps the function after this local
    // variable is gone. The source has to be set before Refresh so that the refresh has rows to
    // load.
    fmdctnryorg_id->SetDataSource([sql] { return SelectPairs(sql); });
    fmdctnryorg_id->Refresh();
    // With the picker hidden the user cannot choose, so organisation 0 is preset for him.
    if (!orgParameter) {
        fmdctnryorg_id->SetValue(QStringLiteral("0"));
        fmdctnryorg_id->hide();
    }
    // The caption "所属公司:" becomes "所属营业部:" when parameter 61022 is "9".
    if (GetSysParameter(61022, "0") == u"9")
        fmdctnryorg_id->SetCaption(
            ReplaceAllStr(fmdctnryorg_id->GetCaption(), QStringLiteral("公司"), QStringLiteral("营业部")));
    dicPosition->Refresh();
}

void TfrmQueryOperator::qmbtnokClick() {
    TOperatorQueryInput input;
    input.OperatorId = qmedtoperid->text().trimmed();
    input.OperatorNo = qmedtoperNo->text();
    input.OperatorName = qmedtopername->text();
    input.Position = dicPosition->GetValue();
    const QString orgs = fmdctnryorg_id->GetValue();
    // "3,7" gives two organisations. An empty picker gives an empty list rather than one empty
    // item, which would raise as no integer.
    input.Orgs = orgs.split(u',', Qt::SkipEmptyParts);
    // This raises on a number that is no integer. accept() is then not reached, so the dialog
    // stays open and m_condition keeps its former text.
    m_condition = OperatorQueryCondition(input, OperatorOrgFilter(m_loginOrg, m_isolation));
    accept();
}

int ShowOperatorQuery(QString& condition) {
    TfrmQueryOperator dialog;
    if (mavu::host::UiDriver::instance().execDialog(dialog) != QDialog::Accepted)
        return 0;
    condition = dialog.Condition();
    return 1;
}
