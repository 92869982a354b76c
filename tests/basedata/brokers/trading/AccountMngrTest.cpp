/*
 * Drives the account window and its two dialogs on the seeded groups 11 and 12, through adding,
 * changing and cancelling groups and accounts. A test queues the steps of a dialog, calls the
 * window's click handler, which runs them, and then compares the recorded boxes, the tables and
 * the tree. Accounts 21 and 22 belong to group 11 and account 23 to group 12, whose combi holds a
 * quantity of 50. Since the window keeps a current group and account, a test selects its node
 * before the click unless the first group is meant.
 */
#include "basedata/brokers/trading/AccountMngr.h"

#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "basedata/brokers/trading/AddAccount.h"
#include "basedata/brokers/trading/AddAccountGrp.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/trading/TradingFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

/// An account as the dialog takes it: code, name, trading flag, template, fund, combi.
struct AccountInput {
    // The defaults describe an account that group 11 accepts, as a later test shows by saving them
    // unchanged. A refusal case therefore changes one field, and that field is the cause of the
    // refusal.
    QString code = QStringLiteral("A3");
    QString name = QStringLiteral("新账户");
    const char* flag = "0";
    const char* templateId = "102";
    const char* fund = "2";
    const char* combi = "201";
};

// Fills the dialog in the order a user has to follow, because the combis on offer depend on the
// fund.
void enter(TAddAccountForm& form, const AccountInput& input) {
    form.edtAccountCode->setValueAsString(input.code);
    form.edtAccountName->setValueAsString(input.name);
    form.cbbIsAutoAccount->setValueAsString(QString::fromLatin1(input.flag));
    form.fmdctnryTEMPLATE->SetValue(QString::fromLatin1(input.templateId));
    form.fmSourceCode->SetValue(QString::fromLatin1(input.fund));
    // The combi list is reloaded after the fund is set and before a combi is chosen. Without this
    // the value would be looked up in the list of the previous fund.
    form.fmSubResource->Refresh();
    form.fmSubResource->SetValue(QString::fromLatin1(input.combi));
    form.fmdctnryBROKER->SetValue(QStringLiteral("B001"));
    form.fmdctnryCHANNEL->SetValue(QStringLiteral("CH01"));
}

// Owns the account window for one test. The tests call its public click handlers and read its tree
// and query directly.
class AccountMngrTest : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        m_window = std::make_unique<TAccountMngrForm>();
        m_window->show();
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, so its queries do not outlive what
        // the fixture provides.
        m_window.reset();
        TradingFixture::TearDown();
    }

    // Walks the tree from top to bottom, parents before children, and indents the accounts by two
    // blanks. A single list comparison thus checks the order, the nesting and the texts.
    QStringList tree() const {
        QStringList lines;
        for (QTreeWidgetItemIterator it(m_window->tvAccountGrp); *it; ++it) {
            lines.append(((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0));
        }
        return lines;
    }
    void click(QTreeWidgetItem* node) {
        m_window->tvAccountGrp->setCurrentItem(node);
        // Making a node current in code is not a mouse click, so the handler is called separately.
        m_window->tvAccountGrpClick();
    }
    /// Adds an account to the current group through the dialog; true when it closed saved.
    bool addAccount(const AccountInput& input) {
        bool saved = false;
        // The captures by reference are sound because the steps run inside btnAddClick below,
        // while saved and input still exist.
        m_ui.pushDialog([&](QDialog& dialog) {
            auto& form = static_cast<TAddAccountForm&>(dialog);
            enter(form, input);
            form.btnOK->click();
            // A refused OK does not set the dialog's result to Accepted, so saved stays false. It
            // is also false if the dialog does not open.
            saved = form.result() == QDialog::Accepted;
        });
        m_window->btnAddClick();
        return saved;
    }
    // Lists the accounts by id with their columns separated by a bar. New accounts get ids below
    // the seeded 21 to 23, so an added one comes first.
    QStringList accounts() {
        return rows(QStringLiteral("select l_account_id, vc_account_code, l_account_group_id, c_account_status, "
                                   "c_default_flag, l_account_template_id, vc_origin_account, vc_origin_subaccount "
                                   "from mavuaccount order by l_account_id"));
    }

    std::unique_ptr<TAccountMngrForm> m_window;
};

