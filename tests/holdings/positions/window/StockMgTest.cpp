/*
 * Drives a real TfrStockMg window against test data and checks its tabs, buttons, grids and
 * queries and the dialogs it opens. Rights, parameters and stored settings are put in place first,
 * then open() builds the window, and clicks and actions follow. Modal dialogs need an answer
 * before they appear: a test queues a handler in m_ui, or registers a fake through
 * SetStockDialogMaker that notes the position in m_made. Those makers are global, so they are
 * cleared after use. Several tests insert a position straight into the table and tell from the
 * loaded row count, 6 or 7, whether the window rebuilt its list.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "framework/form/ShowSQLDlg.h"
#include "holdings/dialogs/StockMgParamConfig.h"
#include "holdings/positions/batch/StockMgXGSG.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "holdings/positions/futures/FutrueDetail.h"
#include "holdings/positions/window/StockDialogMakers.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockMgFixture.h"
#include "tests/support/NativeSql.h"

namespace {

/// An operation dialog that records how it was made and answers Done as told.
struct FakeDialog : TStockOperationDialog {
    // True plays a dialog that recorded something, false one that closed without doing so;
    // ShowModal returns the same value in both cases.
    bool done = false;
    // Returns at once, so no event loop runs and the click that opened the dialog comes straight
    // back to the test.
    int ShowModal() override { return 1; }
    bool Done() const override { return done; }
};

// Adds window and dialog helpers to StockMgFixture, whose data fill the list with six positions
// when a window is opened under the default settings.
class StockMgTest : public StockMgFixture {
protected:
    // The makers go first because their lambdas hold this, then the window, and only then the
    // state of the base class. A test that registers another kind than these three has to clear it
    // itself.
    void TearDown() override {
        for (TStockDialogKind kind : {TStockDialogKind::Change, TStockDialogKind::Move, TStockDialogKind::BatchCodes})
            SetStockDialogMaker(kind, nullptr);
        m_window.reset();
        StockMgFixture::TearDown();
    }
    // Builds a window from the rights, parameters and settings in force now. A second call
    // replaces m_window, so a reference from an earlier call must not be used any more.
    TfrStockMg& open() {
        m_window = std::make_unique<TfrStockMg>(nullptr, QStringLiteral("6426"));
        return *m_window;
    }
    /// Registers a fake dialog for `kind` that keeps the position it was made with.
    void fakeDialog(TStockDialogKind kind, bool done) {
        // The maker outlives this call, hence done is captured by value. Registering the same kind
        // again replaces the earlier maker, which lets one test switch between false and true.
        SetStockDialogMaker(kind, [this, done](QWidget*, const TStockPosition& position) {
            m_made.push_back(position);
            auto dialog = std::make_unique<FakeDialog>();
            dialog->done = done;
            return dialog;
        });
    }
    // Counts the rows the query has loaded, not those in the table; a gap between the two shows
    // that no rebuild took place.
    static int rowCount(TfrStockMg& window) { return window.qryStock->RecordCount(); }
    // A missing column counts as hidden.
    static bool dealNoShown(TfrStockMg& window) {
        for (const TColumnEh& column : window.dbehChk->Columns()) {
            if (column.FieldName.compare(u"vc_deal_no", Qt::CaseInsensitive) == 0)
                return column.Visible;
        }
        return false;
    }
    // Leaves the cursor on the first row that matches both fields. The combi is needed because
    // several combis can hold one security: 600001SH is looked up in 11 and in 13. FAIL() ends
    // only this helper, so the calling test goes on after a miss.
    static void moveTo(TfrStockMg& window, const QString& interCode, const QString& combi) {
        for (window.qryStock->First(); !window.qryStock->Eof(); window.qryStock->Next()) {
            if (window.qryStock->FieldByName(QStringLiteral("vc_inter_code"))->AsString() == interCode &&
                window.qryStock->FieldByName(QStringLiteral("l_basecombi_id"))->AsString() == combi)
                return;
        }
        FAIL() << "no row " << interCode.toStdString();
    }
    // Writes past the window, straight into the table. Unit number 9 marks the row so that a test
    // can delete exactly this one again.
    void addPosition() {
        execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, "
                               "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, l_unit_id) values "
                               "(20261224, 1, 12, '600001SH', '1', '1', 'A001', 'S01', 7, 9)"));
    }

    std::unique_ptr<TfrStockMg> m_window;
    // One entry for each fake dialog made, in order. Empty means that the window stopped before it
    // asked for a dialog.
    std::vector<TStockPosition> m_made;
};

TEST_F(StockMgTest, WithoutExtraRightsTheOperationButtonsAreDisabledAndOnlyTheOperationTabShows) {
    TfrStockMg& window = open();
    for (QWidget* button :
         std::initializer_list<QWidget*>{window.btnChange, window.btnFrozen, window.btnModifyCost, window.btn2,
                                         window.btnStockcodesMove, window.btn1, window.btnExchange})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // isHidden() tells whether the widget itself was hidden. isVisible() would be no use for a
    // child widget here, as it is false while the window is not shown.
    EXPECT_TRUE(window.btnUsedMove->isHidden());
    EXPECT_TRUE(window.qmbtbtnProfit->isEnabled());
    EXPECT_TRUE(window.btnBatchMove->isHidden());
    EXPECT_FALSE(window.N5->isVisible());
    EXPECT_FALSE(window.dbehChk->Columns().at(0).Visible);
    // Indexed by page number; page 6 is the one that may show.
    const bool shown[] = {false, false, false, false, false, false, true, false};
    for (int page = 0; page < 8; ++page)
        EXPECT_EQ(window.pg1->isTabVisible(page), shown[page]) << page;
}

TEST_F(StockMgTest, EveryDigitEnablesItsButtonsButTheFuturesTabNeedsADerivativeBusiness) {
    grantStockMenu(QStringLiteral("123456789abcd"));
    TfrStockMg& window = open();
    for (QWidget* button : std::initializer_list<QWidget*>{window.btnChange, window.btnFrozen, window.btnModifyCost,
                                                           window.btn2, window.btnStockcodesMove, window.btnExchange})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window.btnBatchMove->isHidden());
    EXPECT_TRUE(window.N5->isVisible());
    EXPECT_TRUE(window.dbehChk->Columns().at(0).Visible);
    EXPECT_FALSE(window.pg1->isTabVisible(TfrStockMg::pgFutures));
    // The page has no content either, so the futures window is not built behind a hidden tab.
    EXPECT_EQ(window.tsFutrue->findChild<TfrFutrueDetail*>(), nullptr);
    EXPECT_FALSE(dealNoShown(window));
    EXPECT_TRUE(window.AdjustRight() && window.CheckRight() && window.MoveRight() && window.DeleteModifyRight());
    // The first window keeps the tabs it was built with, so the changed parameter is examined in a
    // second one, after which window is no longer valid.
    setParameter(60543, QStringLiteral("1"));
    TfrStockMg& futures = open();
    EXPECT_TRUE(futures.pg1->isTabVisible(TfrStockMg::pgFutures));
    EXPECT_TRUE(dealNoShown(futures));
    // The futures page docks the futures holdings window, borderless and filling the page.
    auto* docked = futures.tsFutrue->findChild<TfrFutrueDetail*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(docked, nullptr);
    // A form that kept its top-level window flags would still be a window of its own, even with
    // the page as its parent.
    EXPECT_FALSE(docked->isWindow());
}

TEST_F(StockMgTest, TheReviewTabFollowsTheReviewParameters) {
    struct Case {
        int number;
        const char* value;
        bool shown;
    };
    // With 60701 the value decides: "1" leaves the tab hidden, "12" shows it. For 30213 a plain
    // "1" is enough.
    for (const Case& c : {Case{60701, "1", false}, Case{60701, "12", true}, Case{30213, "1", true}}) {
        // Both go back to 0 in each round, so that the tab depends on the parameter of this case
        // alone.
        setParameter(60701, QStringLiteral("0"));
        setParameter(30213, QStringLiteral("0"));
        setParameter(c.number, QString::fromLatin1(c.value));
        EXPECT_EQ(open().pg1->isTabVisible(TfrStockMg::pgCheck), c.shown) << c.number << c.value;
    }
}

TEST_F(StockMgTest, TheDefaultQuerySettingDecidesWhetherCreationListsThePositions) {
    EXPECT_EQ(rowCount(open()), 6);
    storeSettings(QStringLiteral("defaultquery"), QStringLiteral("0"));
    // Active() is tested instead of the row count, because a query that ran and found nothing
    // would also count no rows.
    EXPECT_FALSE(open().qryStock->Active());
}

TEST_F(StockMgTest, ParametersSetTheColumnsAndTheUsableTransfer) {
    setParameter(60107, QStringLiteral("2"));
    setParameter(60158, QStringLiteral("1"));
    setParameter(61044, QStringLiteral("1"));
    setParameter(40711, QStringLiteral("0"));
    TfrStockMg& window = open();
    // False for an absent column too, so the check on en_fact_cost holds whether that column is
    // hidden or not there at all.
    const auto visible = [&](const char* field) {
        for (const TColumnEh& column : window.dbehStock->Columns()) {
            if (column.FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                return column.Visible;
        }
        return false;
    };
    EXPECT_TRUE(visible("en_invest_cost"));
    EXPECT_TRUE(visible("en_profit"));
    EXPECT_FALSE(visible("en_fact_cost"));
    EXPECT_FALSE(window.btnUsedMove->isHidden());
    // The parameters change what is shown of a position, not which positions are listed, so all
    // six must still be there.
    EXPECT_EQ(rowCount(window), 6);
    EXPECT_EQ(window.qryStock->FieldByName(QStringLiteral("vc_bank_name"))->AsString(), QString());
}

TEST_F(StockMgTest, EachLayoutButtonKeepsItsGridUnderItsKeys) {
    TfrStockMg& window = open();
    const struct {
        TLayoutBtn* button;
        TDBGridEh* grid;
        const char* owner;
        const char* name;
    } cases[] = {{window.lytbtnStock, window.dbehStock, "stockMg", "stockholddisplay"},
                 {window.lytbtnFZ, window.dbehFZ, "StockMg", "FrozenSearch"},
                 {window.lytbtnChk, window.dbehChk, "StockMg", "CheckDisplay"},
                 {window.lytbtnOper, window.dbehOper, "StockMg", "OperSearch"}};
    for (const auto& c : cases) {
        // Asserted first, since at(0) on an empty list would be out of range.
        ASSERT_EQ(c.button->DBGridEhList().size(), 1);
        const TLayoutGridItem& item = c.button->DBGridEhList().at(0);
        EXPECT_EQ(item.Grid, c.grid);
        // The comparison is exact, so case counts: the position grid is kept under "stockMg", the
        // other three under "StockMg".
        EXPECT_EQ(item.OwnerName, QLatin1String(c.owner));
        EXPECT_EQ(item.GridName, QLatin1String(c.name));
        EXPECT_EQ(c.button->ActiveDBGridEh(), c.grid);
    }
    // Hidden fields belong to the single button: the position grid's button withholds this one,
    // the button of dbehFZ does not.
    EXPECT_TRUE(window.lytbtnStock->IsHiddenField(QStringLiteral("vc_bloomberg_code")));
    EXPECT_FALSE(window.lytbtnFZ->IsHiddenField(QStringLiteral("vc_bloomberg_code")));
}

TEST_F(StockMgTest, F5RebuildsTheListPagesAndLeavesTheBatchPagesAlone) {
    TfrStockMg& window = open();
    // From here the table has seven rows while the window still holds six, which makes a rebuild
    // visible.
    addPosition();
    window.pg1->setCurrentIndex(TfrStockMg::pgBatchInput);
    window.act2->trigger();
    window.pg1->setCurrentIndex(TfrStockMg::pgBatchMove);
    window.act2->trigger();
    // One count covers both batch pages, as a rebuild on either of them would already have given
    // 7.
    EXPECT_EQ(rowCount(window), 6);
    window.pg1->setCurrentIndex(TfrStockMg::pgStock);
    window.act2->trigger();
    EXPECT_EQ(rowCount(window), 7);
    EXPECT_TRUE(m_ui.dialogs().empty());
}

TEST_F(StockMgTest, CtrlAltPShowsTheActivePagesSQL) {
    TfrStockMg& window = open();
    QString shown;
    // Queued before the action, because the handler has to run while the modal dialog is open. It
    // copies the text and closes the dialog, without which trigger() would not return.
    m_ui.pushDialog([&](QDialog& dialog) {
        shown = static_cast<TfrmShowSQLDlg&>(dialog).moSQLText->toPlainText();
        dialog.reject();
    });
    window.pg1->setCurrentIndex(TfrStockMg::pgStock);
    window.act1->trigger();
    ASSERT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_EQ(window.pg1->currentIndex(), TfrStockMg::pgStock);
    EXPECT_EQ(shown, window.qryStock->SqlText());
}

TEST_F(StockMgTest, PersonalSettingsAreStoredAndRebuildTheList) {
    TfrStockMg& window = open();
    m_ui.pushDialog([](QDialog& shown) {
        auto& dialog = static_cast<TfmParamConfig&>(shown);
        dialog.chkIshowZeroAmount->setChecked(true);
        dialog.btnOk->click();
    });
    window.btnPersonSet->click();
    // The tick stores "0", so check box and stored value run in opposite directions. The list is
    // rebuilt at once and goes from six rows to five.
    EXPECT_EQ(storedSetting(QStringLiteral("showZeroAmount")), QStringLiteral("0"));
    EXPECT_EQ(rowCount(window), 5);
}

TEST_F(StockMgTest, WithPagingTheQueryDialogAsksAgainOnEveryPageChange) {
    setParameter(61155, QStringLiteral("1"));
    TfrStockMg& window = open();
    EXPECT_FALSE(window.pnlCurrent->isHidden());
    // Six positions at 4 to a page give 4 rows on the first page and 2 on the second.
    window.pgd1->setPageSize(4);
    // One answer is for the click on btn8, the other for NextPage(), which opens the dialog anew.
    for (int i = 0; i < 2; ++i)
        m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    window.btn8->click();
    EXPECT_EQ(rowCount(window), 4);
    window.pgd1->NextPage();
    EXPECT_EQ(m_ui.dialogs().size(), 2u);
    EXPECT_EQ(rowCount(window), 2);
}

TEST_F(StockMgTest, ACancelledQueryLeavesTheListAndAnEarlierDateReadsTheHistory) {
    TfrStockMg& window = open();
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    window.btn8->click();
    EXPECT_EQ(rowCount(window), 6);
    m_ui.pushDialog([](QDialog& shown) {
        static_cast<TfrStockSearch&>(shown).dtp1->SetDateInt(20261223);
        shown.accept();
    });
    window.btn8->click();
    EXPECT_EQ(rowCount(window), 1);
    // The single date picked in the dialog becomes both ends of the query's range.
    EXPECT_EQ(window.qryStock->BeginDate(), 20261223);
    EXPECT_EQ(window.qryStock->EndDate(), 20261223);
}

TEST_F(StockMgTest, AFailingListIsReportedAndLeftClosed) {
    TfrStockMg& window = open();
    window.pg1->setCurrentIndex(TfrStockMg::pgStock);
    // Dropped only after the window has been built and listed, so that the failure hits the two
    // refreshes below and not the creation.
    testsupport::dropTable(database(), "toptionproperty");
    window.act2->trigger();
    window.btn9->click();
    // F5 and btn9 run different routines, and each reports its failure once, with a text of its
    // own.
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_TRUE(m_ui.boxes().at(0).text.startsWith(QStringLiteral("刷新证券信息失败!\r\n")));
    EXPECT_TRUE(m_ui.boxes().at(1).text.startsWith(QStringLiteral("证券管理数据查询失败!")));
    EXPECT_FALSE(window.qryStock->Active());
    QStringList logged;
    for (const HostLogLine& line : hostLog()) {
        // Picks the lines that carry the failed statement and cuts each after its first closing
        // bracket, so that "...(StockMg/RefreshStock) The Sql is:select ..." ends with
        // "(StockMg/RefreshStock)" and the test does not depend on the SQL.
        if (line.level == 0 && line.text.contains(QStringLiteral(" The Sql is:select ")))
            logged << line.text.section(u')', 0, 0) + u')';
    }
    EXPECT_EQ(logged, (QStringList{"刷新证券信息失败!(StockMg/ReOpernqryStock)",
                                   "证券管理数据查询失败!(StockMg/RefreshStock)"}));
}

TEST_F(StockMgTest, TheTransferRefusesSingleStockOptions) {
    grantStockMenu(QStringLiteral("15"));
    fakeDialog(TStockDialogKind::Move, false);
    TfrStockMg& window = open();
    moveTo(window, QStringLiteral("10000001"), QStringLiteral("13"));
    window.btnExchange->click();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().at(0).text, QStringLiteral("划转功能不支持个股期权的划转"));
    // Shows that the refusal comes before the dialog is made, not from within it.
    EXPECT_TRUE(m_made.empty());
    moveTo(window, QStringLiteral("600001SH"), QStringLiteral("13"));
    window.btnExchange->click();
    ASSERT_EQ(m_made.size(), 1u);
    EXPECT_EQ(m_made.at(0).StockholderId, QStringLiteral("A002"));
}

TEST_F(StockMgTest, ADialogThatRecordedRebuildsTheListOnTheSameRow) {
    grantStockMenu(QStringLiteral("1"));
    TfrStockMg& window = open();
    for (const bool done : {false, true}) {
        fakeDialog(TStockDialogKind::Change, done);
        moveTo(window, QStringLiteral("ESH7CM"), QStringLiteral("13"));
        // The extra row is in the table only during the click. With done false the window keeps
        // its 6 loaded rows; with done true it reloads and has 7. The delete afterwards touches
        // the table alone, so the second round starts from the same data.
        addPosition();
        window.btnChange->click();
        execute(QStringLiteral("delete from tunitstock where l_unit_id = 9"));
        EXPECT_EQ(rowCount(window), done ? 7 : 6);
        // A reload renews all the rows, so the window has to find the security that was current
        // before and go back to it.
        EXPECT_EQ(window.qryStock->FieldByName(QStringLiteral("vc_inter_code"))->AsString(), QStringLiteral("ESH7CM"));
    }
    ASSERT_EQ(m_made.size(), 2u);
    const TStockPosition& made = m_made.at(0);
    EXPECT_EQ(QStringList({made.FundId, made.CombiId, made.StockholderId, made.BindSeat, made.InvestType,
                           made.InterCode, made.PositionFlag}),
              (QStringList{"1", "13", "CME1", "F01", "c", "ESH7CM", "1"}));
}

TEST_F(StockMgTest, TheBatchMergeTakesOnlyTheSecurityAndNeverRebuilds) {
    grantStockMenu(QStringLiteral("1"));
    // done is true, so the count of 6 at the end comes from the batch merge itself and not from a
    // dialog that did nothing.
    fakeDialog(TStockDialogKind::BatchCodes, true);
    TfrStockMg& window = open();
    moveTo(window, QStringLiteral("600001SH"), QStringLiteral("11"));
    addPosition();
    window.f1->trigger();
    ASSERT_EQ(m_made.size(), 1u);
    EXPECT_EQ(m_made.at(0).InterCode, QStringLiteral("600001SH"));
    // The current row does have a fund; it is held back from this dialog on purpose of the call,
    // which passes the security only.
    EXPECT_TRUE(m_made.at(0).FundId.isEmpty());
    EXPECT_EQ(rowCount(window), 6);
}

TEST_F(StockMgTest, ShowUsableAsksForTheCurrentPositionsQuantities) {
    std::vector<TStockEnableRequest> asked;
    SetStockEnableDisplay([&](const TStockEnableRequest& request) { asked.push_back(request); });
    TfrStockMg& window = open();
    moveTo(window, QStringLiteral("ESH7CM"), QStringLiteral("13"));
    window.btnUsed->click();
    // The callback is global and refers to the local vector asked, so it is taken off before an
    // assertion can leave the test.
    SetStockEnableDisplay(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    const TStockEnableRequest& request = asked.at(0);
    EXPECT_EQ(request.Request.c_entrust_direction, QStringLiteral("2"));
    EXPECT_EQ(request.Request.l_basecombi_id, 13);
    EXPECT_EQ(QStringList({request.Request.vc_inter_code, request.Request.vc_stockholder_id, request.Request.vc_seat_no,
                           request.Request.c_invest_type}),
              (QStringList{"ESH7CM", "CME1", "F01", "c"}));
    // Combi and Security are joined for display: number and name give "13-备用组合", and the security
    // appears under the shorter code ESH7, while the request above carries ESH7CM.
    EXPECT_EQ(QStringList({request.FundId, request.FundName, request.Combi, request.Security, request.StockType,
                           request.PositionFlag, request.MarketNo}),
              (QStringList{"1", "成长基金", "13-备用组合", "ESH7-标普2703", "R", "1", "8"}));
}

TEST_F(StockMgTest, TheUsableTransferOpensWithoutARowAndWithoutARebuild) {
    setParameter(61044, QStringLiteral("1"));
    // TearDown does not cover this kind, so the test removes the maker itself, right after the
    // click.
    SetStockDialogMaker(TStockDialogKind::UsedMove, [this](QWidget*, const TStockPosition& position) {
        m_made.push_back(position);
        auto dialog = std::make_unique<FakeDialog>();
        dialog->done = true;
        return dialog;
    });
    TfrStockMg& window = open();
    addPosition();
    window.btnUsedMove->click();
    SetStockDialogMaker(TStockDialogKind::UsedMove, nullptr);
    ASSERT_EQ(m_made.size(), 1u);
    // Set although the list has six rows: this dialog is not fed from the current position.
    EXPECT_TRUE(m_made.at(0).Empty);
    EXPECT_EQ(rowCount(window), 6);
}

TEST_F(StockMgTest, TheGridShowsDatesFlagsAndAmountsAsTheListSays) {
    // Both updates come before open(), which loads the list. The 'b' row turns up as grid row 3
    // and the 'x' row as grid row 5, counted from 0.
    execute(QStringLiteral("update tunitstock set c_position_flag = 'b' where l_unit_id = 6"));
    execute(QStringLiteral("update tunitstock set c_position_flag = 'x', l_date = -1 where l_unit_id = 4"));
    TfrStockMg& window = open();
    TDataSetModel& model = window.dbehStock->model();
    const auto cell = [&](int row, const char* field) {
        for (int column = 0; column < window.dbehStock->Columns().size(); ++column) {
            if (window.dbehStock->Columns().at(column).FieldName.compare(QLatin1String(field), Qt::CaseInsensitive) ==
                0)
                return model.index(row, column).data().toString();
        }
        // Keeps a missing column apart from an empty cell, which is what the date in row 5 must
        // be.
        return QStringLiteral("<no column>");
    };
    EXPECT_EQ(cell(0, "L_DATE"), QStringLiteral("2026-12-24"));
    EXPECT_EQ(cell(0, "c_position_flag"), QStringLiteral("多仓"));
    // Prices show four decimals, amounts two with thousands separators, as in 600,000.00 below.
    EXPECT_EQ(cell(0, "en_cost_price"), QStringLiteral("5.0000"));
    EXPECT_EQ(cell(0, "en_real_cost"), QStringLiteral("0.00"));
    EXPECT_EQ(cell(3, "c_position_flag"), QStringLiteral("备兑空仓"));
    // A date of -1 is shown as blank, and a flag without a label, such as x, is shown as it
    // stands.
    EXPECT_EQ(cell(5, "L_DATE"), QString());
    EXPECT_EQ(cell(5, "c_position_flag"), QStringLiteral("x"));
    EXPECT_EQ(cell(5, "en_invest_cost"), QStringLiteral("600,000.00"));
}

TEST_F(StockMgTest, ThePositionPageRendersThePositions) {
    TfrStockMg& window = open();
    // The window is not shown, so the sizes are set by hand to give grab() a known area to paint.
    window.resize(1200, 600);
    window.ts1->resize(1200, 560);
    const QImage picture = window.ts1->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(window.dbehStock->model().rowCount(), 6);
    EXPECT_EQ(window.dbehStock->model().data(window.dbehStock->model().index(0, 0)).toString(),
              QStringLiteral("2026-12-24"));
}

} // namespace

namespace {

TEST_F(StockMgTest, TheUsableTransferButtonsOpenTheirDialogsAndDigitCDocksTheIpoPage) {
    // Registers the program's own dialogs in place of fakes, so the object names recorded below
    // are those of the real forms.
    RegisterStockOperationDialogs();
    setParameter(61044, QStringLiteral("1"));
    TfrStockMg& plain = open();
    EXPECT_EQ(plain.tsXGSG->findChild<TfrmstockmgXGSG*>(), nullptr);
    plain.btnUsedMove->click();
    plain.mniReback->trigger();
    ASSERT_EQ(m_ui.dialogs().size(), 2u);
    EXPECT_EQ(m_ui.dialogs()[0].objectName, QStringLiteral("frmStockUsedMove"));
    EXPECT_EQ(m_ui.dialogs()[1].objectName, QStringLiteral("frmReBackEnStock"));

    grantStockMenu(QStringLiteral("c"));
    TfrStockMg& docked = open();
    auto* ipo = docked.tsXGSG->findChild<TfrmstockmgXGSG*>();
    ASSERT_NE(ipo, nullptr);
    // Digit c builds the page and runs its query, yet the tab stays hidden and the maintenance
    // right is not given with it.
    EXPECT_FALSE(docked.pg1->isTabVisible(TfrStockMg::pgIpo));
    EXPECT_TRUE(ipo->qry1->Active());
    EXPECT_FALSE(ipo->MaintenanceRight());
    // Takes off the makers from kind 0 up to ReBack and then the two other hooks, so that later
    // tests do not open real dialogs.
    for (int kind = 0; kind <= static_cast<int>(TStockDialogKind::ReBack); ++kind)
        SetStockDialogMaker(static_cast<TStockDialogKind>(kind), nullptr);
    SetStockEnableDisplay(nullptr);
    SetStockIpoPageMaker(nullptr);
}

} // namespace
