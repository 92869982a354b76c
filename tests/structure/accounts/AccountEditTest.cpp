/*
 * Drives TAccountEditForm through adding and modifying accounts, in its form for fund accounts
 * and, once capitalMode() has set a system parameter, in its form for capital accounts. Tests open
 * the dialog without a modal loop, fill its controls, call btnOkClick() and compare the result,
 * the message boxes, the tables, the log and the requests on the bus. Capital accounts get their
 * default unit and combi from services, which answerAdds() fakes with fixed ids or errors. The
 * failure tests check that an unsuccessful save leaves no part of an account behind.
 */
#include "structure/accounts/AccountEdit.h"

#include <memory>

#include <QFile>

#include <gtest/gtest.h>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/HostLog.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/StructureNodeServices.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/accounts/AccountWindowFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

/// Fund 1 with account 5 (asset unit 11) and asset unit 12 of no account.
class AccountEditTest : public AccountWindowFixture {
protected:
    void SetUp() override {
        AccountWindowFixture::SetUp();
        ExecuteSQLCmd(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) "
                                     "values (12, 1, '二号单元', '1')"));
    }

    // Call it before open(): the panels shown and the window title already follow the parameter
    // when open() returns.
    static void capitalMode() {
        ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (61055, '1')"));
    }
    // Fund, mode and account have to be set before show(), as the dialog is filled from them by
    // the time this returns. In Add mode the account passed in is not kept; AccountId reads '-1'
    // until the account is stored.
    static std::unique_ptr<TAccountEditForm> open(TEditMode mode, const char* account) {
        auto dialog = std::make_unique<TAccountEditForm>();
        dialog->FundId = QStringLiteral("1");
        dialog->Mode = mode;
        dialog->AccountId = QString::fromLatin1(account);
        dialog->show();
        return dialog;
    }
    /// Replies of the add services with the ids they give.
    void answerAdds(int assetResult, int combiResult) {
        m_bus->answer(QStringLiteral("svc_asset_add"), [assetResult](const TRecordingBus::Call&, QString& reply) {
            TqmPackage answer;
            answer.Add(QStringLiteral("l_asset_id"), 77);
            reply = assetResult < 0 ? QStringLiteral("单元已满") : answer.GetText();
            return assetResult;
        });
        m_bus->answer(QStringLiteral("svc_combi_add"), [combiResult](const TRecordingBus::Call&, QString& reply) {
            TqmPackage answer;
            answer.Add(QStringLiteral("l_combi_id"), 88);
            reply = combiResult < 0 ? QStringLiteral("组合编号已用完") : answer.GetText();
            return combiResult;
        });
    }
    // An entry reads unit:account, with 0 for a unit of no account, so '12:0' is a free unit.
    static QStringList links() {
        return QueryRows(QStringLiteral("select l_asset_id || ':' || nvl(l_account_id, 0) from tasset where "
                                        "l_fund_id = 1 order by 1"));
    }
};

TEST_F(AccountEditTest, AFundAccountIsAddedWithItsChosenUnitsAndLogged) {
    auto dialog = open(TEditMode::Add, "9");
    EXPECT_TRUE(dialog->pnl3->isHidden());
    EXPECT_TRUE(dialog->pnl4->isHidden());
    EXPECT_EQ(dialog->AccountId, QStringLiteral("-1"));
    dialog->btnOkClick();
    // A refused OK leaves the dialog usable: the same object is completed and accepted below.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"账户名称不能为空！"}));
    dialog->edtAccountName->setText(QStringLiteral("新账户"));
    dialog->fmAsset1->SetValue(QStringLiteral("12"));
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u' ').toStdString();
    EXPECT_EQ(dialog->AccountId, QStringLiteral("1001"));
    EXPECT_EQ(QueryRows(QStringLiteral("select l_fund_id || vc_account_name || c_account_status from taccount where "
                                       "l_account_id = 1001")),
              QStringList({"1新账户1"}));
    EXPECT_EQ(links(), QStringList({"11:5", "12:1001"}));
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_opcontent || ':' || vc_remarks from tsystemlog")),
              QStringList({"基金账户维护:新增基金账户:账户序号:1001,账户名称:新账户,基金序号:1,包含单元:12,"
                           "账户状态:正常."}));
    EXPECT_TRUE(m_bus->notices().contains(QStringLiteral("taccount:0"))) << m_bus->notices().join(u' ').toStdString();
}

