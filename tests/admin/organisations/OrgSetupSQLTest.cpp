// What a new organisation receives: administrator numbers and department codes as tables of cases, and the
// statements of the set-up, the menus, the template and the default departments run on a fixture database.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>

#include "common/syspublic/SysPublic.h"

#include "admin/organisations/OrgSetupSQL.h"
#include "platform/base/MavuError.h"
#include "platform/base/PasswordHash.h"
#include "tests/admin/organisations/OrgRowsScript.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// Runs the SQL builders against real tables and compares the rows they leave. Each test starts
// from the emptied tables of SetUp, which is why many queries read a whole table without a
// condition.
class OrgSetupSQLTest : public CommonFixture {
protected:
    // Goes through RunRowsScript, so one text may hold several statements and inserts of several
    // rows.
    void script(const QString& text) {
        RunRowsScript(text, [this](const QString& statement) { execute(statement); });
    }
    void SetUp() override {
        CommonFixture::SetUp();
        // The deletes follow the base set-up so that rows it may bring do not show up in the
        // whole-table comparisons. The menu tables tmenuitem and tmenurights are not among them;
        // the test that depends on their content empties them itself.
        script(QStringLiteral("delete from torganizationinfo; delete from tdepartmentinfo; delete from toperator; "
                              "delete from topstation; delete from topmenurights; delete from torgmenurights; "
                              "delete from tconnectmould"));
    }
    // The administrator's password hash is passed as a parameter next to the SQL, so the builders'
    // text needs only the placeholder.
    void run(const QString& sql) { RunOrgStatements(sql, {{kAdminPasswordParam, mavu::hashPassword("40517293")}}); }
    // The operators belong to organisation 0, not to the one being numbered, so the cases also
    // show that numbers are taken across organisations. The number goes in unquoted and the login
    // number as text.
    void addOperator(const char* number, const char* login) {
        script(QStringLiteral("insert into toperator (l_operator_no, vc_operator_no, l_org_id) values (%1, '%2', 0)")
                   .arg(QLatin1String(number), QLatin1String(login)));
    }
};

