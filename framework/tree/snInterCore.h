#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "platform/dataset/FieldType.h"

class TField;
class TsnTreeDataSet;
class TsnTreeNode;
class TTreeField;

/// Whether the summaries of a group count all its children or only the visible ones.
enum TNodeCalcType { CTAll, CTVisible };
/// When a row's buffer is created: when the row is first read, or (never chosen here) slot by slot.
enum TFieldCreateModle { cmInitCreate, cmGetCreate };

/// What a field of the tree dataset holds: a value of its rows (data), one computed for every record
/// by OnCalcFields (calculated, lookup), one computed once per row at opening and kept in the row
/// (internal-calculated), or an aggregate.
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

/// Bytes of a field's value area in a row buffer, by its data type.
int FieldSlotSize(TFieldType type);

/// The tree's companion of one of its fields: the source field of the same name and how group rows
/// aggregate the field. It lives as long as its field; it never owns the field.
struct TMultiField {
    TMultiField(TTreeField* field, TField* sourceField) : Field(field), SourceField(sourceField) {}

    TTreeField* Field;
    TField* SourceField;
    /// 0 none, 1 sum, 2 average, 3 maximum, 4 minimum, 5 and 6 common value.
    quint8 GroupType = 0;
    int DefIndex = 0;
    /// The field's position in the tree dataset; 0 is the tree column, whose value is the node caption.
    int FieldIndex = 0;
};

/// A field of the tree dataset. Its value is that of the dataset's current record.
class TTreeField {
public:
    TTreeField(TsnTreeDataSet* dataSet, const QString& name, TFieldType type, int size = 0);

    TsnTreeDataSet* DataSet() const { return m_dataSet; }
    int Index() const { return m_index; }
    TMultiField* Companion() const { return m_companion.get(); }
    void SetCompanion(std::unique_ptr<TMultiField> companion) { m_companion = std::move(companion); }

    bool IsNull() const;
    QVariant Value() const;
    QString AsString() const;
    double AsFloat() const;
    void setValue(const QVariant& value);
    void setAsString(const QString& text) { setValue(text); }
    /// Asks the controls that show the field to take the focus (the tree grid selects its column).
    void FocusControl();
    /// Data and internal-calculated fields read their rows; the others the record's computed values.
    bool IsRowField() const { return FieldKind == fkData || FieldKind == fkInternalCalc; }

    QString FieldName;
    TFieldType DataType;
    TFieldKind FieldKind = fkData;
    /// Of a lookup field: the ";"-separated fields of this dataset its key is read from.
    QString KeyFields;
    /// Characters of a string field; a longer text is cut to it when read.
    int Size;
    bool Required = false;
    bool ReadOnly = false;
    QString DisplayLabel;
    /// Format of float and currency values in footers ("#,##0.00" style); empty for the default.
    QString DisplayFormat;

private:
    friend class TsnTreeDataSet;
    TsnTreeDataSet* m_dataSet;
    int m_index = 0;
    std::unique_ptr<TMultiField> m_companion;
};

/// Where a field's slot lies in a row buffer laid out by the defs.
struct TFieldBufferDef {
    int Index = 0;
    TTreeField* Field = nullptr;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    int Offset = 0;
};

/// The layout of a row buffer: one slot per field of the tree dataset, in field order, each a status
/// byte, four reserved bytes and the value area.
class TFieldBufferDefs {
public:
    virtual ~TFieldBufferDefs() = default;

    void Build(TsnTreeDataSet* dataSet);
    virtual TFieldBufferDef* AddDef(TTreeField* field);
    virtual const TFieldBufferDef* FindDef(const TTreeField* field) const;
    void Clear() { Items.clear(); }

    std::vector<std::unique_ptr<TFieldBufferDef>> Items;
    int TotalSize = 0;
    TsnTreeDataSet* DataSet = nullptr;
};

