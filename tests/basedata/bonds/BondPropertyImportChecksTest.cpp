// The row checks of the bond-information import, each run over one row of the interface table.
#include <gtest/gtest.h>

#include "tests/basedata/bonds/BondImportFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

struct CheckCase : testsupport::LabelledCase {
    // Replaces single columns of the valid row; an empty text blanks a column. Some cases need
    // several columns, because their check applies only in combination.
    std::map<TBondColumn, QString> change; ///< the columns that differ from a valid new bond
    const char* caption;
    const char* shown; ///< the value the refusal shows
    const char* message;
    // Some refusals raise neither the success nor the failure count, so the row shows up in the
    // totals alone.
    bool counted; ///< counted as failed, else left among the rows not imported
};

class BondPropertyImportChecksTest : public BondImportFixture, public testing::WithParamInterface<CheckCase> {};

// Starts from a row that would import and breaks it with the changes of the case, so the expected
// refusal can be traced to those columns. The log, the statistics and the table are then checked
// together.
TEST_P(BondPropertyImportChecksTest, ARowIsRefusedWithItsMessage) {
    Row row = newBond();
    for (const auto& [column, value] : GetParam().change) {
        row[column] = value;
    }
    tableRow(row);

    const QString log = run();
    // The table holds a single row, hence the fixed row number 1. The closing exclamation mark is
    // added here, so the messages in the cases are written without it.
    const QString refusal = QStringLiteral("第 1 行数据有误：") + QString::fromUtf8(GetParam().caption) +
                            QStringLiteral(" [ ") + QString::fromUtf8(GetParam().shown) + QStringLiteral(" ] --- ") +
                            QString::fromUtf8(GetParam().message) + u'!';
    // The log may hold other lines, so the refusal is searched for and the full log is printed
    // when it is missing.
    EXPECT_TRUE(log.contains(refusal)) << log.toStdString();
    EXPECT_EQ(statistics(),
              GetParam().counted
                  ? QStringLiteral("导入记录统计，总计：1条，有效记录：1条，成功：0条，失败：1条，异常：0条.")
                  : QStringLiteral("导入记录统计，总计：1条，有效记录：1条，成功：0条，失败：0条，异常：0条."));
    // Matches the code by its beginning because some cases change the market, and with it a bond
    // could be stored under another suffix.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbondproperty where vc_inter_code like '019700%'")),
              QStringLiteral("0"));
}

