/*
 * Runs SyncBarCall against a simulated counter that keeps its accounts and journal in the test
 * database. A call takes a type number and a request package as text, finds the asset unit's
 * counter account, connects and sends. The tests then look at the result, the error text, the
 * journal rows, the number of connections and the debug log. Settings and parameters stay loaded
 * until QmSyncBarFinalize, so a test that changes them finalizes first and lets the next call load
 * them again.
 */
#include "common/r7/QmSyncBar.h"

#include <gtest/gtest.h>

#include <QDate>

#include "platform/base/PasswordHash.h"
#include "platform/counter/CounterServer.h"
#include "platform/counter/ZiDoviVComm.h"
#include "platform/middleware/Cipher.h"
#include "platform/middleware/QmPackage.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"
#include "tests/support/TestFiles.h"

namespace {

constexpr auto kCapitalPassword = "246810";

/// Asset unit 71 keeps capital account 880001 at branch "3301"; the counter knows that account with the capital
/// password; the three counter parameters are set; pauses are recorded instead of waited; the debug log is on.
class QmSyncBarTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        setParameter(20310, QStringLiteral("1"));
        setParameter(20311, QStringLiteral("10.8.0.1"));
        setParameter(20312, QStringLiteral("9200"));
        // The asset unit below refers to this branch by serial number 5, while the counter knows
        // it by its code '3301'. Both have to agree for the account to be found.
        execute(QStringLiteral("insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name) values "
                               "(5, '3301', '杭州营业部')"));
        // The unit's password is stored encrypted, because it has to be recovered and sent; the
        // counter stores only a hash of the same password and checks against it. If the two
        // differed, the counter would refuse the account.
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, l_securities_branch, vc_capital_account, "
                               "vc_capital_password) values (71, 7, 5, '880001', '%1')")
                    .arg(qmEncryptEx(4, QString(), QString::fromLatin1(kCapitalPassword), 2)));
        execute(QStringLiteral("insert into tcounteraccount (vc_branch_no, vc_fund_account, vc_password_hash) values "
                               "('3301', '880001', '%1')")
                    .arg(mavu::hashPassword(QString::fromLatin1(kCapitalPassword))));
        // The settings file is written before initialization, so that the log level is in force
        // from the first call.
        writeDealdesk("[Custom]\nQmSyncBar_LogLevel=1\n");
        mavu::counter::setScript({});
        // Pauses are added up instead of slept, so the retry tests finish at once and can still
        // check the waiting time.
        SetSyncBarPause([this](int ms) { m_paused += ms; });
        QmSyncBarInitialize();
    }
    void TearDown() override {
        // The module is finalized while the fixture and database still exist. The pause function
        // refers to this object and has to be taken out before it is destroyed.
        QmSyncBarFinalize();
        SetSyncBarPause(nullptr);
        mavu::counter::setScript({});
        CommonFixture::TearDown();
    }

    void writeDealdesk(const QByteArray& text) {
        // A failed write marks the test as failed, but the assertion leaves only this helper and
        // not its caller.
        ASSERT_TRUE(testsupport::writeFile(mavu::Settings::besideHost(QStringLiteral("dealdesk.ini")), text));
    }
    QString debugLog() const {
        return QString::fromUtf8(testsupport::fileBytes(mavu::Settings::besideHost(
            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("AR_Debug.log"))));
    }
    // Reads one column of the newest journal entry as text, whatever its type. The column name
    // goes into the statement as it is, so it has to be a literal from the test.
    QString journal(const QString& column) {
        return QString::fromStdString(
            database()
                .query(QStringLiteral("select %1 from tcounterjournal order by l_serial_no desc")
                           .arg(column)
                           .toStdString())
                .value(0, 0)
                .toText());
    }

    /// A freeze request of asset unit 71 with every item but those in `without`.
    static QString freezeRequest(const QStringList& without = {}, const QString& currency = QStringLiteral("HKD")) {
        TqmPackage package;
        const QList<std::pair<QString, QString>> items{{QStringLiteral("l_asset_id"), QStringLiteral("71")},
                                                       {QStringLiteral("c_busin_type"), QStringLiteral("0")},
                                                       {QStringLiteral("vc_teller_code"), QStringLiteral("T01")},
                                                       {QStringLiteral("vc_currency_no"), currency},
                                                       {QStringLiteral("en_occur_balance"), QStringLiteral("1500.5")},
                                                       {QStringLiteral("l_end_date"), QStringLiteral("20261231")},
                                                       {QStringLiteral("l_serial_no"), QStringLiteral("9001")},
                                                       {QStringLiteral("l_busin_flag"), QStringLiteral("101")},
                                                       {QStringLiteral("l_current_no"), QStringLiteral("3")},
                                                       {QStringLiteral("l_trade_date"), today()}};
        // An item left out is missing from the package altogether, not present with an empty
        // value.
        for (const auto& [name, value] : items) {
            if (!without.contains(name))
                package.Add(name, value);
        }
        // The text encloses each value as <name>value<, which the tests below use to replace a
        // single value.
        return package.GetText();
    }
    /// A freeze (operate type "0") or unfreeze ("1") of today booked at the counter for the account.
    void bookJournal(int serialNo, const QString& remark, const QString& operateType = QStringLiteral("0")) {
        // Status '0' marks the entry as booked. The remark goes in together with the date and type
        // in one arg call, so a percent sign in it is not expanded again.
        execute(QStringLiteral("insert into tcounterjournal (l_serial_no, vc_branch_no, vc_fund_account, "
                               "l_function_no, l_busin_date, c_operate_type, vc_remark_info, c_status) values "
                               "(%1, '3301', '880001', 211, %2, '%3', '%4', '0')")
                    .arg(serialNo)
                    .arg(today(), operateType, remark));
    }
    static QString today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

    // Sum of all requested pauses, in milliseconds.
    int m_paused = 0;
};

