/*
 * Presents a tree of rows as a flat dataset with a cursor, fields and bookmarks. Open builds the
 * tree from the source dataset, sets up the fields, filters, sorts and goes to the first record.
 * Navigation first runs checkBrowseMode, which posts a pending edit, and then moveTo, which
 * changes the index and signals it. A field keeps no value of its own but asks the dataset, which
 * answers from the calculation pass, the record buffer or the text held in the tree.
 */
#include "framework/tree/snTreeDataset.h"

#include <QDateTime>
#include <QSettings>

#include "framework/tree/snTreeDatasetGrid.h"
#include "platform/base/MavuError.h"
#include "platform/qmdb/QmDbPub.h"

namespace {

// AsString writes this form and textToDateTime tries it first, so a date keeps its seconds on the
// way through text.
const QString DateTimeFormat = QStringLiteral("yyyyMMdd HH:mm:ss");

bool isIntegerType(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftAutoInc;
}

// A format must match the whole text: "20240131" fails the first three and fits the last. Text
// that fits none gives 30 December 1899, a valid date, so the caller sees neither null nor an
// error.
QDateTime textToDateTime(const QString& text) {
    for (const QString& format : {DateTimeFormat, QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
                                  QStringLiteral("yyyyMMdd")}) {
        const QDateTime value = QDateTime::fromString(text.trimmed(), format);
        if (value.isValid()) {
            return value;
        }
    }
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

bool TTreeField::IsNull() const {
    return Value().isNull();
}

QVariant TTreeField::Value() const {
    return m_dataSet->fieldValue(this);
}

QString TTreeField::AsString() const {
    const QVariant value = Value();
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(DateTimeFormat) : value.toString();
}

double TTreeField::AsFloat() const {
    return Value().toDouble();
}

void TTreeField::setValue(const QVariant& value) {
    m_dataSet->setFieldValue(this, value);
}

void TTreeField::FocusControl() {
    emit m_dataSet->focusControl(this);
}

// QSettings does not treat a missing file as an error, so both switches are then off; a malformed
// file raises.
TTreeQueryGate ReadTreeQueryGate(const QString& path) {
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        throw MavuError(QStringLiteral("读取%1失败").arg(path));
    }
    TTreeQueryGate gate;
    gate.WriteSQL = ini.value(QStringLiteral("TreeQueryGate/WriteSQL"), false).toBool();
    gate.ShowStatus = ini.value(QStringLiteral("TreeQueryGate/ShowStatus"), false).toBool();
    gate.Set = gate.WriteSQL || gate.ShowStatus;
    return gate;
}

const TTreeQueryGate& TreeQueryGate() {
    // Read on the first call only, with the path taken from the working directory at that moment.
    // If reading throws, the next call tries again.
    static const TTreeQueryGate gate = ReadTreeQueryGate(QStringLiteral("./dealdesk.ini"));
    return gate;
}

TsnTreeDataSet::TsnTreeDataSet(QObject* owner, std::unique_ptr<TDBTreeNode> root)
    : QObject(owner), m_root(root ? std::move(root) : std::make_unique<TDBTreeNode>()),
      m_gridTree(std::make_unique<TQmGridTreeEx>(this)) {
    m_root->DataSet = this;
    m_sql.setOnChange([this] { parseParams(); });
    // Called for its effect: a bad settings file shows up when a dataset is created, not at some
    // later use.
    TreeQueryGate();
}

TsnTreeDataSet::~TsnTreeDataSet() {
    SetMasterTree(nullptr);
    m_gridTree.reset();
    m_root.reset();
}

TTreeField* TsnTreeDataSet::AddField(const QString& name, TFieldType type, int size) {
    // Row buffers are laid out from the field list, so it must not change while rows exist.
    if (Active()) {
        throw MavuError(QStringLiteral("Cannot perform this operation on an open dataset"));
    }
    // Fields are held by pointer, so those handed out earlier stay valid as the list grows.
    m_fields.push_back(std::make_unique<TTreeField>(this, name, type, size));
    m_fields.back()->m_index = FieldCount() - 1;
    return m_fields.back().get();
}

TTreeField* TsnTreeDataSet::FindField(const QString& name) const {
    for (const auto& field : m_fields) {
        if (field->FieldName.compare(name, Qt::CaseInsensitive) == 0) {
            return field.get();
        }
    }
    return nullptr;
}

TTreeField* TsnTreeDataSet::FieldByName(const QString& name) const {
    TTreeField* field = FindField(name);
    if (!field) {
        throw MavuError(QStringLiteral("Field '%1' not found").arg(name));
    }
    return field;
}

// The source is not owned. Its destroyed signal clears the pointer here and in the root, so
// neither dangles. The old connection is cut first, or the end of a former source would clear the
// current one.
void TsnTreeDataSet::setQueryData(TQmDataSet* dataSet) {
    if (m_queryData) {
        disconnect(m_queryData, &QObject::destroyed, this, nullptr);
    }
    m_queryData = dataSet;
    m_root->StockQry = dataSet;
    if (dataSet) {
        connect(dataSet, &QObject::destroyed, this, [this] { setQueryData(nullptr); });
    }
}

void TsnTreeDataSet::Open() {
    // Runs ahead of everything else, so a handler can still change the source or the linked grid.
    if (BeforeOpen) {
        BeforeOpen(this);
    }
    if (m_linkGrid) {
        m_gridTree->SetDbgridEh(m_linkGrid);
    }
    m_gridTree->AttachGrid();
    m_lastIndexFieldNames.clear();
    m_lastIndexName.clear();
    if (Active()) {
        Close();
    }
    // A failed opening leaves the dataset closed and the tree empty, so the next opening builds it afresh.
    const auto failed = [this] {
        m_state = dsInactive;
        m_gridTree->DetachGrid();
        m_root->Clear();
    };
    try {
        m_root->StockQry = m_queryData;
        if (m_queryData && !m_queryData->Active()) {
            m_queryData->Open();
        }
        m_root->BuildTree();
    } catch (...) {
        // Errors from opening the source or building the tree pass on unchanged, while those from
        // the later steps get a prefix.
        failed();
        throw;
    }
    m_currentIndex = -1;
    // Has to come before First, since checkBrowseMode raises on a closed dataset.
    m_state = dsBrowse;
    try {
        initFieldDefs();
        preCalculate();
        if (m_filtered) {
            m_root->ApplyFilter();
        }
        ApplyDefaultSort();
    } catch (const std::exception& error) {
        failed();
        throw MavuError(QStringLiteral("InternalOpen Error:") + errorMessage(error));
    }
    First();
    notify();
    m_gridTree->HookColumns();
}

// Drops the tree, cursor, index names and record buffer but leaves the source dataset open.
void TsnTreeDataSet::Close() {
    if (!Active()) {
        return;
    }
    m_gridTree->DetachGrid();
    try {
        m_root->Clear();
    } catch (const std::exception& error) {
        throw MavuError(QStringLiteral("TsnTreeDataSet Close Error") + errorMessage(error));
    }
    m_currentIndex = -1;
    m_indexName.clear();
    m_indexFieldNames.clear();
    m_buffer = RecordBuffer();
    m_state = dsInactive;
    m_bof = m_eof = true;
    notify();
}

void TsnTreeDataSet::notify() {
    // Dropped even while updates are held back, so a stale row is not reused; only the signal
    // depends on m_updateCount.
    m_display.row = nullptr;
    if (m_updateCount == 0) {
        emit dataChanged();
    }
}

// Callers move the cursor afterwards, so if Post raises, it stays on the edited record.
void TsnTreeDataSet::checkBrowseMode() {
    if (!Active()) {
        throw MavuError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    }
    if (m_state == dsEdit) {
        Post();
    }
}

// Takes the index unchecked, so callers keep it between -1 and RecordCount() - 1. Calling First on
// the first record emits nothing.
void TsnTreeDataSet::moveTo(int index) {
    const int before = m_currentIndex;
    m_currentIndex = index;
    if (before != index && m_updateCount == 0) {
        emit scrolled();
    }
}

void TsnTreeDataSet::First() {
    checkBrowseMode();
    moveTo(IsEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = IsEmpty();
}

void TsnTreeDataSet::Last() {
    checkBrowseMode();
    moveTo(RecordCount() - 1);
    m_eof = true;
    m_bof = IsEmpty();
}

// EOF is set by the step that fails, not by reaching the last record. With three records, a call
// at index 2 stays there and sets m_eof, so a loop that runs until EOF still handles the last one.
void TsnTreeDataSet::Next() {
    checkBrowseMode();
    m_bof = false;
    if (m_currentIndex < RecordCount() - 1) {
        moveTo(m_currentIndex + 1);
    } else {
        m_eof = true;
    }
}

void TsnTreeDataSet::Prior() {
    checkBrowseMode();
    m_eof = false;
    if (m_currentIndex > 0) {
        moveTo(m_currentIndex - 1);
    } else {
        m_bof = true;
    }
}

// An unset cursor counts as record 1 when there are records, so fields can be read before the
// first move.
int TsnTreeDataSet::RecNo() const {
    if (!Active()) {
        return 0;
    }
    return m_currentIndex == -1 ? (IsEmpty() ? 0 : 1) : m_currentIndex + 1;
}

// A number out of range is ignored, though a pending edit has been posted by then.
void TsnTreeDataSet::setRecNo(int recNo) {
    checkBrowseMode();
    if (recNo >= 1 && recNo <= RecordCount()) {
        moveTo(recNo - 1);
        m_bof = m_eof = false;
    }
}

// Brings the cursor back into range: index 7 with 5 records left becomes 4, and -1 becomes 0 if
// there are records.
void TsnTreeDataSet::resync() {
    const int count = RecordCount();
    moveTo(count == 0 ? -1 : std::clamp(m_currentIndex, 0, count - 1));
    m_bof = m_eof = count == 0;
    notify();
}

int TsnTreeDataSet::currentIndex() const {
    const int index = RecNo() - 1;
    return index >= 0 && index < RecordCount() ? index : -1;
}

TTreeRowData* TsnTreeDataSet::currentRow() const {
    // The override lets another row be read without moving the cursor.
    if (m_rowOverride) {
        return m_rowOverride;
    }
    const int index = currentIndex();
    return index < 0 ? nullptr : m_root->GetRowData(index);
}

QByteArray TsnTreeDataSet::GetBookmark() const {
    // Bypasses m_rowOverride, so that record number and row id belong to the same row.
    const TTreeRowData* row = currentIndex() < 0 ? nullptr : m_root->GetRowData(currentIndex());
    return row ? mavu::qmdb::GetBookStr(currentIndex() + 1, row->RowId) : QByteArray();
}

void TsnTreeDataSet::GotoBookmark(const QByteArray& bookmark) {
    checkBrowseMode();
    const int index = m_root->FindRecordIndex(mavu::qmdb::BookStrRecNo(bookmark), mavu::qmdb::BookStrRowId(bookmark));
    if (index < 0) {
        throw MavuError(QStringLiteral("Bookmark not found"));
    }
    moveTo(index);
    m_bof = m_eof = false;
}

bool TsnTreeDataSet::BookmarkValid(const QByteArray& bookmark) {
    if (bookmark.isEmpty() || IsEmpty()) {
        return false;
    }
    try {
        return m_root->FindRecordIndex(mavu::qmdb::BookStrRecNo(bookmark), mavu::qmdb::BookStrRowId(bookmark)) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

// An empty bookmark on either side gives -1, even when both are empty.
int TsnTreeDataSet::CompareBookmarks(const QByteArray& bookmark1, const QByteArray& bookmark2) {
    if (bookmark1.isEmpty() || bookmark2.isEmpty()) {
        return -1;
    }
    // As texts up to the first zero byte, as the bookmark library compares them.
    const int text = qstrcmp(bookmark1.constData(), bookmark2.constData());
    if (text == 0) {
        return 0;
    }
    const int rec1 = mavu::qmdb::BookStrRecNo(bookmark1);
    const int rec2 = mavu::qmdb::BookStrRecNo(bookmark2);
    // Compared as numbers, so 9 comes before 10; text order only breaks ties.
    if (rec1 != rec2) {
        return rec1 < rec2 ? -1 : 1;
    }
    return text < 0 ? -1 : 1;
}

QVariant TsnTreeDataSet::textToValue(const TTreeField* field, const QString& text) const {
    // Keeps a missing number or date null instead of turning it into 0 or the fallback date.
    if (text.isEmpty()) {
        return field->DataType == ftString ? QVariant(QString()) : QVariant();
    }
    bool ok = true;
    QVariant value;
    QString message;
    if (field->DataType == ftString) {
        // Size 5 cuts "abcdefg" to "abcde"; size 0 sets no limit.
        value = field->Size > 0 ? text.left(field->Size) : text;
    } else if (isIntegerType(field->DataType)) {
        value = text.trimmed().toLongLong(&ok);
        message = QStringLiteral("'%1' is not a valid integer value").arg(text);
    } else if (field->DataType == ftFloat || field->DataType == ftCurrency) {
        value = text.trimmed().toDouble(&ok);
        message = QStringLiteral("'%1' is not a valid floating point value").arg(text);
    } else if (field->DataType == ftBoolean) {
        value = mavu::qmdb::TranBooleanToInt(text) != 0;
    } else if (field->DataType == ftDateTime) {
        value = textToDateTime(text);
    } else {
        value = text;
    }
    if (!ok) {
        throw MavuError(QStringLiteral("VarToBuffer Error FieldName:%1[%2]%3|%4|%5")
                            .arg(field->FieldName)
                            .arg(field->Index())
                            .arg(text, text.left(text.size() + 20), message));
    }
    return value;
}

QVariant TsnTreeDataSet::fieldValue(const TTreeField* field) {
    const size_t index = static_cast<size_t>(field->Index());
    if (m_preCalcMode && !field->IsRowField()) {
        return m_preCalcValues[index].isNull() ? textToValue(field, {}) : m_preCalcValues[index];
    }
    if (m_preCalcMode) {
        // In the calculation pass row fields follow the override or the tree's current row, not
        // the cursor, which Open has just set to -1.
        TTreeRowData* row = m_rowOverride ? m_rowOverride : m_root->CurrentRow;
        return textToValue(field, row ? m_root->GetNodeText(row->Node, const_cast<TTreeField*>(field)) : QString());
    }
    const RecordBuffer* buffer = activeBuffer();
    if (!buffer) {
        return textToValue(field, {});
    }
    // A changed field is read from the buffer, so an edit shows before it is posted; untouched row
    // fields come from the tree.
    if (field->IsRowField() && buffer->changed[index] == 0) {
        return rowFieldValue(field, *buffer);
    }
    const QVariant& value = buffer->values[index];
    return value.isNull() && field->DataType == ftString ? QVariant(QString()) : value;
}

QVariant TsnTreeDataSet::rowFieldValue(const TTreeField* field, const RecordBuffer& buffer) {
    TTreeRowData* row = m_rowOverride ? m_rowOverride : buffer.row;
    // A new record has no row; it is cancelled before anything reaches the tree.
    const QString text = row ? m_root->GetNodeText(row->Node, const_cast<TTreeField*>(field)) : QString();
    // With an override the buffer may describe another record, so it is left out. Otherwise empty
    // tree text falls back to the buffer's value.
    if (!m_rowOverride && text.isEmpty()) {
        const QVariant& value = buffer.values[static_cast<size_t>(field->Index())];
        return value.isNull() ? textToValue(field, {}) : value;
    }
    return textToValue(field, text);
}
