// The list frame's delete and cancel on tcurrencyinfo, directly and through the review queue.
#include <memory>

#include <gtest/gtest.h>

#include <QToolButton>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"

namespace {

// Checks what the list frame's delete and cancel buttons do to the database, to the hooks and to
// the message boxes. A test opens a list with frame(), picks rows by key or by row number, clicks
// a button and reads the tables back. Without review the record itself changes; with review an
// entry goes into tcheck, tied by l_input_no to a row in tcheckcurrencyinfo. SetUp adds three
// currencies to the HKD and USD already there, so rows 1 to 5 are EUR, GBP, HKD, JPY and USD.
class ListFrameDeleteTest : public TemplateFixture {
protected:
    void SetUp() override {
        // Runs first because the inserts below need the database and the table that the base
        // fixture provides.
        TemplateFixture::SetUp();
        for (const char* no : {"EUR", "GBP", "JPY"}) {
            // arg() replaces both places of %1, so number and name are the same code.
            database().executeScript(QStringLiteral("insert into tcurrencyinfo (vc_currency_no, vc_currency_name, "
                                                    "vc_currency_unit, c_use_flag, l_precision, en_exchange_unit) "
                                                    "values ('%1', '%1', '元', '1', 2, 1);")
                                         .arg(QString::fromLatin1(no))
                                         .toStdString());
        }
    }
    /// A frame on tcurrencyinfo with c_use_flag '0' as the cancelled state, its list open.
    std::unique_ptr<TTestCurrencyFrame> frame(bool reviewOn, bool multiSelect = false) {
        auto result = std::make_unique<TTestCurrencyFrame>(QStringLiteral("select * from tcurrencyinfo a where 1 = 1"));
        // The switches and the status field are set before InitFrame, so they are in place when
        // the frame sets itself up.
        result->reviewOn = reviewOn;
        result->multiSelect = multiSelect;
        result->SQLParser.StatusField = QStringLiteral("c_use_flag");
        result->SQLParser.CancelValue = QStringLiteral("0");
        result->InitFrame(QStringLiteral("2010;x;21;"));
        // The list must be open before a row can be located or marked.
        result->RefreshQuery();
        return result;
    }
    void select(TTestCurrencyFrame& list, const char* no) {
        list.LocateKey(QStringLiteral("vc_currency_no|") + QString::fromLatin1(no));
    }
    void mark(TTestCurrencyFrame& list, const QList<int>& rows) {
        // Earlier marks are dropped so that exactly the given rows are marked; row numbers start
        // at 1.
        list.dbgridEhInfo->ClearSelection();
        for (int row : rows) {
            list.dbgridEhInfo->MarkRow(row);
        }
    }
    QStringList currencies() { return rows(QStringLiteral("select vc_currency_no from tcurrencyinfo order by 1")); }
    // Reads as input flag, check flag, currency. Input flags are 1 add, 2 delete, 3 modify and 4
    // cancel; check flag 1 is pending and 4 is voided. "2|1|GBP" is thus a pending delete of GBP.
    QStringList entries() {
        return rows(QStringLiteral("select b.c_input_flag, b.c_check_flag, a.vc_currency_no from tcheckcurrencyinfo a, "
                                   "tcheck b where a.l_input_no = b.l_input_no order by a.vc_currency_no, "
                                   "b.l_input_no"));
    }
};

TEST_F(ListFrameDeleteTest, DirectDeleteRemovesTheRowWithItsLogAndHook) {
    auto list = frame(false);
    select(*list, "GBP");
    list->btnDelete->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("确实要删除选中的币种信息记录吗?")});
    EXPECT_EQ(currencies(), (QStringList{"EUR", "HKD", "JPY", "USD"}));
    EXPECT_EQ(list->hooks, QStringList{"delete"});
    EXPECT_EQ(rows(QStringLiteral("select count(1) from tsystemlog")), QStringList{"1"});
}