TEST_F(QmSyncBarTest, AFreezeIsBookedAtTheCounter) {
    QString error;
    ASSERT_TRUE(SyncBarCall(1001, freezeRequest(), error)) << error.toStdString();
    EXPECT_EQ(error, QString());
    // The remark joins serial number, business flag and current number of the request: 9001, 101
    // and 3. The cancel calls later recognize the business by the first two parts.
    EXPECT_EQ(journal(QStringLiteral("vc_remark_info")), QStringLiteral("9001@101@3"));
    EXPECT_EQ(journal(QStringLiteral("l_back_date")), QStringLiteral("20261231"));
    EXPECT_EQ(journal(QStringLiteral("l_function_no")), QStringLiteral("211"));
    EXPECT_EQ(mavu::counter::connectCount(), 1);
    // A call that goes through at the first attempt connects once and does not wait.
    EXPECT_EQ(m_paused, 0);
}

TEST_F(QmSyncBarTest, MissingItemsFailBeforeAnyConnection) {
    QString error;
    // Two items are missing and both are named in one message, so checking does not stop at the
    // first gap. With the zero connections below, this shows that the request is checked before
    // the counter is involved.
    EXPECT_FALSE(
        SyncBarCall(1001, freezeRequest({QStringLiteral("l_end_date"), QStringLiteral("l_current_no")}), error));
    EXPECT_EQ(error, QStringLiteral("资金冻结、解冻:到期日期为空,流水序号为空."));
    EXPECT_FALSE(SyncBarCall(1003, freezeRequest({QStringLiteral("l_asset_id")}), error));
    EXPECT_EQ(error, QStringLiteral("资产单元编号为空,"));
    EXPECT_EQ(mavu::counter::connectCount(), 0);
}

struct CurrencyCase : testsupport::LabelledCase {
    QString currency;
    QString sent;
};

// Repeats one call with several currencies and compares the code the counter booked.
class QmSyncBarCurrencyTest : public QmSyncBarTest, public testing::WithParamInterface<CurrencyCase> {};

TEST_P(QmSyncBarCurrencyTest, TheCounterGetsItsOwnCurrencyCodes) {
    QString error;
    ASSERT_TRUE(SyncBarCall(1003, freezeRequest({}, GetParam().currency), error)) << error.toStdString();
    EXPECT_EQ(journal(QStringLiteral("vc_currency_type")), GetParam().sent);
    // Call type 1003 reaches counter function 214, where type 1001 led to 211.
    EXPECT_EQ(journal(QStringLiteral("l_function_no")), QStringLiteral("214"));
}

// Three currencies have codes of their own, 0, 1 and 2. Any other, here EUR, is passed on as it
// came.
INSTANTIATE_TEST_SUITE_P(Currencies, QmSyncBarCurrencyTest,
                         testing::Values(CurrencyCase{{"CNY"}, QStringLiteral("CNY"), QStringLiteral("0")},
                                         CurrencyCase{{"USD"}, QStringLiteral("USD"), QStringLiteral("1")},
                                         CurrencyCase{{"HKD"}, QStringLiteral("HKD"), QStringLiteral("2")},
                                         CurrencyCase{{"EUR"}, QStringLiteral("EUR"), QStringLiteral("EUR")}),
                         testsupport::byLabel);

