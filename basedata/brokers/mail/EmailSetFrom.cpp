/*
 * Builds the mail settings window and runs its contact member tab: list, edit fields, and add,
 * modify and delete by SQL. The constructor builds the pages, then FormCreate binds grids to
 * queries and loads the members. Row changes in qry1 reach ds1DataChange, which fills the edits
 * and sets the buttons; the click handlers write to the database and end in refreshMembers, which
 * closes the loop. Changing tabs goes through pgc1Change, which loads the groups on each visit and
 * creates the template and rule windows on demand. Rows are changed only after ownsCurrent has
 * matched their operator to the login.
 */
#include "basedata/brokers/mail/EmailSetFrom.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/brokers/mail/FEmailSendModeSet.h"
#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "basedata/brokers/mail/frmEmailDealRule.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The part before the bar is the value that setValueAsString selects and GetAsString returns; the
// rest is the caption. buildGroupTab holds its own copy of this list and MailPrivateText repeats
// the captions, so a new flag value has to be added in all three places.
const QStringList kPrivateItems = {QStringLiteral("1|私有"), QStringLiteral("2|公有")};

} // namespace

// A flag other than '1' or '2', including an empty one, gives an empty text, so its grid cell
// stays blank.
QString MailPrivateText(const QString& flag) {
    if (flag == u"1") {
        return QStringLiteral("私有");
    }
    return flag == u"2" ? QStringLiteral("公有") : QString();
}

// Serves two pairs: dbgrdh1 with qry1 for the member list and dbgrdh3 with qry4 for the members of
// a group. A column added here therefore appears in both, and the SQL of both queries must supply
// its field.
void SetUpMailMemberGrid(TDBGridEh* grid, TQMQuery* query) {
    query->setDatabaseName(GetMainDatabaseName());
    grid->setDataSet(query);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setColumns({GridColumn(u"成员序号", "L_MEMBER_ID", 60), GridColumn(u"成员名称", "VC_MEMBER_NAME", 100),
                      GridColumn(u"邮箱地址", "VC_MEMBER_MAIL_ADDRESS", 180),
                      GridColumn(u"操作人员", "L_OPERATOR_NO", 60), GridColumn(u"操作员名称", "VC_OPERATOR_NAME", 80),
                      GridColumn(u"成员备注", "VC_MEMBER_REMARK", 120), GridColumn(u"私有标记", "C_PRIVATE", 60),
                      GridColumn(u"更新日期", "L_UPDATE_DATE", 80)});
    grid->Records()->setFieldTexts(
        {{QStringLiteral("c_private"), [](const QString& flag, const TRowField&) { return MailPrivateText(flag); }}});
}

TEmailSetFrom::TEmailSetFrom(QWidget* owner)
    : TQMForm(owner), pgc1(new QTabWidget(this)), qry1(new TQMQuery(this)), qry3(new TQMQuery(this)),
      qry4(new TQMQuery(this)) {
    setObjectName(QStringLiteral("EmailSetFrom"));
    setWindowTitle(QStringLiteral("邮件参数设置"));
    SetBorderIcons({});
    resize(900, 560);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    // Both builders assign member pointers such as dbgrdh1, dbgrdh2 and dbgrdh3, which FormCreate
    // dereferences, so they have to run before it.
    ts1 = buildMemberTab();
    ts2 = buildGroupTab();
    // These two pages stay empty until pgc1Change embeds a window in them.
    ts3 = new QWidget(pgc1);
    ts4 = new QWidget(pgc1);
    const std::pair<QWidget*, std::pair<const char*, const char*>> tabs[] = {{ts1, {"ts1", "联系人信息维护"}},
                                                                             {ts2, {"ts2", "联系人组信息维护"}},
                                                                             {ts3, {"ts3", "邮件发送模板维护"}},
                                                                             {ts4, {"ts4", "邮件字段处理规则"}}};
    // Object names are plain ASCII, while the captions are Chinese in narrow literals and so need
    // UTF-8 decoding. The table order is the tab order; pgc1Change compares page pointers, so
    // reordering the tabs does not break it.
    for (const auto& [tab, names] : tabs) {
        tab->setObjectName(QString::fromLatin1(names.first));
        pgc1->addTab(tab, QString::fromUtf8(names.second));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgc1);
    // Connected after the tabs are added, because QTabWidget already emits currentChanged for the
    // first tab added, and the queries are not set up at that point.
    connect(pgc1, &QTabWidget::currentChanged, this, reported([this] { pgc1Change(); }));
    FormCreate();
}