TEST_F(ListFrameDeleteTest, DeletingMarkedRowsRunsTheHookForEachAndLandsOnTheNextRow) {
    auto list = frame(false, true);
    // Rows 2 and 3 are GBP and HKD, so the row after the last deleted one is JPY.
    mark(*list, {2, 3});
    list->btnDelete->click();
    EXPECT_EQ(currencies(), (QStringList{"EUR", "JPY", "USD"}));
    EXPECT_EQ(list->hooks, (QStringList{"delete", "delete"}));
    EXPECT_EQ(list->queryInfo->FieldByName(QStringLiteral("vc_currency_no"))->AsString(), QStringLiteral("JPY"));
}

TEST_F(ListFrameDeleteTest, CancelSetsTheCancelledValueOnceAndRefusesASecond) {
    auto list = frame(false);
    select(*list, "JPY");
    list->btnLogout->click();
    EXPECT_EQ(rows(QStringLiteral("select c_use_flag from tcurrencyinfo where vc_currency_no = 'JPY'")),
              QStringList{"0"});
    EXPECT_EQ(list->hooks, QStringList{"logout"});
    // Picks the row again, so that the second click is sure to meet the record just cancelled.
    select(*list, "JPY");
    list->btnLogout->click();
    // last() needs a non-empty list, so the test stops here if no box appeared.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("选择的币种信息记录已经注销,不能再注销"));
    EXPECT_EQ(list->hooks, QStringList{"logout"});
}

TEST_F(ListFrameDeleteTest, UnderReviewADeleteIsQueuedAndTheRecordStays) {
    auto list = frame(true);
    select(*list, "GBP");
    list->btnDelete->click();
    // Two currencies of the base fixture plus three from SetUp: none has gone, the delete is only
    // waiting.
    EXPECT_EQ(currencies().size(), 5);
    EXPECT_EQ(entries(), QStringList{"2|1|GBP"});
    EXPECT_EQ(list->hooks, QStringList{"queued"});
}

TEST_F(ListFrameDeleteTest, ASecondDeleteOfARecordIsRefused) {
    queue(901, "GBP", "2");
    auto list = frame(true);
    // The button starts checked here and the click unchecks it. In the checked mode a delete can
    // act on the pending entry itself, as the next test shows.
    list->btnMode->click();
    ASSERT_FALSE(list->btnMode->isChecked());
    select(*list, "GBP");
    list->btnDelete->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("已存在该未复核记录")});
    // Still one entry: the refused delete added none.
    EXPECT_EQ(entries(), QStringList{"2|1|GBP"});
}

TEST_F(ListFrameDeleteTest, DeletingAPendingEntryOnlyVoidsIt) {
    // CHF is not in tcurrencyinfo; it exists only as a pending add.
    queue(901, "CHF", "1");
    auto list = frame(true);
    ASSERT_TRUE(list->btnMode->isChecked());
    select(*list, "CHF");
    list->btnDelete->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("确实要删除该 [未复核] 记录吗?")});
    // The check flag goes from 1 to 4 while the entry's rows stay in the tables.
    EXPECT_EQ(entries(), QStringList{"1|4|CHF"});
    EXPECT_TRUE(list->hooks.isEmpty());
}

TEST_F(ListFrameDeleteTest, MarkedRowsWithPendingEntriesAreLeftOut) {
    queue(901, "EUR", "3");
    queue(902, "JPY", "4");
    auto list = frame(true, true);
    list->btnMode->click();
    ASSERT_FALSE(list->btnMode->isChecked());
    // All five rows are marked, including EUR and JPY, which already have pending entries.
    mark(*list, {1, 2, 3, 4, 5});
    list->btnDelete->click();
    // EUR keeps its modify and JPY its cancel; only GBP, HKD and USD get a delete.
    EXPECT_EQ(entries(), (QStringList{"3|1|EUR", "2|1|GBP", "2|1|HKD", "4|1|JPY", "2|1|USD"}));
    // Three different numbers: every record gets its own entry rather than sharing one for the
    // batch.
    EXPECT_EQ(rows(QStringLiteral("select count(distinct l_input_no) from tcheck where c_input_flag = '2'")),
              QStringList{"3"});
    // Each hook runs once for the whole batch, although three deletes were queued.
    EXPECT_EQ(list->hooks, (QStringList{"delete", "queued"}));
}

} // namespace
