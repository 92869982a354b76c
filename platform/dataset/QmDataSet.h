#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/dataset/AppendedRecords.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/Filter.h"
#include "platform/sql/ResultSet.h"

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

/// A record of a dataset, valid while the dataset stays open and the record stays visible.
struct TBookmark {
    quint64 openId = 0; ///< which Open of which dataset it belongs to; 0 for no record
    quint32 row = 0;
    bool isNull() const { return openId == 0; }
};

/// A dataset that holds the whole result of its Open: the engine's ResultSet as it came (so the
/// record count is known at once and nothing is copied), plus a client-side overlay for edited
/// cells, appended records and client-only fields. Nothing of an edit reaches the database.
///
/// Records: the result rows, then appended ones, less deleted ones ("the unfiltered records");
/// with `Filtered` on and a non-blank `Filter`, the records the filter admits (Filter.h).
/// Moving, RecordCount, RecNo and bookmarks work over the visible records. Moving or closing
/// with a pending edit posts or cancels it as Delphi does.
///
/// Every failure raises MavuError (SqlError from the database) with Delphi's wording.
/// `dataChanged()` follows Open, Close, filter changes and edits, `scrolled()` a change of the
/// current record; both are held back while controls are disabled, and EnableControls emits
/// `dataChanged()` once when the last disable ends.
class TQmDataSet : public QObject {
    Q_OBJECT
public:
    explicit TQmDataSet(QObject* owner = nullptr);
    ~TQmDataSet() override;

    void Open();
    void Close();
    bool Active() const { return m_state != dsInactive; }
    void setActive(bool active);
    TDataSetState State() const { return m_state; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    /// 1-based number of the current record; 0 when there is none.
    int RecNo() const;
    /// Moves to record `recNo` (1-based); a number outside the records is ignored.
    void setRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const;
    /// The text of field `field` on record `recNo` (1-based) as AsString gives it, read without
    /// moving to the record (so nothing bound to the dataset sees a move); empty for a record or a
    /// field outside the dataset. The record being edited reads its pending values.
    QString RecordText(int recNo, int field) const;
    /// Writes `value`, in the field's type, into field `field` of record `recNo` (1-based) without moving to the
    /// record, in memory only, as Edit, a write and Post of that record would; the filter is not applied again, so
    /// the records keep their numbers. A pending edit is posted first. Raises for a record or field outside the
    /// dataset, a lookup field or a value the field's type does not take.
    void SetRecordValue(int recNo, int field, const QVariant& value);

    /// Result columns in their order, then the client-only fields.
    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    TField* Fields(int i) const;
    /// Case-insensitive; raises "Field '<name>' not found".
    TField* FieldByName(const QString& name) const;
    TField* FindField(const QString& name) const;
    /// A client-only field on every record (a boolean one reads false until set, others NULL).
    /// Only while the dataset is closed; it stays across Close and Open.
    TField* AddField(const QString& name, TFieldType type);
    /// A client-only text field whose value is looked up on every read (Field.h, TFieldLookup); read-only.
    TField* AddLookupField(const QString& name, TFieldLookup lookup);

    TBookmark GetBookmark() const;
    /// Raises "Bookmark not found" for a bookmark that is not valid.
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;
    void FreeBookmark(TBookmark& bookmark) { bookmark = TBookmark(); }

    QString Filter() const { return m_filter; }
    void setFilter(const QString& filter);
    bool Filtered() const { return m_filtered; }
    void setFiltered(bool filtered);

    /// Edits the current record (on an empty dataset: appends one).
    void Edit();
    /// Starts a new record; Post adds it after the last one.
    void Append();
    void Post();
    void Cancel();
    void Delete();

    void DisableControls() { ++m_disableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

signals:
    void dataChanged();
    void scrolled();

protected:
    /// Runs the dataset's statement; its whole result.
    virtual mavu::sql::ResultSet openResult() = 0;
    /// Raises "Cannot perform this operation on an open dataset" when the dataset is open.
    void checkInactive() const;

private:
    friend class TField;
    QVariant fieldValue(int field) const;
    /// The value the lookup finds for a key value; null when the source is closed or has no such record.
    static QVariant lookupValue(const TFieldLookup& lookup, const QVariant& key);
    /// The field's value as AsString gives it; an unedited result cell is made into text directly.
    QString fieldText(int field) const;
    void setFieldValue(int field, const QVariant& v);

    const std::vector<uint32_t>& visible() const { return m_filterActive ? m_view : m_rows; }
    uint32_t currentRow() const { return visible()[static_cast<size_t>(m_current)]; }
    /// The index of `row` among the visible records, if it is one of them.
    std::optional<int> visibleIndex(uint32_t row) const;
    /// True when the cell's value is the result's own: not appended, edited or client-only.
    bool isStoredCell(uint32_t row, int field) const;
    QVariant cellValue(uint32_t row, int field) const;
    QVariant storedValue(uint32_t row, int field) const;
    QString storedText(uint32_t row, int field) const;
    QVariant initialValue(int field) const;
    void storeValue(uint32_t row, int field, const QVariant& v);
    /// The posted edit of a result row's cell; null when it has none.
    const QVariant* editedCell(uint32_t row, int field) const;

    std::optional<mavu::dataset::FilterExpression> compileFilter(const QString& text, bool filtered) const;
    void changeFilter(const QString& text, bool filtered);
    /// Recomputes the visible records; the current one becomes `keep` when visible, else the
    /// current index clamped to the records.
    void rebuildView(const mavu::dataset::FilterExpression* filter, std::optional<uint32_t> keep);
    /// rebuildView with the dataset's own filter; the current record is neither BOF nor EOF.
    void refilter(std::optional<uint32_t> keep);
    void moveTo(int index, bool bof, bool eof);
    void reindexFields();
    void checkActive() const;
    void checkBrowseMode();
    void notifyData();

    TDataSetState m_state = dsInactive;
    std::vector<std::unique_ptr<TField>> m_fields;
    QHash<QString, int> m_fieldsByName; ///< the first field of each case-folded name
    int m_resultFields = 0;

    mavu::sql::ResultSet m_result;
    uint32_t m_resultRows = 0;
    mavu::dataset::AppendedRecords m_appended; ///< records appended client-side, all fields
    /// Posted edits of result rows by field, then row; a field without edits has no rows.
    std::vector<std::vector<std::optional<QVariant>>> m_edits;
    std::vector<uint32_t> m_rows; ///< unfiltered records (ascending row ids)
    std::vector<uint32_t> m_view; ///< records the filter admits
    bool m_filterActive = false;

    int m_current = 0;
    bool m_bof = true;
    bool m_eof = true;
    quint64 m_openId = 0;

    std::vector<QVariant> m_buffer; ///< the record being edited or inserted
    std::vector<bool> m_modified;

    QString m_filter;
    bool m_filtered = false;
    int m_disableCount = 0;
};
