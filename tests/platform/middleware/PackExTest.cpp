/*
 * Checks that TPackEx and TUnPackEx agree on a text form that starts with the counts of fields and
 * rows and then gives each name and value with its length in front. A writer calls SetRange first,
 * then AddField for the names, then AddValue row by row; the reader offers the result by index or
 * by field name. The remaining tests cover calls beyond the declared range, lookups that fail and
 * texts that do not parse, which leave the reader empty.
 */
#include "platform/middleware/PackEx.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/support/LabelledCase.h"

namespace {

// Values that imitate the form's own separators and lengths, which only reading by length gets
// through. The emoji takes two UTF-16 units in a QString, so writer and reader have to count in
// the same unit or the value is cut.
const QStringList kAwkward = {
    QString(),
    QStringLiteral("|"),
    QStringLiteral("12:"),
    QStringLiteral("3,1;"),
    QStringLiteral("line 1\r\nline 2"),
    QStringLiteral("<vc_key_word>x</vc_key_word>&amp;"),
    QStringLiteral("基金|资产单元"),
    QStringLiteral("😀 astral"),
};

TEST(PackExTest, RoundTripsAwkwardNamesAndValues) {
    const int rows = int(kAwkward.size());
    TPackEx pack(true);
    pack.SetRange(2, rows);
    pack.AddField(QStringLiteral("l_operator_no"));
    pack.AddField(QStringLiteral("vc:name|1"));
    // Values go in row by row: the row number first, then the awkward text, matching the order of
    // the two AddField calls.
    for (int r = 0; r < rows; ++r) {
        pack.AddValue(QString::number(r));
        pack.AddValue(kAwkward.at(r));
    }

    const TUnPackEx unpack(pack.GetPackText());
    ASSERT_EQ(unpack.FieldCount(), 2);
    ASSERT_EQ(unpack.RowCount(), rows);
    EXPECT_EQ(unpack.FieldName(0), QStringLiteral("l_operator_no"));
    EXPECT_EQ(unpack.FieldName(1), QStringLiteral("vc:name|1"));
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(unpack.Value(r, 0), QString::number(r));
        EXPECT_EQ(unpack.Value(r, 1), kAwkward.at(r)) << r;
        EXPECT_EQ(unpack.FieldByName(QStringLiteral("L_OPERATOR_NO"), r).AsInteger(), r);
        EXPECT_EQ(unpack.FieldByName(QStringLiteral("vc:name|1"), r).AsString(), kAwkward.at(r));
    }
}

TEST(PackExTest, ValuesNotAddedArePackedEmpty) {
    TPackEx pack;
    pack.SetRange(3, 1);
    pack.AddField(QStringLiteral("vc_inter_code"));
    pack.AddField(QStringLiteral("c_market_no"));
    pack.AddField(QStringLiteral("vc_report_code"));
    // Only the first of three declared values is given. The packet still has to hold three, so the
    // other two come out empty and the row stays readable.
    pack.AddValue(QStringLiteral("600000SH"));
    const TUnPackEx unpack(pack.GetPackText());
    ASSERT_EQ(unpack.RowCount(), 1);
    EXPECT_EQ(unpack.FieldByName(QStringLiteral("vc_inter_code")).AsString(), QStringLiteral("600000SH"));
    EXPECT_EQ(unpack.FieldByName(QStringLiteral("vc_report_code")).AsString(), QString());
}

TEST(PackExTest, ZeroRowsKeepTheFields) {
    TPackEx pack;
    pack.SetRange(1, 0);
    pack.AddField(QStringLiteral("l_asset_id"));
    const TUnPackEx unpack(pack.GetPackText());
    EXPECT_EQ(unpack.FieldCount(), 1);
    EXPECT_EQ(unpack.RowCount(), 0);
    // The field exists, but row 0, the default row, does not, so the lookup throws.
    EXPECT_THROW(unpack.FieldByName(QStringLiteral("l_asset_id")), MavuError);
}

