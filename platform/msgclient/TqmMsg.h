#pragma once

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
