// The organisation import over the same rows as an .xls and an .xlsx file: new organisations numbered by their
// place in the file with their default department or administrator, the later of two rows of one code, the
// refused rows, the number limit and a failed batch logged without the password.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "admin/organisations/ObjOrganizationImport.h"
#include "common/comm/qmComm.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "tests/admin/organisations/OrgRowsScript.h"
#include "tests/basedata/securities/ImportFiles.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"
#include "tests/support/XlsWriter.h"

namespace {

enum class Format { Xls, Xlsx };

// Sixteen columns in the order in which row() fills its cells: index 1 is GSDM, 2 is GSJC and 3 is
// GSQC.
const QStringList kHeader = {"SJDM", "GSDM", "GSJC", "GSQC", "GSLX", "DZ",  "LXR", "SJ",
                             "DH",   "YX",   "QQ",   "LXR2", "SJ2",  "DH2", "YX2", "QQ2"};

// Each test writes its rows to a file, runs the whole import on it and then reads the tables and
// logs. The parameter picks the file format, so the expectations have to hold for both.
class OrganizationImportTest : public MessagingFixture, public ::testing::WithParamInterface<Format> {
protected:
    void script(const QString& text) {
        RunRowsScript(text, [this](const QString& statement) { execute(statement); });
    }
    void SetUp() override {
        MessagingFixture::SetUp();
        // Number 5 is the highest organisation left, so the first new one in the tests gets 6.
        // Operator 1001 has to be in the table before the login at the end.
        script(QStringLiteral(
            "delete from torganizationinfo; delete from tdepartmentinfo; delete from toperator;"
            "delete from torgmenurights; delete from tconnectmould;"
            "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname) values "
            "(0, '0', '总公司', '总公司'), (5, '0005', '五公司', '五');"
            "insert into toperator (l_operator_no, vc_operator_no, c_operator_status, l_org_id) values "
            "(1001, '1001', '1', 0);"));
        // The fixed server clock makes the registration date predictable; it is the same day as
        // the one in the file names.
        setServerClock(QDateTime(QDate(2026, 12, 28), QTime(9, 30)));
        login(1001);
    }
    /// The path of a file of these rows (after the header) in the test's format.
    QString write(const std::vector<QStringList>& rows) {
        std::vector<QStringList> all{kHeader};
        all.insert(all.end(), rows.begin(), rows.end());
        if (GetParam() == Format::Xlsx) {
            const QString path = m_dir.filePath(QStringLiteral("ORGINFO#20261228.xlsx"));
            EXPECT_TRUE(WriteSheet(path, all));
            return path;
        }
        // The .xls writer takes plain C strings that own nothing. The UTF-8 bytes are therefore
        // kept in their own vector, which has to live until the file is written; a pointer into a
        // temporary toUtf8() result would dangle.
        std::vector<std::vector<QByteArray>> bytes;
        std::vector<std::vector<const char*>> cells;
        for (const QStringList& row : all) {
            bytes.emplace_back();
            for (const QString& cell : row) {
                bytes.back().push_back(cell.toUtf8());
            }
        }
        for (const auto& row : bytes) {
            cells.emplace_back();
            for (const QByteArray& cell : row) {
                cells.back().push_back(cell.constData());
            }
        }
        const QString path = m_dir.filePath(QStringLiteral("ORGINFO#20261228.xls"));
        EXPECT_TRUE(WriteXlsStrings(path, cells));
        return path;
    }
    /// Runs one import of the rows; the progress log's lines.
    QString run(const std::vector<QStringList>& rows) {
        // Each run uses a fresh import object, and its file replaces the one an earlier run in the
        // same test wrote under that name.
        TOrganizationImport import(nullptr);
        EXPECT_TRUE(import.InitConnection(GetMainDatabaseName()));
        import.ConfigForm().edtFilePath->setText(write(rows));
        import.Execute();
        return import.ProgressForm().LogLines().join(u'\n');
    }
    // Only code, short name and full name are filled. The other thirteen cells stay empty, which
    // the import accepts.
    static QStringList row(const char* code, const QString& shortName, const QString& name) {
        QStringList cells(16);
        cells[1] = QString::fromUtf8(code);
        cells[2] = shortName;
        cells[3] = name;
        return cells;
    }
    // The directory and the files in it are removed with the fixture.
    QTemporaryDir m_dir;
};

TEST_P(OrganizationImportTest, NewOrganisationsGetDefaultDepartmentsAndTheLaterOfTwoRowsCounts) {
    // What set-up and login recorded is dropped, so that the exact list of notices at the end
    // belongs to the import.
    m_calls.clear();
    const QString log = run({row("X1", QStringLiteral("甲"), QStringLiteral("甲公司")),
                             row("X2", QStringLiteral("O'Brien"), QStringLiteral("奥公司")),
                             row("X1", QStringLiteral("甲二"), QStringLiteral("甲二公司")),
                             row("X3", QString(257, u'x'), QStringLiteral("长公司"))});
    // X2 gets 6 and X1 gets 7: the numbers follow the rows that count, and X1 stands at its later
    // place. The connection template has the number of its organisation.
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_org_code, vc_org_shortname, c_status, c_approve_type, "
                                  "c_use_ip_control, l_rc_connect_count, l_total_entrust_daily, l_register_date, "
                                  "l_mould_id from torganizationinfo where l_org_id > 5 order by 1")),
              QStringList({QStringLiteral("6|X2|O'Brien|1|1|0|0|0|20261228|6"),
                           QStringLiteral("7|X1|甲二|1|1|0|0|0|20261228|7")}))
        << log.toStdString();
    const QStringList depts = rows(QStringLiteral("select l_dept_id from tdepartmentinfo order by l_org_id"));
    ASSERT_EQ(depts.size(), 2);
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_dept_name, vc_dept_shortname, vc_dept_code, vc_layer from "
                                  "tdepartmentinfo order by l_org_id")),
              QStringList({QStringLiteral("6|奥公司缺省部门|O'Brien缺省部门|qy_X2_%1|,%1,").arg(depts[0]),
                           QStringLiteral("7|甲二公司缺省部门|甲二缺省部门|qy_X1_%1|,%1,").arg(depts[1])}));
    EXPECT_EQ(rows(QStringLiteral("select * from tconnectmould order by 1")),
              QStringList({QStringLiteral("6|O'Brien|0|0|0"), QStringLiteral("7|甲二|0|0|0")}));
    // Without parameter 61022 at 9 the new organisations get default departments and no
    // administrator.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from toperator where c_isadmin = '1'")),
              QStringList({QStringLiteral("0")}));
    for (const QString& line :
         {QStringLiteral("第2行数据与第4 行数据相同。"), QStringLiteral("公司简称超出长度范围(1-256)")}) {
        EXPECT_TRUE(log.contains(line)) << line.toStdString() << '\n' << log.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '机构信息导入'")),
              QStringList({QStringLiteral("1")}));
    // Two departments were added, but one notice covers the table.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("tdepartmentinfo:0")}));
}

