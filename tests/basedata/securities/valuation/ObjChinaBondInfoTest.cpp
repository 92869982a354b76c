// The depository bond valuation import on small workbooks, through the caller's contract.
#include "basedata/securities/valuation/ObjChinaBondInfo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "basedata/securities/valuation/ChinaBondInfoConfig.h"
#include "import/QmImportPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "tests/basedata/securities/ValuationImportFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Prefix of the setting names as well as the group they are stored under: the field choice, for
// instance, sits under CHINA_BOND_IMPORT_FIELDS.
const QString kKey = QStringLiteral("CHINA_BOND_IMPORT");
// Thirteen columns in the order that bond() fills them. Moving a name here without moving the
// value there puts a measure under the wrong heading.
const std::vector<const char*> kHeader = {"ZQDM", "GZRQ", "SCDM", "DCQ",  "YJLX", "GZJJ", "GZSY",
                                          "XZJQ", "GZTX", "JDJZ", "LCJQ", "KXDJ", "LLJQ"};

/// A row of bond 190123 in the interbank market: remaining term, yield, spread and rate duration, credibility.
std::vector<const char*> bond(const char* code, const char* term, const char* yield, const char* spread,
                              const char* rateDuration, const char* credibility,
                              const char* market = "银行间债券市场") {
    // The order follows kHeader, not the parameter list: the rate duration is passed before the
    // credibility but stands last in the row. The literals are an accrued interest of 1.5, a net
    // price of 99.5, a modified duration of 3.1, a convexity of 0.2 and a point value of 0.05,
    // which the expected results repeat.
    return {code,  "20261224", market, term,   "1.5",       "99.5",      yield,
            "3.1", "0.2",      "0.05", spread, credibility, rateDuration};
}

// A test stores its field choice, writes a workbook and runs the import on it, then compares table
// rows read back as text with bars between the columns.
class ChinaBondImportTest : public ValuationImportFixture {
protected:
    // The base set-up has to come first, since the import may only be made when the database
    // exists.
    void SetUp() override {
        ValuationImportFixture::SetUp();
        m_import = std::make_unique<TChinaBondInfoImport>();
    }
    // Stores the chosen measures as a comma-separated list of their Chinese names, hence the
    // reading as UTF-8.
    void fields(const char* chosen) { SetOpConfig(kKey, kKey + QStringLiteral("_FIELDS"), QString::fromUtf8(chosen)); }
    // Puts the header above the given rows, so the first of them is row 2 of the file, the number
    // the log messages use.
    bool runRows(const ValuationSheet& rows) {
        ValuationSheet sheet = {kHeader};
        sheet.insert(sheet.end(), rows.begin(), rows.end());
        workbook("CHINABONDINFO_20261224.xlsx", "l", sheet);
        return run(*m_import);
    }
    // One text per matching row, in the order of the select. A measure that was never written
    // shows as nothing between its bars, and a written zero as 0. The fixture's bonds start with a
    // rate duration of 7.7 and the rest empty, so "||||||7.7|" means an untouched bond.
    QStringList property(const char* interCode) {
        return rows(QStringLiteral("select en_valuate_duration, en_accrued_interest, en_fair_yield_ratio, "
                                   "en_valuate_convexity, en_valuate_point_value, en_valuate_spread_duration, "
                                   "en_valuate_rate_duration, c_yield_ratio_type from tbondproperty where "
                                   "vc_inter_code = '%1'")
                        .arg(QString::fromLatin1(interCode)));
    }

    /// Made once the database is there: its dialog reads the interface path.
    std::unique_ptr<TChinaBondInfoImport> m_import;
};

// The spread duration is missing from this list because it takes no choosing: it is written in any
// case.
const char* const kAllFields = "应计利息,估价净价,估价收益率,估价修正久期,估价凸性,估价基点价值,可信度,估价利率久期";

TEST_F(ChinaBondImportTest, WritesTheMeasuresAndTheDepositoryPrice) {
    fields(kAllFields);
    EXPECT_TRUE(runRows({bond("190123", "2.5", "3.5", "", "", "推荐")})) << log();
    EXPECT_EQ(property("190123YH"), QStringList({"3.1|1.5|.035|.2|.05|0|0|1"}));
    // The single net price of the file goes into four price columns of the security master.
    EXPECT_EQ(rows(QStringLiteral("select en_yesterday_close_price, en_zzd_price, en_last_price, en_fair_price2 from "
                                  "tstockinfo where vc_inter_code = '190123YH'")),
              QStringList({"99.5|99.5|99.5|99.5"}));
    // The per-day table gets the price too, on the row of the business date.
    EXPECT_EQ(rows(QStringLiteral("select en_zzd_price from tstockmarketinfo where vc_inter_code = '190123YH' and "
                                  "l_date = 20261224")),
              QStringList({"99.5"}));
}

