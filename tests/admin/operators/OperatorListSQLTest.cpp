/*
 * Runs the operator list query and the conditions that can be added to it against a filled
 * database, and compares the operator numbers found. Each condition is a piece of SQL that begins
 * with " and " or is empty; numbers() puts it behind the list query and returns the numbers as one
 * sorted string. The status boxes, the typed search fields and the organisation filter are checked
 * this way. The last test covers the parameters that switch the separation by organisation on.
 */
#include "admin/operators/OperatorListSQL.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

class OperatorListSQLTest : public OperatorsFixture {
protected:
    /// The operator numbers the list query finds with `condition`, joined by ','.
    QString numbers(const QString& condition) {
        // The condition is joined straight to the list query, so that query has to end where " and
        // ..." can follow, and conditions may use its table alias a.
        return rows(QStringLiteral("select l_operator_no from (") + OperatorListSQL() + condition +
                    QStringLiteral(" order by l_operator_no ) t"))
            .join(u',');
    }
};

TEST_F(OperatorListSQLTest, ListsOperatorsAboveZeroWithTheirNamesAndNoPassword) {
    execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status) "
                           "values (0, 'system', '1')"));
    // Operator 0, just inserted, must not be listed, although his status is the normal one.
    EXPECT_EQ(numbers({}), QStringLiteral("12,15,123,124,125,126,127,151,312,1001"));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, New_OPERATOR_STATUS, New_force_chg_password, vc_mould_name "
                                  "from (") +
                   OperatorListSQL() + QStringLiteral(") t where l_operator_no in (12, 15, 312) order by 1")),
              (QStringList{"12|冻结|是|", "15|正常|是|标准", "312|注销|是|"}));
    // The check on the number of columns keeps the loop below from passing on an empty list. Names
    // are compared in lower case, so the spelling the database returns does not matter.
    const mavu::sql::ResultSet result = database().query(OperatorListSQL().toStdString());
    ASSERT_GT(result.columns().size(), 40u);
    for (const mavu::sql::ColumnInfo& column : result.columns())
        EXPECT_NE(QString::fromStdString(column.name).toLower(), QStringLiteral("vc_password"));
}

struct StatusCase : testsupport::LabelledCase {
    bool showCancelled;
    bool showFrozen;
    const char* numbers;
};

// The fixture is already a gtest test class, so parameters come in through WithParamInterface;
// TestWithParam would bring a second Test base.
class StatusFilterTest : public OperatorListSQLTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusFilterTest, LeavesOutFrozenAndCancelledUnlessTicked) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(numbers(OperatorStatusFilter(c.showCancelled, c.showFrozen)), QString::fromLatin1(c.numbers));
}

// Operator 12 is frozen and 312 is cancelled. With only the frozen box ticked 312 is missing, with
// only the cancelled box 12 is missing, and with neither both are.
INSTANTIATE_TEST_SUITE_P(Boxes, StatusFilterTest,
                         testing::Values(StatusCase{{"both"}, true, true, "12,15,123,124,125,126,127,151,312,1001"},
                                         StatusCase{{"frozen"}, false, true, "12,15,123,124,125,126,127,151,1001"},
                                         StatusCase{{"cancelled"}, true, false, "15,123,124,125,126,127,151,312,1001"},
                                         StatusCase{{"neither"}, false, false, "15,123,124,125,126,127,151,1001"}),
                         testsupport::byLabel);

// orgFilter is the filter for the user's own organisation, handed over beside the typed input.
struct ConditionCase : testsupport::LabelledCase {
    TOperatorQueryInput input;
    const char* orgFilter;
    const char* numbers;
};

class QueryConditionTest : public OperatorListSQLTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(QueryConditionTest, FindsTheTypedTextsLiterally) {
    const ConditionCase& c = GetParam();
    EXPECT_EQ(numbers(OperatorQueryCondition(c.input, QString::fromLatin1(c.orgFilter))),
              QString::fromLatin1(c.numbers));
}

