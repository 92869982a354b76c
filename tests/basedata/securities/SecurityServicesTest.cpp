// The server side of the security services: the clean-up of a deleted security and the instruction adjustment.
#include "basedata/securities/SecurityServices.h"

#include <gtest/gtest.h>

#include "common/sysmgr/SysMgrPublic.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// Runs the services inside the test process against a seeded database. X0000001 is the security to
// delete and has rows in many tables; Y0000001 is a bystander that must survive.
class SecurityServicesTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        // The services have to be registered before a test calls one, and TearDown takes them out
        // again before the base fixture goes.
        registerSecurityServices();
        database().executeScript(
            "insert into toperator (l_operator_no, vc_operator_name) values (1001, 'tester');"
            "insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code) values (20261224, 'X0000001', "
            "'1', 'X1');"
            "insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code) values (20261224, 'Y0000001', "
            "'1', 'Y1');"
            "insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no) values (20261224, 'X0000001', '1');"
            "insert into tfee (l_fund_id, c_fee_type, vc_inter_code) values (1, '1', 'X0000001');"
            "insert into thgratio (vc_inter_code, c_parameter_type) values ('X0000001', '4');"
            "insert into tfuturesinfo (vc_inter_code) values ('X0000001');"
            "insert into tbondproperty (l_date, vc_inter_code, c_market_no) values (20261224, 'X0000001', '1');"
            "insert into tfuturearbitrageinfo (l_date, c_type, vc_fir_intercode, vc_sec_intercode) values (20261224, "
            "'1', 'Y0000001', 'X0000001');"
            "insert into tstockissueinfo (vc_inter_code) values ('X0000001');"
            "insert into tstockinquiry (vc_inter_code, l_fund_id) values ('X0000001', 1);");
    }
    void TearDown() override {
        unregisterSecurityServices();
        CommonFixture::TearDown();
    }
    // Works only for tables with a vc_inter_code column; the name is put into the statement as it
    // stands, so pass literals.
    qint64 rows(const char* table) {
        return database()
            .query(std::string("select count(*) from ") + table + " where vc_inter_code = 'X0000001'")
            .integer(0, 0);
    }
};

TEST_F(SecurityServicesTest, CleanUpRemovesTheSecurityAndEveryRowOnIt) {
    QString reply;
    // Asserted rather than expected: if the call fails, the row counts below say nothing about the
    // clean-up.
    ASSERT_GE(CallDeleteRight(QStringLiteral("X0000001"), 2, reply), 0) << reply.toStdString();
    for (const char* table : {"tstockinfo", "tstockmarketinfo", "tfee", "thgratio", "tfuturesinfo", "tbondproperty",
                              "tstockissueinfo", "tstockinquiry"}) {
        EXPECT_EQ(rows(table), 0) << table;
    }
    // This table names its securities in vc_fir_intercode and vc_sec_intercode, so rows() does not
    // fit. The seeded row has X0000001 only as its second code, which shows that a match on either
    // side is not limited to the first.
    EXPECT_EQ(database().query("select count(*) from tfuturearbitrageinfo").integer(0, 0), 0);
    // Y0000001 was the first code of the arbitrage row just removed, yet its own security row must
    // stay.
    EXPECT_EQ(database().query("select count(*) from tstockinfo where vc_inter_code = 'Y0000001'").integer(0, 0), 1);
}

TEST_F(SecurityServicesTest, CleanUpIsRefusedWithoutASessionOperatorAndLeavesEverything) {
    // The seed adds operator 1001 only. The refusal must name the number 9999 in its reply and
    // come before any delete, which the two untouched tables bear out.
    login(9999);
    QString reply;
    EXPECT_LT(CallDeleteRight(QStringLiteral("X0000001"), 2, reply), 0);
    EXPECT_TRUE(reply.contains(QStringLiteral("9999"))) << reply.toStdString();
    EXPECT_EQ(rows("tstockinfo"), 1);
    EXPECT_EQ(rows("tfee"), 1);
}

TEST_F(SecurityServicesTest, InstructionAdjustmentAccepts) {
    TqmPackage request;
    request.Add(QStringLiteral("vc_inter_code"), QStringLiteral("X0000001"));
    QString reply;
    // Goes through the service name and a packed request, as a client would; a return of 0 is all
    // that is checked.
    EXPECT_EQ(Tuxedo::CallService(QStringLiteral("svc_instradjust"), request.GetText(), reply), 0);
}

} // namespace
