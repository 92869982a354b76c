// The list frame's menus: the saved conditions under the query button, the review-state filter of
// the review grid and the layout menu on the grids' title rows.
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

// Builds the list frame's menus and turns their clicks into filter state. buildMenus needs the
// query button and both grids to exist already, since it attaches menus, handlers and event
// filters to them. The saved-condition menu is refilled at each opening, while the review-state
// menu is made once and keeps its state in the ticks of its entries. The handlers write the
// condition or CheckStateFilter first and call RefreshQuery afterwards. The event filter passes
// grid focus on to the Enter handlers and puts the layout menu on the title rows.
TMyMenuItem::TMyMenuItem(const QString& caption, const QString& text, QObject* parent)
    : QAction(caption, parent), Text(text) {}

void TfmBaseMgntTemplateFrame::buildMenus() {
    popmnuShowFav = new QMenu(this);
    popmnuShowFav->setObjectName(QStringLiteral("popmnuShowFav"));
    btnQuery->setMenu(popmnuShowFav);
    btnQuery->setPopupMode(QToolButton::MenuButtonPopup);
    // Refilling on aboutToShow lets the entries and ticks follow the saved conditions and the
    // current mode at each opening.
    connect(popmnuShowFav, &QMenu::aboutToShow, this, reported([this] { btnLayOutClick(); }));

    popListOption = new QMenu(this);
    popListOption->setObjectName(QStringLiteral("popListOption"));
    const auto item = [this](const char* name, const QString& caption, void (TfmBaseMgntTemplateFrame::*click)()) {
        QAction* action = popListOption->addAction(caption, this, reported([this, click] { (this->*click)(); }));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    popItemAll = item("popItemAll", QStringLiteral("显示全部记录"), &TfmBaseMgntTemplateFrame::popItemAllClick);
    popItemTopOne =
        item("popItemTopOne", QStringLiteral("只显示未复核"), &TfmBaseMgntTemplateFrame::popItemTopOneClick);
    popListOption->addSeparator()->setObjectName(QStringLiteral("popItemSep"));
    // The four state entries share one handler, because it reads all four ticks again instead of
    // asking which entry was clicked.
    popItemPend = item("popItemPend", QStringLiteral("显示未复核"), &TfmBaseMgntTemplateFrame::popItemPendClick);
    popItemAccept = item("popItemAccept", QStringLiteral("显示已复核"), &TfmBaseMgntTemplateFrame::popItemPendClick);
    popItemRefuse = item("popItemRefuse", QStringLiteral("显示已拒绝"), &TfmBaseMgntTemplateFrame::popItemPendClick);
    popItemExpire = item("popItemExpire", QStringLiteral("显示已无效"), &TfmBaseMgntTemplateFrame::popItemPendClick);
    for (QAction* state : {popItemPend, popItemAccept, popItemRefuse, popItemExpire}) {
        state->setCheckable(true);
    }
    // setChecked emits toggled but not triggered, so setting the initial tick runs no query.
    popItemPend->setChecked(true);

    // Both objects are watched because eventFilter takes FocusIn from the grid itself and
    // ContextMenu from its header.
    for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
        grid->installEventFilter(this);
        grid->horizontalHeader()->installEventFilter(this);
    }
}

void TfmBaseMgntTemplateFrame::btnLayOutClick() {
    // The items are children of the menu, so clear() deletes them along with their connections; no
    // pointer to an item may be kept across openings.
    popmnuShowFav->clear();
    BuildFavouritesMenu();
}

void TfmBaseMgntTemplateFrame::BuildFavouritesMenu() {
    QStringList saved;
    QString first;
    LoadQueryConfigs(ConfigKey, ListMode, &saved, first);
    const auto newItem = [this](const QString& name, const QString& caption, const QString& text) {
        auto* item = new TMyMenuItem(caption, text, popmnuShowFav);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this,
                [this, item] { reportErrors([this, item] { FavouriteItemClick(item); }); });
        return item;
    };
    // This entry is not checkable, so FavouriteItemClick resolves it to an empty condition.
    popmnuShowFav->addAction(newItem(QStringLiteral("mnuFavItemAll"), QStringLiteral("查询全部"), QString()));
    QAction* separator = popmnuShowFav->addSeparator();
    separator->setObjectName(QStringLiteral("mnuFavItemNil"));
    // The main and review modes each keep their own condition; the tick goes to saved entries
    // whose Value equals that of the mode now shown.
    const QString current = mainMode() ? ListCondition : CheckCondition;
    for (int i = 0; i < saved.size(); ++i) {
        TMyMenuItem* item =
            newItem(QStringLiteral("mnuFavItem%1").arg(i), FavoriteField(saved[i], QStringLiteral("Name")), saved[i]);
        item->setCheckable(true);
        item->setChecked(FavoriteField(saved[i], QStringLiteral("Value")) == current);
        if (FavoriteField(saved[i], QStringLiteral("Default")) == u"1") {
            // Index 2 is the place right after "查询全部" and the separator. With A already listed and
            // B the default, the order becomes all, separator, B, A. If nothing is listed yet,
            // value(2) is null and insertAction appends.
            popmnuShowFav->insertAction(popmnuShowFav->actions().value(2), item);
            popmnuShowFav->setDefaultAction(item);
        } else {
            popmnuShowFav->addAction(item);
        }
    }
}