// These helpers fill one search field by its position: number, login number, name, position,
// chosen organisations. A field added to TOperatorQueryInput before the last one shifts them and
// the cases written out in full below.
TOperatorQueryInput byId(const char* id) {
    return {QString::fromLatin1(id), {}, {}, {}, {}};
}
TOperatorQueryInput byNo(const char* no) {
    return {{}, QString::fromUtf8(no), {}, {}, {}};
}
TOperatorQueryInput byName(const char* name) {
    return {{}, {}, QString::fromUtf8(name), {}, {}};
}

// The number matches from its start, so "12" finds 123 but not 312, while the login number matches
// anywhere. % and _ are ordinary characters here: "A%" finds 123 alone. Chosen organisations
// replace the user's own filter: organisation 3 is found although the filter names 0. Without a
// choice the filter applies, so of 15 and 151, which both begin with "15", only 151 in
// organisation 3 remains.
INSTANTIATE_TEST_SUITE_P(
    Fields, QueryConditionTest,
    testing::Values(ConditionCase{{"empty_finds_all"}, {}, "", "12,15,123,124,125,126,127,151,312,1001"},
                    ConditionCase{{"number_is_a_prefix"}, byId("12"), "", "12,123,124,125,126,127"},
                    ConditionCase{{"number_31"}, byId("31"), "", "312"},
                    ConditionCase{{"login_number_percent"}, byNo("A%"), "", "123"},
                    ConditionCase{{"login_number_underscore"}, byNo("B_"), "", "125"},
                    ConditionCase{{"login_number_contained"}, byNo("01"), "", "12,15,151,1001"},
                    ConditionCase{{"name_with_quote"}, byName("O'Ne"), "", "123"},
                    ConditionCase{{"name_with_percent"}, byName("分%"), "", "124"},
                    ConditionCase{{"name_with_underscore"}, byName("_划"), "", "126"},
                    ConditionCase{{"position"}, {{}, {}, {}, QStringLiteral("2"), {}}, "", "123"},
                    ConditionCase{{"chosen_organisations"},
                                  {{}, {}, {}, {}, {QStringLiteral("3")}},
                                  " and a.l_org_id =0 ",
                                  "123,151,312"},
                    ConditionCase{{"own_organisation_without_a_choice"}, byId("15"), " and a.l_org_id =3 ", "151"}),
    testsupport::byLabel);

// The head office is organisation "0", and with it, or with the flag off, the filter lets everyone
// through.
TEST_F(OperatorListSQLTest, TheOrganisationFilterHoldsOnlyForAnOrganisationOtherThanTheHeadOffice) {
    const QString everyone = QStringLiteral("12,15,123,124,125,126,127,151,312,1001");
    EXPECT_EQ(numbers(OperatorOrgFilter(QStringLiteral("3"), true)), QStringLiteral("123,151,312"));
    EXPECT_EQ(numbers(OperatorOrgFilter(QStringLiteral("0"), true)), everyone);
    EXPECT_EQ(numbers(OperatorOrgFilter(QStringLiteral("3"), false)), everyone);
    // Organisation and operator number go into the SQL as numbers, so text that is not a number
    // raises an error instead of becoming part of the query.
    EXPECT_THROW(OperatorOrgFilter(QStringLiteral("3 or 1=1"), true), MavuError);
    EXPECT_THROW(OperatorQueryCondition(byId("1 or 1=1"), {}), MavuError);
}

struct IsolationCase : testsupport::LabelledCase {
    int parameter;
    bool isolated;
};

class IsolationTest : public OperatorListSQLTest, public testing::WithParamInterface<IsolationCase> {};

// The fixture is set up anew for each case, so a case sees just the one parameter it sets. 61022
// is the counter-example that must leave the separation off.
TEST_P(IsolationTest, AnyOfTheThreeParametersSwitchesItOn) {
    setParameter(GetParam().parameter, QStringLiteral("1"));
    EXPECT_EQ(OperatorOrgIsolation(), GetParam().isolated);
}

INSTANTIATE_TEST_SUITE_P(Parameters, IsolationTest,
                         testing::Values(IsolationCase{{"p61021"}, 61021, true}, IsolationCase{{"p60673"}, 60673, true},
                                         IsolationCase{{"p60480"}, 60480, true},
                                         IsolationCase{{"p61022"}, 61022, false}),
                         testsupport::byLabel);

} // namespace
