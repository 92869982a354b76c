// mavusql [--db DATABASE] [-e SQL | -f FILE] [--translate [--dialect DIALECT]] [--init [--seed NAME] [--grant ROLE]]
// [--tables] [--timeout SECONDS] mavusql --print-schema postgres | --print-seed NAME

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "apps/mavusql/Install.h"
#include "apps/mavusql/Interrupt.h"
#include "apps/mavusql/Output.h"
#include "apps/mavusql/Postgres.h"
#include "apps/mavusql/Script.h"
#include "platform/dataset/QMDataBase.h"

using mavu::sql::Database;
using mavu::sql::SqlError;

namespace {

/// Statements from standard input: a script when it is piped in, a prompt on a terminal.
bool runStandardInput(Database& db) {
    // A session on a terminal counts as successful whatever failed in it, because failures were
    // reported as they happened. A piped script passes its result on to the exit status.
    if (isatty(STDIN_FILENO)) {
        mavusql::runTerminal(db);
        return true;
    }
    // The input is read to its end before the first statement runs, so a program feeding the pipe
    // sees no effect until it closes it.
    const std::string script(std::istreambuf_iterator<char>(std::cin), {});
    return mavusql::runScript(db, script);
}

} // namespace

// Works in a fixed order: the print modes, which need no database, then the checks of the options,
// then --init, and last the work on the opened database. Errors are thrown from wherever they
// arise and turned into a message and exit status 1 at the end.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs Oracle-dialect SQL on a mavu database. Without -e, -f, --init or --tables it reads statements "
        "from standard input: a script when piped in, a prompt on a terminal.\n"
        "Each statement or PL/SQL block runs in its own transaction and commits when it succeeds; a block's "
        "commit; commits its work so far, as in Oracle. A script stops at the first statement that fails, "
        "naming its line; what ran before it stays committed. Rows changed are reported on standard error."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        QStringLiteral("Database file, or a PostgreSQL server's libpq connection string such as service=mavu or "
                       "\"host=... dbname=...\" (default $MAVU_DB); a relative path is taken from the current "
                       "directory. A server's password comes from ~/.pgpass, PGPASSFILE or a service file, never "
                       "from the connection string."),
        QStringLiteral("DATABASE"));
    const QCommandLineOption execOption(QStringLiteral("e"), QStringLiteral("Run one statement or block."),
                                        QStringLiteral("SQL"));
    const QCommandLineOption fileOption(QStringLiteral("f"), QStringLiteral("Run a script file."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption translateOption(QStringLiteral("translate"),
                                             QStringLiteral("Print the SQLite text of -e instead of running it."));
    const QCommandLineOption dialectOption(
        QStringLiteral("dialect"),
        QStringLiteral("With --translate: print the text of DIALECT (sqlite, the default, or postgres)."),
        QStringLiteral("DIALECT"));
    // The minimum length is filled in from the constant, so the help text follows when it changes.
    const QCommandLineOption initOption(
        QStringLiteral("init"),
        QStringLiteral("Create a new database from the schema directory, readable by its owner only, or fill an "
                       "empty database of a PostgreSQL server. Its administrator's password (at least %1 "
                       "characters) comes from MAVU_PASSWORD or the terminal; the demo seed brings its own.")
            .arg(mavusql::kMinimumPasswordLength));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), QStringLiteral("Also load schema/seed/NAME.sql (base, the default: none more)."),
        QStringLiteral("NAME"));
    const QCommandLineOption grantOption(
        QStringLiteral("grant"),
        QStringLiteral("With --init on a server: let the existing role ROLE, the host's, read and write the "
                       "installation's tables and sequences and call its functions, those made later too."),
        QStringLiteral("ROLE"));
    const QCommandLineOption tablesOption(QStringLiteral("tables"), QStringLiteral("List tables with row counts."));
    const QCommandLineOption timeoutOption(
        QStringLiteral("timeout"),
        QStringLiteral("Stop each statement or block still running after SECONDS with ORA-01013, its work rolled "
                       "back (a script's set timeout changes it)."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption printSchemaOption(
        QStringLiteral("print-schema"),
        QStringLiteral("Print the schema for a database server of DIALECT (postgres): its function library and "
                       "tables, indexes, sequences and views."),
        QStringLiteral("DIALECT"));
    const QCommandLineOption printSeedOption(
        QStringLiteral("print-seed"),
        QStringLiteral("Print the rows of every table after the base seed and schema/seed/NAME.sql (base: the base "
                       "seed alone) for a PostgreSQL server holding the printed schema: each table is emptied, "
                       "then filled."),
        QStringLiteral("NAME"));
    parser.addOptions({dbOption, execOption, fileOption, translateOption, dialectOption, initOption, seedOption,
                       grantOption, tablesOption, timeoutOption, printSchemaOption, printSeedOption});
    // For --help, an unknown option or an option without its value this call prints a message and
    // ends the process itself, so the code below sees a well-formed command line.
    parser.process(app);

    try {
        // Handled before the path is looked up, so these modes work without --db or MAVU_DB. Given
        // together, the schema is printed before the seed, the order in which a server needs them.
        // The other options are not looked at here.
        if (parser.isSet(printSchemaOption) || parser.isSet(printSeedOption)) {
            if (parser.isSet(printSchemaOption) && parser.value(printSchemaOption) != QLatin1String("postgres"))
                throw SqlError(QStringLiteral("--print-schema knows the dialect postgres only"));
            if (parser.isSet(printSchemaOption))
                mavusql::printPostgresSchema();
            if (parser.isSet(printSeedOption))
                mavusql::printPostgresSeed(parser.value(printSeedOption));
            return 0;
        }
        // An explicit --db wins over the environment, even when its value is empty; that ends in
        // the error below and does not fall back to MAVU_DB.
        const QString path = parser.isSet(dbOption) ? parser.value(dbOption) : TQMDataBase::environmentFileName();
        if (path.isEmpty())
            throw SqlError(QStringLiteral("no database: give --db FILE or set MAVU_DB"));
        // The combinations are checked before --init runs, so a mistyped command line fails before
        // a database has been created or filled.
        if (parser.isSet(execOption) && parser.isSet(fileOption))
            throw SqlError(QStringLiteral("-e and -f exclude each other"));
        if (parser.isSet(translateOption) && !parser.isSet(execOption))
            throw SqlError(QStringLiteral("--translate needs -e"));
        // The default makes the check of known names below pass when --dialect is absent. That the
        // option came without --translate is tested with isSet, since the value alone cannot tell.
        const QString dialect = parser.isSet(dialectOption) ? parser.value(dialectOption) : QStringLiteral("sqlite");
        if (parser.isSet(dialectOption) && !parser.isSet(translateOption))
            throw SqlError(QStringLiteral("--dialect needs --translate"));
        if (dialect != QLatin1String("sqlite") && dialect != QLatin1String("postgres"))
            throw SqlError(QStringLiteral("--dialect knows sqlite and postgres only"));
        if (parser.isSet(seedOption) && !parser.isSet(initOption))
            throw SqlError(QStringLiteral("--seed needs --init"));
        if (parser.isSet(grantOption) && !parser.isSet(initOption))
            throw SqlError(QStringLiteral("--grant needs --init"));
        // Starts as true so that a missing --timeout passes with 0, no bound. toUInt clears it for
        // text such as "-5", "1.5" or "abc", which is then refused and not taken as 0.
        bool timeoutGiven = true;
        const uint timeout = parser.isSet(timeoutOption) ? parser.value(timeoutOption).toUInt(&timeoutGiven) : 0;
        if (!timeoutGiven || timeout > 86400)
            throw SqlError(QStringLiteral("--timeout takes a number of seconds up to 86400"));
        // Runs before the database is opened below, on the same path, so --init can be combined
        // with -e, -f or --tables to work on the new installation at once. A --seed or --grant not
        // given arrives as an empty string.
        if (parser.isSet(initOption))
            mavusql::initDatabase(path, parser.value(seedOption), parser.value(grantOption));

        mavu::sql::OpenOptions options;
        options.installation = true;
        Database db(path, options);
        // The limit of 86400 seconds keeps this in an int: 86400 * 1000 is 86,400,000
        // milliseconds. It is set before any statement of the user runs, and a script can change
        // it later.
        db.setStatementTimeout(int(timeout) * 1000);
        bool ok = true;
        if (parser.isSet(execOption)) {
            const std::string sql = parser.value(execOption).toStdString();
            // Declared after db and inside this block, so it is destroyed before the database it
            // refers to.
            const mavusql::InterruptOnCtrlC interrupts(db, false);
            // Translation goes through the opened database too, so --translate also needs a path
            // that opens. A newline is added because the result is bare text.
            if (parser.isSet(translateOption))
                mavusql::print((dialect == QLatin1String("postgres") ? db.translateForServer(sql) : db.translate(sql)) +
                               "\n");
            else
                mavusql::runStatement(db, sql);
        }
        // A script that fails returns false and does not throw, so --tables still lists the tables
        // afterwards and the exit status is 1 all the same.
        if (parser.isSet(fileOption))
            ok = mavusql::runScript(db, mavusql::readFile(parser.value(fileOption)));
        if (parser.isSet(tablesOption))
            mavusql::printTables(db);
        // Standard input is read only when no option has given work to do. Without the test for
        // --init, creating a database from a terminal would end in a prompt, and from another
        // program it could wait for input.
        if (!parser.isSet(execOption) && !parser.isSet(fileOption) && !parser.isSet(initOption) &&
            !parser.isSet(tablesOption))
            ok = runStandardInput(db);
        // ok can turn false only through a script, from -f or piped in. A failing -e statement
        // throws and gets its status below.
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // Taking std::exception and not just SqlError also turns errors of the standard library
        // into a message and status 1, where they would otherwise terminate the process.
        mavusql::printError(std::string("mavusql: ") + e.what());
        return 1;
    }
}
