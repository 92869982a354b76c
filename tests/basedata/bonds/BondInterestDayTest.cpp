/*
 * Operates the interest-period window as a user would, by setting its controls and clicking its
 * buttons, and then compares the period table, the window's queries and the message boxes. Periods
 * that should already exist are written straight into the table before open(), and new ones go
 * through addPeriod(). The tests cover the refusals on saving, the bond list that follows the
 * periods, deletion, and the query mode.
 */
#include "basedata/bonds/BondInterestDay.h"

#include <gtest/gtest.h>

#include "framework/templates/FrameRegistry.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/bonds/BondsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// The window over the periods in the table when it opens.
class BondInterestDayTest : public BondsFixture {
protected:
    // Call this after the period() rows are in place, since the window reads the table on opening.
    void open() {
        m_form = std::make_unique<TBondInterestDayForm>();
        m_form->show();
    }
    // The window goes first, while the fixture it works on is still set up.
    void TearDown() override {
        m_form.reset();
        BondsFixture::TearDown();
    }

    // Bypasses the window and its checks. The code is the internal one with the market suffix,
    // such as 019547SH, whereas addPeriod() takes market 1 and code 019547 separately.
    void period(const char* interCode, int start, int end) {
        execute(QStringLiteral("insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) "
                               "values ('%1', %2, %3)")
                    .arg(QString::fromLatin1(interCode))
                    .arg(start)
                    .arg(end));
    }

    // Leaves the window in adding mode, whether or not the period is accepted. The market is set
    // before the security code, and its change handler is called by hand, so that the code is
    // entered with the market already chosen.
    void addPeriod(const char* market, const char* code, int start, int end) {
        m_form->btnAdd->click();
        m_form->fmMarket1->SetValue(QString::fromLatin1(market));
        m_form->fmMarket1Change();
        m_form->fmStockCode1->setValueAsString(QString::fromLatin1(code));
        m_form->dtpValueDate->SetDateInt(start);
        m_form->dtpInterestDate->SetDateInt(end);
        m_form->btnOK->click();
    }

    QStringList periods() {
        return rows(QStringLiteral("select vc_inter_code, l_value_date, l_interest_date from tbondinterestday "
                                   "order by vc_inter_code, l_value_date"));
    }

    std::unique_ptr<TBondInterestDayForm> m_form;
};

TEST_F(BondInterestDayTest, IsRegisteredForThePropertyButton) {
    const std::unique_ptr<QWidget> window(CreateFrameClass(QStringLiteral("TBondInterestDayForm"), nullptr));
    EXPECT_NE(qobject_cast<TBondInterestDayForm*>(window.get()), nullptr);
}

/// An existing period of bond A, a new one, and whether it is accepted.
struct CrossingCase : testsupport::LabelledCase {
    // Dates are integers in the form YYYYMMDD.
    int existingStart;
    int existingEnd;
    int start;
    int end;
    bool accepted;
};

// Both end days belong to a period. With 20240101 to 20240630 in the table, a start on 20240630
// crosses it and one on 20240701 does not. A period may start and end on the same day.
const CrossingCase kCrossings[] = {
    {{"SharedBoundaryDay"}, 20240101, 20240630, 20240630, 20241231, false},
    {{"DayAfterTheEnd"}, 20240101, 20240630, 20240701, 20241231, true},
    {{"EndsTheDayBeforeTheStart"}, 20240701, 20241231, 20240101, 20240630, true},
    {{"StartInside"}, 20240101, 20240630, 20240301, 20240930, false},
    {{"CoversTheExisting"}, 20240301, 20240331, 20240101, 20241231, false},
    {{"InsideTheExisting"}, 20240101, 20241231, 20240301, 20240331, false},
    {{"OneDayPeriod"}, 20240101, 20240630, 20240801, 20240801, true},
};

