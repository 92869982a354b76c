#include "common/valuation/ValuationPush.h"

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"

#include "platform/base/MavuError.h"
#include "tests/support/NativeSql.h"

extern "C" int GuZhi_BaseExport(const char* params, char* message, int messageSize);

namespace {

using Packet = FlowServiceJournal::ImportPacket;

const QString kSeatEmpty = QStringLiteral("推送估值数据失败,接口TIFSeat,条件无数据!");

class ValuationPushTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        setParameter(60208, QStringLiteral("1"));
    }

    std::vector<Packet> packetsOf(int typeIndex) const {
        std::vector<Packet> result;
        for (const Packet& packet : FlowServiceJournal::importPackets())
            if (packet.typeIndex == typeIndex)
                result.push_back(packet);
        return result;
    }

    static QStringList names(const TqmPackage& row) {
        QStringList result;
        for (int i = 0; i < row.Count(); ++i)
            result << row.Name(i);
        return result;
    }

    static QString item(const TqmPackage& row, const char* name) {
        QString value;
        row.GetItem(QString::fromLatin1(name), value);
        return value;
    }

    /// Makes every insert into the table fail.
    void breakInsertsInto(const char* table) {
        testsupport::refuse(database(),
                            {.table = table, .write = testsupport::Write::Insert, .message = "broken table"});
    }
};

TEST_F(ValuationPushTest, RefillsTheInterfaceTablesAndPushesEachWhole) {
    QString errMsg;
    EXPECT_EQ(GuZhiBaseExport(QString(), errMsg), 0);
    EXPECT_EQ(errMsg, kSeatEmpty); // an empty table is reported, and is no failure

    std::vector<int> order;
    for (const Packet& packet : FlowServiceJournal::importPackets()) {
        order.push_back(packet.typeIndex);
        EXPECT_EQ(packet.status, 1);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6, 8, 9, 10, 11, 12}));

    const std::vector<Packet> rivals = packetsOf(4);
    ASSERT_EQ(rivals.size(), 1u);
    ASSERT_EQ(rivals[0].rows.size(), 2u); // the rival -1 stays out
    EXPECT_EQ(item(rivals[0].rows[0], "vc_rival_code"), QStringLiteral("R1"));
    EXPECT_EQ(item(rivals[0].rows[0], "c_rival_type"), QStringLiteral("2"));
    EXPECT_EQ(item(rivals[0].rows[1], "c_rival_type"), QStringLiteral("5"));
    // Each row carries its own non-empty columns, lower case, nothing of the row before it.
    EXPECT_EQ(names(rivals[0].rows[0]), QStringList({"vc_rival_code", "vc_name", "vc_all_name", "c_rival_type"}));
    EXPECT_EQ(names(rivals[0].rows[1]), QStringList({"vc_rival_code", "vc_name", "c_rival_type"}));

    const std::vector<Packet> deposits = packetsOf(12);
    ASSERT_EQ(deposits.size(), 1u);
    ASSERT_EQ(deposits[0].rows.size(), 1u);
    EXPECT_EQ(item(deposits[0].rows[0], "vc_fund_code"), QStringLiteral("12"));
    EXPECT_EQ(item(deposits[0].rows[0], "vc_trade_member"), QStringLiteral("M01H7"));

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tifcurrencyrate")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select l_date from tifcurrencyrate")), QStringLiteral("20241105"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tifstockholder")), QStringLiteral("3"));
    EXPECT_EQ(scalar(QStringLiteral("select vc_fund_code from tifstockholder where vc_stockholder_id = 'H7'")),
              QStringLiteral("F012"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tiftradedate")), QStringLiteral("2"));
}

TEST_F(ValuationPushTest, SwitchedOffTouchesNothing) {
    setParameter(60208, QStringLiteral("0"));
    execute(QStringLiteral("insert into tifbroker (vc_broker_no, vc_broker_name) values ('OLD', 'old')"));
    QString errMsg = QStringLiteral("before");
    EXPECT_EQ(GuZhiBaseExport(QString(), errMsg), 0);
    EXPECT_TRUE(errMsg.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select vc_broker_no from tifbroker")), QStringLiteral("OLD"));
    EXPECT_TRUE(FlowServiceJournal::calls().empty());
}

TEST_F(ValuationPushTest, ServiceFailureFailsTheStepAfterTheRemainingTables) {
    FlowServiceJournal::scriptFailure(QStringLiteral("svc_data_import"), QStringLiteral("估值系统拒收"),
                                      QStringLiteral("<i_type_index>5</i_type_index>"));
    QString errMsg;
    EXPECT_EQ(GuZhiBaseExport(QString(), errMsg), -1);
    EXPECT_EQ(errMsg, QStringLiteral("估值系统拒收") + kSeatEmpty);
    EXPECT_TRUE(packetsOf(5).empty());
    EXPECT_EQ(packetsOf(12).size(), 1u);
}

TEST_F(ValuationPushTest, MissingChannelFailsEveryPushAndTheStep) {
    mavu::host::SecondChannel::setMissing(true);
    QString errMsg;
    EXPECT_EQ(GuZhiBaseExport(QString(), errMsg), -1);
    EXPECT_TRUE(
        errMsg.startsWith(QStringLiteral("推送估值数据,接口TIFTradeDate:当前目录下找不到zaderuvo.dll推送估值数据,"
                                         "接口TIFTradeRival:")))
        << errMsg.toStdString();
    EXPECT_TRUE(FlowServiceJournal::calls().empty());
}

TEST_F(ValuationPushTest, RefillFailureRaisesAndPushesNothing) {
    execute(QStringLiteral("insert into tifbankinfo (l_bank_no, vc_bank_name) values (9, 'kept')"));
    breakInsertsInto("tifbroker");
    QString errMsg;
    try {
        GuZhiBaseExport(QString(), errMsg);
        FAIL() << "no exception";
    } catch (const MavuError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("估值基础信息接口导入失败："))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("broken table")));
        EXPECT_EQ(errMsg, e.message());
    }
    EXPECT_TRUE(FlowServiceJournal::calls().empty());
    EXPECT_EQ(scalar(QStringLiteral("select vc_bank_name from tifbankinfo")), QStringLiteral("kept"));

    char message[512] = {};
    EXPECT_EQ(GuZhi_BaseExport("", message, sizeof message), -1);
    EXPECT_EQ(QString::fromUtf8(message), errMsg);
}

