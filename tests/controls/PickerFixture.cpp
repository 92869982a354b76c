#include "tests/controls/PickerFixture.h"

#include <stdexcept>

#include <QDir>
#include <QFile>

#include "platform/base/Session.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll();
}

/// The schema and fixture rows, built once per process and copied for every test.
const QString& templateDatabase() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("template.db"));
        mavu::sql::Database db(file);
        const QDir schema(QStringLiteral(MAVU_SCHEMA_DIR));
        for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            db.executeScript(readFile(schema.filePath(name)).toStdString());
        }
        db.executeScript(readFile(QStringLiteral(MAVU_TEST_DATA_DIR "/pickers.sql")).toStdString());
        return file;
    }();
    return path;
}

} // namespace

void PickerFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const QString file = m_dir.filePath(QStringLiteral("mavu.db"));
    ASSERT_TRUE(QFile::copy(templateDatabase(), file));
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
