/*
 * Drives the combi window in its account mode, calling its methods and handlers directly in place
 * of a user. A test selects an account node, shows it, sets the market and stockholder pickers and
 * clicks add or delete. The outcome is then read in three places: the rows of taccountholderinfo,
 * the service calls kept by the recording bus, and the texts of the message boxes. The link row is
 * written or removed for the account as a whole, while the services are called once for each of
 * its combis.
 */
#include <memory>

#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/QMQuery.h"
#include "structure/CombiMgnt.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/accounts/AccountWindowFixture.h"

namespace {

/// The window in the account mode: fund 1 with its accounts 5 (asset unit 11, combis 101 to 105) and 6 (no unit).
class CombiMgntAccountsTest : public AccountWindowFixture {
protected:
    // Parameter 61055 set to '1' puts the window in the account mode, and the tests build their
    // window after these rows exist. The two accounts differ in c_distribution, '1' against '3',
    // which gives them different markets and stockholders to offer.
    void SetUp() override {
        AccountWindowFixture::SetUp();
        for (const char* sql :
             {"insert into tsysparameter (l_serial_no, vc_value) values (61055, '1')",
              "update taccount set c_distribution = '1' where l_account_id = 5",
              "insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status, c_distribution) "
              "values (6, 1, '信用账户', '2', '3')",
              "insert into tmarketinfo (c_market_no, vc_market_name) values ('1', '上交所')",
              "insert into tmarketinfo (c_market_no, vc_market_name) values ('2', '深交所')",
              "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name) values ('B001', '1', "
              "'股东一')",
              "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_stockholder_type) "
              "values ('B002', '1', '信用股东', '2')"}) {
            ExecuteSQLCmd(QString::fromUtf8(sql));
        }
    }

    // Accounts sit at level 1 below the fund. Selecting the node is followed by ShowSelectedNode,
    // so that the account's page and queries are in place before a test reads them.
    static void showAccount(TfrmCombiMgnt& window, const char* account) {
        window.SelectNode(1, QString::fromLatin1(account));
        window.ShowSelectedNode();
    }
    // Lists the calls of one service in the order sent, as fund/combi/market/stockholder/status:
    // "1/101/1/B001/0" is fund 1, combi 101, market 1, stockholder B001, status 0.
    QStringList calls(const char* service) const {
        QStringList sent;
        for (const auto& call : m_bus->calls()) {
            if (call.service == QLatin1String(service)) {
                sent.append(call.field("l_fund_id") + u'/' + call.field("l_combi_id") + u'/' +
                            call.field("c_market_no") + u'/' + call.field("vc_stockholder_id") + u'/' +
                            call.field("c_default_status"));
            }
        }
        return sent;
    }
    // The three keys are run together: "51B001" is account 5, market 1, stockholder B001.
    static QStringList holders() {
        return QueryRows(QStringLiteral("select l_account_id || c_market_no || vc_stockholder_id from "
                                        "taccountholderinfo order by 1"));
    }
};

TEST_F(CombiMgntAccountsTest, AFundShowsItsAccountsAndAnAccountItsHoldingsAndStockholders) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tsAccount);
    EXPECT_EQ(window.qryAccount->RecordCount(), 2);
    showAccount(window, "5");
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tsAccountCombi);
    // The three holdings are two positions in combi 101 and one in combi 105. No link rows exist
    // for the account yet, so its stockholder list is empty.
    EXPECT_EQ(window.qryAccountCombi->RecordCount(), 3);
    EXPECT_EQ(window.qryAccountHolder->RecordCount(), 0);
}

TEST_F(CombiMgntAccountsTest, TheDistributionDecidesTheMarketsAndStockholdersOffered) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    showAccount(window, "5");
    // Distribution '1' stands for the markets 1, 2 and j, hence three entries; account 6 with '3'
    // gets only 1 and 2.
    EXPECT_EQ(window.fmMarket->Items().size(), 3);
    showAccount(window, "6");
    EXPECT_EQ(window.fmMarket->Items(), QStringList({"1|上交所", "2|深交所"}));
    window.fmMarket->SetValue(QStringLiteral("1"));
    // The stockholders offered depend on the market, so the change handler has to run before the
    // list is read. B001 is in the same market but is not of type '2', so account 6 is not offered
    // it.
    window.fmMarketChange();
    EXPECT_EQ(window.fmStockHolder->Items(), QStringList({"B002|信用股东"}));
}

