// The margin-financing rates: the interval check against the stored rates as a table, a check that cannot run,
// the daily rate and the bounds' checks of OK.
#include "basedata/derivatives/financing/MarginInterestEdit.h"

#include <algorithm>

#include <QToolButton>

#include <gtest/gtest.h>

#include "basedata/derivatives/financing/MarginInterestSetFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/FieldRefusal.h"
#include "tests/basedata/derivatives/MarginsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Puts rates into the table by SQL or through the edit dialog, then compares message boxes, table
// rows and return values. The fixture owns one list frame, initialised anew for each test. store()
// takes bounds as fractions and add() takes percent, so 0.3 in the one and 30 in the other are the
// same bound. Dialog scripts and answers are queued in m_ui before the click that opens the
// dialog, and the tests read the outcome right after that click. The parameterised suites derive
// from the fixture and share its helpers.
class MarginInterestTest : public MarginsFixture {
protected:
    void SetUp() override {
        MarginsFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3319;0;122;"));
    }
    /// A rate in force of fund 1, unit 11, HKD, type 2 with bounds as fractions.
    void store(int rateNo, int date, const char* down, const char* up) {
        // Writes past the dialog and its checks, so a test can start from any stored interval. The
        // bounds go into the statement unquoted and must be SQL numbers such as 0.3 or -1. The
        // fixed rates agree with each other: 0.036 / 360 = 0.0001.
        execute(QStringLiteral("insert into tkrelmargininterestrate (l_rate_no, l_date, vc_currency_no, l_fund_id, "
                               "l_asset_id, l_rate_type, c_rate_status, en_margin_ratio_down, en_margin_ratio_up, "
                               "en_year_rate, l_days, en_day_rate, en_floating_rate, en_rate_tax_rate) values (%1, %2, "
                               "'HKD', 1, 11, 2, '1', %3, %4, 0.036, 360, 0.0001, 0, 0)")
                    .arg(rateNo)
                    .arg(date)
                    .arg(QLatin1String(down), QLatin1String(up)));
    }
    /// Adds a rate of fund 1, unit 11 with bounds in percent, in the edit dialog.
    void add(const char* down, const char* up) {
        m_frame.RefreshQuery();
        // Only queues the script; it runs once the Add click opens the dialog. The cast is
        // unchecked, so the next dialog to open must be the edit form.
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TMarginInterestEditForm&>(dialog);
            form.fmFund->SetValue(QStringLiteral("1"));
            // Called by hand after the fund is set and before the unit, so that nothing it does
            // for the new fund comes after the unit's value.
            form.fmFundChange();
            form.fmAsset->SetValue(QStringLiteral("11"));
            form.edtYearRate->SetAsString(QStringLiteral("3.6"));
            // The days are not entered here, so the daily rate is worked out with the form's own
            // number of days.
            form.computeDayRate();
            form.edtRatioDown->SetAsString(QLatin1String(down));
            form.edtRatioUp->SetAsString(QLatin1String(up));
            form.btnOk->click();
        });
        m_frame.btnAddClick();
    }
    // Counts rows of any status and date, so a test that stored one rate expects 1 after a refused
    // save, not 0.
    int rates() { return rows(QStringLiteral("select count(*) from tkrelmargininterestrate")).value(0).toInt(); }

    TMarginInterestSetFrameForm m_frame;
};

TEST_F(MarginInterestTest, TheQueryDialogKeepsItsOwnCaption) {
    QString caption;
    // The caption is copied while the dialog exists. Capturing the local by reference works
    // because the script has run by the time the click handler returns.
    m_ui.pushDialog([&caption](QDialog& dialog) { caption = dialog.windowTitle(); });
    m_frame.btnQueryClick();
    EXPECT_EQ(caption, QStringLiteral("利率设置查询"));
}

