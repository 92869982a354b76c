/*
 * Checks the read-only views of operators' rights: the overview form, the selects behind its
 * lists, the printed role report and the manager's exports to files. The selects are run directly
 * and reduced to the few columns of interest, while forms are shown and their buttons' handlers
 * called without an event loop. Message boxes and file names go through m_ui, which answers in
 * place of a user and keeps the texts shown. The form must show the same states as the operator
 * dialog does for the same rows.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include "admin/operators/OperatorExportSQL.h"
#include "admin/operators/U_OperPrint.h"
#include "admin/operators/U_RightTotal.h"
#include "admin/operators/U_RolePrint.h"
#include "admin/operators/U_UserManage.h"
#include "tests/admin/operators/UserModifyFixture.h"

namespace {

/// The rights overview, its reports and the manager's exports on the rows of data/rights.sql.
class RightOverviewTest : public UserModifyFixture {
protected:
    // The rights script comes after the base fixture, whose database it extends.
    void SetUp() override {
        UserModifyFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/rights.sql")).toStdString());
    }
    // Writes the states below a node as text, with children in brackets: 1 is his own right, 2 one
    // he lacks, 4 one held through a role.
    static QString states(const TMenuNode* node) {
        QString text;
        for (const auto& child : node->Children) {
            text += child->Data.Key + u'=' + QString::number(child->State);
            if (!child->Children.empty())
                text += u'(' + states(child.get()) + u')';
            text += u' ';
        }
        return text.trimmed();
    }
    // The operator's fields are filled before show(), so anything that loads on showing finds
    // them. The form lives on the stack and is gone when the script returns, so a script must not
    // keep pointers into it.
    void overview(const QString& code, const std::function<void(TFrmRightTotal&)>& script) {
        TFrmRightTotal form;
        form.FOperatorNo = code;
        form.FOperatorName = QStringLiteral("某人");
        form.FOrgId = QStringLiteral("0");
        form.FUserType = QStringLiteral("0");
        form.show();
        script(form);
    }
};

TEST_F(RightOverviewTest, TheOverviewShowsOwnAndRoleRightsReadOnly) {
    overview(QStringLiteral("15"), [](TFrmRightTotal& form) {
        ASSERT_EQ(form.lbSubSystem->count(), 2);
        EXPECT_EQ(states(form.MenuTree(0)->Root()),
                  QStringLiteral("30=4(3001=4 3002=4(1=1 2=4) 5801=1(A=1) 31=2(3101=2))"));
    });
    // An operator without roles sees his own rights alone.
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values "
                           "(-1, 151, '3001', '')"));
    // The row just inserted names only 3001, yet menu 30 above it shows 1 as well, since a menu
    // below it is held. Without a role no state 4 may appear.
    overview(QStringLiteral("151"), [](TFrmRightTotal& form) {
        EXPECT_EQ(states(form.MenuTree(0)->Root()),
                  QStringLiteral("30=1(3001=1 3002=2(1=2 2=2) 5801=2(A=2) 31=2(3101=2))"));
    });
}

TEST_F(RightOverviewTest, TheRightsListHoldsEachMenuOnceAndOneRowPerExtraRight) {
    QStringList menus;
    for (const QString& row : rows(OperatorMenuRightsSelect(QStringLiteral(" and a.l_operator_no = 15"),
                                                            QStringLiteral(" TMENUITEM "), {}))) {
        // Column 3 holds the menu number and column 7 the extra right, which is blank on the row
        // of the menu itself. Operator 15 holds 3002 both himself and through a role, yet its own
        // row must come once, followed by one row for each of the rights 1 and 2.
        const QStringList cells = row.split(u'|');
        menus.append(cells[3] + u'/' + cells[7].trimmed());
    }
    EXPECT_EQ(menus, (QStringList{QStringLiteral("3001/"), QStringLiteral("3002/"), QStringLiteral("3002/1"),
                                  QStringLiteral("3002/2"), QStringLiteral("5801/"), QStringLiteral("5801/A"),
                                  QStringLiteral("4001/")}));
}

// Sections come in pairs: an even number holds the column headings and the next odd number the
// rows. The message type and the right to it are added first, because section 11 would otherwise
// lack the row expected below.
TEST_F(RightOverviewTest, TheOtherInformationListsTheTwelveSections) {
    execute(QStringLiteral("insert into tmessagetype (l_message_type, vc_message_name, c_message_right) values (9, "
                           "'指令提醒', '1')"));
    execute(QStringLiteral("insert into topmsgrights (l_role_id, l_operator_no, l_message_type) values (-1, 15, 9)"));
    QStringList sections;
    // Keeps the section number and columns 2 to 5, joined without separators. The time window from
    // 120000 to 150000 thus becomes "5:120000150000".
    for (const QString& row : rows(OperatorOtherInfoSelect(15, QStringLiteral("基金"))))
        sections.append(row.section(u'|', 0, 0) + u':' + row.section(u'|', 2, 5).remove(u'|'));
    // The rights of one pool tie in the order; the sections are compared as a set of rows.
    sections.sort();
    QStringList expected{QStringLiteral("0:角色编号角色名称"), QStringLiteral("1:5经办"),
                         QStringLiteral("2:MAC地址机器名"),    QStringLiteral("3:AAAAAAAAAAAA1O'Brien站"),
                         QStringLiteral("4:起始时间终止时间"), QStringLiteral("5:120000150000"),
                         QStringLiteral("6:基金编号基金名称"), QStringLiteral("7:1一号基金"),
                         QStringLiteral("7:3三号基金"),        QStringLiteral("8:基金名称股票池编号股票池名称权限"),
                         QStringLiteral("9:全公司101增删改"),  QStringLiteral("9:全公司101查询"),
                         QStringLiteral("9:一号基金201查询"),  QStringLiteral("10:消息类型消息名称"),
                         QStringLiteral("11:9指令提醒")};
    expected.sort();
    EXPECT_EQ(sections, expected);
    // Nothing is compared here; the view only has to open on the same data without failing.
    overview(QStringLiteral("15"), [](TFrmRightTotal& form) { form.btnuserinfoviewClick(); });
}

// The query is given no operator, so 5813 appears although operator 15 does not hold it. The 12
// rows count menus and extra rights together.
TEST_F(RightOverviewTest, TheMenuCatalogueListsWhatIsOfferedNotWhatIsHeld) {
    QStringList menus;
    for (const QString& row : rows(MenuCatalogueSelect(QStringLiteral(" TMENUITEM "), QStringLiteral("tmenurights"))))
        menus.append(row.section(u'|', 3, 3) + u'/' + row.section(u'|', 7, 7).trimmed());
    EXPECT_EQ(menus.size(), 12);
    EXPECT_TRUE(menus.contains(QStringLiteral("5813/")));
    EXPECT_TRUE(menus.contains(QStringLiteral("3002/2")));
    EXPECT_FALSE(menus.contains(QStringLiteral("3003/")));
}

TEST_F(RightOverviewTest, PrintingWithoutAPrinterIsRefused) {
    overview(QStringLiteral("15"), [](TFrmRightTotal& form) { form.btnPrintAllClick(); });
    // Calling last() on an empty list is not allowed in Qt, so the test stops here if no box was
    // shown.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("对不起，您的机器没有安装打印机。请安装打印机后重试！"));
}

TEST_F(RightOverviewTest, TheRoleUserReportNamesThePasswordTypeAndReadsNoPassword) {
    TFrmOperprint report;
    // The comma limits the search to this exact column name, so a longer name that begins the same
    // way does not count.
    EXPECT_FALSE(report.SQL.contains(QStringLiteral("vc_password,"), Qt::CaseInsensitive));
    // SQL is a public text that ends where a condition can be added, and Open() runs it as it
    // stands at that moment.
    report.SQL += QStringLiteral(" and aa.l_role_id = 5");
    report.Open();
    ASSERT_EQ(report.Rows().size(), 1u);
    EXPECT_EQ(report.Rows().front().mid(0, 5),
              (QStringList{QStringLiteral("5"), QStringLiteral("经办"), QStringLiteral("15"), QStringLiteral("复核员"),
                           QStringLiteral("不限制")}));
    // An empty select still prints its frame.
    report.SQL += QStringLiteral(" and 1=2");
    report.Open();
    report.Preview(nullptr);
    EXPECT_TRUE(report.Rows().empty());
}

TEST_F(RightOverviewTest, TheManagersExportsWriteTheirFiles) {
    // The folder is declared before the window, so it is removed only after the window has gone.
    QTemporaryDir folder;
    auto window = std::make_unique<TFrmUserManager>();
    window->show();
    // Each case pairs a file name with the handler that writes it, called through a pointer to
    // member.
    const struct {
        const char* file;
        void (TFrmUserManager::*command)();
    } cases[] = {{"list.xlsx", &TFrmUserManager::btnExpClick},
                 {"menus.xlsx", &TFrmUserManager::btnoutalluserClick},
                 {"pools.xlsx", &TFrmUserManager::btnStockPoolClick}};
    for (const auto& c : cases) {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.file));
        // The name must be queued before the command runs, since the export asks for it while it
        // is running.
        m_ui.pushFileName(path);
        ((*window).*c.command)();
        EXPECT_TRUE(QFileInfo::exists(path)) << c.file;
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("文件导出成功！")) << c.file;
    }
    // The handler must leave the manager window usable once it returns.
    window->btnuserrightviewClick();
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
