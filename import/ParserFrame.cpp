// What every import parser keeps besides its run: its query facades and its configuration dialog.
#include "import/ParserFrame.h"

#include <optional>

#include <QCoreApplication>

#include "common/QMADOQuery.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/HostEvents.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/ClsBase.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace {

/// The command of the host message (1231) that asks the host to show a parser's configuration.
constexpr int kConfigCommand = 1001;

/// Keeps a host window disabled, and a dialog over it, for a scope.
class HostWindowLock {
public:
    // The flags are read before the reparenting because QWidget::setParent replaces them. Passing
    // the same ones back keeps the dialog a window of its own instead of a child drawn inside the
    // host.
    HostWindowLock(QWidget* host, QDialog& dialog) : m_host(host), m_dialog(dialog), m_flags(dialog.windowFlags()) {
        m_dialog.setParent(host, m_flags);
        m_host->setEnabled(false);
        // A window stays usable over a disabled parent once enabled itself.
        m_dialog.setEnabled(true);
    }
    ~HostWindowLock() {
        m_host->setEnabled(true);
        // The dialog belongs to a unique_ptr of the parser, so it must not stay a child of the
        // host, which deletes its children when it is destroyed.
        m_dialog.setParent(nullptr, m_flags);
    }
    HostWindowLock(const HostWindowLock&) = delete;
    HostWindowLock& operator=(const HostWindowLock&) = delete;

private:
    // Must not be null, as both ends of the scope use it unchecked; showConfigOverHost makes a
    // lock only when there is a main window.
    QWidget* m_host;
    QDialog& m_dialog;
    Qt::WindowFlags m_flags;
};

} // namespace

TParserQueries::TParserQueries(int count) : m_count(count) {}

TParserQueries::~TParserQueries() = default;

// `connectionText` is read by kind: an ADO connection string when `useADO` is set, otherwise the
// database name given to each middleware query.
bool TParserQueries::Create(bool useADO, const QString& connectionText) {
    // The queries go before the connection, since ADO queries were given a raw pointer to it.
    m_queries.clear();
    m_connection.reset();
    try {
        if (useADO) {
            m_connection = std::make_unique<TADOConnection>();
            m_connection->SetConnectionString(connectionText);
        }
        for (int i = 0; i < m_count; ++i) {
            auto query = std::make_unique<TQMADOQuery>(nullptr, useADO ? QStringLiteral("TADOQuery")
                                                                       : QStringLiteral("TQMQuery"));
            if (useADO) {
                query->SetConnection(m_connection.get());
            } else {
                query->SetDatabaseName(connectionText);
            }
            m_queries.push_back(std::move(query));
        }
        return true;
    } catch (const std::exception&) {
        // All or nothing: if the third of four queries throws, the two already made are freed too,
        // so Query raises its error instead of serving a partial set.
        m_queries.clear();
        m_connection.reset();
        return false;
    }
}

TQMADOQuery& TParserQueries::Query(int index) const {
    // With a count of 3, indexes 0 to 2 pass after a successful Create. Before it, or after a
    // failed one, the list is empty and even index 0 raises.
    if (index < 0 || index >= int(m_queries.size())) {
        throw MavuError(QStringLiteral("数据导入初始化失败"));
    }
    return *m_queries[size_t(index)];
}

mavu::sql::Database& TParserQueries::Database() const {
    // Asking for the first query up front raises the initialisation error before Create. Without
    // it, a null `m_connection` would be taken for the middleware kind.
    const TQMADOQuery& query = Query();
    if (m_connection) {
        return m_connection->database();
    }
    // The component is looked up by name on each call, so no pointer to it is kept between calls.
    TQMDataBase* component = TQMDataBase::find(query.GetDatabaseName());
    if (!component) {
        throw mavu::sql::SqlError(QStringLiteral("Database '%1' not found").arg(query.GetDatabaseName()));
    }
    return component->database();
}

void TParserQueries::CloseAll() {
    for (const auto& query : m_queries) {
        query->Close();
    }
}

TParserFrame::TParserFrame(QObject* owner, const QString& subtype, int queryCount, TConfigFactory createConfig,
                           std::unique_ptr<TQmImportDataProgressFrm> progress)
    : TClsBase(owner), m_subtype(subtype), m_progress(std::move(progress)), m_queries(queryCount) {
    // The default factory reads `m_subtype` through `this` each time it is called, so it is bound
    // to this frame object and its lifetime.
    m_createConfig = createConfig ? std::move(createConfig) : [this](std::uint8_t mode) {
        return std::make_unique<TQmImportDataConfigform>(nullptr, mode, m_subtype, QStringLiteral("9"));
    };
    // A mode 0 dialog exists from construction on, so ConfigForm and GetFilePath have one to work
    // with before ShowConfig is called.
    m_config = m_createConfig(0);
    if (!m_progress) {
        m_progress = std::make_unique<TQmImportDataProgressFrm>();
    }
    // The handler only raises a flag and does not interrupt anything itself. It holds `this`,
    // which is valid because the destructor frees the form first.
    m_progress->OnStop = [this] { Stopped = true; };
}

TParserFrame::~TParserFrame() {
    m_progress.reset();
    m_config.reset();
    // A destructor must not let an exception out, or the program terminates, so errors from
    // closing end here.
    try {
        m_queries.CloseAll();
    } catch (const std::exception&) {
        // Nothing is left to tell about a query being freed.
    }
}

bool TParserFrame::InitConnection(const QString& connectionText) {
    // `UseADO` is read at this moment, so the caller sets it beforehand, as runParser does.
    return m_queries.Create(UseADO, connectionText);
}

bool TParserFrame::ShowConfig(int mode) {
    if (mode == 1) {
        // This frees the previous dialog, so a reference taken earlier from ConfigForm is no
        // longer valid. The new one stays after closing, and GetFilePath then resolves the path
        // from it.
        m_config = m_createConfig(1);
        PrepareConfig(*m_config);
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (mode != 0) {
        return false;
    }
    if (HostCommand == kConfigCommand) {
        showConfigOverHost();
    } else if (QWidget* host = ::GetHostMainWindow()) {
        // postEvent returns at once and Qt takes ownership of the event. The event carries a plain
        // pointer to this parser, which must still exist when the host handles it.
        QCoreApplication::postEvent(host, new mavu::host::ImportConfigEvent(this, kConfigCommand));
    }
    return false;
}

void TParserFrame::showConfigOverHost() {
    if (!m_config) {
        m_config = m_createConfig(0);
    }
    // Without a main window the optional stays empty and the dialog is shown with no parent.
    // Otherwise the lock is released on leaving the function, also by an exception.
    std::optional<HostWindowLock> lock;
    if (QWidget* host = ::GetHostMainWindow()) {
        lock.emplace(host, *m_config);
    }
    mavu::host::UiDriver::instance().execDialog(*m_config);
}

void TParserFrame::PrepareConfig(TQmImportDataConfigform&) {}

void TParserFrame::GetFilePath(QString& path) {
    if (!m_config) {
        path.clear();
        return;
    }
    // The last date is looked up through the dialog's own Query, not through this frame's query
    // facades.
    m_config->RefreshFilePath(GetLastInitDate(m_config->Query()), QmImportPublic::GetInitDateStr(), path);
}

QWidget* TParserFrame::GetConfigForm() {
    return m_config.get();
}

QWidget* TParserFrame::GetProgressForm() {
    return m_progress.get();
}