// In the second case operator 70000 with login 00070000 exists in organisation 0, so both counters
// move on by one.
TEST_P(OrganizationImportTest, OnBranchSitesNewOrganisationsGetAnAdministratorNumberedByTheirCode) {
    setParameter(61022, QStringLiteral("9"));
    const struct {
        const char* taken;
        const char* number;
        const char* login;
    } cases[] = {{nullptr, "70000", "00070000"}, {"70000", "70001", "00070001"}};
    for (const auto& c : cases) {
        // Organisations above 5 are removed too, so the imported one gets number 6 in both rounds.
        script(QStringLiteral("delete from torganizationinfo where l_org_id > 5; delete from toperator where "
                              "l_operator_no > 1001; delete from tdepartmentinfo"));
        if (c.taken) {
            script(QStringLiteral("insert into toperator (l_operator_no, vc_operator_no, l_org_id) values (%1, "
                                  "'00070000', 0)")
                       .arg(QLatin1String(c.taken)));
        }
        const QString log = run({row("7", QStringLiteral("七"), QStringLiteral("七营业部"))});
        // The name and the department code use the code as it stands in the file (7), and only the
        // login number pads it to 0007.
        EXPECT_EQ(
            rows(QStringLiteral("select l_operator_no, vc_operator_no, vc_operator_name, l_org_id, l_mould_id, "
                                "c_force_chg_password from toperator where c_isadmin = '1'")),
            QStringList({QStringLiteral("%1|%2|7超管|6|6|1").arg(QLatin1String(c.number), QLatin1String(c.login))}))
            << log.toStdString();
        EXPECT_EQ(rows(QStringLiteral("select vc_dept_code, vc_dept_name from tdepartmentinfo")),
                  QStringList({QStringLiteral("7zdqs_0000|七超管部门")}));
        // Unlike BuildOrgAdminSetupSQL, the import writes no station right for the administrator.
        EXPECT_EQ(rows(QStringLiteral("select count(*) from topstation")), QStringList({QStringLiteral("0")}));
    }
}

