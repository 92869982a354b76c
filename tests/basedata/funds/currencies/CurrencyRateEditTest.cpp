// The rate dialog on the rate frame: a rate writes its reverse and unit rates in the same transaction.
#include "basedata/funds/currencies/CurrencyRateEdit.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "basedata/funds/currencies/CurrencyRateMidPrices.h"
#include "basedata/funds/currencies/CurrencyRateSetFrame.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/funds/CurrencyFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Drives the rate dialog through the real frame: a handler that fills the form and clicks OK is
// queued first, then the frame's add or modify button opens the dialog that the handler works on.
// The results are read back from three places: the rows of the date, the notices sent and the
// shared ChangedRateDates list. Message boxes are collected as text, so a refused save shows as a
// box together with an empty date. The parameterized classes reuse the same helpers for limits of
// the reverse price, the unit amount and the fields that mark a date.
class CurrencyRateEditTest : public CurrencyFixture {
protected:
    void TearDown() override {
        // The host goes before the base class is torn down; left to the member's destructor, it
        // would outlive CurrencyFixture::TearDown.
        m_host.reset();
        CurrencyFixture::TearDown();
    }

    // Returns a frame that lives inside m_host, so the pointer is good until the next open() or
    // TearDown. A later call builds its new host before the old one is deleted.
    TCurrencyRateSetFrameForm* open() {
        m_host.reset(OpenFrameHost(nullptr, "3103;0;", 22));
        return m_host->findChild<TCurrencyRateSetFrameForm*>();
    }
    /// Adds source→target at `price` (bid, ask and direct) for 20261224 with the unit amount.
    void add(const char* source, const char* target, const char* price, const char* unit) {
        add(source, target, {price, price, price}, unit);
    }
    /// Adds source→target at the bid, ask and direct price for 20261224 with the unit amount.
    void add(const char* source, const char* target, std::array<const char*, 3> prices, const char* unit) {
        // The handler must be queued before btnAddClick opens the dialog. It copies the pointers
        // and not the characters, so the texts passed in have to live until then. The mid price is
        // not filled in here.
        m_ui.pushDialog([=](QDialog& dialog) {
            // The cast is unchecked: the next dialog to open has to be the rate dialog.
            auto& form = static_cast<TCurrencyRateEditForm&>(dialog);
            form.dtpDate->SetDateInt(20261224);
            form.cboCurrencySource->setValueAsString(QString::fromLatin1(source));
            form.cboCurrencyTarget->setValueAsString(QString::fromLatin1(target));
            form.edtBidPrice->SetAsString(QString::fromLatin1(prices[0]));
            form.edtAskPrice->SetAsString(QString::fromLatin1(prices[1]));
            form.edtDirectPrice->SetAsString(QString::fromLatin1(prices[2]));
            form.edtUnitAmount->SetAsString(QString::fromLatin1(unit));
            form.btnOk->click();
        });
        open()->btnAddClick();
    }
    /// The database refuses the insert of USD→CNY itself.
    void refuseUsdCny() {
        // The refusal matches the entered rate alone; the reverse and unit rates could still be
        // inserted.
        testsupport::refuse(database(), {.table = "tcurrencyrate",
                                         .write = testsupport::Write::Insert,
                                         .where = {{"vc_currency_source", "USD"}, {"vc_currency_target", "CNY"}}});
    }

    std::unique_ptr<QWidget> m_host;
};

TEST_F(CurrencyRateEditTest, AddWritesTheRateItsReverseAndBothUnitRatesAndAnnouncesTheRate) {
    add("USD", "CNY", "7.2", "1");
    // Each row reads source, target, bid, ask, mid and direct price, unit, priority and origin.
    // The reverse is 1 / 7.2 = .138888888889 to twelve places, and the derived rows carry origin 0
    // where the entered one has 1.
    EXPECT_EQ(rates(20261224), QStringList({"CNY|CNY|1|1|1|1|1|0|0",
                                            "CNY|USD|.138888888889|.138888888889|"
                                            ".138888888889|.138888888889|1|0|0",
                                            "USD|CNY|7.2|7.2|7.2|7.2|1|0|1", "USD|USD|1|1|1|1|1|0|0"}));
    // One notice stands for all four rows, and the date is listed once.
    EXPECT_EQ(notices(), QStringList({"TCURRENCYRATE|1"}));
    ASSERT_TRUE(ChangedRateDates);
    EXPECT_EQ(*ChangedRateDates, QStringList({"20261224"}));
}

// The reverse bid is the unit over the ask and the reverse ask the unit over the bid.
TEST_F(CurrencyRateEditTest, TheReverseRateDividesTheUnitByTheOppositePrices) {
    add("USD", "CNY", {"7", "8", "7.5"}, "2");
    // With unit 2 the reverse bid is 2 / 8 = .25, the reverse ask 2 / 7 = .285714285714 and the
    // other two prices 2 / 7.5 = .266666666667. The reverse row itself has unit 1.
    EXPECT_EQ(rates(20261224),
              QStringList({"CNY|CNY|1|1|1|1|1|0|0", "CNY|USD|.25|.285714285714|.266666666667|.266666666667|1|0|0",
                           "USD|CNY|7|8|7.5|7.5|2|0|1", "USD|USD|1|1|1|1|1|0|0"}));
}

