#include "apps/mavusql/Install.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "apps/mavusql/Postgres.h"
#include "apps/mavusql/Script.h"
#include "platform/base/PasswordHash.h"
#include "platform/sql/Database.h"

namespace mavusql {

using mavu::sql::Binds;
using mavu::sql::Database;
using mavu::sql::SqlError;

namespace {

QString schemaDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("MAVU_SCHEMA_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(MAVU_SCHEMA_DIR) : fromEnvironment;
}

QDir existingSchemaDirectory() {
    const QDir dir(schemaDirectory());
    if (!dir.exists())
        throw SqlError(QStringLiteral("schema directory %1 does not exist").arg(dir.path()));
    return dir;
}

} // namespace

QStringList schemaScripts() {
    const QDir dir = existingSchemaDirectory();
    QStringList scripts;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        scripts << dir.filePath(name);
    return scripts;
}

QStringList initScripts(const QString& seed) {
    const QDir dir = existingSchemaDirectory();
    QStringList scripts = schemaScripts();
    scripts << dir.filePath(QStringLiteral("seed/base.sql"));
    if (!seed.isEmpty())
        scripts << dir.filePath(QStringLiteral("seed/%1.sql").arg(seed));
    for (const QString& script : scripts)
        if (!QFileInfo(script).isFile())
            throw SqlError(QStringLiteral("%1 does not exist").arg(script));
    return scripts;
}

namespace {

SqlError systemError(const QString& what, const QString& path) {
    return SqlError(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

/// The empty file, made for its owner alone: the mode is set after creation, past the umask.
void createPrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw systemError(QStringLiteral("cannot create"), path);
    const bool privateMode = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    if (!privateMode) {
        const SqlError failure = systemError(QStringLiteral("cannot restrict the mode of"), path);
        QFile::remove(path);
        throw failure;
    }
}

/// The administrator's password of a new installation: MAVU_PASSWORD, else asked on the terminal
/// without echo. There is no default.
QString administratorPassword() {
    QString password = qEnvironmentVariable("MAVU_PASSWORD");
    if (password.isEmpty() && isatty(STDIN_FILENO)) {
        std::fprintf(stderr,
                     "password of the administrator (operator 1, at least %d characters): ", kMinimumPasswordLength);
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
    if (password.toUcs4().size() < kMinimumPasswordLength)
        throw SqlError(QStringLiteral("the administrator's password is too short: it needs at least %1 characters")
                           .arg(kMinimumPasswordLength));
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

/// A role name as a quoted identifier: it goes into GRANT statements, which take no parameters.
std::string quotedIdentifier(const QString& name) {
    std::string quoted = "\"";
    for (const char c : name.toStdString())
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

/// A catalog query with at most one text parameter, stepped to its one row.
mavu::sql::NativeStatement catalogRow(Database& db, const std::string& sql, const std::string& parameter = {}) {
    mavu::sql::NativeStatement statement = db.prepareNative(sql);
    if (statement.parameterCount() > 0)
        statement.bindText(1, parameter);
    if (!statement.step())
        throw SqlError(QStringLiteral("the server's catalog gave no answer"));
    return statement;
}

/// The one-row answer of a catalog query with one text parameter, as an integer.
int64_t catalogCount(Database& db, const std::string& sql, const std::string& parameter = {}) {
    return catalogRow(db, sql, parameter).integer(0);
}

/// A cell of a catalog row as a text.
QString textOf(const mavu::sql::NativeStatement& row, size_t column) {
    const std::string_view text = row.text(column);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// Refuses a server's database that does not keep its texts as the embedded database does: in UTF-8, compared
/// and sorted by code point (the C collation, under which a LIKE prefix also finds its rows by an index).
void checkTextRules(Database& db, const QString& connection) {
    const mavu::sql::NativeStatement row =
        catalogRow(db, "SELECT pg_encoding_to_char(encoding), CASE WHEN datlocprovider = 'i' THEN 'ICU ' || "
                       "daticulocale ELSE datcollate END FROM pg_database WHERE datname = current_database()");
    const QString encoding = textOf(row, 0);
    const QString collation = textOf(row, 1);
    if (encoding != QLatin1String("UTF8") || (collation != QLatin1String("C") && collation != QLatin1String("POSIX")))
        throw SqlError(QStringLiteral("the database of %1 keeps its texts in %2 and sorts them by the collation %3; "
                                      "the installation needs UTF8 and C, as the embedded database sorts by code "
                                      "point: create it with createdb --encoding=UTF8 --locale=C --template=template0")
                           .arg(connection, encoding, collation));
}

/// Refuses a server's database that holds the mavu schema or a table in public or mavu, keeps its texts in
/// another way than the embedded database, or lacks the orafce extension that its user cannot create, and a role
/// that does not exist.
void checkEmptyServer(Database& db, const QString& connection, const QString& role) {
    const int64_t tables = catalogCount(db, "SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                            "c.relnamespace WHERE n.nspname IN ('public', 'mavu') AND c.relkind IN "
                                            "('r', 'p', 'v', 'm', 'f')");
    const bool mavuSchema = catalogCount(db, "SELECT count(*) FROM pg_namespace WHERE nspname = 'mavu'") > 0;
    if (tables > 0 || mavuSchema) {
        const QString held = tables > 0
                                 ? QStringLiteral("%1 tables or views in the schemas public and mavu").arg(tables)
                                 : QStringLiteral("it has the schema mavu");
        throw SqlError(QStringLiteral("the database of %1 is not empty (%2): --init fills an empty database")
                           .arg(connection, held));
    }
    checkTextRules(db, connection);
    if (catalogCount(db, "SELECT count(*) FROM pg_extension WHERE extname = 'orafce'") == 0 &&
        catalogCount(db, "SELECT count(*) FROM pg_roles WHERE rolname = current_user AND rolsuper") == 0)
        throw SqlError(QStringLiteral("the database of %1 has no orafce extension, which only a superuser can create: "
                                      "CREATE EXTENSION orafce in it as the server's administrator (postgres)")
                           .arg(connection));
    if (!role.isEmpty() &&
        catalogCount(db, "SELECT count(*) FROM pg_roles WHERE rolname = $1", role.toStdString()) == 0)
        throw SqlError(
            QStringLiteral("the role %1 does not exist on the server: create it first (createuser %1)").arg(role));
}

/// What the host's role needs of the installation: its rows, sequences and functions, now and those made later.
std::string grants(const QString& role) {
    const std::string to = " TO " + quotedIdentifier(role) + ";\n";
    return "GRANT USAGE ON SCHEMA public, mavu" + to +
           "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public, mavu" + to +
           "GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public, mavu" + to +
           "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA mavu" + to +
           "ALTER DEFAULT PRIVILEGES IN SCHEMA public, mavu GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES" + to +
           "ALTER DEFAULT PRIVILEGES IN SCHEMA public, mavu GRANT USAGE, SELECT ON SEQUENCES" + to +
           "ALTER DEFAULT PRIVILEGES IN SCHEMA mavu GRANT EXECUTE ON FUNCTIONS" + to;
}

/// Fills an empty server database in one transaction: nothing stays of a failed run.
void initServerDatabase(const QString& connection, const QString& seed, const QString& role) {
    Database db(connection);
    checkEmptyServer(db, connection, role);
    const std::string schema = postgresSchemaText();
    const std::string rows = postgresSeedText(seed);
    const QString password = seed == QLatin1String("demo") ? QString() : administratorPassword();
    // The schema's CREATE EXTENSION IF NOT EXISTS finds the extension the administrator made: no notice of it.
    db.executeNative("SET client_min_messages = warning");
    db.begin();
    db.executeNative(schema);
    db.executeNative(rows);
    if (!password.isEmpty())
        addAdministrator(db, password);
    if (!role.isEmpty())
        db.executeNative(grants(role));
    db.commit();
}

} // namespace

void initDatabase(const QString& path, const QString& named, const QString& role) {
    const QString seed = named == QLatin1String("base") ? QString() : named;
    if (Database::isServerConnection(path))
        return initServerDatabase(path, seed, role);
    if (!role.isEmpty())
        throw SqlError(QStringLiteral("--grant names a role of a PostgreSQL server; a database file has none"));
    if (QFileInfo::exists(path))
        throw SqlError(QStringLiteral("%1 already exists; --init creates a new database").arg(path));
    const QStringList scripts = initScripts(seed);
    const QString password = seed == QLatin1String("demo") ? QString() : administratorPassword();
    createPrivateFile(path);
    try {
        Database db(path);
        db.begin();
        for (const QString& script : scripts)
            db.executeScript(readFile(script));
        if (!password.isEmpty())
            addAdministrator(db, password);
        db.commit();
    } catch (...) {
        Database::remove(path);
        throw;
    }
}

} // namespace mavusql
