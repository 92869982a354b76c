/*
 * Checks the statements and the log text that BuildSaveSQL makes from a table description and a
 * set of inputs, along with the key condition and set list they are built from. Most tests compare
 * the SQL text and then run it on a fresh copy of the schema's database, so that both the wording
 * and the rows it reaches are fixed. The inputs deliberately carry one key in the controls and
 * another as the saved key, which shows which of the two a statement uses.
 */
#include "framework/templates/core/SaveStatements.h"

#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/SchemaDatabase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The key appears both in the key list and in the list of all fields, but not among the plain
// value fields. The last two members are the column and value that a cancelled row is given, as in
// set c_use_flag='0'.
TSQLParam currencyTable() {
    const TSQLField no{QStringLiteral("vc_currency_no"), QStringLiteral("vc_currency_no"), true};
    const TSQLField name{QStringLiteral("vc_currency_name"), QStringLiteral("vc_currency_name"), true};
    const TSQLField precision{QStringLiteral("l_precision"), QStringLiteral("l_precision"), false};
    return {QStringLiteral("tcurrencyinfo"),
            {no},
            {name, precision},
            {no, name, precision},
            QStringLiteral("c_use_flag"),
            QStringLiteral("0")};
}

// Names and values are read as UTF-8, as the labels and currency names are Chinese.
TFieldValues values(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    TFieldValues result;
    for (const auto& [field, value] : pairs) {
        result.set(QString::fromUtf8(field), QString::fromUtf8(value));
    }
    return result;
}

// The controls hold USD while the saved key is HKD, so a statement that mixes up new and old key
// reaches the wrong row. The upper-case VC_CURRENCY_NO and TCURRENCYINFO must still be matched to
// the table's lower-case names. l_precision has no label on purpose: the log then shows the field
// name instead.
TSaveInputs inputs(int mode) {
    TSaveInputs in;
    in.Mode = static_cast<TEditMode>(mode);
    in.Controls = values({{"VC_CURRENCY_NO", "USD"}, {"vc_currency_name", "美元"}, {"l_precision", "2"}});
    in.Labels = values({{"vc_currency_no", "币种"}, {"vc_currency_name", "名称"}});
    in.KeyValues = {{QStringLiteral("TCURRENCYINFO"), QStringLiteral("vc_currency_no"), QStringLiteral("HKD")}};
    return in;
}

/// The statements run on the schema's database, whose currencies HKD ("港币", 3 decimals, in use) and EUR ("欧元",
/// in use) tell the row a statement reaches from its neighbours.
class SaveStatementsTest : public testing::Test {
protected:
    // Runs before each test, so a currency changed or deleted by one test is back for the next.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath(QStringLiteral("mavu.db"));
        testsupport::copySchemaDatabase(file);
        m_database = std::make_unique<mavu::sql::Database>(file);
        execute(QStringLiteral("insert into tcurrencyinfo (vc_currency_no, vc_currency_name, l_precision, c_use_flag) "
                               "values ('HKD', '港币', 3, '1')"));
        execute(QStringLiteral("insert into tcurrencyinfo (vc_currency_no, vc_currency_name, l_precision, c_use_flag) "
                               "values ('EUR', '欧元', 2, '1')"));
    }
    void execute(const QString& sql) { m_database->execute(sql.toStdString()); }
    /// The rows of a select, each its fields joined by '|'.
    QStringList rows(const QString& sql) {
        const mavu::sql::ResultSet result = m_database->query(sql.toStdString());
        QStringList lines;
        for (size_t r = 0; r < result.rowCount(); ++r) {
            QStringList fields;
            for (size_t c = 0; c < result.columnCount(); ++c) {
                // A null cell reads as an empty text, so a currency without precision gives
                // HKD|港币||1.
                fields.append(mavu::sql::cellString(result, r, c));
            }
            lines.append(fields.join(u'|'));
        }
        return lines;
    }
    /// The three currencies of the tests, each "no|name|precision|use flag"; a missing one is left out.
    QStringList currencies() {
        // The order by fixes the sequence EUR, HKD, USD that the expected lists rely on.
        return rows(
            QStringLiteral("select vc_currency_no, vc_currency_name, l_precision, c_use_flag from tcurrencyinfo "
                           "where vc_currency_no in ('HKD', 'EUR', 'USD') order by vc_currency_no"));
    }

    // Declared before the database so that it is destroyed after it: the database is closed by the
    // time its directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<mavu::sql::Database> m_database;
};

