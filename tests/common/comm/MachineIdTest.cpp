#include <algorithm>

#include <QRegularExpression>

#include "common/comm/Unit_GetMachineID.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"

using mavu::sysinfo::NetworkAdapter;

namespace {

using MachineIdTest = CommonFixture;

// ---- Machine id ----------------------------------------------------------------------------------

struct MachineIdCase : testsupport::LabelledCase {
    std::optional<QString> variable; ///< "MachineId" before the call
    QString file;                    ///< [MachineID] SerialNo
    QString volume;
    QString expected;
};

class MachineIdSourceTest : public CommonFixture, public testing::WithParamInterface<MachineIdCase> {};

TEST_P(MachineIdSourceTest, TakesTheFirstSourceAndCachesIt) {
    const MachineIdCase& c = GetParam();
    if (c.variable) {
        m_sources->env.insert(QStringLiteral("MachineId"), *c.variable);
    }
    m_sources->machineIdFile = c.file;
    m_sources->volume = c.volume;
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.MachineId, c.expected);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(m_sources->env.contains(QStringLiteral("MachineId")));
    } else {
        EXPECT_EQ(m_sources->env.value(QStringLiteral("MachineId")), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MachineIdSourceTest,
    testing::Values(MachineIdCase{"Variable", QStringLiteral("ENV-ID"), "FILE-ID", "1A2B3C4D", "ENV-ID"},
                    MachineIdCase{"VariableKeepsItsSpaces", QStringLiteral(" ENV-ID "), "FILE-ID", "1A2B3C4D",
                                  " ENV-ID "},
                    MachineIdCase{"BlankVariableTakesTheFile", QStringLiteral("  "), "FILE-ID", "1A2B3C4D", "FILE-ID"},
                    MachineIdCase{"NoVariableTakesTheFile", std::nullopt, "FILE-ID", "1A2B3C4D", "FILE-ID"},
                    MachineIdCase{"NoFileTakesTheVolume", QStringLiteral("  "), "", "1A2B3C4D", "1A2B3C4D"},
                    MachineIdCase{"NothingGivesEmpty", std::nullopt, "", "", ""}),
    testsupport::byLabel);

TEST_F(MachineIdTest, SecondCallFindsTheIdInTheEnvironment) {
    m_sources->machineIdFile = QStringLiteral("FILE-ID");
    EXPECT_EQ(GetMachineIdEx(), QStringLiteral("FILE-ID"));
    m_sources->machineIdFile = QStringLiteral("OTHER");
    EXPECT_EQ(GetMachineIdEx(), QStringLiteral("FILE-ID"));
    EXPECT_EQ(m_sources->machineIdFileReads, 1);
}

TEST_F(MachineIdTest, FailingEnvironmentIsLoggedAndTheFileTaken) {
    m_sources->machineIdFile = QStringLiteral("FILE-ID");
    m_sources->environmentFailure = [](const QString& name) {
        if (name == QLatin1String("MachineId")) {
            throw MavuError(QStringLiteral("environment unreadable"));
        }
    };
    EXPECT_EQ(GetMachineIdEx(), QStringLiteral("FILE-ID"));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("[GetMachineIdEx]  未知错误:environment unreadable")));
}

TEST_F(MachineIdTest, ReadMachineIDFileGivesTheSerial) {
    m_sources->machineIdFile = QStringLiteral("SN-77");
    EXPECT_EQ(ReadMachineIDFile(), QStringLiteral("SN-77"));
}

// ---- Adapters, MAC and IP ------------------------------------------------------------------------

struct AdapterCase : testsupport::LabelledCase {
    std::optional<std::vector<NetworkAdapter>> adapters;
    QString mac;
    QString lanIp;
};

class AdapterWalkTest : public CommonFixture, public testing::WithParamInterface<AdapterCase> {};

TEST_P(AdapterWalkTest, ChoosesTheFirstAddressedAdapterElseArp) {
    m_sources->adapterList = GetParam().adapters;
    m_sources->hostAddresses.insert(QStringLiteral("WS-TEST"), QStringLiteral("192.168.5.9"));
    m_sources->arp.insert(QStringLiteral("192.168.5.9"), QByteArray::fromHex("AABBCCDDEEFF"));
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.MacAddress, GetParam().mac);
    EXPECT_EQ(info.LanIp, GetParam().lanIp);
    EXPECT_EQ(info.ExternalIp, info.LanIp);
    EXPECT_EQ(info.MacMachineId, info.MacAddress + info.MachineId);
}

const QByteArray kMacA = QByteArray::fromHex("00155DA1B2C3");
const QByteArray kMacB = QByteArray::fromHex("0A0B0C0D0E0F");

