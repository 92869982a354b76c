// Implicit conversion. Oracle compares a text with a number as numbers, converting the text side
// with TO_NUMBER, and a text with a date as dates, converting the text with TO_DATE in the session's
// date format; a date and a number it refuses to compare (ORA-00932). An IN list or BETWEEN
// compares its subject with each value so, and LIKE matches a date as its text. decode compares
// its expression and search values in the type of the first search value and gives the type of its
// first result; nvl and nvl2 give the type of their first value (nvl2: of its second argument). A text in
// arithmetic is converted to a number as in a comparison, and so is one on either side of IN (select …). A
// number where a text is due (the subject of LIKE, the text arguments of the character functions and of the
// schema's sf_z9_concat) is converted with TO_CHAR.
#include "platform/sql/translate/DateTypes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/sql/SqlError.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

bool isComparison(const Expr& e) {
    return e.kind == ExprKind::Binary && e.args.size() == 2;
}

void convert(ExprPtr& e, const char* function) {
    ExprPtr call = ast::makeExpr(ExprKind::Function, e->offset);
    call->text = function;
    call->args.push_back(std::move(e));
    e = std::move(call);
}

/// A text compared with a number, converted to a number: a literal as to_number converts it (a text
/// that is no number raises ORA-01722), a row's value so that a text that is no number matches
/// nothing. Oracle raises ORA-01722 only when its plan reaches such a row, which a plan here may
/// reach where Oracle's does not.
void toNumber(ExprPtr& e) {
    convert(e, e->kind == ExprKind::String ? "to_number" : "ora_number_or_null");
}

ExprPtr dateFormat(const Expr& at) {
    ExprPtr format = ast::makeExpr(ExprKind::String, at.offset);
    format->text = std::string(kDateDisplayFormat);
    return format;
}

/// A text compared with a date, read as a date in the session's date format.
void toDate(ExprPtr& e) {
    convert(e, "to_date");
    e->args.push_back(dateFormat(*e));
}

/// A date matched against a pattern, shown in the session's date format.
void toDateText(ExprPtr& e) {
    convert(e, "to_char");
    e->args.push_back(dateFormat(*e));
}

bool isNullLiteral(const Expr& e) {
    return e.kind == ExprKind::Null || (e.kind == ExprKind::String && e.text.empty());
}

/// Converts the arguments at `positions` to `kind` (a number or a text) where they are the other one.
void convertTo(ValueKind kind, Expr& call, const std::vector<size_t>& positions,
               const std::function<ValueKind(const Expr&)>& kindOf) {
    if (kind != ValueKind::Number && kind != ValueKind::Text)
        return;
    const ValueKind other = kind == ValueKind::Number ? ValueKind::Text : ValueKind::Number;
    for (const size_t i : positions)
        if (i < call.args.size() && kindOf(*call.args[i]) == other)
            convert(call.args[i], kind == ValueKind::Number ? "to_number" : "to_char");
}

/// The type of the first argument at `positions` that is not a NULL literal.
ValueKind firstKind(const Expr& call, const std::vector<size_t>& positions,
                    const std::function<ValueKind(const Expr&)>& kindOf) {
    for (const size_t i : positions)
        if (i < call.args.size() && !isNullLiteral(*call.args[i]))
            return kindOf(*call.args[i]);
    return ValueKind::Unknown;
}

void convertDecode(Expr& call, const std::function<ValueKind(const Expr&)>& kindOf) {
    // decode(x, s1, r1, s2, r2, ..., [default])
    std::vector<size_t> compared{0};
    std::vector<size_t> results;
    for (size_t i = 1; i + 1 < call.args.size(); i += 2) {
        compared.push_back(i);
        results.push_back(i + 1);
    }
    if (call.args.size() % 2 == 0)
        results.push_back(call.args.size() - 1);
    const ValueKind search =
        call.args.size() > 1 && !isNullLiteral(*call.args[1]) ? kindOf(*call.args[1]) : ValueKind::Unknown;
    const ValueKind result = firstKind(call, results, kindOf);
    convertTo(search, call, compared, kindOf);
    convertTo(result, call, results, kindOf);
}

