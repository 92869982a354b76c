#include "basedata/brokers/mail/FrmMemberNameAdd.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "basedata/brokers/mail/MailForms.h"
#include "basedata/brokers/mail/MailSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// A member grid of whole rows with several selectable, the selected ones white on blue.
void setUpGrid(TDBGridEh* grid, TQMQuery* query) {
    query->setDatabaseName(GetMainDatabaseName());
    grid->setDataSet(query);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setMultiSelect(true);
    grid->setColumns({GridColumn(u"成员序号", "L_MEMBER_ID", 60), GridColumn(u"成员名称", "VC_MEMBER_NAME", 120)});
    grid->OnGetCellParams = [grid](int, int row, QFont&, QColor& background, QColor& text) {
        if (grid->SelectedRows().contains(row + 1)) {
            background = QColor(Qt::blue);
            text = QColor(Qt::white);
        }
    };
}

} // namespace

TFrmMemberNameAdd::TFrmMemberNameAdd(QWidget* owner)
    : TQMForm(owner), dbgrdh1(new TDBGridEh(this)), dbgrdh2(new TDBGridEh(this)), qry1(new TQMQuery(this)),
      qry2(new TQMQuery(this)) {
    setObjectName(QStringLiteral("FrmMemberNameAdd"));
    setWindowTitle(QStringLiteral("修改组成员"));
    SetBorderStyle(bsDialog);
    resize(560, 400);
    dbgrdh1->setObjectName(QStringLiteral("dbgrdh1"));
    dbgrdh2->setObjectName(QStringLiteral("dbgrdh2"));
    setUpGrid(dbgrdh1, qry1);
    setUpGrid(dbgrdh2, qry2);
    const std::pair<TQmBitBtn**, std::pair<const char*, const char*>> buttons[] = {{&btn3, {"btn3", ">"}},
                                                                                   {&btn4, {"btn4", ">>"}},
                                                                                   {&btn5, {"btn5", "<"}},
                                                                                   {&btn6, {"btn6", "<<"}},
                                                                                   {&btn2, {"btn2", "关闭"}}};
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    for (const auto& [button, names] : buttons) {
        *button = new TQmBitBtn(this);
        (*button)->setObjectName(QString::fromLatin1(names.first));
        (*button)->setText(QString::fromUtf8(names.second));
        arrows->addWidget(*button);
    }
    arrows->addStretch();
    const std::pair<TQmBitBtn*, void (TFrmMemberNameAdd::*)()> handlers[] = {{btn3, &TFrmMemberNameAdd::btn3Click},
                                                                             {btn4, &TFrmMemberNameAdd::btn4Click},
                                                                             {btn5, &TFrmMemberNameAdd::btn5Click},
                                                                             {btn6, &TFrmMemberNameAdd::btn6Click},
                                                                             {btn2, &TFrmMemberNameAdd::btn2Click}};
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("可增加成员"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("组成员"), this), 0, 2);
    layout->addWidget(dbgrdh1, 1, 0);
    layout->addLayout(arrows, 1, 1);
    layout->addWidget(dbgrdh2, 1, 2);
}

void TFrmMemberNameAdd::FormShow() {
    TQMForm::FormShow();
    reload();
}

void TFrmMemberNameAdd::FormClose(TCloseAction& action) {
    TQMForm::FormClose(action);
    qry1->Close();
    qry2->Close();
}

void TFrmMemberNameAdd::reload() {
    const QString group = GroupNo.isEmpty() ? QStringLiteral("0") : GroupNo;
    ReopenMailQuery(qry1, MailCandidateMembersSQL(group, GetLoginOperNo()));
    ReopenMailQuery(qry2, MailGroupMembersSQL(group));
    dbgrdh1->ClearSelection();
    dbgrdh2->ClearSelection();
}

bool TFrmMemberNameAdd::mayChange(TQMQuery* source) const {
    if (GroupNo.isEmpty() || !source->Active()) {
        return false;
    }
    return ExecuteSQL(QStringLiteral("select l_operator_no from tmailcontactgroup where l_serial_no = ") + GroupNo)
               .toString() == GetLoginOperNo();
}

QStringList TFrmMemberNameAdd::memberIds(TDBGridEh* grid, TQMQuery* query, bool all) const {
    QList<int> rows;
    if (all) {
        for (int row = 1; row <= query->RecordCount(); ++row) {
            rows.append(row);
        }
    } else {
        rows = grid->SelectedRows();
        if (!query->IsEmpty() && !rows.contains(query->RecNo())) {
            rows.append(query->RecNo());
        }
    }
    const int field = query->FieldByName(QStringLiteral("l_member_id"))->Index();
    QStringList ids;
    for (const int row : rows) {
        const QString id = query->RecordText(row, field);
        if (!id.isEmpty() && id.toLongLong() != 0) {
            ids.append(id);
        }
    }
    return ids;
}

void TFrmMemberNameAdd::addMembers(bool all) {
    if (!mayChange(qry1)) {
        return;
    }
    QStringList statements;
    for (const QString& id : memberIds(dbgrdh1, qry1, all)) {
        statements.append(QStringLiteral("insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (") +
                          GroupNo + u',' + id + u')');
    }
    if (!statements.isEmpty()) {
        ExecuteSQLCmd(MailBlock(statements));
    }
    reload();
}

void TFrmMemberNameAdd::removeMembers(bool all) {
    if (!mayChange(qry2)) {
        return;
    }
    const QStringList ids = memberIds(dbgrdh2, qry2, all);
    if (!ids.isEmpty()) {
        ExecuteSQLCmd(QStringLiteral("delete from tmailcontactgroupmember where l_serial_no = ") + GroupNo +
                      QStringLiteral(" and l_member_id in (") + ids.join(u',') + u')');
    }
    reload();
}

void TFrmMemberNameAdd::btn3Click() {
    addMembers(false);
}

void TFrmMemberNameAdd::btn4Click() {
    addMembers(true);
}

void TFrmMemberNameAdd::btn5Click() {
    removeMembers(false);
}

void TFrmMemberNameAdd::btn6Click() {
    removeMembers(true);
}

void TFrmMemberNameAdd::btn2Click() {
    close();
}