TEST_F(OrgSetupSQLTest, PaddedOrganisationNumbers) {
    // Blanks are trimmed before padding to four digits, so " 7 " gives 0007, and a longer number
    // such as 12345 is kept rather than cut.
    const struct {
        const char* org;
        const char* padded;
    } cases[] = {{"5", "0005"}, {" 7 ", "0007"}, {"1234", "1234"}, {"12345", "12345"}, {"0", "0000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PadOrgId(QLatin1String(c.org)), QLatin1String(c.padded)) << c.org;
    }
    // Text that is not a number is refused with an exception instead of being padded.
    EXPECT_THROW(PadOrgId(QStringLiteral("5 or 1=1")), MavuError);
}

// The second argument picks the value: 0 gives the operator number, the code without leading zeros
// plus a four-digit counter (7 gives 70000); 1 gives the login number, the code padded to four
// digits plus the counter (00070000). Each counter passes over taken values in its own column
// only, so the two can drift apart: with login 12340000 taken, code 1234 gets number 12340000 but
// login 12340001.
TEST_F(OrgSetupSQLTest, AdministratorNumbersSkipTakenNumbersAndLoginNumbersApart) {
    const struct {
        const char* code;
        std::vector<std::pair<const char*, const char*>> taken; // number, login number
        const char* number;
        const char* login;
    } cases[] = {
        {"7", {}, "70000", "00070000"},
        {"0007", {{"70000", "x"}}, "70001", "00070000"},
        {"7", {{"70000", "00070000"}, {"70001", "00070001"}}, "70002", "00070002"},
        {"1234", {{"1", "12340000"}}, "12340000", "12340001"},
    };
    for (const auto& c : cases) {
        // Operators of the previous case would count as taken, so each case starts with none.
        script(QStringLiteral("delete from toperator"));
        for (const auto& [number, login] : c.taken) {
            addOperator(number, login);
        }
        EXPECT_EQ(NextAdminOperatorNo(QLatin1String(c.code), 0), QLatin1String(c.number)) << c.code;
        EXPECT_EQ(NextAdminOperatorNo(QLatin1String(c.code), 1), QLatin1String(c.login)) << c.code;
    }
    // An operator number is numeric, so a code with a letter cannot be turned into one.
    EXPECT_THROW(NextAdminOperatorNo(QStringLiteral("A1"), 0), MavuError);
}

TEST_F(OrgSetupSQLTest, DepartmentCodesAndNumbersSkipTakenOnes) {
    script(QStringLiteral("insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_code) values "
                          "(5000, 1, '0007zdqs_0000'), (5001, 1, '0007zdqs_0001')"));
    // The counter belongs to the organisation code: 0000 and 0001 are used under 0007, so 0002
    // follows there, while 0008 still begins at 0000.
    EXPECT_EQ(NextAdminDeptCode(QStringLiteral("0007")), QStringLiteral("0007zdqs_0002"));
    EXPECT_EQ(NextAdminDeptCode(QStringLiteral("0008")), QStringLiteral("0008zdqs_0000"));
    // The row inserted below takes first + 1, so the next call has to pass over it and return
    // first + 2.
    const QString first = NextDeptId();
    script(
        QStringLiteral("insert into tdepartmentinfo (l_dept_id, l_org_id) values (%1, 1)").arg(first.toLongLong() + 1));
    EXPECT_EQ(NextDeptId().toLongLong(), first.toLongLong() + 2);
}

TEST_F(OrgSetupSQLTest, NewOrganisationGetsItsAdministratorWithStationAndTheMenusItHolds) {
    script(QStringLiteral("insert into torgmenurights (l_org_id, vc_menu_no, vc_menu_rights) values "
                          "(8, '58', ''), (8, '5801', '12')"));
    // An output argument: the builder stores the number of the new department here, and the
    // expected rows below are built with it.
    QString dept;
    run(BuildOrgAdminSetupSQL(QStringLiteral("8"), QStringLiteral("0008"), QStringLiteral("八分公司"),
                              QStringLiteral("八分"), true, dept));
    // The department is a top one: its parent is 0 and its layer path holds only its own number
    // between commas.
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, l_dept_id, l_dept_parent, vc_dept_name, vc_dept_shortname, "
                                  "vc_dept_code, vc_layer, c_status from tdepartmentinfo")),
              QStringList({QStringLiteral("8|%1|0|八分公司超管部门|八分超管部门|0008zdqs_0000|,%1,|1").arg(dept)}));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_operator_no, vc_operator_name, l_expire_days, "
                                  "c_force_chg_password, c_isadmin, c_operator_status, l_org_id, l_dept_id "
                                  "from toperator")),
              QStringList({QStringLiteral("80000|00080000|0008超管|90|1|1|1|8|%1").arg(dept)}));
    // The hash is salted and differs from run to run, so it is verified against the password
    // rather than compared as text.
    EXPECT_TRUE(mavu::verifyPassword(rows(QStringLiteral("select vc_password from toperator")).value(0),
                                     QStringLiteral("40517293")));
    // Role -1 marks a right given to the operator directly and not through a role. Station -1
    // stands for all stations.
    EXPECT_EQ(rows(QStringLiteral("select l_role_id, l_operator_no, vc_station_no from topstation")),
              QStringList({QStringLiteral("-1|80000|-1")}));
    // The menus are those the organisation holds, but the letters are not copied from its rows:
    // 5801 is held with 12 and reaches the administrator as 1234567, while 58 stays without
    // letters.
    EXPECT_EQ(rows(QStringLiteral("select l_role_id, l_operator_no, vc_menu_no, vc_menu_rights from topmenurights "
                                  "order by vc_menu_no")),
              QStringList({QStringLiteral("-1|80000|58|"), QStringLiteral("-1|80000|5801|1234567")}));
}

TEST_F(OrgSetupSQLTest, ModifyRenewsTheMenusOfAnExistingAdministratorOnly) {
    script(QStringLiteral("insert into toperator (l_operator_no, vc_operator_no, l_org_id, c_isadmin) values "
                          "(80000, '00080000', 8, '1');"
                          "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values "
                          "(-1, 80000, '5801', '1');"
                          "insert into torgmenurights (l_org_id, vc_menu_no, vc_menu_rights) values (8, '58', '')"));
    // Filled beforehand, so that the check below proves the builder clears it when no department
    // is made.
    QString dept = QStringLiteral("x");
    run(BuildOrgAdminSetupSQL(QStringLiteral("8"), QStringLiteral("0008"), QStringLiteral("八分公司"),
                              QStringLiteral("八分"), false, dept));
    EXPECT_TRUE(dept.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tdepartmentinfo")), QStringList({QStringLiteral("0")}));
    // The administrator's menus are replaced and not merged: 5801, which the organisation does not
    // hold, is gone, and 58 has come in.
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_menu_no, vc_menu_rights from topmenurights")),
              QStringList({QStringLiteral("80000|58|")}));
}

