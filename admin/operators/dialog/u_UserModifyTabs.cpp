// The operator dialog's page change and the loading of the role, station, time and contract tabs.
#include <exception>
#include <memory>

#include <QAction>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include "admin/operators/dialog/OperatorRightsSQL.h"
#include "admin/operators/dialog/StationFilterModel.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Database text comes back trimmed, so padding cannot spoil comparisons such as hasright == "1",
// and a blank column reads as an empty string.
QString field(TQMQuery& query, const char* name) {
    return query.FieldByName(QString::fromLatin1(name))->AsString().trimmed();
}

// Passing the list to the item's constructor appends the item and makes the list its owner, so
// nothing here has to delete it.
void addCheckItem(QListWidget* list, const QString& text, bool ticked) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Rebuilds the target as a row-for-row copy with the same text, flags and ticks. The tab loaders
// use it to keep the state as loaded, which later edits to the visible list do not touch.
void copyList(const QListWidget* from, QListWidget* to) {
    to->clear();
    for (int i = 0; i < from->count(); ++i) {
        const QListWidgetItem* item = from->item(i);
        auto* copy = new QListWidgetItem(item->text(), to);
        copy->setFlags(item->flags());
        if (item->flags() & Qt::ItemIsUserCheckable)
            copy->setCheckState(item->checkState());
    }
}

// Reading a time as a number drops its leading zero, so it is put back here: 93000 becomes
// "093000" and 0 becomes "000000". A text already longer than six characters is left whole.
QString timeText(int value) {
    return QString::number(value).rightJustified(6, u'0');
}

// Turning off editing only blocks typing into the cell. A cell made checkable afterwards can still
// be ticked by the user.
QStandardItem* cell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

void TFrmUserModify::setWorkstationCommandsVisible(bool visible) {
    N17->setVisible(visible);
    N18->setVisible(visible);
    N4->setVisible(visible);
}

// Each page loads its data on the first visit, and its loaded flag is set only when that load
// succeeds, so a failed page is tried again next time. The organisation checks come first because
// they may send the user back to the general page before anything is loaded.
void TFrmUserModify::pg_userChange(int index) {
    QWidget* sheet = pg_user->widget(index);
    if (!m_settingUp && orgPicked() != m_orgAtLoading && GetSysParameter(61021, false) && FLoginOrg == u"0") {
        OrgChanged(false);
        // The new organisation is recorded before going back. Otherwise the next page change would
        // still see a difference and end up here again, and no other page could be reached.
        m_orgAtLoading = orgPicked();
        activateGeneral(fmdctnryorg_id);
        return;
    }
    if (sheet != TabSheet1 && fmdctnryorg_id->isVisible() && orgPicked().isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择所属") + m_companyWord + u'!');
        activateGeneral(fmdctnryorg_id);
        return;
    }
    const QString code = QString::number(m_code);
    if (sheet == TabSheet3) {
        if (FMenusLoaded && FMenuRightsEdited) {
            // Refusing returns to m_previousPage with the tab signals blocked, so the way back
            // does not run this handler a second time. Accepting clears the edited flag, so the
            // question is not repeated until that flag is set again.
            if (!AskYesNo(1, QStringLiteral("修改所属角色后可能清除未保存的操作员菜单权限，继续吗？"))) {
                const QSignalBlocker quiet(pg_user);
                pg_user->setCurrentIndex(m_previousPage);
                return;
            }
            FMenuRightsEdited = false;
        }
        if (!FRolesLoaded || FReloadRoles) {
            // The list has to be emptied first: RefreshRoleRight takes a non-empty list as already
            // loaded and returns true without a query, which would make FReloadRoles useless.
            clb_role->clear();
            if (RefreshRoleRight(code)) {
                // cbCheck receives the ticks as they came from the database, while the user goes
                // on to change clb_role.
                copyList(clb_role, cbCheck);
                FRolesLoaded = true;
                FReloadRoles = false;
                m_failedTabs.removeAll(pg_user->tabText(index));
            } else if (!m_failedTabs.contains(pg_user->tabText(index))) {
                // A page title is entered once however often its load fails, and the next
                // successful load takes it out again.
                m_failedTabs.append(pg_user->tabText(index));
            }
        }
        // Taken at every entry to the role page, after a possible reload, so it holds the ticks as
        // they stood before the user changes them on this visit.
        FRolesAtMenuLoad = tickedRoleText();
        setWorkstationCommandsVisible(false);
    } else if (sheet == TabSheet4) {
        if (!FStationsLoaded) {
            FStationsLoaded = RefreshStationRight(code);
            if (FStationsLoaded)
                m_failedTabs.removeAll(pg_user->tabText(index));
            else if (!m_failedTabs.contains(pg_user->tabText(index)))
                m_failedTabs.append(pg_user->tabText(index));
        }
        setWorkstationCommandsVisible(true);
    } else if (sheet == TabSheet5) {
        // RefreshTimeRight does not catch query errors. An exception skips this assignment, so the
        // flag stays false and the next visit queries again.
        if (!FTimesLoaded)
            FTimesLoaded = RefreshTimeRight(code);
    } else if (sheet == tabInvestContractType) {
        if (!FContractsLoaded && RefreshContractRight(code)) {
            copyList(chklstContract, chklstCheckContract);
            FContractsLoaded = true;
        }
        setWorkstationCommandsVisible(false);
    } else {
        loadRightTab(sheet, code);
    }
    // Reached only when the page change is accepted. The refused role page returns earlier, which
    // is why m_previousPage still names the page to go back to.
    m_previousPage = index;
}

