/*
 * Implements the changing side of the dataset: editing, deleting, filtering, sorting and
 * searching. An edit works on m_buffer, a copy of the shown record, and Post checks it,
 * recalculates it and writes the changed fields to the row as text. Since rows can move or vanish
 * when the tree is filtered or sorted, those paths take a bookmark first and return to it
 * afterwards when it is still valid. Index names and field lists both end in sortKeepingPlace, and
 * Locate turns its keys into a condition that the root node evaluates.
 */
#include <algorithm>

#include <QDateTime>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"
#include "platform/qmdb/QmDbPub.h"

namespace {

// The key fields of Locate and the sort fields of an index definition: ";"-separated names.
QStringList fieldList(const QString& text) {
    QStringList names;
    for (const QString& name : text.split(u';')) {
        // Blank names are dropped, so "a; ;b;" gives just a and b.
        if (!name.trimmed().isEmpty()) {
            names.append(name.trimmed());
        }
    }
    return names;
}

} // namespace

void TsnTreeDataSet::Edit() {
    checkBrowseMode();
    if (ReadOnly) {
        throw MavuError(QStringLiteral("Cannot modify a read-only dataset"));
    }
    // Reading the active buffer first makes the calculated values available to the copy below.
    // Without a current row there is nothing to edit and the state stays as it was.
    const RecordBuffer* shown = activeBuffer();
    if (!shown) {
        return;
    }
    // The record keeps its computed values; only the change flags start afresh.
    m_buffer = *shown;
    std::fill(m_buffer.changed.begin(), m_buffer.changed.end(), 0);
    m_state = dsEdit;
}

// A write has three possible targets: the row itself during precalculation, the record being
// calculated while OnCalcFields runs, or the edit buffer. Outside these it raises an error.
void TsnTreeDataSet::setFieldValue(TTreeField* field, const QVariant& value) {
    const size_t index = static_cast<size_t>(field->Index());
    if (m_preCalcMode) {
        // Without a current row the value is held in m_preCalcValues instead.
        if (!StoreFieldValue(field, value, m_root->CurrentRow)) {
            m_preCalcValues[index] = value;
        }
        return;
    }
    RecordBuffer* buffer =
        m_calcBuffer ? m_calcBuffer : (m_state == dsEdit || m_state == dsInsert ? &m_buffer : nullptr);
    if (!buffer) {
        throw MavuError(QStringLiteral("Dataset not in edit or insert mode"));
    }
    if (field->IsRowField() && field->ReadOnly) {
        throw MavuError(QStringLiteral("Field '%1' cannot be modified")
                            .arg(field->DisplayLabel.isEmpty() ? field->FieldName : field->DisplayLabel));
    }
    buffer->values[index] = value;
    if (m_calcBuffer) {
        // Flag 1 marks a value that Post writes to the row if the field is a row field; flag 2
        // marks one that stays in the buffer.
        buffer->changed[index] = field->FieldKind == fkInternalCalc ? 1 : 2;
        return;
    }
    if (field->IsRowField()) {
        buffer->changed[index] = 1;
    }
    // Writes made by OnCalcFields have already returned above, so they cannot start another
    // calculation from here.
    if (AutoCalcFields && hasCalcFields()) {
        calculateFields(m_buffer);
    }
}

// Rows take text. A null value becomes an empty text, and a date without a time gets midnight: 5
// March 2024 is stored as "20240305 00:00:00". The result is false only when there is no row.
bool TsnTreeDataSet::StoreFieldValue(TTreeField* field, const QVariant& value, TTreeRowData* row) {
    if (!row) {
        return false;
    }
    QString text;
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
        text = value.toDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss"));
    } else if (!value.isNull()) {
        text = value.toString();
    }
    m_root->SetNodeFieldText(row, field, text);
    return true;
}

