/*
 * Checks that a row changed and announced by one process reaches another process's cache only once
 * that process polls. The test reads fund 1, starts its own binary as the second host on the same
 * database file, and reads again before and after pollRefresh. The child must finish first,
 * because its exit code tells whether its own update took effect.
 */
#include <cstdio>
#include <exception>

#include <QCoreApplication>
#include <QProcess>

#include "CrossHostChild.h"
#include "MemtableFixture.h"
#include "platform/base/Session.h"
#include "platform/memtable/Tabmem.h"

int runCrossHostChild(const QString& databaseFile) {
    try {
        TQMDataBase database;
        database.SetDataBaseName(QStringLiteral("Z92Database"));
        database.SetFileName(databaseFile);
        mavu::Session::setOperator(1002, QStringLiteral("second"));
        // Loads the row into this process's cache first, so that the final read proves the refresh
        // replaced an old copy.
        FundInfoA(1);
        mavu::sql::Binds binds;
        binds.set("name", mavu::sql::Value::fromVariant(kChildFundName));
        database.database().execute("update tfundinfo set vc_fund_name = :name where l_fund_id = 1", &binds);
        RefreshTabmem(QStringLiteral("tfundinfo|3|1"));
        return FundInfoA(1).vc_fund_name == kChildFundName ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

namespace {

using CrossHostTest = MemtableFixture;

TEST_F(CrossHostTest, ChangeAnnouncedByAnotherHostShowsAfterThePoll) {
    EXPECT_EQ(FundInfoA(1).vc_fund_name, QStringLiteral("fund one"));

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument), m_file});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    EXPECT_EQ(FundInfoA(1).vc_fund_name, QStringLiteral("fund one")) << "the cache answers until the poll";
    mavu::memtable::pollRefresh();
    EXPECT_EQ(FundInfoA(1).vc_fund_name, kChildFundName);
}

} // namespace