TEST_F(ValuationPushTest, LargeTableGoesInThreePacketsEachNumberedFromOne) {
    // Names as long as the column holds, in more rows than two packets carry.
    execute(QStringLiteral("insert into tifbankinfo (l_bank_no, vc_bank_name) "
                           "select rownum, rpad('x', 64, 'x') from dual connect by rownum <= 700"));
    QString msg;
    EXPECT_TRUE(PushValuationData(11, QStringLiteral("TIFbankinfo"), QString(), msg));
    const std::vector<Packet> packets = packetsOf(11);
    ASSERT_EQ(packets.size(), 3u);
    std::vector<int> statuses;
    size_t rows = 0;
    for (const Packet& packet : packets) {
        statuses.push_back(packet.status);
        rows += packet.rows.size();
    }
    EXPECT_EQ(statuses, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows, 700u);
    const std::vector<FlowServiceJournal::Call> calls = FlowServiceJournal::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].request.Name(3), QStringLiteral("data1"));
    EXPECT_EQ(calls[1].request.Value(2).toInt(), int(packets[1].rows.size()));
}

// Values that look like markup or entities reach the server as they are stored.
TEST_F(ValuationPushTest, MarkupInAValueArrivesUnchanged) {
    const QStringList names = {QStringLiteral("a&lt;b"), QStringLiteral("</vc_bank_name>x"),
                               QStringLiteral("<data1>&amp;"), QStringLiteral("x > y & z")};
    for (int bank = 0; bank < names.size(); ++bank) {
        execute(QStringLiteral("insert into tifbankinfo (l_bank_no, vc_bank_name) values (%1, '%2')")
                    .arg(bank + 1)
                    .arg(names[bank]));
    }
    QString msg;
    EXPECT_TRUE(PushValuationData(11, QStringLiteral("TIFbankinfo"), QString(), msg)) << msg.toStdString();
    const std::vector<Packet> packets = packetsOf(11);
    ASSERT_EQ(packets.size(), 1u);
    QStringList received;
    for (const TqmPackage& row : packets[0].rows)
        received << item(row, "vc_bank_name");
    EXPECT_EQ(received, names);
}

struct RefusedPush : testsupport::LabelledCase {
    int typeIndex;
    const char* table;
    const char* where;
};

const RefusedPush kRefusedPushes[] = {
    {{"NoInterfaceTable"}, 1, "tfundinfo", ""},
    {{"TableOfAnotherIndex"}, 2, "TIFStock", ""},
    {{"ConditionOtherThanASerial"}, 1, "TIFStock", "1=1 or l_serial_no = 1"},
    {{"SerialNoNumber"}, 1, "TIFStock", "l_serial_no =1 or 1=1"},
};

class RefusedPushTest : public ValuationPushTest, public testing::WithParamInterface<RefusedPush> {};

