/*
 * Calls the combi services by name with packed request text, then checks both the reply and the
 * rows left in the database. The fixture loads combis.sql and registers the services around each
 * test, so that call can reach them through Tuxedo. combiRequest fills the fields that adding and
 * modifying share, and a test puts its ids, number and name on top. A negative result is a refusal
 * with its message in the reply; the refusal tests also check that the tables kept their contents.
 */
#include "platform/middleware/CombiServices.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"

namespace {

class CombiServicesTest : public HoldingsFixture {
protected:
    CombiServicesTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        registerCombiServices();
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp, so the services are gone before the base fixture
        // releases what it set up.
        unregisterCombiServices();
        HoldingsFixture::TearDown();
    }

    // Sends only the text of the package. After a success the caller parses reply with TqmPackage,
    // after a refusal it searches reply for the message. Service names go through fromLatin1 and
    // therefore have to stay ASCII.
    static int call(const char* service, const TqmPackage& request, QString& reply) {
        return Tuxedo::CallService(QString::fromLatin1(service), request.GetText(), reply);
    }
};

// Leaves out fund, asset, combi id, number and name, because svc_combi_add and svc_combi_state are
// sent different ones. Operator 1001 is the caller whose copied rights the add test looks for.
TqmPackage combiRequest(const char* combiClass, const char* paramId) {
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), QStringLiteral("1001"));
    request.Add(QStringLiteral("l_param_id"), QString::fromLatin1(paramId));
    request.Add(QStringLiteral("vc_password"), QStringLiteral("000000"));
    request.Add(QStringLiteral("c_invest_type"), QStringLiteral("1"));
    request.Add(QStringLiteral("c_combi_class"), QString::fromLatin1(combiClass));
    request.Add(QStringLiteral("en_fund_value_ratio"), QStringLiteral("0.125"));
    request.Add(QStringLiteral("vc_permit_market"), QStringLiteral("12"));
    // Sent empty: the add test reads it back through nvl as -9, so an empty id has to be stored as
    // null and not as 0.
    request.Add(QStringLiteral("l_exponent_id"), QString());
    request.Add(QStringLiteral("c_futures_invest_type"), QStringLiteral("a"));
    request.Add(QStringLiteral("c_fair_trade"), QStringLiteral("1"));
    request.Add(QStringLiteral("l_bid_combi_id"), QStringLiteral("112"));
    request.Add(QStringLiteral("vc_remark"), QStringLiteral("备注"));
    return request;
}

TEST_F(CombiServicesTest, AddingCreatesTheCombiAndCopiesTheRightsOfOperatorsThatTakeThem) {
    TqmPackage request = combiRequest("2", "-1");
    request.Add(QStringLiteral("l_fund_id"), QStringLiteral("1"));
    request.Add(QStringLiteral("l_asset_id"), QStringLiteral("11"));
    request.Add(QStringLiteral("c_combi_type"), QStringLiteral("2"));
    request.Add(QStringLiteral("vc_combi_no"), QStringLiteral("N1"));
    request.Add(QStringLiteral("vc_combi_name"), QStringLiteral("新组合"));
    QString reply;
    ASSERT_EQ(call("svc_combi_add", request, reply), 0) << reply.toStdString();
    QString id;
    ASSERT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("l_combi_id"), id));
    // The queries below spell this id out, so a change in how ids are assigned breaks them as
    // well.
    EXPECT_EQ(id, QStringLiteral("10001"));
    // Status 1 and the set-up date are not in the request; the service has to supply them.
    EXPECT_EQ(QueryRows(QStringLiteral(
                  "select l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class, "
                  "l_param_id, en_fund_value_ratio, vc_permit_market, nvl(l_exponent_id, -9), l_bid_combi_id, "
                  "l_setup_date, vc_remark from tcombi where l_combi_id = 10001")),
              QStringList{QStringLiteral("1|11|N1|新组合|1|2|-1|0.125|12|-9|112|20261224|备注")});
    // 1001 as the caller, 1002 because he takes combi rights; 1003 takes none.
    EXPECT_EQ(QueryRows(QStringLiteral("select l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights from "
                                       "topfundright where l_basecombi_id = 10001 and l_role_id = -1 "
                                       "order by l_operator_no")),
              (QStringList{QStringLiteral("1001|3|1|11|12"), QStringLiteral("1002|3|1|11|1")}));
}

TEST_F(CombiServicesTest, AddingIsRefusedWithoutTheOperateRightOrANumber) {
    // Each row has one reason to fail: asset 99 comes with a usable number, and asset 11, which
    // the add test uses successfully, comes with none.
    struct Case {
        const char* asset;
        const char* number;
        const char* refusal;
    } cases[] = {{"99", "N1", "不存在"}, {"11", "", "组合编号不能为空"}};
    for (const Case& c : cases) {
        TqmPackage request = combiRequest("1", "0");
        request.Add(QStringLiteral("l_fund_id"), QStringLiteral("1"));
        request.Add(QStringLiteral("l_asset_id"), QString::fromLatin1(c.asset));
        request.Add(QStringLiteral("vc_combi_no"), QString::fromLatin1(c.number));
        QString reply;
        EXPECT_LT(call("svc_combi_add", request, reply), 0) << c.asset;
        EXPECT_TRUE(reply.contains(QString::fromUtf8(c.refusal))) << reply.toStdString();
    }
    // A sixth row would mean that a refused call had inserted its combi all the same.
    EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from tcombi")), QStringList{QStringLiteral("5")});
}

