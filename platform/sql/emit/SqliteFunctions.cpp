// Oracle function calls in SQLite: native where the meaning is the same, ora_* otherwise.
#include <array>
#include <string_view>

#include "platform/sql/emit/SqliteEmitter.h"

namespace mavu::sql {

using ast::Expr;

namespace {

struct Mapping {
    std::string_view oracle;
    std::string_view sqlite;
    int minArgs;
    int maxArgs; ///< -1: any number
};

constexpr std::array kMappings = {
    Mapping{"nvl", "coalesce", 2, 2},
    Mapping{"nvl2", "ora_nvl2", 3, 3},
    Mapping{"instr", "ora_instr", 2, 4},
    Mapping{"substr", "ora_substr", 2, 3},
    Mapping{"length", "ora_length", 1, 1},
    Mapping{"lengthb", "ora_lengthb", 1, 1},
    Mapping{"replace", "ora_replace", 2, 3},
    Mapping{"translate", "ora_translate", 3, 3},
    Mapping{"regexp_replace", "ora_regexp_replace", 2, 3},
    Mapping{"lpad", "ora_lpad", 2, 3},
    Mapping{"rpad", "ora_rpad", 2, 3},
    Mapping{"trim", "ora_trim", 1, 1},
    Mapping{"ltrim", "ora_ltrim", 1, 2},
    Mapping{"rtrim", "ora_rtrim", 1, 2},
    Mapping{"upper", "ora_upper", 1, 1},
    Mapping{"lower", "ora_lower", 1, 1},
    Mapping{"greatest", "ora_greatest", 1, -1},
    Mapping{"least", "ora_least", 1, -1},
    Mapping{"to_char", "ora_to_char", 1, 2},
    Mapping{"to_date", "ora_to_date", 1, 2},
    Mapping{"to_number", "ora_to_number", 1, 2},
    Mapping{"abs", "ora_abs", 1, 1},
    Mapping{"exp", "ora_exp", 1, 1},
    Mapping{"sqrt", "ora_sqrt", 1, 1},
    Mapping{"ln", "ora_ln", 1, 1},
    Mapping{"round", "ora_round", 1, 2},
    Mapping{"mod", "ora_mod", 2, 2},
    Mapping{"sign", "ora_sign", 1, 1},
    Mapping{"power", "ora_power", 2, 2},
    Mapping{"add_months", "ora_add_months", 2, 2},
    Mapping{"months_between", "ora_months_between", 2, 2},
    Mapping{"last_day", "ora_last_day", 1, 1},
    Mapping{"next_day", "ora_next_day", 2, 2},
    Mapping{"count", "count", 0, 1},
    Mapping{"sum", "sum", 1, 1},
    Mapping{"avg", "avg", 1, 1},
    Mapping{"max", "max", 1, 1},
    Mapping{"min", "min", 1, 1},
    Mapping{"wm_concat", "ora_wm_concat", 1, 1},
};

/// Oracle functions this system does not use and the engine does not offer.
constexpr std::array kUnsupported = {
    "trunc",        "listagg",      "sys_guid",        "userenv",     "regexp_like", "regexp_substr",
    "regexp_instr", "to_timestamp", "extract",         "row_number",  "rank",        "dense_rank",
    "lag",          "lead",         "numtodsinterval", "sys_context",
};

/// How a call starts in SQLite: "name(", "name(DISTINCT " or "count(*"; empty for decode, which
/// is printed as a CASE. Raises for a call SQLite cannot run.
std::string callOpening(const Emitter& emitter, const Expr& e) {
    const std::string lower = lowerAscii(e.text);
    const std::string qualifier = lowerAscii(e.qualifier);
    if (!qualifier.empty() && !(qualifier == "wmsys" && lower == "wm_concat"))
        emitter.unsupported("package function " + e.qualifier + "." + e.text, e.offset);
    for (std::string_view u : kUnsupported)
        if (u == lower)
            emitter.unsupported("function " + lower + "()", e.offset);
    if (lower == "decode") {
        if (e.args.size() < 3)
            emitter.unsupported("decode() with fewer than 3 arguments", e.offset);
        return {};
    }
    // A sum or average of NUMBER values that may hold fractions, in decimal; a min or max by value.
    if (e.exact)
        return "ora_" + lower + (e.distinct ? "(DISTINCT " : "(");
    const std::string_view open = e.distinct ? "(DISTINCT " : "(";
    const int argc = int(e.args.size()) + (e.star ? 1 : 0);
    for (const Mapping& m : kMappings) {
        if (m.oracle != lower)
            continue;
        if (argc < m.minArgs || (m.maxArgs >= 0 && argc > m.maxArgs))
            emitter.unsupported(lower + "() with " + std::to_string(argc) + " arguments", e.offset);
        return std::string(m.sqlite) + std::string(e.star ? "(*" : open);
    }
    // A database function of the schema (sf_...), registered with the engine.
    return lower + std::string(open);
}

} // namespace

void SqliteEmitter::appendFunction(const Expr& e, std::string& out) {
    const std::string opening = callOpening(*this, e);
    if (opening.empty())
        return appendDecode(e, out);
    out += opening;
    // A format mask stays in the text: it is part of what the statement means, not a value of it.
    const std::string lower = lowerAscii(e.text);
    const bool mask = lower == "to_char" || lower == "to_date" || lower == "to_number";
    for (size_t i = 0; i < e.args.size(); ++i) {
        out += i ? ", " : "";
        if (i == 1 && mask)
            appendKept(*e.args[i], out);
        else
            appendExpr(*e.args[i], out);
    }
    out += ")";
}

} // namespace mavu::sql
