/*
 * Clones mavu_template over an admin connection into a database of the test's own, opens a client
 * on it and drops it in the destructor. The free functions serve tests that need several threads
 * or a Qt event loop: runAtOnce holds its threads at a latch and returns their exceptions as text,
 * and processEventsUntil pumps events against a deadline.
 */
#include "tests/platform/sql/postgres/ServerClone.h"

#include <atomic>
#include <cstdlib>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace mavu::test {

bool serverAvailable() {
    const char* server = std::getenv("MAVU_TEST_PG");
    return server != nullptr && *server != '\0';
}

ServerClone::ServerClone() : m_server(std::getenv("MAVU_TEST_PG")) {
    // Test programs run in parallel processes: the clone is named by its process.
    static std::atomic<int> made{0};
    m_name = "mavu_clone_" + std::to_string(getpid()) + "_" + std::to_string(++made);
    m_admin = std::make_unique<PgClient>(m_server);
    const std::string failure = m_admin->run("CREATE DATABASE " + m_name + " TEMPLATE mavu_template");
    if (!failure.empty())
        throw std::runtime_error("cannot clone the template: " + failure);
    m_client = std::make_unique<PgClient>(m_server + " dbname=" + m_name);
}

ServerClone::~ServerClone() {
    // The clone's own client closes first; FORCE then ends sessions still open on the clone, for
    // PostgreSQL otherwise refuses to drop a database in use.
    m_client.reset();
    m_admin->run("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
}

QString ServerClone::connection(const std::string& host) const {
    return QString::fromStdString(m_server + " dbname=" + m_name + " application_name=" + host);
}

std::vector<std::string> runAtOnce(int count, const std::function<void(int)>& work) {
    std::latch start(count);
    std::vector<std::string> failures(static_cast<size_t>(count));
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            try {
                work(i);
            } catch (const std::exception& e) {
                // Each thread writes only its own element of a vector that is never resized, so no
                // lock is needed.
                failures[static_cast<size_t>(i)] = e.what();
            }
        });
    for (std::thread& t : threads)
        t.join();
    return failures;
}

void ensureApplication() {
    // Static because QCoreApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "mavu_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static const std::unique_ptr<QCoreApplication> made = std::make_unique<QCoreApplication>(argc, argv);
}

bool processEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer guard(20000);
    while (!done()) {
        if (guard.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

} // namespace mavu::test
