/*
 * Checks the services that save a combi's stock template and delete a stock from it. Requests are
 * composed as text by saveRequest() and deleteRequest(), sent through call(), and judged by the
 * sign of the result and by what constituents() and rows() read back. The refusal cases run on the
 * same fixture once per bad request and compare the templates with their loaded state. A combi
 * points to its template through l_param_id, so the numbers in constituents(7) or constituents(10)
 * are template ids, not combi ids.
 */
#include "platform/middleware/StructureServices.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

class StructureServicesTest : public HoldingsFixture {
protected:
    StructureServicesTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        registerStructureServices();
    }
    void TearDown() override {
        unregisterStructureServices();
        HoldingsFixture::TearDown();
    }

    /// The constituents of a template, "code|ratio" by code.
    static QStringList constituents(int param) {
        // to_char() writes a ratio below one without its leading zero, so 0.5 reads '.5' while 1
        // reads '1'. Expected values have to use this form.
        return rows(QStringLiteral("select vc_inter_code || '|' || to_char(en_ratio) from tcombidetailparam where "
                                   "l_param_id = %1 order by vc_inter_code")
                        .arg(param));
    }
    /// The first column of each row of a select.
    static QStringList rows(const QString& sql) {
        // Columns after the first are dropped, so a query for several values has to join them in
        // SQL.
        QStringList lines;
        for (const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
            lines.append(query->Fields(0)->AsString());
        }
        return lines;
    }
};

/// The save request of a combi with its stocks, as the window sends it.
QString saveRequest(int combi, const QString& calType, const QStringList& stocks, int count) {
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), 1);
    request.Add(QStringLiteral("vc_password"), QStringLiteral("907358"));
    request.Add(QStringLiteral("l_combi_id"), combi);
    request.Add(QStringLiteral("l_end_date"), QStringLiteral("0"));
    request.Add(QStringLiteral("c_cal_type"), calType);
    request.Add(QStringLiteral("c_coeficient_class"), QStringLiteral("3"));
    request.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    for (int i = 0; i < stocks.size(); ++i) {
        request.Add(QStringLiteral("stock%1").arg(i), stocks[i]);
    }
    request.Add(QStringLiteral("l_stock_count"), count);
    return request.GetText();
}

// The reply text is dropped, so these tests do not tell one refusal reason from another.
int call(const char* service, const QString& request) {
    QString reply;
    return Tuxedo::CallService(QString::fromLatin1(service), request, reply);
}

TEST_F(StructureServicesTest, SavingReplacesTheTemplatesConstituentsAndWeightType) {
    // The save replaces and does not merge: 000002 is not in the request and is gone afterwards.
    // The stocks are sent out of order, but constituents() sorts them by code.
    EXPECT_GE(
        call("svc_comb_modify", saveRequest(101, QStringLiteral("1"), {"000003|0.33333333", "000001|0.66666667"}, 2)),
        0);
    EXPECT_EQ(constituents(7), QStringList({"000001|.66666667", "000003|.33333333"}));
    EXPECT_EQ(rows(QStringLiteral(
                  "select c_cal_type || '|' || c_coeficient_class from tcombibaseparam where l_param_id = 7")),
              QStringList({"1|3"}));
}

TEST_F(StructureServicesTest, ACombiWithoutATemplateGetsOneOfItsOwn) {
    // The operator holds the operate right on 102 through his role.
    EXPECT_GE(call("svc_comb_modify", saveRequest(102, QStringLiteral("5"), {"000001|0.5", "000002|0.5"}, 2)), 0);
    // Templates 7, 8 and 9 are already loaded, so 10 is a new one. In '1|2|5|3' below, the 5 and
    // the 3 come from the request.
    EXPECT_EQ(rows(QStringLiteral("select l_param_id from tcombi where l_combi_id = 102")), QStringList({"10"}));
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id || '|' || c_combi_class || '|' || c_cal_type || '|' || "
                                  "c_coeficient_class from tcombibaseparam where l_param_id = 10")),
              QStringList({"1|2|5|3"}));
    EXPECT_EQ(constituents(10), QStringList({"000001|.5", "000002|.5"}));
}

TEST_F(StructureServicesTest, AnEmptySaveLeavesNoConstituent) {
    // A count of zero is a valid save that clears the template, not a refusal.
    EXPECT_GE(call("svc_comb_modify", saveRequest(101, QStringLiteral("5"), {}, 0)), 0);
    EXPECT_TRUE(constituents(7).isEmpty());
}

struct RefusalCase : LabelledCase {
    QString request;
};

class StructureServiceRefusalTest : public StructureServicesTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(StructureServiceRefusalTest, IsRefusedAndChangesNothing) {
    EXPECT_LT(call("svc_comb_modify", GetParam().request), 0);
    EXPECT_EQ(constituents(7), QStringList({"000001|.5", "000002|.5"}));
    EXPECT_EQ(constituents(8), QStringList({"000001|1"}));
    EXPECT_EQ(constituents(9), QStringList({"000001|1"}));
    // Still three templates: a refused save must not leave a new one behind.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcombibaseparam")), QStringList({"3"}));
}

// The requests are built when the tests are registered, before any SetUp(), so saveRequest() must
// not need the database or the services. The inner braces fill the LabelledCase base with the
// label. In FewerStocksThanCounted one stock is sent with a count of 2.
INSTANTIATE_TEST_SUITE_P(Requests, StructureServiceRefusalTest,
                         testing::Values(RefusalCase{{"PublicTemplate"}, saveRequest(103, "1", {"000002|1"}, 1)},
                                         RefusalCase{{"OnlyTheQueryRight"}, saveRequest(104, "1", {"000002|1"}, 1)},
                                         RefusalCase{{"UnknownCombi"}, saveRequest(999, "1", {"000002|1"}, 1)},
                                         RefusalCase{{"FewerStocksThanCounted"},
                                                     saveRequest(101, "1", {"000002|1"}, 2)},
                                         RefusalCase{{"StockWithoutWeight"}, saveRequest(101, "1", {"000002"}, 1)},
                                         RefusalCase{{"WeightNoNumber"}, saveRequest(101, "1", {"000002|x"}, 1)}),
                         byLabel);

QString deleteRequest(int combi, const char* code) {
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), 1);
    request.Add(QStringLiteral("vc_password"), QStringLiteral("907358"));
    request.Add(QStringLiteral("l_basecombi_id"), combi);
    request.Add(QStringLiteral("vc_inter_code"), QString::fromLatin1(code));
    request.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    return request.GetText();
}

TEST_F(StructureServicesTest, DeletingAStockRemovesOnlyThatConstituentAndNeedsTheOperateRight) {
    EXPECT_GE(call("svc_dele_stock", deleteRequest(101, "000002")), 0);
    // The remaining weight is not scaled up: 000001 keeps .5 after 000002 is gone.
    EXPECT_EQ(constituents(7), QStringList({"000001|.5"}));
    EXPECT_LT(call("svc_dele_stock", deleteRequest(104, "000001")), 0);
    EXPECT_EQ(constituents(8), QStringList({"000001|1"}));
}

} // namespace
