/*
 * Holds a whole result in memory to be browsed, filtered and edited there; nothing here writes
 * back to the database. Each row has a fixed number, result rows first and appended rows after
 * them. m_rows lists the rows not deleted and m_view those the filter admits, both ascending. The
 * result stays unchanged: edits lie beside it in m_edits, appended rows in m_appended, and
 * cellValue picks the source. Edit and Append fill m_buffer, which Post stores and Cancel drops;
 * moving or filtering posts it first.
 */
#include "platform/dataset/QmDataSet.h"

#include <algorithm>
#include <atomic>
#include <numeric>

#include "platform/base/MavuError.h"
#include "platform/dataset/FieldConvert.h"

using mavu::dataset::FilterExpression;
using mavu::sql::Value;

namespace {

// Counted across all datasets, so a bookmark of another dataset or an earlier open does not match.
// The first open gets 1, leaving 0 for a closed dataset.
std::atomic<quint64> g_lastOpenId{0};

/// The key of a field name: its case-folded text; an ASCII name is folded without the Unicode tables.
QString fieldKey(const QString& name) {
    QString key = name;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key.at(i).unicode();
        // Folding starts over from the untouched name, since the loop may already have changed
        // part of the key.
        if (c >= 0x80) {
            return name.toCaseFolded();
        }
        if (c >= u'A' && c <= u'Z') {
            key[i] = QChar(c + (u'a' - u'A'));
        }
    }
    return key;
}

bool isIntegerField(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftAutoInc;
}

} // namespace

TQmDataSet::TQmDataSet(QObject* owner) : QObject(owner) {}

TQmDataSet::~TQmDataSet() = default;

// Result columns become fields placed before the ones added by hand, so an added field's index
// shifts by the number of columns while the dataset is open. An open dataset is left alone; a new
// result needs a Close first.
void TQmDataSet::Open() {
    if (Active()) {
        return;
    }
    mavu::sql::ResultSet result = openResult();
    std::vector<std::unique_ptr<TField>> fields;
    for (const mavu::sql::ColumnInfo& column : result.columns()) {
        fields.push_back(std::make_unique<TField>(this, 0, QString::fromStdString(column.name),
                                                  mavu::dataset::fieldShapeOf(column)));
    }
    m_resultFields = static_cast<int>(fields.size());
    m_fields.insert(m_fields.begin(), std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end()));
    reindexFields();
    m_resultRows = static_cast<uint32_t>(result.rowCount());
    m_result = std::move(result);
    m_rows.resize(m_resultRows);
    std::iota(m_rows.begin(), m_rows.end(), 0U);
    m_openId = ++g_lastOpenId;
    m_state = dsBrowse;
    // The filter is first compiled against the real columns here, so a name they lack raises now.
    // Closing again keeps the dataset from staying half open.
    try {
        refilter(std::nullopt);
    } catch (...) {
        Close();
        throw;
    }
    moveTo(0, true, visible().empty());
    notifyData();
}

// Drops a pending edit without posting it. The fields made from result columns are destroyed, so
// pointers to them must not be kept across a Close; added fields survive.
void TQmDataSet::Close() {
    if (!Active()) {
        return;
    }
    m_state = dsInactive;
    m_buffer.clear();
    m_modified.clear();
    m_result = mavu::sql::ResultSet();
    m_resultRows = 0;
    m_appended.clear();
    m_edits.clear();
    m_rows.clear();
    m_view.clear();
    m_filterActive = false;
    // Must run before m_resultFields is zeroed, as that count tells which leading fields came from
    // the result.
    m_fields.erase(m_fields.begin(), m_fields.begin() + m_resultFields);
    m_resultFields = 0;
    reindexFields();
    m_openId = 0;
    m_current = 0;
    m_bof = m_eof = true;
    notifyData();
}

void TQmDataSet::setActive(bool active) {
    if (active) {
        Open();
    } else {
        Close();
    }
}

void TQmDataSet::First() {
    checkActive();
    checkBrowseMode();
    moveTo(0, true, visible().empty());
}

void TQmDataSet::Last() {
    checkActive();
    checkBrowseMode();
    // Read after checkBrowseMode, because posting may add a row or make the filter hide one.
    const int count = RecordCount();
    moveTo(std::max(count - 1, 0), count == 0, true);
}