void TsnTreeDataSet::Post() {
    if (m_state != dsEdit) {
        return;
    }
    // All required fields are checked before anything is written, so an error here leaves the row
    // untouched and the edit open. A field not changed in this edit is not checked.
    for (const auto& field : m_fields) {
        const size_t index = static_cast<size_t>(field->Index());
        const QVariant& value = m_buffer.values[index];
        if (field->IsRowField() && field->Required && m_buffer.changed[index] >= 1 &&
            (value.isNull() || value.toString().trimmed().isEmpty())) {
            field->FocusControl();
            throw MavuError(QStringLiteral("字段%1不能为空！").arg(field->FieldName));
        }
    }
    // Calculated once more so that internal-calculated values stored below match the final field
    // values.
    if (hasCalcFields()) {
        calculateFields(m_buffer);
    }
    for (const auto& field : m_fields) {
        const size_t index = static_cast<size_t>(field->Index());
        if (field->IsRowField() && m_buffer.changed[index] == 1) {
            StoreFieldValue(field.get(), m_buffer.values[index], m_buffer.row);
        }
    }
    // Leaving the edit state and emptying the buffer first stops activeBuffer from serving the
    // edited copy while the tree is filtered and sorted again.
    m_state = dsBrowse;
    m_buffer = RecordBuffer();
    // Taken before repositioning, because the filter and the sort can give the row another
    // position.
    m_savedBookmark = GetBookmark();
    repositionAfterPost();
    m_savedBookmark.clear();
    notify();
}

void TsnTreeDataSet::repositionAfterPost() {
    if (!m_filtered && m_indexName.isEmpty()) {
        return;
    }
    bool moved = false;
    if (m_filtered) {
        const int kept = RecNo();
        m_root->ApplyFilter();
        // A filter can leave fewer records than before: from record 8 with 5 left, the position
        // becomes 5.
        const int recNo = std::min(kept, RecordCount());
        resync();
        if (RecNo() != recNo) {
            setRecNo(recNo);
        }
        moved = true;
    }
    if (m_root->NeedsResort) {
        m_root->SortTree();
        moved = true;
    }
    // When the bookmark is no longer valid, the position reached so far stands.
    if (moved && BookmarkValid(m_savedBookmark)) {
        GotoBookmark(m_savedBookmark);
    }
}

// Undoing needs no work on the row, since an edit reaches it only in Post; dropping the buffer is
// enough.
void TsnTreeDataSet::Cancel() {
    if (m_state == dsInactive) {
        return;
    }
    m_state = dsBrowse;
    m_buffer = RecordBuffer();
    notify();
}

void TsnTreeDataSet::Append() {
    checkBrowseMode();
    m_state = dsInsert;
    // The buffer is sized by field count so that OnNewRecord can set fields; Cancel then throws
    // the values away.
    m_buffer.changed.assign(static_cast<size_t>(FieldCount()), 0);
    m_buffer.values.assign(static_cast<size_t>(FieldCount()), QVariant());
    if (OnNewRecord) {
        OnNewRecord(this);
    }
    Cancel();
}

void TsnTreeDataSet::DoBeforeDelete() {
    if (BeforeDelete) {
        BeforeDelete(this);
    }
    for (TsnTreeDataSet* detail : DetailTrees()) {
        if (!detail->Active()) {
            continue;
        }
        // A tree's delete keeps its rows, so a detail is walked as many times as it has records.
        const int count = detail->RecordCount();
        for (int i = 0; i < count && !detail->Eof(); ++i) {
            // Delete on a detail runs this method there too, so details of details are reached as
            // well.
            detail->Delete();
        }
    }
}

void TsnTreeDataSet::Delete() {
    checkBrowseMode();
    if (IsEmpty()) {
        throw MavuError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    }
    DoBeforeDelete();
    // The row itself stays, so the position can only be past the end when the tree has shrunk
    // meanwhile: index 4 with 4 records left moves to 3.
    if (m_currentIndex >= RecordCount()) {
        moveTo(m_currentIndex - 1);
    }
    notify();
}

void TsnTreeDataSet::Refresh() {
    checkBrowseMode();
    // The position is kept by record number, not by row, so after the refresh another row may be
    // current.
    const int recNo = RecNo();
    try {
        m_root->RefreshValues();
        if (recNo >= 1 && recNo <= RecordCount()) {
            moveTo(recNo - 1);
        }
    } catch (const std::exception&) {
        // A failed refresh keeps the rows as they were.
    }
    notify();
}