/// The defs of the tree dataset: each field's companion keeps the index of its def, so finding one
/// takes no search.
class TTreeQueryFieldBufferDefs : public TFieldBufferDefs {
public:
    TFieldBufferDef* AddDef(TTreeField* field) override;
    const TFieldBufferDef* FindDef(const TTreeField* field) const override;
};

/// A field's slot in one row; a row whose text outgrew a slot has its own offsets and capacities.
struct TFieldSlot {
    TTreeField* Field = nullptr;
    int Offset = 0;
    int Capacity = 0;
    int Length = 0;
    int DefIndex = 0;
};

/// The field cache of one tree node: every field's text or binary value in one byte buffer, with a
/// null bit, a read-only bit and a load state (0 empty, 1 loaded, 2 dirty) per slot.
/// Texts are kept as UTF-8; a slot's capacity counts bytes.
class TTreeRowData {
public:
    TTreeRowData(TFieldCreateModle mode, TsnTreeDataSet* dataSet) : CreateMode(mode), DataSet(dataSet) {}
    virtual ~TTreeRowData() = default;

    virtual void PrepareBuffers(TsnTreeDataSet* dataSet);
    TFieldSlot GetFieldSlot(const TTreeField* field);

    quint8 ReadByte(const TTreeField* field);
    void WriteByte(const TTreeField* field, quint8 value);
    qint16 ReadWord(const TTreeField* field);
    void WriteWord(const TTreeField* field, qint16 value);
    qint32 ReadInteger(const TTreeField* field);
    void WriteInteger(const TTreeField* field, qint32 value);
    double ReadFloat(const TTreeField* field);
    void WriteFloat(const TTreeField* field, double value);
    QString ReadText(const TTreeField* field);

    bool IsFieldNull(const TTreeField* field);
    void SetFieldNull(const TTreeField* field, bool null);
    bool IsFieldReadOnly(const TTreeField* field);
    int GetFieldState(const TTreeField* field);
    void SetFieldState(const TTreeField* field, int state);
    bool IsFieldLoaded(const TTreeField* field) { return GetFieldState(field) == 1; }
    void MarkFieldDirty(const TTreeField* field) { SetFieldState(field, 2); }

    void SetFieldString(const TTreeField* field, const QString& text);
    QString GetFieldText(const TTreeField* field);
    /// Stores a text by the field's type (an empty text makes a numeric or boolean slot null) and
    /// marks the slot loaded; a text that does not convert raises MavuError.
    void SetFieldText(const TTreeField* field, const QString& text);
    void ClearField(const TTreeField* field);
    void ClearAllFields();
    void ClearReadOnlyFields();

    std::vector<TFieldSlot> FieldSlots;
    /// 1-based record of a data row in the source dataset; -1 for none.
    int StockRec = -1;
    bool IsGroup = true;
    TsnTreeNode* Node = nullptr;
    TFieldCreateModle CreateMode;
    int RowId = 0;
    bool Sharing = false;
    bool IsDataLayer = false;
    quint8 BookmarkFlag = 0;
    /// 0 unchecked, 1 checked, -1 mixed, -2 to be recomputed from the children.
    int CheckState = 0;
    TsnTreeDataSet* DataSet;
    QByteArray Buffer;
    bool Prepared = false;

private:
    char* valueArea(const TFieldSlot& slot) { return Buffer.data() + slot.Offset + 5; }
    quint8& status(const TFieldSlot& slot) { return reinterpret_cast<quint8&>(Buffer.data()[slot.Offset]); }
    TFieldSlot& slotOf(const TTreeField* field);
    void GrowFieldSlot(TFieldSlot& slot, int textLength);
    template <typename T> T read(const TTreeField* field);
    template <typename T> void write(const TTreeField* field, T value);
};

/// Checks or unchecks a row's node with all its descendants; its ancestors are left to be recomputed.
/// Fires the tree dataset's OnNodeCheckChange. A row already in that state is left as it is.
void SetNodeChecked(TTreeRowData* row, bool checked);
/// The check state of a row, recomputed from its children (and stored) when it is -2.
int NodeCheckState(TTreeRowData* row);