void TQmDataSet::Next() {
    checkActive();
    checkBrowseMode();
    if (m_eof) {
        return;
    }
    // On the last row the position stays and only the end flag is set. With 3 rows, Next from
    // index 2 keeps index 2 and sets m_eof, which ends a loop over the rows.
    const bool more = m_current + 1 < RecordCount();
    moveTo(more ? m_current + 1 : m_current, false, !more);
}

void TQmDataSet::Prior() {
    checkActive();
    checkBrowseMode();
    if (m_bof) {
        return;
    }
    const bool more = m_current > 0;
    moveTo(more ? m_current - 1 : m_current, !more, false);
}

int TQmDataSet::RecNo() const {
    return Active() && RecordCount() > 0 ? m_current + 1 : 0;
}

// A number outside 1 to RecordCount is ignored, though a pending edit has been posted by then.
void TQmDataSet::setRecNo(int recNo) {
    checkActive();
    checkBrowseMode();
    if (recNo >= 1 && recNo <= RecordCount()) {
        moveTo(recNo - 1, false, false);
    }
}

int TQmDataSet::RecordCount() const {
    return Active() ? static_cast<int>(visible().size()) : 0;
}

QString TQmDataSet::RecordText(int recNo, int field) const {
    if (recNo < 1 || recNo > RecordCount() || field < 0 || field >= FieldCount()) {
        return {};
    }
    const uint32_t row = visible()[static_cast<size_t>(recNo - 1)];
    if (m_fields[size_t(field)]->Lookup()) {
        return mavu::dataset::textOf(cellValue(row, field));
    }
    // While the current row is being edited its text comes from the buffer, so the unposted values
    // show.
    if (m_state == dsEdit && recNo == m_current + 1) {
        return mavu::dataset::textOf(m_buffer[size_t(field)]);
    }
    return isStoredCell(row, field) ? storedText(row, field) : mavu::dataset::textOf(cellValue(row, field));
}

// Writes one cell without moving the current row. The filter is not run again, so the row keeps
// its place in the view even when the new value no longer matches.
void TQmDataSet::SetRecordValue(int recNo, int field, const QVariant& value) {
    checkActive();
    checkBrowseMode();
    if (recNo < 1 || recNo > RecordCount()) {
        throw MavuError(QStringLiteral("Record %1 not found").arg(recNo));
    }
    const TField* target = Fields(field);
    if (target->Lookup()) {
        throw MavuError(QStringLiteral("Field '%1' cannot be modified").arg(target->FieldName()));
    }
    storeValue(visible()[static_cast<size_t>(recNo - 1)], field, target->coerce(value));
    notifyData();
}

// A row being inserted counts although RecordCount leaves it out until Post.
bool TQmDataSet::IsEmpty() const {
    return m_state != dsInsert && RecordCount() == 0;
}

TField* TQmDataSet::Fields(int i) const {
    if (i < 0 || i >= FieldCount()) {
        throw MavuError(QStringLiteral("List index out of bounds (%1)").arg(i));
    }
    return m_fields[static_cast<size_t>(i)].get();
}

TField* TQmDataSet::FieldByName(const QString& name) const {
    TField* field = FindField(name);
    if (!field) {
        throw MavuError(QStringLiteral("Field '%1' not found").arg(name));
    }
    return field;
}

TField* TQmDataSet::FindField(const QString& name) const {
    const auto found = m_fieldsByName.constFind(fieldKey(name.trimmed()));
    return found == m_fieldsByName.constEnd() ? nullptr : m_fields[size_t(*found)].get();
}

// Allowed only while closed, since the edit buffer and the stores of an open dataset are laid out
// by the present fields.
TField* TQmDataSet::AddField(const QString& name, TFieldType type) {
    checkInactive();
    m_fields.push_back(std::make_unique<TField>(this, FieldCount(), name, mavu::dataset::FieldShape{type, 0}));
    reindexFields();
    return m_fields.back().get();
}

TField* TQmDataSet::AddLookupField(const QString& name, TFieldLookup lookup) {
    TField* field = AddField(name, ftString);
    field->m_lookup = std::move(lookup);
    return field;
}

