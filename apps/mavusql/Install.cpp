#include "apps/mavusql/Install.h"

#include <cerrno>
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

} // namespace

void initDatabase(const QString& path, const QString& seed) {
    if (Database::isServerConnection(path))
        throw SqlError(QStringLiteral("--init makes a database file; load a server's database with psql from "
                                      "mavusql --print-schema postgres and --print-seed base"));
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
