/*
 * Shows the operators as a paged grid, with commands on buttons and in menus. The constructor
 * builds layout, menus and grid, then FormCreate() prepares the SQL pieces and button rights; the
 * first show restores the font, sets the columns and loads the list. Loads go through runList(),
 * which joins the base select, the status filter and the condition passed in, and hands the text
 * to the page guide. FOrgFilter and FQueryCondition are kept between calls for refreshes and page
 * changes. The status filter is stored text too, so SetStatusFilter() must rebuild it when a box
 * changes.
 */
#include "admin/operators/U_UserManage.h"

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/OperatorListSQL.h"
#include "admin/operators/OperatorQuery.h"
#include "admin/operators/OperatorStatusSQL.h"
#include "admin/operators/U_FundRights.h"
#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The object name matters: the form's "tourButtons" property refers to buttons by it.
QPushButton* button(QWidget* owner, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, owner);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

} // namespace

TFrmUserManager::TFrmUserManager(QWidget* owner)
    : TQMForm(owner), dg_input(new TDBGridEh(this)), qmqry_user(new TQMQuery(this)),
      pgPageGuidTemp(new TPageGuide(this)), cbshow(new QCheckBox(QStringLiteral("显示已注销人员"), this)),
      cbShowFreeze(new QCheckBox(QStringLiteral("显示已冻结人员"), this)),
      qmbtnQuery(button(this, "qmbtnQuery", QStringLiteral("查询(&S)"))),
      btnAdd(button(this, "btnAdd", QStringLiteral("增加(&A)"))),
      btnEdit(button(this, "btnEdit", QStringLiteral("修改(&E)"))),
      btnDelete(button(this, "btnDelete", QStringLiteral("注销(&D)"))),
      qmbtnDJ(button(this, "qmbtnDJ", QStringLiteral("冻结(&T)"))),
      qmbtnJD(button(this, "qmbtnJD", QStringLiteral("解冻(&U)"))),
      qmbtnclear(button(this, "qmbtnclear", QStringLiteral("重置密码(&R)"))),
      qmbtnsame(button(this, "qmbtnsame", QStringLiteral("权限等同(&S) "))),
      qmbtntotal(button(this, "qmbtntotal", QStringLiteral("权限总览(&L)"))),
      btnuserrightview(button(this, "btnuserrightview", QStringLiteral("全部人员权限总览(&N)"))),
      btnFund(button(this, "btnFund", QStringLiteral("操作@JJ@权限(&J)"))),
      btnExport(button(this, "btnExport", QStringLiteral("数据导出(&O)"))),
      qmbtnCancel(button(this, "qmbtnCancel", QStringLiteral("关闭(&C)"))),
      QmBitBtn2(button(this, "QmBitBtn2", QStringLiteral("▼"))),
      QmBitBtn1(button(this, "QmBitBtn1", QStringLiteral("▼"))), popfont(new QMenu(this)), popExport(new QMenu(this)),
      popSelectAll(new QMenu(this)), N1(nullptr), N7(nullptr), actRefreshAll(new QAction(this)) {
    setObjectName(QStringLiteral("FrmUserManager"));
    QmBitBtn2->setFixedWidth(24);
    QmBitBtn1->setFixedWidth(24);
    setWindowTitle(QStringLiteral("人员维护"));
    dg_input->setObjectName(QStringLiteral("dg_input"));
    cbshow->setObjectName(QStringLiteral("cbshow"));
    cbShowFreeze->setObjectName(QStringLiteral("cbShowFreeze"));
    pgPageGuidTemp->setObjectName(QStringLiteral("pgPageGuidTemp"));
    // The caption carries a placeholder: if GetFundCaption() gives "基金", the button reads
    // "操作基金权限(&J)".
    btnFund->setText(ReplaceAllStr(btnFund->text(), QStringLiteral("@JJ@"), GetFundCaption()));
    // The host's tour opens the operator dialog as the operator would.
    setProperty("tourButtons", QStringList{QStringLiteral("btnAdd"), QStringLiteral("btnEdit"),
                                           QStringLiteral("qmbtnsame"), QStringLiteral("qmbtntotal"),
                                           QStringLiteral("btnuserrightview"), QStringLiteral("btnFund")});
    // N1 and N7 are null until buildMenus() has run. FormCreate() comes last because it reads the
    // status boxes and sets which buttons are enabled.
    buildLayout();
    buildMenus();
    setUpGrid();
    FormCreate();
}

