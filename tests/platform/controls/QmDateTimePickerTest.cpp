#include "platform/controls/QmDateTimePicker.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>

#include "platform/base/MavuError.h"
#include "tests/platform/controls/PickerFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct IntCase : LabelledCase {
    TDateTimeKind kind;
    int value;
    QDateTime shown;
};

class PickerIntegers : public testing::TestWithParam<IntCase> {};

TEST_P(PickerIntegers, RoundTripThroughTheKindsInteger) {
    const IntCase& c = GetParam();
    TQmDateTimePicker picker;
    picker.SetKind(c.kind);
    picker.setValueAsString(QString::number(c.value));
    EXPECT_EQ(picker.valueAsString(), QString::number(c.value));
    if (c.kind == dtkDate) {
        EXPECT_EQ(picker.DateInt(), c.value);
        EXPECT_EQ(picker.DateTime().date(), c.shown.date());
    } else {
        EXPECT_EQ(picker.TimeInt(), c.value);
        EXPECT_EQ(picker.DateTime().time(), c.shown.time());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickerIntegers,
    testing::Values(IntCase{{"date"}, dtkDate, 20240105, QDateTime(QDate(2024, 1, 5), QTime())},
                    IntCase{{"leap_day"}, dtkDate, 20240229, QDateTime(QDate(2024, 2, 29), QTime())},
                    IntCase{{"time_with_seconds"}, dtkTime, 93015, QDateTime(QDate(), QTime(9, 30, 15))},
                    IntCase{
                        {"time_before_ten_in_the_evening"}, dtkTime, 215959, QDateTime(QDate(), QTime(21, 59, 59))}),
    byLabel);

struct BadCase : LabelledCase {
    TDateTimeKind kind;
    const char* value;
};

class PickerRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(PickerRefuses, IntegersOfNoDateOrTime) {
    TQmDateTimePicker picker;
    picker.SetKind(GetParam().kind);
    picker.SetDateInt(20240105);
    picker.SetTimeInt(0);
    EXPECT_THROW(picker.setValueAsString(QString::fromUtf8(GetParam().value)), MavuError);
    EXPECT_EQ(picker.DateInt(), 20240105) << "a refused value changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Values, PickerRefuses,
                         testing::Values(BadCase{{"thirtieth_of_february"}, dtkDate, "20240230"},
                                         BadCase{{"month_thirteen"}, dtkDate, "20241301"},
                                         BadCase{{"sixty_minutes"}, dtkTime, "106000"},
                                         BadCase{{"no_number"}, dtkDate, "2024-01-05"}),
                         byLabel);

TEST(QmDateTimePicker, UntickedMeansNoValue) {
    TQmDateTimePicker picker;
    picker.SetDateInt(20240105);
    picker.SetChecked(false);
    EXPECT_EQ(picker.valueAsString(), "20240105") << "without its tick box a picker always has a value";

    picker.SetShowCheckbox(true);
    EXPECT_EQ(picker.valueAsString(), "0");
    EXPECT_FALSE(picker.findChild<QDateTimeEdit*>(QStringLiteral("edit"))->isEnabled());
    picker.findChild<QCheckBox*>(QStringLiteral("check"))->click();
    EXPECT_TRUE(picker.Checked());
    EXPECT_EQ(picker.valueAsString(), "20240105");
}

TEST(QmDateTimePicker, ANumberTicksThePicker) {
    TQmDateTimePicker picker;
    picker.SetShowCheckbox(true);
    picker.SetChecked(false);
    picker.setValueAsString(QStringLiteral("20231231"));
    EXPECT_TRUE(picker.Checked());
    EXPECT_EQ(picker.valueAsString(), "20231231");
}

class ClearedPicker : public PickerFixture {};

TEST_F(ClearedPicker, ZeroUnticksAndShowsTheBusinessDateOrMidnight) {
    TQmDateTimePicker date;
    date.SetShowCheckbox(true);
    date.SetDateInt(20200101);
    date.setValueAsString(QStringLiteral("0"));
    EXPECT_FALSE(date.Checked());
    EXPECT_EQ(date.valueAsString(), "0");
    EXPECT_EQ(date.DateInt(), 20240105) << "the business date of the system record";

    TQmDateTimePicker time;
    time.SetKind(dtkTime);
    time.SetTimeInt(101010);
    time.setValueAsString(QString());
    EXPECT_EQ(time.TimeInt(), 0);
}

} // namespace
