/*
 * Builds the SQL texts that equip an organisation with its administrator, menus, connection
 * template and default department, and runs such texts as one block. Free numbers and existing
 * rows are looked up while a text is built, outside the transaction that later executes it. A
 * number found free is therefore not reserved, and a text should run before another is built for
 * the same organisation code. BuildOrgAdminSetupSQL chooses between creating an administrator and
 * only refreshing his menus. The password stays a placeholder in the text until RunOrgStatements
 * binds it.
 */
#include "admin/organisations/OrgSetupSQL.h"

#include <memory>
#include <utility>

#include <QRegularExpression>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

/// The trimmed text when it is a whole number, else raises with `what`.
QString checkedNumber(const QString& text, const char* what) {
    // Callers put the returned text into SQL without quotes, so nothing but digits with an
    // optional leading minus may pass. Empty text fails the pattern and raises too.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    const QString value = text.trimmed();
    if (!digits.match(value).hasMatch()) {
        throw MavuError(QString::fromUtf8(what) + QStringLiteral("不是数字:") + value);
    }
    return value;
}

// Pads but never cuts: "12" at width 4 becomes "0012", while "123456" stays whole.
QString padded(const QString& text, int width) {
    return text.rightJustified(width, u'0');
}

// Expects a count query; a result that does not convert to a number reads as 0, thus as not found.
bool found(const QString& sql) {
    return ExecuteSQL(sql).toLongLong() > 0;
}

} // namespace

QString PadOrgId(const QString& org) {
    return padded(checkedNumber(org, "公司序号"), 4);
}

// For code "12" the first candidate is "00120000". Mode 0 tests and returns it as the number
// 120000, and mode 1 as quoted text with its zeros. The modes look at different columns, so two
// calls for the same code can stop at different counters.
QString NextAdminOperatorNo(const QString& orgCode, int mode) {
    const QString code = padded(checkedNumber(orgCode, "公司代码"), 4);
    for (int counter = 0;; ++counter) {
        const QString candidate = code + padded(QString::number(counter), 4);
        const QString number = QString::number(candidate.toLongLong());
        const bool taken =
            mode == 0
                ? found(QStringLiteral("select count(1) from TOPERATOR where l_operator_no= ") + number)
                : found(QStringLiteral("select count(1) from TOPERATOR where vc_operator_no= ") + QuotedStr(candidate));
        if (!taken) {
            return mode == 0 ? number : candidate;
        }
    }
}

// Each round draws a new sequence value, so a number already in use is skipped and not tried
// again. A sequence result that is not a number raises in checkedNumber.
QString NextDeptId() {
    for (;;) {
        const QString number = ExecuteSQL(QStringLiteral("select SEQDEPTID.NEXTVAL from dual")).toString();
        if (!found(QStringLiteral("select count(1) from tdepartmentinfo t where t.l_dept_id = ") +
                   checkedNumber(number, "部门序号"))) {
            return number;
        }
    }
}

QString NextAdminDeptCode(const QString& orgCode) {
    for (int counter = 0;; ++counter) {
        // Prefixing zeros and keeping the last four characters pads the counter: 12 becomes
        // "000012" and then "0012". The code itself may be any text here, since the look-up quotes
        // it.
        const QString code =
            orgCode.trimmed() + QStringLiteral("zdqs_") + (QStringLiteral("0000") + QString::number(counter)).right(4);
        if (!found(QStringLiteral("select count(1) from tdepartmentinfo t where t.vc_dept_code = ") +
                   QuotedStr(code))) {
            return code;
        }
    }
}

