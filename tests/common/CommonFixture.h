#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SchemaDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "common/comm/qmComm.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/HostLog.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "platform/sysinfo/SystemSources.h"
#include "platform/tuxws/TuxWs.h"

/// Workstation sources that answer what a test sets; the environment is a map of the fake's own.
class FakeSystemSources : public mavu::sysinfo::SystemSources {
public:
    QString user = QStringLiteral("tester");
    QString computer = QStringLiteral("WS-TEST");
    std::optional<std::vector<mavu::sysinfo::NetworkAdapter>> adapterList = std::vector<mavu::sysinfo::NetworkAdapter>{
        {QStringLiteral("eth0"), QByteArray::fromHex("00155DA1B2C3"), QStringLiteral("10.1.2.3")}};
    QHash<QString, QByteArray> arp;        ///< neighbour table: IPv4 to address bytes
    QHash<QString, QString> hostAddresses; ///< host name to IPv4
    QString volume = QStringLiteral("1A2B3C4D");
    QString processor = QStringLiteral("BFEBFBFF000906EA");
    QString machineIdFile;
    QHash<QString, QString> env;
    /// Thrown by environment() when set (a failing source).
    std::function<void(const QString& name)> environmentFailure;
    int processorReads = 0;
    int volumeReads = 0;
    int machineIdFileReads = 0;

    QString userName() override { return user; }
    QString computerName() override { return computer; }
    std::optional<std::vector<mavu::sysinfo::NetworkAdapter>> adapters() override { return adapterList; }
    QByteArray arpLookup(const QString& ipv4) override { return arp.value(ipv4); }
    QString resolveIpv4(const QString& hostName) override { return hostAddresses.value(hostName); }
    QString volumeSerial() override {
        ++volumeReads;
        return volume;
    }
    QString processorId() override {
        ++processorReads;
        return processor;
    }
    QString machineIdFileSerial() override {
        ++machineIdFileReads;
        return machineIdFile;
    }
    QString environment(const QString& name) override {
        if (environmentFailure) {
            environmentFailure(name);
        }
        return env.value(name);
    }
    void setEnvironment(const QString& name, const QString& value) override { env.insert(name, value); }
    mavu::sysinfo::OsError lastError() override { return {}; }
};

/// One line of the host log.
struct HostLogLine {
    int level = 0;
    QString text;
};

/// A fresh database built from the schema and the base seed (a file, or a clone on the server: TestDatabase),
/// connected as "Z92Database" through the module's own component (qmCommInitialize); a host executable path in a
/// temporary folder (its ini files, its log folder keeping every level, the "MachineID" file); the scripted UI backend;
/// fake workstation sources; operator 1001 logged in; the workstation middleware library absent. Everything is put back
/// in TearDown.
class CommonFixture : public testing::Test {
protected:
    void SetUp() override {
        MAVU_SKIP_WITHOUT_SERVER();
        ASSERT_TRUE(m_dir.isValid());
        m_made.emplace(m_dir.filePath(QStringLiteral("mavu.db")),
                       QStringList{testsupport::schemaFile(QStringLiteral("seed/base.sql"))});
        m_file = m_made->location();
        qputenv("MAVU_DB", m_file.toUtf8());
        mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost.exe")));
        // Every line the module hands over is kept, the trace lines too.
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("HostLog"), QStringLiteral("Level"), 10);
        mavu::host::UiDriver::setBackend(&m_ui);
        auto sources = std::make_unique<FakeSystemSources>();
        m_sources = sources.get();
        mavu::sysinfo::setSources(std::move(sources));
        mavu::memtable::clearAll();
        mavu::Session::setOperator(1001, QStringLiteral("tester"));
        qmCommInitialize();
    }

    void TearDown() override {
        qmCommFinalize();
        mavu::Session::clear();
        mavu::memtable::clearAll();
        mavu::sysinfo::setSources(nullptr);
        mavu::host::UiDriver::setBackend(nullptr);
        mavu::host::HostLog::setLibrary(mavu::host::HostLog::Library::Present);
        mavu::tuxws::setLibrary(mavu::tuxws::Library::Missing);
        TQMDataBase::setConnectFailure(QString());
        mavu::Settings::setHostExecutablePath(QString());
        qunsetenv("MAVU_DB");
    }

    /// The connection of the module's database component.
    mavu::sql::Database& database() { return TQMDataBase::find(GetMainDatabaseName())->database(); }
    /// Runs a statement directly on the database.
    void execute(const QString& sql) { database().execute(sql.toStdString()); }
    /// The rows of a select, each its fields joined by '|'.
    QStringList rows(const QString& sql) {
        const mavu::sql::ResultSet result = database().query(sql.toStdString());
        QStringList lines;
        for (size_t r = 0; r < result.rowCount(); ++r) {
            QStringList fields;
            for (size_t c = 0; c < result.columnCount(); ++c) {
                fields.append(mavu::sql::cellString(result, r, c));
            }
            lines.append(fields.join(QLatin1Char('|')));
        }
        return lines;
    }
    /// Logs `operatorNo` in; the cached tables are read again for him.
    void login(int operatorNo) {
        mavu::Session::setOperator(operatorNo, QStringLiteral("op%1").arg(operatorNo));
        mavu::memtable::clearAll();
    }
    /// Fixes the database server's clock (sysdate).
    void setServerClock(const QDateTime& now) {
        database().setClock([now] { return now; });
    }

    /// The lines written to the host log so far today.
    std::vector<HostLogLine> hostLog() const {
        std::vector<HostLogLine> lines;
        QFile file(mavu::host::HostLog::dayFile(QDate::currentDate()));
        if (!file.open(QIODevice::ReadOnly)) {
            return lines;
        }
        // "hh:mm:ss.zzz <tab> level <tab> module text <tab> text"
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QList<QByteArray> parts = raw.split('\t');
            if (parts.size() >= 4) {
                lines.push_back({parts[1].toInt(), QString::fromUtf8(parts.mid(3).join('\t'))});
            }
        }
        return lines;
    }
    /// The position of the first host-log line of that level and text, -1 when there is none.
    int logIndex(int level, const QString& text) const {
        const std::vector<HostLogLine> lines = hostLog();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].level == level && lines[i].text == text) {
                return int(i);
            }
        }
        return -1;
    }
    /// True when the host log holds a line of that level and text.
    bool hostLogHas(int level, const QString& text) const { return logIndex(level, text) >= 0; }

    /// Sets (or, with no value, removes) the global row of a parameter; `orgFlag` is its per-organisation mark.
    /// The cached tables are dropped so that the next read sees it.
    void setParameter(int number, const std::optional<QString>& value, const QString& orgFlag = QStringLiteral("0")) {
        execute(QStringLiteral("delete from tsysparameter where l_serial_no = %1").arg(number));
        if (value) {
            execute(
                QStringLiteral("insert into tsysparameter (l_serial_no, vc_value, c_org_flag) values (%1, '%2', '%3')")
                    .arg(number)
                    .arg(*value, orgFlag));
        }
        mavu::memtable::clearAll();
    }

    QTemporaryDir m_dir;
    std::optional<testsupport::TestDatabase> m_made;
    QString m_file; ///< the database's connection description
    mavu::host::ScriptedUiBackend m_ui;
    FakeSystemSources* m_sources = nullptr;
};
