/*
 * Converts messages between the Qt form and the plain C record, driven by two tables of member
 * pointer pairs. Both directions walk the same tables, so a field added to the two structs is
 * carried across only when it also has a row here. Outgoing texts are encoded into buffers the
 * holder owns and the record borrows; incoming texts are copied into new strings.
 */
#include "platform/msgclient/TqmMsg.h"

namespace {

/// The fields of the two forms, side by side.
struct TextField {
    QString TqmMsg::*text;
    const char* TqmMsgRecord::*plain;
};
// A row's index is also the index of its buffer in m_texts, so the two arrays must have the same
// length.
const std::array<TextField, 13> kTextFields = {{
    {&TqmMsg::MsgType, &TqmMsgRecord::MsgType},
    {&TqmMsg::MsgSubType, &TqmMsgRecord::MsgSubType},
    {&TqmMsg::MsgText, &TqmMsgRecord::MsgText},
    {&TqmMsg::MsgTitle, &TqmMsgRecord::MsgTitle},
    {&TqmMsg::MsgDate, &TqmMsgRecord::MsgDate},
    {&TqmMsg::MsgTime, &TqmMsgRecord::MsgTime},
    {&TqmMsg::SendOperator, &TqmMsgRecord::SendOperator},
    {&TqmMsg::SendOperator2, &TqmMsgRecord::SendOperator2},
    {&TqmMsg::MsgCaption, &TqmMsgRecord::MsgCaption},
    {&TqmMsg::MsgFlag, &TqmMsgRecord::MsgFlag},
    {&TqmMsg::Receivers, &TqmMsgRecord::Receivers},
    {&TqmMsg::Receivers2, &TqmMsgRecord::Receivers2},
    {&TqmMsg::MsgExtra, &TqmMsgRecord::MsgExtra},
}};

struct WordField {
    int TqmMsg::*word;
    std::intptr_t TqmMsgRecord::*plain;
};
const std::array<WordField, 7> kWordFields = {{
    {&TqmMsg::MsgNo, &TqmMsgRecord::MsgNo},
    {&TqmMsg::Reserved1, &TqmMsgRecord::Reserved1},
    {&TqmMsg::Reserved2, &TqmMsgRecord::Reserved2},
    {&TqmMsg::Reserved3, &TqmMsgRecord::Reserved3},
    {&TqmMsg::Reserved4, &TqmMsgRecord::Reserved4},
    {&TqmMsg::Reserved5, &TqmMsgRecord::Reserved5},
    {&TqmMsg::Reserved6, &TqmMsgRecord::Reserved6},
}};

} // namespace

TqmMsgRecordHolder::TqmMsgRecordHolder(const TqmMsg& msg) {
    for (size_t i = 0; i < kTextFields.size(); ++i) {
        const QString& text = msg.*kTextFields[i].text;
        // The encoded text is stored before its address is taken; pointing at a temporary would
        // leave the record dangling.
        m_texts[i] = text.toUtf8();
        m_record.*kTextFields[i].plain = text.isEmpty() ? nullptr : m_texts[i].constData();
    }
    for (const WordField& field : kWordFields)
        m_record.*field.plain = msg.*field.word;
}

TqmMsg TqmMsgFromRecord(const TqmMsgRecord& record) {
    TqmMsg msg;
    for (const TextField& field : kTextFields)
        msg.*field.text = QString::fromUtf8(record.*field.plain);
    // Narrows from pointer size to int; a word that came from a TqmMsg returns unchanged.
    for (const WordField& field : kWordFields)
        msg.*field.word = static_cast<int>(record.*field.plain);
    return msg;
}
