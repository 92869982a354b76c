/*
 * Checks the binary packets that TBiz2Packer writes and TBiz2Unpacker reads. Most tests fill a
 * packer, close it with EndPack, copy its bytes out and open the copy in an unpacker. The
 * parameterized tests for marks, integer cells and damage change single bytes or lengths in that
 * copy first, to reach input the packer was not asked to write. Their offsets depend on the packet
 * layout, so a change of layout has to be followed there.
 */
#include "common/r7/BizPacket.h"

#include <functional>

#include <gtest/gtest.h>

#include <QtEndian>

#include "platform/base/MavuError.h"
#include "tests/support/LabelledCase.h"

namespace {

// The explicit length keeps zero bytes inside the packet, and the copy stays valid after the
// packer is gone.
QByteArray bytesOf(const TBiz2Packer& packer) {
    return QByteArray(packer.GetPackBuf(), packer.GetPackLen());
}

// Callers pass temporary arrays that end with the call, so the unpacker must not depend on this
// memory after Open returns.
void open(TBiz2Unpacker& unpacker, const QByteArray& bytes) {
    unpacker.Open(bytes.constData(), int(bytes.size()));
}

/// Two datasets: the unnamed first with a text field, "second" with a raw field of width 4.
QByteArray twoDatasets(const QByteArray& raw) {
    // The first dataset exists without being opened by name. NewDataset moves on to the next one,
    // so the later FieldByName(0) means "blob" and not "name".
    TBiz2Packer packer;
    packer.AddStrField(QStringLiteral("name"), 10);
    packer.FieldByName(QStringLiteral("name"))->SetValue(QStringLiteral("甲"));
    packer.NewDataset(QStringLiteral("second"), 7);
    packer.AddRawField(QStringLiteral("blob"), 4);
    packer.FieldByName(0)->SetValue(raw);
    packer.EndPack();
    return bytesOf(packer);
}

/// Offset of the first dataset's data-length integer: mark, count, offset, empty name, two counts.
constexpr int kFirstDataLength = 3 + 1 + 8;

TEST(BizPacketTest, TwoTextFieldsAndEndPackGiveOneDatasetOfOneRow) {
    TBiz2Packer packer;
    packer.BeginPack();
    packer.AddStrField(QStringLiteral("vc_table_name"), 20);
    packer.AddStrField(QStringLiteral("vc_key_word"), 2);
    packer.FieldByName(QStringLiteral("vc_table_name"))->SetValue(QStringLiteral("tfundinfo"));
    // A position and a name reach the same kind of field; positions count from 0. No AddRow
    // follows, so EndPack has to write the pending values as the one row.
    packer.FieldByName(1)->SetValue(QStringLiteral("1"));
    packer.EndPack();

    TBiz2Unpacker unpacker;
    open(unpacker, bytesOf(packer));
    ASSERT_EQ(unpacker.GetDatasetCount(), 1);
    EXPECT_EQ(unpacker.GetFieldCount(), 2);
    EXPECT_EQ(unpacker.GetRowCount(), 1);
    EXPECT_EQ(unpacker.FieldByName(QStringLiteral("vc_table_name"))->GetValue(), QStringLiteral("tfundinfo"));
    EXPECT_EQ(unpacker.FieldByName(QStringLiteral("vc_key_word"))->GetWidth(), 2);
    // Standing on the only row is not yet the end; the flag needs a move past it.
    EXPECT_FALSE(unpacker.Eof());
}

TEST(BizPacketTest, FieldsWithoutValuesStillEndWithOneRowOfEmptyCells) {
    TBiz2Packer packer;
    packer.AddIntField(QStringLiteral("l_fund_id"));
    packer.AddFloatField(QStringLiteral("en_amount"), 2);
    // No value was set and no row added, yet EndPack writes a row. Its cells read as zero for both
    // numeric types.
    packer.EndPack();
    TBiz2Unpacker unpacker;
    open(unpacker, bytesOf(packer));
    ASSERT_EQ(unpacker.GetRowCount(), 1);
    EXPECT_EQ(unpacker.FieldByName(0)->GetValue().toLongLong(), 0);
    EXPECT_EQ(unpacker.FieldByName(1)->GetValue().toDouble(), 0.0);
}

TEST(BizPacketTest, AddRowWritesTheRowAndClearsTheValues) {
    TBiz2Packer packer;
    packer.AddFloatField(QStringLiteral("px"), 3);
    packer.AddStrField(QStringLiteral("code"), 8);
    packer.FieldByName(0)->SetValue(2.5);
    packer.FieldByName(1)->SetValue(QString::fromUtf8("a\0b", 3)); // a NUL would end the cell early
    packer.AddRow();
    // Text that is no number is stored as 0 in a float field. The second field is deliberately not
    // set again: if AddRow kept old values, the second row would show "a" there instead of an
    // empty text.
    packer.FieldByName(0)->SetValue(QStringLiteral("not a number"));
    packer.EndPack();
    TBiz2Unpacker unpacker;
    open(unpacker, bytesOf(packer));
    ASSERT_EQ(unpacker.GetRowCount(), 2);
    EXPECT_EQ(unpacker.FieldByName(0)->GetValue().toDouble(), 2.5);
    EXPECT_EQ(unpacker.FieldByName(1)->GetValue(), QStringLiteral("a"));
    unpacker.Next();
    EXPECT_EQ(unpacker.FieldByName(0)->GetValue().toDouble(), 0.0);
    EXPECT_EQ(unpacker.FieldByName(1)->GetValue(), QString());
}

TEST(BizPacketTest, NamedDatasetsKeepTheirReturnCodesAndRawValues) {
    TBiz2Unpacker unpacker;
    // The length 3 is given because the value starts with a zero byte. A raw cell stores its own
    // length, so such bytes survive, unlike in a text cell, which ends at the first one.
    open(unpacker, twoDatasets(QByteArray("\0\1\2", 3)));
    ASSERT_EQ(unpacker.GetDatasetCount(), 2);
    EXPECT_EQ(unpacker.FieldByName(QStringLiteral("name"))->GetValue(), QStringLiteral("甲"));
    unpacker.SetCurrentDataset(QStringLiteral("second"));
    EXPECT_EQ(unpacker.GetDatasetName(), QStringLiteral("second"));
    EXPECT_EQ(unpacker.GetReturnCode(), 7);
    EXPECT_EQ(unpacker.FieldByName(QStringLiteral("blob"))->GetValue().toByteArray(), QByteArray("\0\1\2", 3));
    unpacker.SetCurrentDataset(QStringLiteral("third")); // unknown: nothing changes
    EXPECT_EQ(unpacker.GetDatasetName(), QStringLiteral("second"));
    // Asking for a dataset by a position that does not exist gives a null pointer, whereas
    // selecting an unknown name leaves the current dataset in place.
    EXPECT_EQ(unpacker.GetDataset(5), nullptr);
}

TEST(BizPacketTest, AnUnknownFieldReadsAsTheNullField) {
    TBiz2Unpacker unpacker;
    open(unpacker, twoDatasets(QByteArray()));
    // The result is a real object with index -1, so a caller can read its value without a null
    // check. FindField tells whether the field exists.
    TBizField* field = unpacker.FieldByName(QStringLiteral("NAME")); // names are case-sensitive
    EXPECT_EQ(field->GetIndex(), -1);
    EXPECT_EQ(field->GetValue(), QString());
    EXPECT_FALSE(unpacker.FindField(QStringLiteral("NAME")));
    unpacker.SetCurrentDataset(1);
    EXPECT_FALSE(unpacker.FieldByName(0)->GetValue().isValid()); // an empty raw value is no value
}

TEST(BizPacketTest, AnUnsupportedFieldTypeIsRefused) {
    TBiz2Packer packer;
    // The type is refused when the field is added, not when the packet is closed. FAIL covers the
    // case that nothing is thrown.
    try {
        packer.AddField(QStringLiteral("c"), 'C', 1, 0);
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Not support field type \"C\"."));
    }
}

