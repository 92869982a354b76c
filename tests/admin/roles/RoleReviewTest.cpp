// The review of a role's menu rights as a state machine over the database rows: entered, re-entered, approved,
// refused; a mismatch, a second decision and a failing step leave nothing behind.
#include <gtest/gtest.h>

#include "admin/roles/RoleReview.h"
#include "tests/admin/roles/RolesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

// Calls EnterRoleRights, ApproveRoleRights and RefuseRoleRights directly, without a window, and
// compares the tables with literal rows. enter() and approve() build their snapshot for the
// operator logged in at that moment, so a test passes from entering to reviewing by calling
// login(1002) in between. approve() looks up the entry number through inputNo() and therefore
// needs an earlier entry. state() joins three queries into one list, so a single comparison shows
// both what a step wrote and what it left alone.
class RoleReviewTest : public RolesFixture {
protected:
    void SetUp() override {
        RolesFixture::SetUp();
        setParameter(30103, QStringLiteral("1"));
    }
    /// Operator 1001 enters role 4 with those menus.
    void enter(const QStringList& menus) {
        QString failure;
        EnterRoleRights(QStringLiteral("4"), GetLoginOperNo(), snapshot(4, menus, QStringLiteral("修改初始")), failure);
    }
    // Queried anew on each call; value(0) gives an empty string when role 4 has no review row.
    QString inputNo() { return rows(QStringLiteral("select l_input_no from tcheckrole where l_role_id = 4")).value(0); }
    /// The reviewer's approval of the pending entry with those menus ticked.
    TRoleApproval approve(const QStringList& menus, QStringList& mismatched) {
        QString failure;
        // 1001 is fixed here as the entering operator, while the reviewer is whoever is logged in,
        // also for the rows of snapshot().
        return ApproveRoleRights({QStringLiteral("4"), inputNo(), QStringLiteral("1001")},
                                 snapshot(4, menus, QStringLiteral("修改复核")), mismatched, failure);
    }
    /// The review rows: the entry ("input operator:input flag:check flag:check operator"), the role's review row
    /// and the snapshots ("operator:reason:check flag:menu:letters").
    QStringList state() {
        // Each query sorts its own part, which makes the joined list comparable as a whole. An
        // entry without a check operator ends in a colon, as in "1001:3:1:".
        return rows(QStringLiteral("select l_input_operator || ':' || c_input_flag || ':' || c_check_flag || ':' || "
                                   "nvl(l_check_operator, '') from tcheck order by l_input_no")) +
               rows(QStringLiteral("select 'role:' || c_right_flag from tcheckrole order by l_input_no")) +
               rows(QStringLiteral("select l_input_operator || ':' || vc_input_reason || ':' || c_check_flag || ':' || "
                                   "vc_menu_no || ':' || nvl(vc_menu_rights, '') from tcheckopmenurights order by "
                                   "l_input_operator, vc_input_reason, vc_menu_no"));
    }
};

TEST_F(RoleReviewTest, AnEntryIsReEnteredByItsOperatorAndApprovedByAnother) {
    const QStringList before = rightsOf(4);
    enter({QStringLiteral("30"), QStringLiteral("3001:1")});
    // The waiting state: check flag 1 and no check operator in the entry, 2 in the role's review
    // row and 2 in each snapshot row.
    EXPECT_EQ(state(), (QStringList{QStringLiteral("1001:3:1:"), QStringLiteral("role:2"),
                                    QStringLiteral("1001:修改初始:2:30:"), QStringLiteral("1001:修改初始:2:3001:1")}));
    EXPECT_EQ(rightsOf(4), before);

    // An entry of another table in the same second keeps its date and time.
    execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                           "c_input_flag, c_check_flag) select 900, l_input_date, l_input_time, 1002, '1', '1' from "
                           "tcheck"));
    // Backdates the role's own entry; otherwise the old date would equal the new one and the count
    // below could not show that the re-entry wrote it again.
    execute(QStringLiteral("update tcheck set l_input_date = 20200101, l_input_time = 1 where l_input_no <> 900"));
    enter({QStringLiteral("30"), QStringLiteral("3002:3")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcheck where l_input_no <> 900 and l_input_date = 20261228")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("select l_input_date from tcheck where l_input_no = 900")),
              QStringList{QStringLiteral("20261228")});
    // state() reads tcheck without a filter, so row 900 would turn up as "1002:1:1:" in the next
    // comparison.
    execute(QStringLiteral("delete from tcheck where l_input_no = 900"));
    // Still one entry, with 3002:3 in place of 3001:1: a re-entry replaces the pending snapshot
    // instead of adding a second.
    EXPECT_EQ(state(), (QStringList{QStringLiteral("1001:3:1:"), QStringLiteral("role:2"),
                                    QStringLiteral("1001:修改初始:2:30:"), QStringLiteral("1001:修改初始:2:3002:3")}));

    login(1002);
    QStringList mismatched;
    EXPECT_EQ(approve({QStringLiteral("30"), QStringLiteral("3002:3")}, mismatched), TRoleApproval::Approved);
    EXPECT_EQ(rightsOf(4), (QStringList{QStringLiteral("30:"), QStringLiteral("3002:3")}));
    // The entry goes to 2 with 1002 as check operator, the role row to 1 and the entered snapshot
    // from 2 to 1. The reviewer's own rows are added with 1 from the start.
    EXPECT_EQ(state(), (QStringList{QStringLiteral("1001:3:2:1002"), QStringLiteral("role:1"),
                                    QStringLiteral("1001:修改初始:1:30:"), QStringLiteral("1001:修改初始:1:3002:3"),
                                    QStringLiteral("1002:修改复核:1:30:"), QStringLiteral("1002:修改复核:1:3002:3")}));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("topmenurights:0")});

    // A second approval of the same entry changes nothing.
    const QStringList decided = state();
    EXPECT_EQ(approve({QStringLiteral("30"), QStringLiteral("3002:3")}, mismatched), TRoleApproval::NotDecided);
    EXPECT_EQ(state(), decided);
    EXPECT_EQ(rightsOf(4), (QStringList{QStringLiteral("30:"), QStringLiteral("3002:3")}));
}

