/*
 * Sends requests to the flow services through Tuxedo::CallService and compares the result code,
 * the reply and what FlowServiceJournal recorded. The fixture gives each test a fresh database
 * file, registered services and an empty journal, so a count of one or zero entries belongs to the
 * single call of that test. The journal is static state shared with the services: a test reads
 * accepted packets from it and can also script a failure into it. Two parameterised tests cover
 * the form of import packets and the items other services require.
 */
#include "platform/middleware/FlowServices.h"

#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "platform/middleware/Tuxedo.h"
#include "platform/sql/Database.h"

#include "tests/support/LabelledCase.h"

namespace {

/// An empty database named by MAVU_DB with the "Z92Database" component on it, the flow services registered
/// and an empty journal.
class FlowServicesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(QStringLiteral("mavu.db"));
        mavu::sql::Database(file).executeScript("create table tsysteminfo (l_init_date number(8));");
        qputenv("MAVU_DB", file.toUtf8());
        // The variable is set before the component is created, and TearDown undoes the steps the
        // other way round: services first, then the component, then the variable.
        m_database = std::make_unique<TQMDataBase>();
        m_database->SetDataBaseName(QStringLiteral("Z92Database"));
        registerFlowServices();
        FlowServiceJournal::clear();
    }

    void TearDown() override {
        FlowServiceJournal::clear();
        unregisterFlowServices();
        m_database.reset();
        qunsetenv("MAVU_DB");
    }

    static int call(const char* service, const QString& request, QString& reply) {
        return Tuxedo::CallService(QString::fromLatin1(service), request, reply);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TQMDataBase> m_database;
};

// The data is appended after the arg() calls, so a percent sign in it would not be taken for a
// placeholder.
QString packet(int typeIndex, int status, int count, const QString& data) {
    return QStringLiteral("<i_type_index>%1</i_type_index><c_translate_status>%2</c_translate_status>"
                          "<i_record_count>%3</i_record_count>")
               .arg(typeIndex)
               .arg(status)
               .arg(count) +
           data;
}

// Has to stay above kForms, which copies it: both are built at start-up in the order of their
// definitions. The rows carry different fields, a and b, so a test can tell which one it reads.
const QString kTwoRows = QStringLiteral("<data1><a>1</a></data1><data2><b>2</b></data2>");

struct FormCase : testsupport::LabelledCase {
    QString request;
    int result;
};

// Status 1 begins a table, 2 continues it and 3 ends it, so 2 or 3 alone is refused on an empty
// journal. The count has to match the rows: two rows announced as 3 fail, and so does a single row
// that starts at data2.
const FormCase kForms[] = {
    {{"WellFormed"}, packet(3, 1, 2, kTwoRows), 0},
    {{"CountOfOtherRows"}, packet(3, 1, 3, kTwoRows), -1},
    {{"HeaderOutOfOrder"},
     QStringLiteral("<c_translate_status>1</c_translate_status><i_type_index>3</i_type_index>"
                    "<i_record_count>0</i_record_count>"),
     -1},
    {{"RowsNotNumberedFromOne"}, packet(3, 1, 1, QStringLiteral("<data2><a>1</a></data2>")), -1},
    {{"MiddleWithoutAStart"}, packet(3, 2, 2, kTwoRows), -1},
    {{"LastWithoutAStart"}, packet(3, 3, 2, kTwoRows), -1},
    {{"UnknownStatus"}, packet(3, 4, 2, kTwoRows), -1},
};

class ImportFormTest : public FlowServicesTest, public testing::WithParamInterface<FormCase> {};

TEST_P(ImportFormTest, AcceptsOnlyTheDocumentedPacket) {
    QString reply;
    EXPECT_EQ(call("svc_data_import", GetParam().request, reply), GetParam().result) << reply.toStdString();
    EXPECT_EQ(FlowServiceJournal::importPackets().size(), GetParam().result == 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Forms, ImportFormTest, testing::ValuesIn(kForms), testsupport::byLabel);

TEST_F(FlowServicesTest, TableOfThreePacketsIsKeptWithItsRows) {
    QString reply;
    EXPECT_EQ(call("svc_data_import", packet(7, 1, 2, kTwoRows), reply), 0);
    EXPECT_EQ(call("svc_data_import", packet(7, 2, 2, kTwoRows), reply), 0);
    EXPECT_EQ(call("svc_data_import", packet(7, 3, 2, kTwoRows), reply), 0);
    EXPECT_EQ(call("svc_data_import", packet(7, 3, 2, kTwoRows), reply), -1); // the table has ended
    const auto packets = FlowServiceJournal::importPackets();
    ASSERT_EQ(packets.size(), 3u);
    QString value;
    // Indexes start at zero: this is the row data2 of the third packet. The size assertion above
    // guards the access.
    ASSERT_TRUE(packets[2].rows.at(1).GetItem(QStringLiteral("b"), value));
    EXPECT_EQ(value, QStringLiteral("2"));
}

struct ItemCase : testsupport::LabelledCase {
    const char* service;
    QString request;
    int result;
};

// An item has to be present but may be empty, as the empty FundIDs shows. A number may have
// decimals: 3.0000 passes as a session number while x does not.
const ItemCase kItems[] = {
    {{"HlsWithFunds"}, "svc_GetHls", QStringLiteral("<FundIDs></FundIDs>"), 0},
    {{"HlsWithoutFunds"}, "svc_GetHls", QStringLiteral("<l_fund_id>1</l_fund_id>"), -1},
    {{"ZrtWithItsItems"},
     "svc_ZrtCjr",
     QStringLiteral("<l_session_no>3.0000</l_session_no><l_operator_no>1</l_operator_no>"),
     0},
    {{"ZrtSessionNoNumber"},
     "svc_ZrtCjr",
     QStringLiteral("<l_session_no>x</l_session_no><l_operator_no>1</l_operator_no>"),
     -1},
    {{"CashWithoutItsItems"}, "svc_RTGSCash", QStringLiteral("<l_date>20241105</l_date>"), -1},
    {{"StockWithoutItsItems"}, "svc_RTGSStock", QStringLiteral("<record0>1|2|x</record0>"), -1},
};

class ItemCheckTest : public FlowServicesTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(ItemCheckTest, RecordsOnlyCompleteRequests) {
    QString reply;
    EXPECT_EQ(call(GetParam().service, GetParam().request, reply), GetParam().result) << reply.toStdString();
    EXPECT_EQ(FlowServiceJournal::calls().size(), GetParam().result == 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemCheckTest, testing::ValuesIn(kItems), testsupport::byLabel);

TEST_F(FlowServicesTest, ScriptedFailureAnswersItsTextOnceForItsMatch) {
    // The failure waits for a request that contains 9. The request with 1 passes and leaves it
    // pending, the first one with 9 uses it up, and the same request then succeeds.
    FlowServiceJournal::scriptFailure(QStringLiteral("svc_GetHls"), QStringLiteral("拒绝"), QStringLiteral("9"));
    QString reply;
    EXPECT_EQ(call("svc_GetHls", QStringLiteral("<FundIDs>1</FundIDs>"), reply), 0);
    EXPECT_EQ(call("svc_GetHls", QStringLiteral("<FundIDs>9</FundIDs>"), reply), -1);
    EXPECT_EQ(reply, QStringLiteral("拒绝"));
    EXPECT_EQ(call("svc_GetHls", QStringLiteral("<FundIDs>9</FundIDs>"), reply), 0);
}

} // namespace
