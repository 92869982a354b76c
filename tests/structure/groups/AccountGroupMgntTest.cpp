/*
 * Drives the account group window and its dialogs as a user would: a test opens the window,
 * selects a tree node by its text, calls a button's handler and then checks tables, message boxes
 * and widget state. The selected node decides which page is shown and whether changes are
 * reviewed. Modal dialogs are handled by scripts that must be queued before the click that opens
 * them.
 */
#include "structure/groups/AccountGroupMgnt.h"

#include <memory>

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"
#include "structure/groups/AccountGroupMgntFrame.h"
#include "structure/groups/SAccountProductEdit.h"
#include "structure/groups/U_AddConfig.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

class AccountGroupMgntTest : public HoldingsFixture {
protected:
    AccountGroupMgntTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/groups.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '1505', '12')"));
        // Even the value '0' switches the review on, as a test below confirms, so the tests here
        // start with it enabled.
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (60614, '0')"));
    }
    void TearDown() override {
        // The window goes first, while the UI backend and the database it was opened on are still
        // in place.
        m_window.reset();
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    static void execute(const QString& sql) { ExecuteSQLCmd(sql); }
    static int count(const QString& sql) { return ExecuteSQL(sql).toInt(); }

    // The frame belongs to the window in m_window. The returned pointer is valid until the next
    // open() or the end of the test.
    TfmAccountGroupMgntFrame* open(const QString& params) {
        m_window.reset(new TfrmBaseMgntTemplate1(nullptr, params));
        return m_window->fmAccountGroupMgntFrame1;
    }
    // Lists the nodes from top to bottom with two blanks per level, so a group under a type under
    // the root is indented by four. One comparison then covers texts, order and nesting.
    static QStringList tree(const TfmAccountGroupMgntFrame* frame) {
        QStringList lines;
        for (QTreeWidgetItemIterator it(frame->tvFundsList); *it; ++it) {
            int level = 0;
            for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) {
                ++level;
            }
            lines.append(QString(level * 2, u' ') + (*it)->text(0));
        }
        return lines;
    }
    // Matches the whole node text, so a group has to be given with its number, as in 乙组(2). Making
    // the node current is what lets the frame react. The ASSERT needs a function that returns
    // nothing.
    static void select(TfmAccountGroupMgntFrame* frame, const QString& text) {
        const QList<QTreeWidgetItem*> found = frame->tvFundsList->findItems(text, Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        frame->tvFundsList->setCurrentItem(found.first());
    }

    mavu::host::ScriptedUiBackend m_ui;
    std::unique_ptr<TfrmBaseMgntTemplate1> m_window;
};

TEST_F(AccountGroupMgntTest, TheTreeShowsTheTypesWithAnyRightAndTheGroupsTheOperatorSees) {
    // 1001 sees 甲组 of 1002 through right '1' on the shared type.
    EXPECT_EQ(tree(open(QStringLiteral("1505;;"))),
              QStringList({"账户分组信息", "  产品组", "    甲组(1)", "    乙组(2)", "  客户组", "    我的组(3)",
                           "  年金产品", "    年金一号(4)"}));
}

TEST_F(AccountGroupMgntTest, TheRiskWindowShowsOnlyItsTypesAndNoCloseButton) {
    execute(QStringLiteral("insert into taccountgrouptype (c_group_type, vc_type_name, c_layer) values ('6', '风控组', "
                           "'3')"));
    execute(QStringLiteral("insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values "
                           "(-1, 1001, '6', '12')"));
    execute(QStringLiteral("insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values "
                           "(6, '风控一组', '6', 1001)"));
    execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (60673, '1')"));
    // The function returns a more general pointer, hence the cast; m_window then owns the window
    // and deletes it.
    m_window.reset(static_cast<TfrmBaseMgntTemplate1*>(SetGroupManageRiskMgnt(nullptr, QStringLiteral("6"))));
    TfmAccountGroupMgntFrame* frame = m_window->fmAccountGroupMgntFrame1;
    EXPECT_EQ(tree(frame), QStringList({"账户分组信息", "  风控组", "    风控一组(6)"}));
    EXPECT_EQ(frame->GroupTypeFilter, QStringLiteral("6"));
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
    // merely because its window is not on the screen.
    EXPECT_TRUE(frame->btnClose->isHidden());
    // Menu 1531 lacks extra right '1': a type-6 group node shows no edit buttons.
    select(frame, QStringLiteral("风控一组(6)"));
    EXPECT_TRUE(frame->btnAdd->isHidden());
    EXPECT_TRUE(frame->btnDelete->isHidden());
}

