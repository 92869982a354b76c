/*
 * Keeps the field values of a tree row in one byte buffer and works out the check marks of tree
 * nodes. The defs turn the dataset's field list into offsets, and a row copies that layout into
 * its own slots when one is first needed. After that, typed and text access use the row's slots,
 * since a long text can shift the ones behind it. A changed check mark is pushed down to the
 * descendants at once, while ancestors are only flagged and worked out when asked for.
 */
#include "framework/tree/snInterCore.h"

#include <cstring>

#include "framework/tree/snTreeDataset.h"
#include "framework/tree/snTreeObjEx.h"
#include "platform/base/MavuError.h"
#include "platform/qmdb/QmDbPub.h"

namespace {

// The status byte has these two flags in its low bits and the load state above them: a null slot
// in state 2 holds 2 * 4 + 1 = 9.
constexpr quint8 NullBit = 0x01;
constexpr quint8 ReadOnlyBit = 0x02;
// valueArea in the header adds the same distance as a literal 5, so both have to change together.
constexpr int SlotHeader = 5;

// Types outside the list, dates among them, are kept as UTF-8 text. The default branches in
// GetFieldText and SetFieldText count on it: only float and currency reach them.
bool isTextType(TFieldType type) {
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftBoolean:
    case ftFloat:
    case ftCurrency:
        return false;
    default:
        return true;
    }
}

[[noreturn]] void invalidText(const QString& text, const char* kind) {
    throw MavuError(QStringLiteral("'%1' is not a valid %2 value").arg(text, QLatin1String(kind)));
}

qint32 textToInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        invalidText(text, "integer");
    }
    return value;
}

// Takes either word in any case, or a number where all but zero is true: "2" gives true, "0.0"
// false, and "yes" raises.
bool textToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok) {
        invalidText(text, "boolean");
    }
    return value != 0;
}

double textToFloat(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        invalidText(text, "floating point");
    }
    return value;
}

} // namespace

// For text this is a starting capacity that a row can enlarge. The numeric sizes must match the
// C++ types the Read and Write methods copy, such as 8 for a double.
int FieldSlotSize(TFieldType type) {
    switch (type) {
    case ftString:
    case ftDateTime:
        return 20;
    case ftSmallint:
        return 2;
    case ftInteger:
        return 4;
    case ftBoolean:
        return 1;
    case ftFloat:
    case ftCurrency:
        return 8;
    default:
        return 4;
    }
}

TTreeField::TTreeField(TsnTreeDataSet* dataSet, const QString& name, TFieldType type, int size)
    : FieldName(name), DataType(type), Size(size), m_dataSet(dataSet) {}

// Lays the slots end to end: an integer field followed by a string field gets offsets 0 and 4 + 5
// = 9, and TotalSize is 9 + 20 + 5 = 34.
void TFieldBufferDefs::Build(TsnTreeDataSet* dataSet) {
    DataSet = dataSet;
    Clear();
    int offset = 0;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TFieldBufferDef* def = AddDef(dataSet->Fields(i));
        def->Offset = offset;
        def->Size = FieldSlotSize(def->DataType);
        offset += def->Size + SlotHeader;
    }
    TotalSize = offset;
}

TFieldBufferDef* TFieldBufferDefs::AddDef(TTreeField* field) {
    auto def = std::make_unique<TFieldBufferDef>();
    def->Index = static_cast<int>(Items.size());
    def->Field = field;
    def->DataType = field->DataType;
    Items.push_back(std::move(def));
    return Items.back().get();
}

const TFieldBufferDef* TFieldBufferDefs::FindDef(const TTreeField* field) const {
    for (const auto& def : Items) {
        if (def->Field == field) {
            return def.get();
        }
    }
    return nullptr;
}

// The companion must be set before Build runs, because FindDef reads the index back from it.
TFieldBufferDef* TTreeQueryFieldBufferDefs::AddDef(TTreeField* field) {
    TFieldBufferDef* def = TFieldBufferDefs::AddDef(field);
    field->Companion()->DefIndex = def->Index;
    return def;
}

const TFieldBufferDef* TTreeQueryFieldBufferDefs::FindDef(const TTreeField* field) const {
    return Items[static_cast<size_t>(field->Companion()->DefIndex)].get();
}

