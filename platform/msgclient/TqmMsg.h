#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include <QByteArray>
#include <QString>

/// The host message record: thirteen texts and seven integer words, in the order of the record.
/// A sender starts from an empty record and fills what its message needs; `Receivers` is one operator
/// number or "-1" for every operator. `MsgNo`, the reserved words and `MsgExtra` are the message
/// client's own: senders leave them 0 and empty.
struct TqmMsg {
    int MsgNo = 0;
    QString MsgType;
    QString MsgSubType;
    QString MsgText;
    QString MsgTitle;
    QString MsgDate;
    QString MsgTime;
    QString SendOperator;
    QString SendOperator2;
    QString MsgCaption;
    QString MsgFlag;
    QString Receivers;
    QString Receivers2;
    int Reserved1 = 0;
    int Reserved2 = 0;
    int Reserved3 = 0;
    int Reserved4 = 0;
    QString MsgExtra;
    int Reserved5 = 0;
    int Reserved6 = 0;
};

/// The record as it crosses a C boundary (the module's exported message-right filters take it by value):
/// twenty words in the field order of TqmMsg, word 0 first, each text a zero-terminated UTF-8 string that
/// the caller keeps alive for the call, nullptr for an empty text. On a 32-bit build these are the
/// record's 80 bytes.
struct TqmMsgRecord {
    std::intptr_t MsgNo;
    const char* MsgType;
    const char* MsgSubType;
    const char* MsgText;
    const char* MsgTitle;
    const char* MsgDate;
    const char* MsgTime;
    const char* SendOperator;
    const char* SendOperator2;
    const char* MsgCaption;
    const char* MsgFlag;
    const char* Receivers;
    const char* Receivers2;
    std::intptr_t Reserved1;
    std::intptr_t Reserved2;
    std::intptr_t Reserved3;
    std::intptr_t Reserved4;
    const char* MsgExtra;
    std::intptr_t Reserved5;
    std::intptr_t Reserved6;
};
static_assert(std::is_standard_layout_v<TqmMsgRecord> && std::is_trivially_copyable_v<TqmMsgRecord>,
              "the record crosses a C boundary by value");
static_assert(sizeof(TqmMsgRecord) == 20 * sizeof(void*), "the record is twenty words");
static_assert(sizeof(void*) != 4 || sizeof(TqmMsgRecord) == 80, "80 bytes on a 32-bit build");

/// A message as the plain record, together with the texts the record points to; it cannot be copied, so
/// that the pointers stay valid while it lives.
class TqmMsgRecordHolder {
public:
    explicit TqmMsgRecordHolder(const TqmMsg& msg);
    TqmMsgRecordHolder(const TqmMsgRecordHolder&) = delete;
    TqmMsgRecordHolder& operator=(const TqmMsgRecordHolder&) = delete;

    const TqmMsgRecord& record() const { return m_record; }

private:
    std::array<QByteArray, 13> m_texts;
    TqmMsgRecord m_record{};
};

/// The message a plain record holds; a null text reads as empty.
TqmMsg TqmMsgFromRecord(const TqmMsgRecord& record);
