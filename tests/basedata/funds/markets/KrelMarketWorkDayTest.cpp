/*
 * Drives the trading-day calendar editor offscreen and checks what it leaves in the database, the
 * message boxes and the change notices. Tests of existing days insert them first, then open the
 * form, choose calendar "05" with select and, to change flags, mark cells with selectDays before
 * they press a button. That order matters, since choosing a calendar loads its state and the
 * buttons act on the current choice. Answers to questions and handlers for further dialogs are
 * queued before the call that opens them. The results are read back with SQL, so they show what
 * was stored and not what the form displays.
 */
#include "basedata/funds/markets/KrelMarketWorkDay.h"

#include <QLineEdit>
#include <QToolButton>

#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "basedata/funds/markets/KrelMarketWorkDayTypeOpt.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/funds/FundsFixture.h"
#include "tests/support/NativeSql.h"

/// The calendar editor on the base seed (business date 2026-12-24, a Thursday) with an empty calendar "05".
class KrelMarketWorkDayTest : public FundsFixture {
protected:
    // Adds only the dictionary item of calendar "05" and no days, so a test without inserts of its
    // own starts from a calendar that exists but is empty.
    void SetUp() override {
        FundsFixture::SetUp();
        execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, "
                               "l_code_length) values (10084, '05', '测试交易日', '1', 2)"));
    }

    static void select(TMarketWorkDayForm& form, const QString& type) {
        const QList<QTreeWidgetItem*> items = form.listViewTradeDay->findItems(type, Qt::MatchExactly, 0);
        // A failed ASSERT leaves only this helper, not the test that called it. Its purpose is to
        // keep first() from being called on an empty list when the calendar is not in the view.
        ASSERT_EQ(items.size(), 1);
        form.listViewTradeDay->setCurrentItem(items.first());
        // Making an item current from code is not a click, so the click handler is called directly
        // to load the calendar and set the buttons.
        form.listViewTradeDayClick();
    }
    /// Selects the cells of one grid row from column `first` to `last`, in place of the business date's.
    static void selectDays(TMarketWorkDayForm& form, int row, int first, int last) {
        // The day selected at the start has to go first, or the flag buttons would change it along
        // with the wanted ones. In the grid for December 2026, column 0 is Sunday, row 1 holds the
        // 1st to the 5th and row 4 the 20th to the 26th.
        form.SGrid->clearSelection();
        form.SGrid->setRangeSelected(QTableWidgetSelectionRange(row, first, row, last), true);
    }
};