TEST_F(CombiServicesTest, AModifiedNumberIsPlainDecimalTextWithinItsColumn) {
    // Sends a complete, acceptable change of combi 111 with a single field replaced, so a refusal
    // can only come from that field.
    const auto modify = [this](const char* field, const char* value) {
        TqmPackage request = combiRequest("2", "0");
        request.Add(QStringLiteral("l_combi_id"), QStringLiteral("111"));
        request.Add(QStringLiteral("c_status"), QStringLiteral("3"));
        request.Add(QStringLiteral("vc_combi_name"), QStringLiteral("改名"));
        request.Add(QStringLiteral("vc_combi_no"), QStringLiteral("X1"));
        // Comes last because combiRequest has already filled the field and the tested value has to
        // win.
        request.Put(QString::fromLatin1(field), QString::fromLatin1(value));
        QString reply;
        return call("svc_combi_state", request, reply);
    };
    // Eight decimals are still accepted. This value stays in the row as the mark that the closing
    // query looks for.
    ASSERT_EQ(modify("en_fund_value_ratio", "0.12345678"), 0);
    // A general floating-point parser would take nan, inf and 1e3. 0.123456789 has a ninth
    // decimal, 112.5 is a fraction in an id, and 12345678901 has eleven digits. The first pair
    // spells out its type because the braced ones after it take theirs from it.
    for (const auto& [field, refused] : {std::pair{"en_fund_value_ratio", "nan"},
                                         {"en_fund_value_ratio", "inf"},
                                         {"en_fund_value_ratio", "1e3"},
                                         {"en_fund_value_ratio", "0.123456789"},
                                         {"l_bid_combi_id", "112.5"},
                                         {"l_param_id", "12345678901"}})
        EXPECT_LT(modify(field, refused), 0) << field << " " << refused;
    // Both columns still hold what the one accepted call wrote, so the refused calls changed
    // neither.
    EXPECT_EQ(
        QueryRows(QStringLiteral("select en_fund_value_ratio, l_bid_combi_id from tcombi where l_combi_id = 111")),
        QStringList{QStringLiteral("0.12345678|112")});
}

TEST_F(CombiServicesTest, ModifyingAppliesTheFieldsAndAClassChangeToOneDropsTheOwnTemplatesConstituents) {
    // Giving 111 class 1 leaves one constituent, while giving 112 class 1 or 111 class 2 leaves
    // three. The loss thus depends on both the new class and the combi.
    struct Case {
        const char* combi;
        const char* newClass;
        const char* constituentsLeft;
    } cases[] = {{"111", "1", "1"}, {"112", "1", "3"}, {"111", "2", "3"}};
    for (const Case& c : cases) {
        TqmPackage request = combiRequest(c.newClass, "0");
        request.Add(QStringLiteral("l_combi_id"), QString::fromLatin1(c.combi));
        request.Add(QStringLiteral("c_status"), QStringLiteral("3"));
        request.Add(QStringLiteral("vc_combi_name"), QStringLiteral("改名"));
        request.Add(QStringLiteral("vc_combi_no"), QStringLiteral("X1"));
        QString reply;
        ASSERT_EQ(call("svc_combi_state", request, reply), 0) << reply.toStdString();
        QString id;
        EXPECT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("l_combi_id"), id));
        EXPECT_EQ(id, QString::fromLatin1(c.combi));
        EXPECT_EQ(
            QueryRows(QStringLiteral("select vc_combi_no, vc_combi_name, c_combi_status, c_combi_class, "
                                     "en_fund_value_ratio from tcombi where l_combi_id = ") +
                      QString::fromLatin1(c.combi)),
            QStringList{QStringLiteral("X1|改名|3|") + QString::fromLatin1(c.newClass) + QStringLiteral("|0.125")});
        // Counts the whole table, so rows lost from another template would show up too.
        EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from tcombidetailparam")),
                  QStringList{QString::fromLatin1(c.constituentsLeft)});
        // Each case starts again from the fixture.
        TearDown();
        // Also needed after the last case, because gtest calls TearDown once more when the test
        // ends.
        SetUp();
    }
}

TEST_F(CombiServicesTest, ReuseClearsOnlyPositionsThatAddUpToNothing) {
    // The cases share one database without a reset, so their order matters: clearing 114 leaves
    // one row, and the refusal of 115 must leave that same row count.
    struct Case {
        const char* combi;
        bool done;
        const char* rowsLeft;
    } cases[] = {{"114", true, "1"}, {"115", false, "1"}};
    for (const Case& c : cases) {
        TqmPackage request;
        request.Add(QStringLiteral("l_basecombi_id"), QString::fromLatin1(c.combi));
        QString reply;
        EXPECT_EQ(call("svc_mul_combi", request, reply) >= 0, c.done) << reply.toStdString();
        EXPECT_EQ(reply.contains(QStringLiteral("尚有持仓")), !c.done) << reply.toStdString();
        EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from tunitstock")),
                  QStringList{QString::fromLatin1(c.rowsLeft)});
    }
}

} // namespace
