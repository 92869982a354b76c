// The organisation dialog's menu page (one menu-rights tree per subsystem, filled on first use) and its login
// station page (the workstations with the organisation's right on each, and their commands).
#include <functional>
#include <memory>

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/EditWorkStationForm.h"
#include "admin/operators/dialog/MenuRightsSQL.h"
#include "admin/organisations/OrgMenuRightsSQL.h"
#include "admin/organisations/OrganizationInfoEdit.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/TransactionGuard.h"

namespace {

// The values are column positions in m_stationModel, so they must follow the header labels in
// buildStationPage and the item order in LoadOrgStations.
enum TStationColumn { scRight, scName, scNo, scMac, scSerial, scLoginDate };

// 20240131 becomes 2024-01-31. A text that is not eight characters long, such as 0 or an empty
// field, gives an empty cell.
QString dateText(const QString& date) {
    return date.size() == 8 && date != u"0" ? date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.mid(6, 2) : QString();
}

} // namespace

// Creates only the frame of the page: the subsystem list, an empty TreePanel and the context menu.
// The trees are created in pg_userChange on the first visit and filled in lbSubSystemClick when
// selected.
void TOrganizationInfoEditFrm::buildMenuPage() {
    lbSubSystem = new QListWidget(tsMenu);
    lbSubSystem->setObjectName(QStringLiteral("lbSubSystem"));
    lbSubSystem->setFixedWidth(160);
    TreePanel = new QWidget(tsMenu);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    new QVBoxLayout(TreePanel);
    TreePanel->layout()->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(tsMenu);
    layout->addWidget(lbSubSystem);
    layout->addWidget(TreePanel, 1);
    PM_Menu = new QMenu(this);
    const auto item = [this](const char* caption, const std::function<void(TMenuNode*)>& apply) {
        // apply is captured by value, because the parameter is a reference that ends with this
        // call while the menu entry runs later. Each command acts on the focused node of the
        // selected tree and does nothing when there is none; Changed() follows the edit.
        connect(PM_Menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, reported([this, apply] {
                    TMenuTree* tree = MenuTree(lbSubSystem->currentRow());
                    if (!tree || !tree->Focused) {
                        return;
                    }
                    apply(tree->Focused);
                    tree->Changed();
                }));
    };
    item("全部选中", MenuSelectAll);
    item("全部取消", MenuCancelAll);
    item("全部展开", [](TMenuNode* node) { MenuExpandAll(node, true); });
    item("全部收缩", [](TMenuNode* node) { MenuExpandAll(node, false); });
    connect(lbSubSystem, &QListWidget::currentRowChanged, this, reported([this] { lbSubSystemClick(); }));
}

TMenuTree* TOrganizationInfoEditFrm::MenuTree(int index) const {
    return index >= 0 && std::size_t(index) < m_menuTrees.size() ? m_menuTrees[std::size_t(index)].get() : nullptr;
}

// Views go before trees, since each view was built on its tree. The list is cleared with its
// signals blocked; otherwise a row change could call lbSubSystemClick in the middle of the
// teardown. The three vectors and the list share one index and must be emptied together.
void TOrganizationInfoEditFrm::freeMenuTrees() {
    for (TRightTreeView* view : m_menuViews) {
        delete view;
    }
    m_menuViews.clear();
    m_menuTrees.clear();
    m_treeLoaded.clear();
    const QSignalBlocker quiet(lbSubSystem);
    lbSubSystem->clear();
}