TEST(BizPacketTest, DatasetsPastThirtyTwoAreIgnored) {
    TBiz2Packer packer;
    for (int i = 0; i < 40; ++i)
        packer.NewDataset(QStringLiteral("d%1").arg(i), i);
    packer.EndPack();
    TBiz2Unpacker unpacker;
    open(unpacker, bytesOf(packer));
    EXPECT_EQ(unpacker.GetDatasetCount(), 32);
    // The unnamed first dataset takes position 0, so "d0" is at 1 and "d30" at 31. The datasets
    // "d31" to "d39" are dropped without an error.
    EXPECT_EQ(unpacker.GetDataset(31)->GetName(), QStringLiteral("d30"));
}

struct MarkCase : testsupport::LabelledCase {
    char mark;
    int datasets;
};

// Runs one packet under marks on both sides of each limit of the accepted range.
class FormatMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(FormatMarkTest, OnlyMarksFrom0x21To0x2FAreRead) {
    QByteArray bytes = twoDatasets(QByteArray());
    // Only the first byte changes and the rest stays readable, so an empty result can come from
    // nothing but the mark. A refused mark gives zero datasets, not an exception.
    bytes[0] = GetParam().mark;
    TBiz2Unpacker unpacker;
    open(unpacker, bytes);
    EXPECT_EQ(unpacker.GetDatasetCount(), GetParam().datasets);
}