// ReviewOn is the setting of the window, SelectionReviewEnabled the state for the selected node.
// The shared group 2 follows the setting; the personal group 3 switches the second flag off.
TEST_F(AccountGroupMgntTest, ReviewIsOnForAnyTextOf60614AndAPersonalNodeTurnsItOff) {
    TfmAccountGroupMgntFrame* frame = open(QStringLiteral("1505;;"));
    EXPECT_TRUE(frame->ReviewOn);
    select(frame, QStringLiteral("乙组(2)"));
    EXPECT_TRUE(frame->SelectionReviewEnabled);
    EXPECT_EQ(frame->pgClient->currentIndex(), int(TfmAccountGroupMgntFrame::MemberPage));
    select(frame, QStringLiteral("我的组(3)"));
    EXPECT_FALSE(frame->SelectionReviewEnabled);
}

TEST_F(AccountGroupMgntTest, DeletingAnAnnuityGroupWithMembersIsRefusedBeforeAnyQuestion) {
    TfmAccountGroupMgntFrame* frame = open(QStringLiteral("1505;;"));
    select(frame, QStringLiteral("年金产品"));
    ASSERT_EQ(frame->pgClient->currentIndex(), int(TfmAccountGroupMgntFrame::GroupPage));
    frame->btnDeleteClick();
    // A full comparison of the list: had a confirmation been asked first, its text would be in
    // here too.
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("对于年金和专户产品，如果存在账户组对应资产单元信息，不能删除！")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from taccountgroup where l_group_id = 4")), 1);
    EXPECT_TRUE(frame->ReviewOn);
}

TEST_F(AccountGroupMgntTest, AfterARefusedDeleteOfAPersonalGroupTheReviewIsAsBefore) {
    execute(QStringLiteral("update taccountgrouptype set c_risk = '1', c_risk_layer = '9' where c_group_type = '3'"));
    // Group 3 is the second entry of the list '7,3', so the check has to look inside the
    // comma-separated text. The layer '9' matches the risk layer given to the type above.
    execute(QStringLiteral("insert into triskcontrol (l_serial_no, c_layer, vc_layer_ids) values (1, '9', '7,3')"));
    TfmAccountGroupMgntFrame* frame = open(QStringLiteral("1505;;"));
    select(frame, QStringLiteral("客户组"));
    frame->btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该账户分组[3]已经有风控条目使用,不能删除!")});
    // Personal groups are changed without review, so a refused delete must not leave the window
    // with its review switched off.
    EXPECT_TRUE(frame->ReviewOn);
    EXPECT_EQ(count(QStringLiteral("select count(*) from taccountgroup where l_group_id = 3")), 1);
}

TEST_F(AccountGroupMgntTest, ATickedPendingAddPassedOnTheReviewPageBecomesAMember) {
    execute(QStringLiteral("insert into tcheckgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id, "
                           "l_input_no) values (2, 1, 11, 101, 7)"));
    execute(QStringLiteral("insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                           "c_input_flag, c_check_flag) values (7, 20261224, 93000, 1002, '1', '1')"));
    TfmAccountGroupMgntFrame* frame = open(QStringLiteral("1505;;"));
    select(frame, QStringLiteral("乙组(2)"));
    frame->pgClient->setCurrentIndex(TfmAccountGroupMgntFrame::MemberReviewPage);
    ASSERT_EQ(frame->queryChkFundCombi->RecordCount(), 1);
    // Nothing is ticked yet, so the first click just raises the reminder and decides nothing.
    frame->btnCheckClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("请选择您要复核的记录!")});
    // A click on the row ticks it; the same button now passes the entry, and it becomes a member
    // of group 2.
    frame->dbgridChkFundCombiCellClick(0);
    frame->btnCheckClick();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 2 and l_basecombi_id = "
                                   "101")),
              1);
    EXPECT_EQ(ExecuteSQL(QStringLiteral("select c_check_flag from tcheck where l_input_no = 7")).toString(),
              QStringLiteral("2"));
}

