#include "MemtableFixture.h"

#include <QDir>
#include <QFile>

#include "platform/base/Session.h"
#include "tests/support/SchemaDatabase.h"
#include "platform/memtable/Tabmem.h"


void buildTestDatabase(const QString& path) {
    testsupport::copySchemaDatabase(path, {QStringLiteral(MAVU_TEST_DATA_DIR "/tables.sql")});
}

void MemtableFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("mavu.db"));
    buildTestDatabase(m_file);
    m_database = std::make_unique<TQMDataBase>();
    m_database->SetDataBaseName(QStringLiteral("Z92Database"));
    m_database->SetFileName(m_file);
    mavu::memtable::clearAll();
    mavu::Session::setOperator(1001, QStringLiteral("first"));
}

void MemtableFixture::TearDown() {
    mavu::memtable::clearAll();
    mavu::Session::clear();
    m_database.reset();
}

void MemtableFixture::execute(const QString& sql) {
    database().execute(sql.toStdString());
}
