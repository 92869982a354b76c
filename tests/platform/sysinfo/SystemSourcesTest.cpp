/*
 * Checks what the Linux sources report about the machine: by form alone where the value depends on
 * the host, and by exact value where the test sets it up itself. The replaceable global source is
 * tested with a fake, and the ARP table parser with a fixed text, so neither depends on the
 * network. The environment, the host executable path and the installed sources belong to the whole
 * process, so a test that changes one of them puts it back.
 */
#include "platform/sysinfo/SystemSources.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/base/Settings.h"
#include "tests/support/LabelledCase.h"

namespace {

using namespace mavu::sysinfo;

// The anchored pattern has to cover the whole text: nine hex digits fail [0-9A-F]{8}, where a
// plain search would find eight of them.
bool matches(const QString& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).match(text).hasMatch();
}

TEST(LinuxSystemSourcesTest, NamesThisMachineAndItsUser) {
    LinuxSystemSources os;
    EXPECT_FALSE(os.computerName().isEmpty());
    EXPECT_FALSE(os.userName().isEmpty());
}

TEST(LinuxSystemSourcesTest, VolumeSerialIsEightUpperCaseHexDigits) {
    // The width is fixed, so a small serial has to keep its leading zeros.
    EXPECT_TRUE(matches(LinuxSystemSources().volumeSerial(), "[0-9A-F]{8}"));
}

TEST(LinuxSystemSourcesTest, ProcessorIdIsSixteenUpperCaseHexDigits) {
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_TRUE(matches(LinuxSystemSources().processorId(), "[0-9A-F]{16}"));
#else
    GTEST_SKIP() << "no CPUID instruction";
#endif
}

TEST(LinuxSystemSourcesTest, AdaptersHaveSixByteAddressesAndDottedIps) {
    // A list without adapters passes, as the loop then checks nothing. An absent list stops the
    // test before it is dereferenced.
    const auto adapters = LinuxSystemSources().adapters();
    ASSERT_TRUE(adapters.has_value());
    for (const NetworkAdapter& adapter : *adapters) {
        EXPECT_NE(adapter.name, QStringLiteral("lo"));
        // The address is raw bytes, not hex text, so a full one has size 6. An empty one is
        // accepted too.
        EXPECT_TRUE(adapter.mac.size() == 6 || adapter.mac.isEmpty()) << adapter.name.toStdString();
        EXPECT_TRUE(matches(adapter.ipv4, R"(\d{1,3}(\.\d{1,3}){3})")) << adapter.ipv4.toStdString();
    }
}

TEST(LinuxSystemSourcesTest, ResolvesHostNames) {
    LinuxSystemSources os;
    EXPECT_EQ(os.resolveIpv4(QStringLiteral("localhost")), QStringLiteral("127.0.0.1"));
    // The top-level name invalid is reserved for names that do not exist, so this lookup fails
    // with or without a network. The failure shows as an empty text.
    EXPECT_TRUE(os.resolveIpv4(QStringLiteral("no-such-host.invalid")).isEmpty());
}

TEST(LinuxSystemSourcesTest, EnvironmentIsSetAndRead) {
    LinuxSystemSources os;
    const QString name = QStringLiteral("MAVU_SYSINFO_TEST");
    // An unset variable reads as empty. The name must not be in use when the test starts, or this
    // check fails.
    EXPECT_TRUE(os.environment(name).isEmpty());
    os.setEnvironment(name, QStringLiteral("  AB12 "));
    EXPECT_EQ(os.environment(name), QStringLiteral("  AB12 "));
    // Reading past the object shows that the value went into the process's own environment, with
    // its blanks kept.
    EXPECT_EQ(qgetenv("MAVU_SYSINFO_TEST"), QByteArray("  AB12 "));
    qunsetenv("MAVU_SYSINFO_TEST");
}

