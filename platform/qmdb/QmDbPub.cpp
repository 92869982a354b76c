#include "platform/qmdb/QmDbPub.h"

#include <cstring>

namespace mavu::qmdb {

namespace {

constexpr int RecNoOffset = 0;
constexpr int RowIdOffset = 10;

int readInt(const QByteArray& book, int offset) {
    qint32 value = 0;
    if (book.size() >= offset + 4) {
        std::memcpy(&value, book.constData() + offset, sizeof value);
    }
    return value;
}

} // namespace

QByteArray GetBookStr(int recNo, int rowId) {
    QByteArray book(BookStrSize, '\0');
    const qint32 rec = recNo;
    const qint32 row = rowId;
    std::memcpy(book.data() + RecNoOffset, &rec, sizeof rec);
    std::memcpy(book.data() + RowIdOffset, &row, sizeof row);
    return book;
}

int BookStrRecNo(const QByteArray& book) {
    return readInt(book, RecNoOffset);
}

int BookStrRowId(const QByteArray& book) {
    return readInt(book, RowIdOffset);
}

int TranBooleanToInt(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        return 1;
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && value != 0 ? 1 : 0;
}

QString TranIntToBoolean(int value) {
    return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

double TranStrToFloat(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QString FloatText(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace mavu::qmdb