TEST_F(AccountEditTest, AFundAccountWhoseLogCannotBeWrittenIsNotAdded) {
    // With the log table refusing writes, the save throws out of btnOkClick(). The account row and
    // the unit link must not remain, AccountId has to read '-1' again, and no refresh notice may
    // go out for an account that was not stored.
    testsupport::RefuseWrites("tsystemlog");
    auto dialog = open(TEditMode::Add, "9");
    dialog->edtAccountName->setText(QStringLiteral("新账户"));
    dialog->fmAsset1->SetValue(QStringLiteral("12"));
    EXPECT_THROW(dialog->btnOkClick(), std::exception);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->AccountId, QStringLiteral("-1"));
    EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from taccount where vc_account_name = '新账户'")),
              QStringList({"0"}));
    EXPECT_EQ(links(), QStringList({"11:5", "12:0"}));
    EXPECT_FALSE(m_bus->notices().contains(QStringLiteral("taccount:0")));
}

TEST_F(AccountEditTest, AModifyMovingAUnitClearsTheOldLinksBeforeSettingTheNewOnes) {
    ExecuteSQLCmd(QStringLiteral("insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status) "
                                 "values (6, 1, '二号账户', '1')"));
    ExecuteSQLCmd(QStringLiteral("update tasset set l_account_id = 6 where l_asset_id = 12"));
    auto dialog = open(TEditMode::Modify, "6");
    // The units linked at opening are remembered; they are the left side of '12->11' in the log
    // entry below.
    EXPECT_EQ(dialog->OldAssetIds, QStringLiteral("12"));
    EXPECT_EQ(dialog->edtAccountName->text(), QStringLiteral("二号账户"));
    dialog->fmAsset1->SetValue(QStringLiteral("11"));
    dialog->fmDicStatus->SetValue(QStringLiteral("2"));
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u' ').toStdString();
    // Unit 11 was linked to account 5 and moves over to account 6, since a unit has room for one
    // account. Unit 12, no longer chosen, falls back to 0.
    EXPECT_EQ(links(), QStringList({"11:6", "12:0"}));
    EXPECT_EQ(QueryRows(QStringLiteral("select c_account_status from taccount where l_account_id = 6")),
              QStringList({"2"}));
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_remarks from tsystemlog")),
              QStringList({"修改基金账户:账户序号:6,账户名称:二号账户->二号账户,基金序号:1,包含单元:12->11,"
                           "账户状态:正常->注销"}));
}

