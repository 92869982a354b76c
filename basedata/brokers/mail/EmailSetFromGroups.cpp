// The groups tab of the mail settings: contact groups and the members of the current one.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/brokers/mail/EmailSetFrom.h"
#include "basedata/brokers/mail/FrmMemberNameAdd.h"
#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

// Creates the group list, its edit fields and the member list below it. No data is touched:
// FormCreate attaches the queries later, and pgc1Change loads them.
QWidget* TEmailSetFrom::buildGroupTab() {
    auto* tab = new QWidget(pgc1);
    dbgrdh2 = new TDBGridEh(tab);
    dbgrdh2->setObjectName(QStringLiteral("dbgrdh2"));
    dbgrdh3 = new TDBGridEh(tab);
    dbgrdh3->setObjectName(QStringLiteral("dbgrdh3"));
    edt4 = new TQmEdit(tab);
    edt4->setObjectName(QStringLiteral("edt4"));
    edt4->SetMaxLength(64);
    edt5 = new TQmEdit(tab);
    edt5->setObjectName(QStringLiteral("edt5"));
    edt5->SetMaxLength(255);
    QmComboBox2 = new TQmComboBox(tab);
    QmComboBox2->setObjectName(QStringLiteral("QmComboBox2"));
    QmComboBox2->SetItems({QStringLiteral("1|私有"), QStringLiteral("2|公有")});
    // The table stores the addresses of the button members, because the buttons do not exist yet.
    // The first loop creates them through these addresses, so the connecting loop and the loops
    // that copy the pointers must come after it.
    const std::pair<TQmBitBtn**, std::pair<const char*, const char*>> buttons[] = {{&btn3, {"btn3", "新增"}},
                                                                                   {&btn4, {"btn4", "修改"}},
                                                                                   {&btn5, {"btn5", "删除"}},
                                                                                   {&btn1, {"btn1", "修改组成员"}}};
    const std::pair<TQmBitBtn**, void (TEmailSetFrom::*)()> handlers[] = {{&btn3, &TEmailSetFrom::btn3Click},
                                                                          {&btn4, &TEmailSetFrom::btn4Click},
                                                                          {&btn5, &TEmailSetFrom::btn5Click},
                                                                          {&btn1, &TEmailSetFrom::btn1Click}};
    for (const auto& [button, names] : buttons) {
        *button = new TQmBitBtn(tab);
        (*button)->setObjectName(QString::fromLatin1(names.first));
        (*button)->setText(QString::fromUtf8(names.second));
    }
    for (const auto& [button, handler] : handlers) {
        connect(*button, &QPushButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    // These three act on a current group, so they stay off until ds2DataChange finds one that the
    // operator owns. The add button needs no row and stays enabled.
    for (TQmBitBtn* button : {btn4, btn5, btn1}) {
        button->setEnabled(false);
    }
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("组名称："), edt4);
    fields->addRow(QStringLiteral("成员备注："), edt5);
    fields->addRow(QStringLiteral("私有标记："), QmComboBox2);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (TQmBitBtn* button : {btn3, btn4, btn5}) {
        row->addWidget(button);
    }
    auto* memberRow = new QHBoxLayout;
    memberRow->addWidget(new QLabel(QStringLiteral("组成员"), tab));
    memberRow->addStretch();
    memberRow->addWidget(btn1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(dbgrdh2, 1);
    layout->addLayout(fields);
    layout->addLayout(row);
    layout->addLayout(memberRow);
    layout->addWidget(dbgrdh3, 1);
    return tab;
}

void TEmailSetFrom::refreshGroups() {
    ReopenMailQuery(qry3, MailGroupListSQL(GetLoginOperNo()));
    ds2DataChange();
}

// Follows the current group: sets the buttons, fills the edits and loads the group's members into
// qry4. It runs on row changes and directly after refreshGroups and the member dialog.
void TEmailSetFrom::ds2DataChange() {
    const bool rows = qry3->Active() && !qry3->IsEmpty();
    const bool own = rows && ownsCurrent(qry3);
    for (TQmBitBtn* button : {btn4, btn5, btn1}) {
        button->setEnabled(own);
    }
    if (!rows) {
        // Reopening with group 0 clears the member grid, which would otherwise go on showing the
        // last group. Numbers given out by btn3Click start at 1, so 0 matches none of them.
        ReopenMailQuery(qry4, MailGroupMembersSQL(QStringLiteral("0")));
        return;
    }
    edt4->SetAsString(qry3->FieldByName(QStringLiteral("vc_group_name"))->AsString());
    edt5->SetAsString(qry3->FieldByName(QStringLiteral("vc_remark"))->AsString());
    QmComboBox2->setValueAsString(qry3->FieldByName(QStringLiteral("c_private"))->AsString());
    // Members are shown for groups of other operators too; only the buttons depend on ownership.
    ReopenMailQuery(qry4, MailGroupMembersSQL(qry3->FieldByName(QStringLiteral("l_serial_no"))->AsString()));
}

void TEmailSetFrom::btn3Click() {
    const QString name = edt4->GetAsString().trimmed();
    if (name.isEmpty()) {
        ShowInfoBox(QStringLiteral("组名称不能为空"));
        return;
    }
    // As with member names, the check spans the groups of all operators, visible or not.
    if (ExecuteSQL(QStringLiteral("select count(*) from tmailcontactgroup where vc_group_name = ") + QuotedStr(name))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("已存在该组名称"));
        return;
    }
    // Highest number plus one: 7 gives 8, and an empty table gives 1, as null converts to 0.
    const QString serial =
        QString::number(ExecuteSQL(QStringLiteral("select max(l_serial_no) from tmailcontactgroup")).toLongLong() + 1);
    ExecuteSQLCmd(QStringLiteral("insert into tmailcontactgroup (l_serial_no, vc_group_name, l_operator_no, "
                                 "c_private, l_update_date, vc_remark) values (") +
                  serial + u',' + QuotedStr(name) + u',' + GetLoginOperNo() + u',' +
                  QuotedStr(QmComboBox2->GetAsString()) + u',' + MailToday() + u',' +
                  QuotedStr(edt5->GetAsString().trimmed()) + u')');
    // The new group starts without members; they are assigned through btn1Click once the group is
    // the current row.
    refreshGroups();
}

void TEmailSetFrom::btn4Click() {
    const QString name = edt4->GetAsString().trimmed();
    if (name.isEmpty()) {
        ShowInfoBox(QStringLiteral("组名称不能为空"));
        return;
    }
    // Also guarantees an open query with a current row, which the read of l_serial_no below relies
    // on.
    if (!ownsCurrent(qry3)) {
        return;
    }
    // Number and owner are left alone, so the memberships, which refer to l_serial_no, stay valid
    // after a rename.
    ExecuteSQLCmd(QStringLiteral("update tmailcontactgroup set vc_group_name = ") + QuotedStr(name) +
                  QStringLiteral(", vc_remark = ") + QuotedStr(edt5->GetAsString().trimmed()) +
                  QStringLiteral(", c_private = ") + QuotedStr(QmComboBox2->GetAsString()) +
                  QStringLiteral(", l_update_date = ") + MailToday() + QStringLiteral(" where l_serial_no = ") +
                  qry3->FieldByName(QStringLiteral("l_serial_no"))->AsString());
    refreshGroups();
}

void TEmailSetFrom::btn5Click() {
    if (!ownsCurrent(qry3)) {
        return;
    }
    // Read once before the question, so the number the operator confirms is the one used in both
    // statements.
    const QString serial = qry3->FieldByName(QStringLiteral("l_serial_no"))->AsString();
    if (!AskYesNo(2, QStringLiteral("请确认是否要删除组") + serial + QStringLiteral(" ？"))) {
        return;
    }
    // Removes the group and its membership rows in one call. The members themselves stay in
    // tmailmember and can still belong to other groups.
    ExecuteSQLCmd(MailBlock({QStringLiteral("delete from tmailcontactgroup where l_serial_no = ") + serial,
                             QStringLiteral("delete from tmailcontactgroupmember where l_serial_no = ") + serial}));
    refreshGroups();
}

void TEmailSetFrom::btn1Click() {
    if (!ownsCurrent(qry3)) {
        return;
    }
    // The dialog lives on the stack and is gone when this handler returns. GroupNo has to be set
    // before ShowModal, which blocks until the dialog closes.
    TFrmMemberNameAdd dialog(this);
    dialog.GroupNo = qry3->FieldByName(QStringLiteral("l_serial_no"))->AsString();
    dialog.ShowModal();
    // Only the members can have changed, so the group list is not reopened and the current row
    // stays. This also resets the edits to the stored values, dropping unsaved text.
    ds2DataChange();
}
