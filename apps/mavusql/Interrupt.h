#pragma once

#include <csignal>

#include "platform/sql/Database.h"

namespace mavusql {

/// While it lives, Ctrl-C (SIGINT) interrupts the statement `db` runs: it fails with ORA-01013 and its
/// work is rolled back. At a prompt a Ctrl-C while no statement runs (see RunningStatement) is ignored;
/// otherwise it stops the next statement to start, so that a script stops there.
class InterruptOnCtrlC {
public:
    InterruptOnCtrlC(mavu::sql::Database& db, bool atPrompt);
    ~InterruptOnCtrlC();
    InterruptOnCtrlC(const InterruptOnCtrlC&) = delete;
    InterruptOnCtrlC& operator=(const InterruptOnCtrlC&) = delete;

private:
    struct sigaction m_previous = {};
};

/// A statement typed at the prompt, running while this lives.
class RunningStatement {
public:
    RunningStatement();
    ~RunningStatement();
    RunningStatement(const RunningStatement&) = delete;
    RunningStatement& operator=(const RunningStatement&) = delete;
};

} // namespace mavusql