TEST_F(MarginInterestTest, TheEditDialogKeepsItsOwnCaption) {
    QString caption;
    m_ui.pushDialog([&caption](QDialog& dialog) { caption = dialog.windowTitle(); });
    m_frame.btnAddClick();
    EXPECT_EQ(caption, QStringLiteral("利率设置编辑"));
}

// The stored bounds are text because store() puts them into SQL; the new ones are numbers handed
// straight to the check. `free` is the expected answer: true when the new interval may be saved.
struct IntervalCase : testsupport::LabelledCase {
    const char* storedDown; ///< fractions, -1 unbounded
    const char* storedUp;
    int storedDate;
    double down; ///< percent
    double up;
    bool free;
};

class IntervalRuleTest : public MarginInterestTest, public testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalRuleTest, ANewIntervalMayNotOverlapAStoredOne) {
    const IntervalCase& c = GetParam();
    store(0, c.storedDate, c.storedDown, c.storedUp);
    // Mind the argument order: the upper bound goes before the lower one. The rate number passed
    // is -1 while the stored row has number 0, so the row counts as another rate and not as the
    // one being edited.
    EXPECT_EQ(checkUpDownSection(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("HKD"), QStringLiteral("2"),
                                 QStringLiteral("20261224"), TEditMode::Add, QStringLiteral("-1"), c.up, c.down),
              c.free);
}

// Touching at a bound is no overlap: against a stored 0 to 30 percent, 30 to 50 is free, while
// 29.9 upwards is not. A -1 opens its side, so a stored whole range conflicts even with 5 upwards.
// Rates of different adjustment dates do not compete: 20 to 40 is free beside a rate of the day
// before.
INSTANTIATE_TEST_SUITE_P(
    Intervals, IntervalRuleTest,
    testing::Values(IntervalCase{"StartingAtTheStoredUpperBound", "0", "0.3", 20261224, 30, 50, true},
                    IntervalCase{"AcrossTheStoredUpperBound", "0", "0.3", 20261224, 20, 40, false},
                    IntervalCase{"InsideTheStoredInterval", "0", "0.3", 20261224, 10, 20, false},
                    IntervalCase{"UnboundedFromTheStoredUpperBound", "0", "0.3", 20261224, 30, -1, true},
                    IntervalCase{"UnboundedFromBelowTheStoredUpperBound", "0", "0.3", 20261224, 29.9, -1, false},
                    IntervalCase{"AroundTheStoredInterval", "0.2", "0.3", 20261224, 10, 40, false},
                    IntervalCase{"BoundedAgainstTheWholeRange", "-1", "-1", 20261224, 10, 20, false},
                    IntervalCase{"UnboundedAboveAgainstTheWholeRange", "-1", "-1", 20261224, 5, -1, false},
                    IntervalCase{"UnboundedBelowAgainstTheWholeRange", "-1", "-1", 20261224, -1, 5, false},
                    IntervalCase{"WholeRangeAgainstTheWholeRange", "-1", "-1", 20261224, -1, -1, false},
                    IntervalCase{"OnAnotherAdjustmentDate", "0", "0.3", 20261223, 20, 40, true}),
    testsupport::byLabel);

TEST_F(MarginInterestTest, AConflictRefusesTheSaveAndLogsTheCase) {
    store(0, 20261224, "0", "0.3");
    // 20 to 40 percent shares 20 to 30 with the stored rate. add() enters no date; the two meet
    // because the form's own date is 20261224, the date that the next test finds stored.
    add("20", "40");
    EXPECT_EQ(rates(), 1);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("适用保证金比率区间与已有的记录有重合,请重新设置！")});
}

TEST_F(MarginInterestTest, AFreeIntervalIsStoredInForceAsFractions) {
    store(0, 20261224, "0", "0.3");
    add("30", "50");
    // The box texts go into the failure message, so an unexpected refusal shows its reason.
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
    // Number 0 is the row from store() and is left out. The typed 30, 50 and 3.6 percent come back
    // divided by 100, and the daily rate is 3.6 / 100 / 360 = 0.0001.
    EXPECT_EQ(rows(QStringLiteral("select c_rate_status, en_margin_ratio_down, en_margin_ratio_up, en_year_rate, "
                                  "en_day_rate, l_date from tkrelmargininterestrate where l_rate_no <> 0")),
              QStringList{QStringLiteral("1|.3|.5|.036|.0001|20261224")});
}