INSTANTIATE_TEST_SUITE_P(
    Lists, AdapterWalkTest,
    testing::Values(
        AdapterCase{"First", std::vector<NetworkAdapter>{{"eth0", kMacA, "10.1.2.3"}, {"eth1", kMacB, "10.9.9.9"}},
                    "00155DA1B2C3", "10.1.2.3"},
        AdapterCase{"SkipsUnaddressed",
                    std::vector<NetworkAdapter>{{"eth0", kMacA, "0.0.0.0"}, {"eth1", kMacB, "10.9.9.9"}},
                    "0A0B0C0D0E0F", "10.9.9.9"},
        AdapterCase{"NoneAddressedTakesArp",
                    std::vector<NetworkAdapter>{{"eth0", kMacA, "0.0.0.0"}, {"eth1", kMacB, "0.0.0.0"}}, "aabbccddeeff",
                    "0.0.0.0"},
        AdapterCase{"ShortAddressTakesArp",
                    std::vector<NetworkAdapter>{{"tun0", QByteArray::fromHex("0102"), "10.8.0.1"}}, "aabbccddeeff",
                    "10.8.0.1"},
        AdapterCase{"LongAddressIsCut",
                    std::vector<NetworkAdapter>{{"ib0", QByteArray::fromHex("00112233445566778899"), "10.7.0.1"}},
                    "001122334455", "10.7.0.1"},
        AdapterCase{"UnreadableListTakesArp", std::nullopt, "aabbccddeeff", ""}),
    testsupport::byLabel);

TEST_F(MachineIdTest, MacMachineIdIsTwelveCharactersLongerThanTheMachineId) {
    m_sources->env.insert(QStringLiteral("MachineId"), QStringLiteral("M-1"));
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.MacMachineId.size(), info.MachineId.size() + 12);
    EXPECT_EQ(info.MacMachineId, QStringLiteral("00155DA1B2C3M-1"));
}

TEST_F(MachineIdTest, RecordHoldsEverySource) {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.UserName, QStringLiteral("tester"));
    EXPECT_EQ(info.ComputerName, QStringLiteral("WS-TEST"));
    EXPECT_EQ(info.VolumeSerial, QStringLiteral("1A2B3C4D"));
    EXPECT_EQ(info.MachineId, QStringLiteral("1A2B3C4D"));
    EXPECT_EQ(info.CpuId, QStringLiteral("BFEBFBFF000906EA"));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[qmGetComputerInfo]:开始")));
    const auto lines = hostLog();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const HostLogLine& line) {
        return line.level == 5 &&
               QRegularExpression(QStringLiteral("^\\[qmGetComputerInfo\\]:结束,耗时:\\d+\\(毫秒\\)$"))
                   .match(line.text)
                   .hasMatch();
    }));
}

TEST_F(MachineIdTest, AdapterIpAndHostIp) {
    m_sources->adapterList = std::nullopt;
    EXPECT_EQ(GetAdapterIp(), QStringLiteral("0.0.0.0"));
    m_sources->adapterList = std::vector<NetworkAdapter>{{"eth0", kMacA, "0.0.0.0"}};
    EXPECT_EQ(GetAdapterIp(), QString());
    m_sources->adapterList = std::vector<NetworkAdapter>{{"eth0", kMacA, "0.0.0.0"}, {"eth1", kMacB, "10.9.9.9"}};
    EXPECT_EQ(GetAdapterIp(), QStringLiteral("10.9.9.9"));

    EXPECT_EQ(GetHostIp(), QString());
    m_sources->hostAddresses.insert(QStringLiteral("WS-TEST"), QStringLiteral("192.168.5.9"));
    EXPECT_EQ(GetHostIp(), QStringLiteral("192.168.5.9"));
}

TEST_F(MachineIdTest, MacToStrWritesLowerCaseDigits) {
    EXPECT_EQ(MacToStr(QByteArray::fromHex("00AB10CDEF09")), QStringLiteral("00ab10cdef09"));
    m_sources->arp.insert(QStringLiteral("10.0.0.1"), QByteArray::fromHex("AABBCCDDEEFF"));
    EXPECT_EQ(GetMacByArp(QStringLiteral("10.0.0.1")), QByteArray::fromHex("AABBCCDDEEFF"));
}

// ---- External IP ---------------------------------------------------------------------------------

struct ExternalIpCase : testsupport::LabelledCase {
    mavu::tuxws::Library library;
    QString failure;
    QString expected;
    QString logged; ///< the level-0 line written, if any
};