TEST_F(KrelMarketWorkDayTest, AppendingToAnEmptyCalendarStartsAtTheBusinessDateWithWeekendsOff) {
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // From Thursday the 24th to Monday the 28th makes five rows. Flag 1 marks a trading day and 2
    // a day off, and l_week runs from 1 for Monday to 7 for Sunday, so the 26th and 27th are
    // expected as "2|6" and "2|7".
    form.dtpAppendTo->SetDateInt(20261228);
    form.btnAddSet->click();
    EXPECT_EQ(
        rows(QStringLiteral("select l_date, c_trade_flag, l_week from tmarkettradeday where vc_tradeday_type "
                            "= '05' order by l_date")),
        QStringList({QStringLiteral("20261224|1|4"), QStringLiteral("20261225|1|5"), QStringLiteral("20261226|2|6"),
                     QStringLiteral("20261227|2|7"), QStringLiteral("20261228|1|1")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '追加交易日'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(KrelMarketWorkDayTest, AnAppendDateNotAfterTheCalendarsEndIsRefused) {
    execute(QStringLiteral("insert into tmarkettradeday values ('05', 20261224, '1', 4)"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // The calendar already ends on this day, so the boundary itself is tested: the date must lie
    // after the end, and an equal one is refused.
    form.dtpAppendTo->SetDateInt(20261224);
    form.btnAddSet->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("日期范围错误!")});
}

TEST_F(KrelMarketWorkDayTest, FlaggingChangesOnlyTheDaysOfAnotherFlagWithOneLogRow) {
    // The five days start with flags 1, 2, 1, 2 and 3. Setting all to 1 really changes the 22nd,
    // 24th and 25th, and these three are what the log and the notices must name.
    execute(QStringLiteral("begin insert into tmarkettradeday values ('05', 20261221, '1', 1); insert into "
                           "tmarkettradeday values ('05', 20261222, '2', 2); insert into tmarkettradeday values ('05', "
                           "20261223, '1', 3); insert into tmarkettradeday values ('05', 20261224, '2', 4); insert "
                           "into tmarkettradeday values ('05', 20261225, '3', 5); commit; end;"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // December 2026 starts on a Tuesday: the 21st to the 25th are row 4, columns 1 to 5.
    selectDays(form, 4, 1, 5);
    form.btnWorkDaySet->click();
    EXPECT_EQ(rows(QStringLiteral("select c_trade_flag from tmarkettradeday where vc_tradeday_type = '05' order by "
                                  "l_date")),
              QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                           QStringLiteral("1")}));
    const QStringList log = rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '交易日设置'"));
    ASSERT_EQ(log.size(), 1);
    // The calendar is named once for each changed day, so three hits in a single row show that the
    // changes share one log entry and that the two unchanged days are left out.
    EXPECT_EQ(log.first().count(QStringLiteral("交易日类型：[05]")), 3);
    EXPECT_TRUE(log.first().contains(QStringLiteral("日期：[20261225],[仅交易日--> 交易、交收日 ]")));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("TMarketTradeDay|05|20261222:3"),
                                      QStringLiteral("TMarketTradeDay|05|20261224:3"),
                                      QStringLiteral("TMarketTradeDay|05|20261225:3")}));
}

TEST_F(KrelMarketWorkDayTest, DeleteIsOffForTheDefaultCalendarAndForACalendarAMarketUses) {
    // A market that refers to calendar "05" is what blocks its deletion. Changing the calendar
    // stays possible, as the last check shows.
    execute(QStringLiteral("insert into tmarketinfo (c_market_no, vc_tradeday_type) values ('8', '05')"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("00"));
    EXPECT_FALSE(form.btnDelete->isEnabled());
    select(form, QStringLiteral("05"));
    EXPECT_FALSE(form.btnDelete->isEnabled());
    EXPECT_TRUE(form.btnModify->isEnabled());
}

TEST_F(KrelMarketWorkDayTest, AChangeBeyondTheBusinessDateSynchronisesEachMarketOfTheCalendar) {
    execute(
        QStringLiteral("begin insert into tmarkettradeday values ('05', 20261223, '1', 3); insert into "
                       "tmarkettradeday values ('05', 20261224, '1', 4); insert into tmarkettradeday values ('05', "
                       "20261225, '1', 5); insert into tmarkettradeday values ('05', 20261228, '1', 1); insert "
                       "into tmarketinfo (c_market_no, vc_tradeday_type) values ('8', '05'); insert into tmarketinfo "
                       "(c_market_no, vc_tradeday_type) values ('9', '05'); commit; end;"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // The 25th (row 4, column 5) becomes a day off: the next trading day is the 28th.
    selectDays(form, 4, 5, 5);
    form.btnNotWorkDaySet->click();
    // The markets were inserted without dates, so both dates come from the change. Around the 24th
    // the last trading day is the 23rd; the next was the 25th until it became a day off, and the
    // 26th and 27th have no rows, which leaves the 28th.
    EXPECT_EQ(rows(QStringLiteral("select c_market_no, l_last_trade_date, l_next_trade_date from tmarketinfo where "
                                  "vc_tradeday_type = '05' order by c_market_no")),
              QStringList({QStringLiteral("8|20261223|20261228"), QStringLiteral("9|20261223|20261228")}));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("TMarketTradeDay|05|20261225:3"),
                                      QStringLiteral("TMarketinfo|8:3"), QStringLiteral("TMarketinfo|9:3")}));
}

TEST_F(KrelMarketWorkDayTest, AChangeBeforeTheBusinessDateSynchronisesNothing) {
    // The last trade date is set to 1, which is no real date, so any synchronisation would
    // overwrite it and be seen.
    execute(QStringLiteral("begin insert into tmarkettradeday values ('05', 20261223, '1', 3); insert into "
                           "tmarketinfo (c_market_no, vc_tradeday_type, l_last_trade_date) values ('8', '05', 1); "
                           "commit; end;"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    selectDays(form, 4, 3, 3);
    form.btnNotWorkDaySet->click();
    // The day itself does change, from 1 to 2. This keeps the test from passing merely because the
    // button did nothing.
    EXPECT_EQ(rows(QStringLiteral("select c_trade_flag from tmarkettradeday where l_date = 20261223")),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(rows(QStringLiteral("select l_last_trade_date from tmarketinfo where c_market_no = '8'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(notices(), QStringList{QStringLiteral("TMarketTradeDay|05|20261223:3")});
}

TEST_F(KrelMarketWorkDayTest, DeletingATypeRemovesItsItemAndDaysTogether) {
    execute(QStringLiteral("insert into tmarkettradeday values ('05', 20261224, '1', 4)"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // The click asks for confirmation and waits for the reply, so the answer has to be queued
    // beforehand.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    form.btnDelete->click();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tdictionary where l_dictionary_no = 10084 and c_lemma_item = "
                                  "'05'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmarkettradeday where vc_tradeday_type = '05'")),
              QStringList{QStringLiteral("0")});
    // With its item gone, "05" can no longer be the choice, and the form falls back to the default
    // calendar.
    EXPECT_EQ(form.SelectedType(), QStringLiteral("00"));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("TDICTIONARY:0"), QStringLiteral("TMarketTradeDay:0")}));
}

TEST_F(KrelMarketWorkDayTest, AFailingDeleteKeepsTheItemAndItsDays) {
    execute(QStringLiteral("insert into tmarkettradeday values ('05', 20261224, '1', 4)"));
    // The days cannot go: the item must stay as well.
    testsupport::refuse(database(), {.table = "tmarkettradeday", .write = testsupport::Write::Delete});
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    // The handler is called as a plain method and not through click(), so the exception reaches
    // EXPECT_THROW without passing through Qt's signal dispatch, which does not support that.
    EXPECT_THROW(form.btnDeleteClick(), MavuError);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tdictionary where l_dictionary_no = 10084 and c_lemma_item = "
                                  "'05'")),
              QStringList{QStringLiteral("1")});
    // Notices tell others of stored changes, so a delete that was undone must send none.
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(KrelMarketWorkDayTest, TheYearWrapsAtItsLimits) {
    TMarketWorkDayForm form;
    // The years run from 1980 to 2099 as a ring: one step up from 2099 gives 1980, and one step
    // down from there gives 2099 again.
    form.edtYear->setText(QStringLiteral("2099"));
    form.SpBtnYearUp->click();
    EXPECT_EQ(form.Year(), 1980);
    form.SpBtnYearDown->click();
    EXPECT_EQ(form.Year(), 2099);
}

TEST_F(KrelMarketWorkDayTest, AnExistingTypeCodeIsReportedAndTheDialogStillCloses) {
    // EditCalendarType opens its own dialog and returns only when that is closed, so the entries
    // and the press of OK are queued here before the call.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TfrmMarketTradeDayTypeOpt&>(dialog);
        form.edtCode->SetAsString(QStringLiteral("05"));
        form.edtName->SetAsString(QStringLiteral("重复"));
        form.btnOk->click();
    });
    QString code;
    // The result is 0 and the code comes back as "05" even though the item was there already. The
    // message is the only sign of the duplicate, and the stored name must not turn into the one
    // entered.
    EXPECT_EQ(EditCalendarType(TEditMode::Add, QString(), code), 0);
    EXPECT_EQ(code, QStringLiteral("05"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该序号已经存在!")});
    EXPECT_EQ(rows(QStringLiteral("select vc_item_name from tdictionary where l_dictionary_no = 10084 and "
                                  "c_lemma_item = '05'")),
              QStringList{QStringLiteral("测试交易日")});
}

TEST_F(KrelMarketWorkDayTest, AYearIsAppendedInBlocksEachWithItsOwnLogRow) {
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    form.dtpAppendTo->SetDateInt(20271223);
    form.btnAddSet->click();
    // Both ends count: 8 days from 24 to 31 December 2026 and 357 in 2027 up to 23 December make
    // 365.
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(l_date), max(l_date) from tmarkettradeday where "
                                  "vc_tradeday_type = '05'")),
              QStringList{QStringLiteral("365|20261224|20271223")});
    // A block's log text longer than a log row goes on in rows marked as continued.
    const QStringList blocks =
        rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '追加交易日' "
                            "and vc_remarks not like '[续前一条]%' order by l_serial_no"));
    // Continued rows are filtered out above, so more than one row here means more than one block,
    // and not one long text split over several rows.
    ASSERT_GT(blocks.size(), 1);
    EXPECT_TRUE(blocks.first().startsWith(QStringLiteral("交易日类型：[05],日期：[20261224],")));
    // The whole append sends one general notice for the table, unlike flagging, which sends one
    // for each changed day.
    EXPECT_EQ(notices(), QStringList{QStringLiteral("TMarketTradeDay:0")});
}
