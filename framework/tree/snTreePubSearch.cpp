/*
 * Orders the nodes of the tree and finds the first one that meets a textual condition. Both jobs
 * read values through GetNodeText, so group rows take part with their aggregated texts just as
 * data rows do. For a sort, AddSortField collects the keys and CompareNodes weighs two nodes by
 * them. For a search, LocateRecNo parses the condition, and EvaluateCondition and EvaluateOperand
 * call each other down the expression tree for a row. Both share Comparer, whose direction is
 * lasting state and has to be set before it is used.
 */
#include <cmath>

#include <QDateTime>

#include "framework/tree/snTreeDataset.h"
#include "framework/tree/snTreePub.h"
#include "platform/base/MavuError.h"
#include "platform/qmdb/QmDbPub.h"

using mavu::qmdb::TCANOperator;
using mavu::qmdb::TExprNode;
using mavu::qmdb::TExprNodeKind;

namespace {

bool isIntegerType(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftAutoInc;
}

bool isFloatType(TFieldType type) {
    return type == ftFloat || type == ftCurrency;
}

// Days since 1899-12-30, the date-time number of the source data; 0 for a text that is no date-time.
double dateTimeNumber(const QString& text) {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    // A format has to match the whole trimmed text, so a bare date fails the first two and is
    // taken by a later one. "19000101 12:00:00" gives 2.5: two days after the epoch plus half a
    // day.
    for (const char* format : {"yyyyMMdd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyyMMdd", "yyyy-MM-dd"}) {
        const QDateTime value = QDateTime::fromString(text.trimmed(), QLatin1String(format));
        if (value.isValid()) {
            return static_cast<double>(epoch.msecsTo(value)) / 86400000.0;
        }
    }
    return 0;
}

} // namespace

// Calls add up, and their order is the priority of the keys. The type and index are stored here so
// that CompareNodes needs no lookup by name. Nothing is sorted until SortTree runs.
void TDBTreeNode::AddSortField(const QString& fieldName, bool ascending) {
    const TTreeField* field = DataSet->FindField(fieldName);
    if (!field) {
        throw MavuError(QStringLiteral("排序时，字段%1不存在！").arg(fieldName));
    }
    SortFields.push_back({field->DataType, field->Index(), ascending});
}

void TDBTreeNode::sortDataParents(TsnTreeNode* node) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        sortDataParents(node->GetChild(i));
    }
    // Only the first child is examined, so its layer decides for all its siblings. Groups whose
    // children are groups keep their order.
    const TsnTreeNode* first = node->GetChild(0);
    if (first && first->RowData && first->RowData->IsDataLayer) {
        node->Sort(false);
    }
}

void TDBTreeNode::SortTree() {
    // Cleared before sorting, so a request raised during the sort stays set for the next one.
    NeedsResort = false;
    if (OnlySortDataNode) {
        sortDataParents(this);
    } else {
        Sort(true);
    }
}

// The application's hook decides first, unless it leaves useDefaultSort true. After that the first
// sort field whose texts differ decides.
int TDBTreeNode::CompareNodes(TsnTreeNode* node1, TsnTreeNode* node2) {
    if (OnNodeSort) {
        bool useDefaultSort = true;
        int compare = 0;
        OnNodeSort(DataSet, node1, node2, useDefaultSort, compare);
        if (!useDefaultSort) {
            return compare;
        }
    }
    if (SortFields.empty()) {
        // Node identity: the order in which the rows were made.
        const int id1 = node1->RowData ? node1->RowData->RowId : 0;
        // A node without a row counts as id 0, so two such nodes compare as equal.
        const int id2 = node2->RowData ? node2->RowData->RowId : 0;
        return id1 < id2 ? -1 : (id1 > id2 ? 1 : 0);
    }
    for (const mavu::qmdb::TQmSortField& sortField : SortFields) {
        TTreeField* field = DataSet->Fields(sortField.FieldIndex);
        QString text1;
        QString text2;
        try {
            text1 = GetNodeText(node1, field);
            text2 = GetNodeText(node2, field);
        } catch (const std::exception& error) {
            throw MavuError(QStringLiteral("排序异常:") + errorMessage(error));
        }
        // Comparer still holds the direction of the previous field or pair, so it is set anew for
        // each key.
        Comparer.SetAscending(sortField.Ascending);
        // The text comparison settles whether this key differs at all. Numeric fields are then
        // compared again as numbers, because as text "10" would come before "9".
        int result = Comparer.qmDbStrComp(text1, text2);
        if (result == 0) {
            continue;
        }
        if (isIntegerType(sortField.DataType)) {
            result = Comparer.qmDbIntegerComp(text1, text2);
        } else if (isFloatType(sortField.DataType)) {
            result = Comparer.qmDbFloatComp(text1, text2);
        }
        return result;
    }
    // The texts of all sort fields are equal. Row ids are not used to break the tie.
    return 0;
}