// The numbers are checked before any look-up for a free department, so a bad operator or
// organisation number raises before a sequence value is drawn.
QString BuildOrgAdminSQL(const TOrgAdmin& admin, QString& newDeptId) {
    const QString operatorNo = checkedNumber(admin.OperatorNo, "操作员序号");
    const QString org = PadOrgId(admin.PaddedOrg);
    newDeptId = NextDeptId();
    const QString dept = newDeptId;
    const QString deptCode = NextAdminDeptCode(admin.OrgCode);
    const QString date = QString::number(GetBusinessDate());
    // The department is made top-level by parent 0, and its layer is its own number between
    // commas: department 57 gets ",57,".
    QString sql = QStringLiteral(" insert into tdepartmentinfo(l_org_id, l_dept_id, l_dept_parent, vc_dept_name, "
                                 "vc_dept_shortname, vc_dept_code ,vc_layer,c_status) values (") +
                  org + QStringLiteral(", ") + dept + QStringLiteral(", 0, ") +
                  QuotedStr(admin.DeptName.trimmed() + QStringLiteral("超管部门")) + QStringLiteral(", ") +
                  QuotedStr(admin.DeptShortName.trimmed() + QStringLiteral("超管部门")) + QStringLiteral(", ") +
                  QuotedStr(deptCode) + QStringLiteral(",','||to_char(") + dept + QStringLiteral(")||',','1'); ") +
                  kCrLf;
    // The template column and its value are added under this one condition; if they differed, the
    // column list and the value list would no longer match in length.
    const bool mould = !admin.MouldId.isEmpty();
    // The business date serves both as the password's change date and as the registration date.
    // The value '1' for c_isadmin matters later: BuildOrgAdminSetupSQL recognises an existing
    // administrator by it.
    sql +=
        QStringLiteral("Insert Into TOPERATOR (l_operator_no, vc_operator_name, vc_password, vc_address, vc_email, "
                       "vc_tel_no, c_card_type, vc_card_no, c_password_type, l_modi_password, l_expire_days, "
                       "c_operator_status, vc_manage_right, l_register_date, l_cancel_date, c_force_chg_password, "
                       "vc_domain_name, vc_operator_no, c_connect_type, vc_busin_classes, l_password_minlength, "
                       "C_STOCKCODE_TYPE, vc_fax, vc_stamp, vc_pre_stamp, l_fund_validity, l_transactor_no, c_ref_shm, "
                       "vc_teller_code, c_login_type, vc_fund_def_rights, l_org_id, l_dept_id, C_COMBI_ASSET_RIGHTS, "
                       "VC_ADD_STOCKPOOL_RIGHTS, VC_ADD_STOCKPOOL_TYPE, c_isadmin, c_CARightAddbyF") +
        (mould ? QStringLiteral(", l_mould_id") : QString()) + QStringLiteral(") values (") + operatorNo +
        QStringLiteral(", ") + QuotedStr(admin.OrgCode.trimmed() + QStringLiteral("超管")) + QStringLiteral(", :") +
        kAdminPasswordParam + QStringLiteral(", '', '', '', '', '', '2', ") + date + QStringLiteral(", 90, '1', '', ") +
        date + QStringLiteral(", 0, '1', '', ") + QuotedStr(admin.LoginNo) +
        QStringLiteral(", '2', '', 2, '0', '', '', '', 0, '', '0', '', '0', '', ") + QuotedStr(admin.Org.trimmed()) +
        QStringLiteral(", ") + QuotedStr(dept) + QStringLiteral(", '0', '', '', '1', '1'") +
        (mould ? QStringLiteral(", ") + checkedNumber(admin.MouldId, "连接模板") : QString()) + QStringLiteral(");") +
        kCrLf;
    // Station '-1' stands for all stations. The look-up runs now and not with the text, so it sees
    // only rows stored before the build.
    if (admin.Station && !found(QStringLiteral("select count(*) from TOPSTATION where vc_station_no = '-1' and "
                                               "l_operator_no = ") +
                                operatorNo)) {
        sql += QStringLiteral("insert into TOPSTATION (l_role_id, l_operator_no, vc_station_no) values (-1,") +
               operatorNo + QStringLiteral(", '-1');") + kCrLf;
    }
    return sql;
}