TEST_P(RefusedPushTest, FailsWithoutSending) {
    QString msg;
    EXPECT_FALSE(PushValuationData(GetParam().typeIndex, QString::fromUtf8(GetParam().table),
                                   QString::fromUtf8(GetParam().where), msg));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("推送估值数据,接口"))) << msg.toStdString();
    EXPECT_TRUE(FlowServiceJournal::calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedPushTest, testing::ValuesIn(kRefusedPushes), testsupport::byLabel);

struct StockChangeCase : testsupport::LabelledCase {
    const char* interCode;
    const char* kind;
    const char* stockType;
    const char* assetClass;
    const char* column; ///< nullptr: nothing to push
    const char* value;
};

const StockChangeCase kStockChanges[] = {
    {{"UnknownStockType"}, "X", "1", "X", "", nullptr, nullptr},
    {{"UnknownKind"}, "BOND1", "3", "", "3", nullptr, nullptr},
    {{"NoSuchSecurity"}, "NONE", "2", "", "3", nullptr, nullptr},
    {{"BondOfClassThree"}, "BOND1", "2", "", "3", "c_nationaldebt_type", "2"},
    {{"BondCumRights"}, "BOND1", "2", "", "3", "c_cum_rights", "1"},
    {{"FundOfStockTypeTwo"}, "INV1", "2", "", "4", "c_fund_type2", "1"},
};

class StockChangeTest : public ValuationPushTest, public testing::WithParamInterface<StockChangeCase> {};

TEST_P(StockChangeTest, BuildsTheRowOfItsVariantOrNothing) {
    QString serial = QStringLiteral("keep");
    QString sql;
    BuildValuationStockChange(QString::fromUtf8(GetParam().interCode), QString::fromUtf8(GetParam().kind),
                              QString::fromUtf8(GetParam().stockType), QString::fromUtf8(GetParam().assetClass),
                              QStringLiteral("2"), serial, sql);
    if (!GetParam().column) {
        EXPECT_TRUE(sql.isEmpty());
        EXPECT_EQ(serial, QStringLiteral("keep"));
        return;
    }
    ASSERT_TRUE(sql.startsWith(QStringLiteral("begin insert into TIFStock("))) << sql.toStdString();
    ExecuteSQLCmd(sql);
    EXPECT_EQ(scalar(QStringLiteral("select %1 from tifstock where l_serial_no = %2")
                         .arg(QString::fromUtf8(GetParam().column), serial)),
              QString::fromUtf8(GetParam().value));
    EXPECT_EQ(scalar(QStringLiteral("select c_operate_flag from tifstock")), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Variants, StockChangeTest, testing::ValuesIn(kStockChanges), testsupport::byLabel);

TEST_F(ValuationPushTest, ChangedBondGoesOutAsOnePacketOfItsSerial) {
    QString serial;
    QString sql;
    BuildValuationStockChange(QStringLiteral("BOND1"), QStringLiteral("2"), QString(), QStringLiteral("3"),
                              QStringLiteral("1"), serial, sql);
    ASSERT_FALSE(serial.isEmpty());
    EXPECT_TRUE(sql.contains(QStringLiteral("'") + serial + QStringLiteral("'")));
    ExecuteSQLCmd(sql);
    QString msg;
    EXPECT_TRUE(PushValuationData(1, QStringLiteral("TIFStock"), QStringLiteral("l_serial_no =") + serial, msg));
    const std::vector<Packet> packets = packetsOf(1);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].status, 1);
    ASSERT_EQ(packets[0].rows.size(), 1u);
    EXPECT_EQ(item(packets[0].rows[0], "l_serial_no"), serial);
    EXPECT_EQ(item(packets[0].rows[0], "vc_report_code"), QStringLiteral("019001"));
}

TEST_F(ValuationPushTest, ChangedBondRateBuildsItsRowAndRefusesABadDate) {
    QString serial;
    QString sql;
    BuildValuationBondRateChange(QStringLiteral("BOND1"), QStringLiteral("20240101"), QStringLiteral("3"), serial, sql);
    ASSERT_TRUE(sql.startsWith(QStringLiteral("begin insert into TIFBondrate("))) << sql.toStdString();
    ExecuteSQLCmd(sql);
    EXPECT_EQ(scalar(QStringLiteral("select en_year_rate from tifbondrate where l_serial_no = ") + serial),
              QStringLiteral("2.5"));
    EXPECT_THROW(BuildValuationBondRateChange(QStringLiteral("BOND1"), QStringLiteral("20240101 or 1=1"),
                                              QStringLiteral("3"), serial, sql),
                 MavuError);
}

} // namespace
