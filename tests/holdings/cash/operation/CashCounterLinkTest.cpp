// The counter cash linkage: the command table, the packet, the mark of the linked row, a mark that cannot be
// saved, and the operations page's button, with the counter simulated on tcounteraccount and tcounterjournal.
#include <gtest/gtest.h>

#include <QPushButton>

#include "common/r7/QmSyncBar.h"
#include "holdings/cash/dialogs/CashFrozenDlg.h"
#include "holdings/cash/operation/CashCounterLink.h"
#include "holdings/cash/window/FundCashMg.h"
#include "platform/base/PasswordHash.h"
#include "platform/controls/QmEdit.h"
#include "platform/counter/ZiDoviVComm.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/Cipher.h"
#include "tests/holdings/cash/CashFrozenFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"
#include "tests/support/TestFiles.h"

namespace {

constexpr auto kCapitalPassword = "246810";

struct CommandCase : testsupport::LabelledCase {
    const char* code;
    const char* endDate;
    const char* amount;
    int command;
    const char* kind;
    int flag;
};

class CounterCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(CounterCommandTest, TheCodeGivesItsCommandKindAndFlag) {
    const CommandCase& c = GetParam();
    TCounterCommand command;
    ASSERT_TRUE(CounterCommandOf(QString::fromLatin1(c.code), QString::fromLatin1(c.endDate),
                                 QString::fromLatin1(c.amount), command));
    EXPECT_EQ(command.Command, c.command);
    EXPECT_EQ(command.BusinType, QString::fromLatin1(c.kind));
    EXPECT_EQ(command.BusinFlag, c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CounterCommandTest,
    testing::Values(CommandCase{{"Addition"}, "101", "0", "100", 1003, "1", 40101},
                    CommandCase{{"Reduction"}, "102", "0", "100", 1004, "0", 40102},
                    CommandCase{{"FreezeWithoutEnd"}, "103", "99991231", "500", 1001, "0", 40241},
                    CommandCase{{"FreezeWithoutEndNegative"}, "103", "99991231", "-500", 1001, "0", 40242},
                    CommandCase{{"FreezeWithEnd"}, "103", "20261231", "500", 1001, "0", 60101},
                    CommandCase{{"UnfreezeWithoutEnd"}, "104", "99991231", "500", 1002, "1", 40243},
                    CommandCase{{"UnfreezeWithoutEndNegative"}, "104", "99991231", "-500", 1002, "1", 40244},
                    CommandCase{{"UnfreezeWithEnd"}, "104", "20261231", "500", 1002, "1", 60103},
                    CommandCase{{"CancelFreeze"}, "105", "0", "300", 1005, "0", 60102},
                    CommandCase{{"CancelUnfreeze"}, "106", "0", "300", 1006, "1", 60104}),
    testsupport::byLabel);

TEST(CounterCommandOtherTest, NoOtherCodeIsLinked) {
    TCounterCommand command;
    EXPECT_FALSE(CounterCommandOf(QStringLiteral("107"), QStringLiteral("0"), QStringLiteral("1"), command));
    EXPECT_FALSE(CounterCommandOf(QStringLiteral("108"), QStringLiteral("0"), QStringLiteral("1"), command));
}

/// Unit 11 keeps capital account 880001 at branch "3301", which the counter knows with the capital password.
class CashCounterLinkTest : public CashFrozenFixture {
protected:
    void SetUp() override {
        CashFrozenFixture::SetUp();
        setParameter(20310, QStringLiteral("1"));
        setParameter(20311, QStringLiteral("10.8.0.1"));
        setParameter(20312, QStringLiteral("9200"));
        execute(QStringLiteral("insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name) values "
                               "(5, '3301', '杭州营业部')"));
        execute(QStringLiteral("update tasset set l_securities_branch = 5, vc_capital_account = '880001', "
                               "vc_capital_password = '%1' where l_asset_id = 11")
                    .arg(qmEncryptEx(4, QString(), QString::fromLatin1(kCapitalPassword), 2)));
        execute(QStringLiteral("insert into tcounteraccount (vc_branch_no, vc_fund_account, vc_password_hash) values "
                               "('3301', '880001', '%1')")
                    .arg(mavu::hashPassword(QString::fromLatin1(kCapitalPassword))));
        ASSERT_TRUE(testsupport::writeFile(mavu::Settings::besideHost(QStringLiteral("dealdesk.ini")), "[Custom]\n"));
        mavu::counter::setScript({});
        SetSyncBarPause([](int) {});
        QmSyncBarInitialize();
        mavu::memtable::clearAll();
    }
    void TearDown() override {
        QmSyncBarFinalize();
        SetSyncBarPause(nullptr);
        mavu::counter::setScript({});
        CashFrozenFixture::TearDown();
    }
    /// A freeze row of unit 11 not yet linked, with its journal row.
    void pendingLink(int businNo, const char* code, int frozenNo = 0) {
        execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                               "l_asset_id, en_occur_balance, vc_currency_no, l_operate_enable_date, "
                               "l_operate_disable_date, l_operator_no, c_check_flag, c_del_status, c_deal_flag, "
                               "l_frozen_no, c_gx_cash_linked_status) values (%1, %1, 20261224, '%2', 1, 11, 500, "
                               "'CNY', 20261224, 20261231, 1002, '2', '0', '0', %3, '6')")
                    .arg(businNo)
                    .arg(QString::fromLatin1(code))
                    .arg(frozenNo));
        execute(QStringLiteral("insert into tcurrents (l_serial_no, l_fund_id, l_busin_no, l_date, l_asset_id, "
                               "vc_currency_no, vc_busin_opflag, en_occur_balance) values (%1, 1, %2, 20261224, 11, "
                               "'CNY', '%3', 500)")
                    .arg(businNo + 100)
                    .arg(businNo)
                    .arg(QString::fromLatin1(code)));
    }
    QStringList journal() {
        return rows(QStringLiteral("select l_function_no, vc_remark_info from tcounterjournal order by l_serial_no"));
    }
    /// The database refuses every update of an operation row, so that none can be marked.
    void lockOperations() {
        testsupport::refuse(database(), {.table = "tcashbusiness", .write = testsupport::Write::Update});
    }
    QString linkState(int businNo) {
        return rows(QStringLiteral("select c_gx_cash_linked_status from tcashbusiness where l_busin_no = %1")
                        .arg(businNo))
            .value(0);
    }
};

