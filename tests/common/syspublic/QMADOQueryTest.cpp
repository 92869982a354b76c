// The query facade over an ADO query or a middleware query.
#include "common/syspublic/QMADOQuery.h"

#include <memory>

#include <gtest/gtest.h>

#include <QString>

#include "platform/base/MavuError.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

class QMADOQueryTest : public CommonFixture {
protected:
    // The base SetUp comes first because the table is created in its database. The rows run from
    // (1, 'c1') to (3, 'c3'), since %1 is replaced in both places, and the counts in the tests
    // rest on these three rows.
    void SetUp() override {
        CommonFixture::SetUp();
        testsupport::createTables(database(), "create table tadorows (l_id number(10), vc_code varchar2(8));");
        for (int id = 1; id <= 3; ++id) {
            execute(QStringLiteral("insert into tadorows values (%1, 'c%1')").arg(id));
        }
    }

    /// A facade of the kind, bound to this installation's database.
    std::unique_ptr<TQMADOQuery> facade(const QString& dataSetClass) {
        // Both settings are made whatever the kind, so tests can stay the same for either. The one
        // that belongs to the other kind has no effect, as SettingsOfTheOtherKindChangeNothing
        // checks. The facade gets no owner; the returned pointer owns it.
        auto query = std::make_unique<TQMADOQuery>(nullptr, dataSetClass);
        query->SetConnectionString(m_file);
        query->SetDatabaseName(GetMainDatabaseName());
        return query;
    }
};

struct KindCase : testsupport::LabelledCase {
    const char* dataSetClass;
    // Expected return of an update that touches all three rows: 3 for the ADO kind and -1 for the
    // middleware kind.
    int execResult;
};

class QMADOQueryKindTest : public QMADOQueryTest, public testing::WithParamInterface<KindCase> {};

// A result of -1 does not mean that the statement failed. The count that follows finds three
// changed rows in either kind, so callers must not take the return value as a sign of success.
TEST_P(QMADOQueryKindTest, ExecSqlReportsRowsOnlyForAdo) {
    const std::unique_ptr<TQMADOQuery> query = facade(QString::fromUtf8(GetParam().dataSetClass));
    query->GetSQL()->Add(QStringLiteral("update tadorows set vc_code = 'x'"));
    EXPECT_EQ(query->ExecSQL(), GetParam().execResult);
    query->OpenSQL(QStringLiteral("select count(*) from tadorows where vc_code = 'x'"));
    EXPECT_EQ(query->GetFields().at(0)->AsInteger(), 3) << "the rows were changed in either kind";
}

// The second select differs in both row and column count, so anything left of the first result
// would show. The statement text is replaced too, not appended to the earlier one.
TEST_P(QMADOQueryKindTest, OpenSqlShowsOnlyTheNewResult) {
    const std::unique_ptr<TQMADOQuery> query = facade(QString::fromUtf8(GetParam().dataSetClass));
    query->OpenSQL(QStringLiteral("select l_id, vc_code from tadorows order by l_id"));
    EXPECT_EQ(query->GetRecordCount(), 3);
    query->OpenSQL(QStringLiteral("select vc_code from tadorows where l_id = 2"));
    ASSERT_TRUE(query->GetActive());
    EXPECT_EQ(query->GetRecordCount(), 1);
    EXPECT_EQ(query->GetFields().size(), 1);
    EXPECT_EQ(query->GetFieldValue(QStringLiteral("vc_code")).toString(), "c2");
    EXPECT_EQ(query->GetSQL()->Text(), "select vc_code from tadorows where l_id = 2");
}