// Goes to the general page without triggering pg_userChange. As that handler is bypassed,
// m_previousPage has to be set here by hand. The blocker releases the signals when the method
// ends.
void TFrmUserModify::activateGeneral(QWidget* focus) {
    const QSignalBlocker quiet(pg_user);
    pg_user->setCurrentWidget(TabSheet1);
    m_previousPage = pg_user->indexOf(TabSheet1);
    focus->setFocus();
}

// Returns true for a list that is already filled, without asking the database. A query that finds
// no roles also counts as success; only an empty code or an exception gives false.
bool TFrmUserModify::RefreshRoleRight(const QString& code) {
    if (clb_role->count() > 0)
        return true;
    if (code.isEmpty())
        return false;
    try {
        const std::unique_ptr<TQMQuery> roles = ExecuteSQLQuery(RoleRightSelect(code.toInt(), orgPicked().toInt()));
        for (; !roles->Eof(); roles->Next()) {
            addCheckItem(clb_role, ListColumn(field(*roles, "l_role_id")) + ListColumn(field(*roles, "vc_role_name")),
                         field(*roles, "hasright") == u"1");
        }
    } catch (const std::exception& error) {
        // Rows added before the failure are removed, because a partly filled list would pass for a
        // loaded one at the next call.
        clb_role->clear();
        ShowWarningBox(QStringLiteral("获取角色信息失败\r\n") + QString::fromUtf8(error.what()));
        return false;
    }
    if (clb_role->count() > 0)
        clb_role->setCurrentRow(0);
    return true;
}

// Has no early return for a filled model, so each call resets both login time pickers to the
// server time, unticked, and reads all rows anew. The caller's FStationsLoaded keeps it from
// running at every visit and discarding ticks.
bool TFrmUserModify::RefreshStationRight(const QString& code) {
    dtLastLoginTime->SetDateTime(GetServerDateTime());
    dtLastLoginTime->SetChecked(false);
    dtLastLoginTime2->SetDateTime(GetServerDateTime());
    dtLastLoginTime2->SetChecked(false);
    const int org = orgPicked().toInt();
    const QString sql = StationRightSelect(code.toInt(), GetSysParameter(61021, false), org);
    m_stationModel->removeRows(0, m_stationModel->rowCount());
    m_stationsAsLoaded.clear();
    try {
        // The IP column is shown only if the organisation's setting reads exactly "1"; an empty or
        // different value hides it.
        gridStation->setColumnHidden(scIp, ExecuteSQL(IpControlSelect(org)).toString().trimmed() != u"1");
        const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
        for (; !rows->Eof(); rows->Next()) {
            const bool hasRight = field(*rows, "hasright") == u"1";
            auto* tick = cell(QString());
            tick->setCheckable(true);
            tick->setCheckState(hasRight ? Qt::Checked : Qt::Unchecked);
            const int date = field(*rows, "l_login_date").toInt();
            // A date of 0, which an empty or non-numeric text also yields, is shown as it was read
            // instead of being formatted. The number itself is kept under Qt::UserRole beside the
            // displayed text.
            auto* loginDate = cell(date == 0 ? field(*rows, "l_login_date") : qmIntToDate(date, QStringLiteral("-")));
            loginDate->setData(date, Qt::UserRole);
            const QString station = field(*rows, "vc_station_no");
            // The cell order must match the column constants: setStationTicks looks for the tick
            // under scHasRight, and the grid hides scIp by its index. The model takes ownership of
            // the cells.
            m_stationModel->appendRow({tick, cell(field(*rows, "vc_station_name")), loginDate, cell(station),
                                       cell(field(*rows, "vc_mac")), cell(field(*rows, "vc_volserial_no")),
                                       cell(field(*rows, "vc_ip"))});
            m_stationsAsLoaded.insert(station, hasRight);
        }
    } catch (const std::exception& error) {
        // Model and loaded-state map are emptied together, so neither keeps stations from a load
        // that broke off.
        m_stationModel->removeRows(0, m_stationModel->rowCount());
        m_stationsAsLoaded.clear();
        WriteHostLog(5, QStringLiteral("获取站点信息SQL:") + sql);
        ShowInfoBox(QStringLiteral("获取站点信息失败\r\n") + QString::fromUtf8(error.what()));
        return false;
    }
    // The index comes from the filter, so the first row that passes it becomes current. tickAll
    // needs a valid current index on this page and does nothing without one.
    if (m_stationFilter->rowCount() > 0)
        gridStation->setCurrentIndex(m_stationFilter->index(0, 0));
    return true;
}

