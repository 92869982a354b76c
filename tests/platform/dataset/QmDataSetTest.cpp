#include "platform/dataset/QmDataSet.h"

#include <vector>

#include <gtest/gtest.h>

#include <QSignalBlocker>

#include "platform/base/MavuError.h"
#include "platform/dataset/FieldConvert.h"
#include "platform/sql/functions/JulianDay.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::sql::ColumnInfo;
using mavu::sql::ResultSet;
using mavu::sql::Value;

/// A dataset over a result built in memory: rows l_id = 1..n, vc_name = "n<i>", en_amount = i / 2
/// (NULL on row 4).
class MemoryDataSet : public TQmDataSet {
public:
    explicit MemoryDataSet(int rows) {
        m_result.addColumn(ColumnInfo{"l_id", "INTEGER", Value::Type::Integer});
        m_result.addColumn(ColumnInfo{"vc_name", "VARCHAR2(16)", Value::Type::Text});
        m_result.addColumn(ColumnInfo{"en_amount", "NUMBER(10,2)", Value::Type::Real});
        for (int i = 1; i <= rows; ++i) {
            const std::string name = "n" + std::to_string(i);
            m_result.appendInteger(i);
            m_result.appendText(name.data(), name.size());
            if (i == 4) {
                m_result.appendNull();
            } else {
                m_result.appendReal(i / 2.0);
            }
        }
    }

protected:
    ResultSet openResult() override { return m_result; }

private:
    ResultSet m_result;
};

std::vector<qlonglong> walkIds(TQmDataSet& ds) {
    std::vector<qlonglong> ids;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ids.push_back(ds.FieldByName(QStringLiteral("l_id"))->AsInteger());
    }
    return ids;
}

MavuError errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const MavuError& e) {
        return e;
    }
    return MavuError(QStringLiteral("<no error>"));
}

TEST(QmDataSet, RecordCountIsKnownRightAfterOpen) {
    MemoryDataSet ds(10);
    ds.Open();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordCount(), 10);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_TRUE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
    EXPECT_FALSE(ds.IsEmpty());
}

TEST(QmDataSet, WalksForwardAndBackward) {
    MemoryDataSet ds(3);
    ds.Open();
    EXPECT_EQ(walkIds(ds), (std::vector<qlonglong>{1, 2, 3}));
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 3); // Eof stays on the last record

    std::vector<qlonglong> back;
    for (ds.Last(); !ds.Bof(); ds.Prior()) {
        back.push_back(ds.Fields(0)->AsInteger());
    }
    EXPECT_EQ(back, (std::vector<qlonglong>{3, 2, 1}));
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Next();
    EXPECT_FALSE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 2);
    ds.setRecNo(3);
    EXPECT_EQ(ds.Fields(0)->AsInteger(), 3);
}

TEST(QmDataSet, RecordTextReadsAnyRecordWithoutMoving) {
    MemoryDataSet ds(6);
    ds.Open();
    ds.setRecNo(2);
    int moves = 0;
    QObject::connect(&ds, &TQmDataSet::scrolled, [&] { ++moves; });
    // Each record as AsString gives it after moving there.
    for (int recNo = 1; recNo <= 6; ++recNo) {
        for (int field = 0; field < ds.FieldCount(); ++field) {
            const QString text = ds.RecordText(recNo, field);
            const QSignalBlocker blocker(ds);
            ds.setRecNo(recNo);
            EXPECT_EQ(text, ds.Fields(field)->AsString()) << recNo << ':' << field;
            ds.setRecNo(2);
        }
    }
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.RecordText(0, 0), QString());
    EXPECT_EQ(ds.RecordText(7, 0), QString());
    EXPECT_EQ(ds.RecordText(1, 3), QString());
}

TEST(QmDataSet, RecordTextFollowsTheFilterEditsAndAppends) {
    MemoryDataSet ds(6);
    ds.Open();
    ds.setFilter(QStringLiteral("l_id > 4"));
    ds.setFiltered(true);
    EXPECT_EQ(ds.RecordText(1, 0), QStringLiteral("5"));
    ds.setFiltered(false);
    ds.setRecNo(3);
    ds.Edit();
    ds.Fields(1)->setAsString(QStringLiteral("edited"));
    EXPECT_EQ(ds.RecordText(3, 1), QStringLiteral("edited")) << "the pending value of the record being edited";
    ds.Post();
    EXPECT_EQ(ds.RecordText(3, 1), QStringLiteral("edited"));
    ds.Append();
    ds.Fields(0)->setAsInteger(99);
    ds.Post();
    EXPECT_EQ(ds.RecordText(7, 0), QStringLiteral("99"));
}

