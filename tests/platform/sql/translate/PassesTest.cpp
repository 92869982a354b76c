// Each translation pass tree to tree: an Oracle text's tree through the pass must equal the tree of
// the expected text, with the nodes no Oracle text writes (row limits, counters, generated rows) set on it.
#include <gtest/gtest.h>

#include "platform/sql/SqlError.h"
#include "tests/platform/sql/translate/PassTestSupport.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using namespace mavu::sql::test;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

// The operator goes into the node's text and the bound becomes its single argument, so `rownum <
// 4` is rowLimit("<", "4"). The bound is written with rownum on the left: `3 >= rownum` is
// expected as "<=" and "3".
ExprPtr rowLimit(const char* op, const char* bound) {
    ExprPtr limit = ast::makeExpr(ExprKind::RowLimit);
    limit->text = op;
    limit->args.push_back(parseExpression(bound));
    return limit;
}

/// A row counter tied to the columns (qualifier, name) given.
ExprPtr rowCounter(int slot, std::vector<std::pair<const char*, const char*>> columns = {}) {
    // The slot tells the counters of one statement apart; the cases number them from 1 in the
    // order of their use. Without columns the counter has no arguments, as the delete and update
    // cases expect.
    ExprPtr counter = ast::makeExpr(ExprKind::RowCounter);
    counter->slot = slot;
    for (const auto& [qualifier, name] : columns) {
        ExprPtr column = ast::makeExpr(ExprKind::Column);
        column->qualifier = qualifier;
        column->text = name;
        counter->args.push_back(std::move(column));
    }
    return counter;
}

// The counter is the first argument and the limit the second; the trees are compared in their
// debug form, so keep this order.
ExprPtr withinRowLimit(ExprPtr counter, ExprPtr limit) {
    ExprPtr within = ast::makeExpr(ExprKind::WithinRowLimit);
    within->args.push_back(std::move(counter));
    within->args.push_back(std::move(limit));
    return within;
}

/// The block's one FROM entry generates the numbers up to `count`, which its rownums read.
void generateNumbers(ast::QueryBlock& b, const char* count, bool inclusive) {
    // The bound stays as written and the flag carries the comparison: `rownum <= 5` is 5 with
    // inclusive true, `rownum < 3` is 3 with inclusive false, not 2.
    b.from[0].generator = std::make_unique<ast::RowGenerator>(ast::RowGenerator{parseExpression(count), inclusive});
    ast::Expr number(ExprKind::GeneratedNumber);
    // The number is tied to the FROM entry by its alias as it stands now, so a case that sets the
    // alias must do so before calling this.
    number.qualifier = b.from[0].alias;
    for (ast::SelectItem& item : b.items)
        replaceRownum(*item.expr, number);
    // A block without a condition has a null where, as in the case of numbers below 3.
    if (b.where)
        replaceRownum(*b.where, number);
}

// One row of the table below: the pass runs on the tree of `input`, and the result must match the
// tree of `expected` after `meaning` has changed it. The base class makes this an aggregate with a
// nested part, hence the inner braces around each label.
struct PassCase : testsupport::LabelledCase {
    const char* input;
    // A plain function pointer: the lambdas in the table convert to it only while they capture
    // nothing, so whatever a pass needs must come through the node or the context.
    void (*pass)(ast::StatementNode& node, PassContext& ctx);
    const char* expected;
    /// Sets on the expected tree what no Oracle text writes; null when the text says it all.
    void (*meaning)(ast::StatementNode& expected) = nullptr;
};

/// The block pass as the walk runs it on a select's one block.
void rownum(ast::StatementNode& n, PassContext& ctx) {
    // The ORDER BY belongs to the select and not to the block, so its presence is passed in
    // separately. Together with grouping it decides the form: an unsorted, ungrouped block gets a
    // row limit, while a sorted or grouped one gets row counters.
    ast::QueryBlock& b = blockOf(n);
    translateRownum(b, !selectOf(n).orderBy.empty(), groupsRows(b), ctx);
}