/// The positions of a character function's text arguments; nullptr for another function.
const std::vector<size_t>* textArguments(const std::string& name) {
    struct TextArguments {
        std::string_view name;
        std::vector<size_t> positions;
    };
    static const std::vector<TextArguments> kFunctions = {
        {"lpad", {0, 2}},       {"rpad", {0, 2}},
        {"substr", {0}},        {"instr", {0, 1}},
        {"length", {0}},        {"lengthb", {0}},
        {"replace", {0, 1, 2}}, {"translate", {0, 1, 2}},
        {"trim", {0}},          {"ltrim", {0, 1}},
        {"rtrim", {0, 1}},      {"upper", {0}},
        {"lower", {0}},         {"regexp_replace", {0, 1, 2}},
        {"sf_z9_concat", {0}},
    };
    for (const TextArguments& f : kFunctions)
        if (f.name == name)
            return &f.positions;
    return nullptr;
}

void convertFunction(Expr& call, const std::function<ValueKind(const Expr&)>& kindOf) {
    if (!call.qualifier.empty())
        return;
    const std::string name = lowerAscii(call.text);
    if (const std::vector<size_t>* texts = textArguments(name))
        convertTo(ValueKind::Text, call, *texts, kindOf);
    else if (name == "decode")
        convertDecode(call, kindOf);
    else if (name == "nvl" && call.args.size() == 2)
        convertTo(kindOf(*call.args[0]), call, {1}, kindOf);
    else if (name == "nvl2" && call.args.size() == 3)
        convertTo(kindOf(*call.args[1]), call, {2}, kindOf);
}

bool isArithmetic(const std::string& op) {
    return op == "+" || op == "-" || op == "*" || op == "/";
}

void convertArithmetic(Expr& chain, const std::function<ValueKind(const Expr&)>& kindOf) {
    if (!std::all_of(chain.operators.begin(), chain.operators.end(), isArithmetic) ||
        std::any_of(chain.args.begin(), chain.args.end(),
                    [&](const ExprPtr& a) { return kindOf(*a) == ValueKind::Date; }))
        return;
    for (ExprPtr& a : chain.args)
        if (kindOf(*a) == ValueKind::Text)
            toNumber(a);
}

/// x [not] in (select y ...): a text on one side of a number is converted as in a comparison; the sub-select's
/// values in each block of it.
void convertInSelect(Expr& e, const std::function<ValueKind(const Expr&)>& kindOf) {
    Expr values(ExprKind::Subquery, e.offset);
    values.select = e.select;
    const ValueKind subject = kindOf(*e.args[0]);
    const ValueKind other = kindOf(values);
    if (subject == ValueKind::Text && other == ValueKind::Number)
        return toNumber(e.args[0]);
    if (subject != ValueKind::Number || other != ValueKind::Text)
        return;
    for (ast::Select::Term& t : e.select->terms)
        if (t.block && !t.block->items.empty())
            toNumber(t.block->items.front().expr);
}

} // namespace

void convertImplicitly(Expr& e, const std::function<ValueKind(const Expr&)>& kindOf) {
    if (e.kind == ExprKind::Function)
        return convertFunction(e, kindOf);
    if (e.kind == ExprKind::Chain)
        return convertArithmetic(e, kindOf);
    if (e.kind == ExprKind::InSelect && e.args.size() == 1)
        return convertInSelect(e, kindOf);
    if (e.kind == ExprKind::Like) {
        const ValueKind subject = kindOf(*e.args[0]);
        if (subject == ValueKind::Date)
            toDateText(e.args[0]);
        else if (subject == ValueKind::Number)
            convert(e.args[0], "to_char");
        return;
    }
    const bool list = e.kind == ExprKind::InList || e.kind == ExprKind::Between;
    if (!isComparison(e) && !list)
        return;
    const ValueKind subject = kindOf(*e.args[0]);
    if (subject == ValueKind::Unknown)
        return;
    bool subjectToNumber = false;
    bool subjectToDate = false;
    for (size_t i = 1; i < e.args.size(); ++i) {
        const ValueKind other = kindOf(*e.args[i]);
        if ((subject == ValueKind::Date && other == ValueKind::Number) ||
            (subject == ValueKind::Number && other == ValueKind::Date))
            throw SqlError(QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
        if (subject == ValueKind::Number && other == ValueKind::Text)
            toNumber(e.args[i]);
        else if (subject == ValueKind::Date && other == ValueKind::Text)
            toDate(e.args[i]);
        subjectToNumber = subjectToNumber || (subject == ValueKind::Text && other == ValueKind::Number);
        subjectToDate = subjectToDate || (subject == ValueKind::Text && other == ValueKind::Date);
    }
    if (subjectToDate)
        toDate(e.args[0]);
    else if (subjectToNumber)
        toNumber(e.args[0]);
}

} // namespace mavu::sql
