/*
 * Sets up and clears away a test's database, cache and session, in step with gtest's calls around
 * each test.
 */
#include "tests/support/CachedDatabaseFixture.h"

#include "platform/base/Session.h"
#include "platform/memtable/Tabmem.h"

namespace testsupport {

void CachedDatabaseFixture::SetUp() {
    MAVU_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(m_dir.isValid());
    m_made.emplace(m_dir.filePath(QStringLiteral("mavu.db")), QStringList{m_rows});
    m_file = m_made->location();
    m_database = std::make_unique<TQMDataBase>();
    m_database->SetDataBaseName(QStringLiteral("Z92Database"));
    m_database->SetFileName(m_file);
    mavu::memtable::clearAll();
    mavu::Session::setOperator(1001, QStringLiteral("first"));
}

void CachedDatabaseFixture::TearDown() {
    mavu::memtable::clearAll();
    mavu::Session::clear();
    // The component goes first; m_made and m_dir last until the fixture itself is destroyed.
    m_database.reset();
}

} // namespace testsupport
