// The list frame's menus on tcurrencyinfo: the saved conditions under the query button, the
// review-state filter, the layout menu on the title rows and the layout button's grids.
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Conditions are written as field|operator|value, with the quotes part of the value. The tests
// save these texts and expect the same ones back in ListCondition.
const QString kUsd = QStringLiteral("vc_currency_no|=|'USD'");
const QString kHkd = QStringLiteral("vc_currency_no|=|'HKD'");

// Drives the list frame's menus by sending the signals and events that a user's click would cause,
// then reads the menu items, the condition or filter in force and the rows listed. The
// parameterised fixtures below derive from it to share its helpers, and their cases give the
// choices made and the outcome expected.
class ListFrameMenusTest : public TemplateFixture {
protected:
    // Returns a frame whose main list is already open. The flags are set before InitFrame so that
    // they are in place during set-up; a test that needs a closed list has to build its own frame.
    std::unique_ptr<TTestCurrencyFrame> frame(bool reviewOn = false, bool fixedCheckFilter = true,
                                              bool titleLayoutMenu = false) {
        auto result = std::make_unique<TTestCurrencyFrame>(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
        result->reviewOn = reviewOn;
        result->fixedCheckFilter = fixedCheckFilter;
        result->titleLayoutMenu = titleLayoutMenu;
        result->InitFrame(QStringLiteral("2010;x;21;"));
        result->RefreshQuery();
        return result;
    }
    /// The names of the drop-down's items, each with " ticked" when it is.
    static QStringList items(const QMenu& menu) {
        QStringList names;
        for (const QAction* item : menu.actions()) {
            names.append(item->objectName() + (item->isChecked() ? QStringLiteral(" ticked") : QString()));
        }
        return names;
    }
    static QStringList currencies(TQmDataSet* dataSet) {
        QStringList values;
        // Starting with First makes the result independent of the cursor's position, but the
        // cursor is left at the end afterwards.
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            values.append(dataSet->FieldByName(QStringLiteral("vc_currency_no"))->AsString());
        }
        return values;
    }
    /// Two saved conditions of the main list: "美元", and "港币" the default.
    static void saveConditions() {
        // The second argument marks the default. The default goes in last, so its place ahead of
        // "美元" in the menu cannot come from the order of insertion.
        InsertQueryConfig(QStringLiteral("美元"), QStringLiteral("0"), kUsd, QStringLiteral("fmCurrencyInfoSet"),
                          QStringLiteral("1"));
        InsertQueryConfig(QStringLiteral("港币"), QStringLiteral("1"), kHkd, QStringLiteral("fmCurrencyInfoSet"),
                          QStringLiteral("1"));
    }
    // Delivers the event straight to the given widget, so the choice of widget decides whether the
    // title row or the rows were hit. sendEvent handles it before returning and does not take
    // ownership, which is why a local event will do.
    static void contextMenu(QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
    }
};

TEST_F(ListFrameMenusTest, TheDropDownListsTheSavedConditionsWithTheDefaultThird) {
    saveConditions();
    auto list = frame();
    EXPECT_EQ(list->ListCondition, kHkd) << "the default condition applies at the start";
    EXPECT_EQ(currencies(list->queryInfo), QStringList{"HKD"});
    // The saved conditions are put into the menu when it is about to open, so the signal has to be
    // sent before the items are read.
    emit list->popmnuShowFav->aboutToShow();
    const QStringList names = items(*list->popmnuShowFav);
    ASSERT_EQ(names.size(), 4);
    // Neither name ends in " ticked": while the default condition applies, its own item carries
    // the tick.
    EXPECT_EQ(names.mid(0, 2), (QStringList{"mnuFavItemAll", "mnuFavItemNil"}));
    const QList<QAction*> actions = list->popmnuShowFav->actions();
    EXPECT_EQ(actions[2]->text(), QStringLiteral("港币"));
    EXPECT_EQ(list->popmnuShowFav->defaultAction(), actions[2]);
    EXPECT_TRUE(actions[2]->isChecked());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("美元"));
    EXPECT_FALSE(actions[0]->isCheckable());
    EXPECT_EQ(actions[0]->text(), QStringLiteral("查询全部"));
    // The items are replaced rather than added to, so the count stays at 4. The pointers kept in
    // `actions` must not be used after this.
    emit list->popmnuShowFav->aboutToShow();
    EXPECT_EQ(list->popmnuShowFav->actions().size(), 4) << "opening again makes the items anew";
}

