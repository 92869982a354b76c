/*
 * Checks how members of account groups are deleted, added and reviewed, by running the real calls
 * against a test database loaded from groups.sql and reading the tables back. Direct changes go
 * through DeleteMembers and AddGroupMembers; queued ones start as rows in tcheckgroupfundcombi and
 * tcheck that share one l_input_no, and ReviewMembers decides them. Message boxes land in a
 * scripted UI backend and change notices in a recording bus, so a test can compare tables, boxes
 * and notices for one call. The failure tests refuse writes to one table and then look for
 * leftovers of a half-done change.
 */
#include "structure/groups/AccountGroupMembers.h"
#include "structure/groups/U_AddConfig.h"

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/RefusedWrites.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// The refusal of a delete whose annuity member of fund 1 still holds positions.
const QString kFundOneBlocked =
    QStringLiteral("由于年金账户(理财专户)[成长基金]下的资产单元有持仓,不能删除数据,\r\n请清理持仓信息后再来删除！");

// Many expected counts rest on the starting state in groups.sql: group 4 is an annuity product
// whose one member is unit 11 of fund 1, group 1 holds combi 201 of fund 2, and group 2 has no
// members.
class AccountGroupMembersTest : public HoldingsFixture {
protected:
    AccountGroupMembersTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/groups.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
    }
    // The driver holds the address of m_ui, a member of this object, so it is detached before the
    // fixture goes away.
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    static int count(const QString& sql) { return ExecuteSQL(sql).toInt(); }
    static QString text(const QString& sql) { return ExecuteSQL(sql).toString(); }
    static void execute(const QString& sql) { ExecuteSQLCmd(sql); }

    /// A pending member change entered by `op`: its queue rows, and the review list's row of it.
    static TMemberReviewRow queue(const TMemberKey& m, int inputNo, const char* flag, int op, const char* type) {
        // l_input_no ties this row, which says what changes, to the tcheck row below, which says
        // who entered it and whether it is decided. Each queued entry of a test therefore needs
        // its own number.
        execute(QStringLiteral("insert into tcheckgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id, "
                               "l_input_no) values (%1, %2, %3, %4, %5)")
                    .arg(m.Group)
                    .arg(m.Fund)
                    .arg(m.Asset)
                    .arg(m.Combi)
                    .arg(inputNo));
        // The check flag starts at '1', pending; a decision turns it into '2', '3' or '4'.
        execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                               "c_input_flag, c_check_flag) values (%1, 20261224, 93000, %2, '%3', '1')")
                    .arg(inputNo)
                    .arg(op)
                    .arg(QLatin1String(flag)));
        // The returned row carries no check flag. ReviewMembers has to learn from tcheck whether
        // the entry is still open, which is what the tests with a stale row rely on.
        return {m, QString::number(inputNo), QString::fromLatin1(flag), QString::number(op), QString::fromLatin1(type)};
    }
    // Puts one position of fund 1 and combi 101 under the given unit. Both amounts are pasted into
    // the SQL as text, so "null" stores a database null and not a string.
    static void holdings(int asset, const char* current, const char* impawn) {
        execute(
            QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
                           "l_asset_id, l_current_amount, en_current_impawn_amount) values (20261224, 1, 101, "
                           "'000001', '1', %1, %2, %3)")
                .arg(asset)
                .arg(QLatin1String(current))
                .arg(QLatin1String(impawn)));
    }

    /// Member changes announce the tables they touch (60276 on; the fixture keeps it off).
    static void announceChanges() {
        // An update and not an insert: it depends on the fixture already having the row of 60276
        // and would change nothing without it.
        execute(QStringLiteral("update tsysparameter set vc_value = '1' where l_serial_no = 60276"));
    }
    /// The annuity member of fund 1 and its two combis, as the fixture has them.
    static void expectAnnuityMemberKept() {
        // Both counts matter, because the delete removes the member and the combis of its unit
        // together. Finding one of them gone would mean that a failed delete was kept in part.
        EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4")), 1);
        EXPECT_EQ(count(QStringLiteral("select count(*) from tcombi where l_asset_id = 11")), 2);
    }

    // Collects the texts of the message boxes and supplies prepared answers and dialog scripts, so
    // no test waits for a user.
    mavu::host::ScriptedUiBackend m_ui;
};

