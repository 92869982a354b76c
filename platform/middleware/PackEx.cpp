/*
 * Turns a small table of text into one string and back. TPackEx collects names and values within
 * the shape set by SetRange, which must come first because the limits start at zero, and
 * GetPackText writes them out. TUnPackEx::Open parses such a string, and FieldByName then finds a
 * value by name and row. Values lie in one flat list, row after row, so both sides depend on the
 * same field order.
 */
#include "platform/middleware/PackEx.h"

#include <algorithm>

#include <QStringView>

#include "platform/base/MavuError.h"

// Packed text: "<fields>,<rows>;" then the field names and the values, row by row, each as
// "<length>:<text>" (length in UTF-16 code units).

namespace {

// "abc" becomes "3:abc" and an empty text "0:", so a reader never has to search the text for a
// separator.
void appendItem(QString& out, const QString& text) {
    out += QString::number(text.size()) + u':' + text;
}

/// The decimal number ending at `terminator`, from `pos` on; -1 when there is none.
qint64 readCount(QStringView text, qsizetype& pos, QChar terminator) {
    // An absent terminator gives -1 and an empty number gives pos, and both are refused below. The
    // nine-digit limit keeps a count within int and the size product in Open within qint64.
    const qsizetype end = text.indexOf(terminator, pos);
    if (end <= pos || end - pos > 9)
        return -1;
    qint64 n = 0;
    for (qsizetype i = pos; i < end; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        n = n * 10 + (text[i].unicode() - u'0');
    }
    pos = end + 1;
    return n;
}

bool readItem(QStringView text, qsizetype& pos, QString& item) {
    const qint64 length = readCount(text, pos, u':');
    // A length beyond the remaining text is refused here, as sliced() requires a range inside the
    // view.
    if (length < 0 || length > text.size() - pos)
        return false;
    item = text.sliced(pos, length).toString();
    pos += length;
    return true;
}

} // namespace

void TPackEx::SetRange(int fieldCount, int rowCount) {
    m_fieldCount = std::max(fieldCount, 0);
    m_rowCount = std::max(rowCount, 0);
    m_fields.clear();
    m_values.clear();
}

void TPackEx::AddField(const QString& name) {
    if (m_fields.size() >= m_fieldCount)
        throw MavuError(
            QStringLiteral("TPackEx: field %1 is beyond the %2 fields of SetRange").arg(name).arg(m_fieldCount));
    m_fields.append(name);
}

void TPackEx::AddValue(const QString& value) {
    // Widened before multiplying, since the product of two int counts can exceed int.
    if (m_values.size() >= qint64(m_fieldCount) * m_rowCount)
        throw MavuError(QStringLiteral("TPackEx: more values than the %1 fields × %2 rows of SetRange")
                            .arg(m_fieldCount)
                            .arg(m_rowCount));
    m_values.append(value);
}

// Missing items are padded so that the counts in front stay true: field "id" with two rows and
// only "7" added gives "1,2;2:id1:70:".
QString TPackEx::GetPackText() const {
    QString out = QString::number(m_fieldCount) + u',' + QString::number(m_rowCount) + u';';
    for (int i = 0; i < m_fieldCount; ++i)
        appendItem(out, i < m_fields.size() ? m_fields.at(i) : QString());
    const qint64 valueCount = qint64(m_fieldCount) * m_rowCount;
    for (qint64 i = 0; i < valueCount; ++i)
        appendItem(out, i < m_values.size() ? m_values.at(i) : QString());
    return out;
}

int TUnPackField::AsInteger() const {
    bool ok = false;
    // Surrounding blanks are accepted, while an empty text or "1.5" raises.
    const int value = m_text.trimmed().toInt(&ok);
    if (!ok)
        throw MavuError(QStringLiteral("'%1'不是有效的整数").arg(m_text));
    return value;
}

bool TUnPackEx::Open(const QString& text) {
    // Cleared first and filled only at the end from local lists, so a failure halfway leaves an
    // empty packet, not a partial one.
    m_rowCount = 0;
    m_fields.clear();
    m_values.clear();
    const QStringView view(text);
    qsizetype pos = 0;
    const qint64 fields = readCount(view, pos, u',');
    const qint64 rows = readCount(view, pos, u';');
    // Every item takes at least two characters: reject counts the text cannot hold before allocating.
    if (fields < 0 || rows < 0 || fields * (rows + 1) * 2 > view.size() - pos)
        return false;
    QStringList names;
    QStringList values;
    QString item;
    for (qint64 i = 0; i < fields; ++i) {
        if (!readItem(view, pos, item))
            return false;
        names.append(item);
    }
    for (qint64 i = 0; i < fields * rows; ++i) {
        if (!readItem(view, pos, item))
            return false;
        values.append(item);
    }
    // Text left over after the last value means the counts do not match the content.
    if (pos != view.size())
        return false;
    m_fields = names;
    m_values = values;
    m_rowCount = int(rows);
    return true;
}

// When names repeat, the first one is found.
int TUnPackEx::FieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TUnPackField TUnPackEx::FieldByName(const QString& name, int row) const {
    const int field = FieldIndex(name);
    if (field < 0)
        throw MavuError(QStringLiteral("字段%1不存在").arg(name));
    // Rows count from 0, but the message shows them from 1.
    if (row < 0 || row >= m_rowCount)
        throw MavuError(QStringLiteral("字段%1没有第%2行").arg(name).arg(row + 1));
    return TUnPackField(Value(row, field));
}
