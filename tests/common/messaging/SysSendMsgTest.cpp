// The table-refresh notification against the recording service bus.
#include "common/messaging/SysSendMsg.h"

#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/common/MessagingFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

/// A host message as the message client stored it.
struct StoredMessage {
    // The members are filled by position from the select list in messages(), so a change to the
    // order of either needs the same change in the other.
    QString type;
    QString text;
    // Either a readable text or, for a changed or deleted row, a packed row that TUnPackEx can
    // read.
    QString title;
    QString caption;
    QString receivers;
};

class SysSendMsgTest : public MessagingFixture {
protected:
    // The base goes first because the client is built on the fixture's database, and the insert
    // needs it as well. The seeded security 600000, with market 1 and report code 600000, is what
    // the code lookups in the key packet cases find. No case may count on another security being
    // there.
    void SetUp() override {
        MessagingFixture::SetUp();
        m_client = std::make_unique<TMessageClient>(database());
        execute(QStringLiteral("insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name) "
                               "values ('600000', '1', '600000', '浦发银行')"));
    }
    void TearDown() override {
        // The client was built on the fixture's database, so it is destroyed before the base takes
        // the fixture down.
        m_client.reset();
        MessagingFixture::TearDown();
    }

    std::vector<StoredMessage> messages() {
        std::vector<StoredMessage> stored;
        // Ordering by message number lets the tests address the messages by index, as
        // BusinessDateChangeSendsTheDateMessage does with its two.
        const mavu::sql::ResultSet rows = database().query(
            "select vc_msg_type, vc_msg_text, vc_msg_title, vc_msg_caption, vc_receivers from tmavumessage "
            "order by l_msg_no");
        // A null column is turned into a null QString, which compares equal to an empty one, so
        // tests cannot tell the two apart.
        const auto text = [&rows](size_t row, size_t col) {
            return rows.isNull(row, col) ? QString() : QString::fromStdString(std::string(rows.text(row, col)));
        };
        for (size_t r = 0; r < rows.rowCount(); ++r) {
            stored.push_back({text(r, 0), text(r, 1), text(r, 2), text(r, 3), text(r, 4)});
        }
        return stored;
    }
    qint64 version(const char* table) {
        mavu::sql::Binds binds;
        binds.set("t", mavu::sql::Value::text(table));
        const mavu::sql::ResultSet rows =
            database().query("select l_version from mavu_memtable_refresh where table_name = :t", binds);
        // A table without a row in mavu_memtable_refresh counts as version 0, so a first refresh
        // shows up as 1.
        return rows.rowCount() == 0 ? 0 : rows.integer(0, 0);
    }
    /// The key packet sent to svc_sendrefmsg.
    TUnPackEx keyPacket() {
        const RecordedCall* call = firstCall(QStringLiteral("svc_sendrefmsg"));
        // When the service was not called this yields a default packet, so a test fails on its
        // comparison instead of following a null pointer.
        return call ? TUnPackEx(call->field("vc_key_word")) : TUnPackEx();
    }
    // Reads the first row only, in field order, to be compared side by side with fields().
    QStringList row(const TUnPackEx& packet) {
        QStringList values;
        for (int f = 0; f < packet.FieldCount(); ++f) {
            values.append(packet.Value(0, f));
        }
        return values;
    }
    QStringList fields(const TUnPackEx& packet) {
        QStringList names;
        for (int f = 0; f < packet.FieldCount(); ++f) {
            names.append(packet.FieldName(f));
        }
        return names;
    }

    std::unique_ptr<TMessageClient> m_client;
};