int TDBTreeNode::LocateRecNo(const QString& exprText, const TLocateFilterOptions& options) {
    const mavu::qmdb::TQmExprParser parser(exprText.trimmed(), [this](const QString& name) {
        const TTreeField* field = DataSet->FindField(name);
        // An unknown name is reported to the parser as ftUnknown; EvaluateOperand raises the error
        // if the evaluation reaches that field.
        return field ? field->DataType : ftUnknown;
    });
    // The last sort may have left Comparer descending, while EvaluateCondition reads the sign of a
    // result as plain less or greater.
    Comparer.SetAscending(true);
    Comparer.ResetResult();
    TsnTreeNode* node = FindNodeDeep(nullptr, parser.Root(), options);
    if (!node) {
        return 0;
    }
    std::vector<TsnTreeNode*> ancestors;
    // The root has no parent and is left out. For root > A > B > node the list becomes A, B, so
    // that expansion runs from the outside in.
    for (TsnTreeNode* up = node->Parent; up && up->Parent; up = up->Parent) {
        ancestors.insert(ancestors.begin(), up);
    }
    for (TsnTreeNode* ancestor : ancestors) {
        if (!ancestor->IsExpanded()) {
            ancestor->ExpandAll(false);
        }
    }
    // Read only after the ancestors are expanded, because the index counts visible rows.
    return node->VisibleRowIndex() + 1;
}

// An empty text on either side overrides the type: an empty integer field and "0" are compared as
// two texts, not as two zeros.
int TDBTreeNode::compareOperands(const Operand& left, const Operand& right, TFieldType type,
                                 const TLocateFilterOptions& options, bool partial) {
    // A field without value reads as the empty text and compares as that text, so "[f] IS NULL" finds it.
    if (left.text.isEmpty() || right.text.isEmpty()) {
        type = ftString;
    }
    if (type == ftBoolean) {
        return Comparer.qmDbBooleanComp(left.text, right.text);
    }
    if (isIntegerType(type)) {
        return Comparer.qmDbIntegerComp(left.text, right.text);
    }
    if (isFloatType(type)) {
        return Comparer.qmDbFloatComp(left.text, right.text);
    }
    // Dates and other remaining types are compared as text too. The case and partial options have
    // no effect on the typed comparisons above.
    return Comparer.qmDbStrComp(left.text, right.text, options.CaseInsensitive, partial);
}

bool TDBTreeNode::EvaluateCondition(TTreeRowData* row, const TExprNode& expr, const TLocateFilterOptions& options) {
    if (expr.Kind == TExprNodeKind::enConst) {
        return mavu::qmdb::TranBooleanToInt(expr.Value) != 0;
    }
    if (expr.Kind == TExprNodeKind::enField) {
        // A field alone is no condition, not even a boolean one; it has to be compared with
        // something.
        throw MavuError(QStringLiteral("数据过滤失败，无比较表达式!"));
    }
    switch (expr.Operator) {
    case TCANOperator::toNOT:
        return !EvaluateCondition(row, *expr.Left, options);
    case TCANOperator::toAND:
        // The right side is evaluated only when the left leaves the result open, so an unknown
        // field there may go unreported for some rows.
        return EvaluateCondition(row, *expr.Left, options) && EvaluateCondition(row, *expr.Right, options);
    case TCANOperator::toOR:
        return EvaluateCondition(row, *expr.Left, options) || EvaluateCondition(row, *expr.Right, options);
    case TCANOperator::toLIKE:
        return mavu::qmdb::TQmCompare::qmDbMaskMatch(EvaluateOperand(row, *expr.Left, options).text,
                                                     EvaluateOperand(row, *expr.Right, options).text,
                                                     options.CaseInsensitive);
    case TCANOperator::toIN: {
        const Operand left = EvaluateOperand(row, *expr.Left, options);
        for (const auto& item : expr.Args) {
            const Operand right = EvaluateOperand(row, *item, options);
            // The left operand's type governs each comparison, and the first match ends the
            // search. An empty list gives false.
            if (compareOperands(left, right, left.type, options, false) == 0) {
                return true;
            }
        }
        return false;
    }
    case TCANOperator::toEQ:
    case TCANOperator::toNE:
    case TCANOperator::toGT:
    case TCANOperator::toLT:
    case TCANOperator::toGE:
    case TCANOperator::toLE:
        break;
    default:
        // An arithmetic operator at the top of a condition ends here and meets no row.
        return false;
    }
    Operand left = EvaluateOperand(row, *expr.Left, options);
    Operand right = EvaluateOperand(row, *expr.Right, options);
    // The field's type wins over the constant's: in 5 < [f] with a float field, both sides are
    // compared as floats.
    const TFieldType type = expr.Left->Kind == TExprNodeKind::enField ? left.type : right.type;
    // True for one field against one constant, in either order. [a] = [b] and [a] + 1 = 2 both
    // fail the test.
    const bool fieldWithConstant =
        (expr.Left->Kind == TExprNodeKind::enField) != (expr.Right->Kind == TExprNodeKind::enField) &&
        (expr.Left->Kind == TExprNodeKind::enConst || expr.Right->Kind == TExprNodeKind::enConst);
    const bool partial = expr.Operator == TCANOperator::toEQ && fieldWithConstant && !options.NoPartialCompare;
    const bool constantLeft = expr.Left->Kind == TExprNodeKind::enConst;
    // Partial comparison depends on the order of its operands, so the field is moved to the left.
    // The type was chosen before the swap and is not affected.
    if (partial && constantLeft) {
        std::swap(left, right);
    }
    int result = compareOperands(left, right, type, options, partial);
    if (partial && constantLeft) {
        result = -result;
    }
    switch (expr.Operator) {
    case TCANOperator::toEQ:
        return result == 0;
    case TCANOperator::toNE:
        return result != 0;
    // Greater and less test for exactly 1 and -1, so the comparison has to return -1, 0 or 1; a 2
    // would fail > and still pass >=.
    case TCANOperator::toGT:
        return result == 1;
    case TCANOperator::toLT:
        return result == -1;
    case TCANOperator::toGE:
        return result >= 0;
    default:
        return result <= 0;
    }
}