const PassCase kPassCases[] = {
    {{"order_by_name_takes_the_items_qualifier"},
     "select f.l_fund_id from tfund f, ttree t order by l_fund_id",
     [](ast::StatementNode& n, PassContext&) { qualifyOrderBy(blockOf(n), selectOf(n).orderBy); },
     "select f.l_fund_id from tfund f, ttree t order by f.l_fund_id"},
    {{"group_by_matches_an_item_but_for_case_and_literal_positions"},
     "select substr(VC_NAME, 1, 2), count(*) from tfund where l_fund_id > 7 group by substr(vc_name, 1, 2)",
     [](ast::StatementNode& n, PassContext&) { checkGroupBy(blockOf(n)); },
     "select substr(VC_NAME, 1, 2), count(*) from tfund where l_fund_id > 7 group by substr(vc_name, 1, 2)"},
    {{"connect_by_rownum_up_to_n_generates_numbers"},
     "select rownum rn from dual where rownum > 1 connect by rownum <= 5",
     [](ast::StatementNode& n, PassContext& ctx) { translateConnectBy(blockOf(n), ctx); },
     "select rownum rn from dual where rownum > 1",
     [](ast::StatementNode& n) {
         // The text gives dual no alias, so the generated one is set first and generateNumbers
         // copies it into the numbers. The next case has the alias g in its text and needs no such
         // step.
         ast::QueryBlock& b = blockOf(n);
         b.from[0].alias = "mavu_gen";
         generateNumbers(b, "5", true);
     }},
    {{"connect_by_rownum_below_n_generates_numbers_below_it"},
     "select rownum from dual g connect by rownum < 3",
     [](ast::StatementNode& n, PassContext& ctx) { translateConnectBy(blockOf(n), ctx); },
     "select rownum from dual g",
     [](ast::StatementNode& n) { generateNumbers(blockOf(n), "3", false); }},
    {{"connect_by_prior_makes_a_hierarchy_reading_the_parent_row"},
     "select t.l_id from ttree t where t.l_id > 1 connect by prior t.l_id = l_parent_id start with t.l_id = 2",
     [](ast::StatementNode& n, PassContext& ctx) { translateConnectBy(blockOf(n), ctx); },
     "select t.l_id from ttree t where t.l_id > 1",
     [](ast::StatementNode& n) {
         // The expected text has lost both CONNECT BY and START WITH; they live on in the
         // hierarchy. `prior t.l_id` reads the parent row through mavu_prior, and the bare
         // l_parent_id gains the qualifier t. The columns are those the catalog lists for ttree,
         // and `t.l_id > 1` stays in the WHERE.
         auto h = std::make_unique<ast::Hierarchy>();
         h->alias = "t";
         h->columns = {"l_id", "l_parent_id"};
         h->startWith = parseExpression("t.l_id = 2");
         h->connectBy = parseExpression("(mavu_prior.l_id) = t.l_parent_id");
         blockOf(n).from[0].hierarchy = std::move(h);
     }},
    {{"outer_join_mark_makes_a_left_join"},
     "select f.vc_name, c.vc_kind from tfund f, tcode c where f.l_fund_id = c.l_code(+) and f.vc_code = 'A'",
     [](ast::StatementNode& n, PassContext& ctx) { translateOuterJoins(blockOf(n), ctx); },
     "select f.vc_name, c.vc_kind from tfund f left join tcode c on f.l_fund_id = c.l_code where f.vc_code = 'A'"},
    {{"inner_join_condition_joins_the_where"},
     "select f.vc_name from tfund f join tcode c on f.l_fund_id = c.l_code where f.vc_code = 'A'",
     [](ast::StatementNode& n, PassContext&) { translateInnerJoins(blockOf(n)); },
     "select f.vc_name from tfund f, tcode c where f.vc_code = 'A' and f.l_fund_id = c.l_code"},
    {{"rownum_bound_of_an_unsorted_block_is_its_row_limit"},
     "select vc_name from tfund where vc_code = 'A' and 3 >= rownum",
     rownum,
     "select vc_name from tfund where vc_code = 'A'",
     [](ast::StatementNode& n) { blockOf(n).limit = rowLimit("<=", "3"); }},
    {{"rownum_bound_of_a_sorted_block_is_a_row_counter_over_every_table"},
     "select f.vc_name from tfund f, tcode where rownum < 4 order by f.vc_name",
     rownum,
     "select f.vc_name from tfund f, tcode order by f.vc_name",
     [](ast::StatementNode& n) {
         // Oracle numbers rows before it sorts them, so a limit on the sorted result could pick
         // other rows; the condition therefore stays in the WHERE as a counter. The counter names
         // one column of each FROM entry: the key l_fund_id for f and, as the catalog gives tcode
         // no key, its first column l_code.
         blockOf(n).where =
             withinRowLimit(rowCounter(1, {{"f", "l_fund_id"}, {"tcode", "l_code"}}), rowLimit("<", "4"));
     }},
    {{"rownum_item_is_the_row_number"},
     "select rownum, vc_name from tfund",
     rownum,
     "select rownum, vc_name from tfund",
     [](ast::StatementNode& n) { replaceRownum(*blockOf(n).items[0].expr, ast::Expr(ExprKind::RowNumber)); }},
    {{"rownum_in_a_grouped_block_is_a_counter_per_use"},
     "select max(rownum), min(rownum) from tfund",
     rownum,
     "select max(rownum), min(rownum) from tfund",
     [](ast::StatementNode& n) {
         // Each use of rownum gets a slot of its own, 1 inside max and 2 inside min, although both
         // name the same column. The counter replaces the aggregate's argument and not the
         // aggregate itself.
         ast::QueryBlock& b = blockOf(n);
         b.items[0].expr->args[0] = rowCounter(1, {{"tfund", "l_fund_id"}});
         b.items[1].expr->args[0] = rowCounter(2, {{"tfund", "l_fund_id"}});
     }},
    {{"rownum_condition_of_a_delete_is_a_row_counter"},
     "delete from tfund where vc_code = 'A' and rownum = 2",
     [](ast::StatementNode& n, PassContext& ctx) { translateRownumCondition(std::get<ast::Delete>(n).where, ctx); },
     "delete from tfund where vc_code = 'A'",
     [](ast::StatementNode& n) {
         // The condition left by the text is moved out, put first and joined again with the
         // counter behind it, so `vc_code = 'A'` precedes the count: rownum numbers only rows that
         // meet the other conditions. The operator "=" is kept as it was written.
         ExprPtr& where = std::get<ast::Delete>(n).where;
         std::vector<ExprPtr> parts;
         parts.push_back(std::move(where));
         parts.push_back(withinRowLimit(rowCounter(1), rowLimit("=", "2")));
         where = joinConjuncts(std::move(parts));
     }},
    {{"rownum_in_update_set_is_a_row_counter"},
     "update tfund set l_fund_id = rownum + 10",
     [](ast::StatementNode& n, PassContext& ctx) {
         // The pass receives the whole value `rownum + 10`, but the expected tree differs only in
         // the left operand, args[0]; the addition and the 10 stay as they are.
         translateRownumCounter(std::get<ast::Update>(n).set[0].value, ctx);
     },
     "update tfund set l_fund_id = rownum + 10",
     [](ast::StatementNode& n) { std::get<ast::Update>(n).set[0].value->args[0] = rowCounter(1); }},
    {{"sub_select_value_of_rows_not_known_to_be_one_is_checked"},
     "select (select vc_kind from tcode), (select max(vc_kind) from tcode) from tfund",
     [](ast::StatementNode& n, PassContext&) {
         // Only the first item is expected to be marked: a plain select from tcode may return
         // several rows, whereas max without GROUP BY always returns exactly one.
         for (ast::SelectItem& item : blockOf(n).items)
             markSingleRowSelects(*item.expr);
     },
     "select (select vc_kind from tcode), (select max(vc_kind) from tcode) from tfund",
     [](ast::StatementNode& n) { blockOf(n).items[0].expr->select->singleRow = true; }},
    {{"inserted_values_round_to_their_columns"},
     "insert into tfund (l_fund_id, en_amount, d_date, vc_name, vc_code) "
     "values (7, 2.345, '2026-01-02 00:00:00', 12345678901234567, 'A')",
     [](ast::StatementNode& n, PassContext& ctx) { roundStoredNumbers(std::get<ast::Insert>(n), ctx); },
     "insert into tfund (l_fund_id, en_amount, d_date, vc_name, vc_code) values (ora_number(7, 10, 0), "
     "ora_number(2.345, 15, 2), to_date('2026-01-02 00:00:00', 'yyyy-mm-dd hh24:mi:ss'), "
     "to_char(12345678901234567), 'A')"},
    {{"updated_values_round_to_their_columns"},
     "update tfund set en_amount = en_amount * 3, vc_name = 'B'",
     [](ast::StatementNode& n, PassContext& ctx) { roundStoredNumbers(std::get<ast::Update>(n), ctx); },
     "update tfund set en_amount = ora_number(en_amount * 3, 15, 2), vc_name = 'B'"},
    {{"update_reading_an_assigned_column_of_its_table_takes_a_snapshot"},
     "update tfund set en_amount = (select max(en_amount) from tfund)",
     [](ast::StatementNode& n, PassContext& ctx) {
         // The tokens must come from the same text as the tree, which is why they are made from
         // ctx.source. The sub-select reads en_amount, the very column being assigned, and that is
         // what asks for the snapshot.
         const std::vector<Token> tokens = tokenize(ctx.source);
         readSnapshotInSet(ctx.source, tokens, std::get<ast::Update>(n));
     },
     "update tfund set en_amount = (select max(en_amount) from tfund)",
     [](ast::StatementNode& n) { std::get<ast::Update>(n).snapshot = true; }},
    {{"view_condition_on_a_plain_column_is_copied_into_the_view"},
     "select v.vc_name from (select vc_name, vc_code from tfund) v where v.vc_code = 'A'",
     [](ast::StatementNode& n, PassContext& ctx) { pushConditionsIntoView(blockOf(n), ctx.catalog); },
     "select v.vc_name from (select vc_name, vc_code from tfund where vc_code = 'A') v where v.vc_code = 'A'"},
    {{"union_of_disjoint_branches_removes_duplicates_in_the_branch_without_a_key"},
     "select l_fund_id, '0' from tfund union select l_code, '1' from tcode order by 1",
     [](ast::StatementNode& n, PassContext& ctx) { keepUnionDistinctWhereNeeded(selectOf(n), true, ctx.catalog); },
     "select l_fund_id, '0' from tfund union all select distinct l_code, '1' from tcode order by 1"},
    {{"sequence_is_drawn_by_its_first_reference_in_a_row"},
     "insert into ttree (l_id, l_parent_id) values (sq.currval, sq.nextval)",
     [](ast::StatementNode& n, PassContext& ctx) {
         // The pointers follow the order of the VALUES list and the tree keeps ownership. That
         // order matters: Oracle draws a sequence once per row wherever nextval stands, so here
         // the first reference, written as currval, becomes the one that draws and the later
         // nextval only reads.
         std::vector<ast::Expr*> row;
         for (ExprPtr& v : std::get<ast::Insert>(n).values)
             row.push_back(v.get());
         translateSequences(row, ctx);
     },
     "insert into ttree (l_id, l_parent_id) values (sq.nextval, sq.currval)"},
    {{"typing_converts_a_text_compared_with_a_number"},
     "select vc_name from tfund where vc_code = 1",
     [](ast::StatementNode& n, PassContext& ctx) { typeDates(n, ctx.catalog, ctx.out); },
     "select vc_name from tfund where ora_number_or_null(vc_code) = 1"},
    {{"typing_gives_to_char_of_a_date_the_display_format"},
     "select to_char(d_date) from tfund",
     [](ast::StatementNode& n, PassContext& ctx) { typeDates(n, ctx.catalog, ctx.out); },
     "select to_char(d_date, 'yyyy-mm-dd hh24:mi:ss') from tfund"},
    {{"typing_marks_decimal_arithmetic_and_comparison"},
     "select en_total * 2 from tfund where en_total > 1 and l_fund_id > 2",
     [](ast::StatementNode& n, PassContext& ctx) { typeDates(n, ctx.catalog, ctx.out); },
     "select en_total * 2 from tfund where en_total > 1 and l_fund_id > 2",
     [](ast::StatementNode& n) {
         // en_total is number(20,4), so both its product with 2 and its comparison with 1 are
         // marked exact. The second half of the AND compares l_fund_id, a number(10) without
         // decimals, and stays unmarked; args[0] is the first half.
         ast::QueryBlock& b = blockOf(n);
         b.items[0].expr->exact = true;
         b.where->args[0]->exact = true;
     }},
};