// Deleting before inserting makes the text repeatable without doubling rows. The insert selects
// from torgmenurights, so the organisation's own menus must be stored earlier in the same text or
// beforehand; otherwise the operator loses the menu and gets nothing back.
QString BuildAdminMenuSQL(const QString& operatorNo, const QString& paddedOrg) {
    const QString op = checkedNumber(operatorNo, "操作员序号");
    const QString org = PadOrgId(paddedOrg);
    QString sql;
    // The rights are ready SQL literals with their quotes included, which is why they are joined
    // in without QuotedStr.
    for (const auto& [menu, rights] : {std::pair{"58", "''"}, std::pair{"5801", "'1234567'"}}) {
        const QString number = QString::fromLatin1(menu);
        sql += QStringLiteral("delete from topmenurights t where t.vc_menu_no = '") + number +
               QStringLiteral("' and l_operator_no = ") + op + QStringLiteral("; ") + kCrLf;
        sql += QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) ") +
               QStringLiteral(" select -1, ") + op + QStringLiteral(", ") + number + QStringLiteral(", ") +
               QString::fromLatin1(rights) + QStringLiteral(" ") + QStringLiteral(" from torgmenurights t ") +
               QStringLiteral(" where t.vc_menu_no = '") + number + QStringLiteral("' and t.l_org_id = ") + org +
               QStringLiteral("; ") + kCrLf;
    }
    return sql;
}

// Writes inserts only, so rows the organisation already holds are not cleared first.
QString BuildAllMenuRightsSQL(const QString& org) {
    const QString number = checkedNumber(org, "公司序号");
    const std::unique_ptr<TQMQuery> menus =
        ExecuteSQLQuery(QStringLiteral("select * from tmenuitem where c_menubelong in ('0','2')"));
    const std::unique_ptr<TQMQuery> rights =
        ExecuteSQLQuery(QStringLiteral("select * from tmenurights  where c_menubelong in ('0','2')"));
    QString sql;
    for (; !menus->Eof(); menus->Next()) {
        const QString menu = menus->FieldByName(QStringLiteral("vc_menu_no"))->AsString();
        QString letters;
        // The rights query is walked once per menu and must be rewound each time; without First()
        // only the first menu could collect letters. A menu with no matching right keeps an empty
        // letter text.
        for (rights->First(); !rights->Eof(); rights->Next()) {
            if (rights->FieldByName(QStringLiteral("vc_menu_no"))->AsString() == menu) {
                letters += rights->FieldByName(QStringLiteral("c_rights_id"))->AsString();
            }
        }
        sql += QStringLiteral("insert into torgmenurights (l_org_id, vc_menu_no, vc_menu_rights) values (") + number +
               QStringLiteral(", ") + QuotedStr(menu) + QStringLiteral(", ") + QuotedStr(letters) +
               QStringLiteral(");");
    }
    return sql;
}

QString BuildOrgAdminSetupSQL(const QString& org, const QString& orgCode, const QString& deptName,
                              const QString& deptShortName, bool add, QString& newDeptId) {
    // Cleared before anything can raise or return, so a number left from an earlier call is not
    // taken for a new department.
    newDeptId.clear();
    const QString paddedOrg = PadOrgId(org);
    // The padded number stands unquoted, so the database reads 0012 as 12 and the zeros do not
    // disturb the comparison.
    const QString adminOf =
        QStringLiteral(" from toperator t where t.l_org_id = ") + paddedOrg + QStringLiteral(" and c_isadmin = '1' ");
    // An add skips this look-up and creates an administrator in any case.
    if (!add && found(QStringLiteral("select count(*)") + adminOf)) {
        const QString admin = ExecuteSQL(QStringLiteral("select l_operator_no") + adminOf).toString();
        return BuildAdminMenuSQL(admin, paddedOrg);
    }
    const TOrgAdmin admin{.OperatorNo = NextAdminOperatorNo(orgCode, 0),
                          .LoginNo = NextAdminOperatorNo(orgCode, 1),
                          .PaddedOrg = paddedOrg,
                          .Org = org,
                          .OrgCode = orgCode,
                          .DeptName = deptName,
                          .DeptShortName = deptShortName,
                          .Station = true,
                          .MouldId = {}};
    // The operator's row comes before his menu rows in the text. Both parts use admin.OperatorNo,
    // so the menus belong to the operator just inserted.
    return BuildOrgAdminSQL(admin, newDeptId) + BuildAdminMenuSQL(admin.OperatorNo, paddedOrg);
}

