// The review claims of the rival batches beside the template's: each takes its entry's tcheck row only while the entry
// is pending and was entered by someone else, so that a maker never decides his own entry and a decision taken
// elsewhere meanwhile is never taken again.
#include <functional>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "counterparties/groups/TradeRivalDetailSQL.h"
#include "counterparties/rivals/TradeRivalRules.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "platform/sql/Database.h"
#include "tests/counterparties/groups/GroupsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

const QString kDate = QStringLiteral("20261224");
const QString kTime = QStringLiteral("93015");

// One way of building a claim statement. The label names the test instance, and the function
// returns the SQL text without running it, so the test can choose the connection it runs on.
struct ClaimCase : testsupport::LabelledCase {
    /// The claim of entry `inputNo` by `operatorNo`, approving or refusing.
    std::function<QString(bool approve, const QString& inputNo, const QString& operatorNo)> claim;
};

// Runs one scenario against each claim builder. The tests judge a claim by the number of rows its
// statement changed and by the tcheck row it leaves behind.
class ReviewClaimsTest : public GroupsFixture, public testing::WithParamInterface<ClaimCase> {
protected:
    void SetUp() override {
        GroupsFixture::SetUp();
        // Two pending entries, both made by operator 1002. Entry 82 gets decided over a second
        // connection and 81 over the fixture's own, so the two paths do not disturb each other.
        database().executeScript(
            "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, "
            "c_check_flag) values (81, 20261224, 90000, 1002, '1', '1');"
            "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, "
            "c_check_flag) values (82, 20261224, 90000, 1002, '3', '1');");
    }
    // The row count returned by execute tells whether the claim was taken: 1 means the entry now
    // belongs to this decision, 0 means the where clause matched nothing. The connection is a
    // parameter because one claim has to come from elsewhere.
    int64_t run(mavu::sql::Database& db, bool approve, const char* inputNo, const char* operatorNo) {
        return db.execute(
            GetParam().claim(approve, QString::fromLatin1(inputNo), QString::fromLatin1(operatorNo)).toStdString());
    }
    // The entry's state as flag and reviewer. Without a reviewer nvl gives 0, so an undecided
    // entry reads "1:0" and one approved by 1004 reads "2:1004".
    QString entry(int inputNo) {
        return rows(QStringLiteral("select c_check_flag || ':' || nvl(l_check_operator, 0) from tcheck "
                                   "where l_input_no = %1")
                        .arg(inputNo))
            .value(0);
    }
};

TEST_P(ReviewClaimsTest, NeitherTheMakerNorASecondDecisionTakesTheEntry) {
    for (const bool approve : {true, false}) {
        SCOPED_TRACE(approve ? "approve" : "refuse");
        // The second pass needs both entries pending again. Without this reset the refusing pass
        // would start on entries approved in the first one, and its claims would all change 0
        // rows.
        execute(QStringLiteral("update tcheck set c_check_flag = '1', l_check_operator = null"));
        const QString decided = QString::fromLatin1(approve ? "2" : "3");

        // Operator 1002 made entry 81, so the claim must match no row. The entry has to stay at
        // "1:0", since the last step of the pass still takes it.
        EXPECT_EQ(run(database(), approve, "81", "1002"), 0) << "the maker";
        EXPECT_EQ(entry(81), QStringLiteral("1:0"));

        // A separate connection to the same file plays the other workstation. The later claim uses
        // the opposite decision and another operator, so if it were wrongly taken while approving,
        // "2:1004" would turn into "3:1003" and the check would show it.
        mavu::sql::Database elsewhere(m_file);
        EXPECT_EQ(run(elsewhere, approve, "82", "1004"), 1) << "a reviewer on a second connection";
        EXPECT_EQ(run(database(), !approve, "82", "1003"), 0) << "a second decision after it";
        EXPECT_EQ(entry(82), decided + QStringLiteral(":1004"));

        // Operator 1003 was turned away from entry 82 a moment ago and succeeds here, so that 0
        // came from the entry's state and not from the operator.
        EXPECT_EQ(run(database(), approve, "81", "1003"), 1) << "a reviewer of a pending entry";
        EXPECT_EQ(entry(81), decided + QStringLiteral(":1003"));
    }
}

