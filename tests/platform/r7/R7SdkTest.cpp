#include "platform/r7/R7Sdk.h"

#include <gtest/gtest.h>

#include "platform/base/Gbk.h"
#include "tests/support/LabelledCase.h"

namespace {

using namespace mavu::r7;

/// A J4 packet of one dataset with the fields "code" (S), "qty" (I), "px" (F, scale 2), "blob" (R, width 8) and
/// two rows.
QByteArray twoRowPacket() {
    QByteArray body;
    // A field is its name with a closing zero byte, one type byte, the width as an integer and one
    // scale byte.
    const auto field = [&body](const char* name, char type, qint32 width, char scale) {
        body.append(name).append('\0').append(type);
        appendJ4Int(body, width);
        body.append(scale);
    };
    field("code", 'S', 8, 0);
    field("qty", 'I', 20, 0);
    field("px", 'F', 24, 2);
    field("blob", 'R', 8, 0);
    // Text values end at a zero byte. The raw value has its length in front instead, so the zero
    // inside "ab\0c" does not cut it short, and one more zero byte follows it.
    const auto row = [&body](const char* code, const char* qty, const char* px, const QByteArray& blob) {
        body.append(code).append('\0').append(qty).append('\0').append(px).append('\0');
        appendJ4Int(body, qint32(blob.size()));
        body.append(blob).append('\0');
    };
    row("600000", "12", "1.50", QByteArray("ab\0c", 4));
    row("000001", "-3", "2.25", QByteArray());
    // The head is three bytes and a zero, then four integers: 4 fields, 2 rows, the body's size in
    // bytes and 0. The size is taken from the finished body, so the body must be built first.
    QByteArray packet("\x21\x01\x03", 3);
    packet.append('\0');
    for (qint32 value : {qint32(4), qint32(2), qint32(body.size()), qint32(0)})
        appendJ4Int(packet, value);
    return packet + body;
}

std::shared_ptr<IJ4UnPacker> unpack(const QByteArray& bytes) {
    const auto factory = reinterpret_cast<NewUnPackerProc>(GetProcAddress(QStringLiteral("NewUnPacker")));
    return factory(bytes.constData(), int(bytes.size()));
}

TEST(R7SdkTest, TheUnpackerReadsFieldsAndRowsOfTheFirstDataset) {
    // The packet is a temporary that is gone after this statement, so the reads below need an
    // unpacker that keeps its own data.
    const auto unpacker = unpack(twoRowPacket());
    ASSERT_NE(unpacker, nullptr);
    EXPECT_EQ(unpacker->GetColCount(), 4);
    EXPECT_EQ(unpacker->GetColName(2), QStringLiteral("px"));
    EXPECT_EQ(unpacker->GetColType(3), 'R');
    EXPECT_EQ(unpacker->GetColScale(2), 2);
    EXPECT_EQ(unpacker->GetColWidth(0), 8);
    EXPECT_EQ(unpacker->GetRowCount(), 2);
    EXPECT_EQ(unpacker->GetStr(QStringLiteral("code")), QStringLiteral("600000"));
    EXPECT_EQ(unpacker->GetIntByIndex(1), 12);
    EXPECT_DOUBLE_EQ(unpacker->GetDoubleByIndex(2), 1.5);
    int length = 0;
    const char* raw = unpacker->GetRaw(QStringLiteral("blob"), length);
    EXPECT_EQ(QByteArray(raw, length), QByteArray("ab\0c", 4));
    unpacker->Next();
    EXPECT_EQ(unpacker->IsEOF(), 0);
    EXPECT_EQ(unpacker->GetIntByIndex(1), -3);
    // With two rows, the second step is the one that passes the end; after the first, IsEOF was
    // still 0.
    unpacker->Next();
    EXPECT_EQ(unpacker->IsEOF(), 1);
    EXPECT_EQ(unpacker->GetStrByIndex(0), QString()); // past the rows
    unpacker->First();
    EXPECT_EQ(unpacker->GetStrByIndex(0), QStringLiteral("600000"));
}

struct NoPacketCase : testsupport::LabelledCase {
    QByteArray bytes;
};

class NoPacketTest : public testing::TestWithParam<NoPacketCase> {};

TEST_P(NoPacketTest, GivesNoUnpacker) {
    EXPECT_EQ(unpack(GetParam().bytes), nullptr);
}

// WrongMark changes the first byte and keeps the rest; CutShort drops the last byte, so the body
// is one byte shorter than the head states.
INSTANTIATE_TEST_SUITE_P(Bytes, NoPacketTest,
                         testing::Values(NoPacketCase{{"Empty"}, QByteArray()},
                                         NoPacketCase{{"WrongMark"}, QByteArray("\x30").append(twoRowPacket().mid(1))},
                                         NoPacketCase{{"CutShort"}, twoRowPacket().chopped(1)}),
                         testsupport::byLabel);

// An item is a tag, a byte count and that many bytes. The count is of GBK bytes, not characters:
// the four characters under tag 20 take 8. A tag that is not there reads as an empty string.
TEST(R7SdkTest, ABusMessageKeepsItsItemsByTag) {
    QByteArray bytes;
    appendJ4Int(bytes, 5);
    appendJ4Int(bytes, 4);
    bytes.append("9997");
    const QByteArray text = toGbk(QStringLiteral("无此功能"));
    appendJ4Int(bytes, 20);
    appendJ4Int(bytes, qint32(text.size()));
    bytes.append(text);
    IESBMessage message;
    ASSERT_EQ(message.SetBuffer(bytes.constData(), int(bytes.size())), 0);
    EXPECT_EQ(message.GetItem(5).GetInt(0), 9997);
    EXPECT_EQ(message.GetItem(20).GetString(0), QStringLiteral("无此功能"));
    EXPECT_EQ(message.GetItem(7).GetString(0), QString());
    // An item that claims more bytes than follow spoils the whole message.
    EXPECT_EQ(message.SetBuffer(bytes.constData(), int(bytes.size()) - 1), -1);
    // The failed call also drops the items of the earlier good one: tag 5 gave 9997 before and now
    // gives 0.
    EXPECT_EQ(message.GetItem(5).GetInt(0), 0);
}

TEST(R7SdkTest, TheTestHookRemovesTheLibraryOrOneExport) {
    EXPECT_TRUE(loadLibrary());
    EXPECT_NE(GetProcAddress(QStringLiteral("NewConfig")), nullptr);
    EXPECT_EQ(GetProcAddress(QStringLiteral("NewPublisher")), nullptr);
    setLibrary(Library::Present, QStringLiteral("NewConfig"));
    EXPECT_EQ(GetProcAddress(QStringLiteral("NewConfig")), nullptr);
    EXPECT_NE(GetProcAddress(QStringLiteral("NewESBMessage")), nullptr);
    setLibrary(Library::Missing);
    EXPECT_FALSE(loadLibrary());
    EXPECT_EQ(GetProcAddress(QStringLiteral("NewESBMessage")), nullptr);
    // Later tests in the same process look up their factory through GetProcAddress and would get
    // null without this.
    setLibrary(Library::Present);
}

} // namespace