void TTreeRowData::PrepareBuffers(TsnTreeDataSet* dataSet) {
    if (Prepared || !dataSet) {
        return;
    }
    if (CreateMode == cmInitCreate) {
        const TFieldBufferDefs& defs = dataSet->BufferDefs();
        // The zero fill leaves the null bit clear, so a number not yet read is told by its load
        // state 0, not by IsFieldNull.
        Buffer = QByteArray(defs.TotalSize, '\0');
        FieldSlots.assign(static_cast<size_t>(dataSet->FieldCount()), TFieldSlot());
        for (int i = 0; i < dataSet->FieldCount(); ++i) {
            TTreeField* field = dataSet->Fields(i);
            const TFieldBufferDef* def = defs.FindDef(field);
            TFieldSlot& slot = FieldSlots[static_cast<size_t>(def->Index)];
            // Offset and capacity are copied because GrowFieldSlot changes them for this row
            // alone.
            slot = {field, def->Offset, def->Size, 0, def->Index};
            if (field->ReadOnly) {
                status(slot) |= ReadOnlyBit;
            }
        }
    }
    Prepared = true;
}

// Creates the buffer on first use, so the accessors need no separate preparation. The reference
// stays good because FieldSlots keeps its size once the row is prepared.
TFieldSlot& TTreeRowData::slotOf(const TTreeField* field) {
    PrepareBuffers(DataSet);
    return FieldSlots.at(static_cast<size_t>(DataSet->BufferDefs().FindDef(field)->Index));
}

TFieldSlot TTreeRowData::GetFieldSlot(const TTreeField* field) {
    return slotOf(field);
}

// Copies bytes instead of casting the pointer, since value areas are not aligned: the first starts
// at byte 5.
template <typename T> T TTreeRowData::read(const TTreeField* field) {
    T value{};
    std::memcpy(&value, valueArea(slotOf(field)), sizeof value);
    return value;
}

template <typename T> void TTreeRowData::write(const TTreeField* field, T value) {
    std::memcpy(valueArea(slotOf(field)), &value, sizeof value);
}

quint8 TTreeRowData::ReadByte(const TTreeField* field) {
    return read<quint8>(field);
}
void TTreeRowData::WriteByte(const TTreeField* field, quint8 value) {
    write(field, value);
}
qint16 TTreeRowData::ReadWord(const TTreeField* field) {
    return read<qint16>(field);
}
void TTreeRowData::WriteWord(const TTreeField* field, qint16 value) {
    write(field, value);
}
qint32 TTreeRowData::ReadInteger(const TTreeField* field) {
    return read<qint32>(field);
}
void TTreeRowData::WriteInteger(const TTreeField* field, qint32 value) {
    write(field, value);
}
double TTreeRowData::ReadFloat(const TTreeField* field) {
    return read<double>(field);
}
void TTreeRowData::WriteFloat(const TTreeField* field, double value) {
    write(field, value);
}

// Length counts UTF-8 bytes and alone marks the end, as bytes of a longer earlier text may still
// lie behind it.
QString TTreeRowData::ReadText(const TTreeField* field) {
    const TFieldSlot& slot = slotOf(field);
    return slot.Length == 0 ? QString() : QString::fromUtf8(valueArea(slot), slot.Length);
}

bool TTreeRowData::IsFieldNull(const TTreeField* field) {
    return (status(slotOf(field)) & NullBit) != 0;
}

void TTreeRowData::SetFieldNull(const TTreeField* field, bool null) {
    quint8& s = status(slotOf(field));
    s = null ? (s | NullBit) : (s & ~NullBit);
}

bool TTreeRowData::IsFieldReadOnly(const TTreeField* field) {
    return (status(slotOf(field)) & ReadOnlyBit) != 0;
}

int TTreeRowData::GetFieldState(const TTreeField* field) {
    return status(slotOf(field)) >> 2;
}

void TTreeRowData::SetFieldState(const TTreeField* field, int state) {
    quint8& s = status(slotOf(field));
    s = static_cast<quint8>((s & (NullBit | ReadOnlyBit)) | (state << 2));
}

// Makes exactly the room needed for the text and its closing zero. A 30-byte text in a 20-byte
// slot gives delta 30 + 1 - 20 = 11, so the buffer grows by 11 and the later slots move up by 11.
void TTreeRowData::GrowFieldSlot(TFieldSlot& slot, int textLength) {
    const int delta = textLength + 1 - slot.Capacity;
    QByteArray grown(Buffer.size() + delta, '\0');
    const int slotEnd = slot.Offset + slot.Capacity + SlotHeader;
    std::memcpy(grown.data(), Buffer.constData(), static_cast<size_t>(slotEnd));
    const size_t next = static_cast<size_t>(slot.DefIndex) + 1;
    if (next < FieldSlots.size()) {
        const TFieldSlot& last = FieldSlots.back();
        const int lastEnd = last.Offset + last.Capacity + SlotHeader;
        std::memcpy(grown.data() + slotEnd + delta, Buffer.constData() + slotEnd,
                    static_cast<size_t>(lastEnd - slotEnd));
        for (size_t i = next; i < FieldSlots.size(); ++i) {
            FieldSlots[i].Offset += delta;
        }
    }
    slot.Capacity = textLength + 1;
    Buffer = grown;
}

