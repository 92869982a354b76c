// The report-code adjustment: a temporary code of market 8 is switched to the ISIN on the deal date and the three
// trading days before, in the per-day, current and history security tables.
#include "basedata/securities/history/MAVUModReportCode.h"

#include <QDialog>

#include "basedata/securities/history/MAVUModReportCodeEdit.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Sets up one security of market 8 with the temporary code TMP1 and a fixed deal on 20261228,
// which makes it the single row of the adjustment list.
class MAVUModReportCodeTest : public SecuritiesFixture {
protected:
    void SetUp() override {
        SecuritiesFixture::SetUp();
        // A Monday deal: the previous trading days of the calendar are Friday 25, Thursday 24 and Wednesday 23.
        database().executeScript(
            "insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, "
            "en_time_zone) values ('8', 'GW', '境外', 'US', 'USD', 8);"
            "insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, "
            "vc_international_code, c_stock_type, c_asset_class) values (20261228, 'X0000008', '8', 'TMP1', "
            "'新股', 'US1234567890', '1', '1');"
            "insert into twzfixedrealdeal (l_date, vc_inter_code) values (20261228, 'X0000008');");
        // Four of the dates lie inside the switched range. The fifth, 20261222, is the fourth
        // trading day before the deal and must keep TMP1.
        for (int date : {20261228, 20261225, 20261224, 20261223, 20261222}) {
            row("tstockmarketinfo", date, "X0000008", "TMP1");
        }
        row("thisstockinfo", 20261224, "X0000008", "TMP1");
        // Another row already carries the ISIN as report code on the 24th.
        row("tstockmarketinfo", 20261224, "X0000009", "US1234567890");
        // The rows above were written by direct SQL, so cached tables are dropped before the frame
        // loads its list.
        mavu::memtable::clearAll();
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '3309', '')"));
        m_frame.InitFrame(QStringLiteral("3309;0;"));
        m_frame.RefreshQuery();
    }
    // The market is always 8 and the ISIN always US1234567890; only the table, date, security and
    // report code vary.
    void row(const char* table, int date, const char* interCode, const char* report) {
        execute(QStringLiteral("insert into %1 (l_date, vc_inter_code, c_market_no, vc_report_code, "
                               "vc_international_code) values (%2, '%3', '8', '%4', 'US1234567890')")
                    .arg(QLatin1String(table))
                    .arg(date)
                    .arg(QLatin1String(interCode), QLatin1String(report)));
    }

    TfmMAVUModReportCode m_frame;
};

struct IsinCase : testsupport::LabelledText {};

// Repeats the switch with different ISIN texts on the same data.
class ModReportCodeIsinTest : public MAVUModReportCodeTest, public testing::WithParamInterface<IsinCase> {};

// The statements are filled in one pass: placeholders inside the ISIN stay part of its literal.
TEST_P(ModReportCodeIsinTest, SwitchesTheCodeOnTheDealDateAndTheThreeTradingDaysBefore) {
    const QString isin = QString::fromLatin1(GetParam().text);
    // There is no where clause, so X0000009 gets the new ISIN too, and all three tables agree on
    // it.
    for (const char* table : {"tstockinfo", "tstockmarketinfo", "thisstockinfo"}) {
        execute(QStringLiteral("update %1 set vc_international_code = '%2'").arg(QLatin1String(table), isin));
    }
    // The fixture stored the first ISIN as report code of X0000009. Copying the new one keeps the
    // clash on the 24th alive in each case.
    execute(QStringLiteral("update tstockmarketinfo set vc_report_code = vc_international_code where vc_inter_code = "
                           "'X0000009'"));
    mavu::memtable::clearAll();
    m_frame.RefreshQuery();
    // Modify needs a current row, so the test stops if the deal is not listed.
    ASSERT_EQ(m_frame.queryInfo->RecordCount(), 1);
    // The dialog is confirmed unchanged: the ISIN it works with comes from the security's own
    // data.
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TfrmMAVUModReportCodeEdit&>(dialog).btnOk->click(); });
    m_frame.btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The X0000009 row of the 24th is absent from the expected list: it already held the ISIN on a
    // day being switched and gives way to the X0000008 row. TMP1 on the 22nd marks the end of the
    // range.
    EXPECT_EQ(rows(QStringLiteral("select l_date, vc_inter_code, vc_report_code from tstockmarketinfo order by "
                                  "l_date, vc_inter_code")),
              QStringList({"20261222|X0000008|TMP1", "20261223|X0000008|" + isin, "20261224|X0000008|" + isin,
                           "20261225|X0000008|" + isin, "20261228|X0000008|" + isin}));
    // The history row is dated 20261224, inside the range, so it changes together with the current
    // row.
    EXPECT_EQ(rows(QStringLiteral("select vc_report_code from tstockinfo where vc_inter_code = 'X0000008' union all "
                                  "select vc_report_code from thisstockinfo where vc_inter_code = 'X0000008'")),
              QStringList({isin, isin}));
    // Type 3 after the colon sets this notice apart from the type 0 that the receipt dialog sends.
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|X0000008:3"))) << notices().join(u'\n').toStdString();
    // Once the report code equals the ISIN there is nothing left to adjust, and the security
    // leaves the list.
    EXPECT_EQ(m_frame.queryInfo->RecordCount(), 0);
}

// The second ISIN contains %d and %s. If a filled-in statement were formatted again, these would
// be replaced and the expected codes would not match.
INSTANTIATE_TEST_SUITE_P(Isins, ModReportCodeIsinTest,
                         testing::Values(IsinCase{{{"Plain"}, "US1234567890"}},
                                         IsinCase{{{"HoldingPlaceholders"}, "US%d%s"}}),
                         testsupport::byLabel);

// If the quote ended the literal, the rest of the text would make a condition true for all rows.
// The expected answer is an empty string, so there is no statement to run.
TEST_F(MAVUModReportCodeTest, AQuoteInTheIsinStaysAValue) {
    const QString sql = BuildCodeSwitchSQL(QStringLiteral("tstockinfo"), 20261228, QStringLiteral("x' or 'a'='a"));
    EXPECT_TRUE(sql.isEmpty()) << sql.toStdString();
}

} // namespace
