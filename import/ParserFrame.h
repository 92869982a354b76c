#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/middleware/ClsBase.h"

class TADOConnection;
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

/// Makes a parser's configuration dialog in a mode (1 modal, 0 modeless).
using TConfigFactory = std::function<std::unique_ptr<TQmImportDataConfigform>(std::uint8_t mode)>;

/// What every import parser keeps besides its run: the configuration dialog (interface type "9" and the
/// parser's subtype), the progress form and the query facades.
class TParserFrame : public TClsBase {
public:
    /// `createConfig` and `progress` give the parser's own dialogs (the base ones when empty); InitConnection
    /// makes `queryCount` query facades.
    TParserFrame(QObject* owner, const QString& subtype, int queryCount, TConfigFactory createConfig,
                 std::unique_ptr<TQmImportDataProgressFrm> progress);
    ~TParserFrame() override;

    /// Frees the query facades of an earlier call and makes new ones.
    bool InitConnection(const QString& connectionText) override;
    /// Mode 1: a new modal dialog, prepared and shown; true on OK. Mode 0 answering the host's command 1001:
    /// the dialog (made when there is none) shown modally over the host's main window, which is disabled
    /// meanwhile; false. Mode 0 otherwise: asks the host (message 1231 with 1001) to show it; false. Other
    /// modes: false.
    bool ShowConfig(int mode) override;
    /// The dialog's path resolved for the business and the last initialisation date.
    void GetFilePath(QString& path) override;
    QWidget* GetConfigForm() override;
    QWidget* GetProgressForm() override;

    TQmImportDataConfigform& ConfigForm() const { return *m_config; }
    TQmImportDataProgressFrm& ProgressForm() const { return *m_progress; }
    /// A query facade (0 the main one); InitConnection creates them.
    TQMADOQuery& Query(int index = 0) const { return m_queries.Query(index); }
    /// The database the queries run on: that of their middleware component, or their ADO connection.
    mavu::sql::Database& Database() const { return m_queries.Database(); }

protected:
    /// The configuration dialog of mode 1 before it shows.
    virtual void PrepareConfig(TQmImportDataConfigform& config);
    void CloseQueries() { m_queries.CloseAll(); }

private:
    void showConfigOverHost();

    QString m_subtype;
    TConfigFactory m_createConfig;
    std::unique_ptr<TQmImportDataConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
    TParserQueries m_queries;
};
