/*
 * Exercises the instance move service through the registry, from the text request to the resulting
 * holding tables. Each test sends details as pipe-separated records and reads failures back as
 * "index|message" entries of the reply. It then compares the instance and combi tables with the
 * fixture's state, because a refused detail must leave its holdings untouched while the others are
 * still carried out. The service is registered for the duration of one test.
 */
#include "platform/middleware/InstanceMoveServices.h"

#include <gtest/gtest.h>

#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/basedata/brokers/holdings/HoldingsFixture.h"

namespace {

class InstanceMoveServiceTest : public HoldingsFixture {
protected:
    // The fixture is set up before the service is registered, and TearDown() reverses this, so the
    // service is never registered without the fixture's environment.
    void SetUp() override {
        HoldingsFixture::SetUp();
        registerInstanceMoveServices();
    }
    void TearDown() override {
        unregisterInstanceMoveServices();
        HoldingsFixture::TearDown();
    }

    /// Calls the service for fund 1 with the records; the reply packet.
    TqmPackage move(const QStringList& records, int result = 0) {
        TqmPackage request;
        request.Add(QStringLiteral("l_fund_id"), 1);
        // The count tells how many vc_record_N entries follow. They are numbered from 0, and the
        // same numbers come back in the failure messages.
        request.Add(QStringLiteral("l_move_count"), int(records.size()));
        request.Add(QStringLiteral("l_operator_no"), 1001);
        request.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("207"));
        request.Add(QStringLiteral("vc_memo"), QStringLiteral("实例持仓划转"));
        for (int i = 0; i < records.size(); ++i) {
            request.Add(QStringLiteral("vc_record_%1").arg(i), records[i]);
        }
        QString reply;
        // The expected result is the return code of the whole call. Refused details keep it at 0
        // and show up only in the reply.
        EXPECT_EQ(
            ServiceRegistry::instance().call(QString(), QStringLiteral("svc_mavu_insmove"), request.GetText(), reply),
            result);
        return TqmPackage(reply);
    }

    // Rows at zero are left out, so a holding that was moved away completely would vanish from the
    // result.
    QStringList instanceRows() {
        return rows(QStringLiteral("select l_batch_serial_no, l_basecombi_id, vc_inter_code, l_current_amount, "
                                   "en_begin_invest from tinstancestock where l_current_amount > 0 order by 1, 2, 3"));
    }
    QStringList combiRows() {
        return rows(QStringLiteral("select l_basecombi_id, vc_inter_code, l_current_amount from tunitstock order by "
                                   "1, 2"));
    }
};

// The record starts with the source instance and combi and ends with the target instance, the
// target combi and the quantity. Its 12.5 plays no part in the cost: 50 units move 500, which is
// 10 each.
const char* const kS1To2 = "1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|50";
const char* const kSRTooMany = "1|101|H2|T2|SR|1|0-指定价|4100|c|2|101|10";
const char* const kS1ToCombi102 = "1|101|H1|T1|S1|1|2-最新价|12.5|1|2|102|10";

// The two valid S1 moves draw on the same source in one request: 100 - 50 - 10 leaves 40 units,
// and 1800 - 500 - 100 leaves 1200. Instance 2 goes from 30 units at 360 to 80 at 860.
TEST_F(InstanceMoveServiceTest, EachDetailMovesAtCostAndARefusedOneIsReportedByItsIndex) {
    const TqmPackage reply = move({QString::fromUtf8(kS1To2), QString::fromUtf8(kSRTooMany),
                                   QString::fromUtf8(kS1ToCombi102), QStringLiteral("1|101|H1")});
    // Starts at -1, so that a count which was never read cannot pass for a result.
    int errors = -1;
    ASSERT_TRUE(reply.GetItem(QStringLiteral("ErrCount"), errors));
    EXPECT_EQ(errors, 2);
    QString first;
    QString second;
    reply.GetItem(QStringLiteral("vc_record_0"), first);
    reply.GetItem(QStringLiteral("vc_record_1"), second);
    // The prefix is the position of the detail in the request, not of the failure in the reply.
    // The second failure therefore carries 3, for the record that breaks off after three fields.
    EXPECT_EQ(first, u"1|可划数量不足");
    EXPECT_EQ(second, u"3|划转明细格式有误");
    // Instance 1's S1 (I 2000 over C + S = 200) gives up 10 a unit: 500 for 50, 100 for 10, so its unit cost stays.
    // The target's holding cost grows by the same amounts; the refused futures row is untouched.
    EXPECT_EQ(instanceRows(),
              QStringList({"1|101|S1|40|1200", "1|101|SR|4|400000", "2|101|S1|80|860", "2|102|S1|10|100"}));
    // Only the move into combi 102 moves the combi holdings.
    EXPECT_EQ(combiRows(), QStringList({"101|S1|490", "101|SR|10", "102|S1|10"}));
}

TEST_F(InstanceMoveServiceTest, AMoveBeyondTheUnfrozenQuantityOrFromNoHoldingIsRefused) {
    // 91 is less than the 100 units held, so its refusal shows that the unfrozen part is the
    // limit. The other two records cover a source without a holding and a quantity of zero.
    const TqmPackage reply = move({QStringLiteral("1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|91"),
                                   QStringLiteral("3|201|H1|T1|S1|1|2-最新价|12.5|1|2|101|1"),
                                   QStringLiteral("1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|0")});
    QStringList failures;
    for (int j = 0; j < 3; ++j) {
        QString record;
        reply.GetItem(QStringLiteral("vc_record_%1").arg(j), record);
        failures.append(record);
    }
    EXPECT_EQ(failures, QStringList({"0|可划数量不足", "1|源实例持仓不存在", "2|划转数量[0]有误"}));
    EXPECT_EQ(instanceRows(), QStringList({"1|101|S1|100|1800", "1|101|SR|4|400000", "2|101|S1|30|360"}));
}

TEST_F(InstanceMoveServiceTest, AnOperatorWithoutTheGroupsRightMovesNothing) {
    // move() still sends operator 1001 in the request. The refusal therefore follows the logged-in
    // operator, not the number in the packet.
    login(1003);
    const TqmPackage reply = move({QString::fromUtf8(kS1To2)});
    QString record;
    reply.GetItem(QStringLiteral("vc_record_0"), record);
    EXPECT_EQ(record, u"0|交易实例不存在或操作员没有其账户组的权限");
    EXPECT_EQ(instanceRows(), QStringList({"1|101|S1|100|1800", "1|101|SR|4|400000", "2|101|S1|30|360"}));
}

TEST_F(InstanceMoveServiceTest, ARequestWithoutFundOrCountFails) {
    // Built by hand because move() always adds the fund. A request that cannot be processed as a
    // whole returns a negative code instead of a list of failed details.
    TqmPackage request;
    request.Add(QStringLiteral("l_move_count"), 1);
    QString reply;
    EXPECT_LT(ServiceRegistry::instance().call(QString(), QStringLiteral("svc_mavu_insmove"), request.GetText(), reply),
              0);
    EXPECT_EQ(instanceRows(), QStringList({"1|101|S1|100|1800", "1|101|SR|4|400000", "2|101|S1|30|360"}));
}

} // namespace
