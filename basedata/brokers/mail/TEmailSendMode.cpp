#include "basedata/brokers/mail/TEmailSendMode.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "basedata/brokers/mail/frmGroupMailList.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/Gbk.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

constexpr int kBodyWarnBytes = 3900;

/// A button named `name` with its caption.
TQmBitBtn* newButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new TQmBitBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    return button;
}

TQmEdit* newEdit(QWidget* parent, const char* name, int bytes) {
    auto* edit = new TQmEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMaxLength(bytes);
    return edit;
}

} // namespace

TTEmailSendMode::TTEmailSendMode(QWidget* owner)
    : TQMForm(owner), edt1(newEdit(this, "edt1", 10)), edt2(newEdit(this, "edt2", 64)),
      QmComboBox2(new TQmComboBox(this)), edt5(newEdit(this, "edt5", 1000)),
      fmdctnryfmdicbroker(new TfmListFrame(this)), edt3(newEdit(this, "edt3", 1000)),
      btnAddMailListGroup(newButton(this, "btnAddMailListGroup", "收件人")), edt4(newEdit(this, "edt4", 1000)),
      btnAddCcGroup(newButton(this, "btnAddCcGroup", "抄送人")),
      grpContent(new QGroupBox(QStringLiteral("邮件内容"), this)), mmomailcontext(new QPlainTextEdit(grpContent)),
      mmoparmeter(new QPlainTextEdit(grpContent)), btn3(newButton(this, "btn3", "确定")),
      btn4(newButton(this, "btn4", "取消")) {
    setObjectName(QStringLiteral("TEmailSendMode"));
    SetBorderStyle(bsDialog);
    resize(720, 520);
    QmComboBox2->setObjectName(QStringLiteral("QmComboBox2"));
    fmdctnryfmdicbroker->setObjectName(QStringLiteral("fmdctnryfmdicbroker"));
    grpContent->setObjectName(QStringLiteral("grpContent"));
    mmomailcontext->setObjectName(QStringLiteral("mmomailcontext"));
    mmoparmeter->setObjectName(QStringLiteral("mmoparmeter"));
    mmoparmeter->setReadOnly(true);
    edt1->setEnabled(false);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("模板ID："), edt1);
    fields->addRow(QStringLiteral("模板名称："), edt2);
    fields->addRow(QStringLiteral("邮件类型："), QmComboBox2);
    fields->addRow(QStringLiteral("邮件标题："), edt5);
    fields->addRow(QStringLiteral("券商编号:"), fmdctnryfmdicbroker);
    fields->addRow(btnAddMailListGroup, edt3);
    fields->addRow(btnAddCcGroup, edt4);
    auto* content = new QHBoxLayout(grpContent);
    content->addWidget(mmomailcontext, 3);
    content->addWidget(mmoparmeter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn3);
    buttons->addWidget(btn4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grpContent, 1);
    layout->addLayout(buttons);
    const std::pair<TQmBitBtn*, void (TTEmailSendMode::*)()> handlers[] = {
        {btn3, &TTEmailSendMode::btn3Click},
        {btn4, &TTEmailSendMode::btn4Click},
        {btnAddMailListGroup, &TTEmailSendMode::btnAddMailListGroupClick},
        {btnAddCcGroup, &TTEmailSendMode::btnAddCcGroupClick}};
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    mmoparmeter->installEventFilter(this);
    mmoparmeter->viewport()->installEventFilter(this);
    FormCreate();
}

void TTEmailSendMode::FormCreate() {
    fmdctnryfmdicbroker->SetDataSource(ForeignBrokerPairs);
    fmdctnryfmdicbroker->Refresh();
    QmComboBox2->SetItems({QStringLiteral("1|WzFIX订单")});
    QmComboBox2->SetItemIndex(0);
    QStringList fields;
    FillStringsFromSQL(QStringLiteral("select to_char(l_field_no)||'['||vc_field_name||']' from tmailfielddefine "
                                      "order by l_field_no"),
                       fields, u'|', 0);
    mmoparmeter->setPlainText(fields.join(u'\n'));
}

void TTEmailSendMode::FormShow() {
    TQMForm::FormShow();
    edt1->SetAsString(TemplateId);
    if (EditMode == TEditMode::Add) {
        setWindowTitle(QStringLiteral("新增邮件模板"));
        return;
    }
    setWindowTitle(QStringLiteral("修改邮件模板"));
    loadTemplate();
}

void TTEmailSendMode::loadTemplate() {
    QStringList row;
    FillStringsFromSQL(QStringLiteral("select vc_template_name, vc_broker_no, c_mail_type, vc_addressee_operator, "
                                      "vc_cc_operator, vc_mail_title from tmailsendtemplate where l_template_id = ") +
                           QString::number(TemplateId.toLongLong()),
                       row, u'\x1f', 0);
    if (row.isEmpty()) {
        return;
    }
    const QStringList values = row.first().split(u'\x1f');
    edt2->SetAsString(values.value(0));
    fmdctnryfmdicbroker->SetValue(values.value(1));
    QmComboBox2->SetItemIndex(values.value(2).toInt() - 1);
    edt3->SetAsString(values.value(3));
    edt4->SetAsString(values.value(4));
    edt5->SetAsString(values.value(5));
    mmomailcontext->setPlainText(
        ExecuteSQL(QStringLiteral("select vc_mail_text from tmailsendtemplate where l_template_id = ") +
                   QString::number(TemplateId.toLongLong()))
            .toString());
}