TEST(QmDataSet, SetRecordValueWritesAnyRecordWithoutMovingAsEditAndPostWould) {
    MemoryDataSet ds(6);
    ds.Open();
    ds.setFilter(QStringLiteral("l_id > 2"));
    ds.setFiltered(true);
    ds.setRecNo(2);
    int moves = 0;
    int changes = 0;
    QObject::connect(&ds, &TQmDataSet::scrolled, [&] { ++moves; });
    QObject::connect(&ds, &TQmDataSet::dataChanged, [&] { ++changes; });
    const int amount = ds.FieldByName(QStringLiteral("en_amount"))->Index();
    ds.SetRecordValue(3, amount, 7.25);                // l_id 5 of the filtered records
    ds.SetRecordValue(4, amount, QStringLiteral("8")); // l_id 6, a text made a number
    ds.SetRecordValue(1, 0, 1);                        // l_id 3 leaves the filter only when it next applies
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.RecordCount(), 4);
    EXPECT_EQ(ds.RecordText(1, 0), QStringLiteral("1"));
    ds.setRecNo(3);
    EXPECT_DOUBLE_EQ(ds.Fields(amount)->AsFloat(), 7.25);
    ds.setRecNo(4);
    EXPECT_DOUBLE_EQ(ds.Fields(amount)->AsFloat(), 8);
    ds.setFiltered(false);
    EXPECT_EQ(walkIds(ds), (std::vector<qlonglong>{1, 2, 1, 4, 5, 6}));
    // A pending edit is posted first; records and fields outside the dataset and a text no number are refused.
    ds.setRecNo(2);
    ds.Edit();
    ds.Fields(1)->setAsString(QStringLiteral("pending"));
    ds.SetRecordValue(6, 1, QStringLiteral("written"));
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordText(2, 1), QStringLiteral("pending"));
    EXPECT_EQ(ds.RecordText(6, 1), QStringLiteral("written"));
    EXPECT_THROW(ds.SetRecordValue(0, 0, 1), MavuError);
    EXPECT_THROW(ds.SetRecordValue(7, 0, 1), MavuError);
    EXPECT_THROW(ds.SetRecordValue(1, 3, 1), MavuError);
    EXPECT_THROW(ds.SetRecordValue(1, amount, QStringLiteral("abc")), MavuError);
}

TEST(QmDataSet, EmptyResultIsBofAndEof) {
    MemoryDataSet ds(0);
    ds.Open();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Bof());
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 0);
    EXPECT_TRUE(ds.Fields(0)->IsNull());
    EXPECT_EQ(ds.Fields(1)->AsString(), QString());
}

TEST(QmDataSet, FieldByNameIgnoresCaseAndNamesTheMissingField) {
    MemoryDataSet ds(2);
    ds.Open();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VC_NAME"))->AsString(), QStringLiteral("n1"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Vc_Name")), ds.Fields(1));
    EXPECT_EQ(ds.FindField(QStringLiteral("nope")), nullptr);
    EXPECT_EQ(errorOf([&] { ds.FieldByName(QStringLiteral("nope")); }).message(),
              QStringLiteral("Field 'nope' not found"));
    EXPECT_THROW(ds.Fields(3), MavuError);
}

