// The security history: the row limit after the first query, the day-span check of its query dialog, the
// history-correction switch, and the fill-in of missing trading days.
#include "basedata/securities/history/StockInfoHisFrame.h"

#include <memory>

#include <QDialog>
#include <QToolButton>

#include "basedata/securities/history/AddHisStockInfo.h"
#include "basedata/securities/history/StockInfoHisQuery.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

// A query condition and the two dates to be read from it; 0 stands for a date that is not found.
struct ConditionDateCase : testsupport::LabelledCase {
    const char* condition;
    int begin;
    int end;
};

class HisConditionDateTest : public testing::TestWithParam<ConditionDateCase> {};

// The marker includes its trailing blank, so the date starts right behind it. In the case
// not_a_number those eight characters are "sf_init_", which gives 0; in the case none, "l_date = "
// matches neither marker.
TEST_P(HisConditionDateTest, ReadsTheEightCharactersAfterTheMarker) {
    const ConditionDateCase& c = GetParam();
    const QString condition = QString::fromLatin1(c.condition);
    EXPECT_EQ(HisConditionDate(condition, QStringLiteral("l_date >= ")), c.begin);
    EXPECT_EQ(HisConditionDate(condition, QStringLiteral("l_date <= ")), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HisConditionDateTest,
    testing::Values(ConditionDateCase{{"both"}, " and l_date >= 20261201 and l_date <= 20261224", 20261201, 20261224},
                    ConditionDateCase{{"begin_only"}, " and l_date >= 20261201", 20261201, 0},
                    ConditionDateCase{{"none"}, " and l_date = sf_init_date", 0, 0},
                    ConditionDateCase{{"not_a_number"}, " and l_date >= sf_init_date", 0, 0}),
    testsupport::byLabel);

// Gives two securities history rows on three days, six in all, under limits small enough to be
// exceeded: five days and two rows.
class StockInfoHisFrameTest : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        // Always trading hours: the limits 60241 (days) and 60242 (rows) apply.
        setParameter(40704, QStringLiteral("0"));
        setParameter(60241, QStringLiteral("5"));
        setParameter(60242, QStringLiteral("2"));
        for (int date : {20261222, 20261223, 20261224}) {
            history(date, "600000SH");
            history(date, "000001SZ");
        }
    }
    // The host widget and the frame in it are deleted first, while the base fixture they work with
    // is still set up.
    void TearDown() override {
        m_host.reset();
        SecuritiesFixture::TearDown();
    }

    // The row is copied from tstockinfo under another date, so names and prices equal the current
    // ones. A code unknown there inserts nothing.
    void history(int date, const char* interCode) {
        execute(QStringLiteral("insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
                               "vc_stock_name, en_last_price) select %1, vc_inter_code, c_market_no, vc_report_code, "
                               "vc_stock_name, en_last_price from tstockinfo where vc_inter_code = '%2'")
                    .arg(date)
                    .arg(QString::fromLatin1(interCode)));
    }

    // Parameters meant to affect the frame have to be set before this call, which clears the
    // cached tables and then builds the frame. The returned pointer belongs to m_host: it ends
    // with TearDown or the next open().
    TStockInfoHisFrameForm* open() {
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '3302', '13')"));
        mavu::memtable::clearAll();
        m_host.reset(OpenFrameHost(nullptr, "3302;0;", 11));
        return m_host->findChild<TStockInfoHisFrameForm*>();
    }

    /// Answers the next query dialog with the date range and OK.
    void queryDates(int from, int to) {
        // This only queues the answer; the caller must then do something that opens the query
        // dialog.
        m_ui.pushDialog([from, to](QDialog& dialog) {
            auto& form = static_cast<TStockInfoHisQueryForm&>(dialog);
            form.dtpDateMin->SetDateInt(from);
            form.dtpDateMax->SetDateInt(to);
            form.btnOk->click();
        });
    }

    // Keeps the order of the list, so tests can check sorting too. The walk moves the data set's
    // cursor and leaves it at the end.
    QStringList listed(TQmDataSet* list) {
        QStringList keys;
        for (list->First(); !list->Eof(); list->Next()) {
            keys.append(list->FieldByName(QStringLiteral("L_DATE"))->AsString() + u'|' +
                        list->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
        }
        return keys;
    }

    std::unique_ptr<QWidget> m_host;
};

TEST_F(StockInfoHisFrameTest, RowLimitAppliesToEveryReopeningAfterTheFirstQuery) {
    TStockInfoHisFrameForm* frame = open();
    frame->RefreshQuery();
    // Without a query the list shows the business date only, which is two rows here and causes no
    // message.
    EXPECT_EQ(listed(frame->queryInfo), QStringList({"20261224|600000SH", "20261224|000001SZ"}));
    EXPECT_TRUE(m_ui.boxes().empty());

    // The range covers three days, within the limit of five, but finds six rows, so the row limit
    // is the one that applies.
    queryDates(20261222, 20261224);
    frame->btnQuery->click();
    ASSERT_EQ(frame->queryInfo->RecordCount(), 2);
    EXPECT_EQ(frame->queryInfo->BeginDate(), 20261222);
    EXPECT_EQ(frame->queryInfo->EndDate(), 20261224);
    // The number of messages so far is kept as a baseline. The refresh below must add to it, which
    // shows that the limit is checked again and not just after the dialog.
    const size_t warned = m_ui.boxes().size();
    EXPECT_GE(warned, 1u);
    frame->RefreshQuery();
    EXPECT_EQ(frame->queryInfo->RecordCount(), 2);
    EXPECT_GT(m_ui.boxes().size(), warned);
}

