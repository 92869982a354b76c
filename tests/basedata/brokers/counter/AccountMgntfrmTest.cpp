// The counter pages of the broker window: the log-in page's tree, the capital-account page with its lists made
// once, and the lists below the branch list, which keep their rights under the branch's condition.
#include "basedata/brokers/counter/AccountMgntfrm.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "basedata/brokers/BrokerSecru.h"
#include "basedata/brokers/BrokerSetFrame.h"
#include "basedata/brokers/SecuritiesBranchSetFrame.h"
#include "basedata/brokers/counter/MAVUAccountVerifyFrame.h"
#include "basedata/brokers/counter/SecHqAccountFrame.h"
#include "basedata/brokers/counter/SecHqSubscribeFrame.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/counter/CounterFixture.h"

namespace {

class AccountMgntfrmTest : public CounterFixture {
protected:
    void SetUp() override {
        CounterFixture::SetUp();
        // Rights and connection settings are in place before any test opens the window, as the
        // pages are made from them at that moment.
        setRights(1001, "1456");
        writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    }
    std::unique_ptr<TfrmBrokerSecru> open() {
        auto window = std::unique_ptr<TfrmBrokerSecru>(
            static_cast<TfrmBrokerSecru*>(SetBroker(nullptr, QStringLiteral("1701;0;"))));
        window->show();
        return window;
    }
    // Walks the list from first to last and so leaves its cursor at the end. Duplicates stay in,
    // which is why HQ5 can be expected twice, and sorting frees the test from the list's own
    // order.
    static QStringList accounts(TQMQuery* list) {
        QStringList keys;
        for (list->First(); !list->Eof(); list->Next()) {
            keys.append(list->FieldByName(QStringLiteral("VC_CAPITAL_ACCOUNT"))->AsString());
        }
        keys.sort();
        return keys;
    }
};

TEST_F(AccountMgntfrmTest, TheWindowMakesTheLogInPageWithItsTreeAndTheAccountPageWithItsAccountList) {
    auto window = open();
    auto* verify = window->findChild<TMAVUAccountVerifyFrameForm*>();
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(verify->parentWidget()->objectName(), QStringLiteral("tbsAccountVerify"));
    EXPECT_EQ(verify->tv1->topLevelItemCount(), 1);
    auto* page = window->findChild<TFrmAccountMgnt*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->AccountFrame, nullptr);
    // The frame sits inside its tab, so the tab to bring to the front is the frame's parent.
    window->pgBase->setCurrentWidget(page->parentWidget());
    EXPECT_EQ(page->AccountFrame->btnAdd->text(), QStringLiteral(" 新增(&N) "));
    EXPECT_EQ(accounts(page->AccountFrame->queryInfo), QStringList({"FUT7", "HK10", "HQ5", "HQ5", "TRD5"}));
    // The subscription list does not exist until its tab is first chosen; the switch on the next
    // line makes it.
    EXPECT_EQ(page->SubscribeFrame, nullptr);
    page->PageControl1->setCurrentWidget(page->tsHqSubscribe);
    ASSERT_NE(page->SubscribeFrame, nullptr);
    EXPECT_EQ(page->SubscribeFrame->queryInfo->RecordCount(), 1);
    TfmSecHqSubscribeFrameMgnt* made = page->SubscribeFrame;
    page->PageControl1->setCurrentWidget(page->tsZjAccount);
    page->PageControl1->setCurrentWidget(page->tsHqSubscribe);
    // Going away and back must keep the same object. A second one would lose the list's state.
    EXPECT_EQ(page->SubscribeFrame, made);
    execute(QStringLiteral("delete from tmavucounteraccountinfo where vc_capital_account = 'FUT7'"));
    // The row was deleted directly in the database, so the page shows the change only after it has
    // read its lists again; FUT7 is then gone.
    page->RefreshQuery();
    EXPECT_EQ(accounts(page->AccountFrame->queryInfo), QStringList({"HK10", "HQ5", "HQ5", "TRD5"}));
}

TEST_F(AccountMgntfrmTest, TheListsBelowABranchShowItsRowsWithinTheRights) {
    auto window = open();
    ASSERT_NE(SecuritiesBranchFrame->HqAccountFrame, nullptr);
    ASSERT_NE(SecuritiesBranchFrame->HqSubscribeFrame, nullptr);
    window->BrokerFrame->LocateKey(QStringLiteral("VC_BROKER_NO|B1"));
    // The broker is located first because the branch list follows it; branch 5 can be found only
    // while B1 is selected.
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|5"));
    EXPECT_EQ(accounts(SecuritiesBranchFrame->HqAccountFrame->queryInfo), QStringList({"HQ5", "TRD5"}));
    // The text joins the branch's serial and its broker, so it shows which branch the lower list
    // is working for.
    EXPECT_EQ(SecuritiesBranchFrame->HqAccountFrame->DialogText, QStringLiteral("5|B1"));
    EXPECT_EQ(accounts(SecuritiesBranchFrame->HqSubscribeFrame->queryInfo), QStringList({"HQ5"}));
    // Broker B2 is signed for a fund the operator holds no right on: its branch shows none of its rows.
    window->BrokerFrame->LocateKey(QStringLiteral("VC_BROKER_NO|B2"));
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|9"));
    // This proves that the lists really moved to branch 9. The empty results below therefore come
    // from the missing right and not from a branch that was not found.
    EXPECT_EQ(SecuritiesBranchFrame->HqAccountFrame->DialogText, QStringLiteral("9|B2"));
    EXPECT_EQ(accounts(SecuritiesBranchFrame->HqAccountFrame->queryInfo), QStringList());
    EXPECT_EQ(accounts(SecuritiesBranchFrame->HqSubscribeFrame->queryInfo), QStringList());
}

} // namespace
