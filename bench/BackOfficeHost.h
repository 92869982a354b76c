#pragma once

// The host of the back-office benchmarks: the fund-house database made once per run (of the size
// FundHouseSize::chosen gives) in a temporary folder, or on the server with MAVU_TEST_BACKEND=postgres, the module
// library loaded and the administrator logged in as the host does, and the host's main window that opens the
// module's windows.

#include <memory>
#include <string>

#include <QString>
#include <QTemporaryDir>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "bench/FundHouse.h"
#include "bench/RawStatements.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/UiDriver.h"
#include "tests/support/SchemaDatabase.h"

class TQmDataSet;

namespace mavu::bench {

class BackOfficeHost {
public:
    static BackOfficeHost& instance();

    const FundHouseSize& size() const { return m_size; }
    mavu::sql::Database& database() { return m_database.database(); }

    /// Opens the menu's window as the host does; throws when it opens none or shows a box.
    QWidget* openMenu(const QString& menuNo);
    /// Closes the form as the host does, and deletes it.
    void close(QWidget* form);

private:
    BackOfficeHost();
    ~BackOfficeHost() = default;

    FundHouseSize m_size;
    QTemporaryDir m_dir;
    testsupport::TestDatabase m_store;
    TQMDataBase m_database;
    mavuhost::ModuleLibrary m_module;
    mavu::host::ScriptedUiBackend m_ui;
    std::unique_ptr<mavuhost::MainWindow> m_window;
};

/// Reads every cell of every row of the dataset as the grid shows it; the number of rows.
int readRows(const TQmDataSet& rows);

/// Steps a statement of the backend's own dialect on the host's connection (the engine's functions are
/// registered there), reading every cell as text; the number of rows. With `textBytes`, adds the bytes of the
/// cells' texts there.
int readRawRows(mavu::sql::Database& database, const std::string& sql, double* textBytes = nullptr);

} // namespace mavu::bench