// A script of counter failures with the result and error text they must lead to.
struct ScriptCase : testsupport::LabelledCase {
    mavu::counter::Script script;
    bool ok;
    QString error;
};

// Runs the same freeze under different failures, just below and at each retry limit.
class QmSyncBarScriptTest : public QmSyncBarTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(QmSyncBarScriptTest, RetriesUpToTheLimits) {
    mavu::counter::setScript(GetParam().script);
    QString error;
    EXPECT_EQ(SyncBarCall(1001, freezeRequest(), error), GetParam().ok);
    EXPECT_EQ(error, GetParam().error);
}

// The first four script numbers count failed connections, failed sends, failed receives and stale
// answers; the fifth lets that many connections succeed first. Two failed sends are overcome and
// three are not; nine failed receives are overcome and ten are not. The opening connection gets
// one try, but a reconnection gets three: after one good connection, two failures still succeed
// and three end the call.
INSTANTIATE_TEST_SUITE_P(
    Failures, QmSyncBarScriptTest,
    testing::Values(
        ScriptCase{{"TwoFailedSends"}, {0, 2, 0, 0}, true, QString()},
        ScriptCase{{"ThreeFailedSends"}, {0, 3, 0, 0}, false, QStringLiteral("资金冻结、解冻:向AR发送数据时失败！")},
        ScriptCase{{"NineFailedReceives"}, {0, 0, 9, 0}, true, QString()},
        ScriptCase{{"TenFailedReceives"}, {0, 0, 10, 0}, false, QStringLiteral("资金冻结、解冻:从AR接收数据失败!")},
        ScriptCase{{"NoConnection"}, {1, 0, 0, 0}, false, QStringLiteral("资金冻结、解冻:连接AR服务器失败！")},
        ScriptCase{{"NoReconnection"}, {3, 1, 0, 0, 1}, false, QStringLiteral("连接AR失败")},
        ScriptCase{{"ReconnectAtTheLastTry"}, {2, 1, 0, 0, 1}, true, QString()},
        ScriptCase{{"StaleAnswerSkipped"}, {0, 0, 0, 1}, true, QString()}),
    testsupport::byLabel);

TEST_F(QmSyncBarTest, RetriesPauseAndReconnect) {
    mavu::counter::setScript({0, 2, 0, 0});
    QString error;
    ASSERT_TRUE(SyncBarCall(1001, freezeRequest(), error));
    // One opening connection plus one for each of the two failed sends makes 3.
    EXPECT_EQ(mavu::counter::connectCount(), 3);
    // Each retry waits 1000 ms and then ten times 100 ms, so two retries add up to 4000 ms.
    EXPECT_EQ(m_paused, 2 * (1000 + 10 * 100));
    EXPECT_TRUE(debugLog().contains(QStringLiteral("资金冻结、解冻:重试2次，资金冻结、解冻:向AR发送数据时失败！")));
}

TEST_F(QmSyncBarTest, RequestNumbersContinueFromTheSettingAndAreStoredAtUnload) {
    // Finalizing first makes the module drop the number it holds and read the one written next.
    QmSyncBarFinalize();
    writeDealdesk("[Custom]\nQmSyncBar_SendId=41\n");
    QString error;
    ASSERT_TRUE(SyncBarCall(1001, freezeRequest(), error));
    // The second call fails its first send. The repeated send takes a new number instead of
    // reusing the failed one, which the stored total below makes visible.
    mavu::counter::setScript({0, 1, 0, 0});
    ASSERT_TRUE(SyncBarCall(1004, freezeRequest(), error));
    // The number is written back to the settings file only when the module is finalized, so this
    // has to come before the file is read.
    QmSyncBarFinalize();
    EXPECT_EQ(mavu::Settings::read(mavu::Settings::besideHost(QStringLiteral("dealdesk.ini")), QStringLiteral("Custom"),
                                   QStringLiteral("QmSyncBar_SendId"))
                  .toInt(),
              44); // 42, then 43 failed and 44
}

TEST_F(QmSyncBarTest, TheLargestRequestNumberCountsAsZero) {
    QmSyncBarFinalize();
    // This is the largest 32-bit signed value, which cannot be increased. It counts as 0, so the
    // first request is number 1, and that is what gets stored.
    writeDealdesk("[Custom]\nQmSyncBar_SendId=2147483647\n");
    QString error;
    ASSERT_TRUE(SyncBarCall(1001, freezeRequest(), error));
    QmSyncBarFinalize();
    EXPECT_EQ(mavu::Settings::read(mavu::Settings::besideHost(QStringLiteral("dealdesk.ini")), QStringLiteral("Custom"),
                                   QStringLiteral("QmSyncBar_SendId"))
                  .toInt(),
              1);
}