// Runs on a tab change and works as the lazy loader: the station list is read again at each visit,
// while the menu trees are built once and kept until FMenuPageBuilt is reset.
void TOrganizationInfoEditFrm::pg_userChange() {
    // The base page is left only with every control valid.
    if (m_shownPage == tsBase && pg_user->currentWidget() != tsBase && !ValidateBoundControls(pnlBase)) {
        // Going back to the base page would raise the same signal again. m_shownPage stays at
        // tsBase, so the next attempt to leave is checked as well.
        const QSignalBlocker quiet(pg_user);
        pg_user->setCurrentWidget(tsBase);
        return;
    }
    m_shownPage = pg_user->currentWidget();
    if (pg_user->currentWidget() == tsStation) {
        LoadOrgStations(FOrgId);
        return;
    }
    if (pg_user->currentWidget() != tsMenu || FMenuPageBuilt) {
        return;
    }
    const QString site = GetSysParameter(61022, QStringLiteral("0"));
    const std::unique_ptr<TQMQuery> items = ExecuteSQLQuery(
        QStringLiteral("select a.l_dictionary_no,a.c_lemma_item,a.vc_item_name,a.c_allow_edit from tdictionary a "
                       "where a.l_dictionary_no=10002 and ") +
        (site == u"7" || site == u"9" ? QStringLiteral("a.c_lemma_item in ('C','L')")
                                      : QStringLiteral("a.c_lemma_item<>'!'")) +
        QStringLiteral(" order by a.l_dictionary_no"));
    freeMenuTrees();
    for (; !items->Eof(); items->Next()) {
        const QString name = items->FieldByName(QStringLiteral("vc_item_name"))->AsString().trimmed();
        {
            // The list grows before the vectors do, so a row change raised here would find no tree
            // for the new row.
            const QSignalBlocker quiet(lbSubSystem);
            lbSubSystem->addItem(name);
        }
        // unique_ptr keeps the tree at a fixed address while the vector grows, which matters
        // because the view is built on that object. The view's index is the number of views before
        // it, so it equals the list row.
        m_menuTrees.push_back(std::make_unique<TMenuTree>(name));
        m_menuViews.push_back(NewMenuTreeView(*m_menuTrees.back(), int(m_menuViews.size()), TreePanel, PM_Menu,
                                              reported([this] { MenuTreeMouseDown(); })));
        m_treeLoaded.push_back(false);
    }
    FMenuPageBuilt = true;
    // Selecting row 0 raises currentRowChanged, and lbSubSystemClick then fills the first tree.
    // The other trees remain empty until they are selected.
    if (lbSubSystem->count() > 0) {
        lbSubSystem->setCurrentRow(0);
    }
}

// Shows one view and hides the rest. A tree is read when first selected; if that fails, its flag
// stays false and the next selection tries again.
void TOrganizationInfoEditFrm::lbSubSystemClick() {
    const int selected = lbSubSystem->currentRow();
    for (std::size_t index = 0; index < m_menuViews.size(); ++index) {
        const bool shown = int(index) == selected;
        if (shown && !m_treeLoaded[index]) {
            m_treeLoaded[index] = LoadSubsystemMenuTree(selected);
        }
        m_menuViews[index]->setVisible(shown);
    }
}

// Needs a valid index, since the tree is dereferenced without a test. The caption is the
// dictionary name pg_userChange stored, and it leads back to the one-letter code used to select
// the subsystem's menus; the organisation's extra rights are read in the same load.
bool TOrganizationInfoEditFrm::LoadSubsystemMenuTree(int index) {
    const TWaitCursor wait;
    TMenuTree& tree = *MenuTree(index);
    FLoading = true;
    const QString letter =
        ExecuteSQL(QStringLiteral("select a.c_lemma_item from tdictionary a where a.l_dictionary_no=10002 and "
                                  "a.vc_item_name=") +
                   QuotedStr(tree.Caption()))
            .toString()
            .left(1);
    // A tree that did not fill completely stays out of the save (D3): its subsystem is not rewritten.
    const bool loaded =
        LoadMenuTree(tree, OrgMenuTreeSelect(FOrgId, letter, approvalWithheld()), OrgExtraRightSelect(FOrgId));
    FLoading = false;
    if (!loaded) {
        ShowWarningBox(tree.Caption() + QStringLiteral("菜单读取失败，保存时不修改该子系统的菜单权限"));
    }
    return loaded;
}

void TOrganizationInfoEditFrm::MenuTreeMouseDown() {
    TMenuTree* tree = MenuTree(lbSubSystem->currentRow());
    if (!tree || !tree->Focused) {
        return;
    }
    MenuStateClick(tree->Focused);
    tree->Changed();
}

// The trees are read with approvalWithheld(), so those loaded before the change are dropped. They
// are rebuilt now if the menu page is open, otherwise at the next visit.
void TOrganizationInfoEditFrm::fmdicApproveTypeChange() {
    FMenuPageBuilt = false;
    freeMenuTrees();
    if (pg_user->currentWidget() == tsMenu) {
        pg_userChange();
    }
}

// A subsystem that was not opened, or failed to load, adds nothing, so this text leaves its stored
// rights alone. With three subsystems and only the first opened, OrgSubsystemMenuSQL is called
// once. The same logs list is passed to each call.
QString TOrganizationInfoEditFrm::BuildOrgMenuRightsSQL(QStringList& logs) const {
    const TOrgMenuSave save{FOrgId, FOrgWord, FMode == TEditMode::Add, approvalWithheld(), FOrgOperatorSQL};
    QString sql;
    for (std::size_t index = 0; index < m_menuTrees.size(); ++index) {
        if (m_treeLoaded[index]) {
            sql += OrgSubsystemMenuSQL(save, m_menuTrees[index]->Caption(), *m_menuTrees[index], logs);
        }
    }
    return sql;
}

