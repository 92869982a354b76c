/*
 * Drives the trading-day calendar form through its own widgets and then reads the database to see
 * what was stored. Each test prepares day rows or a market with SQL, opens the form, picks a
 * calendar with `select`, and clicks a button or looks at its state. `rows` turns a query into
 * text lines, so table contents and log entries are compared as string lists. Refusals are checked
 * through the texts of the recorded message boxes.
 */
#include "basedata/funds/KrelMarketWorkDay.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "platform/controls/QmDateTimePicker.h"
#include "tests/common/MessagingFixture.h"

/// The calendar editor on the base seed (business date 2026-12-24, a Thursday) with an empty calendar "05".
class KrelMarketWorkDayTest : public MessagingFixture {
protected:
    // The base set-up runs first, since the insert needs its database. Only the dictionary entry
    // is added, without a single day row, so "05" can be selected but is empty.
    void SetUp() override {
        MessagingFixture::SetUp();
        execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, "
                               "l_code_length) values (10084, '05', '测试交易日', '1', 2)"));
    }

    // Gives one string per row with the fields joined by "|". Rows keep the query's order, so a
    // query for several rows needs an "order by" to compare reliably.
    QStringList rows(const QString& sql) {
        const mavu::sql::ResultSet result = database().query(sql.toStdString());
        QStringList lines;
        for (size_t r = 0; r < result.rowCount(); ++r) {
            QStringList fields;
            for (size_t c = 0; c < result.columnCount(); ++c) {
                fields.append(mavu::sql::cellString(result, r, c));
            }
            lines.append(fields.join(QLatin1Char('|')));
        }
        return lines;
    }

    // Setting the current item does not run the click handler, so it is called directly
    // afterwards. A failed assertion leaves only this helper; the calling test goes on.
    static void select(TMarketWorkDayForm& form, const QString& type) {
        const QList<QTreeWidgetItem*> items = form.listViewTradeDay->findItems(type, Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1);
        form.listViewTradeDay->setCurrentItem(items.first());
        form.listViewTradeDayClick();
    }
};

TEST_F(KrelMarketWorkDayTest, AppendingToAnEmptyCalendarStartsAtTheBusinessDateWithWeekendsOff) {
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    form.dtpAppendTo->SetDateInt(20261228);
    form.btnAddSet->click();
    // Each line is date, flag and weekday, with Monday as 1. Both end dates are included: Thursday
    // the 24th to Monday the 28th gives five rows, and Saturday and Sunday get flag 2 instead of
    // 1.
    EXPECT_EQ(
        rows(QStringLiteral("select l_date, c_trade_flag, l_week from tmarkettradeday where vc_tradeday_type "
                            "= '05' order by l_date")),
        QStringList({QStringLiteral("20261224|1|4"), QStringLiteral("20261225|1|5"), QStringLiteral("20261226|2|6"),
                     QStringLiteral("20261227|2|7"), QStringLiteral("20261228|1|1")}));
    // The whole append is logged once, not once for each of the five days.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '追加交易日'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(KrelMarketWorkDayTest, AnAppendDateNotAfterTheCalendarsEndIsRefused) {
    execute(QStringLiteral("insert into tmarkettradeday values ('05', 20261224, '1', 4)"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // The same day as the calendar's last one, which is the boundary: an append date has to be
    // strictly later.
    form.dtpAppendTo->SetDateInt(20261224);
    form.btnAddSet->click();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("日期范围错误!")});
}

TEST_F(KrelMarketWorkDayTest, FlaggingChangesOnlyTheDaysOfAnotherFlagWithOneLogRow) {
    // The 21st and 23rd already carry flag 1. The 22nd and 24th carry 2 and the 25th carries 3, so
    // setting all five to 1 changes three days.
    execute(QStringLiteral("begin insert into tmarkettradeday values ('05', 20261221, '1', 1); insert into "
                           "tmarkettradeday values ('05', 20261222, '2', 2); insert into tmarkettradeday values ('05', "
                           "20261223, '1', 3); insert into tmarkettradeday values ('05', 20261224, '2', 4); insert "
                           "into tmarkettradeday values ('05', 20261225, '3', 5); commit; end;"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("05"));
    // December 2026 starts on a Tuesday: the 21st to the 25th are row 4, columns 1 to 5.
    form.SGrid->setRangeSelected(QTableWidgetSelectionRange(4, 1, 4, 5), true);
    form.btnWorkDaySet->click();
    EXPECT_EQ(rows(QStringLiteral("select c_trade_flag from tmarkettradeday where vc_tradeday_type = '05' order by "
                                  "l_date")),
              QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                           QStringLiteral("1")}));
    const QStringList log = rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '交易日设置'"));
    ASSERT_EQ(log.size(), 1);
    // One mention for each changed day; the two that already had the flag are left out of the log.
    EXPECT_EQ(log.first().count(QStringLiteral("交易日类型：[05]")), 3);
    EXPECT_TRUE(log.first().contains(QStringLiteral("日期：[20261225],[仅交易日--> 交易、交收日 ]")));
}

TEST_F(KrelMarketWorkDayTest, DeleteIsOffForTheDefaultCalendarAndForACalendarAMarketUses) {
    // Market 8 refers to calendar "05", which is what keeps Delete off for it below. Modify stays
    // available.
    execute(QStringLiteral("insert into tmarketinfo (c_market_no, vc_tradeday_type) values ('8', '05')"));
    TMarketWorkDayForm form;
    select(form, QStringLiteral("00"));
    EXPECT_FALSE(form.btnDelete->isEnabled());
    select(form, QStringLiteral("05"));
    EXPECT_FALSE(form.btnDelete->isEnabled());
    EXPECT_TRUE(form.btnModify->isEnabled());
}
