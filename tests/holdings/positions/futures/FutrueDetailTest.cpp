/*
 * Exercises the futures detail window against the fixture's database: which rows it lists, when
 * its buttons are enabled, and what its adjust and cost buttons open. Dialogs and message boxes
 * are scripted through m_ui, so a handler or an answer has to be queued before the click that
 * needs it. Rows are read through the window's query, whose current row is also the one the
 * buttons act on. The SQL builder and the query dialog are tested on their own as well, without
 * the window.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QPushButton>

#include "holdings/common/FutureOpInput.h"
#include "holdings/positions/futures/FutrueCost.h"
#include "holdings/positions/futures/FutrueDetail.h"
#include "holdings/positions/futures/FutrueDetailSQL.h"
#include "holdings/positions/futures/FutrueSearch.h"
#include "holdings/positions/futures/FutrueStock.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/FutruesFixture.h"

namespace {

class FutrueDetailTest : public FutruesFixture {
protected:
    // The window goes first, while the database its query reads from is still set up.
    void TearDown() override {
        m_window.reset();
        FutruesFixture::TearDown();
    }
    // Each call replaces the window, so a reference from an earlier call is dangling afterwards.
    TfrFutrueDetail& open() {
        m_window = std::make_unique<TfrFutrueDetail>(nullptr);
        return *m_window;
    }
    // Gives each row as "detail@date", since one detail number can occur on several dates. The
    // walk leaves the query at its end, so a test that needs a current row has to call moveTo
    // afterwards.
    static QStringList listed(TfrFutrueDetail& window) {
        QStringList ids;
        TQMQuery* query = window.qmqryFutrue;
        for (query->First(); !query->Eof(); query->Next())
            ids << query->FieldByName(QStringLiteral("l_detail_id"))->AsString() + u'@' +
                       query->FieldByName(QStringLiteral("l_date"))->AsString();
        return ids;
    }
    // Leaves the query on the first row with this number. FAIL only leaves this function, so the
    // calling test runs on after a missing detail, though marked as failed.
    static void moveTo(TfrFutrueDetail& window, int detailId) {
        TQMQuery* query = window.qmqryFutrue;
        for (query->First(); !query->Eof(); query->Next()) {
            if (query->FieldByName(QStringLiteral("l_detail_id"))->AsInteger() == detailId)
                return;
        }
        FAIL() << "no detail " << detailId;
    }
    /// Runs the list of a query dialog whose date is `date`, the other controls left empty.
    QStringList listedOn(int date) {
        TfrFutrueDetail& window = open();
        // Queued ahead of the click below, which opens the dialog and has this handler fill it in
        // and press OK.
        m_ui.pushDialog([date](QDialog& dialog) {
            auto& search = static_cast<TfmFutrueSearch&>(dialog);
            search.QmDateTimePicker1->SetDateInt(date);
            search.qmbtbtnOkClick();
        });
        window.qmbtbtnSreachClick();
        return listed(window);
    }

    std::unique_ptr<TfrFutrueDetail> m_window;
};

TEST_F(FutrueDetailTest, OpeningListsTheCurrentDetailsOfTheOperatorsRightsInDetailOrder) {
    TfrFutrueDetail& window = open();
    EXPECT_EQ(listed(window), (QStringList{"501@20261224", "502@20261224", "503@20261224", "504@20261224"}));
    // Model row 0 is detail 501 and row 2 is detail 503, following the order checked above. The
    // cells hold display texts, such as the long or short wording and a time with colons, not the
    // stored codes.
    EXPECT_EQ(window.dbgrdhFutrue->model().index(0, 10).data().toString(), QStringLiteral("GCH7"));
    EXPECT_EQ(window.dbgrdhFutrue->model().index(0, 8).data().toString(), QStringLiteral("多仓"));
    EXPECT_EQ(window.dbgrdhFutrue->model().index(2, 8).data().toString(), QStringLiteral("空仓"));
    EXPECT_EQ(window.dbgrdhFutrue->model().index(0, 15).data().toString(), QStringLiteral("09:30:00"));
    window.show();
    EXPECT_EQ(window.dbgrdhFutrue->Columns().at(2).Caption, QStringLiteral("基金代码"));
    EXPECT_FALSE(window.grab().isNull());
}

// Detail 504 has a row on both dates. The earlier date must give its history row alone, and the
// business date must give the four current rows without that history row.
TEST_F(FutrueDetailTest, AQueryDateBeforeTheBusinessDateListsOnlyTheHistoryRowsOfThatDate) {
    EXPECT_EQ(listedOn(20261223), QStringList{"504@20261223"});
    EXPECT_EQ(listedOn(20261224), (QStringList{"501@20261224", "502@20261224", "503@20261224", "504@20261224"}));
}

// A quote inside a code is part of the text to match, so such a code finds no row. A fund list
// that is not made of integers also gives no rows, rather than dropping the condition and listing
// everything. The two open date cases split the details at 20261220: 503 was opened before it, the
// other three on or after it.
TEST_F(FutrueDetailTest, TheConditionsMatchTypedTextsLiterallyAndIgnoreIdListsThatAreNoIntegers) {
    const struct {
        const char* label;
        TFutrueConditions conditions;
        QStringList expected;
    } cases[] = {
        {"short flag", {.PositionFlags = "2", .Date = 20261224}, {"503"}},
        {"gold", {.InterCode = "00GCH7CM", .Date = 20261224}, {"501", "502", "504"}},
        {"quoted code", {.InterCode = "00GCH7CM' or 'a'='a", .Date = 20261224}, {}},
        {"bad fund ids", {.FundIds = "1) or (1=1", .Date = 20261224}, {}},
        {"opened since", {.OpenFrom = 20261220, .Date = 20261224}, {"501", "502", "504"}},
        {"opened until", {.OpenTo = 20261219, .Date = 20261224}, {"503"}},
        {"combis", {.CombiIds = "12,14", .Date = 20261224}, {}},
    };
    for (const auto& c : cases) {
        // The generated statement is wrapped as a subquery, so only the detail numbers are
        // compared, in the order the statement delivers them.
        const QStringList ids = rows(QStringLiteral("select l_detail_id from (") +
                                     FutrueDetailSQL(c.conditions, 20261224) + QStringLiteral(")"));
        EXPECT_EQ(ids, c.expected) << c.label;
    }
}

// The two settings act independently: the switch in parameter 60543 governs the four operation
// buttons, and the right "b" governs the batch button. The transfer button follows the switch in
// its enabled state but stays hidden in every case.
TEST_F(FutrueDetailTest, ButtonsFollowTheForeignFuturesSwitchAndTheBatchRightAndTheTransferButtonNeverShows) {
    const struct {
        const char* foreign;
        const char* rights;
        bool operations;
        bool batch;
    } cases[] = {{"1", "", true, false}, {"0", "b", false, true}, {"1", "b", true, true}};
    for (const auto& c : cases) {
        setParameter(60543, QString::fromLatin1(c.foreign));
        // Removes the grant of the previous case, which would otherwise still count in this one.
        // Parameter and rights are in place before the window is opened.
        execute(QStringLiteral("delete from topmenurights"));
        grantStockMenu(QString::fromLatin1(c.rights));
        TfrFutrueDetail& window = open();
        moveTo(window, 503);
        // Called by hand so that the button states are worked out for the row just chosen.
        window.qmqryFutrueAfterScroll();
        for (QPushButton* button : {window.qmbtnStockAdd, window.qmbtbtnChange, window.qmbtbtnCost, window.qmbtbtn1})
            EXPECT_EQ(button->isEnabled(), c.operations) << c.foreign << button->objectName().toStdString();
        EXPECT_EQ(window.QmBitBtn1->isEnabled(), c.batch) << c.rights;
        EXPECT_TRUE(window.qmbtbtn1->isHidden());
    }
}

// The batch form already exists, hidden, once the window is open; the click only makes it visible.
// The list of dialogs stays empty because the form is not run as a dialog that the click would
// wait for.
TEST_F(FutrueDetailTest, TheBatchButtonShowsTheBatchFuturesFormWithoutWaiting) {
    grantStockMenu(QStringLiteral("b"));
    TfrFutrueDetail& window = open();
    ASSERT_NE(window.BatchInput(), nullptr);
    EXPECT_FALSE(window.BatchInput()->isVisible());
    window.QmBitBtn1->click();
    EXPECT_TRUE(window.BatchInput()->isVisible());
    EXPECT_TRUE(m_ui.dialogs().empty());
}

// The query date brings up the history row of 504, and the adjust button must stop at the message.
// The one dialog counted is the query dialog itself, so no adjustment dialog followed.
TEST_F(FutrueDetailTest, AdjustingARowOfAnEarlierDateIsRefused) {
    TfrFutrueDetail& window = open();
    m_ui.pushDialog([](QDialog& dialog) {
        static_cast<TfmFutrueSearch&>(dialog).QmDateTimePicker1->SetDateInt(20261223);
        static_cast<TfmFutrueSearch&>(dialog).qmbtbtnOkClick();
    });
    window.qmbtbtnSreachClick();
    window.qmbtbtnChangeClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"不能对发生日期小于该基金业务日期的记录进行操作!"});
    EXPECT_EQ(m_ui.dialogs().size(), 1u);
}

// Detail 503 belongs to the terminated contract. Answering No ends the click before any dialog;
// answering Yes opens the adjustment dialog, recognised by its object name.
TEST_F(FutrueDetailTest, AdjustingATerminatedContractAsksAndGoesOnOnlyOnYes) {
    TfrFutrueDetail& window = open();
    moveTo(window, 503);
    m_ui.pushAnswer(mavu::host::MbResult::No);
    window.qmbtbtnChangeClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"期货合约已终止，是否继续调整！"});
    EXPECT_TRUE(m_ui.dialogs().empty());
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    QString shown;
    m_ui.pushDialog([&shown](QDialog& dialog) { shown = dialog.objectName(); });
    window.qmbtbtnChangeClick();
    EXPECT_EQ(shown, QStringLiteral("frFutrueStock"));
}

TEST_F(FutrueDetailTest, TheCostDialogOfATerminatedContractOpensEmpty) {
    TfrFutrueDetail& window = open();
    moveTo(window, 503);
    // A marker that the handler overwrites, which tells a dialog that was not run from one that
    // ran with an empty fund.
    QString fund = QStringLiteral("<not shown>");
    QString contract;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& cost = static_cast<TfrFutrueCost&>(dialog);
        fund = cost.fmFund->GetValue();
        contract = cost.fmWzSC->GetInterCode();
    });
    window.qmbtbtnCostClick();
    // Unlike the adjust button, the cost button asks no question for a terminated contract.
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(fund, QStringLiteral("1")); // the first fund, chosen by the dialog itself
    EXPECT_TRUE(contract.isEmpty());
}

// The start lies after the end, 20261224 against 20261220. With only the end ticked the range has
// one bound, so there is nothing to compare and OK accepts; with both ticked OK refuses and the
// dialog stays open.
TEST_F(FutrueDetailTest, TheQueryDialogKeepsAnInvertedOpenRangeOpenOnlyWhenBothEndsAreTicked) {
    TfmFutrueSearch search(nullptr);
    search.show();
    search.QmDateTimePicker2->SetDateInt(20261224);
    search.QmDateTimePicker4->SetDateInt(20261220);
    search.QmDateTimePicker4->SetChecked(true);
    search.qmbtbtnOkClick();
    EXPECT_EQ(search.result(), QDialog::Accepted);
    // Clears the acceptance of the first OK. It would otherwise still be there after the second OK
    // and make the last result check fail.
    search.setResult(0);
    search.QmDateTimePicker2->SetChecked(true);
    search.qmbtbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"截止开仓日期不能小于起始开仓日期!"});
    EXPECT_NE(search.result(), QDialog::Accepted);
    EXPECT_FALSE(search.grab().isNull());
}

} // namespace
