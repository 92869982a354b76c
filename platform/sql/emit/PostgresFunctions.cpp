// Oracle function calls on the server: native where the meaning is the same, the `mavu` schema's otherwise.
#include <array>
#include <string_view>

#include "platform/sql/emit/PostgresEmitter.h"

namespace mavu::sql {

using ast::Expr;

namespace {

struct Mapping {
    std::string_view oracle;
    std::string_view server;
    int minArgs;
    int maxArgs; ///< -1: any number
    /// The server's function returns '' where Oracle's returns NULL.
    bool maybeEmpty = false;
};

constexpr std::array kMappings = {
    Mapping{"nvl", "coalesce", 2, 2},
    Mapping{"coalesce", "coalesce", 2, -1},
    Mapping{"nvl2", "mavu.nvl2", 3, 3},
    Mapping{"instr", "mavu.instr", 2, 4},
    Mapping{"substr", "mavu.substr", 2, 3},
    Mapping{"length", "char_length", 1, 1},
    Mapping{"lengthb", "mavu.lengthb", 1, 1},
    Mapping{"replace", "mavu.replace", 2, 3},
    Mapping{"translate", "translate", 3, 3, true},
    Mapping{"lpad", "mavu.lpad", 2, 3},
    Mapping{"rpad", "mavu.rpad", 2, 3},
    Mapping{"trim", "btrim", 1, 1, true},
    Mapping{"ltrim", "ltrim", 1, 2, true},
    Mapping{"rtrim", "rtrim", 1, 2, true},
    Mapping{"upper", "upper", 1, 1},
    Mapping{"lower", "lower", 1, 1},
    Mapping{"greatest", "mavu.greatest", 1, -1},
    Mapping{"least", "mavu.least", 1, -1},
    Mapping{"to_char", "mavu.to_char", 1, 2},
    Mapping{"to_date", "mavu.to_date", 2, 2},
    Mapping{"to_number", "mavu.to_number", 1, 1},
    Mapping{"abs", "mavu.abs", 1, 1},
    Mapping{"exp", "mavu.exp", 1, 1},
    Mapping{"sqrt", "mavu.sqrt", 1, 1},
    Mapping{"ln", "mavu.ln", 1, 1},
    Mapping{"round", "mavu.round", 1, 2},
    Mapping{"mod", "mavu.mod", 2, 2},
    Mapping{"sign", "mavu.sign", 1, 1},
    Mapping{"power", "mavu.power", 2, 2},
    Mapping{"regexp_replace", "mavu.regexp_replace", 2, 3},
    Mapping{"add_months", "mavu.add_months", 2, 2},
    Mapping{"last_day", "mavu.last_day", 1, 1},
    Mapping{"months_between", "mavu.months_between", 2, 2},
    Mapping{"next_day", "mavu.next_day", 2, 2},
    Mapping{"count", "count", 0, 1},
    Mapping{"sum", "sum", 1, 1},
    Mapping{"avg", "mavu.avg", 1, 1},
    Mapping{"max", "max", 1, 1},
    Mapping{"min", "min", 1, 1},
    Mapping{"wm_concat", "mavu.wm_concat", 1, 1},
    // What the passes call: a value as a NUMBER(p, s) column stores it, a row's text compared with a number.
    Mapping{"ora_number", "mavu.number", 3, 3},
    Mapping{"ora_number_or_null", "mavu.number_or_null", 1, 1},
};

const Mapping& mappingOf(const Emitter& emitter, const Expr& e, const std::string& lower) {
    const int argc = int(e.args.size()) + (e.star ? 1 : 0);
    for (const Mapping& m : kMappings) {
        if (m.oracle != lower)
            continue;
        if (argc < m.minArgs || (m.maxArgs >= 0 && argc > m.maxArgs))
            emitter.unsupported(lower + "() with " + std::to_string(argc) + " arguments on the server", e.offset);
        return m;
    }
    emitter.unsupported("function " + lower + "() on the server", e.offset);
}

} // namespace

void PostgresEmitter::appendFunction(const Expr& e, std::string& out) {
    const std::string lower = lowerAscii(e.text);
    const std::string qualifier = lowerAscii(e.qualifier);
    if (!qualifier.empty() && !(qualifier == "wmsys" && lower == "wm_concat"))
        unsupported("package function " + e.qualifier + "." + e.text, e.offset);
    if (lower == "decode") {
        if (e.args.size() < 3)
            unsupported("decode() with fewer than 3 arguments", e.offset);
        return appendDecode(e, out);
    }
    // A database function of the schema (sf_...): the `mavu` schema's routines.
    const bool isRoutine = lower.starts_with("sf_");
    const Mapping* m = isRoutine ? nullptr : &mappingOf(*this, e, lower);
    const bool maybeEmpty = m && m->maybeEmpty;
    if (maybeEmpty)
        out += "nullif(";
    out += isRoutine ? routine(lower) : std::string(m->server);
    out += e.star ? "(*" : e.distinct ? "(DISTINCT " : "(";
    // A format mask stays in the text: it is part of what the statement means, not a value of it.
    const bool mask = lower == "to_char" || lower == "to_date";
    for (size_t i = 0; i < e.args.size(); ++i) {
        out += i ? ", " : "";
        if (i == 1 && mask && e.args[i]->kind == ast::ExprKind::Number) // Oracle reads an unquoted mask too
            out += quoteText(e.args[i]->text);
        else if (i == 1 && mask)
            appendKept(*e.args[i], out);
        else
            appendExpr(*e.args[i], out);
    }
    out += maybeEmpty ? "), '')" : ")";
}

} // namespace mavu::sql