TEST_F(CashCounterLinkTest, AnAcceptedFreezeIsBookedAndItsRowMarkedLinked) {
    pendingLink(9001, "103");
    QString msg;
    ASSERT_TRUE(NotifyCounterCash(QStringLiteral("103"), QStringLiteral("11"), msg, QStringLiteral("9101"),
                                  QStringLiteral("CNY"), QStringLiteral("0"), QStringLiteral("20261231"),
                                  QStringLiteral("500"), QStringLiteral("9001"), QStringLiteral("T01")))
        << msg.toStdString();
    EXPECT_EQ(journal(), QStringList{QStringLiteral("211|9001@60101@9101")});
    EXPECT_EQ(linkState(9001), QStringLiteral("7"));
    EXPECT_EQ(CounterLinkText(true, msg), QStringLiteral("通知柜台资金联动成功！"));
}

TEST_F(CashCounterLinkTest, ARefusedLinkageLeavesTheRowToBeLinkedAgain) {
    pendingLink(9001, "103");
    execute(QStringLiteral("update tcounteraccount set vc_password_hash = '%1'")
                .arg(mavu::hashPassword(QStringLiteral("other1"))));
    QString msg;
    EXPECT_FALSE(NotifyCounterCash(QStringLiteral("103"), QStringLiteral("11"), msg, QStringLiteral("9101"),
                                   QStringLiteral("CNY"), QStringLiteral("0"), QStringLiteral("20261231"),
                                   QStringLiteral("500"), QStringLiteral("9001"), QStringLiteral("T01")));
    EXPECT_FALSE(msg.isEmpty());
    EXPECT_EQ(linkState(9001), QStringLiteral("6"));
    EXPECT_TRUE(CounterLinkText(false, msg).startsWith(QStringLiteral("通知柜台资金联动失败！失败原因:\r\n")));
}

TEST_F(CashCounterLinkTest, AMarkThatCannotBeSavedIsReportedAndBlocksASecondLinkage) {
    pendingLink(9002, "103");
    lockOperations();
    QString msg;
    ASSERT_TRUE(NotifyCounterCash(QStringLiteral("103"), QStringLiteral("11"), msg, QStringLiteral("9102"),
                                  QStringLiteral("CNY"), QStringLiteral("0"), QStringLiteral("20261231"),
                                  QStringLiteral("500"), QStringLiteral("9002"), QStringLiteral("T01")));
    EXPECT_EQ(CounterLinkText(true, msg),
              QStringLiteral("通知柜台资金联动成功！\r\n联动状态未能保存,本次登录内不能再对该记录进行资金联动."));
    EXPECT_EQ(linkState(9002), QStringLiteral("6"));
    EXPECT_TRUE(CounterLinkBlocked(QStringLiteral("9002")));
    EXPECT_FALSE(CounterLinkBlocked(QStringLiteral("9001")));
}

TEST_F(CashCounterLinkTest, ACancellationWhoseMarkCannotBeSavedBlocksItsOwnRowToo) {
    pendingLink(9005, "105", 7001);
    execute(QStringLiteral("insert into tcounterjournal (l_serial_no, vc_branch_no, vc_fund_account, l_function_no, "
                           "l_busin_date, c_operate_type, vc_remark_info, c_status) values (77, '3301', '880001', 211, "
                           "20261223, '0', '5001@60102', '0')"));
    lockOperations();
    QString msg;
    ASSERT_TRUE(NotifyCounterCash(QStringLiteral("105"), QStringLiteral("11"), msg, QStringLiteral("9301"),
                                  QStringLiteral("CNY"), QStringLiteral("20261223"), QStringLiteral("20261231"),
                                  QStringLiteral("500"), QStringLiteral("5001"), QStringLiteral("T01"),
                                  QStringLiteral("9005")));
    EXPECT_TRUE(CounterLinkBlocked(QStringLiteral("5001")));
    EXPECT_TRUE(CounterLinkBlocked(QStringLiteral("9005")));
}

