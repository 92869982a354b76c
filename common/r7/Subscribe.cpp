#include "common/r7/Subscribe.h"

#include <QFileInfo>
#include <QThread>

#include "common/r7/R7Sdk.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/middleware/Cipher.h"

namespace {

const QString kSsl = QStringLiteral("SSL");
const QString kSslPass = QStringLiteral("ssl_pass");
constexpr int kCipherKind = 3;
constexpr int kCipherMode = 2;
constexpr int kPlainLength = 16;
constexpr int kKeyLength = 15;

TSubscribe*& moduleSubscribe() {
    static TSubscribe* subscribe = nullptr;
    return subscribe;
}

} // namespace

TSubscribe::TSubscribe(QObject* owner)
    : QObject(owner), ClientName(Login_name + QString::number(quintptr(QThread::currentThreadId()))),
      m_certPwd(DefaultCertPwd()) {
    m_message = NewESBMessage(1);
    m_config = NewConfig();
    m_unpacker = std::make_unique<TBiz2Unpacker>();
    SetConfigFileName(mavu::Settings::hostIniPath());
}

TSubscribe::~TSubscribe() = default;

QString TSubscribe::DefaultCertPwd() {
    return mavu::Settings::read(mavu::Settings::hostIniPath(), kSsl, QStringLiteral("default_ssl_pass")).toString();
}

void TSubscribe::SetConfigFileName(const QString& name) {
    m_configFileName = name;
    if (!QFileInfo::exists(name))
        return;
    const auto read = [&name](const QString& section, const QString& key, const QString& fallback) {
        return mavu::Settings::read(name, section, key, fallback).toString();
    };
    m_certFile = read(kSsl, QStringLiteral("ssl_file"), QStringLiteral("client.pfx"));
    m_certPwd = read(kSsl, kSslPass, DefaultCertPwd());
    m_safeLevel = read(kSsl, QStringLiteral("ssl_level"), QStringLiteral("none")).toLower();
    Servers = read(QStringLiteral("MC"), QStringLiteral("MCADDR"), QString());
    if (m_safeLevel == QLatin1String("ssl"))
        readCertificatePassword(name);
}

void TSubscribe::readCertificatePassword(const QString& file) {
    // The cipher authenticates its texts, so an enciphered password is told from a plain one by deciphering it.
    const QString key = m_certFile.right(kKeyLength);
    bool enciphered = false;
    const QString plain = qmDecryptEx(kCipherKind, key, m_certPwd, kCipherMode, enciphered);
    if (enciphered)
        m_certPwd = plain;
    else if (m_certPwd.size() <= kPlainLength)
        mavu::Settings::write(file, kSsl, kSslPass, qmEncryptEx(kCipherKind, key, m_certPwd, kCipherMode));
}

void TSubscribe::Unsubscribe(const QString& /*name*/) {
    if (!m_connected)
        throw MavuError(QStringLiteral("还未连接上"));
}

void TSubscribe::Disconnect() {
    m_connected = false;
    m_reconnect = false;
}

void SubscribeInitialize() {
    if (!moduleSubscribe())
        moduleSubscribe() = new TSubscribe();
}

void SubscribeFinalize() {
    delete moduleSubscribe();
    moduleSubscribe() = nullptr;
}