TDBTreeNode::Operand TDBTreeNode::EvaluateOperand(TTreeRowData* row, const TExprNode& expr,
                                                  const TLocateFilterOptions& options) {
    if (expr.Kind == TExprNodeKind::enField) {
        TTreeField* field = DataSet->FindField(expr.FieldName);
        if (!field) {
            throw MavuError(QStringLiteral("数据过滤时，字段%1未找到!").arg(expr.FieldName));
        }
        return {GetNodeText(row->Node, field), field->DataType};
    }
    if (expr.Kind == TExprNodeKind::enConst) {
        return {expr.Value, expr.DataType};
    }
    const TCANOperator op = expr.Operator;
    if (op != TCANOperator::toADD && op != TCANOperator::toSUB && op != TCANOperator::toMUL &&
        op != TCANOperator::toDIV && op != TCANOperator::toMOD) {
        // EvaluateCondition never passes the same node back here, which keeps the mutual recursion
        // finite. The arithmetic operators listed above must stay out of this branch, as it would
        // turn them into false.
        return {mavu::qmdb::TranIntToBoolean(EvaluateCondition(row, expr, options) ? 1 : 0), ftBoolean};
    }
    const Operand left = EvaluateOperand(row, *expr.Left, options);
    const Operand right = EvaluateOperand(row, *expr.Right, options);
    if (isIntegerType(left.type) && isIntegerType(right.type)) {
        // A text that is no whole number, an empty one included, counts as 0.
        const qlonglong a = left.text.trimmed().toLongLong();
        const qlonglong b = right.text.trimmed().toLongLong();
        switch (op) {
        case TCANOperator::toADD:
            return {QString::number(a + b), ftInteger};
        case TCANOperator::toSUB:
            return {QString::number(a - b), ftInteger};
        case TCANOperator::toMUL:
            return {QString::number(a * b), ftInteger};
        case TCANOperator::toDIV:
            if (b == 0) {
                return {QStringLiteral("0"), ftInteger};
            }
            // The result type depends on the values: 6 / 2 gives the integer 3, while 7 / 2 leaves
            // a remainder and gives the float 3.5. A zero divisor gives 0 instead of an error.
            if (a % b != 0) {
                return {mavu::qmdb::FloatText(static_cast<double>(a) / static_cast<double>(b)), ftFloat};
            }
            return {QString::number(a / b), ftInteger};
        default:
            return {QString::number(b == 0 ? 0 : a % b), ftInteger};
        }
    }
    // Reached when at least one side is not an integer. Date-times become day numbers, so the
    // difference of two dates is a number of days, and a date plus 1 is a float, not a date.
    const auto number = [](const Operand& operand) {
        return operand.type == ftDateTime ? dateTimeNumber(operand.text) : mavu::qmdb::TranStrToFloat(operand.text);
    };
    const double a = number(left);
    const double b = number(right);
    double result = 0;
    switch (op) {
    case TCANOperator::toADD:
        result = a + b;
        break;
    case TCANOperator::toSUB:
        result = a - b;
        break;
    case TCANOperator::toMUL:
        result = a * b;
        break;
    case TCANOperator::toDIV:
        result = b == 0 ? 0 : a / b;
        break;
    default: {
        // Both sides lose their fraction before the remainder is taken: 7.9 mod 2.5 becomes 7 % 2
        // = 1, and a divisor of 0.5 becomes 0 and gives 0.
        const auto ia = static_cast<qint64>(std::trunc(a));
        const auto ib = static_cast<qint64>(std::trunc(b));
        result = ib == 0 ? 0 : static_cast<double>(ia % ib);
        break;
    }
    }
    return {mavu::qmdb::FloatText(result), ftFloat};
}