// The walk ends behind the last row, yet Locate then finds c2, so the search is not limited to the
// rows after the cursor. Several key fields are joined by semicolons, with their values listed in
// the same order.
TEST_P(QMADOQueryKindTest, WalksAndLocatesRows) {
    const std::unique_ptr<TQMADOQuery> query = facade(QString::fromUtf8(GetParam().dataSetClass));
    query->OpenSQL(QStringLiteral("select l_id, vc_code from tadorows order by l_id"));
    QStringList codes;
    for (query->First(); !query->GetEof(); query->Next()) {
        codes << query->FieldByName(QStringLiteral("vc_code"))->AsString();
    }
    EXPECT_EQ(codes, QStringList({"c1", "c2", "c3"}));
    EXPECT_TRUE(query->Locate(QStringLiteral("vc_code"), QStringLiteral("c2")));
    EXPECT_EQ(query->GetFieldValue(QStringLiteral("l_id")).toInt(), 2);
    EXPECT_TRUE(query->Locate(QStringLiteral("l_id;vc_code"), QVariantList{3, QStringLiteral("c3")}));
    EXPECT_EQ(query->GetFieldValue(QStringLiteral("l_id")).toInt(), 3);
    EXPECT_FALSE(query->Locate(QStringLiteral("vc_code"), QStringLiteral("c9")));
    query->ExecSQLText(QStringLiteral("delete from tadorows where l_id = 1"));
    // Running a statement closes the open result, so it has to be opened again before reading. Of
    // three rows, two remain.
    EXPECT_FALSE(query->GetActive());
    query->OpenSQL(QStringLiteral("select count(*) from tadorows"));
    EXPECT_EQ(query->GetFields().at(0)->AsInteger(), 2);
}

// The third case shows that the class name is matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Kinds, QMADOQueryKindTest,
                         testing::Values(KindCase{"Middleware", "TQMQuery", -1}, KindCase{"Ado", "TADOQuery", 3},
                                         KindCase{"AdoAnyCase", "tadoquery", 3}),
                         testsupport::byLabel);

TEST_F(QMADOQueryTest, SettingsOfTheOtherKindChangeNothing) {
    const std::unique_ptr<TQMADOQuery> middleware = facade(QStringLiteral("TQMQuery"));
    EXPECT_EQ(middleware->GetConnectionString(), "");
    // The literal has to equal the name that facade() passed in from GetMainDatabaseName().
    EXPECT_EQ(middleware->GetDatabaseName(), "Z92Database");

    const std::unique_ptr<TQMADOQuery> ado = facade(QStringLiteral("TADOQuery"));
    EXPECT_EQ(ado->GetConnectionString(), m_file);
    EXPECT_EQ(ado->GetDatabaseName(), "");
}

// The connection is declared before the query, so it is destroyed after it and outlives its use.
// The query reports the connection string of the connection it was given.
TEST_F(QMADOQueryTest, AdoQueryUsesAGivenConnection) {
    TADOConnection connection;
    connection.SetConnectionString(m_file);
    TQMADOQuery query(nullptr, QStringLiteral("TADOQuery"));
    query.SetConnection(&connection);
    EXPECT_EQ(query.GetConnectionString(), m_file);
    query.OpenSQL(QStringLiteral("select count(*) from tadorows"));
    EXPECT_EQ(query.GetFields().at(0)->AsInteger(), 3);
}

// An unknown class name is accepted by the constructor and shows only later. Getters answer null
// or empty and ExecSQL gives -1, the same value as the middleware kind, while OpenSQL and
// GetActive raise.
TEST_F(QMADOQueryTest, AnotherClassHoldsNoDataset) {
    TQMADOQuery query(nullptr, QStringLiteral("TTable"));
    EXPECT_EQ(query.GetSQL(), nullptr);
    EXPECT_EQ(query.ExecSQL(), -1);
    EXPECT_EQ(query.GetConnectionString(), "");
    EXPECT_EQ(query.GetDatabaseName(), "");
    EXPECT_THROW(query.OpenSQL(QStringLiteral("select 1 from dual")), MavuError);
    EXPECT_THROW(query.GetActive(), MavuError);
}

// A failed open leaves the facade usable: the next OpenSQL on the same object works. An unknown
// field name raises instead of giving a null field.
TEST_F(QMADOQueryTest, ErrorsOfTheDatasetReachTheCaller) {
    const std::unique_ptr<TQMADOQuery> query = facade(QStringLiteral("TADOQuery"));
    EXPECT_THROW(query->OpenSQL(QStringLiteral("select * from tnosuchtable")), MavuError);
    query->OpenSQL(QStringLiteral("select l_id from tadorows"));
    EXPECT_THROW(query->FieldByName(QStringLiteral("vc_none")), MavuError);
}

} // namespace
