/*
 * Runs the SQL texts behind the account group window directly against the test database, without
 * opening a window. Each test adds the rows it needs, executes the built statement and compares
 * chosen columns. The subjects are the pending member list, the group list per operator and the
 * type tree under a filter.
 */
#include "structure/groups/AccountGroupMgntSQL.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/common/HoldingsFixture.h"

namespace {

class AccountGroupMgntSQLTest : public HoldingsFixture {
protected:
    AccountGroupMgntSQLTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/groups.sql")) {}

    // Turns each record into one line with the fields joined by '|', such as "101|增加|未复核". The
    // lines are sorted as text, so the comparison does not depend on the order in which the query
    // returns them.
    static QStringList rows(const QString& sql, const QStringList& fields) {
        QStringList lines;
        for (const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
            QStringList values;
            for (const QString& field : fields) {
                values.append(query->FieldByName(field)->AsString());
            }
            lines.append(values.join(u'|'));
        }
        lines.sort();
        return lines;
    }
    // Queues a change in group 1. Combi 201 goes with fund 2 and unit 21; other combis are taken
    // as part of fund 1 and unit 11.
    static void pending(int inputNo, const char* flag, int combi) {
        ExecuteSQLCmd(QStringLiteral("insert into tcheckgroupfundcombi (l_group_id, l_fund_id, l_asset_id, "
                                     "l_basecombi_id, l_input_no) values (1, %1, %2, %3, %4)")
                          .arg(combi == 201 ? 2 : 1)
                          .arg(combi == 201 ? 21 : 11)
                          .arg(combi)
                          .arg(inputNo));
        ExecuteSQLCmd(QStringLiteral("insert into tcheck (l_input_no, l_input_operator, c_input_flag, c_check_flag) "
                                     "values (%1, 1002, '%2', '1')")
                          .arg(inputNo)
                          .arg(QLatin1String(flag)));
    }
};

// Combi 201 is a member of group 1 and also has a delete waiting. It must appear once, as the
// waiting delete, and not a second time as a plain member.
TEST_F(AccountGroupMgntSQLTest, ThePendingModeListsAFormalMemberWithAPendingDeleteOnceAsThePendingRow) {
    pending(7, "2", 201);
    pending(8, "1", 101);
    EXPECT_EQ(
        rows(PendingMemberListSQL(QString(), QStringLiteral(" and a.l_group_id =1")),
             {QStringLiteral("l_basecombi_id"), QStringLiteral("vc_input_flag"), QStringLiteral("vc_check_flag")}),
        QStringList({"101|增加|未复核", "201|删除|未复核"}));
}

TEST_F(AccountGroupMgntSQLTest, TheGroupListShowsTheGroupsOfTypesWithRightOneAndPersonalOnesOnlyToTheirCreators) {
    // 1002 sees the personal type too, but not 1001's group of it without right '3'.
    ExecuteSQLCmd(QStringLiteral("insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) "
                                 "values (-1, 1002, '3', '1')"));
    for (const auto& [op, groups] :
         {std::pair{"1001", QStringList({"1", "2", "3", "4"})}, std::pair{"1002", QStringList({"1", "2"})}}) {
        // The statement carries the operator as the placeholder :SOPERATOR, which is filled in as
        // text before it runs.
        EXPECT_EQ(rows(GroupListSQL().replace(QStringLiteral(":SOPERATOR"), QLatin1String(op)),
                       {QStringLiteral("l_group_id")}),
                  groups)
            << op;
    }
}

TEST_F(AccountGroupMgntSQLTest, TheTreeOfATypeFilterShowsOnlyTheTypesItNames) {
    EXPECT_EQ(rows(GroupTypeTreeSQL(QStringLiteral("3,4"), QStringLiteral("1001")), {QStringLiteral("c_group_type")}),
              QStringList({"3", "4"}));
    // The quote must reach the database as part of the value: no type is called x'y, so the tree
    // is empty and the statement still runs.
    EXPECT_EQ(rows(GroupTypeTreeSQL(QStringLiteral("x'y"), QStringLiteral("1001")), {QStringLiteral("c_group_type")}),
              QStringList());
}

} // namespace