// With the net price alone chosen, the row's empty rate duration must not reach the table.
// Written, it would turn the stored 7.7 into 0, as it does when all fields are chosen.
TEST_F(ChinaBondImportTest, TheRateDurationIsWrittenOnlyWhenChosen) {
    fields("估价净价");
    EXPECT_TRUE(runRows({bond("190123", "2.5", "3.5", "", "", "")})) << log();
    // Not chosen: neither yield nor rate duration; the spread duration always (empty as 0).
    EXPECT_EQ(property("190123YH"), QStringList({"|||||0|7.7|1"}));
}

/// Two rows of one bond, and the row that remains.
struct DuplicateCase : LabelledCase {
    // Credibility texts of file rows 2 and 3; only the text 推荐 marks a recommended row in these
    // cases.
    const char* firstCredibility;
    const char* secondCredibility;
    // Stored form of the yield that wins: .03 for the first row's 3, .04 for the second row's 4.
    const char* keptYield;
    // Whether the log carries the message that row 2 equals row 3.
    bool named;
};

class ChinaBondDuplicateTest : public ChinaBondImportTest, public testing::WithParamInterface<DuplicateCase> {};

// The two rows differ in yield and credibility alone, so the stored yield tells which of them was
// kept.
TEST_P(ChinaBondDuplicateTest, TheRecommendedValuationRemains) {
    fields(kAllFields);
    EXPECT_TRUE(runRows({bond("190123", "2.5", "3", "", "", GetParam().firstCredibility),
                         bond("190123", "2.5", "4", "", "", GetParam().secondCredibility)}));
    EXPECT_EQ(rows(QStringLiteral("select en_fair_yield_ratio from tbondproperty where vc_inter_code = '190123YH'")),
              QStringList({QString::fromLatin1(GetParam().keptYield)}));
    EXPECT_EQ(logged(QStringLiteral("第2行数据与第3行数据相同。")), GetParam().named) << log();
}

// A recommended row wins wherever it stands. When neither is recommended the later one wins,
// giving .04. The message appears in the two cases where the second row replaces the first, and
// not where the first one holds its place.
INSTANTIATE_TEST_SUITE_P(Credibility, ChinaBondDuplicateTest,
                         testing::Values(DuplicateCase{{"SecondRecommended"}, "", "推荐", ".04", true},
                                         DuplicateCase{{"FirstRecommended"}, "推荐", "", ".03", false},
                                         DuplicateCase{{"NeitherRecommended"}, "", "", ".04", true}),
                         byLabel);

/// The yield type of a recommended row.
struct YieldTypeCase : LabelledCase {
    // Adds a second row of the same bond with a longer term and no recommendation.
    bool withDuplicate;
    const char* type;
};

class ChinaBondYieldTypeTest : public ChinaBondImportTest, public testing::WithParamInterface<YieldTypeCase> {};

// The yield and the yield type can come from different rows. The recommended row keeps its yield
// of 3, stored as .03, while the type follows the longer term of 5.2 years in the row that is
// dropped.
TEST_P(ChinaBondYieldTypeTest, FollowsTheLongerTermOfADuplicate) {
    fields(kAllFields);
    ValuationSheet rows = {bond("190123", "0.5", "3", "", "", "推荐")};
    if (GetParam().withDuplicate) {
        rows.push_back(bond("190123", "5.2", "4", "", "", "估值"));
    }
    EXPECT_TRUE(runRows(rows));
    // The local variable rows hides the fixture's method of that name, so the call needs this->.
    EXPECT_EQ(this->rows(QStringLiteral("select c_yield_ratio_type, en_fair_yield_ratio from tbondproperty where "
                                        "vc_inter_code = '190123YH'")),
              QStringList({QString::fromLatin1(GetParam().type) + QStringLiteral("|.03")}));
}

// A term of 0.5 alone gives type 1; beside a duplicate of 5.2 the same row gets type 2.
INSTANTIATE_TEST_SUITE_P(Terms, ChinaBondYieldTypeTest,
                         testing::Values(YieldTypeCase{{"WithNonRecommendedDuplicate"}, true, "2"},
                                         YieldTypeCase{{"Alone"}, false, "1"}),
                         byLabel);

// Rows 2 and 3 fail on their yields, one no number and one above the limit of 999.999999 percent.
// Row 4 has a good yield but gives its market as 5, so it is left out before the check. That makes
// three rows in total, two valid, none written and two failed, and the run still returns true.
TEST_F(ChinaBondImportTest, AYieldThatIsNoNumberFailsItsRowAndTheRunGoesOn) {
    fields(kAllFields);
    EXPECT_TRUE(runRows({bond("190123", "2.5", "x", "", "", ""), bond("190124", "2.5", "1000", "", "", ""),
                         bond("190124", "2.5", "2", "", "", "", "5")}))
        << log();
    EXPECT_TRUE(logged(QStringLiteral("第 2 行数据有误：估价收益率不是有效的数值!"))) << log();
    EXPECT_TRUE(logged(QStringLiteral("第 3 行数据有误：估价收益率[1000]超过取值范围[0,999.999999](百分比形式)!")));
    EXPECT_TRUE(m_log.join(u'\n').contains(QStringLiteral("总计：3条，有效记录：2条，成功：0条，失败：2条"))) << log();
    // Neither the refused yield of 1000 nor the skipped row's 2 has reached the bond.
    EXPECT_EQ(property("190124YH"), QStringList({"||||||7.7|"}));
}

