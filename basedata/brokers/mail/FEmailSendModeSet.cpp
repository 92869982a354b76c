#include "basedata/brokers/mail/FEmailSendModeSet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "basedata/brokers/mail/TEmailSendMode.h"
#include "basedata/brokers/mail/frmEmailModeQuery.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

TFEmailSendModeSet::TFEmailSendModeSet(QWidget* owner)
    : TQMForm(owner), dbgrdh1(new TDBGridEh(this)), qry1(new TQMQuery(this)) {
    setObjectName(QStringLiteral("FEmailSendModeSet"));
    dbgrdh1->setObjectName(QStringLiteral("dbgrdh1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::pair<TQmBitBtn**, std::pair<const char*, const char*>> names[] = {{&btn1, {"btn1", "新增"}},
                                                                                 {&btn_modif, {"btn_modif", "修改"}},
                                                                                 {&btn_delete, {"btn_delete", "删除"}},
                                                                                 {&btn4, {"btn4", "查询"}}};
    for (const auto& [button, name] : names) {
        *button = new TQmBitBtn(this);
        (*button)->setObjectName(QString::fromLatin1(name.first));
        (*button)->setText(QString::fromUtf8(name.second));
        buttons->addWidget(*button);
    }
    const std::pair<TQmBitBtn*, void (TFEmailSendModeSet::*)()> handlers[] = {
        {btn1, &TFEmailSendModeSet::btn1Click},
        {btn_modif, &TFEmailSendModeSet::btn_modifClick},
        {btn_delete, &TFEmailSendModeSet::btn_deleteClick},
        {btn4, &TFEmailSendModeSet::btn4Click}};
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgrdh1, 1);
    layout->addLayout(buttons);
    qry1->setDatabaseName(GetMainDatabaseName());
    dbgrdh1->setDataSet(qry1);
    dbgrdh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdh1->setColumns({GridColumn(u"模板ID", "L_TEMPLATE_ID", 50), GridColumn(u"模板名称", "VC_TEMPLATE_NAME", 100),
                         GridColumn(u"券商编号", "VC_BROKER_NO", 60), GridColumn(u"券商名称", "VC_BROKER_NAME", 80),
                         GridColumn(u"邮件类型", "C_MAIL_TYPE", 70), GridColumn(u"邮件标题", "VC_MAIL_TITLE", 120),
                         GridColumn(u"邮件正文", "VC_MAIL_TEXT", 160),
                         GridColumn(u"收件人", "VC_ADDRESSEE_OPERATOR", 140),
                         GridColumn(u"抄送人员", "VC_CC_OPERATOR", 120), GridColumn(u"操作员代码", "L_OPERATOR", 70),
                         GridColumn(u"操作员", "VC_OPERATOR_NAME", 70), GridColumn(u"时间", "D_DATETIME", 130),
                         GridColumn(u"备注", "VC_REMARK", 100)});
    dbgrdh1->Records()->setFieldTexts({{QStringLiteral("c_mail_type"), [](const QString& type, const TRowField&) {
                                            return type == u"1" ? QStringLiteral("WzFIX订单") : QString();
                                        }}});
    dbgrdh1->OnDblClick = reported([this] { btn_modifClick(); });
    connect(qry1, &TQmDataSet::scrolled, this, reported([this] { ds1DataChange(); }));
    connect(qry1, &TQmDataSet::dataChanged, this, reported([this] { ds1DataChange(); }));
    refresh();
}

void TFEmailSendModeSet::FormClose(TCloseAction& action) {
    TQMForm::FormClose(action);
    qry1->Close();
}

void TFEmailSendModeSet::refresh() {
    ReopenMailQuery(qry1, MailTemplateListSQL(Conditions));
    ds1DataChange();
}

bool TFEmailSendModeSet::ownsCurrent() const {
    return qry1->Active() && !qry1->IsEmpty() && !qry1->Eof() &&
           qry1->FieldByName(QStringLiteral("l_operator"))->AsString() == GetLoginOperNo();
}

void TFEmailSendModeSet::ds1DataChange() {
    const bool own = ownsCurrent();
    btn_modif->setEnabled(own);
    btn_delete->setEnabled(own);
}

void TFEmailSendModeSet::btn1Click() {
    TTEmailSendMode dialog(this);
    dialog.TemplateId = QString::number(
        ExecuteSQL(QStringLiteral("select max(l_template_id) from tmailsendtemplate")).toLongLong() + 1);
    dialog.EditMode = TEditMode::Add;
    dialog.ShowModal();
    refresh();
}

void TFEmailSendModeSet::btn_modifClick() {
    if (!btn_modif->isEnabled() || !ownsCurrent()) {
        return;
    }
    TTEmailSendMode dialog(this);
    dialog.TemplateId = qry1->FieldByName(QStringLiteral("l_template_id"))->AsString();
    dialog.EditMode = TEditMode::Modify;
    dialog.ShowModal();
    refresh();
}

void TFEmailSendModeSet::btn_deleteClick() {
    if (!ownsCurrent()) {
        return;
    }
    const QString id = qry1->FieldByName(QStringLiteral("l_template_id"))->AsString();
    if (!AskYesNo(2, QStringLiteral("确认是否删除邮件发送模板:") + id)) {
        return;
    }
    ExecuteSQLCmd(QStringLiteral("delete from tmailsendtemplate where l_template_id = ") + id);
    refresh();
}

void TFEmailSendModeSet::btn4Click() {
    TfrmEmailModeQuery dialog(this);
    if (dialog.ShowModal() != QDialog::Accepted) {
        return;
    }
    Conditions = dialog.Conditions();
    refresh();
}