TEST(QmDataSet, ValuesFollowTheFieldType) {
    MemoryDataSet ds(4);
    ds.Open();
    const TField* amount = ds.FieldByName(QStringLiteral("en_amount"));
    EXPECT_EQ(amount->DataType(), ftFloat);
    EXPECT_EQ(amount->AsString(), QStringLiteral("0.5"));
    EXPECT_EQ(ds.Fields(0)->Value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(ds.Fields(1)->Value(), QVariant(QStringLiteral("n1")));
    EXPECT_EQ(ds.Fields(1)->Size(), 16);
    ds.setRecNo(2);
    EXPECT_EQ(amount->AsString(), QStringLiteral("1"));
    ds.setRecNo(4);
    EXPECT_TRUE(amount->IsNull());
    EXPECT_FALSE(amount->Value().isValid());
    EXPECT_EQ(amount->AsString(), QString());
    EXPECT_EQ(amount->AsFloat(), 0.0);
    EXPECT_THROW(ds.Fields(1)->AsInteger(), MavuError);
}

/// One stored cell of a column and what Value and AsString make of it.
struct CellCase : testsupport::LabelledCase {
    ColumnInfo column;
    Value stored;
    QVariant value;
    const char* text;
};

/// A dataset of one record holding one cell.
class OneCellDataSet : public TQmDataSet {
public:
    explicit OneCellDataSet(const CellCase& c) {
        m_result.addColumn(c.column);
        switch (c.stored.type()) {
        case Value::Type::Null:
            m_result.appendNull();
            break;
        case Value::Type::Integer:
            m_result.appendInteger(c.stored.toInt());
            break;
        case Value::Type::Real:
            m_result.appendReal(c.stored.toReal());
            break;
        case Value::Type::Text: {
            const std::string text = c.stored.toText();
            m_result.appendText(text.data(), text.size());
            break;
        }
        }
    }

protected:
    ResultSet openResult() override { return m_result; }

private:
    ResultSet m_result;
};

class QmDataSetCell : public testing::TestWithParam<CellCase> {};

TEST_P(QmDataSetCell, ReadsAsTheFieldTypeGivesIt) {
    const CellCase& c = GetParam();
    OneCellDataSet ds(c);
    ds.Open();
    const TField* field = ds.Fields(0);
    EXPECT_EQ(field->Value(), c.value);
    EXPECT_EQ(field->Value().typeId(), c.value.typeId());
    EXPECT_EQ(field->AsString(), QString::fromUtf8(c.text));
    EXPECT_EQ(field->AsString(), mavu::dataset::textOf(field->Value()));
}

double dayOf(int year, int month, int day, QTime time) {
    return mavu::sql::julianDayOf(QDate(year, month, day), time.msecsSinceStartOfDay());
}

QVariant dateTime(int year, int month, int day, QTime time) {
    return QDateTime(QDate(year, month, day), time);
}

const ColumnInfo kDate{"d_date", "DATE", Value::Type::Real, true};
const ColumnInfo kAmount{"en_amount", "NUMBER(10,2)", Value::Type::Real};
const ColumnInfo kId{"l_id", "NUMBER(10)", Value::Type::Integer};
const ColumnInfo kName{"vc_name", "VARCHAR2(16)", Value::Type::Text};

INSTANTIATE_TEST_SUITE_P(
    Cases, QmDataSetCell,
    testing::Values(
        CellCase{{"IntegerInIntegerField"}, kId, Value::integer(-42), qlonglong(-42), "-42"},
        CellCase{{"FractionInIntegerFieldStays"}, kId, Value::real(2.5), 2.5, "2.5"},
        CellCase{{"TextInIntegerField"}, kId, Value::text("17"), qlonglong(17), "17"},
        CellCase{{"RealInFloatField"}, kAmount, Value::real(1234.5678), 1234.5678, "1234.5678"},
        CellCase{{"IntegerInFloatField"}, kAmount, Value::integer(7), 7.0, "7"},
        CellCase{{"TinyRealInFloatField"}, kAmount, Value::real(-0.000001), -0.000001, "-1E-6"},
        CellCase{{"TextInStringField"}, kName, Value::text("基金 a"), QStringLiteral("基金 a"), "基金 a"},
        CellCase{{"NumberInStringField"}, kName, Value::integer(12), QStringLiteral("12"), "12"},
        CellCase{{"NullInStringField"}, kName, Value(), QVariant(), ""},
        CellCase{
            {"TextOfUnknownType"}, ColumnInfo{"x", "", Value::Type::Text}, Value::text("x"), QStringLiteral("x"), "x"},
        CellCase{{"DateAtMidnight"},
                 kDate,
                 Value::real(dayOf(2024, 1, 5, QTime(0, 0))),
                 dateTime(2024, 1, 5, QTime(0, 0)),
                 "2024-01-05"},
        CellCase{{"DateWithTime"},
                 kDate,
                 Value::real(dayOf(2024, 12, 31, QTime(23, 59, 59))),
                 dateTime(2024, 12, 31, QTime(23, 59, 59)),
                 "2024-12-31 23:59:59"},
        CellCase{{"DateTimeDropsMilliseconds"},
                 kDate,
                 Value::real(dayOf(2024, 1, 5, QTime(9, 30, 15, 999))),
                 dateTime(2024, 1, 5, QTime(9, 30, 15, 999)),
                 "2024-01-05 09:30:15"},
        CellCase{{"WholeJulianDayIsNoon"},
                 kDate,
                 Value::integer(2460315),
                 dateTime(2024, 1, 5, QTime(12, 0)),
                 "2024-01-05 12:00:00"},
        CellCase{{"DateOfYearNine"},
                 kDate,
                 Value::real(dayOf(9, 3, 1, QTime(0, 0))),
                 dateTime(9, 3, 1, QTime(0, 0)),
                 "0009-03-01"},
        CellCase{{"DateOutOfRange"}, kDate, Value::real(1e12), QVariant(), ""},
        CellCase{{"NullDate"}, kDate, Value(), QVariant(), ""}),
    testsupport::byLabel);

TEST(QmDataSet, RownumFilterSelectsARangeOfTheUnfilteredRows) {
    MemoryDataSet ds(10);
    ds.Open();
    ds.setFilter(QStringLiteral(" rownum >=3 and rownum <=5"));
    EXPECT_EQ(ds.RecordCount(), 10); // not yet filtered
    ds.setFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(walkIds(ds), (std::vector<qlonglong>{3, 4, 5}));
    ds.setFilter(QStringLiteral(" 1 = 2 "));
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_TRUE(ds.Eof());
    ds.setFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 10);
}

