// The cash-message filters on the rights of data/availablecheck.sql, through their C entry points as the host's
// message centre calls them.
#include <gtest/gtest.h>

#include "platform/dataset/QMDataBase.h"
#include "platform/msgclient/TqmMsg.h"
#include "tests/holdings/cash/AvailableCheckFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

// C linkage keeps parameter types out of the symbol, so a declaration that drifts from its
// definition could still link; these signatures have to be kept in step by hand.
extern "C" bool MsgRight_CashMg(TqmMsgRecord msg);
extern "C" bool MsgRight_FundCashMg(TqmMsgRecord msg);
extern "C" bool msgright_202_1(TqmMsgRecord msg);

namespace {

class MsgRightFiltersTest : public AvailableCheckFixture {
protected:
    static bool ask(bool (*filter)(TqmMsgRecord), const char* type, const char* keyText) {
        TqmMsg msg;
        msg.MsgType = QString::fromLatin1(type);
        msg.MsgSubType = QStringLiteral("1");
        msg.MsgText = QString::fromLatin1(keyText);
        // A named local, so that the holder outlives the filter call that uses its record.
        const TqmMsgRecordHolder record(msg);
        return filter(record.record());
    }
};

struct CashCase {
    const char* name;
    int operatorNo;
    const char* keyText;
    bool visible;
};

class CashMessageTest : public MsgRightFiltersTest, public testing::WithParamInterface<CashCase> {};

TEST_P(CashMessageTest, ReviewRightsDecide) {
    login(GetParam().operatorNo);
    EXPECT_EQ(ask(MsgRight_CashMg, "434", GetParam().keyText), GetParam().visible);
    // A message outside the operator's rights is hidden silently, without a box.
    EXPECT_TRUE(m_ui.boxes().empty());
}

// The last field is the count. For code 107 with count 5, batch 900 is visible through any
// reviewed unit, even when the key names unit 31; with 1 the key's own unit decides. A count that
// is no number behaves as 1, which is why x with unit 31 is refused. Batch 901 is refused although
// its key names the reviewed unit 11.
INSTANTIATE_TEST_SUITE_P(Cases, CashMessageTest,
                         testing::Values(CashCase{"ReviewedFundAndUnit", 1001, "102|55|1|11|1|", true},
                                         CashCase{"UnitWithoutReview", 1001, "102|55|1|12|1|", false},
                                         CashCase{"FundWithoutReview", 1001, "102|55|2|21|1|", false},
                                         CashCase{"NoReviewDigit", 1002, "102|55|1|11|1|", false},
                                         CashCase{"BatchThroughAnyUnit", 1001, "107|900|3|31|5|", true},
                                         CashCase{"BatchWithoutReviewedUnit", 1001, "112|901|1|11|2|", false},
                                         CashCase{"NoReviewDigitForBatch", 1002, "107|900|1|11|5|", false},
                                         CashCase{"SingleTransferByItsUnit", 1001, "107|900|1|11|1|", true},
                                         CashCase{"SingleTransferOutsideRights", 1001, "107|900|3|31|1|", false},
                                         CashCase{"CountNoNumberIsOne", 1001, "107|900|1|11|5x|", true},
                                         CashCase{"CountNoNumberOutside", 1001, "107|900|3|31|x|", false},
                                         CashCase{"BatchNumberNoNumber", 1001, "107|900 or 1=1|1|11|5|", false},
                                         CashCase{"EmptyKey", 1001, "", false}),
                         [](const testing::TestParamInfo<CashCase>& info) { return info.param.name; });

TEST_F(MsgRightFiltersTest, ABatchNumberThatIsNoNumberRunsNoStatement) {
    // Shows the key to be visible while the database still answers, so that its refusal at the end
    // cannot be put down to the rights.
    ASSERT_TRUE(ask(MsgRight_CashMg, "434", "107|900|1|11|5|"));
    // From here every statement fails: only a statement that runs shows the failure.
    TQMDataBase::setConnectFailure(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    // A failing statement would show a box; none appears, so the malformed batch number was turned
    // away before the database was used.
    EXPECT_FALSE(ask(MsgRight_CashMg, "434", "107|9;drop|1|11|5|"));
    EXPECT_TRUE(m_ui.boxes().empty());
    // The counter-check: the valid key now fails with exactly one box, which shows that the
    // failure set above is in force.
    EXPECT_FALSE(ask(MsgRight_CashMg, "434", "107|900|1|11|5|"));
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(QStringLiteral("资金划转消息发送失败!\r\n")));
}

// The two filters differ in the right they demand: on fund 2 the rights 13 are enough for
// MsgRight_FundCashMg, but msgright_202_1 needs the digit 2, which fund 1's 123 contains.
struct FundCase {
    const char* name;
    bool (*filter)(TqmMsgRecord);
    const char* keyText;
    bool visible;
};

class FundMessageTest : public MsgRightFiltersTest, public testing::WithParamInterface<FundCase> {};

// There is no login here, so the result depends on the operator the fixture starts with.
TEST_P(FundMessageTest, TheFundOfTheKeyDecides) {
    EXPECT_EQ(ask(GetParam().filter, "435", GetParam().keyText), GetParam().visible);
}

// Operator 1001 holds rights "123" on fund 1, "13" on fund 2 and none on fund 3.
INSTANTIATE_TEST_SUITE_P(Cases, FundMessageTest,
                         testing::Values(FundCase{"FundCashSeen", MsgRight_FundCashMg, "2", true},
                                         FundCase{"FundCashOutside", MsgRight_FundCashMg, "3", false},
                                         FundCase{"FundCashEmpty", MsgRight_FundCashMg, "", false},
                                         FundCase{"NoticeOperated", msgright_202_1, "1", true},
                                         FundCase{"NoticeOnlySeen", msgright_202_1, "2", false},
                                         FundCase{"NoticeOutside", msgright_202_1, "3", false}),
                         [](const testing::TestParamInfo<FundCase>& info) { return info.param.name; });

} // namespace