// Finds the result text for a key by walking the source's visible records, so the cost grows with
// their number and a filter on the source hides rows from the lookup. A missing or closed source,
// a null key or an unknown field gives null.
QVariant TQmDataSet::lookupValue(const TFieldLookup& lookup, const QVariant& key) {
    const TQmDataSet* source = lookup.source.data();
    if (!source || !source->Active() || key.isNull()) {
        return {};
    }
    const TField* sourceKey = source->FindField(lookup.sourceKey);
    const TField* result = source->FindField(lookup.result);
    if (!sourceKey || !result) {
        return {};
    }
    const QString keyText = mavu::dataset::textOf(key);
    for (int recNo = 1; recNo <= source->RecordCount(); ++recNo) {
        // Keys compare by text, so an integer 5 finds a text "5". The first match wins, and an
        // empty result there is returned as null without searching on.
        if (source->RecordText(recNo, sourceKey->Index()) == keyText) {
            const QString text = source->RecordText(recNo, result->Index());
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
    }
    return {};
}

// Keeps the row's fixed number instead of its position, so the bookmark survives refiltering and
// the deletion of other rows.
TBookmark TQmDataSet::GetBookmark() const {
    if (!Active() || RecordCount() == 0) {
        return {};
    }
    return {m_openId, currentRow()};
}

// A row that was deleted or is hidden by the filter makes the bookmark invalid; a hidden one
// becomes valid again once the filter admits it.
bool TQmDataSet::BookmarkValid(const TBookmark& bookmark) const {
    return Active() && !bookmark.isNull() && bookmark.openId == m_openId && visibleIndex(bookmark.row).has_value();
}

void TQmDataSet::GotoBookmark(const TBookmark& bookmark) {
    checkActive();
    checkBrowseMode();
    if (!BookmarkValid(bookmark)) {
        throw MavuError(QStringLiteral("Bookmark not found"));
    }
    moveTo(*visibleIndex(bookmark.row), false, false);
}

void TQmDataSet::setFilter(const QString& filter) {
    changeFilter(filter, m_filtered);
}

void TQmDataSet::setFiltered(bool filtered) {
    changeFilter(m_filter, filtered);
}

void TQmDataSet::changeFilter(const QString& text, bool filtered) {
    // A pending edit is posted under the old filter, before the new one is compiled.
    if (Active()) {
        checkBrowseMode();
    }
    // Compiled before anything changes, so that a bad expression leaves the dataset as it was.
    const auto filter = Active() ? compileFilter(text, filtered) : std::nullopt;
    m_filter = text;
    m_filtered = filtered;
    if (Active()) {
        rebuildView(filter ? &*filter : nullptr, std::nullopt);
        moveTo(0, true, visible().empty());
        notifyData();
    }
}

// No value means that all rows show. changeFilter skips this while the dataset is closed, so an
// invalid text set then raises at Open.
std::optional<FilterExpression> TQmDataSet::compileFilter(const QString& text, bool filtered) const {
    if (!filtered || text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return FilterExpression(text, [this](const QString& name) {
        const TField* field = FindField(name);
        return field ? field->m_index : -1;
    });
}

void TQmDataSet::rebuildView(const FilterExpression* filter, std::optional<uint32_t> keep) {
    // Recorded apart from the view, because an empty m_view may also mean a filter that admits
    // nothing.
    m_filterActive = filter != nullptr;
    m_view.clear();
    if (const auto slice = filter ? filter->rownumSlice(m_rows.size()) : std::nullopt) {
        m_view.assign(m_rows.begin() + std::ptrdiff_t(slice->first), m_rows.begin() + std::ptrdiff_t(slice->second));
    } else if (filter) {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const uint32_t row = m_rows[i];
            // rownum is the place in m_rows, not the fixed row number, so it closes up after a
            // deletion: once the first row is gone, the second has rownum 1.
            if (filter->matches(qlonglong(i + 1), [&](int field) { return cellValue(row, field); })) {
                m_view.push_back(row);
            }
        }
    }
    if (const std::optional<int> index = keep ? visibleIndex(*keep) : std::nullopt) {
        m_current = *index;
        return;
    }
    // Without a row to keep, or when the filter hides it, the position stays as near as it can.
    // Deleting the last of 5 rows leaves m_current at 4, which becomes 3; an empty view gives 0.
    m_current = std::clamp(m_current, 0, std::max(static_cast<int>(visible().size()) - 1, 0));
}

// The binary search relies on ascending row numbers. Rows are appended with the highest number so
// far and the view is filled in the order of m_rows, so any new way of ordering rows would break
// it.
std::optional<int> TQmDataSet::visibleIndex(uint32_t row) const {
    const auto& rows = visible();
    const auto it = std::lower_bound(rows.begin(), rows.end(), row);
    if (it == rows.end() || *it != row) {
        return std::nullopt;
    }
    return static_cast<int>(it - rows.begin());
}

// Used after the rows or their values have changed. It sets m_current without emitting scrolled,
// so callers announce the change through notifyData.
void TQmDataSet::refilter(std::optional<uint32_t> keep) {
    const auto filter = compileFilter(m_filter, m_filtered);
    rebuildView(filter ? &*filter : nullptr, keep);
    m_bof = m_eof = RecordCount() == 0;
}

// Copies the current row into the buffer. On an empty dataset it starts a new row instead, so the
// state may be dsInsert afterwards.
void TQmDataSet::Edit() {
    checkActive();
    if (m_state == dsEdit || m_state == dsInsert) {
        return;
    }
    if (RecordCount() == 0) {
        Append();
        return;
    }
    m_buffer.resize(m_fields.size());
    for (int f = 0; f < FieldCount(); ++f) {
        m_buffer[size_t(f)] = cellValue(currentRow(), f);
    }
    m_modified.assign(m_fields.size(), false);
    m_state = dsEdit;
}

// The new row exists only in the buffer until Post; m_current keeps pointing at the row that was
// current, so Cancel returns to it.
void TQmDataSet::Append() {
    checkActive();
    checkBrowseMode();
    // Every value starts null, but for the added boolean fields.
    m_buffer.clear();
    m_buffer.resize(m_fields.size());
    for (int f = m_resultFields; f < FieldCount(); ++f) {
        m_buffer[size_t(f)] = initialValue(f);
    }
    m_modified.assign(m_fields.size(), false);
    m_state = dsInsert;
    notifyData();
}

void TQmDataSet::Post() {
    uint32_t row = 0;
    if (m_state == dsEdit) {
        row = currentRow();
        for (int f = 0; f < FieldCount(); ++f) {
            // Only changed fields are stored, so untouched cells are still read straight from the
            // result.
            if (m_modified[size_t(f)]) {
                storeValue(row, f, m_buffer[size_t(f)]);
            }
        }
    } else if (m_state == dsInsert) {
        // With 3 result rows the first appended row gets number 3 and slot 0 of m_appended. Delete
        // leaves the slots alone, so a number is not given out twice during one open.
        row = m_resultRows + static_cast<uint32_t>(m_appended.size());
        m_appended.append(m_buffer);
        m_rows.push_back(row);
    } else {
        return;
    }
    m_state = dsBrowse;
    m_buffer.clear();
    m_modified.clear();
    // The state is back to browse and the buffer empty by now. The posted row stays current if the
    // filter admits it; otherwise the nearest position is kept.
    refilter(row);
    notifyData();
}

void TQmDataSet::Cancel() {
    if (m_state != dsEdit && m_state != dsInsert) {
        return;
    }
    m_state = dsBrowse;
    m_buffer.clear();
    m_modified.clear();
    notifyData();
}

// A row being inserted is merely dropped. A pending edit is cancelled first and its row then
// deleted.
void TQmDataSet::Delete() {
    checkActive();
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    if (RecordCount() == 0) {
        throw MavuError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    }
    // Only the row number goes; the cells stay where they are, so the numbers of the other rows
    // still fit.
    m_rows.erase(std::lower_bound(m_rows.begin(), m_rows.end(), currentRow()));
    // Places shift after a deletion: under `rownum <= 5` with 6 rows, the sixth now comes into
    // view.
    refilter(std::nullopt);
    notifyData();
}

// Calls nest, and one dataChanged stands for all those held back. A surplus call does nothing; a
// scrolled signal held back is not sent later.
void TQmDataSet::EnableControls() {
    if (m_disableCount > 0 && --m_disableCount == 0) {
        emit dataChanged();
    }
}

// The value as the user sees it: the buffer while editing or inserting, else the stored cell. A
// lookup field follows its key through this same method, so it reacts to an unposted key.
QVariant TQmDataSet::fieldValue(int field) const {
    if (const TFieldLookup* lookup = m_fields[size_t(field)]->Lookup()) {
        const TField* key = FindField(lookup->keyField);
        return key ? lookupValue(*lookup, fieldValue(key->Index())) : QVariant();
    }
    if (m_state == dsEdit || m_state == dsInsert) {
        return m_buffer[size_t(field)];
    }
    if (!Active() || RecordCount() == 0) {
        return {};
    }
    return cellValue(currentRow(), field);
}

// Writes to the buffer and marks the field for Post; the row itself is unchanged until then.
void TQmDataSet::setFieldValue(int field, const QVariant& v) {
    if (m_state != dsEdit && m_state != dsInsert) {
        throw MavuError(QStringLiteral("Dataset not in edit or insert mode"));
    }
    if (m_fields[size_t(field)]->Lookup()) {
        throw MavuError(QStringLiteral("Field '%1' cannot be modified").arg(m_fields[size_t(field)]->FieldName()));
    }
    m_buffer[size_t(field)] = v;
    m_modified[size_t(field)] = true;
    notifyData();
}

QString TQmDataSet::fieldText(int field) const {
    // Limited to browse state, as the buffer may differ from the stored cell during an edit.
    if (m_state == dsBrowse && RecordCount() > 0 && isStoredCell(currentRow(), field)) {
        return storedText(currentRow(), field);
    }
    return mavu::dataset::textOf(fieldValue(field));
}

// True when the result itself holds the current value of the cell: a result row, a result column
// and no edit over it. storedValue and storedText may be called only then.
bool TQmDataSet::isStoredCell(uint32_t row, int field) const {
    return row < m_resultRows && field < m_resultFields && !editedCell(row, field);
}

// The optional tells an edited cell from an untouched one, so a cell edited to NULL returns a
// pointer to a null QVariant, while nullptr means no edit.
const QVariant* TQmDataSet::editedCell(uint32_t row, int field) const {
    if (size_t(field) >= m_edits.size()) {
        return nullptr;
    }
    const std::vector<std::optional<QVariant>>& column = m_edits[size_t(field)];
    return row < column.size() && column[row] ? &*column[row] : nullptr;
}

// The posted value, without regard to the buffer. The order matters: lookups hold no value of
// their own, and appended rows must be handled before editedCell, which covers result rows only.
QVariant TQmDataSet::cellValue(uint32_t row, int field) const {
    if (const TFieldLookup* lookup = m_fields[size_t(field)]->Lookup()) {
        const TField* key = FindField(lookup->keyField);
        return key ? lookupValue(*lookup, cellValue(row, key->Index())) : QVariant();
    }
    if (isStoredCell(row, field)) {
        return storedValue(row, field);
    }
    if (row >= m_resultRows) {
        return m_appended.value(row - m_resultRows, size_t(field));
    }
    const QVariant* edited = editedCell(row, field);
    // Reached without an edit only for added fields, because an unedited result cell was answered
    // above.
    return edited ? *edited : initialValue(field);
}

QVariant TQmDataSet::storedValue(uint32_t row, int field) const {
    const size_t col = size_t(field);
    const TField& f = *m_fields[col];
    const Value::Type storage = m_result.type(row, col);
    if (storage == Value::Type::Null) {
        return {};
    }
    // The usual pairs of field type and storage are read straight into the field's type.
    if (f.DataType() == ftDateTime && storage != Value::Type::Text) {
        const QDateTime date = m_result.dateTime(row, col);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    QVariant stored;
    switch (storage) {
    case Value::Type::Null:
        break;
    case Value::Type::Integer:
        stored = qlonglong(m_result.integer(row, col));
        if (isIntegerField(f.DataType())) {
            return stored;
        }
        break;
    case Value::Type::Real:
        if (f.DataType() == ftFloat || f.DataType() == ftCurrency) {
            return m_result.real(row, col);
        }
        stored = m_result.real(row, col);
        break;
    case Value::Type::Text: {
        const std::string_view text = m_result.text(row, col);
        stored = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (f.DataType() == ftString || f.DataType() == ftUnknown) {
            return stored; // never empty: an empty text is stored as NULL
        }
        break;
    }
    }
    // Left for mixed pairs, such as an integer in an ftFloat column, where the field converts the
    // value to its own type.
    return f.coerce(stored);
}

// Gives the text of the usual pairs without building a QVariant: an integer 5 in an ftFloat column
// goes to floatToStr as 5.0. Other pairs take the longer way through storedValue.
QString TQmDataSet::storedText(uint32_t row, int field) const {
    const size_t col = size_t(field);
    const TFieldType type = m_fields[col]->DataType();
    switch (m_result.type(row, col)) {
    case Value::Type::Null:
        return {};
    case Value::Type::Integer:
        if (isIntegerField(type)) {
            return QString::number(m_result.integer(row, col));
        }
        if (type == ftFloat || type == ftCurrency) {
            return mavu::dataset::floatToStr(double(m_result.integer(row, col)));
        }
        break;
    case Value::Type::Real:
        if (type == ftFloat || type == ftCurrency) {
            return mavu::dataset::floatToStr(m_result.real(row, col));
        }
        break;
    case Value::Type::Text:
        if (type == ftString || type == ftUnknown) {
            const std::string_view text = m_result.text(row, col);
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
        break;
    }
    if (type == ftDateTime && m_result.type(row, col) != Value::Type::Text) {
        return mavu::dataset::dateCellText(m_result, row, col);
    }
    return mavu::dataset::textOf(storedValue(row, field));
}

// Only added boolean fields start as false, so they are never NULL before being set; a result
// column starts as NULL.
QVariant TQmDataSet::initialValue(int field) const {
    return field >= m_resultFields && m_fields[size_t(field)]->DataType() == ftBoolean ? QVariant(false) : QVariant();
}

// Appended rows are changed in place, while a change to a result row is laid over it in m_edits.
// Columns of m_edits are made on their first edit, so unedited ones take no room per row.
void TQmDataSet::storeValue(uint32_t row, int field, const QVariant& v) {
    if (row >= m_resultRows) {
        m_appended.value(row - m_resultRows, size_t(field)) = v;
    } else {
        if (m_edits.size() <= size_t(field)) {
            m_edits.resize(size_t(field) + 1);
        }
        std::vector<std::optional<QVariant>>& column = m_edits[size_t(field)];
        if (column.size() < m_resultRows) {
            column.resize(m_resultRows);
        }
        column[row] = v;
    }
}

// Callers pass both flags, as the index alone cannot tell being on the last row from having tried
// to go past it. A call that changes only the flags emits nothing.
void TQmDataSet::moveTo(int index, bool bof, bool eof) {
    const bool moved = index != m_current;
    m_current = index;
    m_bof = bof;
    m_eof = eof;
    if (moved && m_disableCount == 0) {
        emit scrolled();
    }
}

// Must follow each change to m_fields, since fields and the name table both carry positions. Among
// equal names the first keeps the entry, so a result column hides an added field of the same name.
void TQmDataSet::reindexFields() {
    m_fieldsByName.clear();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->m_index = static_cast<int>(i);
        const QString name = fieldKey(m_fields[i]->FieldName());
        if (!m_fieldsByName.contains(name)) {
            m_fieldsByName.insert(name, static_cast<int>(i));
        }
    }
}

void TQmDataSet::checkActive() const {
    if (!Active()) {
        throw MavuError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    }
}

void TQmDataSet::checkInactive() const {
    if (Active()) {
        throw MavuError(QStringLiteral("Cannot perform this operation on an open dataset"));
    }
}

// Posts a pending edit instead of raising, so rows and the current position may change. Callers
// must read counts and positions only afterwards.
void TQmDataSet::checkBrowseMode() {
    if (m_state == dsEdit || m_state == dsInsert) {
        Post();
    }
}

// Silent while controls are disabled; EnableControls makes up for it with one signal.
void TQmDataSet::notifyData() {
    if (m_disableCount == 0) {
        emit dataChanged();
    }
}