INSTANTIATE_TEST_SUITE_P(Marks, FormatMarkTest,
                         testing::Values(MarkCase{{"Below"}, 0x20, 0}, MarkCase{{"First"}, 0x21, 2},
                                         MarkCase{{"Last"}, 0x2F, 2}, MarkCase{{"Above"}, 0x30, 0}),
                         testsupport::byLabel);

struct IntegerCase : testsupport::LabelledCase {
    QString text;
    qint64 value;
};

// Feeds integer cells with texts, including ones outside the 32-bit range.
class IntegerCellTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerCellTest, ReadsAsASigned32BitInteger) {
    TBiz2Packer packer;
    packer.AddStrField(QStringLiteral("v"), 20);
    packer.FieldByName(0)->SetValue(GetParam().text);
    packer.EndPack();
    QByteArray bytes = bytesOf(packer);
    // The cell is packed as text and only then declared an integer, so the text reaches the
    // integer reader unaltered. The 4 covers three single bytes and the end of the empty dataset
    // name; the dataset header follows, then the field name.
    bytes[4 + mavu::r7::kJ4HeaderSize + 2] = 'I'; // the descriptor's type byte, after "v\0"
    TBiz2Unpacker unpacker;
    open(unpacker, bytes);
    EXPECT_EQ(unpacker.FieldByName(0)->GetValue().toLongLong(), GetParam().value);
}

// Larger numbers keep their low 32 bits, read as signed: 4294967295 has all bits set and gives -1,
// 2147483648 has only the sign bit and gives -2147483648, and 4294967296 leaves 0. Text without a
// number gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerCellTest,
                         testing::Values(IntegerCase{{"Plain"}, QStringLiteral("12"), 12},
                                         IntegerCase{{"Negative"}, QStringLiteral("-7"), -7},
                                         IntegerCase{{"UnsignedMax"}, QStringLiteral("4294967295"), -1},
                                         IntegerCase{{"TwoTo31"}, QStringLiteral("2147483648"), -2147483648LL},
                                         IntegerCase{{"TwoTo32"}, QStringLiteral("4294967296"), 0},
                                         IntegerCase{{"NoNumber"}, QStringLiteral("abc"), 0}),
                         testsupport::byLabel);

struct DamageCase : testsupport::LabelledCase {
    std::function<void(QByteArray&)> damage;
    int datasets;
};

// Each case spoils one place in a good packet and states how many datasets remain readable.
class DamagedPacketTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPacketTest, KeepsOnlyTheDatasetsBeforeTheDamage) {
    // Four bytes fill the raw field's width exactly, so a length of 5 is already too long.
    QByteArray bytes = twoDatasets(QByteArray("1234"));
    GetParam().damage(bytes);
    TBiz2Unpacker unpacker;
    open(unpacker, bytes);
    EXPECT_EQ(unpacker.GetDatasetCount(), GetParam().datasets);
}

void lengthenFirstDataset(QByteArray& bytes) {
    // Reads the big-endian length at offset 12 (3 + 1 + 8), adds one and writes it back, so that
    // it no longer matches the data.
    mavu::r7::putJ4Int(bytes, kFirstDataLength, qFromBigEndian<qint32>(bytes.constData() + kFirstDataLength) + 1);
}