// Writes the condition text and its SQL as a pair for the current mode, so both must change
// together. The stored text is what BuildFavouritesMenu later compares to set the tick.
void TfmBaseMgntTemplateFrame::FavouriteItemClick(TMyMenuItem* item) {
    // The tick has turned before the click arrives: an unticked condition queries everything.
    const QString condition =
        item->isCheckable() && item->isChecked() ? FavoriteField(item->Text, QStringLiteral("Value")) : QString();
    (mainMode() ? ListCondition : CheckCondition) = condition;
    (mainMode() ? ListWhere : CheckWhere) =
        ConditionToSQL(condition, GetFieldList(modeDataSet(), 0).split(QLatin1Char(',')));
    RefreshQuery();
    resetMarks();
}

// The last piece closes the list after any trailing comma: pending and accepted ticked give " and
// c_check_flag in('1','2','') ", and all four give "in('1','2','3','4') ". The leading "and" means
// the text can only follow an existing condition.
void TfmBaseMgntTemplateFrame::BuildCheckFlagFilter() {
    CheckStateFilter = QStringLiteral(" and c_check_flag in(") +
                       (popItemPend->isChecked() ? QStringLiteral("'1',") : QString()) +
                       (popItemAccept->isChecked() ? QStringLiteral("'2',") : QString()) +
                       (popItemRefuse->isChecked() ? QStringLiteral("'3',") : QString()) +
                       (popItemExpire->isChecked() ? QStringLiteral("'4') ") : QStringLiteral("'') "));
}

void TfmBaseMgntTemplateFrame::popItemAllClick() {
    for (QAction* state : {popItemPend, popItemAccept, popItemRefuse, popItemExpire}) {
        // Ticking from code does not trigger popItemPendClick, so the query is refreshed once
        // below and not once per entry.
        state->setChecked(true);
    }
    BuildCheckFlagFilter();
    RefreshQuery();
    resetMarks();
}

// Leaves pending as the single tick, whatever was ticked before, which makes the filter " and
// c_check_flag in('1','') ".
void TfmBaseMgntTemplateFrame::popItemTopOneClick() {
    for (QAction* state : {popItemAccept, popItemRefuse, popItemExpire}) {
        state->setChecked(false);
    }
    popItemPend->setChecked(true);
    BuildCheckFlagFilter();
    RefreshQuery();
}

// Qt toggles a checkable action before it emits triggered, so the ticks read here already include
// the click.
void TfmBaseMgntTemplateFrame::popItemPendClick() {
    BuildCheckFlagFilter();
    RefreshQuery();
}

bool TfmBaseMgntTemplateFrame::eventFilter(QObject* watched, QEvent* event) {
    // Focus events are only observed: they go on to the base filter below, so the grid still
    // handles its own focus.
    if (event->type() == QEvent::FocusIn && watched == dbgridEhInfo) {
        dbgridEhInfoEnter();
    } else if (event->type() == QEvent::FocusIn && watched == dbgridEhChkInfo) {
        dbgridEhChkInfoEnter();
    }
    if (event->type() != QEvent::ContextMenu) {
        return QFrame::eventFilter(watched, event);
    }
    // On the title row the layout menu takes the place of the grid's own pop-up menu.
    const bool title = watched == dbgridEhInfo->horizontalHeader() || watched == dbgridEhChkInfo->horizontalHeader();
    // Returning true consumes the event, which keeps the grid's own menu from opening as well.
    // Without TitleLayoutMenu the event takes the normal path.
    if (title && TitleLayoutMenu) {
        LayoutPopupMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