void TTreeRowData::SetFieldString(const TTreeField* field, const QString& text) {
    TFieldSlot& slot = slotOf(field);
    const QByteArray bytes = text.toUtf8();
    const int length = static_cast<int>(bytes.size());
    // The extra byte is for the closing zero, so a 20-byte text already outgrows a slot of 20.
    if (length + 1 > slot.Capacity) {
        GrowFieldSlot(slot, length);
    }
    slot.Length = length;
    // The address is taken after growing, because GrowFieldSlot replaces Buffer.
    std::memcpy(valueArea(slot), bytes.constData(), static_cast<size_t>(length) + 1);
}

QString TTreeRowData::GetFieldText(const TTreeField* field) {
    if (isTextType(field->DataType)) {
        return ReadText(field);
    }
    if (IsFieldNull(field)) {
        return {};
    }
    switch (field->DataType) {
    case ftSmallint:
        return QString::number(ReadWord(field));
    case ftInteger:
        return QString::number(ReadInteger(field));
    case ftBoolean:
        return mavu::qmdb::TranIntToBoolean(ReadByte(field));
    default:
        return mavu::qmdb::FloatText(ReadFloat(field));
    }
}

void TTreeRowData::SetFieldText(const TTreeField* field, const QString& text) {
    if (isTextType(field->DataType)) {
        SetFieldString(field, text);
    } else if (text.isEmpty()) {
        SetFieldNull(field, true);
    } else {
        // Conversion comes before any write, so a text that fails leaves the old value, null flag
        // and state in place.
        switch (field->DataType) {
        case ftSmallint:
            WriteWord(field, static_cast<qint16>(textToInteger(text)));
            break;
        case ftInteger:
            WriteInteger(field, textToInteger(text));
            break;
        case ftBoolean:
            WriteByte(field, textToBoolean(text) ? 1 : 0);
            break;
        default:
            WriteFloat(field, textToFloat(text));
            break;
        }
        SetFieldNull(field, false);
    }
    SetFieldState(field, 1);
}

// Both flags and a grown capacity survive, so a read-only field is still found by the next
// ClearReadOnlyFields.
void TTreeRowData::ClearField(const TTreeField* field) {
    TFieldSlot& slot = slotOf(field);
    SetFieldState(field, 0);
    std::memset(valueArea(slot), 0, static_cast<size_t>(slot.Capacity));
    slot.Length = 0;
}

void TTreeRowData::ClearAllFields() {
    // Done before the loop, so that slotOf inside ClearField cannot reassign FieldSlots during the
    // walk.
    PrepareBuffers(DataSet);
    for (const TFieldSlot& slot : FieldSlots) {
        ClearField(slot.Field);
    }
}

void TTreeRowData::ClearReadOnlyFields() {
    PrepareBuffers(DataSet);
    for (const TFieldSlot& slot : FieldSlots) {
        if (IsFieldReadOnly(slot.Field)) {
            ClearField(slot.Field);
        }
    }
}

namespace {

void setSubtreeChecked(TsnTreeNode* node, int state) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        setSubtreeChecked(node->GetChild(i), state);
    }
    // A node without row data is passed over, but its children have been set.
    if (node->RowData) {
        node->RowData->CheckState = state;
    }
}

} // namespace

void SetNodeChecked(TTreeRowData* row, bool checked) {
    const int state = checked ? 1 : 0;
    // A row that is mixed or flagged -2 never matches, so its whole subtree is set.
    if (row->CheckState == state) {
        return;
    }
    setSubtreeChecked(row->Node, state);
    for (TsnTreeNode* up = row->Node->Parent; up; up = up->Parent) {
        if (up->RowData) {
            up->RowData->CheckState = -2;
        }
    }
    // Fires once, for the node that was changed, when descendants and ancestors already have their
    // new states.
    if (row->DataSet && row->DataSet->OnNodeCheckChange) {
        row->DataSet->OnNodeCheckChange(row->Node);
    }
}

// Children 1 and 1 give 1, while 1 and 0 give -1 and end the loop. A child without row data counts
// as 0, and a flagged row without children becomes unchecked.
int NodeCheckState(TTreeRowData* row) {
    if (row->CheckState != -2) {
        return row->CheckState;
    }
    TsnTreeNode* node = row->Node;
    int state = 0;
    for (int i = 0; i < node->ChildCount(); ++i) {
        TTreeRowData* child = node->GetChild(i)->RowData.get();
        const int childState = child ? NodeCheckState(child) : 0;
        if (i == 0) {
            state = childState;
        } else if (childState != state) {
            state = -1;
            break;
        }
    }
    row->CheckState = state;
    return state;
}
