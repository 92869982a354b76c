// Which database mavusql opens, and which files it refuses.

#include <QDir>

#include "tests/apps/mavusql/ShellFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

struct NotADatabaseCase : testsupport::LabelledCase {
    QByteArray contents;
    // Stands between the path and the hint about --init in the message. The test compares the
    // whole text, so a new wording in the program has to be made here too.
    const char* reason;
};

class NotADatabaseTest : public ShellFixture, public testing::WithParamInterface<NotADatabaseCase> {};

TEST_P(NotADatabaseTest, IsRefusedAndLeftAsItWas) {
    const QString path = m_dir.filePath(QStringLiteral("not.db"));
    ASSERT_TRUE(testsupport::writeFile(path, GetParam().contents));
    // Listed once the file is written and again after the run, so a side file that the refused
    // open leaves in the folder fails the test.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const Run run = mavusql({QStringLiteral("--db"), path, QStringLiteral("-e"), QStringLiteral("select 1 from dual")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mavusql: " + path.toStdString() + " is not a mavu database: " + GetParam().reason +
                           " (mavusql --init creates one)\n");
    // SQLite takes a file of zero bytes for a new, empty database, so an open that goes on to
    // write would show here as changed contents.
    EXPECT_EQ(testsupport::fileBytes(path), GetParam().contents);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before);
}

INSTANTIATE_TEST_SUITE_P(Files, NotADatabaseTest,
                         testing::Values(NotADatabaseCase{{"Empty"}, QByteArray(), "the file is empty"},
                                         NotADatabaseCase{
                                             {"Text"}, QByteArray("select 1 from dual;\n"), "file is not a database"}),
                         testsupport::byLabel);

using OpenTest = ShellFixture;

TEST_F(OpenTest, ADatabaseWithoutTheSchemaIsRefused) {
    const QString path = m_dir.filePath(QStringLiteral("other.db"));
    // The Database is a temporary that ends with this statement, so the test holds no connection
    // of its own when mavusql opens the file.
    mavu::sql::Database(path).executeScript("create table tother (l_x number(10));");
    const Run run = mavusql({QStringLiteral("--db"), path, QStringLiteral("-e"), QStringLiteral("select 1 from dual")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("it has no table tsysteminfo"), std::string::npos) << run.err;
}

struct PathCase : testsupport::LabelledCase {
    const char* option;      ///< "--db", or nullptr for MAVU_DB
    const char* environment; ///< MAVU_DB; nullptr for none
};

class DatabasePathTest : public ShellFixture, public testing::WithParamInterface<PathCase> {};

TEST_P(DatabasePathTest, ARelativePathIsTakenFromTheCurrentDirectory) {
    MAVU_SQLITE_ONLY("the database is a file named by a path");
    const PathCase& c = GetParam();
    // MAVU_DB is already taken out here, so a case without one runs with it unset, whatever the
    // shell that started the tests has.
    QProcessEnvironment env = environment();
    if (c.environment)
        env.insert(QStringLiteral("MAVU_DB"), QString::fromUtf8(c.environment));
    QStringList arguments{QStringLiteral("-e"), QStringLiteral("select l_init_date from tsysteminfo")};
    if (c.option)
        arguments << QStringLiteral("--db") << QString::fromUtf8(c.option);
    // Called directly because onDatabase would put its own --db in front. The process starts in
    // m_dir, so "mavu.db" is the file SetUp made.
    const Run run = mavusql(arguments, {}, env);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The business date comes from the base seed, so it shows that the seeded database was opened
    // and not a new one beside it.
    EXPECT_EQ(run.out, "l_init_date\n20261224\n");
}

// The fixture makes no folder "sub", so that path opens only if ".." is folded as text. In the
// last case MAVU_DB names a file that does not exist, so success means --db went first.
INSTANTIATE_TEST_SUITE_P(Paths, DatabasePathTest,
                         testing::Values(PathCase{{"MavuDb"}, nullptr, "mavu.db"},
                                         PathCase{{"MavuDbThroughAFolder"}, nullptr, "sub/../mavu.db"},
                                         PathCase{{"DbOption"}, "mavu.db", nullptr},
                                         PathCase{{"DbOptionBeforeMavuDb"}, "mavu.db", "/nonexistent/x.db"}),
                         testsupport::byLabel);

// The default environment has no MAVU_DB. Where the database is a file, mavu.db lies in the
// current directory, and still it is not picked up unasked.
TEST_F(OpenTest, WithoutADatabaseItSaysHowToNameOne) {
    const Run run = mavusql({QStringLiteral("-e"), QStringLiteral("select 1 from dual")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "mavusql: no database: give --db FILE or set MAVU_DB\n");
}

} // namespace

namespace {

class PrintTest : public ShellFixture {};

// The printed schema and rows need no database; a dialect or seed it lacks is refused.
TEST_F(PrintTest, ADialectOrSeedItLacksIsRefused) {
    const Run dialect = mavusql({QStringLiteral("--print-schema"), QStringLiteral("oracle")});
    EXPECT_EQ(dialect.exitCode, 1);
    EXPECT_EQ(dialect.err, "mavusql: --print-schema knows the dialect postgres only\n");
    EXPECT_EQ(dialect.out, "");
    const Run seed = mavusql({QStringLiteral("--print-seed"), QStringLiteral("nosuch")});
    EXPECT_EQ(seed.exitCode, 1);
    // The expected path is built with the helper that finds the schema files for the tests, so the
    // message must name the missing seed by that same full path.
    EXPECT_EQ(seed.err, "mavusql: " + testsupport::schemaFile(QStringLiteral("seed/nosuch.sql")).toStdString() +
                            " does not exist\n");
}

} // namespace