TEST_F(SysSendMsgTest, FundWithoutKeyIsAnnouncedWholeThenRefreshedWithTheRequestedType) {
    std::vector<qint64> versions;
    // Takes the version of the table at every service call, which shows where the local refresh
    // falls among the calls.
    m_onCall = [&](const RecordedCall&) { versions.push_back(version("tfundinfo")); };

    // The text ends in a delimiter with nothing behind it, so type 1 is asked for with an empty
    // key.
    SysSendMsg(QStringLiteral("TFundInfo|"), 1);

    const int downgrade =
        logIndex(0, QStringLiteral("发送消息刷新表TFundInfo时设置不是全表刷新，但是主键不全，默认为全表刷新"));
    EXPECT_GT(downgrade, logIndex(5, QStringLiteral("刷新表参数:TFundInfo|,刷新类型:1")));
    // The order check alone would not prove that the line was logged, so its index is also checked
    // against 0.
    EXPECT_GE(downgrade, 0);
    ASSERT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem", "svc_ref_newmem"}));
    EXPECT_EQ(m_calls[0].field("vc_table_name"), QStringLiteral("TFundInfo"));
    // Only the notification is turned into a whole refresh, type 0. The request to the servers
    // further down still carries the caller's type 1.
    EXPECT_EQ(m_calls[0].field("c_refresh_type"), QStringLiteral("0"));
    const TUnPackEx packet = keyPacket();
    EXPECT_EQ(fields(packet), QStringList({"l_fund_id"}));
    // The key column is sent even without a value, so the packet keeps its shape.
    EXPECT_EQ(row(packet), QStringList({""}));
    EXPECT_EQ(m_calls[1].field("c_refresh_type"), QStringLiteral("1"));
    EXPECT_EQ(m_calls[1].field("vc_key_word"), QString());
    EXPECT_EQ(m_calls[2].field("vc_table_name"), QStringLiteral("TFundInfo"));
    // This host's memory tables are refreshed between the notification and the servers' refresh.
    EXPECT_EQ(versions, (std::vector<qint64>{0, 1, 1}));
    // A table announced through svc_sendrefmsg stores no host message; the two ways of telling
    // others exclude each other here.
    EXPECT_TRUE(messages().empty());
}

TEST_F(SysSendMsgTest, OtherTableWholeRefreshSendsTheHostMessage) {
    SysSendMsg(QStringLiteral("tdictionary"), 0);

    const std::vector<StoredMessage> sent = messages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, QStringLiteral("301"));
    // The text is table, type and keys joined by "|". With no key it still ends in the delimiter.
    EXPECT_EQ(sent[0].text, QStringLiteral("tdictionary|0|"));
    EXPECT_EQ(sent[0].title, QStringLiteral("tdictionary表数据更新"));
    EXPECT_EQ(sent[0].caption, QStringLiteral("内存表刷新"));
    EXPECT_EQ(sent[0].receivers, QStringLiteral("-1"));
    // No svc_sendrefmsg comes first for this table, since the stored message takes its place.
    ASSERT_EQ(services(), QStringList({"svc_ref_tabmem", "svc_ref_newmem"}));
    EXPECT_EQ(m_calls[0].field("c_refresh_type"), QStringLiteral("0"));
    EXPECT_EQ(version("tdictionary"), 1);
}

struct DowngradeCase : testsupport::LabelledCase {
    const char* text;
    int type;
    const char* firstLog; ///< before the whole-table line; empty for none
    const char* table;
};

// SysSendMsgTest is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in testing::Test a second time.
class SysSendMsgDowngradeTest : public SysSendMsgTest, public testing::WithParamInterface<DowngradeCase> {};

TEST_P(SysSendMsgDowngradeTest, LogsAndAnnouncesTheWholeTable) {
    const DowngradeCase& c = GetParam();
    SysSendMsg(QString::fromUtf8(c.text), c.type);

    const QString prefix = QStringLiteral("发送消息刷新表") + QString::fromUtf8(c.table);
    // This line is logged for every downgrade, whatever the cause. The cause, if there is one, is
    // a separate line before it.
    const int whole = logIndex(0, prefix + QStringLiteral("，进行一次全量刷新"));
    EXPECT_GE(whole, 0);
    // Tests the first character: an empty text means that no cause line is expected.
    if (*c.firstLog) {
        const int first = logIndex(0, prefix + QString::fromUtf8(c.firstLog));
        EXPECT_GE(first, 0);
        EXPECT_LT(first, whole);
    }
    const std::vector<StoredMessage> sent = messages();
    ASSERT_EQ(sent.size(), 1u);
    // The type in the message is 0 although the cases ask for 1, 2 or 3. Whatever follows the type
    // is left unchecked.
    EXPECT_TRUE(sent[0].text.startsWith(QString::fromUtf8(c.table) + QStringLiteral("|0|")));
    EXPECT_EQ(sent[0].title, QString::fromUtf8(c.table) + QStringLiteral("表数据更新"));
}