// Pins the upper edge of what may still be deleted: a current amount of 10 with a null second
// amount passes, while 10 plus 0.5 is blocked in a later test.
TEST_F(AccountGroupMembersTest, AnAnnuityMemberWithATotalOfTenIsDeletedWithTheCombisOfItsUnitAndTheDefaultCombiMoves) {
    holdings(11, "10", "null");
    announceChanges();
    const TRecordingBus bus;
    // The key reads group, fund, unit, combi. An annuity member stands for a whole unit and has -1
    // as its combi, which is why both combis of unit 11 go with it. The final false asks for a
    // direct delete; true would queue it for review.
    ASSERT_TRUE(DeleteMembers({{{4, 1, 11, -1}, QStringLiteral("正常")}}, QStringLiteral("4"), false));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tcombi where l_asset_id = 11")), 0);
    // The default combi of fund 1 may not stay on one of the deleted combis, so the delete moves
    // it to 121.
    EXPECT_EQ(text(QStringLiteral("select l_default_combi from tfundinfo where l_fund_id = 1")), QStringLiteral("121"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The member's own notice (sent with type 2) reaches the servers as a reload: the table is no key-refresh table.
    EXPECT_EQ(bus.notices(),
              (QStringList{"TEntruststockholder:0", "TTradeseat:0", "TCombi:0", "TGroupfundcombi|4|1|11|-1:0"}));
}

// The default reset writes tfundinfo as part of the delete. When that write is refused, the whole
// delete has to be undone, with no log row and no notice telling other programs of a change that
// did not happen.
TEST_F(AccountGroupMembersTest, AFailingDefaultResetLeavesTheAnnuityMemberOfADirectDelete) {
    testsupport::RefuseWrites("tfundinfo");
    announceChanges();
    const TRecordingBus bus;
    EXPECT_FALSE(DeleteMembers({{{4, 1, 11, -1}, QStringLiteral("正常")}}, QStringLiteral("4"), false));
    expectAnnuityMemberKept();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("删除年金(专户)产品对应的资产单元信息出错！")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tsystemlog")), 0);
    EXPECT_EQ(bus.notices(), QStringList());
}

// The same failure, reached through the review. Besides the member and its combis, the decision
// itself must be undone: the entry goes back to '1' and can be reviewed again.
TEST_F(AccountGroupMembersTest, AFailingDefaultResetLeavesTheAnnuityMemberOfAPassedDelete) {
    const TMemberReviewRow row = queue({4, 1, 11, -1}, 7, "2", 1002, "4");
    testsupport::RefuseWrites("tfundinfo");
    announceChanges();
    const TRecordingBus bus;
    EXPECT_FALSE(ReviewMembers({row}, QStringLiteral("2")));
    expectAnnuityMemberKept();
    // An ASSERT, because the lines below read element 0 and must not run on an empty list.
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    // The box goes on with the database's own error text after a fixed opening, so the opening and
    // the words of the refusal are checked separately and not the whole string.
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(u"复核出错！")) << m_ui.boxTexts()[0].toStdString();
    EXPECT_TRUE(m_ui.boxTexts()[0].contains(u"refused by the test")) << m_ui.boxTexts()[0].toStdString();
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tsystemlog")), 0);
    EXPECT_EQ(bus.notices(), QStringList());
}

// Unlike in a delete, the default reset comes after the add has taken effect. Its failure
// therefore costs neither the member nor the notices; the user gets the success box and then a
// second one naming the funds left without a reset.
TEST_F(AccountGroupMembersTest, AFailingDefaultResetAfterADirectProductAddKeepsTheMemberAndNamesTheFund) {
    testsupport::RefuseWrites("tfundinfo");
    announceChanges();
    const TRecordingBus bus;
    QString locateKey;
    ASSERT_TRUE(AddGroupMembers({ReadGroupType(QStringLiteral("4")), 4, false, {{4, 2, 21, -1}}}, locateKey));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4 and l_asset_id = 21")),
              1);
    // Reads both defaults in one query. nvl turns a null into -9, so "-9|-9" shows that neither
    // the default unit nor the default combi was set.
    EXPECT_EQ(text(QStringLiteral("select nvl(l_default_asset, -9) || '|' || nvl(l_default_combi, -9) from tfundinfo "
                                  "where l_fund_id = 2")),
              QStringLiteral("-9|-9"));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{QStringLiteral("添加账户组对应资产单元信息成功！"),
                                            QStringLiteral("以下基金的缺省资产单元和缺省组合未能重置：价值基金")}));
    EXPECT_EQ(bus.notices(),
              (QStringList{"TEntruststockholder:0", "TTradeseat:0", "TCombi:0", "TGroupfundcombi:0", "tfundinfo:0"}))
        << "the members were added";
    // The reset is logged under this text when it works, so a refused one must leave no such row.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '重置缺省资产单元和缺省组合'")), 0);
}

