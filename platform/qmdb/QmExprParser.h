#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "platform/dataset/FieldType.h"

namespace mavu::qmdb {

/// Node kinds and operator codes of a parsed filter expression.
enum class TExprNodeKind { enField, enConst, enOperator };
enum class TCANOperator {
    toNOT,
    toAND,
    toOR,
    toEQ,
    toNE,
    toGT,
    toLT,
    toGE,
    toLE,
    toLIKE,
    toIN,
    toADD,
    toSUB,
    toMUL,
    toDIV,
    toMOD
};

/// One node of a parse tree: a field (by name), a constant (its text and type) or an operator over
/// `Left`/`Right` (NOT has only `Left`; IN keeps its list in `Args`).
struct TExprNode {
    TExprNodeKind Kind = TExprNodeKind::enConst;
    TCANOperator Operator = TCANOperator::toEQ;
    QString FieldName;
    QString Value;
    TFieldType DataType = ftUnknown;
    std::unique_ptr<TExprNode> Left;
    std::unique_ptr<TExprNode> Right;
    std::vector<std::unique_ptr<TExprNode>> Args;
};

/// Parses a filter expression: [field] or field names, 'texts' ('' for a quote), numbers, NULL,
/// NOT/AND/OR, = <> > < >= <=, LIKE, IN (list), IS [NOT] NULL, + - * / MOD and parentheses.
/// "x IS NULL" becomes x = '' and "x IS NOT NULL" x <> '', since a field without value reads as
/// the empty text. A text that is no expression raises MavuError.
class TQmExprParser {
public:
    /// The data type of a field name, ftUnknown when there is no such field.
    using FieldTypeMap = std::function<TFieldType(const QString& name)>;

    TQmExprParser(const QString& text, FieldTypeMap fieldType);
    const TExprNode& Root() const { return *m_root; }

private:
    std::unique_ptr<TExprNode> m_root;
};

} // namespace mavu::qmdb
