// An import parser's source and run log shown in its configuration dialog and its progress form.
#include "import/ParserDialogs.h"

#include <optional>

#include <QCoreApplication>

#include "common/comm/qmComm.h"
#include "platform/host/HostEvents.h"
#include "platform/host/UiDriver.h"

namespace {

/// The command of the host message (1231) that asks the host to show a parser's configuration.
constexpr int kConfigCommand = 1001;

/// Keeps a host window disabled, and a dialog over it, for a scope.
class HostWindowLock {
public:
    HostWindowLock(QWidget* host, QDialog& dialog) : m_host(host), m_dialog(dialog), m_flags(dialog.windowFlags()) {
        m_dialog.setParent(host, m_flags);
        m_host->setEnabled(false);
        // A window stays usable over a disabled parent once enabled itself.
        m_dialog.setEnabled(true);
    }
    ~HostWindowLock() {
        m_host->setEnabled(true);
        m_dialog.setParent(nullptr, m_flags);
    }
    HostWindowLock(const HostWindowLock&) = delete;
    HostWindowLock& operator=(const HostWindowLock&) = delete;

private:
    QWidget* m_host;
    QDialog& m_dialog;
    Qt::WindowFlags m_flags;
};

} // namespace

TParserDialogs::TParserDialogs(const QString& subtype, TConfigFactory createConfig,
                               std::unique_ptr<TQmImportDataProgressFrm> progress,
                               std::function<void(TQmImportDataConfigform&)> prepare)
    : m_subtype(subtype), m_prepare(std::move(prepare)), m_progress(std::move(progress)) {
    m_createConfig = createConfig ? std::move(createConfig) : [this](std::uint8_t mode) {
        return std::make_unique<TQmImportDataConfigform>(nullptr, mode, m_subtype, QStringLiteral("9"));
    };
    m_config = m_createConfig(0);
    if (!m_progress) {
        m_progress = std::make_unique<TQmImportDataProgressFrm>();
    }
}

TParserDialogs::~TParserDialogs() = default;

void TParserDialogs::Attach(TClsBase& parser) {
    m_progress->OnStop = [&parser] { parser.Stopped = true; };
}

bool TParserDialogs::ShowConfig(TClsBase& parser, int mode) {
    if (mode == 1) {
        m_config = m_createConfig(1);
        if (m_prepare) {
            m_prepare(*m_config);
        }
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (mode != 0) {
        return false;
    }
    if (parser.HostCommand == kConfigCommand) {
        showConfigOverHost();
    } else if (QWidget* host = ::GetHostMainWindow()) {
        QCoreApplication::postEvent(host, new mavu::host::ImportConfigEvent(&parser, kConfigCommand));
    }
    return false;
}

void TParserDialogs::showConfigOverHost() {
    std::optional<HostWindowLock> lock;
    if (QWidget* host = ::GetHostMainWindow()) {
        lock.emplace(host, *m_config);
    }
    mavu::host::UiDriver::instance().execDialog(*m_config);
}
