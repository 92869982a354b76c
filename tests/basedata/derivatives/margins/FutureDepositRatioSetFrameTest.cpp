// The current margin-ratio list: the selection's filters on the listed rows, the organisation limit also in the
// template's re-reads, the site-type captions, and the batch add by kind.
#include "basedata/derivatives/margins/FutureDepositRatioSetFrame.h"

#include <gtest/gtest.h>

#include <QAction>

#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/derivatives/DepositRatioFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Tests the current list as different operators see it, and the batch add started from it. Each
// test calls open() itself rather than in SetUp, because the operator and the site parameter must
// be settled before the frame is initialised. select() then parses a saved selection text, runs it
// and returns the listed rows, while batchAdd() queues the dialog's input and triggers the menu
// action. Rows appear as "contract|broker|unit".
class FutureDepositRatioSetFrameTest : public DepositRatioFixture {
protected:
    // Logs in before InitFrame so that the frame starts under that operator. The default 1001 sees
    // the whole system, 1003 just one company.
    void open(int operatorNo = 1001) {
        login(operatorNo);
        m_frame.InitFrame(QStringLiteral("3312;0;43;"));
    }
    // The text has five parts separated by ~; the third is the contract, the fourth the broker,
    // the fifth a comma-separated list of units. -1 leaves a part unrestricted.
    QStringList select(const char* selection) {
        m_frame.Selection = ParseDepositRatioSelection(QString::fromUtf8(selection));
        m_frame.RunSelection();
        return listed(m_frame.queryInfo);
    }
    // A query without a result row would count as 0, through the default of value(0).
    int count(const char* table) {
        return rows(QStringLiteral("select count(*) from ") + QLatin1String(table)).value(0).toInt();
    }
    /// A batch add of kind 1 at broker F002 for unit 11 and fund 1, dated `date`.
    void batchAdd(const char* date) {
        // The input is queued before the menu action is triggered, since the action opens the
        // dialog that consumes it.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TFutureDepositRatioEditForm&>(dialog);
            choose(form, "1", "F002", "1", "11");
            form.edtBasicMargin->SetAsString(QStringLiteral("12000"));
            form.edtMaintainMargin->SetAsString(QStringLiteral("11000"));
            // The date goes in as raw text, so a test can also enter something that is no date.
            form.QmedtDate->SetAsString(QLatin1String(date));
            form.btnOk->click();
        });
        m_frame.mnuBatchAdd->trigger();
    }

    TFutureDepositRatioSetFrameForm m_frame;
};

// `rows` may be given in whatever order, as the test sorts both sides.
struct ListCase : testsupport::LabelledCase {
    const char* selection;
    QStringList rows;
};

class SelectionListTest : public FutureDepositRatioSetFrameTest, public testing::WithParamInterface<ListCase> {};

TEST_P(SelectionListTest, TheSelectionChoosesTheListedSettings) {
    open();
    QStringList listedRows = select(GetParam().selection);
    QStringList expected = GetParam().rows;
    // The list orders by company and fund only.
    listedRows.sort();
    expected.sort();
    EXPECT_EQ(listedRows, expected);
}

// ESH7 lists four of the five stored settings, among them the -1 row that covers its whole kind.
// OESH7 has no futures row to take a kind from, so it gets its own row and the -1 row. The quote
// in the market part must match nothing instead of widening the condition to all rows. In "21,x"
// the x is dropped and unit 21 still filters.
INSTANTIATE_TEST_SUITE_P(Selections, SelectionListTest,
                         testing::Values(ListCase{"ContractWithTheSettingsOfItsKind",
                                                  "-1~-1~ESH7~-1~-1",
                                                  {"ESH7|F001|11", "-1|F001|11", "ESH7|F002|11", "ESH7|F001|21"}},
                                         ListCase{"ContractWithoutFuturesRowAddsNoKind",
                                                  "-1~-1~OESH7~-1~-1",
                                                  {"-1|F001|11", "OESH7|F001|11"}},
                                         ListCase{"BrokerAndUnit", "-1~-1~ESH7~F002~11", {"ESH7|F002|11"}},
                                         ListCase{"QuoteInASavedSelection", "8' or '1'='1~-1~-1~-1~-1", {}},
                                         ListCase{"NonIntegerUnitDropped", "-1~1~-1~F001~21,x", {"ESH7|F001|21"}}),
                         testsupport::byLabel);

