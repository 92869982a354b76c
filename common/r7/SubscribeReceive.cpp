// The subscription client's receiving side: the SDK's connection and subscription callbacks turned into events.
#include "common/r7/Subscribe.h"

#include "common/r7/R7Sdk.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/PackEx.h"

namespace {

constexpr int kKeyWordCount = 10;
constexpr int kTopicLength = 260;
constexpr int kTagAnswerKind = 5;
constexpr int kErrorAnswer = 9997;
constexpr int kTagService = 7;
constexpr int kTagBody = 8;
constexpr int kTagErrorNo = 19;
constexpr int kTagErrorInfo = 20;
const QString kFilterMessageType = QStringLiteral("1000");

QString keyWordName(int i) {
    return QStringLiteral("keyword") + QString::number(i + 1);
}

/// The key words of a subscribed message's filter packet; a lone 0x01 stands for an empty one.
TSubscribe::KeyWordList filterKeyWords(const mavu::r7::IJ4UnPacker& filter) {
    TSubscribe::KeyWordList keyWords;
    for (int i = 0; i < kKeyWordCount; ++i) {
        const QString value = filter.GetStr(keyWordName(i));
        keyWords.append(value == QStringLiteral("\x01") ? QString() : value);
    }
    return keyWords;
}

int columnOf(const mavu::r7::IJ4UnPacker& body, const QString& name) {
    for (int i = 0; i < body.GetColCount(); ++i) {
        if (body.GetColName(i) == name) {
            return i;
        }
    }
    return -1;
}

/// Every field and row of the body in a business packet: texts and raw fields as text fields of their width,
/// integers as integer fields, floats with their scale.
void copyBody(mavu::r7::IJ4UnPacker& body, TBiz2Packer& packer) {
    packer.BeginPack();
    for (int i = 0; i < body.GetColCount(); ++i) {
        const QString name = body.GetColName(i);
        switch (body.GetColType(i)) {
        case 'I':
            packer.AddIntField(name);
            break;
        case 'F':
            packer.AddFloatField(name, body.GetColScale(i));
            break;
        default:
            packer.AddStrField(name, body.GetColWidth(i));
        }
    }
    // Closing the dataset writes the pending row, so only the rows between are added here.
    bool first = true;
    for (body.First(); !body.IsEOF(); body.Next()) {
        if (!first) {
            packer.AddRow();
        }
        first = false;
        for (int i = 0; i < body.GetColCount(); ++i) {
            packer.FieldByName(i)->SetValue(body.GetStrByIndex(i));
        }
    }
    packer.EndPack();
}

/// The body as a name-and-value packet text: the field names, then every row's values.
QString bodyText(mavu::r7::IJ4UnPacker& body) {
    TPackEx pack(true);
    pack.SetRange(body.GetColCount(), body.GetRowCount());
    for (int i = 0; i < body.GetColCount(); ++i) {
        pack.AddField(body.GetColName(i));
    }
    for (body.First(); !body.IsEOF(); body.Next()) {
        for (int i = 0; i < body.GetColCount(); ++i) {
            pack.AddValue(body.GetStrByIndex(i));
        }
    }
    return pack.GetPackText();
}

} // namespace

void TSubscribe::reportError(int code, const QString& text, bool raise) {
    if (OnError) {
        OnError(code, text);
    } else if (raise) {
        throw MavuError(text);
    }
}

void TSubscribe::OnConnected() {
    m_connected = true;
    if (Mode == 2 && OnSubscribed) {
        OnSubscribed(QStringLiteral("MC"));
    }
}

void TSubscribe::OnClosed() {
    if (!m_connected) {
        return;
    }
    if (OnError) {
        m_connected = false;
        OnError(-100, QStringLiteral("连接异常断开"));
        m_reconnect = true;
    }
    if (m_connected && OnDisconnect) {
        OnDisconnect();
    }
}

void TSubscribe::OnReceivedBiz(const char* buffer, int length) {
    if (Mode != 1) {
        return;
    }
    m_message->SetBuffer(buffer, length);
    if (m_message->GetItem(kTagAnswerKind).GetInt(0) == kErrorAnswer) {
        if (m_message->GetItem(kTagService).GetInt(0) != 0) {
            const QString info = m_message->GetItem(kTagErrorInfo).GetString(0);
            QString text = u'[' + m_message->GetItem(kTagService).GetString(0) + QStringLiteral("]服务端错误码(") +
                           m_message->GetItem(kTagErrorNo).GetString(0) + QStringLiteral(")错误信息(") + info + u')';
            if (info == QStringLiteral("无此功能")) {
                text += QStringLiteral("\r\n请检查服务端是否正确配置了此服务！");
            }
            reportError(m_message->GetItem(kTagErrorNo).GetInt(0), text, false);
        }
        return;
    }
    int size = 0;
    const char* body = m_message->GetItem(kTagBody).GetRawData(size, 0);
    deliverAnswer(QByteArray(body, size));
}