TEST_F(QmSyncBarTest, TypesWithoutCounterWork) {
    QString error = QStringLiteral("stale");
    // These two types succeed with an empty package and without a connection, and they clear an
    // error text left from before. Type 1010 fails, also without a connection.
    EXPECT_TRUE(SyncBarCall(1007, QString(), error));
    EXPECT_TRUE(SyncBarCall(1008, QString(), error));
    EXPECT_EQ(error, QString());
    EXPECT_FALSE(SyncBarCall(1010, freezeRequest(), error));
    EXPECT_EQ(mavu::counter::connectCount(), 0);
}

TEST_F(QmSyncBarTest, IncompleteParametersStopTheCall) {
    // The parameters are already loaded at this point; without finalizing, removing one would go
    // unnoticed.
    QmSyncBarFinalize();
    setParameter(20311, std::nullopt);
    QString error;
    // One of the three parameters is missing, and the message names all three.
    EXPECT_FALSE(SyncBarCall(1001, freezeRequest(), error));
    EXPECT_EQ(error, QStringLiteral("[GetFCParameter]系统参数20310,20311,20312不齐全，请检查数据库"));
}

TEST_F(QmSyncBarTest, ThePasswordIsChangedAndNeverLogged) {
    TqmPackage package;
    package.Add(QStringLiteral("l_asset_id"), QStringLiteral("71"));
    package.Add(QStringLiteral("new_password"), QStringLiteral("13579a"));
    QString error;
    ASSERT_TRUE(SyncBarCall(1009, package.GetText(), error)) << error.toStdString();
    const QString stored =
        QString::fromStdString(database().query("select vc_password_hash from tcounteraccount").value(0, 0).toText());
    // Only the counter's hash has changed. The password kept with the asset unit is not updated by
    // the call, which is why the same request fails the second time.
    EXPECT_TRUE(mavu::verifyPassword(stored, QStringLiteral("13579a")));
    // The unit still holds the old password: the counter now refuses it.
    EXPECT_FALSE(SyncBarCall(1009, package.GetText(), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("修改资金账户的资金密码或交易密码:密码更改失败!")));
    const QString log = debugLog();
    // Finding the request line first proves that the log was written. Otherwise the two checks for
    // missing passwords would also pass on an empty log.
    EXPECT_TRUE(log.contains(QStringLiteral("修改资金账户的资金密码或交易密码:向AR发送请求包")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(kCapitalPassword)));
    EXPECT_FALSE(log.contains(QStringLiteral("13579a")));
}

TEST_F(QmSyncBarTest, AShortNewPasswordIsRefused) {
    TqmPackage package;
    package.Add(QStringLiteral("l_asset_id"), QStringLiteral("71"));
    package.Add(QStringLiteral("new_password"), QStringLiteral("123"));
    QString error;
    // Three characters are too few, while the six of the preceding test were accepted.
    EXPECT_FALSE(SyncBarCall(1009, package.GetText(), error));
    EXPECT_EQ(error, QStringLiteral("修改资金账户的资金密码或交易密码:密码长度不足!"));
}

TEST_F(QmSyncBarTest, AnAssetUnitWithoutCounterDataIsNamed) {
    QString error;
    const QString request =
        freezeRequest().replace(QStringLiteral("<l_asset_id>71<"), QStringLiteral("<l_asset_id>72<"));
    EXPECT_FALSE(SyncBarCall(1001, request, error));
    EXPECT_EQ(error, QStringLiteral("加载数据出错:资产单元[72]没有柜台资料"));
    // The whole value has to be an integer; a leading 71 followed by other text is not enough. The
    // message quotes the value as it was given.
    EXPECT_FALSE(SyncBarCall(
        1001, freezeRequest().replace(QStringLiteral("<l_asset_id>71<"), QStringLiteral("<l_asset_id>71 or 1=1<")),
        error));
    EXPECT_EQ(error, QStringLiteral("加载数据出错:资产单元编号[71 or 1=1]不是整数"));
}

TEST_F(QmSyncBarTest, TheJournalEntryOfTheBusinessIsCancelled) {
    // An entry of another business with the same flag stands beside the wanted one, so the serial
    // number in the remark has to decide which is cancelled.
    bookJournal(501, QStringLiteral("8000@101"));
    bookJournal(502, QStringLiteral("9001@101"));
    QString error;
    ASSERT_TRUE(SyncBarCall(1005, freezeRequest(), error)) << error.toStdString();
    EXPECT_EQ(error, QString());
    EXPECT_EQ(
        QString::fromStdString(
            database().query("select c_status from tcounterjournal where l_serial_no = 502").value(0, 0).toText()),
        QStringLiteral("1"));
    // Cancelled: the next query finds no booked row of the business.
    EXPECT_TRUE(SyncBarCall(1005, freezeRequest(), error));
    // Finding nothing left to cancel counts as success, yet the error text is filled. A caller
    // must not take a text here as a sign of failure.
    EXPECT_EQ(error, QStringLiteral("柜台没有业务编号:9001,业务标志:101的冻结流水,没有取消任何数据!"));
}