// The tfee cases turn on its eighteen keys: one has all of them but "abc" as the eleventh, where a
// number is needed, and the other stops after seventeen. A table in neither list is refreshed
// whole even with a key given, and no cause is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysSendMsgDowngradeTest,
    testing::Values(
        DowngradeCase{"KeyNotAWholeNumber", "tholdingdetail|20240105|x", 1, "时主键类型错误", "tholdingdetail"},
        DowngradeCase{"NumKeyNotANumber", "tfee|1|s|h|f|i|t|m|b|e|c|abc|2|b|l|d|3|c|t", 3, "时主键类型错误", "tfee"},
        DowngradeCase{"LastOfEighteenKeysMissing", "tfee|1|s|h|f|i|t|m|b|e|c|1|2|b|l|d|3|c", 3, "时主键不全", "tfee"},
        DowngradeCase{"TableOfNeitherList", "tnotlisted|1", 2, "", "tnotlisted"}),
    testsupport::byLabel);

TEST_F(SysSendMsgTest, ChangedRowTravelsInTheTitle) {
    // The row must exist, because its contents are read from the database and not taken from the
    // text.
    execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, en_current_cash) "
                           "values (15, 'CNY', 7, 1000)"));
    SysSendMsg(QStringLiteral("tassetday|15|CNY"), 3);

    const std::vector<StoredMessage> sent = messages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, QStringLiteral("tassetday|3|15|CNY"));
    const TUnPackEx packet(sent[0].title);
    ASSERT_EQ(packet.RowCount(), 1);
    EXPECT_EQ(packet.FieldByName(QStringLiteral("L_ASSET_ID")).AsString(), QStringLiteral("15"));
    EXPECT_EQ(packet.FieldByName(QStringLiteral("VC_CURRENCY_NO")).AsString(), QStringLiteral("CNY"));
    // The fund number is not part of the text passed in, so finding 7 here proves that the whole
    // row travels and not just its keys.
    EXPECT_EQ(packet.FieldByName(QStringLiteral("L_FUND_ID")).AsString(), QStringLiteral("7"));
}

TEST_F(SysSendMsgTest, MissingRowIsLoggedWithItsQuotedSelectAndKeepsTheType) {
    SysSendMsg(QStringLiteral("tassetday|15|C'Y"), 3);

    // The number key goes in bare and the text key in quotes, with the quote inside it doubled:
    // C'Y becomes 'C''Y'.
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("发送消息刷新表tassetday数据库不存在对应主键的数据,SQL=select * from "
                                             "tassetday where l_asset_id = 15 and vc_currency_no = 'C''Y'")));
    const std::vector<StoredMessage> sent = messages();
    ASSERT_EQ(sent.size(), 1u);
    // A missing row is no downgrade: the type stays 3 and the keys stay in the text. Only the
    // title falls back to the plain sentence, as there is no row to pack.
    EXPECT_EQ(sent[0].text, QStringLiteral("tassetday|3|15|C'Y"));
    EXPECT_EQ(sent[0].title, QStringLiteral("tassetday表数据更新"));
}