// The log row belongs to the add: if it cannot be written, the member is not kept either, and no
// notice goes out. Compare the refused default reset above, which leaves the add in place.
TEST_F(AccountGroupMembersTest, AProductAddWhoseLogCannotBeWrittenAddsNoMember) {
    testsupport::RefuseWrites("tsystemlog");
    announceChanges();
    const TRecordingBus bus;
    QString locateKey;
    EXPECT_FALSE(AddGroupMembers({ReadGroupType(QStringLiteral("4")), 4, false, {{4, 2, 21, -1}}}, locateKey));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4 and l_asset_id = 21")),
              0);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("添加账户组对应资产单元信息出错！")});
    EXPECT_EQ(bus.notices(), QStringList());
}

TEST_F(AccountGroupMembersTest, AnAnnuityMemberAboveTenStaysAndNamesItsFund) {
    // 10 + 0.5 = 10.5 is above the limit of ten. The half sits in the second amount, so the test
    // also proves that both amounts are added up before the comparison.
    holdings(11, "10", "0.5");
    EXPECT_FALSE(DeleteMembers({{{4, 1, 11, -1}, QStringLiteral("正常")}}, QStringLiteral("4"), false));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tcombi where l_asset_id = 11")), 2);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{kFundOneBlocked});
}

// The entry is written straight into the queue, past DeleteMembers, so the refusal must come from
// the review. Positions can appear between the request and its approval, hence the check at that
// point as well.
TEST_F(AccountGroupMembersTest, AQueuedDeleteOfAMemberWhoseUnitHoldsPositionsIsRefusedAndStaysPending) {
    holdings(11, "10", "0.5");
    const TMemberReviewRow row = queue({4, 1, 11, -1}, 7, "2", 1002, "4");
    EXPECT_FALSE(ReviewMembers({row}, QStringLiteral("2")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{kFundOneBlocked});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tcombi where l_asset_id = 11")), 2);
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("1"));
}