void TsnTreeDataSet::setFiltered(bool filtered) {
    const bool active = Active();
    // A closed tree only remembers the flag; no hook of the root runs.
    if (active) {
        checkBrowseMode();
        filtered ? m_root->ApplyFilter() : m_root->CancelFilter();
    }
    m_filtered = filtered;
    if (active) {
        First();
    }
}

void TsnTreeDataSet::setFilter(const QString& text) {
    const bool changed = text != m_filter;
    m_filter = text;
    filterChanged(changed);
}

void TsnTreeDataSet::setFilterOptions(const TLocateFilterOptions& options) {
    const bool changed = !(options == m_filterOptions);
    m_filterOptions = options;
    filterChanged(changed);
}

void TsnTreeDataSet::filterChanged(bool changed) {
    if (!Active() || !m_filtered) {
        return;
    }
    checkBrowseMode();
    if (changed) {
        m_root->ApplyFilter();
    }
    // An open filtered tree returns to its first record even when the text or options did not
    // change.
    First();
}

// The new fields replace the old sort entirely; an empty list leaves the root without sort fields
// before it sorts. The current row is found again by the row id in its bookmark.
void TsnTreeDataSet::sortKeepingPlace(const std::vector<std::pair<QString, bool>>& sortFields) {
    const QByteArray bookmark = GetBookmark();
    m_root->ClearSortFields();
    for (const auto& [name, ascending] : sortFields) {
        m_root->AddSortField(name, ascending);
    }
    m_root->SortTree();
    if (BookmarkValid(bookmark)) {
        moveTo(m_root->FindRecordIndex(0, mavu::qmdb::BookStrRowId(bookmark)));
    }
}

void TsnTreeDataSet::ApplyIndex(const TIndexDef* def) {
    const QString name = def ? def->Name : QString();
    // The sort is tied to the name: the name applied last returns at once, so a changed definition
    // needs a new name to take effect, as the grid's title click gives it.
    if ((!Active() && m_root->RowCount() == 0) || name == m_lastIndexName) {
        return;
    }
    std::vector<std::pair<QString, bool>> sortFields;
    if (def) {
        // The added separators make whole names match: ";price;" is not found in ";lastprice;".
        const QString desc = u';' + def->DescFields.toLower() + u';';
        for (const QString& field : fieldList(def->Fields.toLower())) {
            sortFields.emplace_back(field, !desc.contains(u';' + field + u';'));
        }
    }
    sortKeepingPlace(sortFields);
    m_lastIndexName = name;
}

void TsnTreeDataSet::setIndexName(const QString& value) {
    if (!value.isEmpty()) {
        m_indexFieldNames.clear();
    }
    if (Active()) {
        checkBrowseMode();
    }
    const TIndexDef* def = nullptr;
    if (!value.isEmpty()) {
        // Names match with their letter case here. The search precedes the assignment, so an
        // unknown name leaves m_indexName as it was.
        const auto it = std::find_if(m_indexDefs.begin(), m_indexDefs.end(),
                                     [&value](const TIndexDef& d) { return d.Name == value; });
        if (it == m_indexDefs.end()) {
            throw MavuError(QStringLiteral("%1: IndexName '%2' not found.").arg(objectName(), value));
        }
        def = &*it;
    }
    m_indexName = value;
    ApplyIndex(def);
    if (Active()) {
        resync();
    }
}

void TsnTreeDataSet::ApplyIndexFieldNames(const QString& value) {
    if ((!Active() && m_root->RowCount() == 0) || value == m_lastIndexFieldNames) {
        return;
    }
    std::vector<std::pair<QString, bool>> sortFields;
    for (const QString& field : fieldList(value.toLower())) {
        // A plain field list has no descending part, so each field sorts ascending.
        sortFields.emplace_back(field, true);
    }
    sortKeepingPlace(sortFields);
    m_lastIndexFieldNames = value;
}

void TsnTreeDataSet::setIndexFieldNames(const QString& value) {
    if (!m_indexFieldNames.isEmpty()) {
        m_indexName.clear();
    }
    ApplyIndexFieldNames(value);
    m_indexFieldNames = value;
    if (Active()) {
        resync();
    }
}

