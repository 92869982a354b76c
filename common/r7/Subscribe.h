#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "common/r7/BizPacket.h"
#include "platform/r7/R7Sdk.h"

/// The subscription client of the middleware's message centre: connection settings (servers, SSL level and
/// certificate), the subscription filter and the events through which received messages would reach its owner.
/// The module creates one at start and frees it at unload, and never connects it: its effects are those of
/// construction (the SDK objects are obtained, the host's ini is read) and of the certificate password's
/// write-back. The SDK's connection and subscription callbacks reach the component through the On... handlers
/// below, which turn what arrives into the component's events. The certificate password is never logged.
class TSubscribe : public QObject {
public:
    /// Raises "R7AZA.dll找不到" (or the missing factory's text) when the SDK cannot be used.
    explicit TSubscribe(QObject* owner = nullptr);
    ~TSubscribe() override;

    int ConnectTimeOut = 10000;
    QString Publisher;
    QString Subscriber;
    QString McLog;
    QString Login_name = QStringLiteral("subscribe");
    QString Servers;
    QString MsgType;
    QStringList KeyWords = QStringList(10, QString()); ///< KeyWord1 ... KeyWord10
    QString ClientName;
    /// 1 request/answer, 2 message-centre subscription (the constructor's choice).
    int Mode = 2;

    using KeyWordList = QStringList; ///< KeyWord1 ... KeyWord10 of a received message
    std::function<void(const QString& data, const QString& msgType, const KeyWordList& keyWords)> OnDataAvalible;
    std::function<void(TBizUnpacker& data, const QString& msgType, const KeyWordList& keyWords)> OnDataAvalibleRc;
    std::function<void(int subscribeIndex, const char* data, int length, const mavu::r7::RecvData& recvData)>
        OnDataAvalibleMc;
    std::function<void(int errCode, const QString& errMsg)> OnError;
    std::function<void(const QString& msgType)> OnSubscribed;
    std::function<void()> OnDisconnect;

    /// Connection callback, position 2: the connection is up.
    void OnConnected();
    /// Connection callback, position 3: the connection closed.
    void OnClosed();
    /// Connection callback, position 6: an answer in request/answer mode (other modes ignore it). An error
    /// answer (tag 5 holding 9997) or a body whose error_no is not "0" goes to OnError; an empty body too
    /// (-200), raised as MavuError when no OnError is assigned.
    void OnReceivedBiz(const char* buffer, int length);
    /// Subscription callback, position 0: a message published on a subscribed topic.
    void OnReceived(int subscribeIndex, const char* body, int length, const mavu::r7::RecvData& recvData);

    /// The filter packet of "topic#table": vc_table_name and vc_key_word, one row (topic "301": the table and
    /// "1"; other topics: the second part and the topic).
    static void BuildFilterPacket(const QString& text, TBiz2Packer& packer);

    bool ReconnectNeeded() const { return m_reconnect; }

    QString SafeLevel() const { return m_safeLevel; }
    void SetSafeLevel(const QString& value) { m_safeLevel = value; }
    QString CertFile() const { return m_certFile; }
    void SetCertFile(const QString& value) { m_certFile = value; }
    QString CertPwd() const { return m_certPwd; }
    void SetCertPwd(const QString& value) { m_certPwd = value; }
    QString ConfigFileName() const { return m_configFileName; }
    /// Stores the name and, when the file exists, reads [SSL] ssl_file, ssl_pass, ssl_level and [MC] MCADDR.
    /// With ssl_level "ssl" an enciphered ssl_pass is deciphered in memory, and a plain one of at most 16
    /// characters stays in use while its enciphered form replaces it in the file.
    void SetConfigFileName(const QString& name);

    bool Connected() const { return m_connected; }
    /// Raises "还未连接上" when not connected.
    void Unsubscribe(const QString& name);
    /// Leaves the connected state.
    void Disconnect();

    /// The certificate password used when the ini gives none: [SSL] default_ssl_pass of the host's ini.
    static QString DefaultCertPwd();

private:
    void readCertificatePassword(const QString& file);
    /// OnError when assigned; else the text is raised when `raise`.
    void reportError(int code, const QString& text, bool raise);
    void deliverAnswer(const QByteArray& body);

    bool m_connected = false;
    bool m_reconnect = false;
    QString m_safeLevel = QStringLiteral("none");
    QString m_certFile = QStringLiteral("client.pfx");
    QString m_certPwd;
    QString m_configFileName;
    std::shared_ptr<mavu::r7::IESBMessage> m_message;
    std::shared_ptr<mavu::r7::IConfigInterface> m_config;
    std::unique_ptr<TBiz2Unpacker> m_unpacker;
};

/// The module's one subscription client, made at module start and freed at unload.
void SubscribeInitialize();
void SubscribeFinalize();
