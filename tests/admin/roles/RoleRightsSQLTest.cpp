// The role record's statements on the fixture rows: the exclusion lists kept symmetric, the checked id lists and
// the role ids generated past those in use.
#include <gtest/gtest.h>

#include "admin/roles/RoleListReports.h"
#include "admin/roles/RoleRightsSQL.h"
#include "common/syspublic/SysPublic.h"
#include "tests/admin/roles/RolesFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// Runs the SQL that the role helpers build instead of comparing its text, and checks the rows it
// leaves or returns. lists() reads the exclusion lists back as "id=list" for the roles with a
// positive id. The steps of the exclusion test share one database state, so each expected list
// builds on the one before and the order of steps cannot be changed freely. CheckedIdList and
// NextRoleId are judged by their return values.
class RoleRightsSQLTest : public RolesFixture {
protected:
    QStringList lists() {
        return rows(QStringLiteral("select l_role_id || '=' || nvl(exclusive_roles, '') from trole where l_role_id > 0 "
                                   "order by l_role_id"));
    }
};

TEST_F(RoleRightsSQLTest, CheckedIdListsKeepIntegersOnly) {
    // Items are trimmed and written back as numbers, so " 4 , 05" gives "4,5". An item that is not
    // wholly an integer is dropped, not shortened: "2'" disappears instead of becoming 2.
    const struct {
        const char* list;
        const char* checked;
    } cases[] = {{"1,2,3", "1,2,3"}, {" 4 , 05", "4,5"}, {"1,x,2'", "1"}, {"", ""}, {"-1,11", "-1,11"}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckedIdList(QString::fromLatin1(c.list)), QString::fromLatin1(c.checked)) << c.list;
}

TEST_F(RoleRightsSQLTest, ExclusionsAreAddedOnceAndRemovedWholeIds) {
    // The 11 would match a plain text search for 1, so it shows that whole ids are compared. Roles
    // 2 and 4 already exclude each other at the start.
    execute(QStringLiteral("update trole set exclusive_roles = '11,2' where l_role_id = 3"));
    const struct {
        QString sql;
        QStringList expected;
    } steps[] = {
        {AddExclusionSQL(QStringLiteral("5"), QStringLiteral("1,2,3")),
         {QStringLiteral("1=5"), QStringLiteral("2=4,5"), QStringLiteral("3=11,2,5"), QStringLiteral("4=2")}},
        // Role 3 lists 2 already; 11 is not 1.
        {AddExclusionSQL(QStringLiteral("2"), QStringLiteral("3")) +
             AddExclusionSQL(QStringLiteral("1"), QStringLiteral("3")),
         {QStringLiteral("1=5"), QStringLiteral("2=4,5"), QStringLiteral("3=11,2,5,1"), QStringLiteral("4=2")}},
        // A list that held only the id becomes empty, and takes a new id as its first.
        {RemoveExclusionSQL(QStringLiteral("2")),
         {QStringLiteral("1=5"), QStringLiteral("2=4,5"), QStringLiteral("3=11,5,1"), QStringLiteral("4=")}},
        {AddExclusionSQL(QStringLiteral("7"), QStringLiteral("4")),
         {QStringLiteral("1=5"), QStringLiteral("2=4,5"), QStringLiteral("3=11,5,1"), QStringLiteral("4=7")}},
        // A list of ids that are no numbers touches no role.
        {AddExclusionSQL(QStringLiteral("9"), QStringLiteral("1') or ('1'='1")),
         {QStringLiteral("1=5"), QStringLiteral("2=4,5"), QStringLiteral("3=11,5,1"), QStringLiteral("4=7")}},
    };
    for (const auto& step : steps) {
        // The built statements can be joined, as the second step does; begin and end turn them
        // into one PL/SQL block for a single call.
        ExecuteSQLCmd(QStringLiteral("begin ") + step.sql + QStringLiteral(" end;"));
        EXPECT_EQ(lists(), step.expected) << step.sql.toStdString();
    }
}

TEST_F(RoleRightsSQLTest, AGeneratedIdSkipsTheIdsInUse) {
    execute(QStringLiteral("insert into trole (l_role_id, l_org_id, vc_role_name) values (1001, -1, 'a')"));
    execute(QStringLiteral("insert into trole (l_role_id, l_org_id, vc_role_name) values (1002, -1, 'b')"));
    EXPECT_EQ(NextRoleId(), QStringLiteral("1003"));
    // 1003 was never inserted, yet the next call moves on to 1004: an id given out is not offered
    // again, even while unused.
    EXPECT_EQ(NextRoleId(), QStringLiteral("1004"));
}

TEST_F(RoleRightsSQLTest, TheConflictSelectFindsTheChosenRolesSharingAnOperator) {
    // Operator 1002 now links role 4 to role 2, which makes 4 the one hit among 4, 1 and 3. With 4
    // not chosen, nothing is found.
    execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (1002, 4)"));
    EXPECT_EQ(rows(ExclusionConflictSelect(QStringLiteral("2"), QStringLiteral("4,1,3"))),
              QStringList{QStringLiteral("4")});
    EXPECT_TRUE(rows(ExclusionConflictSelect(QStringLiteral("2"), QStringLiteral("1,3"))).isEmpty());
}

TEST_F(RoleRightsSQLTest, TheReportsKeepToTheRolesOfTheListCondition) {
    // A role without operators is listed with empty operator columns.
    EXPECT_EQ(rows(QStringLiteral("select vc_role_name || ':' || nvl(l_operator_no, '') from (") +
                   RoleUsersSelect(QStringLiteral(" and l_role_id in (3, 4)")) + u')'),
              (QStringList{QStringLiteral("交易:"), QStringLiteral("分部:1003")}));
    // Each menu gives a row with an empty right and one more per letter: 3002:12 becomes "3002:",
    // "3002:1" and "3002:2".
    EXPECT_EQ(rows(QStringLiteral("select l_role_id || ':' || vc_menu_no || ':' || trim(c_rights_id) from (") +
                   RoleRightsSelect(QStringLiteral(" and l_org_id = -1")) + u')'),
              (QStringList{QStringLiteral("4:30:"), QStringLiteral("4:3001:"), QStringLiteral("4:3001:1"),
                           QStringLiteral("4:3002:"), QStringLiteral("4:3002:1"), QStringLiteral("4:3002:2")}));
}

} // namespace