/// A button of `parent` named `name`, running `handler` of the window when clicked.
template <class Form>
TQmBitBtn* mailButton(Form* form, QWidget* parent, const char* name, const char* caption, void (Form::*handler)()) {
    auto* button = new TQmBitBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    // The form is the context object, so Qt drops the connection when the form goes. The lambda
    // copies form and handler, since both are parameters that end with this call.
    QObject::connect(button, &QPushButton::clicked, form, reported([form, handler] { (form->*handler)(); }));
    return button;
}

/// An edit of `parent` named `name`, taking at most `bytes` bytes.
TQmEdit* mailEdit(QWidget* parent, const char* name, int bytes) {
    auto* edit = new TQmEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMaxLength(bytes);
    return edit;
}

QWidget* TEmailSetFrom::buildMemberTab() {
    auto* tab = new QWidget(pgc1);
    dbgrdh1 = new TDBGridEh(tab);
    dbgrdh1->setObjectName(QStringLiteral("dbgrdh1"));
    edt1 = mailEdit(tab, "edt1", 64);
    edt2 = mailEdit(tab, "edt2", 255);
    // The validator is a child of the edit and is freed with it. Its limit repeats the 255 given
    // to the edit, so the two should change together.
    edt2->setValidator(new TMailAddressValidator(255, edt2));
    edt3 = mailEdit(tab, "edt3", 255);
    QmComboBox1 = new TQmComboBox(tab);
    QmComboBox1->setObjectName(QStringLiteral("QmComboBox1"));
    QmComboBox1->SetItems(kPrivateItems);
    btn_add = mailButton(this, tab, "btn_add", "新增", &TEmailSetFrom::btn_addClick);
    btn_modify = mailButton(this, tab, "btn_modify", "修改", &TEmailSetFrom::btn_modifyClick);
    btn_delete = mailButton(this, tab, "btn_delete", "删除", &TEmailSetFrom::btn_deleteClick);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("成员名称："), edt1);
    fields->addRow(QStringLiteral("邮箱地址："), edt2);
    fields->addRow(QStringLiteral("成员备注："), edt3);
    fields->addRow(QStringLiteral("私有标记："), QmComboBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (TQmBitBtn* button : {btn_add, btn_modify, btn_delete}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(dbgrdh1, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    return tab;
}

// Does the setup that needs both tabs and all queries to exist, then loads the member list only.
// The groups are loaded when their tab is first shown.
void TEmailSetFrom::FormCreate() {
    SetUpMailMemberGrid(dbgrdh1, qry1);
    SetUpMailMemberGrid(dbgrdh3, qry4);
    qry3->setDatabaseName(GetMainDatabaseName());
    dbgrdh2->setDataSet(qry3);
    dbgrdh2->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdh2->setColumns({GridColumn(u"组序号", "L_SERIAL_NO", 60), GridColumn(u"组名称", "VC_GROUP_NAME", 120),
                         GridColumn(u"操作人员", "L_OPERATOR_NO", 60),
                         GridColumn(u"操作员名称", "vc_operator_name", 80), GridColumn(u"成员备注", "VC_REMARK", 140),
                         GridColumn(u"私有标记", "C_PRIVATE", 60), GridColumn(u"更新日期", "L_UPDATE_DATE", 80)});
    dbgrdh2->Records()->setFieldTexts(
        {{QStringLiteral("c_private"), [](const QString& flag, const TRowField&) { return MailPrivateText(flag); }}});
    // Only the member list and the group list drive edit fields, so qry4 gets no handler. Both
    // signals lead to the same handler: scrolled when the current row moves, dataChanged when the
    // data does.
    const std::pair<TQMQuery*, void (TEmailSetFrom::*)()> lists[] = {{qry1, &TEmailSetFrom::ds1DataChange},
                                                                     {qry3, &TEmailSetFrom::ds2DataChange}};
    for (const auto& [query, handler] : lists) {
        const auto changed = reported([this, handler] { (this->*handler)(); });
        connect(query, &TQmDataSet::scrolled, this, changed);
        connect(query, &TQmDataSet::dataChanged, this, changed);
    }
    // Private is the preset for a new member. It lasts only while the list is empty, as
    // ds1DataChange overwrites it with the flag of the current row.
    QmComboBox1->setValueAsString(QStringLiteral("1"));
    refreshMembers();
}

// Closes the queries and deletes the embedded windows. Either pointer may still be null if its tab
// was never visited, which delete accepts. Resetting them to null matters because pgc1Change tests
// them to decide whether to create a window.
void TEmailSetFrom::FormClose(TCloseAction& action) {
    TQMForm::FormClose(action);
    for (TQMQuery* query : {qry1, qry3, qry4}) {
        query->Close();
    }
    delete SendModeSet;
    SendModeSet = nullptr;
    delete DealRule;
    DealRule = nullptr;
}

// The order of the tests matters: the field is read only when the query is open and has a row. It
// works for qry1 and qry3 alike, as both carry l_operator_no, which is compared with the login
// number as text.
bool TEmailSetFrom::ownsCurrent(TQMQuery* query) const {
    return query->Active() && !query->IsEmpty() &&
           query->FieldByName(QStringLiteral("l_operator_no"))->AsString() == GetLoginOperNo();
}

// The groups are queried again on each visit, so member edits made on the first tab show up there.
// The other two windows are created once and keep their state between visits.
void TEmailSetFrom::pgc1Change() {
    QWidget* page = pgc1->currentWidget();
    if (page == ts2) {
        QmComboBox2->setValueAsString(QStringLiteral("1"));
        refreshGroups();
    } else if (page == ts3 && !SendModeSet) {
        SendModeSet = new TFEmailSendModeSet(ts3);
        EmbedMailWindow(ts3, SendModeSet);
    } else if (page == ts4 && !DealRule) {
        DealRule = new TfrmEmailDealRule(ts4);
        EmbedMailWindow(ts4, DealRule);
    }
}

void TEmailSetFrom::refreshMembers() {
    ReopenMailQuery(qry1, MailMemberListSQL(GetLoginOperNo()));
    // Called directly so that fields and buttons match the new list whatever signals the reopening
    // sent, and also when the list came back empty.
    ds1DataChange();
}

// Copies the current member into the edits and enables modify and delete for the operator's own
// row only. Without a row the edits keep their text, so input for a new member is not wiped.
void TEmailSetFrom::ds1DataChange() {
    const bool rows = qry1->Active() && !qry1->IsEmpty();
    btn_modify->setEnabled(rows);
    btn_delete->setEnabled(rows);
    if (!rows) {
        return;
    }
    edt1->SetAsString(qry1->FieldByName(QStringLiteral("vc_member_name"))->AsString());
    edt2->SetAsString(qry1->FieldByName(QStringLiteral("vc_member_mail_address"))->AsString());
    edt3->SetAsString(qry1->FieldByName(QStringLiteral("vc_member_remark"))->AsString());
    QmComboBox1->setValueAsString(qry1->FieldByName(QStringLiteral("c_private"))->AsString());
    // A public row of another operator still fills the edits, where it can serve as a basis for a
    // new member, but it cannot be changed or deleted.
    if (!ownsCurrent(qry1)) {
        btn_modify->setEnabled(false);
        btn_delete->setEnabled(false);
    }
}

void TEmailSetFrom::btn_addClick() {
    const QString name = edt1->GetAsString().trimmed();
    const QString address = edt2->GetAsString().trimmed();
    if (name.isEmpty()) {
        ShowInfoBox(QStringLiteral("成员名称不能为空"));
        return;
    }
    // The count covers the members of all operators, so a name can be refused although the member
    // holding it is not in the visible list.
    if (ExecuteSQL(QStringLiteral("select count(*) from tmailmember where vc_member_name = ") + QuotedStr(name))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("已存在该成员名称"));
        return;
    }
    if (address.isEmpty()) {
        ShowInfoBox(QStringLiteral("邮箱地址不能为空"));
        return;
    }
    // The new id is the highest one plus one: 41 gives 42. In an empty table max yields null,
    // which converts to 0, so the first id is 1.
    const QString id =
        QString::number(ExecuteSQL(QStringLiteral("select max(l_member_id) from tmailmember")).toLongLong() + 1);
    // Text values pass through QuotedStr, while id, operator number and date go in as bare
    // numbers. The login operator becomes the owner, which is what later lets ownsCurrent accept
    // the row.
    ExecuteSQLCmd(QStringLiteral("insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, "
                                 "vc_member_remark, l_operator_no, c_private, l_update_date) values (") +
                  id + u',' + QuotedStr(name) + u',' + QuotedStr(address) + u',' +
                  QuotedStr(edt3->GetAsString().trimmed()) + u',' + GetLoginOperNo() + u',' +
                  QuotedStr(QmComboBox1->GetAsString()) + u',' + MailToday() + u')');
    refreshMembers();
}

// Saves the edits to the current member. Turning a public member private also takes it out of
// other operators' groups, after a confirmation.
void TEmailSetFrom::btn_modifyClick() {
    const QString name = edt1->GetAsString().trimmed();
    const QString address = edt2->GetAsString().trimmed();
    if (name.isEmpty()) {
        ShowInfoBox(QStringLiteral("成员名称不能为空"));
        return;
    }
    if (address.isEmpty()) {
        ShowInfoBox(QStringLiteral("邮箱地址不能为空"));
        return;
    }
    if (!ownsCurrent(qry1)) {
        return;
    }
    const QString id = qry1->FieldByName(QStringLiteral("l_member_id"))->AsString();
    const QString stored = qry1->FieldByName(QStringLiteral("c_private"))->AsString();
    // The question names the member as stored, since the edit may already hold a new name.
    const QString storedName = qry1->FieldByName(QStringLiteral("vc_member_name"))->AsString();
    const QString flag = QmComboBox1->GetAsString();
    const QString operatorNo = GetLoginOperNo();
    QStringList statements;
    const QString groups = ExecuteSQL(MailMemberGroupNamesSQL(id, operatorNo)).toString();
    // Only the step from '2' to '1' with affected groups asks. From '1' to '2', or with the flag
    // unchanged, the update runs alone.
    if (!groups.isEmpty() && stored == u"2" && flag == u"1") {
        if (!AskYesNo(2, QStringLiteral("修改成员") + storedName + QStringLiteral("为私有，则组") + groups +
                             QStringLiteral("中将删除该成员，请确认删除？"))) {
            return;
        }
        // The subselect limits the removal to groups owned by others; the operator's own groups
        // keep the member.
        statements.append(QStringLiteral("delete from tmailcontactgroupmember where l_member_id = ") + id +
                          QStringLiteral(" and l_serial_no in (select l_serial_no from tmailcontactgroup where "
                                         "l_operator_no <> ") +
                          operatorNo + u')');
    }
    statements.append(QStringLiteral("update tmailmember set vc_member_name = ") + QuotedStr(name) +
                      QStringLiteral(", vc_member_mail_address = ") + QuotedStr(address) +
                      QStringLiteral(", vc_member_remark = ") + QuotedStr(edt3->GetAsString().trimmed()) +
                      QStringLiteral(", c_private = ") + QuotedStr(flag) + QStringLiteral(", l_update_date = ") +
                      MailToday() + QStringLiteral(" where l_member_id = ") + id);
    // Removal and update go to the database in a single call, after the question has been
    // answered, so a refusal changes nothing.
    ExecuteSQLCmd(MailBlock(statements));
    refreshMembers();
}

void TEmailSetFrom::btn_deleteClick() {
    if (!ownsCurrent(qry1)) {
        return;
    }
    const QString id = qry1->FieldByName(QStringLiteral("l_member_id"))->AsString();
    const QString name = qry1->FieldByName(QStringLiteral("vc_member_name"))->AsString();
    // No operator number is passed here, unlike in btn_modifyClick, because deleting removes the
    // member from every group, the operator's own included. With no group found, the deletion goes
    // ahead without a question.
    const QString groups = ExecuteSQL(MailMemberGroupNamesSQL(id)).toString();
    if (!groups.isEmpty() && !AskYesNo(2, QStringLiteral("成员") + name + QStringLiteral("已被组") + groups +
                                              QStringLiteral("使用，请确认删除？"))) {
        return;
    }
    // The memberships go first, so that no group row is left pointing to a deleted member.
    ExecuteSQLCmd(MailBlock({QStringLiteral("delete from tmailcontactgroupmember where l_member_id = ") + id,
                             QStringLiteral("delete from tmailmember where l_member_id = ") + id}));
    refreshMembers();
}

QWidget* SetEmail(QWidget*, const QString&) {
    return new TEmailSetFrom(nullptr);
}