// Where a check covers two columns, the shown value joins both, as in 1,9 for market and bond
// type. For AZ just the unknown letter Z is shown. With the pay count blank it is derived from the
// interval: 1 / 0.03 = 33.33, above 24. The floor of 1.5 is refused because put and call are both
// set to 1 in that row.
INSTANTIATE_TEST_SUITE_P(
    Checks, BondPropertyImportChecksTest,
    testing::Values(
        CheckCase{{"CodeMissing"}, {{ZQDM, ""}}, "证券代码", "", "证券代码不允许空", true},
        CheckCase{{"PublishDateNoDate"},
                  {{FXRQ, "20261340"}},
                  "发行日期",
                  "20261340",
                  "发行日期不是一个有效的日期(YYYYMMDD)",
                  true},
        CheckCase{{"RateTooHigh"}, {{ZNLL, "10"}}, "年利率", "10", "年利率不能大于9.99999999或者小于0", true},
        CheckCase{{"RateNoNumber"}, {{ZNLL, "2%"}}, "年利率", "2%", "年利率不是一个实数", true},
        CheckCase{{"RateDaysNoInteger"}, {{JXTS, "365.5"}}, "计息天数", "365.5", "计息天数不是一个整数", true},
        // Exact membership: a piece of the list is not a market, a rate type or a net-price flag.
        CheckCase{{"MarketTwoDigits"}, {{JYSC, "12"}}, "交易市场", "12", "交易市场不存在", true},
        CheckCase{{"MarketNameFromATable"}, {{JYSC, "上交"}}, "交易市场", "上交", "交易市场不存在", true},
        CheckCase{{"RateTypeTwoDigits"}, {{LLLX, "12"}}, "利率类型", "12", "利率类型不正确", true},
        CheckCase{{"NetPriceTwoDigits"}, {{SFJJ, "01"}}, "净价", "01", "净价只能填0或1", true},
        CheckCase{{"YieldTypeTwoDigits"}, {{SYLX, "12"}}, "收益类型", "12", "不存在", true},
        CheckCase{{"RelatedMarketTwoDigits"},
                  {{GLSC, "12"}, {GLDM, "019547"}},
                  "风控关联市场",
                  "12",
                  "风控关联市场只能是(1,2,5,6)",
                  true},
        CheckCase{{"PayTypeUnknown"}, {{FXLX, "9"}}, "付息类型", "9", "付息类型不存在", true},
        CheckCase{
            {"TypeUnknownInMarket"}, {{ZQLX, "9"}}, "交易市场，债券类型", "1,9", "交易市场不存在对应债券类型", true},
        CheckCase{{"TypeNoBond"}, {{ZQLX, "1"}}, "债券类型", "1", "债券类型不正确", true},
        CheckCase{
            {"MixedTypeLetterUnknown"}, {{ZXFL, "AZ"}}, "分类属性", "Z", "分类属性不存在,请参考数据字典项10073", true},
        CheckCase{{"ExtendedRateTypeBang"}, {{KZLX, "!"}}, "扩展利率类型", "!", "扩展利率类型不正确", true},
        CheckCase{{"PutPriceNoNumber"}, {{HSJG, "abc"}}, "回售价格", "abc", "回售价格不能大于9999.99或者小于0", true},
        CheckCase{{"TrusteeUnknown"}, {{TGJG, "3"}}, "托管机构", "3", "托管机构不存在,只能是0,1或2", true},
        CheckCase{{"IssuerUnknown"}, {{FXRH, "NONE"}}, "发行人编号", "NONE", "发行人编号不存在", true},
        CheckCase{{"GuarantorUnknown"}, {{ZQDB, "无名"}}, "担保人名称", "无名", "担保人名称不存在", true},
        CheckCase{{"DeadlineAfterEnd"},
                  {{JYJZ, "20360102"}},
                  "交易截止日期",
                  "20360102",
                  "交易截止日期不能大于结束日期",
                  true},
        CheckCase{{"EndBeforePublish"}, {{JSRQ, "20251231"}}, "结束日期", "20251231", "结束日期不能小于发行日期", true},
        CheckCase{{"DerivedPaymentsTooMany"},
                  {{FXCS, ""}, {PXJG, "0.03"}},
                  "年付息次数",
                  "33.33",
                  "年付息次数不在合理数值范围[0,24]",
                  true},
        CheckCase{{"RelatedCodeUnknown"},
                  {{GLSC, "2"}, {GLDM, "000001"}},
                  "风控关联代码,风控关联市场",
                  "000001,2",
                  "对应市场的风控关联代码不存在",
                  true},
        // Refusals that are not counted as failed.
        CheckCase{{"FloorPointsOutOfRange"},
                  {{TZQL, "1"}, {FXQL, "1"}, {BPXX, "1.5"}},
                  "债券利率调整下限",
                  "1.5",
                  "不在取值范围[-1,1]内",
                  false},
        CheckCase{{"PutRegistrationReversed"},
                  {{HSKSRQ, "20260301"}, {HSJSRQ, "20260201"}},
                  "回售登记开始日期,回售登记结束日期",
                  "20260301,20260201",
                  "开始日期不能大于结束日期",
                  false},
        CheckCase{
            {"CurrentFaceTooHigh"}, {{DQME, "100000000"}}, "当前面额", "100000000", "当前面额不在合理数值范围", true}),
    testsupport::byLabel);

// The character used takes two bytes in GBK, so 128 of them make 256 and pass as a full name,
// while 51 make 102 and are too long for a short name. Counting characters or UTF-8 bytes, three
// for each here, would move both limits. The plain fixture is used because the test has no
// parameter.
TEST_F(BondImportFixture, NamesAreMeasuredInGbkBytes) {
    Row row = newBond();
    row[ZQQC] = QString(128, QChar(0x503A)); // 256 bytes
    row[ZQJC] = QString(51, QChar(0x503A));  // 102 bytes
    tableRow(row);
    const QString log = run();
    EXPECT_FALSE(log.contains(QStringLiteral("债券名称超出长度范围")));
    EXPECT_TRUE(log.contains(QStringLiteral("债券简称超出长度范围"))) << log.toStdString();
}

// The same 1.5 is refused in the FloorPointsOutOfRange case, where put and call are both set.
// Without them the value is neither checked nor stored.
TEST_F(BondImportFixture, ARatePointsFloorOutsideAPutAndCallBondIsIgnored) {
    Row row = newBond();
    row[BPXX] = QStringLiteral("1.5");
    tableRow(row);
    run();
    EXPECT_TRUE(statistics().contains(QStringLiteral("成功：1条"))) << statistics().toStdString();
    // Testing for null within the count proves two things at once: the bond was stored, and its
    // floor was dropped instead of being saved as 1.5 or 0.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbondproperty where vc_inter_code = '019700SH' and "
                                    "en_bp_floor is null")),
              QStringLiteral("1"));
}

} // namespace