TEST_F(SysSendMsgTest, DeletedRowTravelsAsItsKeys) {
    // No such row is inserted beforehand. For type 2 the packet is built from the keys in the
    // text, so it holds the two key columns and no others.
    SysSendMsg(QStringLiteral("tstocktype|1|A"), 2);

    const std::vector<StoredMessage> sent = messages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, QStringLiteral("tstocktype|2|1|A"));
    const TUnPackEx packet(sent[0].title);
    EXPECT_EQ(fields(packet), QStringList({"C_MARKET_NO", "C_STOCK_TYPE"}));
    EXPECT_EQ(row(packet), QStringList({"1", "A"}));
}

TEST_F(SysSendMsgTest, BusinessDateChangeSendsTheDateMessage) {
    SysSendMsg(QStringLiteral("TSYSTEMINFO"), 0);
    SysSendMsg(QStringLiteral("TSYSTEMINFO|20240105"), 3);

    const std::vector<StoredMessage> sent = messages();
    ASSERT_EQ(sent.size(), 2u);
    // The whole refresh goes out as type 302, the one with a date as 301; title and caption are
    // the same for both.
    EXPECT_EQ(sent[0].type, QStringLiteral("302"));
    EXPECT_EQ(sent[1].type, QStringLiteral("301"));
    for (const StoredMessage& message : sent) {
        EXPECT_EQ(message.title, QStringLiteral("业务日期已经更新,请关闭所有功能界面重新打开"));
        EXPECT_EQ(message.caption, QStringLiteral("内存表刷新"));
    }
    // The caller's text is stored as it came, without the type that other tables get between the
    // name and the keys.
    EXPECT_EQ(sent[1].text, QStringLiteral("TSYSTEMINFO|20240105"));
}

struct KeyPacketCase : testsupport::LabelledCase {
    const char* text;
    // Columns and values run in parallel, and both are compared in order.
    std::vector<const char*> columns;
    std::vector<const char*> values;
};

class SysSendMsgKeyPacketTest : public SysSendMsgTest, public testing::WithParamInterface<KeyPacketCase> {};

TEST_P(SysSendMsgKeyPacketTest, SendsTheKeyRow) {
    const KeyPacketCase& c = GetParam();
    // Every case uses type 3, so a difference between packets comes from the table and its text
    // alone.
    SysSendMsg(QString::fromUtf8(c.text), 3);

    const TUnPackEx packet = keyPacket();
    QStringList columns;
    QStringList values;
    for (const char* column : c.columns) {
        columns.append(QString::fromUtf8(column));
    }
    for (const char* value : c.values) {
        values.append(QString::fromUtf8(value));
    }
    EXPECT_EQ(fields(packet), columns);
    EXPECT_EQ(row(packet), values);
    EXPECT_TRUE(messages().empty());
}