// A1 (class 0) and A2 (class 2) are granted and A3 (class 1) is left out. The letters of one menu
// are joined into one text, so the rows 1 and 3 of A2 become 13, and A1 without such rows gets an
// empty text.
TEST_F(OrgSetupSQLTest, AllMenusOfBelongClassesZeroAndTwoWithTheirLetters) {
    script(QStringLiteral("delete from tmenuitem; delete from tmenurights;"
                          "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menubelong) values "
                          "('A1', 'A1', 'a', '0'), ('A2', 'A1', 'b', '2'), ('A3', 'A1', 'c', '1');"
                          "insert into tmenurights (vc_menu_no, c_rights_id, c_menubelong) values "
                          "('A2', '1', '2'), ('A2', '3', '2'), ('A3', '1', '1')"));
    run(BuildAllMenuRightsSQL(QStringLiteral("8")));
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_menu_no, vc_menu_rights from torgmenurights order by 2")),
              QStringList({QStringLiteral("8|A1|"), QStringLiteral("8|A2|13")}));
}

TEST_F(OrgSetupSQLTest, ConnectionTemplateIsInsertedThenRewritten) {
    // The quote in the short name has to reach the table unchanged, which fails if the builder
    // does not escape it.
    run(ConnectMouldSQL(QStringLiteral("8"), QStringLiteral("八'分"),
                        {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, true));
    EXPECT_EQ(rows(QStringLiteral("select * from tconnectmould")), QStringList({QStringLiteral("8|八'分|3|4|5")}));
    // The same template number is written again: the table must still hold one row, now with the
    // new name and the counts of the second statement.
    run(ConnectMouldSQL(QStringLiteral("8"), QStringLiteral("八"), {}, true));
    run(ConnectCountsSQL(QStringLiteral("8"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(rows(QStringLiteral("select * from tconnectmould")), QStringList({QStringLiteral("8|八|1|2|3")}));
    // With no counts and the last argument false there is nothing to write, and the text is empty.
    EXPECT_TRUE(ConnectMouldSQL(QStringLiteral("8"), QStringLiteral("八"), {}, false).isEmpty());
}

TEST_F(OrgSetupSQLTest, DefaultDepartmentsForEveryOrganisationWithoutOne) {
    // Organisation 3 already has a department, so only 1 and 2 may receive one.
    script(QStringLiteral("insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname) "
                          "values (1, 'A', '甲公司', '甲'), (2, 'B', '乙公司', '乙'), (3, 'C', '丙公司', '丙');"
                          "insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_code) values (7, 3, 'x')"));
    ExecuteSQLCmd(DefaultDepartmentSQL());
    const QStringList made = rows(QStringLiteral("select l_org_id, l_dept_id, vc_dept_name, vc_dept_shortname, "
                                                 "vc_dept_code, vc_layer from tdepartmentinfo where l_org_id < 3 "
                                                 "order by l_org_id"));
    ASSERT_EQ(made.size(), 2);
    // The new numbers are not known in advance, so they are read back and put into the expected
    // code and layer. They must differ, since one text serves both organisations.
    const QString first = made[0].section(u'|', 1, 1);
    const QString second = made[1].section(u'|', 1, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(made[0], QStringLiteral("1|%1|甲公司缺省部门|甲缺省部门|qy_A_%1|,%1,").arg(first));
    EXPECT_EQ(made[1], QStringLiteral("2|%1|乙公司缺省部门|乙缺省部门|qy_B_%1|,%1,").arg(second));
}

TEST_F(OrgSetupSQLTest, AFailingStatementLeavesNothingOfTheText) {
    QString dept;
    // The failing insert comes last, so the set-up statements before it have already run and must
    // be rolled back with it.
    const QString sql = BuildOrgAdminSetupSQL(QStringLiteral("8"), QStringLiteral("0008"), QStringLiteral("八"),
                                              QStringLiteral("八"), true, dept) +
                        QStringLiteral("insert into nosuchtable values (1);");
    EXPECT_ANY_THROW(run(sql));
    for (const char* table : {"tdepartmentinfo", "toperator", "topstation", "topmenurights"}) {
        EXPECT_EQ(rows(QStringLiteral("select count(*) from ") + QLatin1String(table)),
                  QStringList({QStringLiteral("0")}))
            << table;
    }
}

} // namespace