void TFrmUserManager::buildLayout() {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(qmbtnQuery);
    buttons->addWidget(QmBitBtn2);
    for (QPushButton* command : {btnAdd, btnEdit, btnDelete, qmbtnDJ, qmbtnJD, qmbtnclear, qmbtnsame, qmbtntotal,
                                 btnuserrightview, btnFund, btnExport})
        buttons->addWidget(command);
    buttons->addWidget(QmBitBtn1);
    buttons->addStretch(1);
    buttons->addWidget(qmbtnCancel);
    // The status boxes in a row of their own, so that the commands keep their captions whole.
    auto* filters = new QHBoxLayout;
    filters->addWidget(cbshow);
    filters->addWidget(cbShowFreeze);
    filters->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(filters);
    layout->addWidget(dg_input, 1);
    layout->addWidget(pgPageGuidTemp);
    connect(qmbtnQuery, &QPushButton::clicked, this, reported([this] { qmbtnQueryClick(); }));
    // The arrow opens its menu under the neighbouring query button, not under itself, so the two
    // act as one split button.
    connect(QmBitBtn2, &QPushButton::clicked, this,
            [this] { popSelectAll->popup(qmbtnQuery->mapToGlobal(QPoint(0, qmbtnQuery->height()))); });
    connect(QmBitBtn1, &QPushButton::clicked, this,
            [this] { popExport->popup(btnExport->mapToGlobal(QPoint(0, btnExport->height()))); });
    connect(qmbtnsame, &QPushButton::clicked, this, reported([this] { qmbtnsameClick(); }));
    connect(qmbtntotal, &QPushButton::clicked, this, reported([this] { qmbtntotalClick(); }));
    connect(btnuserrightview, &QPushButton::clicked, this, reported([this] { btnuserrightviewClick(); }));
    connect(btnFund, &QPushButton::clicked, this, reported([] { OpenFundRights(); }));
    connect(btnExport, &QPushButton::clicked, this, reported([this] { btnExpClick(); }));
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnEdit, &QPushButton::clicked, this, reported([this] { btnEditClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(qmbtnDJ, &QPushButton::clicked, this, reported([this] { qmbtnDJClick(); }));
    connect(qmbtnJD, &QPushButton::clicked, this, reported([this] { qmbtnJDClick(); }));
    connect(qmbtnclear, &QPushButton::clicked, this, reported([this] { qmbtnclearClick(); }));
    connect(qmbtnCancel, &QPushButton::clicked, this, [this] { qmbtnCancelClick(); });
    // A tick changes the SQL, so it goes through the refresh that rebuilds the status filter
    // before running the list.
    connect(cbshow, &QCheckBox::toggled, this, reported([this] { actRefreshAllExecute(); }));
    connect(cbShowFreeze, &QCheckBox::toggled, this, reported([this] { actRefreshAllExecute(); }));
    // The page guide is given the whole statement again on a page change, so the stored filters
    // have to be passed in here too.
    connect(pgPageGuidTemp, &TPageGuide::ChangePage, this, reported([this] { runList(FOrgFilter + FQueryCondition); }));
}

void TFrmUserManager::buildMenus() {
    const auto item = [this](const QString& caption, const QKeySequence& key, auto handler) {
        QAction* action = popfont->addAction(caption, this, reported(handler));
        action->setShortcut(key);
        return action;
    };
    item(QStringLiteral("增加"), QKeySequence(Qt::ALT | Qt::Key_A), [this] { btnAddClick(); });
    item(QStringLiteral("修改"), QKeySequence(Qt::ALT | Qt::Key_E), [this] { btnEditClick(); });
    popfont->addSeparator();
    item(QStringLiteral("注销"), QKeySequence(Qt::ALT | Qt::Key_D), [this] { btnDeleteClick(); });
    item(QStringLiteral("冻结"), QKeySequence(Qt::CTRL | Qt::Key_T), [this] { qmbtnDJClick(); });
    item(QStringLiteral("解冻"), QKeySequence(Qt::ALT | Qt::Key_U), [this] { qmbtnJDClick(); });
    popfont->addSeparator();
    item(QStringLiteral("退出"), QKeySequence(Qt::ALT | Qt::Key_C), [this] { qmbtnCancelClick(); });
    popfont->addSeparator();
    // Qt flips a checkable action before it emits triggered, so N1Click() reads the new state.
    N1 = item(QStringLiteral("大字体"), QKeySequence(Qt::ALT | Qt::Key_F), [this] { N1Click(); });
    N1->setCheckable(true);
    dg_input->setPopupMenu(popfont);
    popExport->setObjectName(QStringLiteral("popExport"));
    popExport->addAction(QStringLiteral("操作员数据导出"), this, reported([this] { btnExpClick(); }));
    popExport->addAction(QStringLiteral("全部人员菜单权限导出"), this, reported([this] { btnoutalluserClick(); }));
    popExport->addAction(QStringLiteral("全部人员股票池权限导出"), this, reported([this] { btnStockPoolClick(); }));
    N7 = popSelectAll->addAction(QStringLiteral("查询全部"), this, reported([this] { N7Click(); }));
    actRefreshAll->setShortcut(QKeySequence(Qt::Key_F5));
    // F5 works while the form or one of its children has the focus. The action must also be added
    // to the form, since its shortcut is live only through a widget it belongs to.
    actRefreshAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actRefreshAll);
    connect(actRefreshAll, &QAction::triggered, this, reported([this] { actRefreshAllExecute(); }));
}

void TFrmUserManager::FormCreate() {
    qmqry_user->setDatabaseName(GetMainDatabaseName());
    FListSQL = OperatorListSQL();
    FStatusFilter.clear();
    FOrgFilter.clear();
    // FOrgFilter is built from FLoginOrg, so the organisation is read first. No list runs yet;
    // that waits for FormShow().
    FLoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    FOrgFilter = OperatorOrgFilter(FLoginOrg, OperatorOrgIsolation());
    SetStatusFilter();
    readRights();
}

// Joins the first field of all rows into one string and tests it for single digits, so order and
// duplicates do not matter. Rows "2" and "36" give "236": add, delete, freeze and copying rights
// are enabled, unfreeze and password reset disabled.
void TFrmUserManager::readRights() {
    FRights.clear();
    const std::unique_ptr<TQMQuery> rights = ExecuteSQLQuery(OperatorMenuRightsSQL(GetLoginOperNo().toInt()));
    for (; !rights->Eof(); rights->Next())
        FRights += rights->Fields(0)->AsString().trimmed();
    btnAdd->setEnabled(FRights.contains(u'2'));
    btnDelete->setEnabled(FRights.contains(u'2'));
    qmbtnDJ->setEnabled(FRights.contains(u'3'));
    qmbtnJD->setEnabled(FRights.contains(u'4'));
    qmbtnclear->setEnabled(FRights.contains(u'5'));
    qmbtnsame->setEnabled(FRights.contains(u'6'));
}

void TFrmUserManager::showEvent(QShowEvent* event) {
    TQMForm::showEvent(event);
    // Qt sends a show event each time the form reappears; the flag limits the setup to the first.
    // It is set before FormShow(), so an error there does not make it run again.
    if (!m_shown) {
        m_shown = true;
        reportErrors([this] { FormShow(); });
    }
}

void TFrmUserManager::FormShow() {
    // Parenthesised so that it can stand as a table in a from clause. When parameter 61234 reads
    // "2", menu 5813 is left out; nvl() keeps menus without a number, for which a plain <> would
    // not be true.
    FMenuSource =
        QStringLiteral(" (select * from TMENUITEM t where 1=1 ") +
        (GetSysParameter(61234, "2") == u"2" ? QStringLiteral(" and  nvl(t.vc_menu_no, '-1') <> '5813'") : QString()) +
        u')';
    const std::unique_ptr<TQMQuery> font = ExecuteSQLQuery(
        QStringLiteral("Select * From TOPCONFIGURE where l_role_id='-1' and l_operator_no=") +
        QString::number(GetLoginOperNo().toInt()) + QStringLiteral(" and vc_key_no1='SYSTEM' and vc_key_no2='FONT' "));
    if (!font->IsEmpty() && font->FieldByName(QStringLiteral("vc_key_value"))->AsString().trimmed() == u"2") {
        // setChecked() emits toggled but not triggered, so N1Click() does not run and the font has
        // to be applied here.
        N1->setChecked(true);
        SaveGridFontSize(true, QStringLiteral("SYSTEM"), dg_input);
    }
    applyColumnVisibility();
    N7Click();
}

// Only rebuilds the text; the list changes at the next runList().
void TFrmUserManager::SetStatusFilter() {
    FStatusFilter = OperatorStatusFilter(cbshow->isChecked(), cbShowFreeze->isChecked());
}

// The pieces are joined as they are, so `condition` must be empty or continue the where clause
// itself. Ordering by number gives the pages a fixed sequence.
void TFrmUserManager::runList(const QString& condition) {
    const TWaitCursor wait;
    pgPageGuidTemp->RunSQL(qmqry_user,
                           FListSQL + FStatusFilter + condition + QStringLiteral(" order by l_operator_no "));
}

// Drops the last search but keeps the status and organisation filters, so "all" means all that
// those two let through.
void TFrmUserManager::N7Click() {
    FQueryCondition.clear();
    pgPageGuidTemp->Reset();
    runList(FOrgFilter);
}

void TFrmUserManager::qmbtnQueryClick() {
    // The dialog fills a local, so a result other than 1 leaves the stored condition and the list
    // on screen as they were.
    QString condition;
    if (ShowOperatorQuery(condition) != 1)
        return;
    FQueryCondition = condition;
    pgPageGuidTemp->Reset();
    // The query dialog builds its own organisation condition.
    runList(FQueryCondition);
}

void TFrmUserManager::actRefreshAllExecute() {
    SetStatusFilter();
    runList(FOrgFilter + FQueryCondition);
}

// Like the refresh but without rebuilding the status filter, which each tick of a box already
// keeps current.
void TFrmUserManager::reopen() {
    runList(FOrgFilter + FQueryCondition);
}

// Reloads without the last search, then tries page after page until locateOperator() finds the
// number: for an operator on page 3 of 5 it calls NextPage() twice and stops there. One hidden by
// the status or organisation filter is not found, and the loop ends after the last page.
void TFrmUserManager::OperatorAdded(int operatorNo) {
    pgPageGuidTemp->Reset();
    runList(FOrgFilter);
    for (int page = 1; page <= pgPageGuidTemp->PageCount(); ++page) {
        if (locateOperator(operatorNo))
            return;
        pgPageGuidTemp->NextPage();
    }
}

void TFrmUserManager::qmbtnCancelClick() {
    CloseHostForm(this);
}

void TFrmUserManager::N1Click() {
    SaveGridFontSize(N1->isChecked(), QStringLiteral("SYSTEM"), dg_input);
}

// The second argument is accepted but not used.
TFrmUserManager* cr_Tfr_UserManager(QWidget* owner, const QString&) {
    return new TFrmUserManager(owner);
}