TEST_F(FutureDepositRatioSetFrameTest, AnOperatorOfACompanySeesOnlyItsRowsAlsoInTheTemplatesReRead) {
    open(1003);
    EXPECT_EQ(select("-1~-1~-1~-1~-1"), QStringList{QStringLiteral("ESH7|F001|21")});
    // RefreshQuery re-reads the list by another path than RunSelection, and the company limit has
    // to hold there too.
    m_frame.RefreshQuery();
    EXPECT_EQ(listed(m_frame.queryInfo), QStringList{QStringLiteral("ESH7|F001|21")});
}

TEST_F(FutureDepositRatioSetFrameTest, TheWholeSystemSeesEveryCompany) {
    open();
    m_frame.RefreshQuery();
    // Five is the full number of stored settings, so nothing is filtered out.
    EXPECT_EQ(listed(m_frame.queryInfo).size(), 5);
}

TEST_F(FutureDepositRatioSetFrameTest, SiteTypeSevenNamesTheUnitColumns) {
    // Set before open(), so that the parameter is in place when InitFrame prepares the grid.
    setParameter(61022, QStringLiteral("7"));
    open();
    QStringList captions;
    // Captions are gathered in grid order, so the comparison also requires the unit number to come
    // before the unit name.
    for (const TColumnEh& column : m_frame.dbgridEhInfo->Columns()) {
        if (column.FieldName == u"L_ASSET_ID" || column.FieldName == u"VC_ASSET_NAME") {
            captions.append(column.Caption);
        }
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("单元序号"), QStringLiteral("单元名称")}));
}

TEST_F(FutureDepositRatioSetFrameTest, BatchAddInsertsTheMissingContractsOfTheKindOnceWithItsLog) {
    open();
    // The log is compared with this starting count, so entries written earlier, for instance by
    // the login, do not matter.
    const int logs = count("tsystemlog");
    batchAdd("20261224");
    // ESH7 already had a setting at F002 for unit 11, so ESM7 is the contract that gets added,
    // with fund 1 and the date from the dialog.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, c_market_no, c_position_flag, l_date, vc_currency_no, "
                                  "l_fund_id from tmavufuturedepositratio where vc_broker_no = 'F002' order by "
                                  "vc_inter_code")),
              (QStringList{QStringLiteral("ESH7|8|0|20261224|USD|1"), QStringLiteral("ESM7|8|0|20261224|USD|1")}));
    EXPECT_EQ(count("tsystemlog"), logs + 1);
    // Five settings plus one. The test does not refresh the list itself, so the batch add must
    // have done it.
    EXPECT_EQ(listed(m_frame.queryInfo).size(), 6);
    // A second run finds no missing contract, and the table stays at 6 rows.
    batchAdd("20261224");
    EXPECT_EQ(count("tmavufuturedepositratio"), 6);
}

TEST_F(FutureDepositRatioSetFrameTest, BatchAddRefusesADateThatIsNoYyyymmddDate) {
    open();
    const int logs = count("tsystemlog");
    // Seven digits, a quote and a space: neither a date nor text that could stand unescaped in a
    // SQL literal.
    batchAdd("2026122' ");
    EXPECT_EQ(count("tmavufuturedepositratio"), 5);
    EXPECT_EQ(count("tsystemlog"), logs);
    // One box reports the refusal; table and log are unchanged.
    EXPECT_EQ(m_ui.boxTexts().size(), 1);
}

} // namespace