void TOrganizationInfoEditFrm::buildStationPage() {
    gridStation = new QTableView(tsStation);
    gridStation->setObjectName(QStringLiteral("gridStation"));
    m_stationModel = new QStandardItemModel(0, 6, gridStation);
    m_stationModel->setHorizontalHeaderLabels({QStringLiteral("选择"), QStringLiteral("站点名称"),
                                               QStringLiteral("站点序号"), QStringLiteral("网卡地址"),
                                               QStringLiteral("磁盘序号"), QStringLiteral("最后登录日期")});
    gridStation->setModel(m_stationModel);
    gridStation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridStation->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridStation->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(tsStation);
    layout->addWidget(gridStation);
    PM_Station = new QMenu(this);
    const auto item = [this](const char* caption, const QKeySequence& keys, const std::function<void()>& run) {
        QAction* action = PM_Station->addAction(QString::fromUtf8(caption));
        action->setShortcut(keys);
        // The shortcut works with the menu closed only because the action is also added to the
        // grid.
        gridStation->addAction(action);
        connect(action, &QAction::triggered, this, reported(run));
    };
    item("全部选中", QKeySequence(QStringLiteral("Ctrl+A")), [this] { TickStations(0); });
    item("全部取消", QKeySequence(QStringLiteral("Ctrl+U")), [this] { TickStations(1); });
    item("反向选择", QKeySequence(QStringLiteral("Ctrl+O")), [this] { TickStations(2); });
    item("新增站点", QKeySequence(Qt::Key_Insert), [this] { NewStationClick(); });
    item("修改站点", QKeySequence(QStringLiteral("Ctrl+E")), [this] { ModifyStationClick(); });
    item("删除站点", QKeySequence(Qt::Key_Delete), [this] { DeleteStationClick(); });
    gridStation->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped through the viewport; mapping
    // it through the grid would shift the menu by the size of the headers.
    connect(gridStation, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PM_Station->popup(gridStation->viewport()->mapToGlobal(at)); });
    connect(gridStation, &QAbstractItemView::doubleClicked, this, reported([this] { ModifyStationClick(); }));
}

// Lists the workstations, with hasright 1 when TOPSTATION holds a row for this organisation with
// role -1 and operator -1. The outer join keeps stations without such a row, with hasright 0, and
// the sort puts the permitted ones first. Stations of organisation -1 are left out; with 61021 on,
// only the organisation's own stations remain.
bool TOrganizationInfoEditFrm::LoadOrgStations(const QString& org) {
    const QString id = QString::number(org.toLongLong());
    const QString sql =
        QStringLiteral(" select hasright, vc_station_no, vc_station_name, vc_mac, vc_volserial_no, l_login_date    "
                       "from (select decode(b.l_org_id, NULL, 0, 1) hasright, a.vc_station_no, a.vc_station_name, "
                       "a.vc_mac, a.vc_volserial_no, a.l_login_date from TWORKSTATION a, (select vc_station_no, "
                       "l_org_id from TOPSTATION where l_role_id = -1 and l_operator_no = -1 and l_org_id = ") +
        id +
        QStringLiteral(") b where a.vc_station_no = b.vc_station_no(+)            and a.l_org_id <> -1             "
                       "       ") +
        (GetSysParameter(61021, false)
             ? QStringLiteral(" and decode(a.l_org_id, -1, ") + id + QStringLiteral(", a.l_org_id) = ") + id
             : QString()) +
        QStringLiteral("          order by hasright desc, a.vc_station_name) ");
    // Emptied before the query, so a query that fails leaves no rows. BuildOrgStationSQL then
    // reports an empty list, and FStationsLoaded is not set here.
    m_stationModel->removeRows(0, m_stationModel->rowCount());
    try {
        const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
        for (; !rows->Eof(); rows->Next()) {
            const auto text = [&rows](const char* field) {
                return rows->FieldByName(QString::fromLatin1(field))->AsString();
            };
            auto* right = new QStandardItem;
            right->setCheckable(true);
            right->setCheckState(text("hasright") == u"1" ? Qt::Checked : Qt::Unchecked);
            m_stationModel->appendRow({right, new QStandardItem(text("vc_station_name")),
                                       new QStandardItem(text("vc_station_no")), new QStandardItem(text("vc_mac")),
                                       new QStandardItem(text("vc_volserial_no")),
                                       new QStandardItem(dateText(text("l_login_date")))});
        }
    } catch (const std::exception& error) {
        WriteHostLog(5, QStringLiteral("获取站点信息SQL:") + sql);
        ShowInfoBox(QStringLiteral("获取站点信息失败\r\n") + errorMessage(error));
        return false;
    }
    FStationsLoaded = true;
    return true;
}