class CrossingTest : public BondInterestDayTest, public testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, ANewPeriodMustNotCrossAnother) {
    const CrossingCase& c = GetParam();
    period("019547SH", c.existingStart, c.existingEnd);
    open();
    addPeriod("1", "019547", c.start, c.end);
    if (c.accepted) {
        EXPECT_EQ(m_ui.boxTexts(), QStringList());
        EXPECT_EQ(periods().size(), 2);
        // The date query stands on the period just added, even when it sorts before the existing
        // one, as in EndsTheDayBeforeTheStart.
        EXPECT_EQ(m_form->queryDate->FieldByName(QStringLiteral("l_value_date"))->AsInteger(), c.start);
    } else {
        EXPECT_EQ(m_ui.boxTexts(), QStringList({"交易市场[1]证券代码[019547]付息周期不能交叉！"}));
        EXPECT_EQ(periods().size(), 1);
    }
    // Holds for both outcomes: after a save the next period can be entered, and after a refusal
    // the input can be corrected.
    EXPECT_EQ(m_form->Mode(), TBondInterestDayForm::mdAdding);
}

INSTANTIATE_TEST_SUITE_P(Periods, CrossingTest, testing::ValuesIn(kCrossings), testsupport::byLabel);

TEST_F(BondInterestDayTest, EndBeforeStartIsRefused) {
    open();
    addPeriod("1", "019547", 20240601, 20240531);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"结束日期不能小于起息日期！"}));
    EXPECT_EQ(periods(), QStringList());
}

TEST_F(BondInterestDayTest, SecurityWithoutBondPropertyIsRefused) {
    open();
    // The message asks for bond information, so a code without a bond property row is turned down
    // before anything is written.
    addPeriod("1", "019600", 20240101, 20240630);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"取不到交易市场[1]证券代码[019600]相应的债券信息"}));
    EXPECT_EQ(periods(), QStringList());
}

TEST_F(BondInterestDayTest, FirstPeriodListsTheBond) {
    open();
    addPeriod("1", "019547", 20240101, 20240630);
    EXPECT_EQ(periods(), QStringList({"019547SH|20240101|20240630"}));
    // The bond list started empty, so this row shows that saving refreshes it as well as the
    // periods.
    EXPECT_EQ(m_form->queryStockCode->FieldByName(QStringLiteral("vc_inter_code"))->AsString(), "019547SH");
    EXPECT_EQ(BondsFixture::shown(m_form->dbgStock, QStringLiteral("C_MARKET_NO")).size(), 1);
}

TEST_F(BondInterestDayTest, DeletingTheOnlyPeriodRemovesTheBond) {
    period("019547SH", 20240101, 20240630);
    period("240205YH", 20240101, 20240630);
    open();
    ASSERT_EQ(m_form->queryStockCode->RecordCount(), 2);
    // The answer has to be queued before the click, because the confirmation is asked while the
    // click is being handled.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_form->btnDelete->click();
    // The window opened on the first bond, 019547SH. Its single period is gone and the other
    // bond's stays.
    EXPECT_EQ(periods(), QStringList({"240205YH|20240101|20240630"}));
    EXPECT_EQ(m_form->queryStockCode->RecordCount(), 1);
}

TEST_F(BondInterestDayTest, FilterWithoutChoiceShowsNothingAndQueryAllShowsEverything) {
    period("019547SH", 20240101, 20240630);
    period("240205YH", 20240101, 20240630);
    open();
    m_form->btnQueryClick();
    // In query mode the OK button applies the filter instead of saving a period. With no market or
    // code chosen the result is empty, not the full list.
    m_form->btnOK->click();
    EXPECT_EQ(m_form->queryStockCode->RecordCount(), 0);
    m_form->fmMarket1->SetValue(QStringLiteral("3"));
    m_form->btnOK->click();
    // Market 3 matches 240205YH and leaves out 019547SH, which is in market 1.
    EXPECT_EQ(m_form->queryStockCode->RecordCount(), 1);
    m_form->N1Click();
    EXPECT_EQ(m_form->queryStockCode->RecordCount(), 2);
}

} // namespace
