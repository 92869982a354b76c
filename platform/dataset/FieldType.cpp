#include "platform/dataset/FieldType.h"

#include <QRegularExpression>
#include <QString>

namespace mavu::dataset {
namespace {

using mavu::sql::Value;

// "NUMBER(10,2)" -> base "NUMBER", arguments 10 and 2 (-1 when absent).
struct DeclaredType {
    QString base;
    int first = -1;
    int second = -1;
};

DeclaredType parseDeclared(const std::string& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z][A-Za-z0-9 ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?\))?\s*$)"));
    DeclaredType result;
    const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(text));
    if (!m.hasMatch()) {
        return result;
    }
    result.base = m.captured(1).toUpper();
    if (m.hasCaptured(2)) {
        result.first = m.captured(2).toInt();
    }
    if (m.hasCaptured(3)) {
        result.second = m.captured(3).toInt();
    }
    return result;
}

bool shapeFromDeclared(const std::string& declared, FieldShape& shape) {
    if (declared.empty()) {
        return false;
    }
    const DeclaredType t = parseDeclared(declared);
    if (t.base == QLatin1String("NUMBER")) {
        if (t.first < 0 || t.second > 0) {
            shape.type = ftFloat;
        } else {
            shape.type = t.first <= 4 ? ftSmallint : t.first <= 10 ? ftInteger : ftFloat;
        }
        return true;
    }
    static const QStringList floats{QStringLiteral("REAL"), QStringLiteral("FLOAT"), QStringLiteral("DOUBLE")};
    static const QStringList integers{QStringLiteral("INTEGER"), QStringLiteral("INT")};
    static const QStringList texts{QStringLiteral("VARCHAR2"), QStringLiteral("VARCHAR"), QStringLiteral("NVARCHAR2"),
                                   QStringLiteral("CHAR"), QStringLiteral("TEXT")};
    if (floats.contains(t.base)) {
        shape.type = ftFloat;
    } else if (integers.contains(t.base)) {
        shape.type = ftInteger;
    } else if (texts.contains(t.base)) {
        shape.type = ftString;
        shape.size = qMax(t.first, 0);
    } else if (t.base == QLatin1String("DATE")) {
        shape.type = ftDateTime;
    } else {
        return false;
    }
    return true;
}

TFieldType typeFromName(const std::string& name) {
    const QString n = QString::fromUtf8(name).trimmed().toLower();
    struct Prefix {
        const char* text;
        TFieldType type;
    };
    if (n.startsWith(QLatin1String("count("))) {
        return ftInteger;
    }
    // The naming rule types a column by its name alone: an expression that merely begins with a column's name
    // (l_fund_id || '|' || vc_name) says nothing of its type.
    static const QRegularExpression identifier(QStringLiteral("^[a-z_][a-z0-9_$#]*$"));
    static constexpr Prefix prefixes[] = {
        {"l_", ftInteger}, {"en_", ftFloat}, {"vc_", ftString}, {"c_", ftString}, {"d_", ftDateTime}};
    for (const Prefix& p : prefixes) {
        if (n.startsWith(QLatin1String(p.text))) {
            return identifier.match(n).hasMatch() ? p.type : ftUnknown;
        }
    }
    // An aggregate or NULL substitute over one column takes that column's type: max(a.l_input_no).
    static constexpr const char* wrappers[] = {"max(", "min(", "sum(", "coalesce("};
    for (const char* w : wrappers) {
        if (n.startsWith(QLatin1String(w)) && n.endsWith(u')')) {
            QString inner = n.mid(int(qstrlen(w)), n.size() - int(qstrlen(w)) - 1);
            inner = inner.mid(inner.indexOf('.') + 1);
            return typeFromName(inner.toStdString());
        }
    }
    return ftUnknown;
}

TFieldType typeFromStorage(Value::Type type) {
    switch (type) {
    case Value::Type::Integer:
        return ftInteger;
    case Value::Type::Real:
        return ftFloat;
    case Value::Type::Text:
        return ftString;
    case Value::Type::Null:
        break;
    }
    return ftUnknown;
}

} // namespace

FieldShape fieldShapeOf(const mavu::sql::ColumnInfo& column) {
    FieldShape shape;
    if (column.isDate) {
        shape.type = ftDateTime;
        return shape;
    }
    if (shapeFromDeclared(column.declaredType, shape)) {
        return shape;
    }
    shape.type = typeFromName(column.name);
    if (shape.type == ftUnknown) {
        shape.type = typeFromStorage(column.firstType);
    }
    return shape;
}

QVariant emptyValueOf(TFieldType type) {
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftFloat:
    case ftCurrency:
    case ftAutoInc:
    case ftDateTime:
        return 0;
    case ftString:
        return QString();
    default:
        return QVariant();
    }
}

} // namespace mavu::dataset