void TOrganizationInfoEditFrm::TickStations(int how) {
    for (int row = 0; row < m_stationModel->rowCount(); ++row) {
        QStandardItem* right = m_stationModel->item(row, scRight);
        // 0 ticks every row, 1 clears every row because neither condition holds, and 2 inverts:
        // ticked, clear, clear becomes clear, ticked, ticked.
        const bool ticked = how == 0 || (how == 2 && right->checkState() != Qt::Checked);
        right->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

int TOrganizationInfoEditFrm::currentStationRow() const {
    const QModelIndex current = gridStation->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// For organisation 12 this gives 12|12 with 61021 on and 0|12 with it off. ModifyStationClick
// appends the station number as a third part.
QString TOrganizationInfoEditFrm::stationParams() const {
    return GetSysParameter(61021, false) ? FOrgId + u'|' + FOrgId : QStringLiteral("0|") + FOrgId;
}

void TOrganizationInfoEditFrm::NewStationClick() {
    ShowWorkStationDialog(this, stationParams(), QStringLiteral("1"));
}

void TOrganizationInfoEditFrm::ModifyStationClick() {
    const int row = currentStationRow();
    const QString station = row < 0 ? QString() : m_stationModel->item(row, scNo)->text();
    if (station.isEmpty() || station == u"-1") {
        return;
    }
    ShowWorkStationDialog(this, stationParams() + u'|' + station, QStringLiteral("1"));
}

// Reading again can move the station, as the list is sorted by right and name, so it is found by
// its number and not by its former row.
void TOrganizationInfoEditFrm::stationSaved(const QString& stationNo) {
    LoadOrgStations(FOrgId);
    for (int row = 0; row < m_stationModel->rowCount(); ++row) {
        if (m_stationModel->item(row, scNo)->text() == stationNo) {
            gridStation->setCurrentIndex(m_stationModel->index(row, scRight));
        }
    }
}

// Refuses before asking: first station -1, then a station that operators of this organisation use.
// The row is removed from the list last, so an exception on the way leaves it displayed.
void TOrganizationInfoEditFrm::DeleteStationClick() {
    const int row = currentStationRow();
    if (row < 0) {
        return;
    }
    const QString station = m_stationModel->item(row, scNo)->text();
    if (station == u"-1") {
        ShowInfoBox(QStringLiteral("-1站点不允许删除"));
        return;
    }
    const QString org = QString::number(FOrgId.toLongLong());
    const QString quoted = QuotedStr(station);
    if (ExecuteSQL(
            QStringLiteral("select count(1) from topstation t where t.vc_station_no = ") + quoted +
            QStringLiteral(" and l_operator_no in (select o.l_operator_no from toperator o where o.l_org_id = ") + org +
            u')')
            .toLongLong() > 0) {
        ShowInfoBox(QStringLiteral("有操作员或公司在使用此站点，不允许删除"));
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确定要删除工作站[") + station + QStringLiteral("]吗?"))) {
        return;
    }
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    ExecuteSQLCmd(
        QStringLiteral("begin delete tworkstation where vc_station_no=") + quoted + QStringLiteral(" and l_org_id = ") +
        org + QStringLiteral("; delete topstation where vc_station_no=") + quoted + QStringLiteral(" and l_org_id = ") +
        org + QStringLiteral("; commit; exception when others then rollback; raise; end; "));
    WriteOperateLog(3, QStringLiteral("删除工作站"),
                    QStringLiteral("删除工作站[") + station + QStringLiteral("],并删除所有操作员的此站点登录权限!"));
    transaction.commit();
    m_stationModel->removeRow(row);
}

// Collects the numbers of the ticked rows. The last argument tells an empty choice from an empty
// list: five rows without a tick give no numbers and true, while a list never read gives no
// numbers and false.
QString TOrganizationInfoEditFrm::BuildOrgStationSQL() const {
    QStringList ticked;
    for (int row = 0; row < m_stationModel->rowCount(); ++row) {
        if (m_stationModel->item(row, scRight)->checkState() == Qt::Checked) {
            ticked.append(m_stationModel->item(row, scNo)->text());
        }
    }
    return OrgStationSQL(FOrgId, ticked, m_stationModel->rowCount() > 0);
}
