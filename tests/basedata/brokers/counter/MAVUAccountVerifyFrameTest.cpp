// The counter log-in page: the tree of sub-accounts, log-in with the second factor, status and log-out at the
// simulated counter, and the refusals without the middleware's address.
#include "basedata/brokers/counter/MAVUAccountVerifyFrame.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "basedata/brokers/counter/MAVUAccountInPutCode.h"
#include "tests/basedata/brokers/counter/CounterFixture.h"

namespace {

class MAVUAccountVerifyFrameTest : public CounterFixture {
protected:
    void SetUp() override {
        CounterFixture::SetUp();
        execute(QStringLiteral("update tasset set vc_capital_password_qh = '%1' where l_asset_id = 11")
                    .arg(enciphered("fut7pass")));
        execute(QStringLiteral("update tasset set vc_capital_password_qh = '%1', vc_capital_password = '%2' "
                               "where l_asset_id = 12")
                    .arg(enciphered("fut8pass"), enciphered("trd5pass")));
        counterAccount("207", "FUT7", "fut7pass", "8888");
        counterAccount("208", "FUT8", "fut8pass");
        counterAccount("105", "TRD5", "trd5pass");
    }
    std::unique_ptr<TMAVUAccountVerifyFrameForm> open() {
        auto page = std::make_unique<TMAVUAccountVerifyFrameForm>();
        page->LoadAccountTree();
        return page;
    }
    static QStringList texts(const QTreeWidget* tree) {
        QStringList lines;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
            int level = 0;
            for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) {
                ++level;
            }
            lines.append(QString(level * 2, u' ') + (*it)->text(0));
        }
        return lines;
    }
    static QTreeWidgetItem* node(QTreeWidget* tree, const QString& text) {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void select(TMAVUAccountVerifyFrameForm& page, const char* text) {
        QTreeWidgetItem* item = node(page.tv1, QString::fromUtf8(text));
        ASSERT_NE(item, nullptr) << text;
        page.tv1->setCurrentItem(item);
    }
    /// The next code dialog is answered with `code`.
    void answerCode(const char* code) {
        m_ui.pushDialog([code](QDialog& dialog) {
            auto& input = dynamic_cast<TMAVUAccountInPutCodeDlg&>(dialog);
            input.edtCode->setText(QString::fromLatin1(code));
            input.accept();
        });
    }
    QString loginState(const char* account) {
        return rows(QStringLiteral("select c_login_status from tr7counteraccount where vc_fund_account = '%1'")
                        .arg(QString::fromLatin1(account)))
            .value(0);
    }
};

TEST_F(MAVUAccountVerifyFrameTest, TheTreeShowsTheRightedFundsSubAccountsByCompanyAndBrokerOnceEach) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    auto page = open();
    EXPECT_EQ(texts(page->tv1),
              QStringList({QStringLiteral("[公司]总公司"), QStringLiteral("  [券商]高盛"),
                           QStringLiteral("    [账号]TRD5[未登录]"), QStringLiteral("  [券商]盈透"),
                           QStringLiteral("    [账号]FUT7[未登录]"), QStringLiteral("    [账号]FUT8[未登录]")}));
    EXPECT_EQ(page->fsTuxedoIP, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(page->fiTuxedoPort, 7001);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_FALSE(page->btnVerify->isEnabled());
    select(*page, "[账号]FUT7");
    EXPECT_TRUE(page->btnVerify->isEnabled());
    EXPECT_TRUE(page->btnLogout->isEnabled());
    select(*page, "[券商]盈透");
    EXPECT_FALSE(page->btnVerify->isEnabled());
    // The node keeps the password enciphered.
    EXPECT_EQ(page->InfoOf(node(page->tv1, QStringLiteral("[账号]FUT7")))->Password,
              rows(QStringLiteral("select vc_capital_password_qh from tasset where l_asset_id = 11")).value(0));
}

struct RefusalCase {
    const char* button;
    const char* refusal;
};

class MAVUAccountVerifyRefusalTest : public MAVUAccountVerifyFrameTest,
                                     public testing::WithParamInterface<RefusalCase> {};

TEST_P(MAVUAccountVerifyRefusalTest, WithoutDealdeskIniTheTreeLoadsAndEveryOperationStops) {
    auto page = open();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("未找到配置文件dealdesk.ini")}));
    EXPECT_EQ(page->tv1->topLevelItemCount(), 1);
    select(*page, "[账号]FUT7");
    page->findChild<QPushButton*>(QString::fromLatin1(GetParam().button))->click();
    const QString context = QStringLiteral("[公司]总公司,[券商]盈透,[账号]FUT7[未登录]");
    // The log-out of an account shown logged out stops silently after the status query's refusal.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), GetParam().refusal ? context + QString::fromUtf8(GetParam().refusal)
                                                         : QStringLiteral("未找到配置文件dealdesk.ini"));
    // Each operation queries the status first, and the host log has its refusal.
    EXPECT_EQ(logLines(context + QStringLiteral(",IP地址为空，无法查询登录状态，请配置！")).size(), 1);
    EXPECT_TRUE(m_requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, MAVUAccountVerifyRefusalTest,
                         testing::Values(RefusalCase{"btnVerify", ",IP地址为空，请配置！"},
                                         RefusalCase{"btnLogout", nullptr},
                                         RefusalCase{"btnLoginState", ",IP地址为空，无法查询登录状态，请配置！"}));

TEST_F(MAVUAccountVerifyFrameTest, APortOf0StopsTheStatusQuery) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 0);
    auto page = open();
    select(*page, "[账号]TRD5");
    page->btnLoginState->click();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(),
              QStringLiteral("[公司]总公司,[券商]高盛,[账号]TRD5[未登录],端口为空，无法查询登录状态，请配置！"));
}