void TSubscribe::deliverAnswer(const QByteArray& body) {
    m_unpacker->Open(body.constData(), int(body.size()));
    if (m_unpacker->GetDatasetCount() == 0) {
        reportError(-200, QStringLiteral("接收数据失败，可能是服务端异常"), true);
        return;
    }
    const QString errorNo = m_unpacker->FieldByName(QStringLiteral("error_no"))->GetValue().toString();
    if (m_unpacker->FindField(QStringLiteral("error_no")) && errorNo != QStringLiteral("0")) {
        reportError(errorNo.toInt(), m_unpacker->FieldByName(QStringLiteral("error_info"))->GetValue().toString(),
                    false);
        return;
    }
    const QString data = m_unpacker->FieldByName(QStringLiteral("data"))->GetValue().toString();
    const QString msgType = m_unpacker->FieldByName(QStringLiteral("msgtype"))->GetValue().toString();
    KeyWordList keyWords;
    for (int i = 0; i < kKeyWordCount; ++i) {
        keyWords.append(m_unpacker->FieldByName(keyWordName(i))->GetValue().toString());
    }
    if (OnDataAvalibleRc) {
        if (msgType == kFilterMessageType) {
            TBiz2Packer filter;
            BuildFilterPacket(data, filter);
            TBiz2Unpacker unpacker;
            unpacker.Open(filter.GetPackBuf(), filter.GetPackLen());
            OnDataAvalibleRc(unpacker, msgType, keyWords);
        } else {
            OnDataAvalibleRc(*m_unpacker, msgType, keyWords);
        }
    }
    if (OnDataAvalible) {
        OnDataAvalible(data, msgType, keyWords);
    }
}

void TSubscribe::OnReceived(int subscribeIndex, const char* body, int length, const mavu::r7::RecvData& recvData) {
    if (OnDataAvalibleMc) {
        OnDataAvalibleMc(subscribeIndex, body, length, recvData);
        return;
    }
    const auto filter = NewUnPacker(recvData.filterData, recvData.filterDataLength);
    if (!filter) {
        return;
    }
    const QString topic = fromGbk(recvData.topicName.left(kTopicLength));
    const KeyWordList keyWords = filterKeyWords(*filter);
    const auto message = NewUnPacker(body, length);
    if (!message) {
        return;
    }
    const int dataColumn = columnOf(*message, QStringLiteral("data"));
    QByteArray raw;
    if (dataColumn >= 0 && message->GetColType(dataColumn) == 'R') {
        int size = 0;
        const char* bytes = message->GetRaw(QStringLiteral("data"), size);
        raw = QByteArray(bytes, size);
    }
    if (OnDataAvalibleRc) {
        if (!raw.isEmpty()) {
            m_unpacker->Open(raw.constData(), int(raw.size()));
        } else {
            TBiz2Packer copy;
            copyBody(*message, copy);
            m_unpacker->Open(copy.GetPackBuf(), copy.GetPackLen());
        }
        OnDataAvalibleRc(*m_unpacker, topic, keyWords);
    }
    if (OnDataAvalible) {
        message->First();
        const QString data = dataColumn < 0  ? bodyText(*message)
                             : raw.isEmpty() ? message->GetStrByIndex(dataColumn)
                                             : fromGbk(raw);
        OnDataAvalible(data, topic, keyWords);
    }
}

void TSubscribe::BuildFilterPacket(const QString& text, TBiz2Packer& packer) {
    // Topic "301" is the table topic, whose key word is "1".
    const QString topic = text.section(u'#', 0, 0);
    const QString table = text.section(u'#', 1, 1);
    const QString keyWord = topic == QStringLiteral("301") ? QStringLiteral("1") : topic;
    packer.BeginPack();
    packer.AddStrField(QStringLiteral("vc_table_name"), int(toGbk(table).size()) + 1);
    packer.AddStrField(QStringLiteral("vc_key_word"), int(toGbk(keyWord).size()) + 1);
    packer.FieldByName(QStringLiteral("vc_table_name"))->SetValue(table);
    packer.FieldByName(QStringLiteral("vc_key_word"))->SetValue(keyWord);
    packer.EndPack();
}
