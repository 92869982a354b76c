#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

#include "common/BizPacket.h"
#include "platform/r7/R7Sdk.h"

/// The subscription client of the middleware's message centre: connection settings (servers, SSL level and
/// certificate), the subscription filter and the events through which received messages would reach its owner.
/// The module creates one at start and frees it at unload, and never connects it: its effects are those of
/// construction (the SDK objects are obtained, the host's ini is read) and of the certificate password's
/// write-back; the receiving side, which only a connection could drive, is not part of the module. The
/// certificate password is never logged.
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

    bool m_connected = false;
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
