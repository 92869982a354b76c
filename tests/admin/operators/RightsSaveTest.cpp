/*
 * Checks the save pipeline and the statements for roles, trading times, stations and contract
 * types. The statement builders return SQL text that can be joined, so one step may cover several
 * tables, and the pipeline runs it as one transaction before it writes logs and sends notices. The
 * select statements that fill the dialog's lists are tested here too. Everything works on the base
 * fixture's rows, where operator 15 has role 5 and one time range.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "admin/operators/dialog/OperatorRightsSQL.h"
#include "admin/operators/dialog/RightsSavePipeline.h"
#include "tests/admin/operators/UserModifyFixture.h"

namespace {

class RightsSaveTest : public UserModifyFixture {
protected:
    // The notice on toprolerights is attached whatever the statements touch, so a failed run would
    // show it if notices went out too early. A new pipeline per call keeps steps from adding up.
    void runStep(const QString& statements, const QStringList& logs = {}) {
        TRightsSavePipeline pipeline;
        pipeline.add({statements, logs, {{QStringLiteral("toprolerights"), 0}}, {}});
        pipeline.run(QStringLiteral("修改操作员"));
    }
    QStringList roles() {
        return rows(QStringLiteral("select l_operator_no, l_role_id from toprolerights order by 1, 2"));
    }
};

TEST_F(RightsSaveTest, RoleStatementsReplaceOnlyTheOperatorsRoles) {
    execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (151, 7)"));
    // Role 5, which operator 15 had before, is replaced by the two listed ones.
    runStep(GetRoleRightSQL(15, true, {4, 7}));
    EXPECT_EQ(roles(), (QStringList{QStringLiteral("15|4"), QStringLiteral("15|7"), QStringLiteral("151|7")}));
    // With the flag off the old roles are still deleted but the listed role 4 is not inserted, so
    // 15 ends with none.
    runStep(GetRoleRightSQL(15, false, {4}));
    EXPECT_EQ(roles(), QStringList{QStringLiteral("151|7")});
}

TEST_F(RightsSaveTest, TimeStationAndContractStatementsReplaceTheOwnRows) {
    // This range belongs to role 7, not to the operator himself, whose own rows carry role -1.
    // Replacing his times must leave it alone.
    execute(
        QStringLiteral("insert into toptimecontrol (l_role_id, l_operator_no, c_subsystem_no, vc_menu_no, "
                       "l_begin_date, l_begin_time, l_end_date, l_end_time) values (7, 15, '0', '-1', 0, 1, 0, 2)"));
    // The station marked false is not to be stored, and O'X proves that a quote inside a name is
    // escaped in the SQL text.
    runStep(GetTimeRightSQL(15, {{90000, 115959}, {130000, 140000}}) +
            GetStationRightSQL(15,
                               {{QStringLiteral("AAAAAAAAAAAA1"), QStringLiteral("1.2.3.4"), false},
                                {QStringLiteral("BBBBBBBBBBBB2"), QStringLiteral("1.2.3.5"), true},
                                {QStringLiteral("O'X"), QString(), true}},
                               true, true, 3) +
            GetContractRightSQL(15, {QStringLiteral("A   股权"), QStringLiteral("B   债权")}));
    EXPECT_EQ(
        rows(QStringLiteral("select l_role_id, l_begin_time, l_end_time from toptimecontrol where l_operator_no "
                            "= 15 order by 1, 2")),
        (QStringList{QStringLiteral("-1|90000|115959"), QStringLiteral("-1|130000|140000"), QStringLiteral("7|1|2")}));
    EXPECT_EQ(rows(QStringLiteral("select vc_station_no, vc_ip from topstation where l_operator_no = 15 order by 1")),
              (QStringList{QStringLiteral("BBBBBBBBBBBB2|1.2.3.5"), QStringLiteral("O'X|")}));
    // The shared station granted under isolation becomes organisation 3's.
    EXPECT_EQ(rows(QStringLiteral("select l_org_id from tworkstation where vc_station_no = 'BBBBBBBBBBBB2'")),
              QStringList{QStringLiteral("3")});
    // The part of each entry before the blanks is the code; the codes share one row, each followed
    // by a comma.
    EXPECT_EQ(rows(QStringLiteral("select vc_investcontract_type from topinvestcontracttype where l_operator_no = 15")),
              QStringList{QStringLiteral("A,B,")});
    // An empty contract list removes that row, whereas the station call with both flags off leaves
    // the two stored stations in place.
    runStep(GetContractRightSQL(15, {}) + GetStationRightSQL(15, {}, false, false, 0));
    EXPECT_TRUE(rows(QStringLiteral("select * from topinvestcontracttype where l_operator_no = 15")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from topstation where l_operator_no = 15")),
              QStringList{QStringLiteral("2")});
}

TEST_F(RightsSaveTest, AFailedStatementRollsEverythingBackAndWritesNoLogOrNotice) {
    refuseInserts("toprolerights");
    // The time statements come first, so they have already changed their table when the role
    // insert is refused. The old range starting at 120000 must come back with the rollback.
    const QString statements = GetTimeRightSQL(15, {{90000, 100000}}) + GetRoleRightSQL(15, true, {4});
    // The error has to reach the caller, which otherwise could not tell that nothing was saved.
    EXPECT_THROW(runStep(statements, {QStringLiteral("修改操作员:15,增加角色类型：4")}), std::exception);
    EXPECT_EQ(roles(), QStringList{QStringLiteral("15|5")});
    EXPECT_EQ(rows(QStringLiteral("select l_begin_time from toptimecontrol where l_operator_no = 15")),
              QStringList{QStringLiteral("120000")});
    EXPECT_TRUE(logRows().isEmpty());
    EXPECT_TRUE(m_bus.notices().isEmpty());
}

TEST_F(RightsSaveTest, LogsAndNoticesFollowTheCommit) {
    runStep(GetRoleRightSQL(15, true, {4}), {QStringLiteral("修改操作员:15,增加角色类型：4")});
    // The title given to run is put before the log text, separated by a bar.
    EXPECT_EQ(logRowsOf(QStringLiteral("基础数据维护")),
              QStringList{QStringLiteral("修改操作员|修改操作员:15,增加角色类型：4")});
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("toprolerights:0")))
        << m_bus.notices().join(u' ').toStdString();
}

TEST_F(RightsSaveTest, TheLoadersListTheirRowsWithTheOperatorsTicks) {
    const auto listed = [this](const QString& sql) { return rows(sql); };
    // The first column is the tick. For organisation 2 role 5 is not listed although the operator
    // holds it; for organisation 0 it appears ticked, and role 7 drops out instead.
    EXPECT_EQ(
        listed(RoleRightSelect(15, 2)),
        (QStringList{QStringLiteral("0|-2|负角色"), QStringLiteral("0|4|共享角色"), QStringLiteral("0|7|二号角色")}));
    EXPECT_EQ(listed(RoleRightSelect(15, 0)),
              (QStringList{QStringLiteral("0|-2|负角色"), QStringLiteral("0|4|共享角色"), QStringLiteral("1|5|经办"),
                           QStringLiteral("0|6|复核")}));
    EXPECT_EQ(listed(ContractRightSelect(15)), (QStringList{QStringLiteral("0|A|股权"), QStringLiteral("1|B|债权")}));
    EXPECT_EQ(listed(TimeRightSelect(15)), QStringList{QStringLiteral("120000|150000")});
    // Under isolation organisation 3 sees its own and the shared stations, and "所有站点".
    QStringList stations;
    // Just the tick and the station number are kept; the order of the rows is compared as well.
    for (const QString& row : listed(StationRightSelect(151, true, 3)))
        stations.append(row.section(u'|', 0, 1));
    EXPECT_EQ(stations, (QStringList{QStringLiteral("0|CCCCCCCCCCCC3"), QStringLiteral("1|BBBBBBBBBBBB2"),
                                     QStringLiteral("0|-1")}));
}

} // namespace
