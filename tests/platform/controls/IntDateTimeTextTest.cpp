/*
 * Checks how a whole number kept in the database is shown as a date or a time, depending on the
 * name of its field. One parameterised test hands a field name and a stored text straight to
 * IntDateTimeText. The other sends integers through an opened data set and TDataSetModel, so the
 * same rule is seen in the display text of grid cells. Both expect the stored value to stay
 * reachable: text that forms no date or time comes back unchanged, and cellText still gives the
 * raw number.
 */
#include "platform/controls/IntDateTimeText.h"

#include <gtest/gtest.h>

#include "platform/controls/DataSetModel.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The label lives in the base, so a row starts with its own inner braces before field, stored and
// shown.
struct FieldCase : LabelledCase {
    const char* field;
    const char* stored;
    const char* shown;
};

class IntDateTimeTexts : public testing::TestWithParam<FieldCase> {};

TEST_P(IntDateTimeTexts, ShowTheStoredTextAsTheFieldsKindWants) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(IntDateTimeText(QString::fromLatin1(c.field), QString::fromLatin1(c.stored)),
              QString::fromLatin1(c.shown));
}

// A field counts when its name starts with l_ and ends in date or time, in either letter case;
// vc_end_date and l_trade_times pass through. Times are read as if filled up to six digits: 653 is
// 000653, so 00:06:53, while 96000 would be 09:60:00 and stays as stored. Zero differs by kind: no
// date at all, but midnight as a time.
INSTANTIATE_TEST_SUITE_P(Cases, IntDateTimeTexts,
                         testing::Values(FieldCase{{"Date"}, "l_end_date", "20261224", "2026-12-24"},
                                         FieldCase{{"DateUpperCase"}, "L_BEGIN_DATE", "20260105", "2026-01-05"},
                                         FieldCase{{"BareDateField"}, "l_date", "20260228", "2026-02-28"},
                                         FieldCase{{"DateZeroIsNoDate"}, "l_end_date", "0", ""},
                                         FieldCase{{"DateBlank"}, "l_end_date", "", ""},
                                         FieldCase{{"DateNotInTheCalendar"}, "l_end_date", "20260230", "20260230"},
                                         FieldCase{{"DateTooShort"}, "l_end_date", "2026122", "2026122"},
                                         FieldCase{{"DateTooLong"}, "l_end_date", "202612240", "202612240"},
                                         FieldCase{{"DateAlreadyText"}, "l_input_date", "2026-12-24", "2026-12-24"},
                                         FieldCase{{"Time"}, "l_begin_time", "93000", "09:30:00"},
                                         FieldCase{{"TimeUpperCase"}, "L_INPUT_TIME", "653", "00:06:53"},
                                         FieldCase{{"TimeAfternoon"}, "l_afternoon_close_time", "150000", "15:00:00"},
                                         FieldCase{{"TimeMidnight"}, "l_night_open_time", "0", "00:00:00"},
                                         FieldCase{{"TimeLastSecond"}, "l_time", "235959", "23:59:59"},
                                         FieldCase{{"TimeBlank"}, "l_input_time", "", ""},
                                         FieldCase{{"TimeNoMinute"}, "l_input_time", "96000", "96000"},
                                         FieldCase{{"TimePastTheDay"}, "l_input_time", "240000", "240000"},
                                         FieldCase{{"TimeNegative"}, "l_input_time", "-5", "-5"},
                                         FieldCase{{"TimeFraction"}, "l_input_time", "930.5", "930.5"},
                                         FieldCase{{"NotADateField"}, "vc_end_date", "20261224", "20261224"},
                                         FieldCase{{"NotATimeField"}, "l_trade_times", "93000", "93000"},
                                         FieldCase{{"OtherInteger"}, "l_fund_id", "20261224", "20261224"}),
                         byLabel);

// One row of a fund end date 0, a rate date, a trading time and a review entry time, and a date whose
// window shows it its own way.
class TimedRows : public TQmDataSet {
protected:
    // Names and values pair up by position: five columns and five appended integers make one row,
    // so both lists must keep the same length and order.
    mavu::sql::ResultSet openResult() override {
        mavu::sql::ResultSet result;
        for (const char* name : {"l_end_date", "l_rate_date", "l_begin_time", "l_input_time", "l_open_date"}) {
            result.addColumn({name, "NUMBER(10)"});
        }
        for (const int value : {0, 20261224, 93000, 653, 20260101}) {
            result.appendInteger(value);
        }
        return result;
    }
};

TEST(IntDateTimeTextsInAGrid, CellsShowDatesAndTimesUnlessTheWindowShowsTheFieldItsOwnWay) {
    TimedRows rows;
    rows.Open();
    TDataSetModel model;
    model.setDataSet(&rows);
    QList<TColumnEh> columns;
    for (const char* field : {"l_end_date", "l_rate_date", "l_begin_time", "l_input_time", "l_open_date"}) {
        TColumnEh column;
        column.FieldName = QString::fromLatin1(field);
        columns.append(column);
    }
    model.setColumns(columns);
    // The key is in upper case while the column is l_open_date, so the lookup has to ignore case.
    // The function keeps four characters, which gives 2026 whether it is handed the stored digits
    // or the date text.
    model.setFieldTexts({{QStringLiteral("L_OPEN_DATE"),
                          [](const QString& text, const TRowField&) { return text.left(4) + QStringLiteral("年"); }}});
    QStringList shown;
    for (int column = 0; column < model.columnCount(); ++column) {
        shown.append(model.data(model.index(0, column)).toString());
    }
    EXPECT_EQ(shown, (QStringList{"", "2026-12-24", "09:30:00", "00:06:53", "2026年"}));
    // Column 3 is l_input_time, displayed above as 00:06:53.
    EXPECT_EQ(model.cellText(0, 3), QStringLiteral("653")) << "sorts and sums read the stored value";
}

} // namespace
