/*
 * Builds the databases, operators, menus and rights that the host tests run on, and takes them
 * down again. The base fixture creates a host database in its temporary folder, opens a component
 * on it and fills it by script. The demo fixture adds a second database, names it in MAVU_DB and
 * installs the scripted UI backend. Both the environment variable and the backend reach beyond one
 * test object, so teardown has to undo them, and it does so before the base fixture releases its
 * databases.
 */
#include "tests/apps/HostFixture.h"

#include <algorithm>

#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

#include "platform/base/PasswordHash.h"
#include "platform/base/Session.h"
#include "platform/sql/Database.h"

// Needs only the temporary folder, so a test on the base fixture can call it too. The base seed is
// listed before the demo seed. The database belongs to the fixture and lives until TearDown; a
// second call would replace it.
QString HostFixture::makeDemoDatabase() {
    m_demoDatabase = std::make_unique<testsupport::TestDatabase>(
        m_dir.filePath(QStringLiteral("demo.db")),
        QStringList{testsupport::schemaFile(QStringLiteral("seed/base.sql")),
                    testsupport::schemaFile(QStringLiteral("seed/demo.sql"))});
    return m_demoDatabase->location();
}

void HostFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_hostDatabase = std::make_unique<testsupport::TestDatabase>(
        m_dir.filePath(QStringLiteral("host.db")),
        QStringList{testsupport::schemaFile(QStringLiteral("seed/base.sql"))});
    m_file = m_hostDatabase->location();
    m_database = std::make_unique<TQMDataBase>();
    m_database->SetDataBaseName(QStringLiteral("mavuhost-test"));
    m_database->SetFileName(m_file);

    // One hash is computed and written to operators 1 to 5; operator 6 is inserted without a
    // password.
    const std::string hash = mavu::hashPassword(QString::fromUtf8(kFixturePassword)).toStdString();
    // Menus 1 and 2 are top menus because they name themselves as parent; 22 lies under 21, which
    // lies under 2, giving three levels. In topmenurights, -1 fills the side that does not apply:
    // (-1, 2, '11') is operator 2's own right, and (7, -1, '22') is a right of role 7. Menu 999 is
    // not among the items inserted here. The update has no where clause, so it also covers
    // operators that the seed may have brought.
    db().executeScript(
        "insert into toperator (l_operator_no, vc_operator_name, vc_password, c_operator_status, c_isadmin) values "
        "(1, '管理员', '" +
        hash +
        "', '1', '1');"
        "insert into toperator (l_operator_no, vc_operator_name, vc_password, c_operator_status, c_isadmin) values "
        "(2, '张三', '" +
        hash +
        "', '1', '0');"
        "insert into toperator (l_operator_no, vc_operator_name, vc_password, c_operator_status) values "
        "(3, '李四', '" +
        hash +
        "', '1');"
        "insert into toperator (l_operator_no, vc_operator_name, vc_password, c_operator_status) values "
        "(4, '王五', '" +
        hash +
        "', '2');"
        "insert into toperator (l_operator_no, vc_operator_name, vc_password, c_operator_status) values "
        "(5, '赵六', '" +
        hash +
        "', '3');"
        "insert into toperator (l_operator_no, vc_operator_name, c_operator_status) values (6, '钱七', '1');"
        "update toperator set c_force_chg_password = '2';"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('1', '1', "
        "'基础数据', 1);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('11', '1', '币种', "
        "1);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('13', '1', '-', 2);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('12', '1', '汇率', "
        "3);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('2', '2', "
        "'系统管理', 2);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('21', '2', '角色', "
        "1);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('22', '21', "
        "'角色权限', 1);"
        "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, l_show_order) values ('23', '2', '操作员', "
        "2);"
        "insert into trole (l_role_id, vc_role_name) values (7, '复核员');"
        "insert into trole (l_role_id, vc_role_name) values (8, '交易员');"
        "insert into toprolerights (l_operator_no, l_role_id) values (2, 7);"
        "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 2, '11', '');"
        "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (7, -1, '22', '1');"
        "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 3, '999', '');"
        "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (8, -1, '12', '');"
        "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1, '12', '');");
}

// The component goes first because it is open on the host database. The session is static and
// would otherwise carry its operator into the next test.
void HostFixture::TearDown() {
    m_database.reset();
    m_demoDatabase.reset();
    m_hostDatabase.reset();
    mavu::Session::clear();
}

// Record numbers start at 1, and the first match stays current. Field texts are trimmed but the
// wanted values are not, so a wanted value with outer spaces never matches. An empty list of
// values matches the first record. Without a dataset the result is false; after a search without a
// match, the last record tried stays current.
bool HostFixture::locate(TDBGridEh& grid, const QList<std::pair<const char*, QString>>& values) {
    TQmDataSet* data = grid.DataSet();
    for (int recNo = 1; data && recNo <= data->RecordCount(); ++recNo) {
        data->setRecNo(recNo);
        if (std::all_of(values.begin(), values.end(), [data](const auto& value) {
                return data->FieldByName(QLatin1String(value.first))->AsString().trimmed() == value.second;
            })) {
            return true;
        }
    }
    return false;
}

// The base part runs first because it checks the temporary folder in which the demo database is
// then made.
void DemoHostFixture::SetUp() {
    HostFixture::SetUp();
    m_demoFile = makeDemoDatabase();
    qputenv("MAVU_DB", m_demoFile.toUtf8());
    mavu::host::UiDriver::setBackend(&m_ui);
}

// The backend is a member of this fixture, so the driver has to let go of it before the fixture is
// destroyed.
void DemoHostFixture::TearDown() {
    mavu::host::UiDriver::setBackend(nullptr);
    qunsetenv("MAVU_DB");
    HostFixture::TearDown();
}