// Works like RefreshRoleRight but lets a query error pass to the caller, which then neither copies
// the list nor sets its loaded flag.
bool TFrmUserModify::RefreshContractRight(const QString& code) {
    if (chklstContract->count() > 0)
        return true;
    if (code.isEmpty())
        return false;
    const std::unique_ptr<TQMQuery> items = ExecuteSQLQuery(ContractRightSelect(code.toInt()));
    for (; !items->Eof(); items->Next()) {
        addCheckItem(chklstContract,
                     ListColumn(field(*items, "c_lemma_item")) + ListColumn(field(*items, "vc_item_name")),
                     field(*items, "hasright") == u"1");
    }
    return true;
}

bool TFrmUserModify::RefreshTimeRight(const QString& code) {
    if (lb_time->count() > 0)
        return true;
    const std::unique_ptr<TQMQuery> windows = ExecuteSQLQuery(TimeRightSelect(code.toInt()));
    for (; !windows->Eof(); windows->Next()) {
        lb_time->addItem(ListColumn(timeText(field(*windows, "l_begin_time").toInt())) +
                         ListColumn(timeText(field(*windows, "l_end_time").toInt())));
    }
    // lbcheck keeps the windows as loaded; BtnAddClick and BtnDelClick change lb_time alone.
    copyList(lb_time, lbcheck);
    return true;
}

// The list text is the only store of the windows, so they are parsed back from it: the first 20
// characters hold the begin, the rest the end. "093000" becomes 93000, as toInt reads base ten
// despite the leading zero. A change to the column layout of the entries must be matched here.
std::vector<TTimeWindow> TFrmUserModify::timeWindows() const {
    std::vector<TTimeWindow> windows;
    for (int i = 0; i < lb_time->count(); ++i) {
        const QString text = lb_time->item(i)->text();
        windows.push_back({text.left(20).trimmed().toInt(), text.mid(20).trimmed().toInt()});
    }
    return windows;
}

// If either field is blank, nothing happens and no message appears. Otherwise the new window is
// tested against those already listed, and a refusal text stops it. The window goes into the list
// only; nothing is written to the database here.
void TFrmUserModify::BtnAddClick() {
    if (qmedtbegin->text().trimmed().isEmpty() || qmedtend->text().trimmed().isEmpty())
        return;
    const int begin = int(qmedtbegin->GetAsInteger());
    const int end = int(qmedtend->GetAsInteger());
    const QString refusal = TimeWindowRefusal(timeWindows(), begin, end);
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    lb_time->addItem(ListColumn(timeText(begin)) + ListColumn(timeText(end)));
}

void TFrmUserModify::BtnDelClick() {
    // Deleting the item also takes it out of the list. With no current item the pointer is null
    // and the delete does nothing.
    delete lb_time->currentItem();
}

// The role number is taken from the item text, so RefreshRoleRight must keep the code as the
// leading column.
std::vector<int> TFrmUserModify::tickedRoles() const {
    std::vector<int> roles;
    for (int i = 0; i < clb_role->count(); ++i) {
        if (clb_role->item(i)->checkState() == Qt::Checked)
            roles.push_back(ListItemCode(clb_role->item(i)->text()).toInt());
    }
    return roles;
}

// With how 1 every item is ticked, with 3 each tick is inverted, and with any other value, such as
// the 2 from N2Click, all ticks are cleared.
void TFrmUserModify::setAllTicks(QListWidget* list, int how) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const bool ticked = how == 1 || (how == 3 && item->checkState() != Qt::Checked);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrmUserModify::setStationTicks(int how) {
    // Runs over the source model, not the filter, so stations the filter hides at the moment are
    // changed as well.
    for (int row = 0; row < m_stationModel->rowCount(); ++row) {
        QStandardItem* item = m_stationModel->item(row, scHasRight);
        const bool ticked = how == 1 || (how == 3 && item->checkState() != Qt::Checked);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Acts on the page in front only. Pages other than roles, contracts and stations ignore the
// command.
void TFrmUserModify::tickAll(int how) {
    QWidget* sheet = pg_user->currentWidget();
    if (sheet == TabSheet3)
        setAllTicks(clb_role, how);
    else if (sheet == tabInvestContractType)
        setAllTicks(chklstContract, how);
    else if (sheet == TabSheet4 && gridStation->currentIndex().isValid())
        setStationTicks(how);
}

void TFrmUserModify::N1Click() {
    tickAll(1);
}

void TFrmUserModify::N2Click() {
    tickAll(2);
}

void TFrmUserModify::N3Click() {
    tickAll(3);
}