// A blocked delete is skipped, not fatal: entry 7 stays pending, entry 8 is passed, and the call
// returns true because something was applied. Group 4 ends with two members, the old unit 11 and
// the new unit 21.
TEST_F(AccountGroupMembersTest, ABlockedDeleteLeavesTheOtherTickedEntryToItsReview) {
    holdings(11, "10", "0.5");
    const TMemberReviewRow blocked = queue({4, 1, 11, -1}, 7, "2", 1002, "4");
    const TMemberReviewRow added = queue({4, 2, 21, -1}, 8, "1", 1002, "4");
    EXPECT_TRUE(ReviewMembers({blocked, added}, QStringLiteral("2")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{kFundOneBlocked});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4")), 2);
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 8")), QStringLiteral("2"));
}

TEST_F(AccountGroupMembersTest, AReviewedDeleteIsQueuedAndTheMemberStays) {
    // True means that the request was accepted, not that the member is gone. The delete waits in
    // the queue with input flag '2' under 1001, the operator the tests run as.
    ASSERT_TRUE(DeleteMembers({{{1, 2, 21, 201}, QStringLiteral("正常")}}, QStringLiteral("1"), true));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tcheckgroupfundcombi a, tcheck b where a.l_input_no = "
                                   "b.l_input_no and a.l_group_id = 1 and a.l_basecombi_id = 201 and b.c_input_flag = "
                                   "'2' and b.c_check_flag = '1' and b.l_input_operator = 1001")),
              1);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该操作需要复核！")});
}

TEST_F(AccountGroupMembersTest, DeletingAPendingAddVoidsItsReviewRowInsteadOfQueueingADelete) {
    queue({1, 1, 11, 101}, 7, "1", 1002, "1");
    // The answer to the confirmation has to be waiting before DeleteMembers asks the question.
    m_ui.pushAnswer(6);
    // The status text decides the path: a row shown as not reviewed is a queued add, not a formal
    // member. It ends in a blank here, and the expected question shows it trimmed.
    EXPECT_TRUE(DeleteMembers({{{1, 1, 11, 101}, QStringLiteral("未复核 ")}}, QStringLiteral("1"), true));
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("4"));
    // Still one row: the entry was marked '4', not removed, and no second entry for a delete was
    // added.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tcheck")), 1);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("确实要删除[未复核]的记录吗？")});
}