// Codes given by the caller win: 2 and XYZ are sent although the table holds 1 and 600000. When
// missing they are looked up, and toptionproperty looks them up even if given, ignoring 9 and 9. A
// security that is not found, such as 600001, sends empty codes instead of failing. The code with
// quotes is compared as plain data, so it matches no row. The RefreshBuySaleUnit form puts all
// that follows into one column, "a|b".
INSTANTIATE_TEST_SUITE_P(
    Cases, SysSendMsgKeyPacketTest,
    testing::Values(KeyPacketCase{"CallerCodesWithoutLookup",
                                  "TStockInfo|600000|2|XYZ",
                                  {"vc_inter_code", "c_market_no", "vc_report_code"},
                                  {"600000", "2", "XYZ"}},
                    KeyPacketCase{"CodesLookedUp",
                                  "tstockinfo|600000",
                                  {"vc_inter_code", "c_market_no", "vc_report_code"},
                                  {"600000", "1", "600000"}},
                    KeyPacketCase{"UnknownSecurityEmptyCodes",
                                  "tbondproperty|x' or '1'='1",
                                  {"vc_inter_code", "c_market_no", "vc_report_code"},
                                  {"x' or '1'='1", "", ""}},
                    KeyPacketCase{
                        "BuySaleUnitForm", "tstockinfo|RefreshBuySaleUnit|a|b", {"refreshbuysaleunit"}, {"a|b"}},
                    KeyPacketCase{"OptionPropertyAlwaysLooksUp",
                                  "toptionproperty|600000|9|9",
                                  {"vc_inter_code", "c_market_no", "vc_report_code"},
                                  {"600000", "1", "600000"}},
                    KeyPacketCase{"ReportCodeAlone",
                                  "toptiondepositset|1|h|s|600000|t|k",
                                  {"c_market_no", "vc_stockholder_id", "vc_seat_id", "vc_inter_code", "vc_target_type",
                                   "vc_stock_type", "vc_report_code"},
                                  {"1", "h", "s", "600000", "t", "k", "600000"}},
                    KeyPacketCase{"TwoSecuritiesLookedUp",
                                  "tfuturearbitrageinfo|20240105|1|600000|600001|1|a|2",
                                  {"l_date", "c_type", "vc_fir_intercode", "vc_sec_intercode", "firstcode_marketno",
                                   "firstcode_reportcode", "secondcode_marketno", "secondcode_reportcode"},
                                  {"20240105", "1", "600000", "600001", "1", "600000", "", ""}},
                    KeyPacketCase{"RatioWithGivenCodes",
                                  "thgratio|600000|2|5|R",
                                  {"vc_inter_code", "c_parameter_type", "c_market_no", "vc_report_code"},
                                  {"600000", "2", "5", "R"}},
                    KeyPacketCase{"PlainKeys",
                                  "tcurrencyrate|20240105|1|USD|CNY",
                                  {"l_date", "l_set_no", "vc_currency_source", "vc_currency_target"},
                                  {"20240105", "1", "USD", "CNY"}}),
    testsupport::byLabel);

TEST_F(SysSendMsgTest, ShortTextRefreshesOnlyTheNamedSecurity) {
    // The long text would read as type 1 with key "X" and reload that row as well.
    execute(QStringLiteral("insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name) "
                           "values ('1', '1', 'A', 'old one')"));
    execute(QStringLiteral("insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name) "
                           "values ('X', '1', 'B', 'old x')"));
    // Besides checking the old name, this brings the row into memory before the update below
    // changes it in the database.
    ASSERT_EQ(StockInfoA(QStringLiteral("X")).vc_stock_name, QStringLiteral("old x"));
    execute(QStringLiteral("update tstockinfo set vc_stock_name = 'new' where vc_inter_code in ('1', 'X')"));

    SysSendMsg(QStringLiteral("TStockInfo|1|X|Y"), 3);

    EXPECT_EQ(StockInfoA(QStringLiteral("1")).vc_stock_name, QStringLiteral("new"));
    // The database already says "new", so the old name can only come from memory, which shows that
    // this row was not reloaded.
    EXPECT_EQ(StockInfoA(QStringLiteral("X")).vc_stock_name, QStringLiteral("old x"));
}

TEST_F(SysSendMsgTest, OperatorFundRightsAreSentAsynchronously) {
    SysSendMsg(QStringLiteral("topfundright|1001|7|15|20|-1"), 1);
    // When SysSendMsg returns, the notification has not been sent yet.
    EXPECT_FALSE(services().contains(QStringLiteral("svc_sendrefmsg")));

    // The notification waits in the event loop, so without this call the packet below would be
    // empty.
    QCoreApplication::processEvents();
    const TUnPackEx packet = keyPacket();
    EXPECT_EQ(row(packet), QStringList({"1001", "7", "15", "20", "-1"}));
}

struct MemoryRequestCase : testsupport::LabelledCase {
    const char* text;
    int type;
    const char* service;
    const char* refreshType;
    const char* keyWord;
};

class SysSendMsgMemoryTest : public SysSendMsgTest, public testing::WithParamInterface<MemoryRequestCase> {};

