#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "tests/platform/sql/postgres/PgClient.h"

namespace mavu::test {

/// True when scripts/with-postgres started a server for the tests (MAVU_TEST_PG).
bool serverAvailable();

/// A database of a test's own on the tests' server, cloned from the template scripts/with-postgres loaded (schema
/// and base seed); dropped with the object. Needs serverAvailable().
class ServerClone {
public:
    ServerClone();
    ~ServerClone();
    ServerClone(const ServerClone&) = delete;
    ServerClone& operator=(const ServerClone&) = delete;

    /// The clone's connection string for the engine; each `host` gives its own (a session of its own, as a
    /// workstation has).
    QString connection(const std::string& host = "mavu") const;
    /// A connection to the clone for statements written for the server.
    PgClient& client() { return *m_client; }

private:
    std::string m_server;
    std::string m_name;
    std::unique_ptr<PgClient> m_admin;
    std::unique_ptr<PgClient> m_client;
};

/// Runs `work(0)` … `work(count - 1)` in threads of their own started together; returns what each one threw
/// (empty where nothing).
std::vector<std::string> runAtOnce(int count, const std::function<void(int)>& work);

/// The application whose event loop delivers the watches' signals: the program's, else one made once.
void ensureApplication();

/// Runs the event loop until `done` holds; false when it still does not after 20 seconds (a hang
/// guard, below the hosts' 30-second fallback polls).
bool processEventsUntil(const std::function<bool()>& done);

} // namespace mavu::test
