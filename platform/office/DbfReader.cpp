// dBase files through shapelib's DBF API.
#include "platform/office/DbfReader.h"

#include <shapefil.h>

#include <QFile>
#include <QFileInfo>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

namespace mavu::office {

// Closes the dBase file when the reader lets go of it, so the pointer must be non-null, which the
// constructor checks before it makes a Handle.
struct DbfReader::Handle {
    DBFHandle dbf;
    ~Handle() { DBFClose(dbf); }
};

DbfReader::DbfReader(const QString& path) {
    const MavuError invalid(QStringLiteral("文件[") + path + QStringLiteral("]不是有效的DBF文件"));
    DBFHandle dbf = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!dbf) {
        throw invalid;
    }
    // From here the member owns the open file, so a throw further down closes it: members already
    // built are destroyed even though ~DbfReader does not run.
    m_handle.reset(new Handle{dbf});
    // A header that promises more records than the file holds is a truncated or damaged file.
    if (qint64(dbf->nHeaderLength) + qint64(dbf->nRecords) * dbf->nRecordLength > QFileInfo(path).size()) {
        throw invalid;
    }
    // Maps the reader's record numbers to the file's. With four records and the second deleted,
    // m_records is {0, 2, 3}, so record 1 is the file's index 2.
    for (int record = 0, count = DBFGetRecordCount(dbf); record < count; ++record) {
        if (!DBFIsRecordDeleted(dbf, record)) {
            m_records.push_back(record);
        }
    }
    const int count = DBFGetFieldCount(dbf);
    for (int i = 0; i < count; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(dbf, i, name, nullptr, nullptr);
        m_fields.append(fromGbk(QByteArray(name)));
    }
}

DbfReader::~DbfReader() = default;

char DbfReader::FieldType(int field) const {
    return field < 0 || field >= int(m_fields.size()) ? ' ' : DBFGetNativeFieldType(m_handle->dbf, field);
}

QString DbfReader::Value(int record, int field) const {
    if (record < 0 || record >= RecordCount() || field < 0 || field >= int(m_fields.size())) {
        return QString();
    }
    // The text lies in a buffer that shapelib reuses, so it is copied before another read.
    const char* value = DBFReadStringAttribute(m_handle->dbf, m_records[size_t(record)], field);
    return value ? fromGbk(QByteArray(value)) : QString();
}

} // namespace mavu::office
