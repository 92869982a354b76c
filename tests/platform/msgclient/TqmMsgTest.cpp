/*
 * Checks that a TqmMsg survives the trip through its plain C record and that the record has a
 * fixed memory layout. Two tables of member pointers list the text and integer fields, so one loop
 * can fill, read back or compare them. Two parallel tables give the position of each field as a
 * pointer-sized word in the record. A C-linkage filter that takes the record by value stands in
 * for a real receiver.
 */
#include "platform/msgclient/TqmMsg.h"

#include <array>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <QStringList>

/// A filter as the module exports them: the record by value across a C boundary.
extern "C" bool ReadsMsgText(TqmMsgRecord msg) {
    // The null check on MsgText comes first because strcmp must not get a null pointer. The title
    // has to be null too, so a message that sets only MsgText must pass its unset title as null.
    return msg.MsgText && std::strcmp(msg.MsgText, "101|123|7|15|1|") == 0 && msg.MsgTitle == nullptr;
}

namespace {

// Entry i here belongs to entry i of kTextWords, and kWords pairs with kIntegerWords the same way.
// A reordering in one table must be repeated in its partner.
const std::array<QString TqmMsg::*, 13> kTexts = {
    &TqmMsg::MsgType,   &TqmMsg::MsgSubType,   &TqmMsg::MsgText,       &TqmMsg::MsgTitle,   &TqmMsg::MsgDate,
    &TqmMsg::MsgTime,   &TqmMsg::SendOperator, &TqmMsg::SendOperator2, &TqmMsg::MsgCaption, &TqmMsg::MsgFlag,
    &TqmMsg::Receivers, &TqmMsg::Receivers2,   &TqmMsg::MsgExtra};
const std::array<int TqmMsg::*, 7> kWords = {&TqmMsg::MsgNo,     &TqmMsg::Reserved1, &TqmMsg::Reserved2,
                                             &TqmMsg::Reserved3, &TqmMsg::Reserved4, &TqmMsg::Reserved5,
                                             &TqmMsg::Reserved6};

/// Text i is "文本" + i, word i is i + 1.
TqmMsg everyField() {
    TqmMsg msg;
    for (size_t i = 0; i < kTexts.size(); ++i)
        msg.*kTexts[i] = QStringLiteral("文本%1").arg(i);
    for (size_t i = 0; i < kWords.size(); ++i)
        msg.*kWords[i] = int(i) + 1;
    return msg;
}

QStringList textsOf(const TqmMsg& msg) {
    QStringList texts;
    for (QString TqmMsg::*field : kTexts)
        texts << msg.*field;
    return texts;
}

std::vector<int> wordsOf(const TqmMsg& msg) {
    std::vector<int> words;
    for (int TqmMsg::*field : kWords)
        words.push_back(msg.*field);
    return words;
}

TEST(TqmMsgRecordTest, EveryFieldComesBackFromThePlainRecord) {
    const TqmMsg sent = everyField();
    const TqmMsgRecordHolder holder(sent);
    const TqmMsg got = TqmMsgFromRecord(holder.record());
    EXPECT_EQ(textsOf(got), textsOf(sent));
    EXPECT_EQ(wordsOf(got), wordsOf(sent));
}

/// Word `index` of the record as it lies in memory.
std::intptr_t wordAt(const TqmMsgRecord& record, size_t index) {
    std::intptr_t value = 0;
    // Copying the bytes reads a word whatever the type of the field there. It relies on each field
    // taking a full pointer-sized slot: on a 64-bit build word 13 starts at byte 104.
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + index * sizeof(void*), sizeof value);
    return value;
}

/// The words that hold the texts of kTexts and the integers of kWords.
const std::array<size_t, 13> kTextWords = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17};
// Together with kTextWords this covers words 0 to 19 without a gap or overlap, 13 texts and 7
// integers.
const std::array<size_t, 7> kIntegerWords = {0, 13, 14, 15, 16, 18, 19};

TEST(TqmMsgRecordTest, TheWordsLieInTheRecordsFieldOrder) {
    // The message is a temporary that is gone after this statement, so the texts read below must
    // be kept alive by the holder.
    const TqmMsgRecordHolder holder(everyField());
    for (size_t i = 0; i < kTextWords.size(); ++i) {
        const auto* text = reinterpret_cast<const char*>(wordAt(holder.record(), kTextWords[i]));
        EXPECT_STREQ(text, QStringLiteral("文本%1").arg(i).toUtf8().constData()) << "word " << kTextWords[i];
    }
    for (size_t i = 0; i < kIntegerWords.size(); ++i)
        EXPECT_EQ(wordAt(holder.record(), kIntegerWords[i]), std::intptr_t(i) + 1) << "word " << kIntegerWords[i];
}

TEST(TqmMsgRecordTest, EmptyTextsCrossAsNullWords) {
    const TqmMsgRecordHolder holder{TqmMsg{}};
    for (const size_t word : kTextWords)
        EXPECT_EQ(wordAt(holder.record(), word), 0) << "word " << word;
    // QString compares null and empty as equal, so this line accepts either; the null words
    // themselves are checked in the loop above.
    EXPECT_EQ(textsOf(TqmMsgFromRecord(holder.record())), QStringList(13, QString()));
}

TEST(TqmMsgRecordTest, AFilterReadsTheRecordPassedByValue) {
    TqmMsg msg;
    msg.MsgText = QStringLiteral("101|123|7|15|1|");
    const TqmMsgRecordHolder holder(msg);
    EXPECT_TRUE(ReadsMsgText(holder.record()));
    // One changed digit, 123 to 124, makes strcmp differ, which shows that the filter reads the
    // text and does not merely return true.
    msg.MsgText = QStringLiteral("101|124|7|15|1|");
    const TqmMsgRecordHolder other(msg);
    EXPECT_FALSE(ReadsMsgText(other.record()));
}

} // namespace