// One click in the drop-down, with the ListCondition and the listed currencies expected after it.
// An empty condition means that both rows are listed.
struct FavouriteCase : LabelledCase {
    int item; ///< the position of the item clicked
    QString condition;
    QStringList currencies;
};

class ListFrameFavouriteTest : public ListFrameMenusTest, public testing::WithParamInterface<FavouriteCase> {};

TEST_P(ListFrameFavouriteTest, ClickingAnItemQueriesWithItsCondition) {
    saveConditions();
    auto list = frame();
    emit list->popmnuShowFav->aboutToShow();
    // The position is valid only because the signal above has filled the menu. trigger() runs the
    // query at once, so no refresh is needed before the checks.
    list->popmnuShowFav->actions()[GetParam().item]->trigger();
    EXPECT_EQ(list->ListCondition, GetParam().condition);
    EXPECT_EQ(currencies(list->queryInfo), GetParam().currencies);
}

// Position 0 is "查询全部", 2 the ticked default "港币" and 3 "美元". Clicking position 2 again removes
// the condition kHkd, so the list grows from HKD to HKD and USD.
INSTANTIATE_TEST_SUITE_P(Items, ListFrameFavouriteTest,
                         testing::Values(FavouriteCase{{"AnotherCondition"}, 3, kUsd, {"USD"}},
                                         FavouriteCase{{"TheTickedOneAgainQueriesAll"}, 2, "", {"HKD", "USD"}},
                                         FavouriteCase{{"QueryAll"}, 0, "", {"HKD", "USD"}}),
                         byLabel);

struct OpenCase : LabelledCase {
    bool saveDefault;       ///< the operator keeps "港币" as his default condition
    QStringList currencies; ///< listed when the page is shown; empty: the list stays closed
};