// No frame is opened: the dialog takes the day limit from parameter 60241 by itself. From the 1st
// to the 24th is far beyond five days.
TEST_F(StockInfoHisFrameTest, QueryDialogStaysOpenForTooLongASpan) {
    QString condition;
    bool stayedOpen = false;
    m_ui.pushDialog([&stayedOpen](QDialog& dialog) {
        auto& form = static_cast<TStockInfoHisQueryForm&>(dialog);
        form.dtpDateMin->SetDateInt(20261201);
        form.dtpDateMax->SetDateInt(20261224);
        form.btnOk->click();
        // The result is read right after the click, inside the handler; once ShowQueryDialog has
        // returned, a refused OK could not be told from a later cancel.
        stayedOpen = dialog.result() != QDialog::Accepted;
    });
    EXPECT_EQ(ShowQueryDialog<TStockInfoHisQueryForm>(
                  condition, TQueryDlgParams{TQueryMode::MainList, QStringLiteral("证券历史行情"), "x", ""}, {}),
              0);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
}

// Two parameter values with what the frame must make of them. In both cases dialogText equals
// value60307, and fillIn is true when value60508 is "1".
struct SwitchCase : testsupport::LabelledCase {
    const char* value60307;
    const char* value60508;
    const char* dialogText;
    bool fillIn;
};

class StockInfoHisSwitchTest : public StockInfoHisFrameTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(StockInfoHisSwitchTest, ParametersGiveTheSaveTextAndTheFillIn) {
    const SwitchCase& c = GetParam();
    // Both parameters are set before open(), because the frame's text and buttons are checked
    // without any further action on it.
    setParameter(60307, QString::fromLatin1(c.value60307));
    setParameter(60508, QString::fromLatin1(c.value60508));
    TStockInfoHisFrameForm* frame = open();
    EXPECT_EQ(frame->DialogText, QString::fromLatin1(c.dialogText));
    // isHidden reports the button's own state. isVisible would also be false when a parent window
    // has not been shown.
    EXPECT_EQ(!frame->btnAddHis->isHidden(), c.fillIn);
    // The other three buttons must stay available whatever the two parameters say.
    EXPECT_FALSE(frame->btnModify->isHidden());
    EXPECT_FALSE(frame->btnAdd->isHidden());
    EXPECT_FALSE(frame->btnDelete->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Cases, StockInfoHisSwitchTest,
                         testing::Values(SwitchCase{{"corrections_saved"}, "1", "0", "1", false},
                                         SwitchCase{{"corrections_not_saved_fill_in"}, "0", "1", "0", true}),
                         testsupport::byLabel);

class FillStockHistoryTest : public StockInfoHisFrameTest {};

TEST_F(FillStockHistoryTest, FillsMissingTradingDaysBeforeTheBusinessDateOnly) {
    execute(QStringLiteral("delete from thisstockinfo where l_date = 20261222 and vc_inter_code = '600000SH'"));
    // 20261220 is a Sunday, 20261221 a Monday; the 22nd now lacks its row, the 23rd has one.
    const THisFillResult result = FillStockHistory(QStringLiteral("600000SH"), QStringLiteral("1"), 20261220, 20261224);
    EXPECT_FALSE(result.failed);
    // Traced by day: the 20th is no trading day, the 21st and 22nd have no row and are filled, the
    // 23rd has one, and the 24th is the business date and is left alone although the range
    // includes it.
    EXPECT_EQ(result.filled, QStringList({"20261221", "20261222"}));
    // Filled rows carry the report code and price of the current security row, here 600000 and
    // 8.12. The rows of the 23rd and 24th come from SetUp.
    EXPECT_EQ(
        rows(QStringLiteral("select l_date, vc_report_code, en_last_price from thisstockinfo where "
                            "vc_inter_code = '600000SH' order by l_date")),
        QStringList({"20261221|600000|8.12", "20261222|600000|8.12", "20261223|600000|8.12", "20261224|600000|8.12"}));
    // The newest log entry comes first. With no entry at all, value(0) gives an empty string and
    // the comparison fails without reading past the list.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent from tsystemlog order by l_serial_no desc")).value(0),
              QStringLiteral("补全历史行情"));
}

TEST_F(FillStockHistoryTest, AFailingDateIsLoggedAndTheOthersAreFilled) {
    // All rows of the security go, so the 21st, 22nd and 23rd each need an insert.
    execute(QStringLiteral("delete from thisstockinfo where vc_inter_code = '600000SH'"));
    // The insert is refused for one date in the middle, which shows that the loop goes on after an
    // error.
    testsupport::refuse(database(), {.table = "thisstockinfo",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"l_date", 20261222}},
                                     .message = "blocked"});
    const THisFillResult result = FillStockHistory(QStringLiteral("600000SH"), QStringLiteral("1"), 20261221, 20261224);
    // A single refused date sets failed, while filled still names the dates that succeeded.
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.filled, QStringList({"20261221", "20261223"}));
    // The database's own message "blocked" has to reach the remarks of the log entry.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '补全历史行情出错' and "
                                  "vc_remarks like '错误信息：%blocked%'")),
              QStringList({"1"}));
}

TEST_F(FillStockHistoryTest, AQuoteInTheInterCodeStaysAValue) {
    // If the quote ended the literal, the condition would hold for all securities. SetUp writes no
    // history for the 21st, so any row on that date would come from this call.
    const THisFillResult result =
        FillStockHistory(QStringLiteral("x' or '1'='1"), QStringLiteral("1"), 20261221, 20261224);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from thisstockinfo where l_date = 20261221")), QStringList({"0"}));
}

} // namespace