TEST_P(SysSendMsgMemoryTest, ServerRefreshRequest) {
    const MemoryRequestCase& c = GetParam();
    SysSendMsg(QString::fromUtf8(c.text), c.type);

    // Guards the subtraction below: the size is unsigned and would wrap around with fewer than two
    // calls.
    ASSERT_GE(m_calls.size(), 2u);
    // Counted from the end because some tables send svc_sendrefmsg first and others do not. The
    // server refresh is the last call but one either way.
    const RecordedCall& call = m_calls[m_calls.size() - 2];
    EXPECT_EQ(call.service, QString::fromUtf8(c.service));
    EXPECT_EQ(call.field("c_refresh_type"), QString::fromUtf8(c.refreshType));
    EXPECT_EQ(call.field("vc_key_word"), QString::fromUtf8(c.keyWord));
    EXPECT_EQ(m_calls.back().service, QStringLiteral("svc_ref_newmem"));
}

// The request may rearrange what the caller gave. A table outside the key list gets type 0 but
// keeps its key "x". The stockholder keys are swapped, 1|H01 to H01|1, and so are the first two of
// tbusinessdealconfig. Of the six items for tfuturedepositratio only the first four are sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysSendMsgMemoryTest,
    testing::Values(MemoryRequestCase{"KeyRefreshTable", "TFundInfo|5", 3, "svc_ref_tabmem", "3", "5"},
                    MemoryRequestCase{"OtherTableGetsZero", "tdictionary|x", 1, "svc_ref_tabmem", "0", "x"},
                    MemoryRequestCase{"UserStateToMemEx", "TUserState|4|1001", 2, "svc_ref_memex", "2", "4|1001"},
                    MemoryRequestCase{"HolderBeforeMarket", "TSTOCKHOLDER|1|H01", 3, "svc_ref_tabmem", "3", "H01|1"},
                    MemoryRequestCase{"BusinessDealOrder", "tbusinessdealconfig|1|A|B|7|0", 2, "svc_ref_tabmem", "2",
                                      "A|1|B|7|0"},
                    MemoryRequestCase{"DepositRatioFirstFour", "tfuturedepositratio|b|h|600000|15|1|x", 3,
                                      "svc_ref_tabmem", "3", "b|h|600000|15"}),
    testsupport::byLabel);

TEST_F(SysSendMsgTest, FailedNotificationIsShownAndTheRefreshGoesOn) {
    m_answer = [](const RecordedCall& call, QString& reply) {
        // Only the notification fails; the later services return 0, so the calls after it show
        // that the failure stopped nothing.
        if (call.service == QLatin1String("svc_sendrefmsg")) {
            reply = QStringLiteral("服务不可用");
            return -1;
        }
        return 0;
    };
    SysSendMsg(QStringLiteral("tfundinfo|7"), 3);

    // The error is shown to the user in a box and is not raised to the caller.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"调服务出错\r\n错误原因：服务不可用"}));
    EXPECT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem", "svc_ref_newmem"}));
}

struct ServerListCase : testsupport::LabelledCase {
    // The value of parameter 60961: entries of host and port, separated by semicolons.
    const char* value;
    std::vector<std::pair<const char*, const char*>> calls; ///< server, service
    // The texts of the message boxes, in the order in which they appear.
    std::vector<const char*> boxes;
    /// The servers whose call fails; "throw" in the name of a server makes its call raise.
    std::vector<const char*> failing;
};

class SysSendMsgServerTest : public SysSendMsgTest, public testing::WithParamInterface<ServerListCase> {};