// GoogleTest lists the parameterized cases as Passes/PassTest, so the plain tests named PassTest
// below form a separate suite and do not use this fixture.
class PassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassTest, GivesTheExpectedTree) {
    const PassCase& c = GetParam();
    const PassCatalog catalog;
    // Passes may write here through the context, but this test compares only the trees.
    Statement out;
    ast::StatementNode actual = parse(c.input);
    PassContext ctx{c.input, catalog, out};
    c.pass(actual, ctx);
    ast::StatementNode expected = parse(c.expected);
    // The expected tree never goes through the pass. It is parsed from its own text and then
    // completed by hand, so a faulty pass cannot spoil both sides alike.
    if (c.meaning)
        c.meaning(expected);
    EXPECT_EQ(debugOf(actual), debugOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Passes, PassTest, ::testing::ValuesIn(kPassCases), testsupport::byLabel);

// Checks the equality of select trees itself: spacing must not count, while a literal deep in the
// WHERE, 3 against 4, must. The inequality guards against a comparison that never looks inside the
// condition.
TEST(PassTest, SelectTreesCompareByMeaning) {
    ast::StatementNode a = parse("select f.vc_name from tfund f where f.l_fund_id = 3");
    ast::StatementNode b = parse("select   f.vc_name from tfund f where f.l_fund_id=3");
    ast::StatementNode other = parse("select f.vc_name from tfund f where f.l_fund_id = 4");
    EXPECT_EQ(selectOf(a), selectOf(b));
    EXPECT_NE(selectOf(a), selectOf(other));
}

TEST(PassTest, GroupByRefusesAnItemOutsideTheGroups) {
    for (const char* sql : {"select vc_name, count(*) from tfund group by vc_code",
                            "select rownum, count(*) from tfund group by vc_code"}) {
        // Parsing stays outside EXPECT_THROW, so a syntax error cannot pass for the refusal by
        // checkGroupBy. In the first text vc_name is not the grouped column; in the second rownum
        // is no group expression either.
        ast::StatementNode n = parse(sql);
        EXPECT_THROW(checkGroupBy(blockOf(n)), SqlError) << sql;
    }
}

// The cases above turn "<", "<=", "=" and a mirrored ">=" into limits. `rownum <> 2` has no such
// form, and the pass must throw rather than silently drop the condition and return other rows.
TEST(PassTest, RownumConditionThatIsNoLimitIsRefused) {
    const PassCatalog catalog;
    Statement out;
    const char* sql = "select vc_name from tfund where rownum <> 2";
    ast::StatementNode n = parse(sql);
    PassContext ctx{sql, catalog, out};
    EXPECT_THROW(rownum(n, ctx), UnsupportedSql);
}

} // namespace
