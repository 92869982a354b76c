#pragma once

#include <QString>
#include <QStringList>

/// A table packet: named fields and rows of text values, the key packet of the refresh
/// notifications. Filled as SetRange(fields, rows), AddField per field, then AddValue row by row
/// in field order. The packed text holds every name and value with its length in front, so any
/// text (separators, digits, newlines, tags) survives; values not added are packed empty.
class TPackEx {
public:
    /// The flag is the original constructor's argument (callers pass true); it changes nothing here.
    explicit TPackEx(bool = true) {}

    /// Starts a new packet of that shape (negative counts count as 0).
    void SetRange(int fieldCount, int rowCount);
    /// Raises MavuError past the field count of SetRange.
    void AddField(const QString& name);
    /// Raises MavuError past fields × rows values.
    void AddValue(const QString& value);

    QString GetPackText() const;

private:
    int m_fieldCount = 0;
    int m_rowCount = 0;
    QStringList m_fields;
    QStringList m_values;
};

/// One value of an unpacked packet, read as text or as an integer.
class TUnPackField {
public:
    explicit TUnPackField(const QString& text) : m_text(text) {}
    QString AsString() const { return m_text; }
    /// Raises MavuError when the text is not a whole number.
    int AsInteger() const;

private:
    QString m_text;
};

/// Reads the packed text of a TPackEx.
class TUnPackEx {
public:
    TUnPackEx() = default;
    /// An empty packet when the text is not a packed text.
    explicit TUnPackEx(const QString& text) { Open(text); }

    /// False (and an empty packet) when the text is not a packed text.
    bool Open(const QString& text);

    int FieldCount() const { return int(m_fields.size()); }
    int RowCount() const { return m_rowCount; }
    QString FieldName(int field) const { return m_fields.at(field); }
    /// The field's position (names compared without regard to case), or -1.
    int FieldIndex(const QString& name) const;
    QString Value(int row, int field) const { return m_values.at(row * FieldCount() + field); }
    /// Raises MavuError for a missing field or a row out of range.
    TUnPackField FieldByName(const QString& name, int row = 0) const;

private:
    int m_rowCount = 0;
    QStringList m_fields;
    QStringList m_values;
};
