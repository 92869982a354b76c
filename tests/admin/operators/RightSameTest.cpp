/*
 * Drives the form that copies one operator's rights to other operators and reads the outcome back
 * from the rights tables, the log rows, the bus notices and the message boxes. Each copy fills the
 * template and target pickers of a new form and calls its OK handler directly. The fixture loads
 * rights.sql over the base data, so the tests start from the same rows. The parser of the target
 * list and the builder of the log text are also called on their own.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "admin/operators/RightSameSQL.h"
#include "admin/operators/U_Right_Same.h"
#include "platform/controls/PickerFrames.h"
#include "tests/admin/operators/UserModifyFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

/// Rights same as operator 15 of data/rights.sql, for targets 151 and 123.
class RightSameTest : public UserModifyFixture {
protected:
    void SetUp() override {
        UserModifyFixture::SetUp();
        // The base fixture must have run first, because the script goes into the database it
        // provides.
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/rights.sql")).toStdString());
        // Gives operator 15 a message right, so that category has a row to copy; the failure test
        // refuses this very insert for operator 151.
        execute(
            QStringLiteral("insert into topmsgrights (l_role_id, l_operator_no, l_message_type) values (-1, 15, 9)"));
    }
    /// The rows of `table` of operator `op`, without the operator column.
    QStringList rightsOf(const char* table, const char* columns, int op) {
        // Ordering by 1 and 2 makes the lists of two operators comparable, but needs at least two
        // columns, which is why toprolerights names l_role_id twice.
        return rows(QStringLiteral("select %1 from %2 where l_operator_no = %3 order by 1, 2")
                        .arg(QString::fromLatin1(columns), QString::fromLatin1(table), QString::number(op)));
    }
    // The adjust hook runs after the pickers are filled and before OK, so a test can untick boxes
    // or change the database while the form already exists.
    void copy(const QString& templ, const QString& targets, const std::function<void(TFrmRightSame&)>& adjust = {}) {
        TFrmRightSame form;
        form.fmprtrSrc->SetValue(templ);
        form.fmprtrDes->SetValue(targets);
        if (adjust)
            adjust(form);
        form.qmbtnOkClick();
    }
};

/// The tables of the nine categories with the columns compared.
const std::pair<const char*, const char*> kTables[] = {
    {"topmenurights", "l_role_id, vc_menu_no, vc_menu_rights"},
    {"toprolerights", "l_role_id, l_role_id"},
    {"topstation", "vc_station_no, l_role_id"},
    {"toptimecontrol", "l_begin_time, l_end_time"},
    {"topfundright", "l_fund_id || '/' || l_asset_id || '/' || l_basecombi_id, replace(vc_rights, '5', '')"},
    {"toptradetype", "l_serial_id, vc_right"},
    {"topmsgrights", "l_message_type, l_role_id"},
    {"topgrouptyperight", "c_group_type, vc_rights"},
    {"topbusinessright", "l_busin_flag, vc_rights"},
};

TEST_F(RightSameTest, EveryCategoryIsCopiedToEveryTargetAndLoggedOnceAfterTheCommit) {
    copy(QStringLiteral("15"), QStringLiteral("151,123"));
    for (const auto& [table, columns] : kTables) {
        // Without this check two empty lists would compare equal and a category that copies
        // nothing would pass.
        EXPECT_FALSE(rightsOf(table, columns, 15).isEmpty()) << table;
        EXPECT_EQ(rightsOf(table, columns, 151), rightsOf(table, columns, 15)) << table;
        EXPECT_EQ(rightsOf(table, columns, 123), rightsOf(table, columns, 15)) << table;
    }
    // Benchmark maintenance is off: the copied combi right loses its '5'.
    EXPECT_EQ(rows(QStringLiteral("select vc_rights from topfundright where l_operator_no = 151 and "
                                  "l_basecombi_id = 111")),
              QStringList{QStringLiteral("12")});
    // Two targets and nine categories still give a single log row.
    const QStringList logs = logRowsOf(QStringLiteral("基础数据维护"));
    ASSERT_EQ(logs.size(), 1);
    // Just the beginning is compared. The targets were entered as 151,123 but the text starts with
    // 123, and [空] shows that 123 held nothing before the copy.
    EXPECT_TRUE(logs.front().startsWith(QStringLiteral(
        "权限等同|{权限等同:操作用户1001对操作员123,151权限与15的权限进行等同:删除123原菜单权限:[空];添加123"
        "新菜单权限:[3002<1>;4001<>;5801<A>;]删除123原角色权限:[空]添加123新角色权限:[5;]")))
        << logs.front().toStdString();
    for (const char* notice : {"topmenurights:0", "toprolerights:0", "TFundInfo:0", "TAsset:0", "TCombi:0"})
        EXPECT_TRUE(m_bus.notices().contains(QString::fromLatin1(notice))) << notice;
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("操作员权限等同成功！")));
}

// The targets are taken in the picker's order, 123 before 151.
TEST_F(RightSameTest, AFailureWithTheSecondTargetLeavesBothAsTheyWere) {
    // Operator 123 comes first, so its rows have already been written when the insert for 151 is
    // refused; finding 123 unchanged shows that both targets share one transaction.
    testsupport::refuse(
        database(), {.table = "topmsgrights", .write = testsupport::Write::Insert, .where = {{"l_operator_no", 151}}});
    const auto rights = [this](int op) {
        return rightsOf("topfundright", "l_fund_id, vc_rights", op) +
               rightsOf("topmenurights", "vc_menu_no, vc_menu_rights", op);
    };
    const QStringList before[] = {rights(123), rights(151)};
    copy(QStringLiteral("15"), QStringLiteral("151,123"));
    EXPECT_EQ(rights(123), before[0]);
    EXPECT_EQ(rights(151), before[1]);
    EXPECT_TRUE(logRowsOf(QStringLiteral("基础数据维护")).isEmpty());
    EXPECT_FALSE(m_bus.notices().contains(QStringLiteral("topmenurights:0")));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("操作员权限等同失败！")));
}

TEST_F(RightSameTest, TheChoicesAreCheckedBeforeAnythingIsAsked) {
    const struct {
        const char* templ;
        const char* targets;
        const char* message;
    } cases[] = {{"15", "151,15", "目标操作员与模板操作员不能相同！"},
                 {"", "151", "请选择模板操作员"},
                 {"15", "", "请选择目标操作员"}};
    for (const auto& c : cases) {
        copy(QString::fromLatin1(c.templ), QString::fromLatin1(c.targets));
        ASSERT_FALSE(m_ui.boxes().empty());
        // Boxes pile up over the copies of this test, so the newest one is compared.
        EXPECT_EQ(m_ui.boxTexts().last(), QString::fromUtf8(c.message)) << c.templ << "/" << c.targets;
    }
    copy(QStringLiteral("15"), QStringLiteral("151"), [](TFrmRightSame& form) {
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            box->setChecked(false);
    });
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("没有需要等同的权限类别!"));
    // A template removed after the list was read.
    copy(QStringLiteral("15"), QStringLiteral("151"),
         [this](TFrmRightSame&) { execute(QStringLiteral("delete from toperator where l_operator_no = 15")); });
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("模板操作员不存在！"));
    // None of the refused copies above may have written a right for 151.
    EXPECT_TRUE(rightsOf("topmenurights", "vc_menu_no, vc_menu_rights", 151).isEmpty());
}

TEST_F(RightSameTest, ChoosingTheTemplateNarrowsTheTargetsToItsOrganisation) {
    TFrmRightSame form;
    form.fmprtrSrc->SetValue(QStringLiteral("151"));
    form.fmprtrSrcChange();
    QStringList codes;
    for (const QString& item : form.fmprtrDes->Items())
        codes.append(item.section(u'|', 0, 0));
    // The template stays in its own target list; choosing it as a target is refused when OK is
    // pressed.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("123"), QStringLiteral("151")}));
}

TEST_F(RightSameTest, AnEmptyCategoryIsLoggedWithItsEmptyForms) {
    // The arguments are category, template and target: 123 has no message rights to give and 151
    // has none to lose, so both parts read [空].
    EXPECT_EQ(RightSameLog(rcMsg, 123, 151, QStringLiteral("基金")),
              QStringLiteral("删除151原消息权限:[空]添加151新消息权限[空]"));
    // Operator 151 holds rights on funds 1 and 4, which appear as [1;4;], and the last argument
    // supplies the word 产品 in the text.
    EXPECT_EQ(RightSameLog(rcFundCombi, 151, 123, QStringLiteral("产品")),
              QStringLiteral("删除123原产品权限:[空]添加123新产品权限:[1;4;]"));
    // Blanks are accepted and the typed order is kept, while one entry that is not a number
    // empties the whole list instead of leaving 151 in it.
    EXPECT_EQ(RightSameTargets(QStringLiteral("151, 123")), (std::vector<int>{151, 123}));
    EXPECT_TRUE(RightSameTargets(QStringLiteral("151;drop")).empty());
}

} // namespace
