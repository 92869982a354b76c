#include "tests/support/CachedDatabaseFixture.h"

#include "platform/base/Session.h"
#include "platform/memtable/Tabmem.h"
#include "tests/support/SchemaDatabase.h"

namespace testsupport {

void CachedDatabaseFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("mavu.db"));
    copySchemaDatabase(m_file, {m_rows});
    m_database = std::make_unique<TQMDataBase>();
    m_database->SetDataBaseName(QStringLiteral("Z92Database"));
    m_database->SetFileName(m_file);
    mavu::memtable::clearAll();
    mavu::Session::setOperator(1001, QStringLiteral("first"));
}

void CachedDatabaseFixture::TearDown() {
    mavu::memtable::clearAll();
    mavu::Session::clear();
    m_database.reset();
}

} // namespace testsupport
