#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "platform/middleware/ClsBase.h"

class QWidget;
class TADOConnection;
class TImportRunLog;
class TImportSource;
class TQMADOQuery;

namespace mavu::sql {
class Database;
}

/// The query facades of an import parser, all of one kind: middleware queries on a database name, or ADO
/// queries on one connection of a connection string.
class TParserQueries {
public:
    explicit TParserQueries(int count);
    ~TParserQueries();
    TParserQueries(const TParserQueries&) = delete;
    TParserQueries& operator=(const TParserQueries&) = delete;

    /// Frees the facades of an earlier call and creates new ones; false when they cannot be made.
    bool Create(bool useADO, const QString& connectionText);
    /// Raises "数据导入初始化失败" before Create.
    TQMADOQuery& Query(int index = 0) const;
    /// The database the queries run on: that of their middleware component, or their ADO connection.
    mavu::sql::Database& Database() const;
    void CloseAll();

private:
    int m_count;
    std::unique_ptr<TADOConnection> m_connection; ///< the ADO kind's connection
    std::vector<std::unique_ptr<TQMADOQuery>> m_queries;
};

/// What an import parser's run reads from and reports to, its source and its run log, and the windows that
/// show them: the configuration dialog and the progress form, or none.
class TParserViews {
public:
    virtual ~TParserViews() = default;
    virtual TImportSource& Source() = 0;
    virtual TImportRunLog& RunLog() = 0;
    /// Called once the parser is made: the views may stop its runs.
    virtual void Attach(TClsBase& /*parser*/) {}
    /// As TClsBase::ShowConfig; false without windows.
    virtual bool ShowConfig(TClsBase& /*parser*/, int /*mode*/) { return false; }
    virtual QWidget* ConfigWindow() { return nullptr; }
    virtual QWidget* ProgressWindow() { return nullptr; }
};

/// A parser's source (interface type "9" and its subtype) and run log without windows.
class TPlainParserViews : public TParserViews {
public:
    explicit TPlainParserViews(const QString& subtype);
    ~TPlainParserViews() override;

    TImportSource& Source() override { return *m_source; }
    TImportRunLog& RunLog() override { return *m_log; }

private:
    std::unique_ptr<TImportSource> m_source;
    std::unique_ptr<TImportRunLog> m_log;
};

/// What every import parser keeps besides its run: its source and run log with the windows showing them, and
/// its query facades.
class TParserBase : public TClsBase {
public:
    /// InitConnection makes `queryCount` query facades.
    TParserBase(QObject* owner, int queryCount, std::unique_ptr<TParserViews> views);
    ~TParserBase() override;

    /// Frees the query facades of an earlier call and makes new ones.
    bool InitConnection(const QString& connectionText) override;
    bool ShowConfig(int mode) override;
    /// The source's path resolved for the business and the last initialisation date.
    void GetFilePath(QString& path) override;
    QWidget* GetConfigForm() override;
    QWidget* GetProgressForm() override;

    TImportSource& Source() const { return m_views->Source(); }
    TImportRunLog& RunLog() const { return m_views->RunLog(); }
    /// A query facade (0 the main one); InitConnection creates them.
    TQMADOQuery& Query(int index = 0) const { return m_queries.Query(index); }
    /// The database the queries run on: that of their middleware component, or their ADO connection.
    mavu::sql::Database& Database() const { return m_queries.Database(); }

protected:
    TParserViews& Views() const { return *m_views; }
    void CloseQueries() { m_queries.CloseAll(); }

private:
    std::unique_ptr<TParserViews> m_views;
    TParserQueries m_queries;
};