TEST_F(AccountEditTest, ACapitalAccountGetsItsGroupAndItsDefaultUnitAndCombiByDistribution) {
    capitalMode();
    // The distribution chosen in the dialog decides the unit's C_CREDIT_ASSET and the permitted
    // classes: 3 gives 1 and x, 4 gives 3 and r. The same classes have to reach the combi request
    // and the account row.
    struct Case {
        const char* distribution;
        const char* credit;
        const char* classes;
    };
    // Each round creates one group, so the expected id goes from 1001 to 1002.
    int group = 1001;
    for (const Case& c : {Case{"3", "1", "x"}, Case{"4", "3", "r"}}) {
        // A fresh bus per round, so that first() below finds this round's requests and not those
        // of the round before.
        resetBus();
        answerAdds(0, 0);
        auto dialog = open(TEditMode::Add, "");
        EXPECT_TRUE(dialog->pnl2->isHidden());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("资金账户"));
        // Name and number contain the distribution because both have to be unused when the second
        // round adds its account.
        const QString name = QStringLiteral("资金") + QString::fromLatin1(c.distribution);
        dialog->edtAccountName->setText(name);
        dialog->fmFcType->SetValue(QString::fromLatin1(c.distribution));
        dialog->fmFcTypeChange(true);
        dialog->cbbCapitalAccount->setEditText(QStringLiteral("88000") + QString::fromLatin1(c.distribution));
        dialog->btnOkClick();
        ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u' ').toStdString();
        const QString id = dialog->AccountId;
        const TRecordingBus::Call* asset = m_bus->first(QStringLiteral("svc_asset_add"));
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->field("c_is_account"), QStringLiteral("1"));
        // The account id is already known when the unit is requested. The unit's id, in turn,
        // comes from the reply to this request and goes into the combi request, so the unit has to
        // be added before the combi.
        EXPECT_EQ(asset->field("l_account_id"), id);
        EXPECT_EQ(asset->field("C_CREDIT_ASSET"), QString::fromLatin1(c.credit));
        const TRecordingBus::Call* combi = m_bus->first(QStringLiteral("svc_combi_add"));
        ASSERT_NE(combi, nullptr);
        EXPECT_EQ(combi->field("l_asset_id"), QStringLiteral("77"));
        EXPECT_EQ(combi->field("vc_permit_busin_class"), QString::fromLatin1(c.classes));
        EXPECT_EQ(QueryRows(QStringLiteral("select vc_group_name || c_group_type || l_parent_id from taccountgroup "
                                           "where l_group_id = %1")
                                .arg(group)),
                  QStringList({name + QStringLiteral("f-1")}));
        // The faked ids 77 and 88 end up as the account's default unit and combi. In the first
        // round the row reads '1001/3/880003/x/77/88': arg(group) fills %1, the second arg() both
        // places of %2 and then %3.
        EXPECT_EQ(QueryRows(QStringLiteral("select l_group_id || '/' || c_distribution || '/' || vc_capital_account || "
                                           "'/' || vc_permit_busin_class || '/' || l_default_asset || '/' || "
                                           "l_default_combi from taccount where l_account_id = ") +
                            id),
                  QStringList({QStringLiteral("%1/%2/88000%2/%3/77/88")
                                   .arg(group)
                                   .arg(QString::fromLatin1(c.distribution), QString::fromLatin1(c.classes))}));
        ++group;
    }
}

TEST_F(AccountEditTest, AFailingServiceLeavesNoPartialAccountAndKeepsTheDialogOpen) {
    capitalMode();
    registerStructureNodeServices();
    // The first round refuses the unit, so there is nothing to take back. The second grants unit
    // 77 and refuses the combi, so the unit has to be removed by a svc_dele_asset request.
    for (const bool combiFails : {false, true}) {
        resetBus();
        answerAdds(combiFails ? 0 : -1, combiFails ? -1 : 0);
        auto dialog = open(TEditMode::Add, "");
        dialog->edtAccountName->setText(QStringLiteral("新资金账户"));
        dialog->cbbCapitalAccount->setEditText(QStringLiteral("880009"));
        dialog->btnOkClick();
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->AccountId, QStringLiteral("-1"));
        EXPECT_EQ(dialog->edtAccountName->text(), QStringLiteral("新资金账户"));
        EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from taccount where vc_account_name = '新资金账户'")),
                  QStringList({"0"}));
        EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from taccountgroup where c_group_type = 'f'")),
                  QStringList({"0"}));
        // The unit the first service created is removed again.
        const TRecordingBus::Call* removed = m_bus->first(QStringLiteral("svc_dele_asset"));
        EXPECT_EQ(removed != nullptr, combiFails);
        if (removed) {
            EXPECT_EQ(removed->field("l_asset_id"), QStringLiteral("77"));
        }
        // Ends the test here if no box was shown, because last() must not be called on an empty
        // list.
        ASSERT_FALSE(m_ui.boxes().empty());
        // The box joins a fixed prefix with the reply of the service that failed.
        EXPECT_EQ(m_ui.boxTexts().last(), combiFails ? QStringLiteral("资金账户出错：组合编号已用完")
                                                     : QStringLiteral("资金账户出错：单元已满"));
    }
    unregisterStructureNodeServices();
}