// This import matches the market by its name in the file. The number 5 is not taken for the
// interbank market, so the row does not count as valid and is not reported as a failure either.
TEST_F(ChinaBondImportTest, AMarketGivenAsANumberIsSkipped) {
    fields(kAllFields);
    EXPECT_TRUE(runRows({bond("190123", "2.5", "3", "", "", "", "5")}));
    EXPECT_EQ(property("190123YH"), QStringList({"||||||7.7|"}));
    EXPECT_TRUE(m_log.join(u'\n').contains(QStringLiteral("有效记录：0条"))) << log();
}

// With the update setting on, a valuation date of the previous trading day also changes the
// history tables and leads to one refresh of that day.
TEST_F(ChinaBondImportTest, ThePreviousDayCorrectionReachesTheHistoryBondProperty) {
    fields(kAllFields);
    SetOpConfig(kKey, kKey + QStringLiteral("_UPDATE"), QStringLiteral("True"));
    ValuationSheet sheet = {kHeader, bond("190123", "2.5", "3.5", "", "", "")};
    // Replaces the business date that bond() put in the second column. The dashed form must be
    // understood as 20261223.
    sheet[1][1] = "2026-12-23";
    workbook("CHINABONDINFO_20261224.xlsx", "l", sheet);
    EXPECT_TRUE(run(*m_import)) << log();
    EXPECT_EQ(rows(QStringLiteral("select en_fair_yield_ratio from thisbondproperty where vc_inter_code = '190123YH'")),
              QStringList({".035"}));
    EXPECT_EQ(rows(QStringLiteral("select en_zzd_price, en_last_price from thisstockinfo where vc_inter_code = "
                                  "'190123YH' and l_date = 20261223")),
              QStringList({"99.5|99.5"}));
    EXPECT_EQ(m_refreshed, std::vector<int>({20261223}));
}

// The inserted row fills three columns only, which is enough because the net price is the one
// field chosen.
TEST_F(ChinaBondImportTest, ADatabaseTableSourceIsReadByFieldName) {
    fields("估价净价");
    execute(QStringLiteral(
        "insert into tifbondvaluationinfo (zqdm, scdm, gzjj) values ('190124', '银行间债券市场', '97.5')"));
    // The part after ORACLE@ names the table to read. The import object already exists at this
    // point, so the test also needs the path to be read at the run.
    execute(QStringLiteral("update tinterfacepath set vc_path = 'ORACLE@tifbondvaluationinfo' where "
                           "c_interface_type = '9' and c_interface_subtype = 'l'"));
    EXPECT_TRUE(run(*m_import)) << log();
    EXPECT_EQ(rows(QStringLiteral("select en_zzd_price from tstockinfo where vc_inter_code = '190124YH'")),
              QStringList({"97.5"}));
}

// Goes through the dialog twice: first a refused and a corrected entry, then a new dialog that
// must show what was stored.
TEST_F(ChinaBondImportTest, TheSettingsRoundTripAndAnEmptyMarketIsRefused) {
    {
        TChinaBondInfoConfigForm dialog(nullptr, 1);
        EXPECT_TRUE(dialog.rbColName->isChecked());
        EXPECT_EQ(dialog.ckCombFields->GetValue(), QStringLiteral("估价净价"));
        // Confirming with no market has to give exactly one message and store nothing, which the
        // empty setting read afterwards proves.
        dialog.fmMarket->SetValue(QString());
        dialog.btnOKClick();
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("交易市场不能为空!"));
        EXPECT_EQ(GetOpConfig(kKey, kKey + QStringLiteral("_MARKET")), QString());
        dialog.fmMarket->SetValue(QStringLiteral("1,5"));
        dialog.ckUpdate->setChecked(true);
        dialog.rbColIndex->click();
        dialog.btnOKClick();
    }
    EXPECT_EQ(GetOpConfig(kKey, kKey + QStringLiteral("_MARKET")), QStringLiteral("1,5"));
    // The dialog writes a ticked box as -1, while the import must also take the word True, as the
    // tests above store it.
    EXPECT_EQ(GetOpConfig(kKey, kKey + QStringLiteral("_UPDATE")), QStringLiteral("-1"));
    EXPECT_EQ(GetOpConfig(kKey, kKey + QStringLiteral("_DEFAULT_SEL")), QStringLiteral("0"));
    // Twelve separators make thirteen entries, one for each column in kHeader.
    EXPECT_EQ(GetOpConfig(kKey, kKey + QStringLiteral("_NAME_OR_INDEX")).count(u';'), 12);
    // Overwrites the stored -1 with the word form in capitals, to show that the dialog reads both.
    SetOpConfig(kKey, kKey + QStringLiteral("_UPDATE"), QStringLiteral("TRUE"));
    TChinaBondInfoConfigForm again(nullptr, 1);
    EXPECT_TRUE(again.ckUpdate->isChecked());
    EXPECT_TRUE(again.rbColIndex->isChecked());
}

} // namespace