TEST_F(RoleReviewTest, ARefusalClosesTheEntryAndLeavesTheRights) {
    const QStringList before = rightsOf(4);
    enter({QStringLiteral("30"), QStringLiteral("3001:1")});
    login(1002);
    QString statements;
    EXPECT_TRUE(RefuseRoleRights({QStringLiteral("4"), inputNo(), QStringLiteral("1001")}, statements));
    EXPECT_EQ(rightsOf(4), before);
    // Role row and snapshot end at 1 just as after an approval; the entry's check flag 3, against
    // 2 there, marks the refusal. No rows are written for 1002.
    EXPECT_EQ(state(), (QStringList{QStringLiteral("1001:3:3:1002"), QStringLiteral("role:1"),
                                    QStringLiteral("1001:修改初始:1:30:"), QStringLiteral("1001:修改初始:1:3001:1")}));
    QStringList mismatched;
    EXPECT_EQ(approve({QStringLiteral("30"), QStringLiteral("3001:1")}, mismatched), TRoleApproval::NotDecided);
    EXPECT_EQ(rightsOf(4), before);
}

TEST_F(RoleReviewTest, AMismatchLeavesNoReviewerRows) {
    enter({QStringLiteral("30"), QStringLiteral("3001:1")});
    const QStringList entered = state();
    login(1002);
    QStringList mismatched;
    EXPECT_EQ(approve({QStringLiteral("30"), QStringLiteral("3002")}, mismatched), TRoleApproval::Mismatch);
    // Differences count in both directions: 3001 was entered but not ticked by the reviewer, 3002
    // ticked but not entered. Menu 30 agrees and is not named.
    EXPECT_EQ(mismatched, (QStringList{QStringLiteral("角色维护"), QStringLiteral("人员维护")}));
    EXPECT_EQ(state(), entered);
}

TEST_F(RoleReviewTest, TheEnteringOperatorMayReviewOnlyWith30301) {
    enter({QStringLiteral("30"), QStringLiteral("3001:1")});
    QStringList mismatched;
    // Without login(1002) the reviewer is 1001 too. The rejected attempt leaves the entry pending,
    // which is why the same call succeeds once 30301 is 1.
    EXPECT_EQ(approve({QStringLiteral("30"), QStringLiteral("3001:1")}, mismatched), TRoleApproval::NotDecided);
    setParameter(30301, QStringLiteral("1"));
    EXPECT_EQ(approve({QStringLiteral("30"), QStringLiteral("3001:1")}, mismatched), TRoleApproval::Approved);
}

TEST_F(RoleReviewTest, AFailureInTheLastStepLeavesNothingOfTheApproval) {
    const QStringList before = rightsOf(4);
    enter({QStringLiteral("30"), QStringLiteral("3001:1")});
    const QStringList entered = state();
    login(1002);
    // Only updates are refused, so the reviewer's rows can still be inserted and the approval
    // breaks where the entered rows would move from 2 to 1.
    testsupport::refuse(database(), {.table = "tcheckopmenurights", .write = testsupport::Write::Update});
    QStringList mismatched;
    QString failure;
    EXPECT_ANY_THROW(
        ApproveRoleRights({QStringLiteral("4"), inputNo(), QStringLiteral("1001")},
                          snapshot(4, {QStringLiteral("30"), QStringLiteral("3001:1")}, QStringLiteral("修改复核")),
                          mismatched, failure));
    // The text is filled in although the call throws, so a caller can show it after catching.
    EXPECT_EQ(failure, QStringLiteral("复核角色菜单权限失败!"));
    EXPECT_EQ(rightsOf(4), before);
    EXPECT_EQ(state(), entered);
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(RoleReviewTest, AFailingSnapshotOpensNoEntry) {
    testsupport::refuse(database(), {.table = "tcheckopmenurights", .write = testsupport::Write::Insert});
    QString failure;
    // Called directly because enter() keeps the failure text to itself.
    EXPECT_ANY_THROW(EnterRoleRights(QStringLiteral("4"), GetLoginOperNo(),
                                     snapshot(4, {QStringLiteral("30")}, QStringLiteral("修改初始")), failure));
    EXPECT_EQ(failure, QStringLiteral("保存用户信息失败!"));
    // No row in tcheck or tcheckrole either: entry and snapshot stand or fall together.
    EXPECT_TRUE(state().isEmpty());
}

} // namespace
