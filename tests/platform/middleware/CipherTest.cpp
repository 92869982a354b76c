/*
 * Checks that qmDecryptEx restores what qmEncryptEx made, and only with the same kind, key text,
 * mode and installation. The installation is told by the host path in Settings, so each test
 * points it at a temporary folder before the first call and clears it at the end. A failure shows
 * in one of two ways: the overload with ok returns an empty text and sets ok to false, the one
 * without it throws MavuError.
 */
#include "platform/middleware/Cipher.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"

#include "tests/support/LabelledCase.h"

namespace {

/// A host folder of its own, so that the installation's cipher secret is a fresh one.
class CipherTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works without its
        // folder.
        ASSERT_TRUE(m_host.isValid());
        useHost(m_host);
    }
    void TearDown() override { mavu::Settings::setHostExecutablePath(QString()); }

    static void useHost(const QTemporaryDir& dir) {
        // The file name is the same for every host, so two hosts differ by their folder alone.
        mavu::Settings::setHostExecutablePath(dir.filePath(QStringLiteral("mavuhost.exe")));
    }

    QTemporaryDir m_host;
};

struct RoundTripCase : testsupport::LabelledCase {
    int kind;
    const char* key;
    const char* plain;
};

class CipherRoundTrip : public CipherTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(CipherRoundTrip, DeciphersWhatWasEnciphered) {
    const RoundTripCase& c = GetParam();
    const QString key = QString::fromUtf8(c.key);
    const QString plain = QString::fromUtf8(c.plain);
    const QString text = qmEncryptEx(c.kind, key, plain, 2);
    // Holds for the empty plain text too: its enciphered form is not empty.
    EXPECT_NE(text, plain);
    // Starts as the opposite of the expected result, so the call itself has to set it; the failure
    // tests start with true.
    bool ok = false;
    EXPECT_EQ(qmDecryptEx(c.kind, key, text, 2, ok), plain);
    EXPECT_TRUE(ok);
    EXPECT_EQ(qmDecryptEx(c.kind, key, text, 2), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CipherRoundTrip,
    testing::Values(RoundTripCase{"OperatorPassword", 3, "1001", "40517293"},
                    RoundTripCase{"CertificatePassword", 3, "lient_cert.pfx", "s3cret!"},
                    RoundTripCase{"CounterPassword", 4, "", "123456"}, RoundTripCase{"EmptyPlain", 4, "", ""},
                    RoundTripCase{"ChineseKeyAndText", 3, "证书", "密码含中文和 spaces"},
                    RoundTripCase{"LongText", 4, "", "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop"}),
    testsupport::byLabel);

TEST_F(CipherTest, EveryTextGetsAFreshNonce) {
    const QString first = qmEncryptEx(4, QString(), QStringLiteral("123456"), 2);
    const QString second = qmEncryptEx(4, QString(), QStringLiteral("123456"), 2);
    // Equal input gives different texts, so a password cannot be checked by comparing enciphered
    // texts; it has to be deciphered.
    EXPECT_NE(first, second);
    EXPECT_EQ(qmDecryptEx(4, QString(), second, 2), QStringLiteral("123456"));
}

TEST_F(CipherTest, ShortTextsGiveNinetySixUrlSafeCharacters) {
    // 96 characters of 6 bits carry 72 bytes, a multiple of 3, so no "=" padding is needed.
    const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9_-]{96}$"));
    for (int length = 0; length <= 16; ++length) {
        const QString text = qmEncryptEx(3, QStringLiteral("client.pfx"), QString(length, u'p'), 2);
        EXPECT_TRUE(urlSafe.match(text).hasMatch()) << length << " " << text.toStdString();
    }
    // The length stays at 96 up to 31 one-byte characters and grows from the 32nd on, which
    // matters for any field sized to 96.
    EXPECT_EQ(qmEncryptEx(4, QString(), QString(31, u'p'), 2).size(), 96);
    EXPECT_GT(qmEncryptEx(4, QString(), QString(32, u'p'), 2).size(), 96);
}

struct TamperCase : testsupport::LabelledCase {
    // A plain function pointer, so the lambdas of the cases must not capture anything.
    QString (*change)(const QString& text);
};

QString flipCharacter(const QString& text, qsizetype at) {
    QString changed = text;
    // An "A" becomes "B" and anything else becomes "A", so the character differs in every case.
    // The index must lie within the text.
    changed[at] = changed[at] == u'A' ? u'B' : u'A';
    return changed;
}

class CipherTamper : public CipherTest, public testing::WithParamInterface<TamperCase> {};

TEST_P(CipherTamper, FailsToDecipher) {
    const QString text = GetParam().change(qmEncryptEx(4, QString(), QStringLiteral("123456"), 2));
    bool ok = true;
    EXPECT_EQ(qmDecryptEx(4, QString(), text, 2, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_THROW(qmDecryptEx(4, QString(), text, 2), MavuError);
}

// The text has 96 characters here. Truncated leaves 92 and Extended gives 100, both multiples of
// 4, so a check of the base64 length alone would not catch them. NotBase64 replaces the character
// at index 10 and keeps the length.
INSTANTIATE_TEST_SUITE_P(
    Changes, CipherTamper,
    testing::Values(TamperCase{"NonceChanged", [](const QString& t) { return flipCharacter(t, 3); }},
                    TamperCase{"BoxChanged", [](const QString& t) { return flipCharacter(t, 60); }},
                    TamperCase{"LastCharacterChanged", [](const QString& t) { return flipCharacter(t, t.size() - 1); }},
                    TamperCase{"Truncated", [](const QString& t) { return t.left(t.size() - 4); }},
                    TamperCase{"Extended", [](const QString& t) { return t + QStringLiteral("AAAA"); }},
                    TamperCase{"NotBase64", [](const QString& t) { return t.left(10) + u'*' + t.mid(11); }},
                    TamperCase{"PlainPassword", [](const QString&) { return QStringLiteral("123456"); }},
                    TamperCase{"Empty", [](const QString&) { return QString(); }}),
    testsupport::byLabel);

// Each call differs from the enciphering one in a single argument: the key text, then the kind,
// then the mode.
TEST_F(CipherTest, KindModeAndKeyTextEachSeparateTheTexts) {
    const QString text = qmEncryptEx(3, QStringLiteral("1001"), QStringLiteral("40517293"), 2);
    bool ok = true;
    qmDecryptEx(3, QStringLiteral("1002"), text, 2, ok);
    EXPECT_FALSE(ok);
    qmDecryptEx(4, QStringLiteral("1001"), text, 2, ok);
    EXPECT_FALSE(ok);
    qmDecryptEx(3, QStringLiteral("1001"), text, 1, ok);
    EXPECT_FALSE(ok);
}

TEST_F(CipherTest, AnotherInstallationCannotDecipher) {
    const QString text = qmEncryptEx(4, QString(), QStringLiteral("123456"), 2);
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    useHost(other);
    bool ok = true;
    EXPECT_EQ(qmDecryptEx(4, QString(), text, 2, ok), QString());
    EXPECT_FALSE(ok);
    const QString otherText = qmEncryptEx(4, QString(), QStringLiteral("123456"), 2);

    // Back in the first folder the old text opens again, so its secret was kept and not replaced
    // by the other one; the text made in the other folder fails here in turn.
    useHost(m_host);
    EXPECT_EQ(qmDecryptEx(4, QString(), text, 2, ok), QStringLiteral("123456"));
    EXPECT_TRUE(ok);
    qmDecryptEx(4, QString(), otherText, 2, ok);
    EXPECT_FALSE(ok);
}

} // namespace