TEST(LinuxSystemSourcesTest, LastErrorIsTheThreadsErrno) {
    // Set directly before the call, because library calls in between may overwrite errno.
    errno = ENOENT;
    const OsError error = LinuxSystemSources().lastError();
    EXPECT_EQ(error.code, ENOENT);
    EXPECT_EQ(error.text, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

struct MachineIdCase : testsupport::LabelledCase {
    const char* content; ///< nullptr: no file
    const char* serial;
};

class MachineIdFileTest : public testing::TestWithParam<MachineIdCase> {
protected:
    // Each test gets an empty directory as the host's own. The file mavuhost is never created
    // there: its path alone tells where to look.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost")));
    }
    // The path outlives the test, while the directory is deleted with the fixture. Without this,
    // later tests would look in a directory that is gone.
    void TearDown() override { mavu::Settings::setHostExecutablePath(QString()); }

    QTemporaryDir m_dir;
};

TEST_P(MachineIdFileTest, ReadsSerialNoBesideTheHost) {
    if (GetParam().content) {
        // The file closes at the end of this block, which writes its buffer out before the serial
        // is read.
        QFile file(m_dir.filePath(QStringLiteral("MachineID")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    EXPECT_EQ(LinuxSystemSources().machineIdFileSerial(), QString::fromLatin1(GetParam().serial));
}

// SerialWithComma is there because Qt's INI reader takes an unquoted AB,CD for a list of two. The
// other section and the absent file both give an empty serial, not an error.
INSTANTIATE_TEST_SUITE_P(Files, MachineIdFileTest,
                         testing::Values(MachineIdCase{{"SerialNo"}, "[MachineID]\nSerialNo=M-0042\n", "M-0042"},
                                         MachineIdCase{{"SerialWithComma"}, "[MachineID]\nSerialNo=AB,CD\n", "AB,CD"},
                                         MachineIdCase{{"OtherSection"}, "[Other]\nSerialNo=M-0042\n", ""},
                                         MachineIdCase{{"NoFile"}, nullptr, ""}),
                         testsupport::byLabel);

/// A fake that answers with fixed names and counts on the Linux sources for the rest.
class FakeSources : public LinuxSystemSources {
public:
    QString computerName() override { return QStringLiteral("WS-FAKE"); }
    QString volumeSerial() override { return QStringLiteral("0A1B2C3D"); }
};

TEST(SourcesTest, AFakeReplacesTheLinuxSourcesUntilReset) {
    setSources(std::make_unique<FakeSources>());
    EXPECT_EQ(sources().computerName(), QStringLiteral("WS-FAKE"));
    EXPECT_EQ(sources().volumeSerial(), QStringLiteral("0A1B2C3D"));
    // Null brings the Linux sources back. It takes both casts to show it: the fake derives from
    // LinuxSystemSources, so the first would also pass with the fake still installed.
    setSources(nullptr);
    EXPECT_NE(dynamic_cast<LinuxSystemSources*>(&sources()), nullptr);
    EXPECT_EQ(dynamic_cast<FakeSources*>(&sources()), nullptr);
    EXPECT_EQ(sources().computerName(), LinuxSystemSources().computerName());
}

const char* const kArpTable = "IP address       HW type     Flags       HW address            Mask     Device\n"
                              "192.0.2.1        0x1         0x2         02:fc:00:00:00:05     *        eth0\n"
                              "192.0.2.10       0x1         0x2         aa:bb:cc:dd:ee:ff     *        eth0\n"
                              "192.0.2.20       0x1         0x0         00:00:00:00:00:00     *        eth0\n"
                              "192.0.2.30       0x1         0x2         aa:bb:cc:dd:ee        *        eth0\n"
                              "192.0.2.40       0x1         0x6         01:02:03:04:05:06     *        eth1\n";

struct ArpCase : testsupport::LabelledCase {
    const char* ip;
    QByteArray mac;
};

class ArpTableTest : public testing::TestWithParam<ArpCase> {};

TEST_P(ArpTableTest, FindsCompleteEntriesOnly) {
    EXPECT_EQ(parseArpTable(QString::fromLatin1(kArpTable), QString::fromLatin1(GetParam().ip)), GetParam().mac);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ArpTableTest,
    testing::Values(ArpCase{{"Complete"}, "192.0.2.1", QByteArray::fromHex("02fc00000005")},
                    ArpCase{{"LongerAddressIsAnotherEntry"}, "192.0.2.10", QByteArray::fromHex("aabbccddeeff")},
                    ArpCase{{"IncompleteEntry"}, "192.0.2.20", {}}, ArpCase{{"MalformedAddress"}, "192.0.2.30", {}},
                    ArpCase{{"PermanentEntry"}, "192.0.2.40", QByteArray::fromHex("010203040506")},
                    ArpCase{{"NotListed"}, "192.0.2.2", {}}, ArpCase{{"HeaderIsNoEntry"}, "IP", {}}),
    testsupport::byLabel);

} // namespace