TEST_F(AccountGroupMembersTest, PassingAProductAddAppliesItWithTheDefaultCombiAndMarksTheEntry) {
    const TMemberReviewRow row = queue({4, 2, 21, -1}, 7, "1", 1002, "4");
    ASSERT_TRUE(ReviewMembers({row}, QStringLiteral("2")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4 and l_asset_id = 21")),
              1);
    // Passing the add also creates a default combi for the unit, named after the unit with the
    // suffix _默认.
    EXPECT_EQ(text(QStringLiteral("select vc_combi_name from tcombi where l_asset_id = 21 and l_param_id = 40")),
              QStringLiteral("价值单元_默认"));
    // Flag and reviewer are read as one string: '2' for passed followed by operator 1001 gives
    // "21001".
    EXPECT_EQ(text(QStringLiteral("select c_check_flag || l_check_operator from tcheck where l_input_no = 7")),
              QStringLiteral("21001"));
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from tsystemlog where vc_opcontent like '账户分组明细,[复核通过]%'")), 1);
}

TEST_F(AccountGroupMembersTest, AnOwnEntryIsNotReviewed) {
    // Entered by 1001, the operator who also reviews here; the other tests queue as 1002 to stay
    // clear of this rule.
    const TMemberReviewRow row = queue({1, 1, 11, 101}, 7, "1", 1001, "1");
    EXPECT_FALSE(ReviewMembers({row}, QStringLiteral("2")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("不能复核自己录入的记录")});
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_basecombi_id = 101")), 0);
}

// With 30301 set to '1' the same entry can be decided by its maker. The decision taken is '3', a
// refusal, so the entry is closed and yet no member appears.
TEST_F(AccountGroupMembersTest, AnOwnEntryIsReviewedWhenSelfReviewIsAllowed) {
    execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (30301, '1')"));
    const TMemberReviewRow row = queue({1, 1, 11, 101}, 7, "1", 1001, "1");
    EXPECT_TRUE(ReviewMembers({row}, QStringLiteral("3")));
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_basecombi_id = 101")), 0);
}

TEST_F(AccountGroupMembersTest, ADecidedRowStopsTheWholeReviewAndASecondPassOfTheSameRowAppliesNothing) {
    const TMemberReviewRow first = queue({2, 1, 11, 101}, 7, "1", 1002, "1");
    const TMemberReviewRow second = queue({2, 1, 11, 102}, 8, "1", 1002, "1");
    ASSERT_TRUE(ReviewMembers({second}, QStringLiteral("2")));
    // Makes sure that the first review raised no box, since the list compared below keeps the
    // boxes of both calls.
    ASSERT_EQ(m_ui.boxTexts(), QStringList());
    // The open entry stands first in the list and still is not applied. So the entries are checked
    // for an earlier decision before any of them is written, and one decided entry rejects the
    // whole batch. The single member counted below is combi 102 from the first review.
    EXPECT_FALSE(ReviewMembers({first, second}, QStringLiteral("2")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("账户分组(2)、基金(1)、资产单元(11)、组合(102)已经确认！")});
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 2")), 1);
}

/// The decision of a member entry takes its tcheck row neither for the maker nor after a decision taken on a
/// second connection, approving or refusing.
TEST_F(AccountGroupMembersTest, TheDecisionTakesNeitherTheMakersEntryNorOneDecidedElsewhere) {
    queue({1, 1, 11, 101}, 7, "1", 1002, "1");
    queue({1, 1, 11, 102}, 8, "1", 1002, "1");
    // Builds the update that takes a tcheck row. The checks read its number of changed rows: 1
    // means that the caller won the entry, 0 that the conditions of the statement kept it out.
    const auto claim = [](const char* state, const char* inputNo, const char* op) {
        return MemberDecisionSQL(QString::fromLatin1(inputNo), QString::fromLatin1(state), QStringLiteral("20261224"),
                                 QStringLiteral("93015"), QString::fromLatin1(op), false)
            .toStdString();
    };
    // Shows an entry as flag:reviewer. An undecided one has no reviewer and reads "1:0" through
    // nvl.
    const auto entry = [](int inputNo) {
        return text(QStringLiteral("select c_check_flag || ':' || nvl(l_check_operator, 0) from tcheck "
                                   "where l_input_no = %1")
                        .arg(inputNo));
    };
    for (const char* state : {"2", "3"}) {
        SCOPED_TRACE(state);
        // Reopens both entries, since the previous round left them decided.
        execute(QStringLiteral("update tcheck set c_check_flag = '1', l_check_operator = null"));
        EXPECT_EQ(m_database->database().execute(claim(state, "7", "1002")), 0) << "the maker";
        EXPECT_EQ(entry(7), QStringLiteral("1:0"));
        // A separate connection to the same database file plays another workstation that decides
        // first.
        mavu::sql::Database elsewhere(m_file);
        EXPECT_EQ(elsewhere.execute(claim(state, "8", "1004")), 1);
        // Entry 8 is already taken by 1004, so the later claim of 1003 changes nothing and the
        // reviewer stays 1004.
        EXPECT_EQ(m_database->database().execute(claim(state, "8", "1003")), 0) << "a second decision";
        EXPECT_EQ(entry(8), QString::fromLatin1(state) + QStringLiteral(":1004"));
        // Entry 7 is still open to someone who did not enter it. This shows that the 0 for 1002
        // came from the rule about the maker and not from a statement that never matches.
        EXPECT_EQ(m_database->database().execute(claim(state, "7", "1003")), 1);
        EXPECT_EQ(entry(7), QString::fromLatin1(state) + QStringLiteral(":1003"));
    }
}

class DecidedEntryTest : public AccountGroupMembersTest, public testing::WithParamInterface<const char*> {};

// Passed ('2'), refused ('3') and voided ('4') entries are all decided.
TEST_P(DecidedEntryTest, AnEntryAlreadyDecidedIsNotReviewedAgain) {
    const TMemberReviewRow row = queue({2, 1, 11, 101}, 7, "1", 1002, "1");
    // Changed after queue() has returned, so the row handed to the review is stale, like a list
    // loaded before someone else decided.
    execute(
        QStringLiteral("update tcheck set c_check_flag = '%1' where l_input_no = 7").arg(QLatin1String(GetParam())));
    EXPECT_FALSE(ReviewMembers({row}, QStringLiteral("2")));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("账户分组(2)、基金(1)、资产单元(11)、组合(101)已经确认！")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 2")), 0);
    EXPECT_EQ(text(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")),
              QString::fromLatin1(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Flags, DecidedEntryTest, testing::Values("2", "3", "4"));

// One candidate member and the answer expected for it. The label from the base struct names the
// test instance.
struct AddCheckCase : LabelledCase {
    const char* type;
    TMemberKey member;
    // Members ticked together with the candidate but not yet stored, each with its group type.
    // They are needed for conflicts that no table can show yet.
    QList<TTickedMember> ticked;
    bool allowed;
    const char* message;
};

class CheckMemberAddTest : public AccountGroupMembersTest, public testing::WithParamInterface<AddCheckCase> {};

TEST_P(CheckMemberAddTest, RefusesWhatTheTypeForbids) {
    const AddCheckCase& c = GetParam();
    const TMemberCheck check = CheckMemberAdd(ReadGroupType(QString::fromLatin1(c.type)), c.member, c.ticked);
    EXPECT_EQ(check.Allowed, c.allowed);
    EXPECT_EQ(check.Message, QString::fromUtf8(c.message));
}

// The cases cover conflicts with stored members and with ticked ones. For type "1", combi 201
// already belongs to group 1, so adding it to group 1 and adding it to group 2 fail with different
// messages. Ticking combi 101 for groups 1 and 2 at once fails although neither is stored. For
// type "4" the rule is one unit per fund and product: unit 12 fails because group 4 holds unit 11
// of fund 1, and units 21 and 22 of fund 2 fail when ticked together.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckMemberAddTest,
    testing::Values(
        AddCheckCase{{"AFreeCombi"}, "1", {2, 1, 11, 101}, {}, true, ""},
        AddCheckCase{{"AMemberOfTheGroup"}, "1", {1, 2, 21, 201}, {}, false, "基金[2:价值基金]组合[价值组合]已存在！"},
        AddCheckCase{{"AMemberOfAnotherGroupOfASingleOwnType"},
                     "1",
                     {2, 2, 21, 201},
                     {},
                     false,
                     "基金[2:价值基金],组合[201:价值组合] 已被其它产品组使用！\r\n"},
        AddCheckCase{{"TwoTickedAddsIntoTwoGroupsOfASingleOwnType"},
                     "1",
                     {2, 1, 11, 101},
                     {{{1, 1, 11, 101}, QStringLiteral("1")}},
                     false,
                     "账户分组类型[产品组]下一个基金只能被一个账户分组使用！"},
        AddCheckCase{
            {"AUsedAnnuityUnit"}, "4", {4, 1, 11, -1}, {}, false, "年金账户(成长基金)下的资产单元(一号单元)已被使用！"},
        AddCheckCase{{"ASecondUnitOfAMemberFund"},
                     "4",
                     {4, 1, 12, -1},
                     {},
                     false,
                     "年金账户(成长基金)下已有资产单元存在于选择的年金产品下！"},
        AddCheckCase{{"TwoTickedUnitsOfOneFund"},
                     "4",
                     {4, 2, 21, -1},
                     {{{4, 2, 22, -1}, QStringLiteral("4")}},
                     false,
                     "同一个年金账户(理财专户)下不能同时有两个或者多个资产单元被同一年金(专户)产品使用！"},
        AddCheckCase{{"AFreeAnnuityUnit"}, "4", {4, 2, 21, -1}, {}, true, ""}),
    byLabel);

} // namespace