TEST_F(CombiMgntAccountsTest, AnAddedStockholderIsBoundToEveryCombiOfTheAccountOnce) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    showAccount(window, "5");
    window.fmMarket->SetValue(QStringLiteral("1"));
    window.fmMarketChange();
    window.fmStockHolder->SetValue(QStringLiteral("B001"));
    window.btnHoldAddClick();
    EXPECT_EQ(holders(), QStringList({"51B001"}));
    EXPECT_EQ(window.qryAccountHolder->RecordCount(), 1);
    EXPECT_EQ(calls("svc_add_tdstkhd"),
              QStringList({"1/101/1/B001/0", "1/102/1/B001/0", "1/103/1/B001/0", "1/104/1/B001/0", "1/105/1/B001/0"}));
    // The same again: refused, and no further call.
    window.btnHoldAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"已存在当前记录!"}));
    // The bus keeps its calls from the first click, so a total of 5 means that the second click
    // added none.
    EXPECT_EQ(calls("svc_add_tdstkhd").size(), 5);
}

// The row is inserted before the services are called, so a failed insert must leave them uncalled.
// The message carries the failed statement after a carriage return.
TEST_F(CombiMgntAccountsTest, ABindingTheDatabaseRefusedCallsNoService) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    showAccount(window, "5");
    window.fmMarket->SetValue(QStringLiteral("1"));
    window.fmMarketChange();
    window.fmStockHolder->SetValue(QString());
    window.btnHoldAddClick();
    // An ASSERT, because the next check reads the first box and must not run on an empty list.
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].contains(QStringLiteral("\rinsert into taccountholderinfo")))
        << m_ui.boxTexts()[0].toStdString();
    EXPECT_EQ(holders(), QStringList());
    EXPECT_EQ(calls("svc_add_tdstkhd"), QStringList());
}

TEST_F(CombiMgntAccountsTest, AFailingServiceStopsAtItsCombiAndTheRowStays) {
    // The reply text is set for each call, but only combi 102 gets the failing code -1. For 101
    // the code is 0, and its text must not be shown.
    m_bus->answer(QStringLiteral("svc_add_tdstkhd"), [](const TRecordingBus::Call& call, QString& reply) {
        reply = QStringLiteral("股东已停用");
        return call.field("l_combi_id") == u"102" ? -1 : 0;
    });
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    showAccount(window, "5");
    window.fmMarket->SetValue(QStringLiteral("1"));
    window.fmStockHolder->SetValue(QStringLiteral("B001"));
    EXPECT_FALSE(
        window.SyncAccountStockholders(QStringLiteral("5"), QStringLiteral("1"), true, QStringLiteral("B001")));
    // Combi 101 succeeds and 102 fails, so the calls end at two and 103 to 105 are not tried.
    EXPECT_EQ(calls("svc_add_tdstkhd").size(), 2);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"组合管理出错：股东已停用"}));
    // Account 6 has no combis, so there is nothing to call and the result is true.
    EXPECT_TRUE(window.SyncAccountStockholders(QStringLiteral("6"), QStringLiteral("1"), true, QStringLiteral("B001")));
}

TEST_F(CombiMgntAccountsTest, ARemovedStockholderIsUnboundFromEveryCombi) {
    // The link must exist before the account is shown, as the delete button works on the row in
    // the window's list.
    ExecuteSQLCmd(QStringLiteral("insert into taccountholderinfo (l_account_id, c_market_no, vc_stockholder_id) "
                                 "values (5, '1', 'B001')"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    showAccount(window, "5");
    // The question is asked inside the click, so the answer has to be queued beforehand.
    m_ui.pushAnswer(kYes);
    window.btnHoldDelClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"确定要删除该记录吗?"}));
    EXPECT_EQ(holders(), QStringList());
    EXPECT_EQ(calls("svc_del_tdstkhd").size(), 5);
    EXPECT_EQ(calls("svc_del_tdstkhd").value(0), QStringLiteral("1/101/1/B001/0"));
}

} // namespace