// One row goes in, so the first claim is the one for `inputNo`. The changes planned beside it are
// ignored, which keeps this case about the claim alone.
QString memberClaim(bool approve, const QString& inputNo, const QString& operatorNo) {
    const TMemberReviewRow row{inputNo,
                               QStringLiteral("1"),
                               QStringLiteral("3"),
                               QStringLiteral("3"),
                               QStringLiteral("1002"),
                               QStringLiteral("20261224")};
    return MemberReviewSQL({row}, approve ? QStringLiteral("2") : QStringLiteral("3"), kDate, kTime, operatorNo, false)
        .claims.value(0);
}

// CheckUpdateSQL returns the claim itself, while the two batch planners return a plan from which
// the first claim is picked. A further way of deciding entries is covered by adding a ClaimCase
// here.
INSTANTIATE_TEST_SUITE_P(
    Claims, ReviewClaimsTest,
    testing::Values(ClaimCase{{"TemplateDecision"},
                              [](bool approve, const QString& inputNo, const QString& operatorNo) {
                                  return CheckUpdateSQL(approve, inputNo, kDate, kTime, operatorNo, false);
                              }},
                    ClaimCase{{"RivalBatch"},
                              [](bool approve, const QString& inputNo, const QString& operatorNo) {
                                  const TBatchEntry entry{inputNo, QStringLiteral("1"), QStringLiteral("7"), {}};
                                  return PlanBatchCheck({entry}, approve ? QStringLiteral("2") : QStringLiteral("3"),
                                                        kDate, kTime, operatorNo, false)
                                      .Claims.value(0);
                              }},
                    ClaimCase{{"RivalMemberBatch"}, memberClaim}),
    testsupport::byLabel);

/// The maker's approval of his own member addition is not taken and adds no member; a reviewer's refusal after it
/// then leaves no member row for the refused entry.
TEST_F(GroupsFixture, TheMembersOfARefusedEntryNeverReachTheGroup) {
    // A pending addition of rival 3 to group 3, made by 1002. Group 3 starts without members, so a
    // count other than 0 below means that a decision wrote a row it should not have.
    database().executeScript(
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (71, 20261201, 90000, 1002, '1', '1');"
        "insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date) "
        "values (71, 3, 3, 1002, 20261130);");
    const TMemberReviewRow row{QStringLiteral("71"), QStringLiteral("1"),    QStringLiteral("3"),
                               QStringLiteral("3"),  QStringLiteral("1002"), QStringLiteral("20261130")};
    // Decides entry 71 as the given operator. The login comes first so that the session and the
    // operator number inside the claim agree. Here the result is 0 when the single claim was not
    // taken and -1 when it was.
    const auto decide = [this, &row](const char* flag, const char* operatorNo) {
        login(QString::fromLatin1(operatorNo).toInt());
        const TMemberReview review =
            MemberReviewSQL({row}, QString::fromLatin1(flag), kDate, kTime, QString::fromLatin1(operatorNo), false);
        // The member changes are passed as a callback instead of being run directly, so that they
        // depend on the claims. The maker's approval plans an insert, yet the count stays 0
        // because its claim fails.
        return ExecAllClaimed(review.claims, [&review] { ExecuteSQLCmd(MemberReviewBlock(review.changes)); });
    };
    const QString members = QStringLiteral("select count(*) from ttraderivalgroupdetail where l_group_id = 3");
    EXPECT_EQ(decide("2", "1002"), 0);
    EXPECT_EQ(rows(members), QStringList{QStringLiteral("0")});
    // This claim is taken, but a refusal must not add the member, so the count is still 0 while
    // the entry becomes "3:1003".
    EXPECT_EQ(decide("3", "1003"), -1);
    EXPECT_EQ(rows(members), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag || ':' || l_check_operator from tcheck where l_input_no = 71")),
              QStringList{QStringLiteral("3:1003")});
}

} // namespace