TEST_F(CurrencyRateEditTest, AFailingSaveOfTheRateLeavesNoneOfTheFourRows) {
    refuseUsdCny();
    add("USD", "CNY", "7.2", "1");
    // Since just USD→CNY is refused, an empty date means that the other three rows were rolled
    // back or not reached, and the failed save sends no notice either.
    EXPECT_EQ(rates(20261224), QStringList());
    EXPECT_EQ(notices(), QStringList());
}

struct OverflowCase : LabelledCase {
    const char* unit;
    // Rows expected for the date: 4 when the save goes through, 0 when it is refused as a whole.
    int rows;
    QStringList boxes;
};

class RateOverflowTest : public CurrencyRateEditTest, public testing::WithParamInterface<OverflowCase> {};

TEST_P(RateOverflowTest, AReverseRateBeyondTheColumnRefusesTheWholeSave) {
    // At a price of 1 the reverse price equals the unit, so the unit tests the limit directly:
    // 99999999 is saved and 100000000 is refused. Bid, ask and direct price are all 1, which is
    // why the message names all three.
    add("USD", "CNY", "1", GetParam().unit);
    EXPECT_EQ(rates(20261224).size(), GetParam().rows);
    EXPECT_EQ(m_ui.boxTexts(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Units, RateOverflowTest,
    testing::Values(OverflowCase{{"AtTheLimitIsRefused"},
                                 "100000000",
                                 0,
                                 {"生成反向汇率的[买入价、卖出价、直接兑换价]超出数据库存储的最大值，请核对数据！"}},
                    OverflowCase{{"BelowTheLimitIsSaved"}, "99999999", 4, {}}),
    byLabel);

struct UnitCase : LabelledCase {
    const char* unit;
    // The expected message boxes; an empty list marks a unit that is accepted.
    QStringList boxes;
};

class RateUnitTest : public CurrencyRateEditTest, public testing::WithParamInterface<UnitCase> {};

TEST_P(RateUnitTest, AUnitOutsideOneToItsMaximumWritesNoRow) {
    // A price of 2 halves the reverse, so 99999999 gives 49999999.5 and stays below the limit of
    // the reverse price.
    add("USD", "CNY", "2", GetParam().unit);
    EXPECT_EQ(rates(20261224).size(), GetParam().boxes.isEmpty() ? 4 : 0);
    EXPECT_EQ(m_ui.boxTexts(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Units, RateUnitTest,
                         testing::Values(UnitCase{{"EmptyIsRefused"}, "", {"单位数量不能为空！"}},
                                         UnitCase{{"ZeroIsRefused"}, "0", {"单位数量不能小于1！"}},
                                         UnitCase{{"OneIsTheLeast"}, "1", {}},
                                         UnitCase{{"ALargeUnitWithinItsReverseRates"}, "99999999", {}}),
                         byLabel);

struct ModifyCase : LabelledCase {
    // A pointer to member picks the edit to change, so one test body serves all four fields.
    TQmEdit* TCurrencyRateEditForm::*edit;
    const char* value;
    QStringList dates;
};

class RateModifyTest : public CurrencyRateEditTest, public testing::WithParamInterface<ModifyCase> {};

TEST_P(RateModifyTest, OnlyAChangedDirectOrMidPriceOrUnitAmountMarksTheDate) {
    // Inserted by SQL and not through the dialog, because adding a rate would already mark
    // 20261224.
    execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                           "en_bid_price, en_ask_price, en_mid_price, en_direct_price, l_unit_amount) values "
                           "(20261224, 0, 'USD', 'CNY', 7, 8, 7.5, 7.5, 1)"));
    TCurrencyRateSetFrameForm* frame = open();
    frame->RefreshQuery();
    // Opening the frame has created the list, so it can be dereferenced below even when no date
    // was added.
    ASSERT_TRUE(ChangedRateDates);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TCurrencyRateEditForm&>(dialog);
        (form.*GetParam().edit)->SetAsString(QString::fromLatin1(GetParam().value));
        form.btnOk->click();
    });
    frame->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // For the bid the list has to stay present but empty; the other three fields add the date of
    // the row.
    EXPECT_EQ(*ChangedRateDates, GetParam().dates);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RateModifyTest,
    testing::Values(ModifyCase{{"TheBidLeavesTheDate"}, &TCurrencyRateEditForm::edtBidPrice, "7.1", {}},
                    ModifyCase{{"TheDirectMarksIt"}, &TCurrencyRateEditForm::edtDirectPrice, "7.6", {"20261224"}},
                    ModifyCase{{"TheMidMarksIt"}, &TCurrencyRateEditForm::edtMidPrice, "7.6", {"20261224"}},
                    ModifyCase{{"TheUnitAmountMarksIt"}, &TCurrencyRateEditForm::edtUnitAmount, "2", {"20261224"}}),
    byLabel);

TEST_F(CurrencyRateEditTest, AnOriginLongerThanItsColumnIsRefusedAtOk) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TCurrencyRateEditForm&>(dialog);
        form.dtpDate->SetDateInt(20261224);
        form.cboCurrencySource->setValueAsString(QStringLiteral("USD"));
        form.cboCurrencyTarget->setValueAsString(QStringLiteral("CNY"));
        // Nine characters, one byte more than the message allows.
        form.edtOrigin->SetAsString(QStringLiteral("123456789"));
        form.btnOk->click();
    });
    open()->btnAddClick();
    EXPECT_EQ(rates(20261224), QStringList());
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"数据来源长度不能超过8个字节！"}));
}

} // namespace