TEST_F(MarginInterestTest, ACheckThatCannotRunRefusesTheSaveWithItsError) {
    // A rate type that is no number makes the check's select fail on the stored rate.
    store(0, 20261223, "0", "0.3");
    m_frame.RefreshQuery();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TMarginInterestEditForm&>(dialog);
        form.fmFund->SetValue(QStringLiteral("1"));
        form.fmFundChange();
        form.fmAsset->SetValue(QStringLiteral("11"));
        // The picker gets an item with the key x, written as key|text, so that the value can then
        // be chosen.
        form.fmRateType->SetItems({QStringLiteral("x|坏")});
        form.fmRateType->SetValue(QStringLiteral("x"));
        form.edtRatioUp->SetAsString(QStringLiteral("50"));
        form.btnOk->click();
        // Checked inside the script, after the click has returned: a failed check must leave the
        // dialog open with its entries.
        EXPECT_TRUE(form.isVisible());
    });
    m_frame.btnAddClick();
    // An assertion that ends the test, because first() below needs a list that is not empty.
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    // Only the fixed start of the message is compared; the text of the database error that follows
    // is left open.
    const QString prefix = QStringLiteral("调用checkUpDownSection校验适用保证金比率区间是否重复报错：");
    EXPECT_TRUE(m_ui.boxTexts().first().startsWith(prefix)) << m_ui.boxTexts().first().toStdString();
    const std::vector<HostLogLine> lines = hostLog();
    // The same message must reach the host log at level 0, besides the box shown to the operator.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const HostLogLine& line) { return line.level == 0 && line.text.startsWith(prefix); }));
    EXPECT_EQ(rates(), 1);
}

// Both bounds are typed as text in percent, and `refusal` is the whole text of the expected box.
struct BoundCase : testsupport::LabelledCase {
    const char* down;
    const char* up;
    const char* refusal; ///< empty when accepted
};

class BoundCheckTest : public MarginInterestTest, public testing::WithParamInterface<BoundCase> {};