// Reading stops at the damage: an error in the first dataset loses the second too, and one in the
// second leaves the first. The raw cell starts 9 bytes before the end, with a four-byte length,
// "1234" and one closing byte. The byte 25 from the end is the lowest of the second dataset's data
// length.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedPacketTest,
    testing::Values(
        DamageCase{{"Intact"}, [](QByteArray&) {}, 2},
        DamageCase{{"FirstLengthOneByteTooLong"}, lengthenFirstDataset, 0},
        DamageCase{
            {"LastLengthOneByteTooLong"}, [](QByteArray& b) { b[b.size() - 25] = char(b.at(b.size() - 25) + 1); }, 1},
        DamageCase{{"RawLongerThanItsWidth"}, [](QByteArray& b) { mavu::r7::putJ4Int(b, b.size() - 9, 5); }, 1},
        DamageCase{{"NegativeRawLength"}, [](QByteArray& b) { mavu::r7::putJ4Int(b, b.size() - 9, -1); }, 1},
        DamageCase{{"CutInTheHeader"}, [](QByteArray& b) { b.truncate(10); }, 0},
        DamageCase{{"TooShort"}, [](QByteArray& b) { b.truncate(2); }, 0}),
    testsupport::byLabel);

struct MoveCase : testsupport::LabelledCase {
    std::function<void(TBizUnpacker&)> move;
    int recNo;
    bool bof;
    bool eof;
};

// Opens three rows, applies one move and compares position, flags and cell.
class NavigationTest : public testing::TestWithParam<MoveCase> {};

TEST_P(NavigationTest, SetsTheRowAndTheFlags) {
    TBiz2Packer packer;
    packer.AddIntField(QStringLiteral("n"));
    for (int i = 0; i < 3; ++i) {
        // AddRow comes before every row but the first, and EndPack writes the last one. The rows
        // hold 0, 10 and 20, so a cell equal to ten times the position proves that reading follows
        // the move.
        if (i)
            packer.AddRow();
        packer.FieldByName(0)->SetValue(i * 10);
    }
    packer.EndPack();
    TBiz2Unpacker unpacker;
    open(unpacker, bytesOf(packer));
    GetParam().move(unpacker);
    EXPECT_EQ(unpacker.GetRecNo(), GetParam().recNo);
    EXPECT_EQ(unpacker.Bof(), GetParam().bof);
    EXPECT_EQ(unpacker.Eof(), GetParam().eof);
    EXPECT_EQ(unpacker.FieldByName(0)->GetValue().toInt(), GetParam().recNo * 10);
}

// Positions are held within the rows, and a flag rises only when a move tries to leave them.
// MoveBy(3) from row 0 stops at row 2 with Eof; Next and MoveBy(-5) stop at row 0 with Bof. A
// freshly opened packet has neither flag.
INSTANTIATE_TEST_SUITE_P(
    Moves, NavigationTest,
    testing::Values(MoveCase{{"Opened"}, [](TBizUnpacker&) {}, 0, false, false},
                    MoveCase{{"Next"}, [](TBizUnpacker& u) { u.Next(); }, 1, false, false},
                    MoveCase{{"NextPastLast"}, [](TBizUnpacker& u) { u.Last(), u.Next(); }, 2, false, true},
                    MoveCase{{"PriorAtFirst"}, [](TBizUnpacker& u) { u.Prior(); }, 0, true, false},
                    MoveCase{{"MoveByBeforeFirst"}, [](TBizUnpacker& u) { u.Next(), u.MoveBy(-5); }, 0, true, false},
                    MoveCase{{"MoveByPastLast"}, [](TBizUnpacker& u) { u.MoveBy(3); }, 2, false, true},
                    MoveCase{{"MoveTo"}, [](TBizUnpacker& u) { u.Last(), u.MoveTo(1); }, 1, false, false}),
    testsupport::byLabel);

TEST(BizPacketTest, AnUnpackerWithoutDatasetsAnswersEmpty) {
    TBiz2Unpacker unpacker;
    unpacker.Open(nullptr, 0);
    EXPECT_EQ(unpacker.GetFormatMark(), 33);
    EXPECT_EQ(unpacker.GetReturnCode(), -1);
    // With no dataset at all the result is a null pointer, not the null field an unknown name
    // gives in an open dataset.
    EXPECT_EQ(unpacker.FieldByName(0), nullptr);
    EXPECT_TRUE(unpacker.Bof());
    EXPECT_TRUE(unpacker.Eof());
    unpacker.Next();
    EXPECT_EQ(unpacker.GetRecNo(), 0);
}

} // namespace