class ListFrameOpenTest : public ListFrameMenusTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(ListFrameOpenTest, AListNotQueriedOnShowOpensWithTheDefaultCondition) {
    if (GetParam().saveDefault) {
        saveConditions();
    } else {
        // A condition is saved here too, only not as the default, so the case shows that a saved
        // condition alone does not open the list.
        InsertQueryConfig(QStringLiteral("美元"), QStringLiteral("0"), kUsd, QStringLiteral("fmCurrencyInfoSet"),
                          QStringLiteral("1"));
    }
    // Built by hand because frame() would already have opened the list.
    TTestCurrencyFrame list(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
    list.InitFrame(QStringLiteral("2010;x;21;"));
    // With this off, showing the page opens the list only if there is a default condition. It is
    // set before pgClientChange, the call that makes the decision.
    list.RefreshOnShow = false;
    list.pgClientChange();
    EXPECT_EQ(list.queryInfo->Active(), !GetParam().currencies.isEmpty());
    // A list that stays closed has no rows to walk through.
    if (list.queryInfo->Active()) {
        EXPECT_EQ(currencies(list.queryInfo), GetParam().currencies);
    }
}

INSTANTIATE_TEST_SUITE_P(Opening, ListFrameOpenTest,
                         testing::Values(OpenCase{{"WithADefault"}, true, {"HKD"}},
                                         OpenCase{{"WithoutADefault"}, false, {}}),
                         byLabel);

// One refresh notice and what the list shows after it. The notice has an effect only if it names
// the list's own table and no modal dialog is open.
struct NoticeCase : LabelledCase {
    const char* table; ///< the table the refresh notice names
    const char* shown; ///< the name of USD the list shows after the notice; empty: the name before it
    bool underDialog;  ///< a modal dialog is open over the list when the notice arrives
};

class ListFrameNoticeTest : public ListFrameMenusTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(ListFrameNoticeTest, ARefreshNoticeOfItsTableReopensTheListOnItsRow) {
    auto list = frame();
    // USD is the last row. A reopened list would start on HKD, so finding USD again below proves
    // that the cursor was put back.
    list->queryInfo->Last();
    ASSERT_EQ(list->queryInfo->FieldByName(QStringLiteral("vc_currency_no"))->AsString(), QStringLiteral("USD"));
    const QString before = list->queryInfo->FieldByName(QStringLiteral("vc_currency_name"))->AsString();
    // Written past the open list, which keeps the old name until it is reopened; the name shown
    // therefore tells whether the notice took effect.
    database().execute("update tcurrencyinfo set vc_currency_name = '美国美元' where vc_currency_no = 'USD'");
    TqmMsg notice;
    notice.MsgType = QStringLiteral("301");
    notice.MsgText = QString::fromLatin1(GetParam().table) + QStringLiteral("|0|");
    notice.MsgTitle = QString::fromLatin1(GetParam().table) + QStringLiteral("表数据更新");
    notice.MsgCaption = QStringLiteral("内存表刷新");
    notice.Receivers = QStringLiteral("-1");
    m_messages->SendMsg(notice);
    QDialog dialog;
    if (GetParam().underDialog) {
        // Modality has to be set before the dialog is shown to take effect. show() returns at
        // once, unlike exec(), so the test can go on to poll.
        dialog.setModal(true);
        dialog.show();
    }
    // The notice reaches the frame here and not at SendMsg, so the dialog has to be open by now.
    m_messages->poll();
    const QString shown = QString::fromUtf8(GetParam().shown);
    EXPECT_EQ(list->queryInfo->FieldByName(QStringLiteral("vc_currency_no"))->AsString(), QStringLiteral("USD"));
    EXPECT_EQ(list->queryInfo->FieldByName(QStringLiteral("vc_currency_name"))->AsString(),
              shown.isEmpty() ? before : shown);
}

INSTANTIATE_TEST_SUITE_P(Notices, ListFrameNoticeTest,
                         testing::Values(NoticeCase{{"OfItsTable"}, "TCurrencyInfo", "美国美元", false},
                                         NoticeCase{{"OfAnotherTable"}, "tfundinfo", "", false},
                                         NoticeCase{{"UnderAModalDialog"}, "TCurrencyInfo", "", true}),
                         byLabel);

struct StateFilterCase : LabelledCase {
    QStringList clicks; ///< object names of the items clicked, in order
    QString filter;
};

class ListFrameStateFilterTest : public ListFrameMenusTest, public testing::WithParamInterface<StateFilterCase> {};

// Review is on and the filter is not fixed, since a fixed filter offers no state menu. Items are
// found by object name, and each click acts on the ticks left by the one before.
TEST_P(ListFrameStateFilterTest, TheTickedStatesMakeTheFilter) {
    auto list = frame(true, false);
    for (const QString& name : GetParam().clicks) {
        list->popListOption->findChild<QAction*>(name)->trigger();
    }
    EXPECT_EQ(list->CheckStateFilter, GetParam().filter);
}

// The pending state is ticked at the start: clicking popItemPend once leaves in(''), and
// popItemRefuse after it gives in('3',''). The closing '' keeps the list valid SQL when nothing is
// ticked. After popItemAll, popItemTopOne leaves '1' alone.
INSTANTIATE_TEST_SUITE_P(
    States, ListFrameStateFilterTest,
    testing::Values(StateFilterCase{{"All"}, {"popItemAll"}, " and c_check_flag in('1','2','3','4') "},
                    StateFilterCase{{"OnlyRefused"}, {"popItemPend", "popItemRefuse"}, " and c_check_flag in('3','') "},
                    StateFilterCase{
                        {"TopOneAfterAll"}, {"popItemAll", "popItemTopOne"}, " and c_check_flag in('1','') "},
                    StateFilterCase{{"NoneTicked"}, {"popItemPend"}, " and c_check_flag in('') "}),
    byLabel);

TEST_F(ListFrameMenusTest, TheStateFilterNarrowsTheReviewList) {
    queue(901, "EUR", "1");
    queue(902, "GBP", "1");
    // Moves GBP to state 3, outside the filter in force at the start, so only EUR is left to list.
    database().executeScript("update tcheck set c_check_flag = '3' where l_input_no = 902;");
    auto list = frame(true, false);
    EXPECT_TRUE(list->pnlSearch->isHidden()) << "without a fixed filter there is no query button";
    // Going to the review page is what opens its list; frame() has refreshed only the main one.
    list->pgClient->setCurrentIndex(1);
    EXPECT_EQ(currencies(list->queryChkInfo), QStringList{"EUR"});
    // The click queries again by itself, so GBP appears without another refresh.
    list->popItemAll->trigger();
    EXPECT_EQ(currencies(list->queryChkInfo).size(), 2);
}

struct PopupCase : LabelledCase {
    bool titleLayoutMenu;
    bool fixedCheckFilter;
    bool onTitle; ///< on the review grid's title row, else on its rows
    bool layoutMenu;
    bool stateMenu;
};

class ListFramePopupTest : public ListFrameMenusTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(ListFramePopupTest, TheTitleRowOpensTheLayoutMenuWhenAsked) {
    auto list = frame(true, GetParam().fixedCheckFilter, GetParam().titleLayoutMenu);
    TDBGridEh* grid = list->dbgridEhChkInfo;
    // The rows of a scrolling view get their mouse and menu events through the viewport, not
    // through the grid widget itself.
    contextMenu(GetParam().onTitle ? static_cast<QWidget*>(grid->horizontalHeader()) : grid->viewport());
    // Visibility is read right after the event, so the menus have to open without blocking.
    EXPECT_EQ(list->LayoutPopupMenu->isVisible(), GetParam().layoutMenu);
    EXPECT_EQ(list->popListOption->isVisible(), GetParam().stateMenu);
    // Hiding both keeps an open popup from outlasting the case.
    list->LayoutPopupMenu->hide();
    list->popListOption->hide();
}

// titleLayoutMenu matters on the title row only: there it replaces the state menu, while the rows
// still open the state menu. With the fixed filter and no title menu, nothing opens.
INSTANTIATE_TEST_SUITE_P(Places, ListFramePopupTest,
                         testing::Values(PopupCase{{"TitleWithLayoutMenu"}, true, false, true, true, false},
                                         PopupCase{{"TitleWithoutLayoutMenu"}, false, false, true, false, true},
                                         PopupCase{{"RowsShowTheGridsMenu"}, true, false, false, false, true},
                                         PopupCase{{"FixedFilterHasNoStateMenu"}, false, true, false, false, false}),
                         byLabel);

TEST_F(ListFrameMenusTest, TheLayoutButtonListsOneGridPerPageAndFollowsThePage) {
    // Review is on, so there are two pages and the button has two grids to choose between.
    auto list = frame(true);
    const QList<TLayoutGridItem>& grids = list->btnLayout->DBGridEhList();
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(grids[0].GridName, QStringLiteral("dbgridEhInfo"));
    EXPECT_EQ(grids[1].GridName, QStringLiteral("dbgridEhChkInfo"));
    EXPECT_EQ(grids[1].OwnerName, QStringLiteral("fmCurrencyInfoSet"));
    EXPECT_EQ(list->btnLayout->menu(), list->LayoutPopupMenu);
    EXPECT_TRUE(list->btnLayout->IsHiddenField(QStringLiteral("vc_bloomberg_code")));
    EXPECT_EQ(list->btnLayout->ActiveDBGridEh(), list->dbgridEhInfo);
    list->pgClient->setCurrentIndex(1);
    EXPECT_EQ(list->btnLayout->ActiveDBGridEh(), list->dbgridEhChkInfo);
    // The second page stays current, so the active grid goes back to the main one because of the
    // focus alone. The event is sent by hand to do without a window that has real focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(list->dbgridEhInfo, &focus);
    EXPECT_EQ(list->btnLayout->ActiveDBGridEh(), list->dbgridEhInfo);
}

TEST_F(ListFrameMenusTest, TheButtonPanelsAreAsWideAsTheirVisibleButtons) {
    auto list = frame();
    // The panels get their widths only when the shown frame is laid out, hence show and
    // processEvents before measuring. The generous width leaves room for the buttons.
    list->resize(900, 400);
    list->show();
    QApplication::processEvents();
    for (QWidget* panel : {list->pnlOtherBtn, list->pnlExtraBtn, list->pnlCloseMain}) {
        EXPECT_EQ(panel->width(), panel->sizeHint().width()) << panel->objectName().toStdString();
    }
}

} // namespace