// The counter itself holds a cancelled entry cancelled: a second cancel of the same entry answers without a row.
TEST_F(QmSyncBarTest, TheCounterCancelsABookedEntryOnce) {
    // This test asks the counter directly, without SyncBarCall, so the request carries the plain
    // password and names the entry itself.
    bookJournal(502, QStringLiteral("9001@101"));
    const mavu::counter::CounterRequest cancel{{QStringLiteral("branch_no"), QStringLiteral("3301")},
                                               {QStringLiteral("fund_account"), QStringLiteral("880001")},
                                               {QStringLiteral("password"), QString::fromLatin1(kCapitalPassword)},
                                               {QStringLiteral("serial_no"), QStringLiteral("502")},
                                               {QStringLiteral("busin_date"), today()}};
    const mavu::counter::CounterAnswer first = mavu::counter::serveCounter(database(), 212, cancel);
    EXPECT_EQ(first.errorNo, 0);
    ASSERT_EQ(first.rows.size(), 1);
    EXPECT_EQ(first.rows[0].value(QStringLiteral("serial_no")), QStringLiteral("502"));
    // The repeated cancel answers without rows, and the entry keeps status '1' from the first one.
    EXPECT_TRUE(mavu::counter::serveCounter(database(), 212, cancel).rows.isEmpty());
    EXPECT_EQ(journal(QStringLiteral("c_status")), QStringLiteral("1"));
}

// The direction of the entry and the words that must end the error text.
struct CancelCase : testsupport::LabelledCase {
    const char* businType;
    const char* ending;
};

class QmSyncBarCancelTest : public QmSyncBarTest, public testing::WithParamInterface<CancelCase> {};

// The counter lists the entry but no longer holds it booked when the cancel arrives, as when another desk
// cancelled it first: the cancel's answer has no row and the call fails naming the entry.
TEST_P(QmSyncBarCancelTest, ACancelTheCounterAnswersWithoutRowFailsAndSaysWhichEntry) {
    const QString businType = QString::fromLatin1(GetParam().businType);
    bookJournal(502, QStringLiteral("9001@101"), businType);
    // Updates of the journal are made to have no effect. The query still lists entry 502 as
    // booked, but the cancel cannot change it and so answers without a row.
    testsupport::skip(database(), "tcounterjournal", testsupport::Write::Update);
    QString error;
    EXPECT_FALSE(SyncBarCall(
        1006,
        freezeRequest().replace(QStringLiteral("<c_busin_type>0<"), QStringLiteral("<c_busin_type>%1<").arg(businType)),
        error));
    // The message names the entry number and the business date, and its ending tells freeze and
    // unfreeze apart.
    EXPECT_EQ(error, QStringLiteral("资金冻结、解冻取消:没有在柜台查询到流水号为:502,业务编号为:") + today() +
                         QStringLiteral("的") + QString::fromUtf8(GetParam().ending));
}

INSTANTIATE_TEST_SUITE_P(Types, QmSyncBarCancelTest,
                         testing::Values(CancelCase{{"AFreeze"}, "0", "冻结数据!"},
                                         CancelCase{{"AnUnfreeze"}, "1", "解冻数据!"}),
                         testsupport::byLabel);

TEST_F(QmSyncBarTest, AJournalWithoutTheBusinessCancelsNothingAndSaysSo) {
    // The only entry belongs to another business, so the search comes back without a match.
    bookJournal(501, QStringLiteral("8000@101"));
    QString error;
    EXPECT_TRUE(SyncBarCall(1006, freezeRequest(), error));
    EXPECT_EQ(error, QStringLiteral("柜台没有业务编号:9001,业务标志:101的冻结流水,没有取消任何数据!"));
    // The same situation is judged differently by direction: a missing freeze is success with a
    // notice, whereas a missing unfreeze is a failure with its own text.
    EXPECT_FALSE(SyncBarCall(
        1006, freezeRequest().replace(QStringLiteral("<c_busin_type>0<"), QStringLiteral("<c_busin_type>1<")), error));
    EXPECT_EQ(error, QStringLiteral("没有在柜台查询到相关业务数据!"));
}

} // namespace