// The template carries the organisation's number as its own key, so an organisation has one
// template under that number. An existing template is left untouched, with an empty text returned,
// unless `update` is set.
QString ConnectMouldSQL(const QString& org, const QString& shortName, const TConnectCounts& counts, bool update) {
    const QString number = checkedNumber(org, "公司序号");
    const QString rc = ColumnLiteral(false, counts.Rc);
    const QString pwq = ColumnLiteral(false, counts.Pwq);
    const QString plx = ColumnLiteral(false, counts.Plx);
    if (!found(QStringLiteral("select count(*) from tconnectmould where l_mould_id =") + number)) {
        return QStringLiteral("insert into tconnectmould(l_mould_id, vc_mould_name, l_rc_connect_count, "
                              "l_pwq_connect_count, l_plx_connect_count) values (") +
               number + QStringLiteral(", ") + QuotedStr(shortName) + QStringLiteral(", ") + rc + QStringLiteral(", ") +
               pwq + QStringLiteral(", ") + plx + QStringLiteral(");");
    }
    if (!update) {
        return {};
    }
    return QStringLiteral(" update tconnectmould set  vc_mould_name =") + QuotedStr(shortName) +
           QStringLiteral(" ,l_rc_connect_count=") + rc + QStringLiteral(" ,l_pwq_connect_count=") + pwq +
           QStringLiteral(" ,l_plx_connect_count=") + plx + QStringLiteral(" where l_mould_id = ") + number + u';';
}

// A plain update: when the organisation has no template yet, it changes no row and creates none.
QString ConnectCountsSQL(const QString& org, const TConnectCounts& counts) {
    return QStringLiteral(" update tconnectmould set  l_rc_connect_count=") + ColumnLiteral(false, counts.Rc) +
           QStringLiteral(" ,l_pwq_connect_count=") + ColumnLiteral(false, counts.Pwq) +
           QStringLiteral(" ,l_plx_connect_count=") + ColumnLiteral(false, counts.Plx) +
           QStringLiteral(" where l_mould_id = ") + checkedNumber(org, "公司序号") + u';';
}

// Within one row CURRVAL equals the NEXTVAL just drawn, so number, code and layer agree: number 57
// with organisation code A1 gives "qy_A1_57" and ",57,". The not-exists test makes a second run
// add nothing. The text has no closing semicolon, so it does not fit into the block
// RunOrgStatements builds.
QString DefaultDepartmentSQL() {
    return QStringLiteral(
        "insert into tdepartmentinfo(l_org_id, l_dept_id, l_dept_parent, vc_dept_name, vc_dept_shortname, "
        "vc_dept_code ,vc_layer,c_status) select l_org_id, SEQDEPTID.NEXTVAL,0,vc_org_name||'缺省部门',"
        "vc_org_shortname||'缺省部门','qy_'||vc_org_code || '_' || to_char(SEQDEPTID.CURRVAL)  ,','||"
        "to_char(SEQDEPTID.CURRVAL)||',','1'  from torganizationinfo b where  not exists (select l_org_id from "
        "tdepartmentinfo where l_org_id= b.l_org_id)");
}

// Blank text returns before a query is created, so builders that had nothing to do can be passed
// on as they are.
void RunOrgStatements(const QString& sql, const TSqlBinds& binds) {
    if (sql.trimmed().isEmpty()) {
        return;
    }
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // Each joined statement must end with its own semicolon, because commit follows directly in
    // the same block. The handler rolls back and then raises again, so the failure still reaches
    // the caller.
    query.SQL().Add(QStringLiteral(" begin ") + sql +
                    QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    for (const auto& [name, value] : binds) {
        // Not every text creates an administrator, so a caller can pass the same bind list whether
        // or not the placeholder occurs.
        if (sql.contains(u':' + name)) {
            query.ParamByName(name)->setAsString(value);
        }
    }
    query.ExecSQL();
}