bool TTEmailSendMode::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mmoparmeter || watched == mmoparmeter->viewport()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            mmoparmeterKeyDown();
            break;
        case QEvent::MouseButtonPress:
            mmoparmeterMouseDown();
            break;
        case QEvent::MouseButtonDblClick:
            mmoparmeterMouseDown();
            reportErrors([this] { mmoparmeterDblClick(); });
            return true;
        default:
            break;
        }
    }
    return TQMForm::eventFilter(watched, event);
}

void TTEmailSendMode::rememberCarets() {
    m_parameterLine = mmoparmeter->toPlainText().isEmpty() ? -1 : mmoparmeter->textCursor().blockNumber();
    const QTextCursor body = mmomailcontext->textCursor();
    m_bodyLine = body.blockNumber();
    m_bodyColumn = body.positionInBlock();
}

void TTEmailSendMode::mmoparmeterKeyDown() {
    rememberCarets();
}

void TTEmailSendMode::mmoparmeterMouseDown() {
    rememberCarets();
}

void TTEmailSendMode::mmoparmeterDblClick() {
    if (m_parameterLine < 0) {
        ShowInfoBox(QStringLiteral("请先选中一个参数！"));
        return;
    }
    const QString parameter = MailParameterOf(mmoparmeter->document()->findBlockByNumber(m_parameterLine).text());
    mmomailcontext->setPlainText(InsertIntoLine(mmomailcontext->toPlainText(), m_bodyLine, m_bodyColumn, parameter));
}

void TTEmailSendMode::btnAddMailListGroupClick() {
    pickAddresses(QStringLiteral("1"), edt3);
}

void TTEmailSendMode::btnAddCcGroupClick() {
    pickAddresses(QStringLiteral("2"), edt4);
}

void TTEmailSendMode::pickAddresses(const QString& mode, TQmEdit* addresses) {
    if (!MailList) {
        MailList = new TfrmGroupMailList(this);
    }
    MailList->Caller = this;
    MailList->Mode = mode;
    MailList->IniAllMailAddress(addresses->GetAsString());
    if (MailList->ShowModal() == QDialog::Accepted) {
        delete MailList;
        MailList = nullptr;
    }
}

bool TTEmailSendMode::checkInput() {
    if (gbkLength(mmomailcontext->toPlainText().trimmed().toStdString()) > kBodyWarnBytes &&
        !AskYesNo(2,
                  QStringLiteral("邮件内容长度超过3900个字符，邮件提醒时将面临被截掉的可能，还要继续本次的修改吗？"))) {
        return false;
    }
    const QString name = edt2->GetAsString().trimmed();
    if (name.isEmpty()) {
        ShowInfoBox(QStringLiteral("请设置模板名称！"));
        SafeSetFocus(edt2);
        return false;
    }
    if (ExecuteSQL(QStringLiteral("select count(*) from tmailsendtemplate where vc_template_name = ") +
                   QuotedStr(name) + QStringLiteral(" and l_template_id <> ") +
                   QString::number(TemplateId.toLongLong()))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("模板名称不唯一,请重新设置！"));
        SafeSetFocus(edt2);
        return false;
    }
    if (fmdctnryfmdicbroker->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择券商！"));
        return false;
    }
    if (QmComboBox2->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择邮件类型！"));
        SafeSetFocus(QmComboBox2);
        return false;
    }
    if (edt3->GetAsString().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请设置收件人！"));
        SafeSetFocus(edt3);
        return false;
    }
    return true;
}

void TTEmailSendMode::save() {
    const QString id = QString::number(TemplateId.toLongLong());
    const QString values[] = {QuotedStr(edt2->GetAsString().trimmed()),
                              QuotedStr(fmdctnryfmdicbroker->GetValue()),
                              QuotedStr(QmComboBox2->GetAsString()),
                              QuotedStr(edt5->GetAsString().trimmed()),
                              QuotedStr(mmomailcontext->toPlainText().trimmed()),
                              QuotedStr(edt3->GetAsString().trimmed()),
                              QuotedStr(edt4->GetAsString().trimmed())};
    if (EditMode == TEditMode::Add) {
        QString sql = QStringLiteral("insert into tmailsendtemplate (l_template_id, vc_template_name, vc_broker_no, "
                                     "c_mail_type, vc_mail_title, vc_mail_text, vc_addressee_operator, "
                                     "vc_cc_operator, l_operator, d_datetime) values (") +
                      id;
        for (const QString& value : values) {
            sql += u',' + value;
        }
        ExecuteSQLCmd(sql + u',' + GetLoginOperNo() + QStringLiteral(", sysdate)"));
        return;
    }
    // Only the owner's template is changed, whoever calls.
    ExecuteSQLCmd(QStringLiteral("update tmailsendtemplate set vc_template_name = ") + values[0] +
                  QStringLiteral(", vc_broker_no = ") + values[1] + QStringLiteral(", c_mail_type = ") + values[2] +
                  QStringLiteral(", vc_mail_title = ") + values[3] + QStringLiteral(", vc_mail_text = ") + values[4] +
                  QStringLiteral(", vc_addressee_operator = ") + values[5] + QStringLiteral(", vc_cc_operator = ") +
                  values[6] + QStringLiteral(", d_datetime = sysdate where l_template_id = ") + id +
                  QStringLiteral(" and l_operator = ") + GetLoginOperNo());
}

void TTEmailSendMode::btn3Click() {
    if (!checkInput()) {
        return;
    }
    save();
    accept();
}

void TTEmailSendMode::btn4Click() {
    reject();
}