struct FilterCase : testsupport::LabelledCase {
    const char* filter;
    std::vector<qlonglong> ids;
};

class QmDataSetFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(QmDataSetFilter, AdmitsTheMatchingRows) {
    MemoryDataSet ds(6);
    ds.setFilter(QString::fromUtf8(GetParam().filter));
    ds.setFiltered(true);
    ds.Open(); // a filter set while closed applies on Open
    EXPECT_EQ(walkIds(ds), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Cases, QmDataSetFilter,
                         testing::Values(FilterCase{"GreaterThan", "l_id > 4", {5, 6}},
                                         FilterCase{"OrOfTwoConditionsAnyCase", "L_ID <= 2 or l_id = 6", {1, 2, 6}},
                                         FilterCase{"TextEquals", "vc_name = 'n3'", {3}},
                                         FilterCase{"AndOfNotEqualAndLess", "vc_name <> 'n3' and l_id < 3", {1, 2}},
                                         FilterCase{"GreaterOrEqualOnAmount", "en_amount >= 2", {5, 6}},
                                         FilterCase{"LessOnAmount", "en_amount < 100", {1, 2, 3, 5, 6}},
                                         FilterCase{
                                             "RownumWithAndBeforeOr", "rownum = 2 or rownum = 5 and l_id = 5", {2, 5}},
                                         FilterCase{"AlwaysTrue", "1 = 1", {1, 2, 3, 4, 5, 6}},
                                         FilterCase{"Blank", "   ", {1, 2, 3, 4, 5, 6}},
                                         FilterCase{"DoubledQuote", "vc_name = 'it''s'", {}}),
                         testsupport::byLabel);

TEST(QmDataSet, BadFilterRaisesAndLeavesTheDatasetAsItWas) {
    MemoryDataSet ds(6);
    ds.Open();
    ds.setFilter(QStringLiteral("rownum <= 2"));
    ds.setFiltered(true);
    EXPECT_THROW(ds.setFilter(QStringLiteral("rownum >=")), MavuError);
    EXPECT_THROW(ds.setFilter(QStringLiteral("l_id = 1 and")), MavuError);
    EXPECT_THROW(ds.setFilter(QStringLiteral("vc_name = 'open")), MavuError);
    EXPECT_EQ(errorOf([&] { ds.setFilter(QStringLiteral("l_nope = 1")); }).message(),
              QStringLiteral("Field 'l_nope' not found"));
    EXPECT_EQ(ds.Filter(), QStringLiteral("rownum <= 2"));
    EXPECT_EQ(ds.RecordCount(), 2);
}

TEST(QmDataSet, BookmarksSurviveMovesButNotClose) {
    MemoryDataSet ds(5);
    ds.Open();
    ds.Next();
    ds.Next();
    const TBookmark mark = ds.GetBookmark();
    ds.Next();
    ds.Last();
    ASSERT_TRUE(ds.BookmarkValid(mark));
    ds.GotoBookmark(mark);
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(ds.Fields(0)->AsInteger(), 3);
    EXPECT_FALSE(ds.Eof());

    ds.setFilter(QStringLiteral("l_id <> 3"));
    ds.setFiltered(true);
    EXPECT_FALSE(ds.BookmarkValid(mark)); // its record is filtered out
    ds.setFiltered(false);
    EXPECT_TRUE(ds.BookmarkValid(mark));

    ds.Close();
    ds.Open();
    EXPECT_FALSE(ds.BookmarkValid(mark));
    EXPECT_EQ(errorOf([&] { ds.GotoBookmark(mark); }).message(), QStringLiteral("Bookmark not found"));

    MemoryDataSet other(5);
    other.Open();
    EXPECT_FALSE(other.BookmarkValid(ds.GetBookmark()));
    TBookmark freed = other.GetBookmark();
    other.FreeBookmark(freed);
    EXPECT_TRUE(freed.isNull());
}

TEST(QmDataSet, EditPostAndCancelChangeOnlyTheHeldRows) {
    MemoryDataSet ds(3);
    ds.Open();
    ds.Next();
    TField* name = ds.FieldByName(QStringLiteral("vc_name"));
    EXPECT_EQ(errorOf([&] { name->setAsString(QStringLiteral("x")); }).message(),
              QStringLiteral("Dataset not in edit or insert mode"));
    ds.Edit();
    EXPECT_EQ(ds.State(), dsEdit);
    name->setAsString(QStringLiteral("changed"));
    ds.FieldByName(QStringLiteral("l_id"))->setAsString(QStringLiteral("20"));
    EXPECT_EQ(name->AsString(), QStringLiteral("changed"));
    ds.Post();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecNo(), 2);

