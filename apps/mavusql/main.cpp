// mavusql [--db FILE] [-e SQL | -f FILE] [--translate] [--init [--seed NAME]] [--tables]

#include <cstdio>
#include <iostream>

#include <string>
#include <termios.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/PasswordHash.h"
#include "platform/sql/Database.h"

using mavu::sql::Binds;
using mavu::sql::Database;
using mavu::sql::ResultSet;
using mavu::sql::SqlError;

namespace {

void print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
}

/// A header line of column names, then one tab-separated line per row; NULL prints as nothing.
void printRows(const ResultSet& rows) {
    if (rows.columnCount() == 0)
        return;
    std::string line;
    for (size_t c = 0; c < rows.columnCount(); ++c)
        line += (c ? "\t" : "") + rows.columns()[c].name;
    print(line + "\n");
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        line.clear();
        for (size_t c = 0; c < rows.columnCount(); ++c)
            line += (c ? "\t" : "") + rows.value(r, c).toText();
        print(line + "\n");
    }
}

std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SqlError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll().toStdString();
}

QString schemaDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("MAVU_SCHEMA_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(MAVU_SCHEMA_DIR) : fromEnvironment;
}

/// The schema's files in name order, then the base seed, then the named seed.
QStringList initScripts(const QString& seed) {
    const QDir dir(schemaDirectory());
    if (!dir.exists())
        throw SqlError(QStringLiteral("schema directory %1 does not exist").arg(dir.path()));
    QStringList scripts;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        scripts << dir.filePath(name);
    scripts << dir.filePath(QStringLiteral("seed/base.sql"));
    if (!seed.isEmpty())
        scripts << dir.filePath(QStringLiteral("seed/%1.sql").arg(seed));
    return scripts;
}

void removeDatabaseFiles(const QString& path) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

/// The administrator's password of a new installation: MAVU_PASSWORD, else asked on the terminal
/// without echo. There is no default.
QString administratorPassword() {
    QString password = qEnvironmentVariable("MAVU_PASSWORD");
    if (password.isEmpty() && isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "password of the administrator (operator 1): ");
        termios saved{};
        tcgetattr(STDIN_FILENO, &saved);
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        std::string line;
        std::getline(std::cin, line);
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
        password = QString::fromStdString(line);
    }
    if (password.isEmpty())
        throw SqlError(QStringLiteral("a new installation needs the administrator's password: set MAVU_PASSWORD "
                                      "or run on a terminal"));
    return password;
}

/// Operator 1, the administrator, who must change the password at the first login.
void addAdministrator(Database& db, const QString& password) {
    Binds binds;
    binds.set("password", mavu::sql::textValue(mavu::hashPassword(password)));
    db.execute("insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, vc_password, "
               "c_operator_status, c_isadmin, c_force_chg_password, l_org_id, l_register_date) "
               "values (1, '系统管理员', '1', :password, '1', '1', '1', 0, sf_init_date)",
               &binds);
}

/// Creates the database; a failed creation leaves no file behind, so that it can be retried.
/// Without the demo seed, which brings its own, the administrator is created with a password given now.
void initDatabase(const QString& path, const QString& seed) {
    if (QFileInfo::exists(path))
        throw SqlError(QStringLiteral("%1 already exists; --init creates a new database").arg(path));
    const QStringList scripts = initScripts(seed);
    const QString password = seed == QLatin1String("demo") ? QString() : administratorPassword();
    try {
        Database db(path);
        db.begin();
        for (const QString& script : scripts)
            db.executeScript(readFile(script));
        if (!password.isEmpty())
            addAdministrator(db, password);
        db.commit();
    } catch (...) {
        removeDatabaseFiles(path);
        throw;
    }
}

void printTables(Database& db) {
    const ResultSet tables =
        db.query("select name from sqlite_schema where type = 'table' and substr(name, 1, 7) <> 'sqlite_' "
                 "and substr(name, 1, 5) <> 'mavu_' order by name");
    print("TABLE_NAME\tROWS\n");
    for (size_t r = 0; r < tables.rowCount(); ++r) {
        const std::string name(tables.text(r, 0));
        std::string quoted = "\"";
        for (const char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        const ResultSet count = db.query("select count(*) from " + quoted + "\"");
        print(name + "\t" + std::to_string(count.integer(0, 0)) + "\n");
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs SQL on a mavu database."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("Database file (default $MAVU_DB)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption execOption(QStringLiteral("e"), QStringLiteral("Run one statement or block."),
                                        QStringLiteral("SQL"));
    const QCommandLineOption fileOption(QStringLiteral("f"), QStringLiteral("Run a script file."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption translateOption(QStringLiteral("translate"),
                                             QStringLiteral("Print the SQLite text of -e instead of running it."));
    const QCommandLineOption initOption(QStringLiteral("init"),
                                        QStringLiteral("Create a new database from the schema directory."));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Also load schema/seed/NAME.sql."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption tablesOption(QStringLiteral("tables"), QStringLiteral("List tables with row counts."));
    parser.addOptions({dbOption, execOption, fileOption, translateOption, initOption, seedOption, tablesOption});
    parser.process(app);

    try {
        const QString path = parser.isSet(dbOption) ? parser.value(dbOption) : qEnvironmentVariable("MAVU_DB");
        if (path.isEmpty())
            throw SqlError(QStringLiteral("no database: give --db FILE or set MAVU_DB"));
        if (parser.isSet(execOption) && parser.isSet(fileOption))
            throw SqlError(QStringLiteral("-e and -f exclude each other"));
        if (parser.isSet(translateOption) && !parser.isSet(execOption))
            throw SqlError(QStringLiteral("--translate needs -e"));
        if (parser.isSet(seedOption) && !parser.isSet(initOption))
            throw SqlError(QStringLiteral("--seed needs --init"));
        if (parser.isSet(initOption))
            initDatabase(path, parser.value(seedOption));

        mavu::sql::OpenOptions options;
        options.create = false;
        Database db(path, options);
        if (parser.isSet(execOption)) {
            const std::string sql = parser.value(execOption).toStdString();
            if (parser.isSet(translateOption)) {
                print(db.translate(sql) + "\n");
            } else {
                printRows(db.run(sql));
            }
        }
        if (parser.isSet(fileOption))
            db.executeScript(readFile(parser.value(fileOption)));
        if (parser.isSet(tablesOption))
            printTables(db);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mavusql: %s\n", e.what());
        return 1;
    }
    return 0;
}