// quoted replaces the flag of the table's key field, so that the same column can be tried as text
// and as number.
struct KeyCase : LabelledCase {
    QString value;
    bool quoted;
    QString condition;
    /// The key values of the rows the condition is tried on, a select of column vc_currency_no.
    const char* keys;
    /// How many of them it matches.
    int matches;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BuildKeyConditionTest : public SaveStatementsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(BuildKeyConditionTest, WritesEachKeyAsALiteralOrIsNull) {
    TSQLParam table = currencyTable();
    table.KeyFields[0].Quoted = GetParam().quoted;
    // The byte array behind constData lives until the end of this statement, and values has copied
    // the text by then.
    const QString condition =
        BuildKeyCondition(table, values({{"vc_currency_no", GetParam().value.toUtf8().constData()}}));
    EXPECT_EQ(condition, GetParam().condition);
    // The condition is run as well as compared: the number of keys it matches shows whether a
    // value has stayed a value.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from (") + QString::fromUtf8(GetParam().keys) +
                   QStringLiteral(") keys where ") + condition),
              QStringList{QString::number(GetParam().matches)});
}

// Holds both 1 and 1 or 1=1 as texts, and a null. If the latter value were written without quotes,
// all five rows would match instead of one.
const char* const kTextKeys =
    "select 'US''D' vc_currency_no from dual union all select 'USD' from dual union all "
    "select '1' from dual union all select '1 or 1=1' from dual union all select null from dual";

// A bare column takes 12 as a number, which leaves 121 and 1 unmatched, but quotes a text that is
// no number. An empty value becomes is null, because an equality with null matches no row.
INSTANTIATE_TEST_SUITE_P(
    Keys, BuildKeyConditionTest,
    testing::Values(KeyCase{{"Quoted"}, "US'D", true, " vc_currency_no = 'US''D' ", kTextKeys, 1},
                    KeyCase{{"BareNumber"},
                            "12",
                            false,
                            " vc_currency_no = 12  ",
                            "select 12 vc_currency_no from dual union all select 121 from dual union all select 1 "
                            "from dual",
                            1},
                    KeyCase{{"BareText"}, "1 or 1=1", false, " vc_currency_no = '1 or 1=1'  ", kTextKeys, 1},
                    KeyCase{{"BlankIsNull"}, "", true, " vc_currency_no is null  ", kTextKeys, 1}),
    byLabel);

TEST_F(SaveStatementsTest, TheSetListTakesTheFieldsTheHookAcceptsThenTheKeys) {
    // The hook may change the value through the reference, and by returning false it leaves the
    // column out. Here it clears the precision and refuses the name, although a value x is
    // supplied for it.
    const auto hook = [](const QString& column, QString& value) {
        if (column == u"l_precision") {
            value = QString();
        }
        return column != u"vc_currency_name";
    };
    const QString sets =
        BuildSetList(currencyTable(), values({{"vc_currency_no", "HKD"}, {"vc_currency_name", "x"}}), hook);
    // A cleared value is written as null. The key follows the other fields, whatever their place
    // in the full field list.
    EXPECT_EQ(sets, QStringLiteral(" l_precision = null , vc_currency_no = 'HKD'"));
    execute(QStringLiteral("update tcurrencyinfo set ") + sets + QStringLiteral(" where vc_currency_no = 'HKD'"));
    EXPECT_EQ(currencies(), QStringList({"EUR|欧元|2|1", "HKD|港币||1"}));
}

TEST_F(SaveStatementsTest, AddsWithTheExtraValuesTheControlsLack) {
    TSaveInputs in = inputs(1);
    // One extra value is new and one competes with a control. c_use_flag is added at the head of
    // the insert, in upper case; L_PRECISION=9 gives way to the control's 2, the names being
    // compared without regard to case.
    in.ExtraFieldValues = QStringLiteral("c_use_flag='0',L_PRECISION=9");
    const TSaveStatements out = BuildSaveSQL({currencyTable()}, in);
    // The statement is a block that commits at its end. On an error it rolls back and raises
    // again, so that nothing stays half saved and the caller still learns of the failure.
    EXPECT_EQ(out.Sqls.AddSQL, QStringLiteral(" begin  insert into tcurrencyinfo (C_USE_FLAG,vc_currency_no,"
                                              "vc_currency_name,l_precision)   values ('0','USD','美元',2);     "
                                              "commit;  exception when others then    rollback;    raise;  end; "));
    EXPECT_EQ(out.Sqls.DupCountSQL, QStringLiteral(" select ( (select count(1) from tcurrencyinfo where  "
                                                   "vc_currency_no = 'USD' )  ) a from dual "));
    EXPECT_EQ(out.Detail, QStringLiteral("[tcurrencyinfo:(币种:USD,名称:美元,l_precision:2)]"));
    // The same count is run before and after the insert: 0 means that USD is free, 1 that the key
    // is taken.
    EXPECT_EQ(rows(out.Sqls.DupCountSQL), QStringList{QStringLiteral("0")});
    execute(out.Sqls.AddSQL);
    EXPECT_EQ(currencies(), QStringList({"EUR|欧元|2|1", "HKD|港币|3|1", "USD|美元|2|0"}));
    EXPECT_EQ(rows(out.Sqls.DupCountSQL), QStringList{QStringLiteral("1")});
}

