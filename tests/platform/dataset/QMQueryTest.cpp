#include "platform/dataset/QMQuery.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/sql/SqlError.h"
#include "tests/platform/dataset/DatabaseFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::sql::ProcedureCall;
using mavu::sql::Value;

class QMQueryTest : public DatabaseFixture {
protected:
    /// Replaces the query's statement by `sql` and opens it.
    void open(const char* sql) {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(QString::fromUtf8(sql));
        query.Open();
    }

    TQMQuery query;

    void SetUp() override {
        DatabaseFixture::SetUp();
        query.setDatabaseName(QStringLiteral("Z92Database"));
    }
};

TEST_F(QMQueryTest, HoldsTheWholeResultAfterOpen) {
    open("select l_fund_id, vc_fund_name from tfundinfo order by l_fund_id");
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.RecordCount(), 10);
    EXPECT_EQ(query.FieldCount(), 2);
    int walked = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++walked;
        EXPECT_EQ(query.FieldByName(QStringLiteral("VC_FUND_NAME"))->AsString(), QStringLiteral("fund %1").arg(walked));
    }
    EXPECT_EQ(walked, 10);
}

TEST_F(QMQueryTest, StatementLinesAreJoinedByLineBreaks) {
    query.SQL().Add(QStringLiteral("select l_fund_id -- the key"));
    query.SQL().Add(QStringLiteral("from tfundinfo where l_fund_id = 2"));
    EXPECT_EQ(query.SQL().Count(), 2);
    EXPECT_EQ(query.SqlText(), QStringLiteral("select l_fund_id -- the key\r\nfrom tfundinfo where l_fund_id = 2"));
    query.Open();
    EXPECT_EQ(query.RecordCount(), 1);
    query.SQL().Clear(); // a new statement closes the query
    EXPECT_FALSE(query.Active());
}

TEST_F(QMQueryTest, EmptyResultStillTypesItsColumns) {
    open("select l_fund_id, vc_fund_name from tfundinfo where 1=2");
    EXPECT_EQ(query.RecordCount(), 0);
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.Fields(0)->DataType(), ftInteger);
    EXPECT_EQ(query.Fields(1)->DataType(), ftString);

    open("select count(*) from tfundinfo where 1=2");
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.Fields(0)->DataType(), ftInteger);
    EXPECT_EQ(query.Fields(0)->AsInteger(), 0);
}

struct QueryTypeCase {
    const char* sql;
    TFieldType type;
    const char* text;
    /// The type on the server where it differs: an exact number of the server is typed by its digits, where the
    /// embedded database computes a real.
    std::optional<TFieldType> serverType = std::nullopt;
};

void PrintTo(const QueryTypeCase& c, std::ostream* os) {
    *os << c.sql;
}

class QMQueryTypes : public QMQueryTest, public testing::WithParamInterface<QueryTypeCase> {};

TEST_P(QMQueryTypes, FirstColumnTypeAndText) {
    open(GetParam().sql);
    ASSERT_GE(query.FieldCount(), 1);
    const TFieldType type = testsupport::onServer() ? GetParam().serverType.value_or(GetParam().type) : GetParam().type;
    EXPECT_EQ(query.Fields(0)->DataType(), type) << GetParam().sql;
    EXPECT_EQ(query.Fields(0)->AsString().toStdString(), GetParam().text) << GetParam().sql;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QMQueryTypes,
    testing::Values(
        QueryTypeCase{"select l_fund_id from tfundinfo where l_fund_id = 3", ftInteger, "3"},
        QueryTypeCase{"select en_rate from tfundinfo where l_fund_id = 2", ftFloat, "0.5"},
        QueryTypeCase{"select en_rate from tfundinfo where l_fund_id = 4", ftFloat, "1"},
        QueryTypeCase{"select d_date from tfundinfo where l_fund_id = 1", ftDateTime, "2024-01-05"},
        QueryTypeCase{"select c_flag from tfundinfo where l_fund_id = 1", ftString, "1"},
        QueryTypeCase{"select max(l_fund_id) + 0 l_top from tfundinfo", ftInteger, "10"},
        QueryTypeCase{"select sum(en_rate) en_total from tfundinfo", ftFloat, "13.75"},
        QueryTypeCase{"select 'x' || vc_fund_name vc_text from tfundinfo where l_fund_id = 1", ftString, "xfund 1"},
        QueryTypeCase{"select d_date + 0.5 d_noon from tfundinfo where l_fund_id = 1", ftDateTime,
                      "2024-01-05 12:00:00"},
        QueryTypeCase{"select null vc_none from dual", ftString, ""},
        QueryTypeCase{"select 7 from dual", ftInteger, "7"}, QueryTypeCase{"select 2.5 from dual", ftFloat, "2.5"},
        QueryTypeCase{"select null from dual", ftUnknown, ""},
        // dates by their expression, whatever their names
        QueryTypeCase{"select to_date('2024-01-05 10:30:00', 'yyyy-mm-dd hh24:mi:ss') from dual", ftDateTime,
                      "2024-01-05 10:30:00"},
        QueryTypeCase{"select d_date + 1 x from tfundinfo where l_fund_id = 1", ftDateTime, "2024-01-06"},
        QueryTypeCase{"select max(d_date) latest from tfundinfo", ftDateTime, "2024-01-14"},
        QueryTypeCase{"select nvl(d_date, sysdate) l_day from tfundinfo where l_fund_id = 2", ftDateTime, "2024-01-06"},
        QueryTypeCase{"select x from (select d_date + 2 x from tfundinfo where l_fund_id = 1)", ftDateTime,
                      "2024-01-07"},
        QueryTypeCase{"select to_char(d_date) from tfundinfo where l_fund_id = 1", ftString, "2024-01-05 00:00:00"},
        // a column through a sub-select of a union keeps its declared type, whatever its name says
        QueryTypeCase{"select en_name from (select vc_fund_name en_name from tfundinfo where l_fund_id = 1 union all "
                      "select vc_fund_name from tfundinfo where l_fund_id = 2) order by 1",
                      ftString, "fund 1"},
        QueryTypeCase{"select x from (select en_rate x from tfundinfo where l_fund_id = 2)", ftFloat, "0.5"},
        QueryTypeCase{"select d_date - to_date('2024-01-01', 'yyyy-mm-dd') days from tfundinfo where "
                      "l_fund_id = 1",
                      ftFloat, "4", ftInteger}),
    testsupport::byText<&QueryTypeCase::sql>);