TEST_P(OrganizationImportTest, AnExistingOrganisationWithoutAnAdministratorGetsOne) {
    setParameter(61022, QStringLiteral("9"));
    // A right of operator number 0, which belongs to no administrator made here. Its text has to
    // come through the import unchanged.
    script(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values "
                          "(-1, 0, '58', 'kept')"));
    const QString log = run({row("0005", QStringLiteral("五"), QStringLiteral("五营业部"))});
    // The organisation keeps its number 5. The row in the file does not create a second one.
    EXPECT_EQ(rows(QStringLiteral("select l_org_id from toperator where c_isadmin = '1'")),
              QStringList({QStringLiteral("5")}))
        << log.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select vc_menu_no, vc_menu_rights from topmenurights where l_operator_no = 0")),
              QStringList({QStringLiteral("58|kept")}));
}

TEST_P(OrganizationImportTest, NewOrganisationsAreNumberedFromOneMaximumAcrossBlocks) {
    std::vector<QStringList> file;
    QStringList expected;
    for (int i = 1; i <= 14; ++i) {
        // The codes run from N01 to N14. The temporary bytes live until the whole call ends, and
        // row() has made its own string of them by then.
        file.push_back(row(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(),
                           QStringLiteral("新%1").arg(i), QString(60, u'长')));
        // The numbers must run from 6 to 19 without a gap or a repeat.
        expected.append(QString::number(5 + i));
    }
    const QString log = run(file);
    EXPECT_EQ(rows(QStringLiteral("select l_org_id from torganizationinfo where l_org_id > 5 order by 1")), expected)
        << log.toStdString();
}

// The highest number is already 9999999999, and the next one would need an eleventh digit.
TEST_P(OrganizationImportTest, ANumberPastTheLimitYieldsNoStatement) {
    script(QStringLiteral("insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname) "
                          "values (9999999999, 'MAX', '最大', '最大')"));
    run({row("X1", QStringLiteral("甲"), QStringLiteral("甲公司"))});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from torganizationinfo where vc_org_code = 'X1'")),
              QStringList({QStringLiteral("0")}));
    // The refusal is looked for in the host log, not in the progress log that run() returns.
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("公司编号达到上限，请清理公司后使用(新增公司序号为最大公司序号加1)!")));
}

TEST_P(OrganizationImportTest, AFailedBatchIsLoggedWithThePasswordPlaceholder) {
    setParameter(61022, QStringLiteral("9"));
    // Only inserts into the department table fail, so the import gets as far as running its batch.
    testsupport::refuse(database(), {.table = "tdepartmentinfo", .write = testsupport::Write::Insert});
    run({row("7", QStringLiteral("七"), QStringLiteral("七营业部"))});
    // A long text is logged in pieces.
    const QString logged =
        rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '机构信息导入出错' order by "
                            "l_serial_no"))
            .join(QString());
    EXPECT_TRUE(logged.startsWith(QStringLiteral("错误:"))) << logged.toStdString();
    // The placeholder shows that the statement text itself was logged. The missing hash prefix
    // shows that the bound value was not written in its place.
    EXPECT_TRUE(logged.contains(QStringLiteral(":admin_password")));
    EXPECT_FALSE(logged.contains(QStringLiteral("$argon2")));
    // The organisation belongs to the same batch and is rolled back with the refused department.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from torganizationinfo where vc_org_code = '7'")),
              QStringList({QStringLiteral("0")}));
}

// Without this line the parameterised tests would have no values to run with.
INSTANTIATE_TEST_SUITE_P(Formats, OrganizationImportTest, ::testing::Values(Format::Xls, Format::Xlsx));

} // namespace