TEST_F(SaveStatementsTest, ModifiesTheSavedKeyAndListsTheChanges) {
    TSaveInputs in = inputs(2);
    // The row shown before the edit differs from the controls in the name alone, so 美金->美元 is the
    // one change the log should list.
    in.RowValues = values({{"vc_currency_no", "USD"}, {"vc_currency_name", "美金"}, {"l_precision", "2"}});
    const TSaveStatements out = BuildSaveSQL({currencyTable()}, in);
    // The where clause takes the saved key HKD and the set list the new key USD, so the currency
    // is renamed in place. Its use flag 1 is not mentioned in the statement and survives.
    EXPECT_EQ(out.Sqls.ModifySQL, QStringLiteral(" begin  update tcurrencyinfo set  vc_currency_name = '美元', "
                                                 "l_precision = 2 , vc_currency_no = 'USD' where  vc_currency_no = "
                                                 "'HKD' ;     commit;  exception when others then    rollback;    "
                                                 "raise;  end; "));
    EXPECT_EQ(out.Detail,
              QStringLiteral("[tcurrencyinfo:(币种:USD,名称:美元,l_precision:2),操作记录:(名称:美金->美元)]"));
    execute(out.Sqls.ModifySQL);
    EXPECT_EQ(currencies(), QStringList({"EUR|欧元|2|1", "USD|美元|2|1"}));
    // With equal old and new values the log text is replaced by the notice that nothing has
    // changed.
    in.RowValues = in.Controls;
    EXPECT_EQ(BuildSaveSQL({currencyTable()}, in).Detail, QStringLiteral("数据没有发生变化"));
}

// With ReviewOn set the entry goes into two tables, TCHECKcurrencyinfo for the values and tcheck
// for who entered it and when, tied together by input number 41. The live table must stay as it
// was, which the last check confirms.
TEST_F(SaveStatementsTest, QueuesTheEntryWithItsTcheckRow) {
    TSaveInputs in = inputs(1);
    in.ReviewOn = true;
    in.NewInputNo = QStringLiteral("41");
    in.InputDate = QStringLiteral("20240102");
    in.InputTime = QStringLiteral("93000");
    in.InputOperator = QStringLiteral("1001");
    const TMgntOptSqls sqls = BuildSaveSQL({currencyTable()}, in).Sqls;
    // The add and modify entries are both built from the one call, whatever the mode; they differ
    // in c_input_flag, '1' for add and '3' for modify. c_check_flag starts at '1', still
    // undecided. Number, date, time and operator go in without quotes.
    EXPECT_EQ(sqls.CheckModifySQL, QStringLiteral(" begin  insert into TCHECKcurrencyinfo (L_INPUT_NO,vc_currency_no,"
                                                  "vc_currency_name,l_precision) values(41,'USD','美元',2);  insert "
                                                  "into tcheck (l_input_no,l_input_date,     l_input_time,"
                                                  "l_input_operator,c_input_flag,c_check_flag)  values (41,20240102,"
                                                  "93000,1001,'3','1');    commit;  exception when others then    "
                                                  "rollback;    raise;  end; "));
    // Counts entries for the same key that are still undecided; the join to tcheck is needed
    // because the flag is kept there and not beside the values.
    EXPECT_EQ(sqls.PendingDupCountSQL,
              QStringLiteral(" select ( (select count(1) from TCHECKcurrencyinfo,tcheck b where "
                             "TCHECKcurrencyinfo.l_input_no = b.l_input_no and b.c_check_flag = '1' and  "
                             "vc_currency_no = 'USD' )  ) a from dual "));
    const QString queued = QStringLiteral(
        "select a.l_input_no, a.vc_currency_no, a.vc_currency_name, a.l_precision, b.l_input_date, b.l_input_time, "
        "b.l_input_operator, b.c_input_flag, b.c_check_flag from tcheckcurrencyinfo a, tcheck b where a.l_input_no = "
        "b.l_input_no");
    EXPECT_EQ(rows(sqls.PendingDupCountSQL), QStringList{QStringLiteral("0")});
    execute(sqls.CheckModifySQL);
    EXPECT_EQ(rows(queued), QStringList({"41|USD|美元|2|20240102|93000|1001|3|1"}));
    EXPECT_EQ(rows(sqls.PendingDupCountSQL), QStringList{QStringLiteral("1")});
    // Both tables are emptied, since the add entry uses number 41 again and the select would
    // otherwise pair it with the earlier rows.
    execute(QStringLiteral("delete from tcheckcurrencyinfo"));
    execute(QStringLiteral("delete from tcheck"));
    execute(sqls.CheckAddSQL);
    EXPECT_EQ(rows(queued), QStringList({"41|USD|美元|2|20240102|93000|1001|1|1"}));
    EXPECT_EQ(currencies(), QStringList({"EUR|欧元|2|1", "HKD|港币|3|1"}));
}