/// The operations page of the cash window with the linkage setting and the listed operations.
class CashSyncBranchTest : public CashCounterLinkTest {
protected:
    std::unique_ptr<TfrFundCashMg> openWindow(const char* linkage) {
        setParameter(60301, QString::fromLatin1(linkage));
        auto window = std::make_unique<TfrFundCashMg>(nullptr, QStringLiteral("3801"));
        window->RefresOperSearch(false);
        return window;
    }
    void showAll(TfrFundCashMg& window, const QString& sql) {
        window.qrySh->Close();
        window.qrySh->SQL().Clear();
        window.qrySh->SQL().Add(sql);
        window.qrySh->Open();
        window.dsShDataChange();
    }
    static QString operations() {
        return QStringLiteral("select a.*, nvl(a.c_gx_cash_linked_status,'0') c_gx_cash_linked_status from "
                              "tcashbusiness a order by l_busin_no");
    }
};

TEST_F(CashSyncBranchTest, ACancellationIsLinkedWithTheCancelledFreezesNumberAndDate) {
    pendingLink(9003, "105", 7001);
    execute(QStringLiteral("insert into tcurrents (l_serial_no, l_fund_id, l_busin_no, l_date, l_asset_id, "
                           "vc_currency_no, vc_busin_opflag, en_occur_balance) values (9301, 1, 5001, 20261223, 11, "
                           "'CNY', '103', 300)"));
    // The counter's entry of freeze 5001 of its date, as the cancellation's business flag names it.
    execute(QStringLiteral("insert into tcounterjournal (l_serial_no, vc_branch_no, vc_fund_account, l_function_no, "
                           "l_busin_date, c_operate_type, vc_remark_info, c_status) values (77, '3301', '880001', 211, "
                           "20261223, '0', '5001@60102', '0')"));
    const auto window = openWindow("1");
    showAll(*window, operations());
    ASSERT_TRUE(window->btnSyncBranch->isEnabled());
    window->btnSyncBranchClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("通知柜台资金联动成功！"));
    EXPECT_EQ(rows(QStringLiteral("select c_status from tcounterjournal where l_serial_no = 77")),
              QStringList{QStringLiteral("1")});
    // The cancellation's own row is marked too, so that it cannot be sent a second time.
    EXPECT_EQ(linkState(9003), QStringLiteral("7"));
    showAll(*window, operations());
    EXPECT_FALSE(window->btnSyncBranch->isEnabled());
}

TEST_F(CashSyncBranchTest, WithLinkageOnlyShownTheButtonIsNeverEnabled) {
    pendingLink(9001, "103");
    const auto window = openWindow("2");
    showAll(*window, operations());
    EXPECT_FALSE(window->btnSyncBranch->isHidden());
    EXPECT_FALSE(window->btnSyncBranch->isEnabled());
}

TEST_F(CashSyncBranchTest, AnotherCodeIsRefusedByName) {
    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                           "l_asset_id, en_occur_balance, vc_currency_no, l_operator_no, c_check_flag, c_del_status, "
                           "c_deal_flag) values (9004, 9004, 20261224, '108', 1, 11, 5, 'CNY', 1001, '2', '0', '0')"));
    const auto window = openWindow("1");
    showAll(*window, operations());
    window->btnSyncBranchClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("不能对操作类型为 期货保证金增加(手工) 的记录进行资金联动!"));
}

} // namespace

namespace {

TEST_F(CashCounterLinkTest, AnImmediateFreezeOfALinkedFundIsMirroredAndMarked) {
    setParameter(60301, QStringLiteral("1"));
    TfrCashFrozenDlg dialog(nullptr, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("CNY"));
    dialog.IsFreeze = true;
    dialog.show();
    dialog.edtAsset->SetAsString(QStringLiteral("100"));
    dialog.btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("通知柜台资金联动成功！")});
    const QStringList row = rows(QStringLiteral("select l_busin_no, c_gx_cash_linked_status from tcashbusiness"));
    ASSERT_EQ(row.size(), 1);
    EXPECT_TRUE(row.first().endsWith(QStringLiteral("|7")));
    const QString current =
        rows(QStringLiteral("select l_serial_no from tcurrents where l_busin_no = ") + row.first().split(u'|').first())
            .value(0);
    EXPECT_EQ(journal(), QStringList{QStringLiteral("211|") + row.first().split(u'|').first() +
                                     QStringLiteral("@60101@") + current});
}

} // namespace