TEST_P(BoundCheckTest, OnlyMinusOneMayLieBelowZero) {
    const BoundCase& c = GetParam();
    // The table is empty here, so no stored interval can cause a refusal and the box comes from
    // the bounds themselves.
    add(c.down, c.up);
    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(m_ui.boxTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    EXPECT_EQ(rates(), refusal.isEmpty() ? 1 : 0);
}

// -1 is a mark for no limit and not a point on the scale, so it passes while -0.5, although nearer
// to zero, is refused. The last case has two valid bounds in the wrong order.
INSTANTIATE_TEST_SUITE_P(Bounds, BoundCheckTest,
                         testing::Values(BoundCase{"NegativeLowerBound", "-0.5", "10",
                                                   "适用保证金比率区间下限的值不能小于0，只有不限制下限时才能设置为-1"},
                                         BoundCase{"UnboundedLowerBound", "-1", "10", ""},
                                         BoundCase{"NegativeUpperBound", "0", "-0.5",
                                                   "适用保证金比率区间上限的值不能小于0，只有不限制上限时才能设置为-1"},
                                         BoundCase{"UpperBelowLower", "20", "10",
                                                   "适用保证金比率区间上限的值不能小于适用保证金比率区间下限的值"}),
                         testsupport::byLabel);

TEST_F(MarginInterestTest, ADeleteOpensTheListAgainOnTheFollowingRow) {
    store(1, 20261201, "0", "0.3");
    store(2, 20261202, "0", "0.3");
    store(3, 20261203, "0", "0.3");
    m_frame.RefreshQuery();
    // The second of three rows is deleted so that a row follows it. That row moves up to position
    // 2, whereas a list reopened on its first row would report 1.
    m_frame.GotoListRow(2);
    // The next row's number is read from the list, so the test does not depend on the sort order.
    // Prior() then returns to the row to be deleted.
    const QString next = [&] {
        m_frame.queryInfo->Next();
        const QString rateNo = m_frame.queryInfo->FieldByName(QStringLiteral("L_RATE_NO"))->AsString();
        m_frame.queryInfo->Prior();
        return rateNo;
    }();
    // The answer to the confirmation has to be queued before the click that asks for it.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_frame.btnDelete->click();
    EXPECT_EQ(rates(), 2);
    EXPECT_EQ(m_frame.queryInfo->RecordCount(), 2);
    EXPECT_EQ(m_frame.queryInfo->RecNo(), 2);
    EXPECT_EQ(m_frame.queryInfo->FieldByName(QStringLiteral("L_RATE_NO"))->AsString(), next);
}

TEST_F(MarginInterestTest, TheDailyRateIsTheAnnualRateOverTheDays) {
    TMarginInterestEditForm form;
    form.edtYearRate->SetAsString(QStringLiteral("3.6"));
    form.edtDays->SetAsString(QStringLiteral("360"));
    EXPECT_TRUE(form.computeDayRate());
    // 3.6 percent is 0.036 a year, and 0.036 / 360 = 0.0001.
    EXPECT_EQ(form.edtDayRate->GetAsString(), QStringLiteral("0.0001"));
    // Zero days would mean a division by zero, so the method answers false with a box. The single
    // box expected below also shows that the first calculation raised none.
    form.edtDays->SetAsString(QStringLiteral("0"));
    EXPECT_FALSE(form.computeDayRate());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("年利率计算天数不允许为0，请重新输入！")});
}

class MarginInterestRefusalTest : public MarginInterestTest, public testing::WithParamInterface<FieldRefusalCase> {};

TEST_P(MarginInterestRefusalTest, AFieldItsRuleRefusesIsNamedAndNothingIsWritten) {
    store(1, 20261224, "0", "0.5");
    // Whole rows are compared, so a change in any column counts as a write; the ordering keeps
    // both readings comparable.
    const QString table = QStringLiteral("select * from tkrelmargininterestrate order by l_rate_no, l_date");
    const QStringList before = rows(table);
    m_frame.RefreshQuery();
    // Works on the list's current row, which is why the list is loaded just before. Its result
    // tells whether the change was saved.
    const bool saved = ModifyCurrentRow(m_frame, m_ui, GetParam());
    const QString box = QString::fromUtf8(GetParam().box);
    EXPECT_EQ(saved, box.isEmpty());
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box}));
    // An accepted value does change the row, so the comparison applies to refusals alone.
    if (!saved) {
        EXPECT_EQ(rows(table), before);
    }
}

// An empty box text marks a value that must be saved: 366 days pass and 367 do not. The rate cases
// lie half a percent beyond their limits of 100 and -100.
INSTANTIATE_TEST_SUITE_P(
    Fields, MarginInterestRefusalTest,
    testing::Values(FieldRefusalCase{{"YearRateAboveAHundred"}, "edtYearRate", "100.5", "年利率不能大于100！"},
                    FieldRefusalCase{{"EmptyYearRate"}, "edtYearRate", "", "年利率不能为空！"},
                    FieldRefusalCase{{"DaysAboveAYear"}, "edtDays", "367", "年利率计算天数不能大于366！"},
                    FieldRefusalCase{{"FloatingRateBelowMinusAHundred"},
                                     "edtFloatingRate",
                                     "-100.5",
                                     "年利率浮动比率不能小于-100！"},
                    FieldRefusalCase{{"ALeapYearOfDaysIsSaved"}, "edtDays", "366", ""}),
    testsupport::byLabel);

} // namespace