// inputFlag says what the entry asked for: '2' delete, '3' modify, '4' cancel. checkKeys holds the
// old key as field:value; when it is empty, the saved key from the inputs is used.
struct ReviewCase : LabelledCase {
    QString inputFlag;
    QString checkKeys;
    QString removeSQL;
    QString detail;
    /// The currencies after the statement ran.
    QStringList after;
};

class ReviewSaveTest : public SaveStatementsTest, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewSaveTest, BuildsTheReviewedEntrysStatements) {
    TSaveInputs in = inputs(5);
    in.InputFlag = GetParam().inputFlag;
    in.CheckKeys = GetParam().checkKeys;
    // This statement is placed inside the block, before its commit, so the rates are removed
    // together with the change to the currency or not at all.
    in.Key = QStringLiteral("delete tcurrencyrate where vc_currency_source = 'HKD'");
    // Receives the index of the table and the key condition. The condition comes with blanks
    // around it, hence the trimming; for the one table here the result is t0 vc_currency_no =
    // 'HKD'.
    in.ChangeText = [](int table, const QString& condition) {
        return QStringLiteral("t%1 %2").arg(table).arg(condition.trimmed());
    };
    const TSaveStatements out = BuildSaveSQL({currencyTable()}, in);
    EXPECT_EQ(out.Sqls.RemoveSQL, GetParam().removeSQL);
    EXPECT_EQ(out.Detail, GetParam().detail);
    // Gives the extra delete a row to remove; without it the count of 0 at the end would prove
    // nothing.
    execute(QStringLiteral("insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target) "
                           "values (20240102, 0, 'HKD', 'CNY')"));
    execute(out.Sqls.RemoveSQL);
    EXPECT_EQ(currencies(), GetParam().after);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcurrencyrate where vc_currency_source = 'HKD'")),
              QStringList{QStringLiteral("0")});
}

// Shared by the three cases. It shows the values of the controls, USD, even though the statements
// act on HKD or EUR.
const QString kLog = QStringLiteral("tcurrencyinfo:(币种:USD,名称:美元,l_precision:2)");
const QString kTail =
    QStringLiteral("  delete tcurrencyrate where vc_currency_source = 'HKD';    commit;  exception when "
                   "others then    rollback;    raise;  end; ");

// Flag 2 deletes the row, while 3 and 4 set its use flag to 0. In the cancel case the old key EUR
// takes precedence over the saved HKD, so HKD keeps flag 1. The log differs as well: the delete
// entry has no square brackets, and the modify entry adds the text from ChangeText.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReviewSaveTest,
    testing::Values(
        ReviewCase{{"DeleteEntryDeletesTheRows"},
                   "2",
                   "",
                   " begin  delete tcurrencyinfo where  vc_currency_no = 'HKD' ; " + kTail,
                   kLog,
                   {"EUR|欧元|2|1"}},
        ReviewCase{{"CancelEntryByTheOldKey"},
                   "4",
                   "VC_CURRENCY_NO:EUR",
                   " begin  update tcurrencyinfo    set c_use_flag='0'  where vc_currency_no = 'EUR'; " + kTail,
                   "[" + kLog + "]",
                   {"EUR|欧元|2|0", "HKD|港币|3|1"}},
        ReviewCase{{"ModifyEntryListsTheQueuedChanges"},
                   "3",
                   "",
                   " begin  update tcurrencyinfo    set c_use_flag='0'  where  vc_currency_no = 'HKD' ; " + kTail,
                   "[" + kLog + ",操作记录:(t0 vc_currency_no = 'HKD')]",
                   {"EUR|欧元|2|1", "HKD|港币|3|0"}}),
    byLabel);

// The first pair is good, but the name in the second, 1=1 or vc_currency_name, is no key column.
// The call throws as a whole and does not go on with the pair it could use.
TEST_F(SaveStatementsTest, RefusesAnOldKeyOutsideTheKeyColumns) {
    TSaveInputs in = inputs(5);
    in.CheckKeys = QStringLiteral("vc_currency_no:USD|1=1 or vc_currency_name:x");
    EXPECT_THROW(BuildSaveSQL({currencyTable()}, in), MavuError);
}

} // namespace