TEST_P(SysSendMsgServerTest, RefreshesTheConfiguredServers) {
    const ServerListCase& c = GetParam();
    setParameter(60961, QString::fromUtf8(c.value));
    // Capturing the case by reference is fine here, as gtest keeps the parameter alive for the
    // whole test.
    m_answer = [&c](const RecordedCall& call, QString& reply) {
        for (const char* failing : c.failing) {
            if (call.server == QString::fromUtf8(failing)) {
                if (call.server.contains(QStringLiteral("throw"))) {
                    // Stands for a call that breaks off with an exception, as opposed to one that
                    // returns an error with a reply.
                    throw MavuError(QStringLiteral("连接中断"));
                }
                reply = QStringLiteral("拒绝");
                return -1;
            }
        }
        return 0;
    };
    SysSendMsg(QStringLiteral("tdictionary"), 0);

    std::vector<std::pair<QString, QString>> expected;
    for (const auto& [server, service] : c.calls) {
        expected.emplace_back(QString::fromUtf8(server), QString::fromUtf8(service));
    }
    std::vector<std::pair<QString, QString>> actual;
    for (const RecordedCall& call : m_calls) {
        actual.emplace_back(call.server, call.service);
    }
    // Server and service are compared as pairs, so the order of the round counts too. An empty
    // server name means the default connection.
    EXPECT_EQ(actual, expected);
    QStringList boxes;
    for (const char* box : c.boxes) {
        boxes.append(QString::fromUtf8(box));
    }
    EXPECT_EQ(m_ui.boxTexts(), boxes);
}

// The list is used only when it holds two entries; one entry, with or without a trailing
// semicolon, goes to the default server. A server that returns an error is named in a second box
// and the round continues. An entry without a port, or a call that raises, ends the round: the
// servers before it stay refreshed, and neither the later ones nor svc_ref_newmem are called.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysSendMsgServerTest,
    testing::Values(
        ServerListCase{
            "TwoServersInOrder",
            "10.0.0.1:7001;10.0.0.2:7002",
            {{"10.0.0.1:7001", "svc_ref_tabmem"}, {"10.0.0.2:7002", "svc_ref_tabmem"}, {"", "svc_ref_newmem"}},
            {},
            {}},
        ServerListCase{"SecondWithoutPort",
                       "10.0.0.1:7001;10.0.0.2",
                       {{"10.0.0.1:7001", "svc_ref_tabmem"}},
                       {"多机部署服务器配置中IP或端口配置错误!"},
                       {}},
        ServerListCase{
            "OneEntryUsesTheDefault", "10.0.0.1:7001", {{"", "svc_ref_tabmem"}, {"", "svc_ref_newmem"}}, {}, {}},
        ServerListCase{
            "LoneSemicolonUsesTheDefault", "10.0.0.1:7001;", {{"", "svc_ref_tabmem"}, {"", "svc_ref_newmem"}}, {}, {}},
        ServerListCase{
            "FailedServerIsNamedAndTheNextOneCalled",
            "10.0.0.1:7001;10.0.0.2:7002",
            {{"10.0.0.1:7001", "svc_ref_tabmem"}, {"10.0.0.2:7002", "svc_ref_tabmem"}, {"", "svc_ref_newmem"}},
            {"调服务出错\r\n错误原因：拒绝", "多机环境出错的机器的IP为10.0.0.1"},
            {"10.0.0.1:7001"}},
        ServerListCase{"RaisingServerEndsTheRound",
                       "throw:7001;10.0.0.2:7002",
                       {{"throw:7001", "svc_ref_tabmem"}},
                       {"连接中断", "连接多机部署环境机器的IP为throw"},
                       {"throw:7001"}}),
    testsupport::byLabel);

TEST_F(SysSendMsgTest, CatalogueListsCompareWithoutRegardToCase) {
    // Being in this list is what lets TFundInfo keep its type in the server request, while
    // tdictionary is sent as 0.
    EXPECT_TRUE(IsKeyRefreshTable(QStringLiteral("TFundInfo")));
    EXPECT_TRUE(IsKeyRefreshTable(QStringLiteral("tfutureAribitrageCustom")));
    EXPECT_FALSE(IsKeyRefreshTable(QStringLiteral("tdictionary")));
    // Tables in this list are refreshed through svc_ref_memex instead of svc_ref_tabmem, as the
    // UserStateToMemEx case shows.
    EXPECT_TRUE(IsMemExTable(QStringLiteral("TUserState")));
    EXPECT_FALSE(IsMemExTable(QStringLiteral("TOperator")));
}

} // namespace
