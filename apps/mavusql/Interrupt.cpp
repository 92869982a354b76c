/*
 * Routes SIGINT to the running database through process-wide atomics, as a signal handler is
 * passed only the signal number. One guard publishes the database and swaps the handler in and
 * out, and the other raises the flag that onInterrupt tests at a prompt.
 */
#include "apps/mavusql/Interrupt.h"

#include <atomic>

namespace mavusql {

namespace {

// What the signal handler reads: lock-free atomics only.
std::atomic<mavu::sql::Database*> g_database{nullptr};
std::atomic<bool> g_atPrompt{false};
std::atomic<bool> g_running{false};

void onInterrupt(int) {
    mavu::sql::Database* db = g_database.load();
    if (db && (!g_atPrompt.load() || g_running.load()))
        db->interrupt();
}

} // namespace

InterruptOnCtrlC::InterruptOnCtrlC(mavu::sql::Database& db, bool atPrompt) {
    // Both values are stored before the handler is installed, so the first signal already finds
    // them.
    g_atPrompt = atPrompt;
    g_database = &db;
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // the prompt's read goes on
    sigaction(SIGINT, &action, &m_previous);
}

InterruptOnCtrlC::~InterruptOnCtrlC() {
    sigaction(SIGINT, &m_previous, nullptr);
    g_database = nullptr;
}

RunningStatement::RunningStatement() {
    g_running = true;
}

RunningStatement::~RunningStatement() {
    g_running = false;
}

} // namespace mavusql