TEST_F(MAVUAccountVerifyFrameTest, AFirstLogInSendsThePlainCodeAndTheSecondFactorIsSentOnce) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    auto page = open();
    select(*page, "[账号]FUT7");
    answerCode("8888");
    page->btnVerify->click();
    // Interface 'w' of a futures broker: the status and log-in functions of that interface.
    EXPECT_EQ(functionNumbers(), std::vector<int>({29681, 29680, 29680}));
    ASSERT_EQ(m_requests.size(), 3u);
    const QMap<QString, QString>& first = m_requests[1].fields;
    EXPECT_EQ(first.keys(), QStringList({"branch_no", "function_id", "fund_account", "op_branch_no", "op_station",
                                         "password", "sysdepartment", "verify_code", "version"}));
    EXPECT_EQ(first.value(QStringLiteral("verify_code")), QStringLiteral("普通账号登录"));
    EXPECT_EQ(first.value(QStringLiteral("password")), QStringLiteral("fut7pass"));
    EXPECT_EQ(first.value(QStringLiteral("function_id")), QStringLiteral("29680"));
    EXPECT_EQ(first.value(QStringLiteral("sysdepartment")), QStringLiteral("207"));
    EXPECT_EQ(m_requests[1].branch, QStringLiteral("207"));
    EXPECT_EQ(m_requests[2].fields.value(QStringLiteral("verify_code")), QStringLiteral("8888"));
    EXPECT_FALSE(m_requests[0].fields.contains(QStringLiteral("verify_code")));
    EXPECT_EQ(node(page->tv1, QStringLiteral("[账号]FUT7"))->text(0), QStringLiteral("[账号]FUT7[已登录]"));
    EXPECT_EQ(loginState("FUT7"), QStringLiteral("1"));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxTexts().last().endsWith(QStringLiteral("账号登录成功！")));
    // No log line holds the password or the code in the clear.
    const QStringList sent = logLines(QStringLiteral("发送请求"));
    ASSERT_EQ(sent.size(), 3);
    for (const QString& line : sent) {
        EXPECT_FALSE(line.contains(QStringLiteral("fut7pass"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("8888"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("***"))) << line.toStdString();
    }
}

TEST_F(MAVUAccountVerifyFrameTest, AWrongSecondFactorIsNotSentAThirdTime) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    auto page = open();
    select(*page, "[账号]FUT7");
    answerCode("1234");
    page->btnVerify->click();
    EXPECT_EQ(functionNumbers(), std::vector<int>({29681, 29680, 29680}));
    EXPECT_EQ(loginState("FUT7"), QStringLiteral("0"));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxTexts().last().contains(QStringLiteral("账号登录返回错误[ErrNo=")));
    EXPECT_EQ(node(page->tv1, QStringLiteral("[账号]FUT7"))->text(0), QStringLiteral("[账号]FUT7[未登录]"));
}

TEST_F(MAVUAccountVerifyFrameTest, ALoggedInAccountIsNotLoggedInAgainAndLogsOutWith700001) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    execute(QStringLiteral("update tr7counteraccount set c_login_status = '1' where vc_fund_account = 'FUT7'"));
    auto page = open();
    select(*page, "[账号]FUT7");
    page->btnVerify->click();
    EXPECT_EQ(functionNumbers(), std::vector<int>({29681}));
    page->btnLogout->click();
    EXPECT_EQ(functionNumbers(), std::vector<int>({29681, 29681, 700001}));
    EXPECT_EQ(loginState("FUT7"), QStringLiteral("0"));
    EXPECT_EQ(node(page->tv1, QStringLiteral("[账号]FUT7"))->text(0), QStringLiteral("[账号]FUT7[未登录]"));
    EXPECT_EQ(node(page->tv1, QStringLiteral("[账号]FUT7"))->foreground(0).color(), QColor(Qt::red));
    // An account shown logged out is not logged out.
    page->btnLogout->click();
    EXPECT_EQ(functionNumbers(), std::vector<int>({29681, 29681, 700001, 29681}));
}

TEST_F(MAVUAccountVerifyFrameTest, TheStatusOfACompanyAsksForEveryAccountBelowItDepthFirst) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    execute(QStringLiteral("update tr7counteraccount set c_login_status = '1' where vc_fund_account = 'FUT8'"));
    auto page = open();
    select(*page, "[公司]总公司");
    page->btnLoginState->click();
    EXPECT_EQ(functionNumbers(), std::vector<int>({700004, 29681, 700004}));
    QStringList accounts;
    for (const CounterRequest& request : m_requests) {
        accounts.append(request.branch + u'/' + request.fields.value(QStringLiteral("fund_account")));
    }
    EXPECT_EQ(accounts, QStringList({"105/TRD5", "207/FUT7", "208/FUT8"}));
    EXPECT_EQ(node(page->tv1, QStringLiteral("[账号]FUT8"))->text(0), QStringLiteral("[账号]FUT8[已登录]"));
    EXPECT_EQ(node(page->tv1, QStringLiteral("[账号]FUT8"))->foreground(0).color(), QColor(0, 128, 0));
    EXPECT_EQ(m_ui.boxTexts().size(), 3);
}

TEST_F(MAVUAccountVerifyFrameTest, AnAccountTheCounterDoesNotKnowIsReportedWithItsError) {
    writeDealdeskIni(QStringLiteral("10.0.0.1"), 7001);
    execute(QStringLiteral("delete from tr7counteraccount where vc_fund_account = 'TRD5'"));
    auto page = open();
    select(*page, "[账号]TRD5");
    page->btnLoginState->click();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxTexts().last().startsWith(
        QStringLiteral("[[公司]总公司,[券商]高盛,[账号]TRD5[未登录]]查询登录状态返回错误[ErrNo=-1]:")));
}

} // namespace