TEST(PackExTest, RefusesMoreThanSetRangeDeclared) {
    TPackEx pack;
    pack.SetRange(1, 1);
    pack.AddField(QStringLiteral("a"));
    EXPECT_THROW(pack.AddField(QStringLiteral("b")), MavuError);
    pack.AddValue(QStringLiteral("1"));
    EXPECT_THROW(pack.AddValue(QStringLiteral("2")), MavuError);
    // A second SetRange starts a new packet: field a and its value are gone, and c becomes field
    // 0.
    pack.SetRange(1, 2);
    pack.AddField(QStringLiteral("c"));
    pack.AddValue(QStringLiteral("1"));
    pack.AddValue(QStringLiteral("2"));
    EXPECT_EQ(TUnPackEx(pack.GetPackText()).FieldName(0), QStringLiteral("c"));
}

TEST(PackExTest, FieldByNameRaisesForMissingFieldsAndNonNumbers) {
    TPackEx pack;
    pack.SetRange(2, 1);
    pack.AddField(QStringLiteral("error_no"));
    pack.AddField(QStringLiteral("error_info"));
    pack.AddValue(QStringLiteral("x1"));
    pack.AddValue(QStringLiteral("账号不存在"));
    const TUnPackEx unpack(pack.GetPackText());
    // FieldByName itself succeeds here; it is the conversion of x1 that throws. FieldIndex, in
    // contrast, answers -1 for an unknown name instead of throwing.
    EXPECT_THROW(unpack.FieldByName(QStringLiteral("error_no")).AsInteger(), MavuError);
    EXPECT_THROW(unpack.FieldByName(QStringLiteral("ret_code")), MavuError);
    EXPECT_THROW(unpack.FieldByName(QStringLiteral("error_info"), 1), MavuError);
    EXPECT_EQ(unpack.FieldIndex(QStringLiteral("ERROR_INFO")), 1);
    EXPECT_EQ(unpack.FieldIndex(QStringLiteral("ret_code")), -1);
}

using testsupport::LabelledText;

class MalformedPackText : public testing::TestWithParam<LabelledText> {};

TEST_P(MalformedPackText, OpensAsAnEmptyPacket) {
    TUnPackEx unpack;
    EXPECT_FALSE(unpack.Open(QString::fromUtf8(GetParam().text)));
    EXPECT_EQ(unpack.FieldCount(), 0);
    EXPECT_EQ(unpack.RowCount(), 0);
}

// In 1,1;1:a2:b the value announces two characters and has one. The huge row count is followed by
// a single value, so it has to be refused by what is really there. The Arabic-Indic digit means 3
// and abc is three long, so a reader taking any Unicode digit would accept that text.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedPackText,
                         testing::Values(LabelledText{"Empty", ""}, LabelledText{"TagForm", "<a>1</a>"},
                                         LabelledText{"HeaderWithoutNames", "1,1;"},
                                         LabelledText{"NameWithoutValue", "1,1;1:a"},
                                         LabelledText{"ValueShorterThanItsLength", "1,1;1:a2:b"},
                                         LabelledText{"TextAfterTheLastValue", "1,1;1:a1:bextra"},
                                         LabelledText{"NameShorterThanItsLength", "1,1;5:a1:b"},
                                         LabelledText{"NegativeFieldCount", "-1,1;"},
                                         LabelledText{"NegativeRowCount", "1,-1;1:a"},
                                         LabelledText{"FewerRowsThanCounted", "1,999999999;1:a1:b"},
                                         LabelledText{"LengthNotANumber", "1,1;x:a1:b"},
                                         LabelledText{"LengthInArabicIndicDigit", "1,1;٣:abc1:b"}),
                         testsupport::byLabel);

TEST(PackExTest, OpenReplacesThePreviousPacket) {
    TPackEx pack;
    pack.SetRange(1, 1);
    pack.AddField(QStringLiteral("a"));
    pack.AddValue(QStringLiteral("1"));
    TUnPackEx unpack(pack.GetPackText());
    ASSERT_EQ(unpack.FieldCount(), 1);
    // A failed Open also drops the packet read before, so old fields cannot be mistaken for new
    // ones.
    EXPECT_FALSE(unpack.Open(QStringLiteral("garbage")));
    EXPECT_EQ(unpack.FieldCount(), 0);
}

} // namespace
