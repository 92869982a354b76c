// The schema and the seeds on the server hold what the engine holds; text lengths count GBK bytes.
#include <map>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "tests/platform/sql/postgres/PostgresTest.h"

namespace mavu::test {

namespace {

using RowCounts = std::map<std::string, int64_t>;

std::string readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

/// The engine's database in `dir` after the schema's files, the base seed and the named seed (none: the base
/// seed alone), in a transaction that is never committed.
std::unique_ptr<sql::Database> loadedEngine(const QTemporaryDir& dir, const QString& seed) {
    auto db = std::make_unique<sql::Database>(dir.filePath(QStringLiteral("engine.db")));
    const QDir schema(QStringLiteral(MAVU_SCHEMA_DIR));
    QStringList scripts;
    for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        scripts << schema.filePath(name);
    scripts << schema.filePath(QStringLiteral("seed/base.sql"));
    if (!seed.isEmpty())
        scripts << schema.filePath(QStringLiteral("seed/%1.sql").arg(seed));
    db->begin();
    for (const QString& script : scripts)
        db->executeScript(readAll(script));
    return db;
}

/// The rows of every table and view of the server, and of the same tables in the engine. Every table of the
/// engine's dictionary is one of the server's.
struct Rows {
    RowCounts server, engine;
};

Rows rowsOnBoth(PgClient& pg, sql::Database& engine) {
    Rows rows;
    for (const auto& row :
         pg.rows("SELECT table_name FROM information_schema.tables WHERE table_schema = 'public' ORDER BY 1"))
        rows.server[row[0]] = std::stoll(pg.value("SELECT count(*) FROM \"" + row[0] + "\""));
    const sql::ResultSet dictionary = engine.query("select distinct lower(table_name) from user_tab_columns");
    for (size_t r = 0; r < dictionary.rowCount(); ++r)
        EXPECT_TRUE(rows.server.count(std::string(dictionary.text(r, 0)))) << dictionary.text(r, 0);
    for (const auto& [table, count] : rows.server)
        rows.engine[table] = engine.query("select count(*) from " + table).integer(0, 0);
    return rows;
}

/// What mavusql prints of a seed for the server.
std::string printedSeed(const QString& seed) {
    QProcess mavusql;
    mavusql.start(QStringLiteral(MAVUSQL), {QStringLiteral("--print-seed"), seed});
    EXPECT_TRUE(mavusql.waitForFinished(-1));
    EXPECT_EQ(mavusql.exitCode(), 0) << mavusql.readAllStandardError().toStdString();
    return mavusql.readAllStandardOutput().toStdString();
}

class PostgresSchemaTest : public PostgresTest {};

TEST_F(PostgresSchemaTest, TheDatabaseHoldsTheSchemaAndTheBaseSeedAsTheEngineDoes) {
    const QTemporaryDir dir;
    const auto engine = loadedEngine(dir, QString());
    const Rows rows = rowsOnBoth(pg(), *engine);
    EXPECT_EQ(rows.server, rows.engine);
    EXPECT_GT(rows.server.at("tsysparameter"), 0);
    // Each sequence hands out the engine's first values (a sequence moves on whatever the transaction does).
    const auto sequences = pg().rows("SELECT sequence_name FROM information_schema.sequences ORDER BY 1");
    EXPECT_GT(sequences.size(), 10u);
    for (const auto& sequence : sequences)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(pg().value("SELECT nextval('" + sequence[0] + "')"),
                      engine->query("select " + sequence[0] + ".nextval from dual").value(0, 0).toText())
                << sequence[0];
}

// The base seed loaded into the database when the server was made (with-postgres stops at an error).
TEST_F(PostgresSchemaTest, TheDemoSeedLoadsWithoutErrorAndHoldsTheEnginesRows) {
    const QString demo = QStringLiteral("demo");
    ASSERT_EQ(pg().run(printedSeed(demo)), "");
    const QTemporaryDir dir;
    const Rows rows = rowsOnBoth(pg(), *loadedEngine(dir, demo));
    EXPECT_EQ(rows.server, rows.engine);
    // A date with its time, exact decimals and Chinese text arrive as the seed writes them.
    expectValues(pg(),
                 {
                     {"SELECT d_datetime FROM tmailsendtemplate WHERE l_template_id = 1", "2026-12-01 09:30:00"},
                     {"SELECT vc_template_name FROM tmailsendtemplate WHERE l_template_id = 1", "高盛FIX订单通知"},
                     {"SELECT en_bid_price FROM tcurrencyrate WHERE l_date = 20261218 AND l_set_no = 0 AND "
                      "vc_currency_source = 'USD' AND vc_currency_target = 'CNY'",
                      "7.037900000000"},
                     {"SELECT en_ask_price FROM tcurrencyrate WHERE l_date = 20261218 AND l_set_no = 0 AND "
                      "vc_currency_source = 'CNY' AND vc_currency_target = 'USD'",
                      "0.142100000000"},
                 });
}

/// What the server answers to a statement: its message (empty when it succeeded) and its SQLSTATE.
struct Outcome {
    std::string message, state;
};

/// Inserts one value into a column of tlen in a savepoint.
Outcome insertText(PgClient& pg, const std::string& column, const std::string& value) {
    EXPECT_EQ(pg.run("SAVEPOINT one"), "");
    Outcome outcome;
    outcome.message = pg.run("INSERT INTO tlen (" + column + ") VALUES ('" + value + "')");
    outcome.state = pg.state();
    EXPECT_EQ(pg.run(outcome.message.empty() ? "RELEASE SAVEPOINT one" : "ROLLBACK TO SAVEPOINT one"), "");
    return outcome;
}

TEST_F(PostgresSchemaTest, ColumnsTakeTheirDefaults) {
    createFixture("create table tdefault (l_id number(10) not null, c_flag char(1) default ' ' not null, en_rate "
                  "number(15,2) default -1, vc_currency varchar2(3) default 'CNY', d_made date default sysdate, "
                  "vc_note varchar2(4) default '');");
    ASSERT_EQ(pg().run("INSERT INTO tdefault (l_id) VALUES (1)"), "");
    expectValues(pg(), {
                           {"SELECT c_flag FROM tdefault", " "},
                           {"SELECT en_rate FROM tdefault", "-1.00"},
                           {"SELECT vc_currency FROM tdefault", "CNY"},
                           {"SELECT d_made = localtimestamp(0) FROM tdefault", "true"},
                           {"SELECT vc_note FROM tdefault", "NULL"},
                       });
}

constexpr const char* kLengthTable = "create table tlen (vc_code varchar2(4), c_flag char(1));";

TEST_F(PostgresSchemaTest, TextLongerThanItsColumnInGbkBytesRaisesOra12899) {
    createFixture(kLengthTable);
    const std::string codeError = R"(ORA-12899: value too large for column "TLEN"."VC_CODE" )";
    struct Case {
        std::string column, value, error;
    };
    const std::vector<Case> cases = {
        {"vc_code", "ab¥", ""}, // a sign GBK cannot encode counts two bytes: exactly 4
        {"vc_code", "中文", ""},
        {"vc_code", "€abc", ""}, // the euro sign is one byte
        {"vc_code", "abc中", codeError + "(actual: 5, maximum: 4)"},
        {"vc_code", "£¥a", codeError + "(actual: 5, maximum: 4)"},
        {"c_flag", "中", R"(ORA-12899: value too large for column "TLEN"."C_FLAG" (actual: 2, maximum: 1))"},
        {"c_flag", " ", ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = insertText(pg(), c.column, c.value);
        EXPECT_EQ(outcome.message, c.error) << c.value;
        EXPECT_EQ(outcome.state, c.error.empty() ? "00000" : "22001") << c.value;
    }
    // More characters than the length: the type refuses the value first, in the same state.
    const Outcome characters = insertText(pg(), "vc_code", "abcde");
    EXPECT_NE(characters.message, "");
    EXPECT_EQ(characters.state, "22001");
    // A blank flag stays a blank, one character long.
    expectValues(pg(), {{"SELECT c_flag || 'x' FROM tlen WHERE c_flag IS NOT NULL", " x"},
                        {"SELECT length(c_flag) FROM tlen WHERE c_flag IS NOT NULL", "1"}});
    // The schema's own columns check their length too.
    EXPECT_EQ(pg().run("UPDATE tsysteminfo SET vc_version = repeat('中', 33)"),
              R"(ORA-12899: value too large for column "TSYSTEMINFO"."VC_VERSION" (actual: 66, maximum: 64))");
}

TEST_F(PostgresSchemaTest, TheEngineRaisesTheSameOra12899) {
    const QTemporaryDir dir;
    sql::Database db(dir.filePath(QStringLiteral("length.db")));
    db.execute(kLengthTable);
    createFixture(kLengthTable);
    for (const std::string& value : {std::string("abc中"), std::string("中文中")}) {
        try {
            db.execute("insert into tlen (vc_code) values ('" + value + "')");
            ADD_FAILURE() << value << " was stored";
        } catch (const sql::SqlError& e) {
            EXPECT_EQ(insertText(pg(), "vc_code", value).message, e.what()) << value;
        }
    }
}

} // namespace

} // namespace mavu::test
