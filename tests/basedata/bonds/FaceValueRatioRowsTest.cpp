#include "basedata/bonds/FaceValueRatioRows.h"

#include <gtest/gtest.h>

#include "tests/basedata/bonds/BondImportsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// A row of bond 250318 (market 5, repaid early).
TFaceValueRatioInfo repayment(const char* day, const char* ratio, const char* amount = "", const char* end = "",
                              const char* market = "5", const char* code = "250318") {
    return TFaceValueRatioInfo{QString::fromLatin1(code),   QString(),
                               QString::fromLatin1(market), QString::fromLatin1(day),
                               QString::fromLatin1(ratio),  QString::fromLatin1(amount),
                               QString::fromLatin1(end),    3};
}

struct CheckCase : testsupport::LabelledCase {
    TFaceValueRatioInfo row;
    const char* message;
};

class FaceValueRatioCheckTest : public BondImportsFixture, public testing::WithParamInterface<CheckCase> {};

TEST_P(FaceValueRatioCheckTest, RefusesInOrder) {
    TFaceValueRatioInfo row = GetParam().row;
    const TRowRefusal fault = CheckFaceValueRatio(row, *m_query);
    EXPECT_EQ(fault ? fault->Message : QString(), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FaceValueRatioCheckTest,
    testing::Values(
        CheckCase{{"incomplete"},
                  repayment("20280610", ""),
                  "数据有误:第3行:数据不完整,必须包含债券代码、交易市场、兑付日期和兑付比例字段"},
        CheckCase{{"market_run_12"}, repayment("20280610", "0.25", "", "", "12"), "交易市场不存在"},
        CheckCase{{"market_3"}, repayment("20280610", "0.25", "", "", "3"), "交易市场不存在"},
        CheckCase{{"unknown_security"}, repayment("20280610", "0.25", "", "", "5", "999999"), "证券代码不存在"},
        CheckCase{{"quote_in_code"}, repayment("20280610", "0.25", "", "", "5", "25'0318"), "证券代码不存在"},
        CheckCase{{"repaid_at_maturity"},
                  repayment("20280610", "0.25", "", "", "5", "190210"),
                  "债券兑付中本金偿还类型必须为[2-提前偿还]或 扩展利率类型为[2-无序利率 或 3-累计利率]."},
        CheckCase{{"day_no_date"}, repayment("20281310", "0.25"), "兑付日期不是一个有效的日期(YYYYMMDD)"},
        CheckCase{{"ratio_no_number"}, repayment("20280610", "1/4"), "兑付比例不是一个有效的实数"},
        CheckCase{{"ratio_10"}, repayment("20280610", "10"), "兑付比例不能大于9.99999999,并且不能小于0"},
        CheckCase{{"ratio_negative"}, repayment("20280610", "-0.1"), "兑付比例不能大于9.99999999,并且不能小于0"},
        CheckCase{{"ratio_highest_passes"}, repayment("20280610", "9.99999999"), ""},
        CheckCase{{"amount_no_number"}, repayment("20280610", "0.25", "x"), "兑付金额不是一个有效的实数"},
        CheckCase{{"amount_negative"},
                  repayment("20280610", "0.25", "-1"),
                  "兑付金额不能大于9999999999999.999999,并且不能小于0"},
        CheckCase{{"end_no_date"}, repayment("20280610", "0.25", "", "2030"), "到期兑付日不是一个有效的日期(YYYYMMDD)"},
        CheckCase{{"end_before_day"},
                  repayment("20280610", "0.25", "", "20280609"),
                  "到期兑付日不合理,到期兑付日[20280609]应不小于兑付日期[20280610]"}),
    testsupport::byLabel);

class FaceValueRatioRowsTest : public BondImportsFixture {
protected:
    QString statements(std::initializer_list<TFaceValueRatioInfo> rows, bool overwrite) {
        QString block;
        for (TFaceValueRatioInfo row : rows) {
            EXPECT_FALSE(CheckFaceValueRatio(row, *m_query));
            block += FaceValueRatioSQL(row, overwrite, m_cleared, *m_query);
        }
        return block;
    }
    QStringList schedule() {
        return rows(QStringLiteral("select l_pay_date, en_pay_ratio, en_pay_amount, l_end_date from tbondpayratio "
                                   "where vc_inter_code = '250318YH' order by l_pay_date"));
    }
    TClearedCodes m_cleared;
};

// Bond 250318 repays 0.2 (20) on 20270610 until 20300610.
TEST_F(FaceValueRatioRowsTest, AppendUpdatesTheStoredDayAndAnEmptyAmountBecomesNull) {
    runBlock(statements({repayment("20270610", "0.3"), repayment("20280610", "0.25", "25.5", "20300610")}, false));
    EXPECT_EQ(schedule(), (QStringList{QStringLiteral("20270610|.3||"), QStringLiteral("20280610|.25|25.5|20300610")}));
}

TEST_F(FaceValueRatioRowsTest, OverwriteReplacesTheSchedule) {
    runBlock(statements({repayment("20280610", "0.5"), repayment("20290610", "0.5")}, true));
    EXPECT_EQ(schedule(), (QStringList{QStringLiteral("20280610|.5||"), QStringLiteral("20290610|.5||")}));
}

TEST_F(FaceValueRatioRowsTest, AfterAFailedBlockTheScheduleIsDeletedAgain) {
    const QString failing = statements({repayment("20280610", "0.5")}, true);
    EXPECT_ANY_THROW(runBlock(failing + QStringLiteral("insert into nosuchtable values (1);")));
    m_cleared.BlockRan(false);
    runBlock(statements({repayment("20290610", "0.5")}, true));
    EXPECT_EQ(schedule(), QStringList{QStringLiteral("20290610|.5||")});
}

} // namespace
