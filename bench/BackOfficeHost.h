#pragma once

// The host of the back-office benchmarks: the fund-house database made once per run in a temporary folder (of
// the size FundHouseSize::chosen gives), the module library loaded and the administrator logged in as the host
// does, and the host's main window that opens the module's windows.

#include <sqlite3.h>

#include <memory>
#include <string>

#include <QString>
#include <QTemporaryDir>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "bench/FundHouse.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/UiDriver.h"

class TQmDataSet;

namespace mavu::bench {

class BackOfficeHost {
public:
    static BackOfficeHost& instance();

    const FundHouseSize& size() const { return m_size; }
    mavu::sql::Database& database() { return m_database.database(); }
    /// The host's connection, on which the raw statements run (the engine's functions are registered there).
    sqlite3* handle() { return database().handle(); }

    /// Opens the menu's window as the host does; throws when it opens none or shows a box.
    QWidget* openMenu(const QString& menuNo);
    /// Closes the form as the host does, and deletes it.
    void close(QWidget* form);

private:
    BackOfficeHost();
    ~BackOfficeHost() = default;

    FundHouseSize m_size;
    QTemporaryDir m_dir;
    TQMDataBase m_database;
    mavuhost::ModuleLibrary m_module;
    mavu::host::ScriptedUiBackend m_ui;
    std::unique_ptr<mavuhost::MainWindow> m_window;
};

/// Reads every cell of every row of the dataset as the grid shows it; the number of rows.
int readRows(const TQmDataSet& rows);

/// Steps a raw SQLite statement, reading every cell; the number of rows. With `textBytes`, adds the bytes of
/// the cells' texts there.
int readRawRows(sqlite3* h, const std::string& sql, double* textBytes = nullptr);

/// The process's resident memory in megabytes.
double residentMegabytes();

} // namespace mavu::bench