/// A special-account product type with its description shown (60103), maintained by 1001.
class ProductEditTest : public AccountGroupMgntTest {
protected:
    void SetUp() override {
        AccountGroupMgntTest::SetUp();
        execute(QStringLiteral("insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_self_creatuse, "
                               "c_combi_param) values ('5', '专户产品', '2', '1', '1')"));
        execute(QStringLiteral("insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) "
                               "values (-1, 1001, '5', '12')"));
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (60103, '1')"));
        execute(QStringLiteral("insert into tmavufundflowtemplate (l_temp_id, vc_temp_name) values (0, '无')"));
        execute(QStringLiteral("insert into torganizationinfo (l_org_id, vc_org_name, vc_org_shortname, c_status) "
                               "values (0, '总公司', '总公司', '1')"));
    }
    /// Adds a product from its type node with a management fee of 1.5 % and the building period given.
    void add(int begin, int end) {
        TfmAccountGroupMgntFrame* frame = open(QStringLiteral("1505;;"));
        select(frame, QStringLiteral("专户产品"));
        // Queued before btnAddClick, which opens the dialog and runs this script in it. The cast
        // is unchecked, so the script must match the dialog that the button opens.
        m_ui.pushDialog([this, begin, end](QDialog& dialog) {
            auto& form = static_cast<TfrmSAccountProductEdit&>(dialog);
            // Stored in the fixture because the dialog is out of reach once the click returns. The
            // type comes from the selected node and may not be changed by the user.
            m_typeFixed = form.fmdicGroupType->GetValue() == u"5" && !form.fmdicGroupType->isEnabled();
            form.edtproductname->SetAsString(QStringLiteral("专户一号"));
            form.edtMgrRate->SetAsString(QStringLiteral("1.5"));
            form.dtpBeginDate->SetDateInt(begin);
            form.dtpEndDate->SetDateInt(end);
            form.btnOk->click();
        });
        frame->btnAddClick();
    }
    bool m_typeFixed = false;
};

TEST_F(ProductEditTest, ARateInPercentIsStoredAsAFractionAndTheTypeOfTheNodeIsFixed) {
    add(20261201, 20261224);
    EXPECT_TRUE(m_typeFixed);
    // The form takes percent and the table keeps a fraction: 1.5 / 100 = 0.015.
    EXPECT_EQ(ExecuteSQL(QStringLiteral("select en_mgnt_fee_rate from taccountgroup where vc_group_name = '专户一号'"))
                  .toDouble(),
              0.015);
}

TEST_F(ProductEditTest, ABuildingPeriodEndingBeforeItsStartIsRefused) {
    // The start, the 24th, lies after the end, the 1st, so the dialog has to refuse the product
    // before it is stored.
    add(20261224, 20261201);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("建仓期终止日期不能小于建仓期起始日期!")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from taccountgroup where vc_group_name = '专户一号'")), 0);
}

TEST_F(AccountGroupMgntTest, AMemberAddToASharedTypeIsQueuedAndAPersonalOneWrittenAtOnce) {
    TfmAccountGroupMgntFrame* frame = open(QStringLiteral("1505;;"));
    select(frame, QStringLiteral("乙组(2)"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& add = static_cast<TfmAddConfig&>(dialog);
        // A selection key reads fund|unit|combi: here fund 1, unit 11, combi 101. The level below
        // uses -1 where nothing is named, so "2|-1|-1" stands for fund 2 as a whole.
        add.Selection = {QStringLiteral("1|11|101")};
        add.btnaddasset->click();
    });
    frame->btnAddClick();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tcheckgroupfundcombi a, tcheck b where a.l_input_no = "
                                   "b.l_input_no and a.l_group_id = 2 and b.c_input_flag = '1' and b.c_check_flag = "
                                   "'1'")),
              1);
    // The add is waiting in the queue, so the member table must not have it yet.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 2")), 0);
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("该操作需要复核！")));
    // The boxes pile up over the test. Remembering the size lets the last check look just at those
    // raised by the second add.
    const qsizetype before = m_ui.boxTexts().size();
    select(frame, QStringLiteral("我的组(3)"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& add = static_cast<TfmAddConfig&>(dialog);
        add.Selection = {QStringLiteral("2|-1|-1")};
        add.btnaddasset->click();
    });
    frame->btnAddClick();
    // Group 3 is personal, so its member is in the table at once and no review is announced.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 3 and l_fund_id = 2")), 1);
    EXPECT_FALSE(m_ui.boxTexts().mid(before).contains(QStringLiteral("该操作需要复核！")));
}

