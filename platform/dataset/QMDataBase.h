#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "platform/sql/Database.h"

/// The name of the installation's database component, the one every middleware query of the
/// module binds to.
inline const QString kMainDatabaseName = QStringLiteral("Z92Database");

/// The middleware database component: a named connection to the installation's database file.
/// Queries find it by name (`TQMQuery::setDatabaseName`). Components on the same file share one
/// `mavu::sql::Database` per process, so that they never wait on each other's write lock.
///
/// The file is the one set with SetFileName, else the setting: the environment variable MAVU_DB
/// when set (a relative path is taken from the current directory, as the tools take their --db),
/// else key `Connection` (a PostgreSQL server's connection string, such as `service=mavu`) or else key `File`
/// of section `[Database]` in `mavuhost.ini` beside the executable, else `var/mavu.db`; these two, and a
/// relative SetFileName, are taken from the executable's folder. MAVU_DB and SetFileName may name a server too.
/// The file must be an installation's database: connecting never creates one, and refuses an
/// empty file or one without the schema, leaving it as it was.
class TQMDataBase : public QObject {
    Q_OBJECT
public:
    explicit TQMDataBase(QObject* owner = nullptr);
    ~TQMDataBase() override;

    void SetDataBaseName(const QString& name) { m_name = name; }
    QString GetDataBaseName() const { return m_name; }
    /// The database file; an empty path (the default) means the setting.
    void SetFileName(const QString& path) { m_fileName = path; }
    /// The file a connect opens.
    QString FileName() const;

    /// Connecting raises SqlError "初始化TUXEDO失败: ..." when the file cannot be opened.
    void setConnected(bool connected);
    bool Connected() const { return m_db != nullptr; }
    /// The connection; connects first when needed.
    mavu::sql::Database& database();

    /// The component of that name (case-insensitive), or nullptr.
    static TQMDataBase* find(const QString& name);
    /// The file the setting names (see the class comment).
    static QString settingFileName();
    /// MAVU_DB as givenFileName gives it; empty when unset.
    static QString environmentFileName();
    /// A database named on a command line or in MAVU_DB: a file's absolute path, a relative one taken from the
    /// current directory; a server's connection string as it stands.
    static QString givenFileName(const QString& given);

    /// Test hook: while `text` is not empty, every connect and every Open/ExecSQL of a query
    /// fails with SqlError(text).
    static void setConnectFailure(const QString& text);
    /// Raises the hook's error when it is set.
    static void checkConnectFailure();

private:
    QString m_name;
    QString m_fileName;
    std::shared_ptr<mavu::sql::Database> m_db;
};
