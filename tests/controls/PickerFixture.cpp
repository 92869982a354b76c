/*
 * Gives a test a database file of its own in a temporary directory, with one named component on it
 * and a logged-in operator. The memtable cache and the session outlive a test object, so both are
 * cleared again afterwards.
 */
#include "tests/controls/PickerFixture.h"

#include <stdexcept>

#include <QDir>
#include <QFile>

#include "platform/base/Session.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"
#include "tests/support/SchemaDatabase.h"


void PickerFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const QString file = m_dir.filePath(QStringLiteral("mavu.db"));
    testsupport::copySchemaDatabase(file, {QStringLiteral(MAVU_TEST_DATA_DIR "/pickers.sql")});
    m_database = std::make_unique<TQMDataBase>();
    m_database->SetDataBaseName(QStringLiteral("Z92Database"));
    m_database->SetFileName(file);
    mavu::memtable::clearAll();
    mavu::Session::setOperator(1001, QStringLiteral("first"));
}

void PickerFixture::TearDown() {
    mavu::memtable::clearAll();
    mavu::Session::clear();
    m_database.reset();
}
