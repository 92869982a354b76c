/*
 * Checks what a subscription client reads from the host's ini while it is constructed, and when it
 * writes the SSL password back enciphered. Most cases write an ini, build a client, and compare
 * both the client's plain password and the text left in the file. The ini must exist before the
 * client does, because the settings are taken in the constructor. The last cases cover a missing
 * SDK, a client that never connected, and the module's own client.
 */
#include "common/r7/Subscribe.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

/// A host executable in a temporary folder, so that its ini is "mavuhost.ini" there.
class SubscribeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost.exe")));
    }
    void TearDown() override {
        // Some cases switch the library to Missing; left that way, later constructions would fail.
        mavu::r7::setLibrary(mavu::r7::Library::Present);
        mavu::Settings::setHostExecutablePath(QString());
    }

    QString ini() const { return mavu::Settings::hostIniPath(); }
    // A failed assertion here leaves only this helper, so the calling test still runs on.
    void writeIni(const QByteArray& text) { ASSERT_TRUE(testsupport::writeFile(ini(), text)); }
    // Reads the ini directly, so it shows the stored form and not the deciphered one a client
    // reports.
    QString storedPass() const {
        return mavu::Settings::read(ini(), QStringLiteral("SSL"), QStringLiteral("ssl_pass")).toString();
    }

    QTemporaryDir m_dir;
};

TEST_F(SubscribeTest, WithoutAnIniEveryDefaultStays) {
    TSubscribe subscribe;
    EXPECT_EQ(subscribe.ConfigFileName(), ini());
    EXPECT_EQ(subscribe.SafeLevel(), QStringLiteral("none"));
    EXPECT_EQ(subscribe.CertFile(), QStringLiteral("client.pfx"));
    EXPECT_EQ(subscribe.CertPwd(), QString());
    EXPECT_EQ(subscribe.Servers, QString());
    EXPECT_EQ(subscribe.ConnectTimeOut, 10000);
    EXPECT_TRUE(subscribe.ClientName.startsWith(QStringLiteral("subscribe")));
    // Construction with nothing but defaults must not create the file.
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(SubscribeTest, AnSslPasswordIsStoredEncipheredAndReadBackPlain) {
    writeIni(
        "[SSL]\nssl_level=SSL\nssl_file=certs/workstation-client.pfx\nssl_pass=abc123\n[MC]\nMCADDR=10.0.0.5:9100\n");
    {
        TSubscribe subscribe;
        // The level is normalised to lower case: "SSL" in the ini is reported as "ssl".
        EXPECT_EQ(subscribe.SafeLevel(), QStringLiteral("ssl"));
        EXPECT_EQ(subscribe.CertPwd(), QStringLiteral("abc123"));
        EXPECT_EQ(subscribe.Servers, QStringLiteral("10.0.0.5:9100"));
    }
    const QString stored = storedPass();
    EXPECT_NE(stored, QStringLiteral("abc123"));
    EXPECT_FALSE(testsupport::fileBytes(ini()).contains("abc123"));
    // The rewritten file must be unreadable for group and others.
    EXPECT_EQ(QFile::permissions(ini()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    TSubscribe second;
    EXPECT_EQ(second.CertPwd(), QStringLiteral("abc123"));
    EXPECT_EQ(storedPass(), stored); // deciphered, not enciphered again
}

TEST_F(SubscribeTest, TheEncipheredPasswordBelongsToItsCertificateFile) {
    writeIni("[SSL]\nssl_level=ssl\nssl_file=a.pfx\nssl_pass=abc123\n");
    // Built only for its side effect of replacing the plain password in the ini with the
    // enciphered one.
    TSubscribe{};
    mavu::Settings::write(ini(), QStringLiteral("SSL"), QStringLiteral("ssl_file"), QStringLiteral("b.pfx"));
    const QString stored = storedPass();
    TSubscribe other;
    // Under another key the text is no password of ours and, longer than 16 characters, is used as it stands.
    EXPECT_EQ(other.CertPwd(), stored);
    EXPECT_EQ(storedPass(), stored);
}

// The whole file is compared byte for byte, so a rewrite of any other entry would show up too.
TEST_F(SubscribeTest, WithoutSslThePasswordIsReadAndNeverRewritten) {
    const QByteArray text = "[SSL]\nssl_level=none\nssl_pass=abc123\n";
    writeIni(text);
    TSubscribe subscribe;
    EXPECT_EQ(subscribe.CertPwd(), QStringLiteral("abc123"));
    EXPECT_EQ(testsupport::fileBytes(ini()), text);
}

// The two cases sit on either side of the length limit: 16 characters are enciphered, 17 are
// stored unchanged.
struct PlainPasswordCase : testsupport::LabelledCase {
    const char* password;
    bool enciphered;
};

class PlainPasswordTest : public SubscribeTest, public testing::WithParamInterface<PlainPasswordCase> {};

TEST_P(PlainPasswordTest, APlainPasswordOfAtMostSixteenCharactersIsStoredEncipheredALongerOneAsItStands) {
    const QString password = QString::fromLatin1(GetParam().password);
    writeIni("[SSL]\nssl_level=ssl\nssl_pass=" + password.toLatin1() + '\n');
    TSubscribe subscribe;
    EXPECT_EQ(subscribe.CertPwd(), password);
    EXPECT_EQ(storedPass() != password, GetParam().enciphered);
    // A second client reads whatever the first one left in the file, so both the enciphered and
    // the untouched form must lead back to the same password.
    EXPECT_EQ(TSubscribe().CertPwd(), password);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PlainPasswordTest,
    testing::Values(PlainPasswordCase{{"SixteenCharactersAreEnciphered"}, "sixteen-letters!", true},
                    PlainPasswordCase{{"SeventeenStayAsTheyAre"}, "seventeen-letters", false}),
    testsupport::byLabel);

TEST_F(SubscribeTest, AMissingPasswordTakesTheConfiguredDefault) {
    // There is no ssl_pass entry at all, which is what makes default_ssl_pass count.
    writeIni("[SSL]\nssl_level=none\ndefault_ssl_pass=deploy\n");
    EXPECT_EQ(TSubscribe().CertPwd(), QStringLiteral("deploy"));
}

TEST_F(SubscribeTest, AMissingSdkFailsTheConstruction) {
    mavu::r7::setLibrary(mavu::r7::Library::Missing);
    try {
        TSubscribe subscribe;
        FAIL() << "constructed";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("R7AZA.dll找不到"));
    }
}

TEST_F(SubscribeTest, ANeverConnectedClientCannotUnsubscribe) {
    TSubscribe subscribe;
    EXPECT_FALSE(subscribe.Connected());
    try {
        // Unsubscribing without a connection raises an error instead of being ignored.
        subscribe.Unsubscribe(QString());
        FAIL() << "unsubscribed";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("还未连接上"));
    }
}

TEST_F(SubscribeTest, TheModuleMakesOneClientAndFreesIt) {
    mavu::r7::setLibrary(mavu::r7::Library::Missing);
    // The failed attempt must not block the next one: initialising succeeds as soon as the library
    // is back.
    EXPECT_THROW(SubscribeInitialize(), MavuError);
    mavu::r7::setLibrary(mavu::r7::Library::Present);
    SubscribeInitialize();
    SubscribeFinalize();
    // Finalising again, with the client already freed, has to be harmless.
    SubscribeFinalize();
}

} // namespace