class ExternalIpTest : public CommonFixture, public testing::WithParamInterface<ExternalIpCase> {};

TEST_P(ExternalIpTest, ComesFromTheMiddlewareElseTheAdapter) {
    const ExternalIpCase& c = GetParam();
    mavu::tuxws::setLibrary(c.library, QStringLiteral("203.0.113.7"), c.failure);
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.LanIp, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(info.ExternalIp, c.expected);
    if (!c.logged.isEmpty()) {
        EXPECT_TRUE(hostLogHas(0, c.logged));
    }
    EXPECT_EQ(hostLogHas(2, QStringLiteral("[QmGetRealIp] 退出函数QmGetRealIp, Result:[") + c.expected + "]"),
              c.library != mavu::tuxws::Library::Missing);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, ExternalIpTest,
    testing::Values(ExternalIpCase{"Missing", mavu::tuxws::Library::Missing, "", "10.1.2.3", ""},
                    ExternalIpCase{"Present", mavu::tuxws::Library::Present, "", "203.0.113.7", ""},
                    ExternalIpCase{"EntryMissing", mavu::tuxws::Library::EntryMissing, "", "10.1.2.3",
                                   QStringLiteral("[QmGetRealIp]在wtuxws32.dll没有找到导出函数tpgetrealip，请检查"
                                                  "wtuxws32.dll版本。改取内网IP")},
                    ExternalIpCase{"CallFails", mavu::tuxws::Library::Present, "no route", "10.1.2.3",
                                   QStringLiteral("[QmGetRealIp]获取外网ip出错：no route。改取内网IP")}),
    testsupport::byLabel);

// ---- Processor id --------------------------------------------------------------------------------

TEST_F(MachineIdTest, ProcessorIdIsReadOnceAndCached) {
    TqmComputerInfo first;
    qmGetComputerInfo(first);
    TqmComputerInfo second;
    qmGetComputerInfo(second);
    EXPECT_EQ(second.CpuId, QStringLiteral("BFEBFBFF000906EA"));
    EXPECT_EQ(m_sources->env.value(QStringLiteral("CPUID")), QStringLiteral("BFEBFBFF000906EA"));
    EXPECT_EQ(m_sources->processorReads, 1);
}

TEST_F(MachineIdTest, ProcessorIdVariableIsTakenUntrimmedUnlessBlank) {
    m_sources->env.insert(QStringLiteral("CPUID"), QStringLiteral(" CPU-1 "));
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.CpuId, QStringLiteral(" CPU-1 "));
    EXPECT_EQ(m_sources->processorReads, 0);

    m_sources->env.insert(QStringLiteral("CPUID"), QStringLiteral("   "));
    qmGetComputerInfo(info);
    EXPECT_EQ(info.CpuId, QStringLiteral("BFEBFBFF000906EA"));
}

TEST_F(MachineIdTest, FailingProcessorIdVariableIsLoggedAndTheProcessorRead) {
    m_sources->environmentFailure = [](const QString& name) {
        if (name == QLatin1String("CPUID")) {
            throw MavuError(QStringLiteral("environment unreadable"));
        }
    };
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(info.CpuId, QStringLiteral("BFEBFBFF000906EA"));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("[qmGetComputerInfo]  未知错误:environment unreadable")));
}

struct WmiCase : testsupport::LabelledCase {
    QString className;
    QString property;
    QString condition;
    QString expected;
};

class WmiPropertyTest : public CommonFixture, public testing::WithParamInterface<WmiCase> {};

TEST_P(WmiPropertyTest, AnswersTheProcessorIdOnly) {
    const WmiCase& c = GetParam();
    EXPECT_EQ(GetWMIProperty(c.className, c.property, c.condition), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Queries, WmiPropertyTest,
                         testing::Values(WmiCase{"ProcessorId", "Processor", "ProcessorId", "", "BFEBFBFF000906EA"},
                                         WmiCase{"AnyLetterCase", "processor", "processorid", "", "BFEBFBFF000906EA"},
                                         WmiCase{"OtherProperty", "Processor", "Name", "", ""},
                                         WmiCase{"OtherClass", "BIOS", "SerialNumber", "", ""},
                                         WmiCase{"Condition", "Processor", "ProcessorId", " where DeviceID='CPU1'",
                                                 ""}),
                         testsupport::byLabel);

TEST_F(MachineIdTest, GetProcessorIdAsksForTheProcessorId) {
    m_sources->processor = QStringLiteral("0000000000000001");
    EXPECT_EQ(GetProcessorId(), QStringLiteral("0000000000000001"));
}

} // namespace