TEST_F(AccountGroupMgntTest, TwoTickedUnitsOfOneFundForAnAnnuityProductAreRefusedBeforeAnythingIsWritten) {
    // Group 4 already has unit 11 of fund 1. Removing it leaves the two ticked units as the one
    // possible conflict.
    execute(QStringLiteral("delete from tgroupfundcombi where l_group_id = 4"));
    QString key;
    m_ui.pushDialog([](QDialog& dialog) {
        auto& add = static_cast<TfmAddConfig&>(dialog);
        add.Selection = {QStringLiteral("1|11|-1"), QStringLiteral("1|12|-1")};
        add.btnaddasset->click();
        // The refused add leaves the dialog open, so the script has to close it.
        add.btncancle->click();
    });
    ShowAddMembersDialog(QStringLiteral("4"), QStringLiteral("4"), false, key);
    // The key to locate a new member reads "0" when nothing was added.
    EXPECT_EQ(key, QStringLiteral("0"));
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("同一个年金账户(理财专户)下不能同时有两个或者多个资产单元被同一年金(专户)"
                                         "产品使用！")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tgroupfundcombi where l_group_id = 4")), 0);
}

// In a LIKE pattern an underscore stands for any one character and would match other names as
// well. Since one combi has a real underscore in its name, finding 102 alone proves that the
// filter escapes it.
TEST_F(AccountGroupMgntTest, TheCombiNameFilterTakesAnUnderscoreLiterally) {
    execute(QStringLiteral("update tcombi set vc_combi_name = '基本_组合' where l_combi_id = 102"));
    QStringList combis;
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
        AddCandidatesSQL(QStringLiteral("3"), QStringLiteral("2"), QString(),
                         CombiFilterSQL({}, {}, {}, QStringLiteral("_"), QString(), QString()), 2, QString()));
    for (; !rows->Eof(); rows->Next()) {
        combis.append(rows->FieldByName(QStringLiteral("l_combi_id"))->AsString());
    }
    EXPECT_EQ(combis, QStringList{QStringLiteral("102")});
}

TEST_F(AccountGroupMgntTest, UnderOrganisationIsolationTheMemberDialogOffersTheOrganisationsFundsAndOperators) {
    // Fund 1 and operator 1001 end up in organisation 1, fund 2 and operator 1002 in organisation
    // 2, so each side has one entry that isolation can drop.
    execute(QStringLiteral("begin update tfundinfo set l_org_id = l_fund_id; update toperator set l_org_id = 1; "
                           "update toperator set l_org_id = 2 where l_operator_no = 1002; end;"));
    for (const char* isolation : {"0", "1"}) {
        // Deleted before each insert, so that a single row of 61021 exists in either round.
        execute(QStringLiteral("delete from tsysparameter where l_serial_no = 61021"));
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (61021, '%1')")
                    .arg(QString::fromLatin1(isolation)));
        // Drops the tables held in memory, so the second round does not work with data loaded in
        // the first.
        mavu::memtable::clearAll();
        QStringList funds;
        QStringList operators;
        m_ui.pushDialog([&funds, &operators](QDialog& dialog) {
            auto& add = static_cast<TfmAddConfig&>(dialog);
            for (const QString& item : add.fmFund1->Items()) {
                // A list item starts with its number, followed by '|' and more text; the number is
                // all that is compared.
                funds.append(item.section(u'|', 0, 0));
            }
            for (const QString& item : add.fmOperator1->Items()) {
                operators.append(item.section(u'|', 0, 0));
            }
            add.btncancle->click();
        });
        QString key;
        ShowAddMembersDialog(QStringLiteral("4"), QStringLiteral("4"), false, key);
        // With isolation on, fund 2 of the other organisation is no longer offered; with it off,
        // both funds are.
        EXPECT_EQ(funds, *isolation == '1' ? QStringList{QStringLiteral("1")}
                                           : QStringList({QStringLiteral("1"), QStringLiteral("2")}))
            << isolation;
        // The operator list is the same in both rounds: an empty entry and 1001.
        EXPECT_EQ(operators, QStringList({QString(), QStringLiteral("1001")})) << isolation;
    }
}

} // namespace