// The window selects the first group on its own, and the later tests that add an account without a
// click rely on group 11 being current.
TEST_F(AccountMngrTest, TheTreeShowsTheGroupsAndAccountsOfTheOperatorsRightsAndTheFirstGroup) {
    EXPECT_EQ(tree(), QStringList({"G1 第一组", "  A1 交易账户", "  A2 期货账户", "G 2 空格组", "  B 1 空格账户"}));
    EXPECT_EQ(m_window->CurrentGroupId, 11);
    EXPECT_EQ(m_window->lbledtName->text(), u"第一组");
    EXPECT_EQ(m_window->qryAccount->RecordCount(), 2);
    EXPECT_TRUE(m_window->btnAdd->isEnabled());
}

// A node's text joins code and name with a blank, as in "G 2 空格组". Cutting it at the first blank
// would give the code G and find no group, so the code has to come from elsewhere than such a cut.
TEST_F(AccountMngrTest, AGroupAndAnAccountWhoseCodesHoldABlankAreFoundAgain) {
    QTreeWidgetItem* group = m_window->tvAccountGrp->topLevelItem(1);
    click(group->child(0));
    EXPECT_EQ(m_window->CurrentGroupId, 12);
    EXPECT_EQ(m_window->lbledtGrpCode->text(), u"G 2");
    ASSERT_EQ(m_window->qryAccount->RecordCount(), 1);
    EXPECT_EQ(m_window->qryAccount->FieldByName(QStringLiteral("vc_account_code"))->AsString(), u"B 1");
}

// The input is a function, so the account is built when the test runs and not while the cases are
// registered.
struct RefusedAccountCase : LabelledCase {
    std::function<AccountInput()> input;
    const char* box;
};

class AccountRefusalTest : public AccountMngrTest, public testing::WithParamInterface<RefusedAccountCase> {};

// The table is compared before and after, so a refusal that had already written a part would show.
// Just the first box is checked, which leaves room for others after it.
TEST_P(AccountRefusalTest, TheAccountIsRefusedBeforeAnythingIsSaved) {
    const QStringList before = accounts();
    EXPECT_FALSE(addAccount(GetParam().input()));
    ASSERT_FALSE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(m_ui.boxTexts().first(), QString::fromUtf8(GetParam().box));
    EXPECT_EQ(accounts(), before);
}

// The lengths count bytes: 64 characters of two bytes and one of a single byte make 129, one over
// the limit, though the text has just 65 characters. The code A2, the trading flag and template
// 103 each collide with an account already in group 11.
INSTANTIATE_TEST_SUITE_P(Cases, AccountRefusalTest,
                         testing::Values(
                             RefusedAccountCase{
                                 {"EmptyCode"}, [] { return AccountInput{.code = QString()}; }, "账户代码不能为空！"},
                             RefusedAccountCase{{"CodeOf129Bytes"},
                                                [] { return AccountInput{.code = QString(64, QChar(0x57FA)) + u'x'}; },
                                                "代码长度不能大于128位！"},
                             RefusedAccountCase{{"CodeOfTheGroup"},
                                                [] { return AccountInput{.code = QStringLiteral("A2")}; },
                                                "账户代码已经存在，不能重复"},
                             RefusedAccountCase{{"NameOf129Bytes"},
                                                [] { return AccountInput{.name = QString(64, QChar(0x57FA)) + u'x'}; },
                                                "名称长度不能大于128位！"},
                             RefusedAccountCase{{"SecondTradingAccount"},
                                                [] { return AccountInput{.flag = "1"}; },
                                                "账户组下已经存在该类型的默认账户，默认账户只能有一个"},
                             RefusedAccountCase{{"TemplateUsedInTheGroup"},
                                                [] { return AccountInput{.templateId = "103"}; },
                                                "账户组下已经存在该账户模板，请选择其它账户模板!"}),
                         testsupport::byLabel);

struct RemapCase : LabelledCase {
    const char* fund;
    const char* combi;
    const char* box;
};

