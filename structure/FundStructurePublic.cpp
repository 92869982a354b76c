/*
 * Gets a fund's net asset value from the database and builds the SQL condition on the login's
 * organisation and department. The value is always refreshed by a stored procedure before it is
 * read. The two ids come from environment variables and are cached for the whole process once they
 * are nonzero.
 */
#include "structure/FundStructurePublic.h"

#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/voVadoverion.h"
#include "platform/sysinfo/SystemSources.h"

namespace {

// 0 reads the environment again at the next filter.
int orgId = 0;
int deptId = 0;

/// The environment variable `name` as an integer; 0 with the log line `failure` + the reason when it is none.
int environmentId(const char* name, const QString& failure) {
    // Blanks around the number are accepted, so " 12 " gives 12. Text such as "12a" is logged with
    // the text itself, an empty one as a missing variable, and both give 0.
    const QString text = mavu::sysinfo::sources().environment(QString::fromLatin1(name));
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (ok) {
        return id;
    }
    WriteHostLog(0, failure + (text.isEmpty()
                                   ? QStringLiteral("环境变量") + QString::fromLatin1(name) + QStringLiteral("不存在")
                                   : u'\'' + text + QStringLiteral("' is not a valid integer value")));
    return 0;
}

} // namespace

void RefreshFundAsset(const QString& fundId) {
    ExecuteSQLCmd(QStringLiteral(" begin  sp_refresh_fundasset(") + QuotedStr(fundId) + QStringLiteral(");") +
                      QStringLiteral(" end; "),
                  20);
}

double FundNetAsset(int fundId) {
    // Must run before the select, which would otherwise read the value of the last refresh.
    RefreshFundAsset(QString::number(fundId));
    return ExecuteSQL(QStringLiteral(" select ") + FundValueSql(QStringLiteral("a")) +
                      QStringLiteral(" eFundAsset from VFUNDASSET a ") + QStringLiteral(" where a.l_fund_id = ") +
                      QString::number(fundId))
        .toDouble();
}

int GetEnvOrgId() {
    return environmentId("l_org_id", QStringLiteral("取环境变量 公司id出错："));
}

int GetEnvDeptId() {
    return environmentId("l_dept_id", QStringLiteral("取环境变量 部门id出错："));
}

void OrgDeptFilter(int mode, const QString& alias, QString& result) {
    // An id of 0 is not kept, so a missing variable is looked up, and logged, again on every call.
    if (orgId == 0) {
        orgId = GetEnvOrgId();
    }
    if (deptId == 0) {
        deptId = GetEnvDeptId();
    }
    const QString org = QString::number(orgId);
    const QString dept = QString::number(deptId);
    result = alias.isEmpty() ? QStringLiteral(" l_org_id=") + org + QStringLiteral(" and l_dept_id =") + dept +
                                   QStringLiteral("   ")
                             : alias + QStringLiteral(".l_org_id=") + org + QStringLiteral(" and ") + alias +
                                   QStringLiteral(".l_dept_id =") + dept + QStringLiteral("   ");
    // With ids 3 and 7, alias "a" and mode 1 the result begins " and a.l_org_id=3 and a.l_dept_id
    // =7", ready to follow another condition.
    if (mode == 1) {
        result = QStringLiteral(" and ") + result;
    }
}