void TsnTreeDataSet::ApplyDefaultSort() {
    const QString field = DefaultSortField.trimmed();
    if (!field.isEmpty()) {
        sortKeepingPlace({{field, DefaultSortType == STASC}});
    }
}

void TsnTreeDataSet::DefineIndex(const QString& name, const QString& fields, int groupingLevel,
                                 const QString& caseInsFields, const QString& descFields) {
    auto it =
        std::find_if(m_indexDefs.begin(), m_indexDefs.end(), [&name](const TIndexDef& d) { return d.Name == name; });
    if (it == m_indexDefs.end()) {
        m_indexDefs.emplace_back();
        // Growing the vector may move its elements, which invalidates the old iterator and any
        // pointer to a definition.
        it = m_indexDefs.end() - 1;
        it->Name = name;
    }
    it->Fields = fields;
    it->DescFields = descFields;
    it->CaseInsFields = caseInsFields;
    it->GroupingLevel = groupingLevel;
}

void TsnTreeDataSet::DeleteIndex(const QString& name) {
    // Only the definition goes; the order of the rows and m_indexName stay.
    const auto it = std::find_if(m_indexDefs.begin(), m_indexDefs.end(), [&name](const TIndexDef& d) {
        return d.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it != m_indexDefs.end()) {
        m_indexDefs.erase(it);
    }
}

// For the string field Code and the integer field Qty with the values A'B and 5 the result is
// "[Code]='A''B' and [Qty]=5". With partialKey, only the last field gets the trailing *, and only
// if it is a string.
QString TsnTreeDataSet::BuildLocateExpression(const QString& keyFields, const QVariant& keyValues,
                                              bool partialKey) const {
    const QStringList names = fieldList(keyFields);
    const bool single = names.size() == 1 && keyValues.typeId() != QMetaType::QVariantList;
    const QVariantList values = single ? QVariantList{keyValues} : keyValues.toList();
    QStringList terms;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TTreeField* field = FieldByName(names[i]);
        // A value list shorter than the field list yields null values here, so the extra fields
        // are searched with IS NULL.
        const QVariant value = values.value(i);
        QString text = value.typeId() == QMetaType::QDateTime
                           ? value.toDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss"))
                           : value.toString();
        switch (field->DataType) {
        case ftString:
            text.replace(u'\'', QStringLiteral("''"));
            text = (partialKey && i == names.size() - 1 ? QStringLiteral("'%1*'") : QStringLiteral("'%1'")).arg(text);
            break;
        case ftSmallint:
        case ftInteger:
        case ftFloat:
        case ftCurrency:
        case ftAutoInc:
            break;
        case ftDateTime:
            text = QStringLiteral("'%1'").arg(text);
            break;
        default:
            throw MavuError(field->FieldName + QStringLiteral("字段类型错误！"));
        }
        terms.append(value.isNull() ? QStringLiteral("[%1] IS NULL").arg(field->FieldName)
                                    : QStringLiteral("[%1]=%2").arg(field->FieldName, text));
    }
    return terms.join(QStringLiteral(" and "));
}

bool TsnTreeDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
    checkBrowseMode();
    const QString expression = BuildLocateExpression(keyFields, keyValues, options.PartialKey);
    const int recNo = m_root->LocateRecNo(expression, {options.CaseInsensitive, !options.PartialKey});
    // Record numbers start at 1 and moveTo counts from 0; a result of 0 or less means nothing was
    // found and the position stays.
    if (recNo > 0) {
        moveTo(recNo - 1);
        m_bof = m_eof = false;
        notify();
    }
    return recNo > 0;
}

QVariant TsnTreeDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) {
    // The search is Locate itself, so a hit also moves the current record and notifies.
    if (!Locate(keyFields, keyValues)) {
        return {};
    }
    const QStringList names = fieldList(resultFields);
    if (names.size() == 1) {
        return FieldByName(names.front())->Value();
    }
    QVariantList values;
    for (const QString& name : names) {
        values.append(FieldByName(name)->Value());
    }
    return values;
}