TEST_F(AccountEditTest, ACapitalAccountNeedsANameFreeInTheFundAndAnUnusedNumber) {
    capitalMode();
    ExecuteSQLCmd(QStringLiteral("update taccount set vc_capital_account = '880005' where l_account_id = 5"));
    struct Case {
        const char* name;
        const char* number;
        const char* refusal;
    };
    // The blanks around the first name do not make it a different one, and a number made of blanks
    // counts as empty. Number 880005 is held by account 5 through the update above.
    for (const Case& c : {Case{" 主账户 ", "880001", "该基金下已存在相同名称的资金账户！"},
                          Case{"其他", "880005", "该资金账号已被其它产品或资金账户使用，请重新输入！"},
                          Case{"其他", "  ", "分仓设置，资金账号不能为空！"}}) {
        resetBus();
        auto dialog = open(TEditMode::Add, "");
        dialog->edtAccountName->setText(QString::fromUtf8(c.name));
        dialog->cbbCapitalAccount->setEditText(QString::fromLatin1(c.number));
        dialog->btnOkClick();
        EXPECT_NE(dialog->result(), QDialog::Accepted) << c.refusal;
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QString::fromUtf8(c.refusal));
        // These checks come before any service call, so a refused entry leaves nothing to take
        // back.
        EXPECT_EQ(m_bus->calls().size(), 0U) << c.refusal;
    }
    // The account's own number is accepted when it is modified.
    auto dialog = open(TEditMode::Modify, "5");
    EXPECT_TRUE(dialog->cbbCapitalAccountValidate());
}

TEST_F(AccountEditTest, AModifiedCapitalAccountSendsItsStoredPasswordsButNoLogShowsThem) {
    capitalMode();
    // Account 5 becomes a complete capital account with group 9, default unit 11 and default combi
    // 101, and unit 11 receives the passwords that the save has to pass on.
    for (const char* sql :
         {"insert into taccountgroup (l_group_id, vc_group_name, c_group_type) values (9, '主账户', 'f')",
          "update taccount set c_distribution = '1', l_group_id = 9, l_default_asset = 11, l_default_combi = 101, "
          "vc_capital_account = '880005' where l_account_id = 5",
          "update tasset set vc_asset_no = 'A11', vc_capital_password = 'SECRET-A', vc_capital_password_qh = "
          "'SECRET-B' where l_asset_id = 11"}) {
        ExecuteSQLCmd(QString::fromUtf8(sql));
    }
    // The day's log file may already hold earlier entries. Its size is taken first, or 0 when the
    // file is not there yet, and only what comes after that point is read.
    QFile log(mavu::host::HostLog::dayFile(QDate::currentDate()));
    const qint64 start = log.exists() ? log.size() : 0;
    auto dialog = open(TEditMode::Modify, "5");
    EXPECT_TRUE(dialog->pnl4->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->cbbCapitalAccount->currentText(), QStringLiteral("880005"));
    dialog->edtAccountName->setText(QStringLiteral("主账户二"));
    dialog->fmdicpermitmarket->SetValue(QString());
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u' ').toStdString();
    const TRecordingBus::Call* asset = m_bus->first(QStringLiteral("svc_asset_modif"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->field("l_asset_id"), QStringLiteral("11"));
    EXPECT_EQ(asset->field("vc_asset_no"), QStringLiteral("A11"));
    // The test enters no password, so the values sent can only be the ones stored with unit 11.
    EXPECT_EQ(asset->field("vc_capital_password"), QStringLiteral("SECRET-A"));
    EXPECT_EQ(asset->field("vc_capital_password_qh"), QStringLiteral("SECRET-B"));
    const TRecordingBus::Call* combi = m_bus->first(QStringLiteral("svc_combi_state"));
    ASSERT_NE(combi, nullptr);
    EXPECT_EQ(combi->field("l_combi_id"), QStringLiteral("101"));
    EXPECT_EQ(combi->field("c_status"), QStringLiteral("1"));
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_account_name from taccount where l_account_id = 5")),
              QStringList({"主账户二"}));
    // The account's group is renamed along with it.
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_group_name from taccountgroup where l_group_id = 9")),
              QStringList({"主账户二"}));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(start);
    const QString written = QString::fromUtf8(log.readAll());
    // Shows first that the requests were logged at all; without it the absence of the passwords
    // below would prove nothing.
    EXPECT_TRUE(written.contains(QStringLiteral("Package.GetText:"))) << written.toStdString();
    for (const QString& secret : {QStringLiteral("SECRET-A"), QStringLiteral("SECRET-B"), GetDefaultPassword()}) {
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
    }
}

} // namespace
