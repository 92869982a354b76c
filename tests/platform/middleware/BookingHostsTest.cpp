// Sixteen hosts of their own (processes with their own connection and service bus) book on one database at once:
// a unit that may not overdraw gives no more than it holds, and one pending entry is passed once.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "platform/middleware/CashServices.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/common/CommonFixture.h"
#include "tests/platform/middleware/BookingHost.h"
#include "tests/platform/middleware/ServiceCalls.h"

namespace {

constexpr int kHosts = 16;

class BookingHostsTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        if (IsSkipped())
            return;
        loadServiceRows(database());
    }

    /// Every host sends the same call as `operatorNo` at once; the numbers of calls that succeeded and of those
    /// refused with `refusal` (any other refusal fails the test).
    std::pair<int, int> atOnce(int operatorNo, const char* service, const Fields& fields, const QString& refusal) {
        std::vector<std::unique_ptr<QProcess>> hosts;
        for (int h = 0; h < kHosts; ++h) {
            hosts.push_back(std::make_unique<QProcess>());
            hosts.back()->start(QCoreApplication::applicationFilePath(),
                                {QString::fromLatin1(kBookingHostArgument), m_file, QString::number(operatorNo),
                                 QString::fromLatin1(service), packetOf(fields)});
        }
        for (const auto& host : hosts) {
            while (!host->canReadLine() && host->waitForReadyRead(60000)) {
            }
            EXPECT_EQ(host->readLine().trimmed(), "ready") << host->readAllStandardError().toStdString();
        }
        // The line goes out now, not when the test next waits on that host.
        for (const auto& host : hosts) {
            host->write("go\n");
            EXPECT_TRUE(host->waitForBytesWritten(60000));
            host->closeWriteChannel();
        }
        int passed = 0;
        int refused = 0;
        for (const auto& host : hosts) {
            EXPECT_TRUE(host->waitForFinished(120000));
            EXPECT_EQ(host->exitCode(), 0) << host->readAllStandardError().toStdString();
            const QString line = QString::fromUtf8(host->readAllStandardOutput()).trimmed();
            if (line.section(u'\t', 0, 0).toInt() >= 0) {
                ++passed;
            } else {
                EXPECT_EQ(line.section(u'\t', 1).toStdString(), refusal.toStdString());
                ++refused;
            }
        }
        return {passed, refused};
    }
};

// Unit 11 may not overdraw and holds 1,000.00; each host transfers 100.01 of it to unit 12: nine fit.
TEST_F(BookingHostsTest, HostsTransferringFromOneUnitAtOnceNeverOverdrawIt) {
    execute(QStringLiteral("update tassetday set en_current_cash = 1000 where l_asset_id = 11"));
    const auto [passed, refused] = atOnce(1001, "svc_move_asset", transfer(11, 12, QStringLiteral("100.01")),
                                          QStringLiteral("美股单元的可用金额不足,不允许操作"));
    EXPECT_EQ(passed, 9);
    EXPECT_EQ(refused, kHosts - 9);
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id, en_current_cash from tassetday where l_asset_id in (11, 12) "
                                  "order by l_asset_id")),
              (QStringList{QStringLiteral("11|99.91"), QStringLiteral("12|180000900.09")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*), sum(en_occur_balance) from tcashbusiness where vc_busin_opflag = "
                                  "'107'")),
              QStringList{QStringLiteral("9|900.09")});
}

// Operator 1001's futures margin increase of 10 on unit 13 waits for review; every host passes it as 1003 at once:
// it is passed once and booked once.
TEST_F(BookingHostsTest, ReviewersPassingOneEntryAtOnceBookItOnce) {
    setParameter(30206, QStringLiteral("1"));
    registerCashServices();
    QString reply;
    ASSERT_GE(ServiceRegistry::instance().call(QString(), QStringLiteral("svc_change_ast"),
                                               packetOf(cash("108", 13, QStringLiteral("10"))), reply),
              0)
        << reply.toStdString();
    unregisterCashServices();
    QString businNo;
    TqmPackage(reply).GetItem(QStringLiteral("l_busin_no"), businNo);
    const auto [passed, refused] = atOnce(1003, "svc_change_ast", cashReview(businNo, "3"),
                                          QStringLiteral("业务[%1]不是未复核的记录,不能复核").arg(businNo));
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(refused, kHosts - 1);
    EXPECT_EQ(rows(QStringLiteral("select en_current_cash, en_frozen_balance, en_futures_balance from tassetday "
                                  "where l_asset_id = 13")),
              QStringList{QStringLiteral("100|40|2010")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcurrents where l_busin_no = ") + businNo),
              QStringList{QStringLiteral("1")});
}

} // namespace