    ds.Edit();
    name->setAsString(QStringLiteral("dropped"));
    ds.Cancel();
    EXPECT_EQ(name->AsString(), QStringLiteral("changed"));

    ds.Edit();
    EXPECT_THROW(ds.FieldByName(QStringLiteral("en_amount"))->setAsString(QStringLiteral("abc")), MavuError);
    ds.FieldByName(QStringLiteral("en_amount"))->setAsString(QString());
    ds.Next(); // moving posts the pending edit
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(walkIds(ds), (std::vector<qlonglong>{1, 20, 3}));
    ds.setRecNo(2);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("en_amount"))->IsNull());
}

TEST(QmDataSet, AppendAndDelete) {
    MemoryDataSet ds(2);
    ds.Open();
    ds.Append();
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Fields(0)->setAsInteger(9);
    ds.Fields(1)->setAsString(QStringLiteral("new"));
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(ds.Fields(1)->AsString(), QStringLiteral("new"));
    EXPECT_TRUE(ds.Fields(2)->IsNull());

    ds.Append();
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 3);

    ds.First();
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.Fields(0)->AsInteger(), 2);
    EXPECT_EQ(walkIds(ds), (std::vector<qlonglong>{2, 9}));
    ds.Delete(); // the last record: the current one becomes the one before
    EXPECT_EQ(ds.Fields(0)->AsInteger(), 2);
    ds.Delete();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(errorOf([&] { ds.Delete(); }).message(),
              QStringLiteral("Cannot perform this operation on an empty dataset"));
}

// Appended records are kept in blocks: records on both sides of a block's end keep their values, an edit reaches
// only its record, and a reopened dataset starts without them.
TEST(QmDataSet, AppendedRecordsKeepTheirValuesAcrossBlocks) {
    MemoryDataSet ds(3);
    ds.Open();
    constexpr int appended = 2 * 1024 + 5;
    for (int i = 0; i < appended; ++i) {
        ds.Append();
        ds.Fields(0)->setAsInteger(1000 + i);
        ds.Fields(1)->setAsString(QStringLiteral("a%1").arg(i));
        ds.Post();
    }
    ASSERT_EQ(ds.RecordCount(), 3 + appended);
    ds.setRecNo(3 + 1024);
    ds.Edit();
    ds.Fields(2)->setAsFloat(2.5);
    ds.Post();
    for (int i : {0, 1022, 1023, 1024, 1025, appended - 1}) {
        EXPECT_EQ(ds.RecordText(4 + i, 0), QString::number(1000 + i)) << i;
        EXPECT_EQ(ds.RecordText(4 + i, 1), QStringLiteral("a%1").arg(i)) << i;
        EXPECT_EQ(ds.RecordText(4 + i, 2), i == 1023 ? QStringLiteral("2.5") : QString()) << i;
    }
    EXPECT_EQ(ds.RecordText(3, 1), QStringLiteral("n3"));
    ds.Close();
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.Append();
    ds.Fields(1)->setAsString(QStringLiteral("again"));
    ds.Post();
    EXPECT_EQ(ds.RecordText(4, 1), QStringLiteral("again"));
    EXPECT_EQ(ds.RecordText(4, 0), QString());
}