TEST_F(QMQueryTest, ParametersBindBySelect) {
    query.SQL().Add(QStringLiteral("select vc_fund_name from tfundinfo where l_fund_id = :id or vc_fund_name = :name"));
    query.ParamByName(QStringLiteral("id"))->setAsInteger(3);
    EXPECT_EQ(query.ParamByName(QStringLiteral(":ID")), query.ParamByName(QStringLiteral("id")));
    query.ParamByName(QStringLiteral("name"))->setAsString(QStringLiteral("x' or '1'='1"));
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.Fields(0)->AsString(), QStringLiteral("fund 3"));
}

TEST_F(QMQueryTest, ExecSQLRunsBlocksAndTakesBackOutValues) {
    m_database->database().registerProcedure("sp_double", [](ProcedureCall& call) {
        call.setOut(1, Value::integer(call.argument(0).toInt() * 2));
        call.setOut(2, Value::text("done"));
    });
    query.SQL().Add(QStringLiteral("begin sp_double(:n, :result, :msg); end;"));
    query.ParamByName(QStringLiteral("n"))->setAsInteger(21);
    query.ParamByName(QStringLiteral("result"));
    query.ExecSQL();
    EXPECT_EQ(query.ParamByName(QStringLiteral("result"))->Value(), QVariant(qlonglong(42)));
    EXPECT_EQ(query.ParamByName(QStringLiteral("msg"))->AsString(), QStringLiteral("done"));
    EXPECT_EQ(query.ParamByName(QStringLiteral("n"))->Value(), QVariant(qlonglong(21)));
    EXPECT_FALSE(query.Active());
}

TEST_F(QMQueryTest, ExecSQLChangesTheDatabase) {
    query.SQL().Add(QStringLiteral("begin delete from tfundinfo where l_fund_id > :keep; commit; exception when others "
                                   "then rollback; raise; end;"));
    query.ParamByName(QStringLiteral("keep"))->setAsInteger(4);
    query.Execute();
    open("select l_fund_id from tfundinfo");
    EXPECT_EQ(query.RecordCount(), 4);
    EXPECT_THROW(query.ExecSQL(), MavuError); // open
}

TEST_F(QMQueryTest, ErrorsCarryTheDatabasesText) {
    query.SQL().Add(QStringLiteral("select l_nope from tfundinfo"));
    try {
        query.Open();
        FAIL() << "no error";
    } catch (const mavu::sql::SqlError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ORA-00904: \"L_NOPE\": invalid identifier"));
    }
    EXPECT_FALSE(query.Active());
}

TEST_F(QMQueryTest, ConnectFailureHookFailsEveryRun) {
    const QString text = QStringLiteral("初始化TUXEDO失败: no middleware");
    open("select 1 from dual");
    TQMDataBase::setConnectFailure(text);
    for (const auto& run : {std::function<void()>([&] { open("select 1 from dual"); }), std::function<void()>([&] {
                                query.Close();
                                query.ExecSQL();
                            }),
                            std::function<void()>([] { TQMDataBase().setConnected(true); })}) {
        try {
            run();
            ADD_FAILURE() << "no error";
        } catch (const mavu::sql::SqlError& e) {
            EXPECT_EQ(e.message(), text);
        }
    }
    TQMDataBase::setConnectFailure(QString());
    open("select 1 from dual");
    EXPECT_EQ(query.RecordCount(), 1);
}

TEST_F(QMQueryTest, UsesTheComponentItIsBoundTo) {
    TQMQuery unnamed;
    unnamed.SQL().Add(QStringLiteral("select 1 from dual"));
    EXPECT_THROW(unnamed.Open(), mavu::sql::SqlError);
    unnamed.SetDataBase(m_database.get());
    EXPECT_EQ(unnamed.DatabaseName(), QStringLiteral("Z92Database"));
    unnamed.Open();
    EXPECT_TRUE(m_database->Connected());
    unnamed.SetBeginDate(20240105);
    unnamed.SetEndDate(0);
    EXPECT_EQ(unnamed.BeginDate(), 20240105);
    EXPECT_EQ(unnamed.EndDate(), 0);
}

} // namespace
