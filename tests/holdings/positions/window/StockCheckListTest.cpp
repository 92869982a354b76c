/*
 * Checks what the review, operation and freeze lists of the window show, and the texts they put in
 * place of codes. A list test inserts business rows that differ in one property each, refreshes a
 * list with or without its query dialog, and compares one column with the rows expected to remain.
 * Refreshing with true opens the dialog, so its handler has to be queued first; refreshing with
 * false uses no dialog. The text tests call the formatting functions directly, without opening a
 * window.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "holdings/positions/dialogs/StockListTexts.h"
#include "holdings/positions/dialogs/StockSearch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/positions/StockCheckFixture.h"
#include "tests/support/NativeSql.h"

using namespace stocktexts;

namespace {

class StockCheckListTest : public StockCheckFixture {
protected:
    // Reads one column over all records, numbered from 1, in list order. Values are trimmed, so
    // padding from the database does not affect the comparison.
    static QStringList column(TQMQuery* query, const char* field) {
        QStringList values;
        const int index = query->FieldByName(QLatin1String(field))->Index();
        for (int recNo = 1; recNo <= query->RecordCount(); ++recNo)
            values.append(query->RecordText(recNo, index).trimmed());
        return values;
    }
    /// Accepts the query dialog of the next list built with it after `edit` set its controls.
    void acceptDialog(const std::function<void(TfrStockSearch&)>& edit = {}) {
        // The function is captured by value, because the handler runs later, when the dialog
        // opens, and a temporary passed by the caller is gone by then. An empty function accepts
        // the dialog as it stands.
        m_ui.pushDialog([edit](QDialog& shown) {
            if (edit)
                edit(static_cast<TfrStockSearch&>(shown));
            shown.accept();
        });
    }
    /// The dialog's review panel with every list cleared, so that only what a case sets limits the list.
    static void clearReviewPanel(TfrStockSearch& search) {
        search.ChkStatus3->SetValue(QString());
        search.DelStatus1->SetValue(QString());
    }
};

TEST_F(StockCheckListTest, WithoutDialogOnlyPendingCurrentRowsShowAndADialogAddsTheBusinessDatesHistory) {
    // Row 1 is the plain pending case. Row 2 is already passed, row 3 deleted, row 4 in the
    // history on the business date and row 5 in the history one day earlier.
    add({.busin = 1});
    add({.busin = 2, .check = "3"});
    add({.busin = 3, .deleted = "1"});
    add({.busin = 4, .date = 20261224, .table = "thisstockbusiness"});
    add({.busin = 5, .date = 20261223, .table = "thisstockbusiness"});
    TfrStockMg& window = open();
    window.RefreshChk(false);
    EXPECT_EQ(column(window.qryChk, "l_busin_no"), QStringList{"1"});
    EXPECT_EQ(column(window.qryChk, "isHis"), QStringList{"1"});

    // Gives the security of row 4 a history record for the same day, ahead of the list that is to
    // include the history.
    execute(QStringLiteral("insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                           "vc_stock_name, c_stock_type, c_asset_class) values (20261224, 'ESH7CM', '8', 'ESH7', "
                           "'标普2703', 'R', '9')"));
    acceptDialog(clearReviewPanel);
    window.RefreshChk(true);
    QStringList numbers = column(window.qryChk, "l_busin_no");
    // Sorted because the test is about which rows appear, not their order. Row 5 stays out even
    // with the panel cleared.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4"}));
}

TEST_F(StockCheckListTest, TheTickedBoundsSetTheDatasetDatesTheLastTickedWinning) {
    TfrStockMg& window = open();
    acceptDialog([](TfrStockSearch& search) {
        // Just the upper bound is ticked, so the begin date stays 0 and the end date takes the
        // bound.
        search.dtpFrozenMax->SetChecked(true);
        search.dtpFrozenMax->SetDateInt(20261226);
    });
    window.RefreshFZ(true);
    EXPECT_EQ(window.qryFZ->BeginDate(), 0);
    EXPECT_EQ(window.qryFZ->EndDate(), 20261226);
    acceptDialog([](TfrStockSearch& search) {
        // Clearing the status lets the cancelled record 502 into the list next to 501.
        search.fmFrozenStatus2->setValueAsString(QString());
        search.dtpFrozenEndMin->SetChecked(true);
        search.dtpFrozenEndMin->SetDateInt(20261201);
        search.dtpFrozenEndMax->SetChecked(true);
        search.dtpFrozenEndMax->SetDateInt(20261231);
    });
    window.RefreshFZ(true);
    EXPECT_EQ(window.qryFZ->BeginDate(), 20261201);
    EXPECT_EQ(window.qryFZ->EndDate(), 20261231);
    // A freeze-date bound reads the securities of the history too: a record of a security whose history row
    // differs is listed once with each.
    QStringList serials = column(window.qryFZ, "l_serial_no");
    serials.removeDuplicates();
    EXPECT_EQ(serials, (QStringList{"501", "502"}));
}

TEST_F(StockCheckListTest, BothListsTakeOnlyFuturesOutsideTheExcludedMarketsAndNeverCode215) {
    // All four rows are already passed, so neither list can drop one for its review state. What
    // remains to tell them apart is the security, or code 215 in row 4.
    add({.busin = 1, .check = "3"});
    add({.busin = 2, .inter = "IF2703", .check = "3"});
    add({.busin = 3, .inter = "600000SH", .check = "3"});
    add({.busin = 4, .code = "215", .check = "3"});
    TfrStockMg& window = open();
    acceptDialog(clearReviewPanel);
    window.RefreshChk(true);
    EXPECT_EQ(column(window.qryChk, "l_busin_no"), QStringList{"1"});
    window.RefreshOper(false);
    EXPECT_EQ(column(window.qryOper, "l_busin_no"), QStringList{"1"});
}

TEST_F(StockCheckListTest, AFreezeWithAPendingCancellationShowsItUntilTheCancellationIsDeleted) {
    // Row 7 asks to cancel freeze 501 and is still pending, which the freeze list shows in the
    // check column of 501.
    add({.busin = 7, .code = "205", .inter = "600000SH", .frozenNo = 501});
    TfrStockMg& window = open();
    window.RefreshFZ(false);
    // Without a dialog only the records in force.
    ASSERT_EQ(column(window.qryFZ, "l_serial_no"), QStringList{"501"});
    EXPECT_EQ(column(window.qryFZ, "vc_check_flag"), QStringList{"待复核"});
    EXPECT_EQ(column(window.qryFZ, "vc_busin_caption"), QStringList{"质押登记"});
    EXPECT_EQ(column(window.qryFZ, "vcfrozentype"), QStringList{"冻结"});
    // Marking the cancellation as deleted is enough to turn the freeze back to normal; the row
    // itself remains in the table.
    execute(QStringLiteral("update tstockbusiness set c_del_status = '1' where l_busin_no = 7"));
    window.RefreshFZ(false);
    EXPECT_EQ(column(window.qryFZ, "vc_check_flag"), QStringList{"正常"});
}

TEST_F(StockCheckListTest, ATypedCodeIsMatchedLiterally) {
    // The doubled quote is SQL for a single one, and no arg() is applied, so the stored codes are
    // ES'%1 and ES'X1.
    execute(QStringLiteral("update tstockinfo set vc_report_code = 'ES''%1' where vc_inter_code = 'ESH7CM'"));
    execute(QStringLiteral("update tstockinfo set vc_report_code = 'ES''X1' where vc_inter_code = 'NQH7CM'"));
    add({.busin = 1});
    add({.busin = 2, .inter = "NQH7CM"});
    TfrStockMg& window = open();
    acceptDialog([](TfrStockSearch& search) {
        clearReviewPanel(search);
        // Contains both a quote and a percent sign. Taken as a wildcard, the percent sign would
        // match ES'X1 too and row 2 would appear; an unescaped quote would break the statement.
        search.fmSC3->setValueAsString(QStringLiteral("S'%"));
    });
    window.RefreshChk(true);
    EXPECT_EQ(column(window.qryChk, "l_busin_no"), QStringList{"1"});
}

TEST_F(StockCheckListTest, WithoutCustodianSourceBothListsOpenWithAnEmptyBankColumn) {
    setParameter(40711, QStringLiteral("0"));
    add({.busin = 1});
    add({.busin = 2, .check = "3"});
    TfrStockMg& window = open();
    acceptDialog([](TfrStockSearch& search) {
        clearReviewPanel(search);
        // A custodian is chosen although the source is switched off. Both rows are still listed,
        // so the choice must not limit the list in that state.
        search.fmdctnry3->setValueAsString(QStringLiteral("7"));
    });
    window.RefreshChk(true);
    EXPECT_EQ(column(window.qryChk, "vc_bank_name"), (QStringList{"", ""}));
    window.RefreshOper(false);
    EXPECT_EQ(column(window.qryOper, "vc_bank_name"), QStringList{""});
    setParameter(40711, QStringLiteral("1"));
    // A second window is created after the parameter is switched back. Without a dialog it lists
    // the pending row 1 alone, now with its bank name.
    TfrStockMg bank(nullptr, QStringLiteral("6426"));
    bank.RefreshChk(false);
    EXPECT_EQ(column(bank.qryChk, "vc_bank_name"), QStringList{"工商银行"});
}

TEST_F(StockCheckListTest, AFailingQueryShowsTheListsTextAndLogsTheStatement) {
    TfrStockMg& window = open();
    // Removing a table the query reads makes the statement fail inside the refresh, so the error
    // path runs as it would for a real database error.
    testsupport::dropTable(database(), "tbusinopflag");
    window.RefreshChk(false);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxes().back().text.startsWith(QStringLiteral("证券管理复核数据查询失败!")));
    // The dataset must stay closed after the failure, so no stale or partial rows are shown.
    EXPECT_FALSE(window.qryChk->Active());
    bool logged = false;
    // Other lines may be in the log, so the whole log is searched. The error text and the
    // statement must stand in the same line to count.
    for (const HostLogLine& line : hostLog())
        logged = logged ||
                 (line.text.startsWith(QStringLiteral("证券管理复核数据查询失败!(StockMg/TfrStockMg.RefreshOper)")) &&
                  line.text.contains(QStringLiteral(" The Sql is:")));
    EXPECT_TRUE(logged);
}

TEST_F(StockCheckListTest, TheOperationListNamesTheInvestTypeAndTheDeleterThroughItsSharedAlias) {
    // The row has been passed and then deleted by operator 1003, so maker and deleter differ and a
    // name taken from the wrong one would show.
    add({.busin = 1, .check = "3", .deleted = "1", .deleter = 1003});
    TfrStockMg& window = open();
    acceptDialog([](TfrStockSearch& search) { search.DelStatus2->SetValue(QString()); });
    window.RefreshOper(true);
    // Stops here unless there is exactly one record, since a join that multiplied the row would
    // make the columns below misleading.
    ASSERT_EQ(window.qryOper->RecordCount(), 1);
    EXPECT_EQ(column(window.qryOper, "vcinvesttype"), QStringList{"投机"});
    EXPECT_EQ(column(window.qryOper, "vc_del_operator"), QStringList{"王芳"});
}

TEST_F(StockCheckListTest, TheOperationDeleteIsForTheOperatorsOwnUndeletedUnprocessedRowsWithTheAdjustRight) {
    struct Case {
        int maker;
        const char* deleted;
        const char* deal;
        const char* rights;
        bool enabled;
    };
    // The first case meets every condition. Each of the others changes one thing: another maker, a
    // deleted row, a processed row, or right 26 in place of 1.
    const Case cases[] = {{1001, "0", "0", "1", true},
                          {1002, "0", "0", "1", false},
                          {1001, "1", "0", "1", false},
                          {1001, "0", "1", "1", false},
                          {1001, "0", "0", "26", false}};
    for (const Case& c : cases) {
        // Row 1 and the rights of the previous case must go first, or they would mix with those of
        // this case.
        execute(QStringLiteral("delete from tstockbusiness"));
        execute(QStringLiteral("delete from topmenurights"));
        add({.busin = 1, .check = "3", .maker = c.maker, .deal = c.deal, .deleted = c.deleted});
        TfrStockMg& window = open(QLatin1String(c.rights));
        // Clears the delete status so that the deleted row of the third case is listed too; the
        // button is then judged on a row that is present.
        acceptDialog([](TfrStockSearch& search) { search.DelStatus2->SetValue(QString()); });
        window.RefreshOper(true);
        EXPECT_EQ(window.btnDel->isEnabled(), c.enabled) << c.maker << c.deleted << c.deal << c.rights;
    }
}

// The text is held as a function, not as a finished string, so it is worked out inside the test,
// after the fixture and the parameter are set up. A plain function pointer works because the
// lambdas capture nothing.
struct TextCase {
    const char* name;
    QString (*text)();
    const char* expected;
};

class StockListTextTest : public StockCheckFixture, public testing::WithParamInterface<TextCase> {};

TEST_P(StockListTextTest, ShowsTheListsText) {
    setParameter(60410, QStringLiteral("13"));
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().expected));
}

// The first two cases give the same flag b to both lists: the review list names it as covered, the
// operation list as a plain short position. A date of 0 gives an empty text, and the five-digit
// time 93015 is padded to 09:30:15.
INSTANTIATE_TEST_SUITE_P(
    Texts, StockListTextTest,
    testing::Values(TextCase{"ReviewCovered", [] { return PositionFlagText(QStringLiteral("b")); }, "备兑空仓"},
                    TextCase{"OperationCovered", [] { return OperPositionFlagText(QStringLiteral("b")); }, "空仓"},
                    TextCase{"PledgeWithout",
                             [] { return InfluenceStdText(QStringLiteral("242"), QStringLiteral("0")); },
                             "不影响当日标准券可用"},
                    TextCase{"AdjustmentNoInfluence",
                             [] { return InfluenceStdText(QStringLiteral("201"), QStringLiteral("0")); }, ""},
                    TextCase{"FuturesCost",
                             [] {
                                 return AdjustInvestText(QStringLiteral("1"), QStringLiteral("证券成本调整(手工)"),
                                                         QStringLiteral("9"));
                             },
                             "当前成本"},
                    TextCase{"CarriedKinds",
                             [] {
                                 // Each character of 13 is a kind of its own, and the texts follow
                                 // one another, each ending in a full stop.
                                 return AdjustInvestText(QStringLiteral("13"), QStringLiteral("证券成本调整(手工)"),
                                                         QStringLiteral("1"));
                             },
                             "结转成本.含费用结转成本."},
                    TextCase{"NotAdjusted",
                             [] {
                                 // Kind 0 gives a text of its own rather than an empty one.
                                 return AdjustInvestText(QStringLiteral("0"), QStringLiteral("证券成本调整(手工)"),
                                                         QStringLiteral("9"));
                             },
                             "不调整"},
                    TextCase{"DateZero", [] { return FormatDateInt(QStringLiteral("0")); }, ""},
                    TextCase{"Date", [] { return FormatDateInt(QStringLiteral("20261224")); }, "2026-12-24"},
                    TextCase{"Time", [] { return FormatTimeInt(QStringLiteral("93015")); }, "09:30:15"},
                    TextCase{"RTypeProfit",
                             [] {
                                 // With type R the profit text stays empty even though the first
                                 // argument is 1.
                                 return AdjustProfitText(QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("9"),
                                                         QStringLiteral("R"));
                             },
                             ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