TEST(QmDataSet, AddedBooleanFieldExistsOnEveryRecord) {
    MemoryDataSet ds(4);
    TField* check = ds.AddField(QStringLiteral("b_check"), ftBoolean);
    ds.Open();
    ASSERT_EQ(ds.FieldCount(), 4);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("B_CHECK")), check);
    EXPECT_EQ(check->DataType(), ftBoolean);
    ds.setRecNo(3);
    ds.Edit();
    check->setAsBoolean(true);
    ds.Post();
    std::vector<bool> marks;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        marks.push_back(check->AsBoolean());
    }
    EXPECT_EQ(marks, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(check->Value(), QVariant(false));

    ds.setFilter(QStringLiteral("b_check = 1"));
    ds.setFiltered(true);
    EXPECT_EQ(walkIds(ds), (std::vector<qlonglong>{3}));

    EXPECT_THROW(ds.AddField(QStringLiteral("late"), ftString), MavuError);
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 1); // the client field stays, unset again on the next Open
    ds.setFiltered(false);
    ds.Open();
    ds.setRecNo(3);
    EXPECT_FALSE(check->AsBoolean());
    EXPECT_EQ(check->Index(), 3);
}

TEST(QmDataSet, LookupFieldsFollowTheirSourceUntilAFilterSuspendsIt) {
    MemoryDataSet names(3);
    names.Open();
    MemoryDataSet rows(4);
    TField* name =
        rows.AddLookupField(QStringLiteral("vc_looked"),
                            {QStringLiteral("l_id"), &names, QStringLiteral("l_id"), QStringLiteral("vc_name")});
    rows.Open();
    std::vector<QString> seen;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        seen.push_back(name->AsString());
    }
    EXPECT_EQ(seen, (std::vector<QString>{"n1", "n2", "n3", ""}));
    EXPECT_EQ(rows.RecordText(2, name->Index()), QStringLiteral("n2"));
    rows.setRecNo(1);
    rows.Edit();
    EXPECT_THROW(name->setAsString(QStringLiteral("x")), MavuError);
    rows.FieldByName(QStringLiteral("l_id"))->setAsInteger(3);
    EXPECT_EQ(name->AsString(), QStringLiteral("n3"));
    rows.Post();

    names.setFilter(QStringLiteral(" 1 = 2 "));
    names.setFiltered(true);
    EXPECT_TRUE(name->IsNull());
    EXPECT_EQ(rows.RecordText(2, name->Index()), QString());
    names.setFiltered(false);
    EXPECT_EQ(rows.RecordText(2, name->Index()), QStringLiteral("n2"));
}

TEST(QmDataSet, ClosedDatasetRefusesToMove) {
    MemoryDataSet ds(1);
    EXPECT_EQ(errorOf([&] { ds.Next(); }).message(),
              QStringLiteral("Cannot perform this operation on a closed dataset"));
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_TRUE(ds.GetBookmark().isNull());
}

TEST(QmDataSet, SignalsAreHeldBackWhileControlsAreDisabled) {
    MemoryDataSet ds(3);
    int changes = 0;
    int scrolls = 0;
    QObject::connect(&ds, &TQmDataSet::dataChanged, [&] { ++changes; });
    QObject::connect(&ds, &TQmDataSet::scrolled, [&] { ++scrolls; });
    ds.Open();
    EXPECT_EQ(changes, 1);
    ds.Next();
    EXPECT_EQ(scrolls, 1);
    ds.DisableControls();
    ds.DisableControls();
    EXPECT_TRUE(ds.ControlsDisabled());
    ds.Next();
    ds.First();
    ds.Edit();
    ds.Fields(1)->setAsString(QStringLiteral("x"));
    ds.Post();
    ds.EnableControls();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scrolls, 1);
    ds.EnableControls();
    EXPECT_FALSE(ds.ControlsDisabled());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(scrolls, 1);
    ds.Close();
    EXPECT_EQ(changes, 3);
}

} // namespace