class AccountRemapTest : public AccountMngrTest, public testing::WithParamInterface<RemapCase> {};

// Account 23 maps combi C201, whose instance holds 50: neither its fund nor its combi may change.
TEST_P(AccountRemapTest, AnAccountWhoseCombiHoldsPositionsKeepsItsMapping) {
    // Fund 2 needs a second combi, or there would be no other combi of the same fund to switch to.
    execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, "
                           "c_combi_status) values (202, 2, 21, 'C202', '价值二号', '1')"));
    // The row was inserted past the application, so the memory tables are emptied to make the
    // combi list load it.
    mavu::memtable::clearAll();
    const QStringList before = accounts();
    click(m_window->tvAccountGrp->topLevelItem(1)->child(0));
    // Starts as true, so the check below fails if the dialog does not run at all.
    bool saved = true;
    m_ui.pushDialog([&saved](QDialog& dialog) {
        auto& form = static_cast<TAddAccountForm&>(dialog);
        EXPECT_EQ(form.edtAccountCode->valueAsString(), u"B 1");
        form.fmSourceCode->SetValue(QString::fromLatin1(GetParam().fund));
        form.fmSubResource->Refresh();
        form.fmSubResource->SetValue(QString::fromLatin1(GetParam().combi));
        form.btnOK->click();
        saved = form.result() == QDialog::Accepted;
    });
    m_window->btnModifyClick();
    EXPECT_FALSE(saved);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().box)});
    EXPECT_EQ(accounts(), before);
}

// In the second case both the fund and the combi change, yet the one box speaks of the fund, so
// the fund is checked before the combi.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountRemapTest,
    testing::Values(
        RemapCase{{"AnotherCombiOfTheFund"}, "2", "202", "账户映射的组合下有持仓, 此时不能修改账户的映射组合!"},
        RemapCase{{"AnotherFund"}, "1", "101", "账户映射的组合下有持仓, 此时不能修改账户的映射基金!"}),
    testsupport::byLabel);

// The 64 characters take two bytes each and reach exactly 128, which is still allowed. Together
// with the refused 129 bytes this fixes both sides of the limit.
TEST_F(AccountMngrTest, ACodeOf128BytesIsSavedWithTheRightOfTheOperator) {
    const QString code(64, QChar(0x57FA));
    ASSERT_TRUE(addAccount(AccountInput{.code = code})) << m_ui.boxTexts().join(u'\n').toStdString();
    // The new account has id 1 in group 11 with status 0. Fund 2 and combi 201 are stored by their
    // codes, F2 and C201, not by the ids chosen in the dialog.
    EXPECT_EQ(accounts().first(), QStringLiteral("1|") + code + QStringLiteral("|11|0|0|102|F2|C201"));
    // The operator gets a right on the new account. Without it the tree, which shows what the
    // operator has rights to, would leave the account out.
    EXPECT_EQ(rows(QStringLiteral("select l_account_group_id from mavuaccountrights where l_operator_no = 1001 and "
                                  "l_account_id = 1")),
              QStringList{"11"});
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"新增账户成功！"});
}

// The account is added right after the rename, without selecting the group again. The window must
// take over the new code at once, and the account must still be saved under group id 11.
TEST_F(AccountMngrTest, AfterTheGroupsCodeChangedAnAddedAccountGetsTheGroupsId) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TaddAccountGrpForm&>(dialog);
        EXPECT_EQ(form.edtGrpCode->valueAsString(), u"G1");
        form.edtGrpCode->setValueAsString(QStringLiteral("G1X"));
        form.btnOK->click();
    });
    m_window->btnModifygrpClick();
    EXPECT_EQ(m_window->CurrentGroupCode, u"G1X");
    EXPECT_EQ(m_window->lbledtGrpCode->text(), u"G1X");
    ASSERT_TRUE(addAccount(AccountInput{})) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(accounts().first(), u"1|A3|11|0|0|102|F2|C201");
}

