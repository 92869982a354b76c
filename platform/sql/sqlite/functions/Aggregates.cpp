#include "platform/sql/sqlite/functions/OracleFunctions.h"

#include <cstring>
#include <optional>

#include "platform/sql/functions/Decimal.h"
#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql {

namespace {

/// The group's text so far; allocated at the first value, freed by the final call.
std::string** concatState(sqlite3_context* ctx, int bytes) {
    return static_cast<std::string**>(sqlite3_aggregate_context(ctx, bytes));
}

void concatStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (functions::isNull(argv[0]))
        return;
    std::string** state = concatState(ctx, sizeof(std::string*));
    if (!state)
        return sqlite3_result_error_nomem(ctx);
    if (*state)
        (*state)->push_back(',');
    else
        *state = new std::string;
    **state += functions::textOf(argv[0]);
}

void concatFinal(sqlite3_context* ctx) {
    std::string** state = concatState(ctx, 0);
    if (!state || !*state)
        return sqlite3_result_null(ctx);
    functions::resultText(ctx, **state);
    delete *state;
    *state = nullptr;
}

/// A value an aggregate keeps, as SQLite's own value copy: a single-row sub-select's first row's, the
/// least or greatest so far.
struct HeldValue {
    sqlite3_value* value;
    int64_t rows;
};

void singleStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* state = static_cast<HeldValue*>(sqlite3_aggregate_context(ctx, sizeof(HeldValue)));
    if (!state)
        return sqlite3_result_error_nomem(ctx);
    if (++state->rows > 1)
        return sqlite3_result_error(ctx, "ORA-01427: single-row subquery returns more than one row", -1);
    state->value = sqlite3_value_dup(argv[0]);
}

/// ora_min(x) and ora_max(x): the least and the greatest non-NULL NUMBER of the group by value
/// (functions/NumberOrder.cpp).
template <int Wanted> void extremeStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (functions::isNull(argv[0]))
        return;
    auto* state = static_cast<HeldValue*>(sqlite3_aggregate_context(ctx, sizeof(HeldValue)));
    if (!state)
        return sqlite3_result_error_nomem(ctx);
    if (state->value && functions::compareNumbers(argv[0], state->value) != Wanted)
        return;
    sqlite3_value* copy = sqlite3_value_dup(argv[0]);
    if (!copy)
        return sqlite3_result_error_nomem(ctx);
    sqlite3_value_free(state->value);
    state->value = copy;
}

void heldFinal(sqlite3_context* ctx) {
    auto* state = static_cast<HeldValue*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || !state->value)
        return sqlite3_result_null(ctx);
    sqlite3_result_value(ctx, state->value);
    sqlite3_value_free(state->value);
    state->value = nullptr;
}

/// A NUMBER sum: exact in decimal, or a double's once the digits no longer fit. SQLite's aggregate
/// memory is aligned for 8 bytes, less than the decimal's digits need: the state is copied in and out.
struct DecimalSum {
    Decimal total;
    double inexact;
    int64_t count; ///< the values summed, for the average
    bool any;
    bool exact;
};

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (functions::isNull(argv[0]))
        return;
    void* memory = sqlite3_aggregate_context(ctx, sizeof(DecimalSum));
    if (!memory)
        return sqlite3_result_error_nomem(ctx);
    DecimalSum state;
    std::memcpy(&state, memory, sizeof state);
    const std::optional<Decimal> d = state.exact || !state.any ? functions::decimalOf(argv[0]) : std::nullopt;
    const Number n = functions::numberOf(argv[0]);
    if (!state.any) {
        state.any = true;
        state.exact = true;
    }
    if (state.exact) {
        const std::optional<Decimal> total = d ? sum(state.total, *d) : std::nullopt;
        if (total) {
            state.total = *total;
        } else {
            state.exact = false;
            state.inexact = numberOf(state.total).toDouble();
        }
    }
    if (!state.exact)
        state.inexact += n.toDouble();
    ++state.count;
    std::memcpy(memory, &state, sizeof state);
}

/// The state of a sum that saw a value; empty (the result NULL) for none.
std::optional<DecimalSum> finalState(sqlite3_context* ctx) {
    void* memory = sqlite3_aggregate_context(ctx, 0);
    if (!memory)
        return std::nullopt;
    DecimalSum state;
    std::memcpy(&state, memory, sizeof state);
    return state.any ? std::optional<DecimalSum>(state) : std::nullopt;
}

void sumFinal(sqlite3_context* ctx) {
    const std::optional<DecimalSum> state = finalState(ctx);
    if (!state)
        return sqlite3_result_null(ctx);
    if (state->exact)
        return functions::resultDecimal(ctx, state->total);
    functions::resultNumber(ctx, Number::of(state->inexact));
}

void avgFinal(sqlite3_context* ctx) {
    const std::optional<DecimalSum> state = finalState(ctx);
    if (!state)
        return sqlite3_result_null(ctx);
    if (!state->exact)
        return functions::resultNumber(ctx, Number::of(state->inexact / double(state->count)));
    // A total that only an exact number holds keeps 38 digits in its average; another is averaged as a double.
    const Decimal average = quotient(state->total, Decimal{state->count, 0});
    if (exactTextOf(state->total).empty())
        return functions::resultNumber(ctx, numberOf(average));
    functions::resultDecimal(ctx, average);
}

} // namespace

void registerDecimalSum(sqlite3* db) {
    functions::createFunction(db, "ora_sum", 1, true, nullptr, nullptr, &functions::guarded<sumStep>, &sumFinal);
    functions::createFunction(db, "ora_avg", 1, true, nullptr, nullptr, &functions::guarded<sumStep>, &avgFinal);
}

void registerSingleRowAggregate(sqlite3* db) {
    functions::createFunction(db, "ora_single_row", 1, true, nullptr, nullptr, &singleStep, &heldFinal);
}

void registerNumberExtremes(sqlite3* db) {
    functions::createFunction(db, "ora_min", 1, true, nullptr, nullptr, &functions::guarded<extremeStep<-1>>,
                              &heldFinal);
    functions::createFunction(db, "ora_max", 1, true, nullptr, nullptr, &functions::guarded<extremeStep<1>>,
                              &heldFinal);
}

void registerConcatAggregate(sqlite3* db, const char* name) {
    functions::createFunction(db, name, 1, true, nullptr, nullptr, &functions::guarded<concatStep>, &concatFinal);
}

} // namespace mavu::sql
