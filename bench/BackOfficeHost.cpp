/*
 * Builds one back-office host for the benchmarks, opens and closes module windows through it, and
 * reads rows either from a dataset or straight from a native statement. The constructor prepares
 * the database, loads the module library, logs in and only then makes the main window. A failure
 * in setup or in opening a menu throws, so a benchmark does not go on to time a broken state.
 */
#include "bench/BackOfficeHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include <QCoreApplication>
#include <QEvent>

#include "apps/mavuhost/LoginCheck.h"
#include "bench/WidgetBenchMain.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/tuxws/TuxWs.h"

namespace mavu::bench {

BackOfficeHost& BackOfficeHost::instance() {
    // Its windows go before the application does.
    static BackOfficeHost* host = nullptr;
    // If the constructor throws, host stays null and no cleanup is registered, so the next call
    // tries again.
    if (!host) {
        host = new BackOfficeHost();
        atBenchmarksEnd([] {
            delete host;
            host = nullptr;
        });
    }
    return *host;
}

BackOfficeHost::BackOfficeHost()
    : m_size(FundHouseSize::chosen()), m_store(m_dir.filePath(QStringLiteral("fundhouse.db")), fundHouseScripts()) {
    growFundHouse(m_store.location(), m_size);
    qputenv("MAVU_DB", m_store.location().toUtf8());
    m_database.SetDataBaseName(QStringLiteral("mavuhost"));
    m_database.SetFileName(m_store.location());
    mavu::host::UiDriver::setBackend(&m_ui);
    mavu::tuxws::setLibrary(mavu::tuxws::Library::Present, QStringLiteral("127.0.0.1"));
    if (!m_module.load(mavuhost::ModuleLibrary::locate(QString()))) {
        throw std::runtime_error(m_module.error().toStdString());
    }
    // The wait callback does nothing, so a delay requested through it costs no time.
    mavuhost::LoginCheck login(m_database.database(), [](std::chrono::milliseconds) {});
    if (!login.attempt(1, QStringLiteral("demo")).accepted) {
        throw std::runtime_error("the administrator's login was refused");
    }
    // Declared last in the class, the window is destroyed first, while the database and module it
    // was given still exist.
    m_window = std::make_unique<mavuhost::MainWindow>(m_database.database(), m_module);
}

QWidget* BackOfficeHost::openMenu(const QString& menuNo) {
    // The scripted backend keeps earlier boxes, so a new one shows as a changed count: 2 before
    // and 3 after throws with the third box's text.
    const size_t boxes = m_ui.boxes().size();
    QWidget* form = m_window->activateMenu(menuNo);
    if (m_ui.boxes().size() != boxes) {
        throw std::runtime_error("menu " + menuNo.toStdString() + ": " + m_ui.boxes().back().text.toStdString());
    }
    if (!form) {
        throw std::runtime_error("menu " + menuNo.toStdString() + " opened no window");
    }
    return form;
}

void BackOfficeHost::close(QWidget* form) {
    m_window->closeHostForm(form);
    // The host deletes a closed form later, from the event loop the benchmarks do not run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int readRows(const TQmDataSet& rows) {
    const int count = rows.RecordCount();
    // Record numbers run from 1 to count, field indexes from 0.
    for (int recNo = 1; recNo <= count; ++recNo) {
        for (int field = 0; field < rows.FieldCount(); ++field) {
            benchmark::DoNotOptimize(rows.RecordText(recNo, field));
        }
    }
    return count;
}

// The byte total is added to textBytes without a reset, so the caller sets its starting value and
// can sum several calls.
int readRawRows(mavu::sql::Database& database, const std::string& sql, double* textBytes) {
    mavu::sql::NativeStatement stmt = database.prepareNative(sql);
    int count = 0;
    while (stmt.step()) {
        for (size_t column = 0; column < stmt.columnCount(); ++column) {
            const std::string_view text = stmt.text(column);
            benchmark::DoNotOptimize(text);
            if (textBytes) {
                *textBytes += static_cast<double>(text.size());
            }
        }
        ++count;
    }
    return count;
}

} // namespace mavu::bench