TEST_F(AccountMngrTest, ANewGroupGetsItsRightAndShowsInTheTree) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TaddAccountGrpForm&>(dialog);
        form.edtGrpCode->setValueAsString(QStringLiteral("G3"));
        form.edtGrpName->setValueAsString(QStringLiteral("第三组"));
        form.btnOK->click();
    });
    m_window->btnAddgrpClick();
    EXPECT_EQ(rows(QStringLiteral("select l_account_group_id, vc_account_group_code, l_create_date, "
                                  "c_account_group_status from mavuaccountgroup where vc_account_group_code = 'G3'")),
              QStringList{"1|G3|20261224|0"});
    // The right to the group itself is a row with account id 0, which lets a group without
    // accounts show in the tree.
    EXPECT_EQ(rows(QStringLiteral("select l_account_id from mavuaccountrights where l_account_group_id = 1")),
              QStringList{"0"});
    EXPECT_EQ(tree().first(), u"G3 第三组");
}

// The existing code holds a blank, so the comparison has to take the whole code. The count of two
// shows that no second row was written.
TEST_F(AccountMngrTest, ADuplicateGroupCodeIsRefused) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TaddAccountGrpForm&>(dialog);
        form.edtGrpCode->setValueAsString(QStringLiteral("G 2"));
        form.edtGrpName->setValueAsString(QStringLiteral("重复"));
        form.btnOK->click();
    });
    m_window->btnAddgrpClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"账户组代码已存在，不能重复"});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from mavuaccountgroup")), QStringList{"2"});
}

// Cancelling sets the status to 1 and keeps the rows. The accounts of group 11 follow their group
// while account 23 of the other group stays at 0, and the five rights remain. The tree drops the
// cancelled group and the window moves on to group 12.
TEST_F(AccountMngrTest, CancellingAGroupCancelsAllItsAccountsAndKeepsTheRights) {
    m_window->tvAccountGrp->setCurrentItem(m_window->tvAccountGrp->topLevelItem(0));
    // No answer is queued for the question, and the cancel goes on all the same.
    m_window->btnStopGrpClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"注销账户组将同时注销其下的所有方案，是否继续？", "注销账户组成功"}));
    EXPECT_EQ(rows(QStringLiteral("select c_account_group_status from mavuaccountgroup order by l_account_group_id")),
              QStringList({"1", "0"}));
    EXPECT_EQ(rows(QStringLiteral("select c_account_status from mavuaccount order by l_account_id")),
              QStringList({"1", "1", "0"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from mavuaccountrights where l_operator_no = 1001")),
              QStringList{"5"});
    EXPECT_EQ(tree(), QStringList({"G 2 空格组", "  B 1 空格账户"}));
    EXPECT_EQ(m_window->CurrentGroupId, 12);
}

// The question comes before the check of the holdings, so each of the two attempts leaves a pair
// of boxes. The second attempt concerns account 23, the sole account of the group, whose status
// stays 0.
TEST_F(AccountMngrTest, HoldingsAboveZeroBlockTheCancelOfAGroupAndOfAnAccount) {
    click(m_window->tvAccountGrp->topLevelItem(1));
    m_window->btnStopGrpClick();
    m_window->btnStopClick();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({"注销账户组将同时注销其下的所有方案，是否继续？",
                           "账户组映射下的账户组合有持仓, 此时不能注销账户组!", "账户注销不可恢复，是否注销？",
                           "账户映射的组合下有持仓, 此时不能注销账户!"}));
    EXPECT_EQ(rows(QStringLiteral("select c_account_status from mavuaccount where l_account_id = 23")),
              QStringList{"0"});
}

// Account 22 is the second child of the first group. Its cancel touches no other account, and its
// node disappears while the group and A1 stay.
TEST_F(AccountMngrTest, AnAccountWithoutHoldingsIsCancelled) {
    click(m_window->tvAccountGrp->topLevelItem(0)->child(1));
    m_window->btnStopClick();
    EXPECT_EQ(rows(QStringLiteral("select l_account_id from mavuaccount where c_account_status = '1'")),
              QStringList{"22"});
    EXPECT_EQ(tree(), QStringList({"G1 第一组", "  A1 交易账户", "G 2 空格组", "  B 1 空格账户"}));
}

} // namespace
