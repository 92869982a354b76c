/*
 * Bridges C++ functions and aggregates to SQLite's C callbacks. Registration stores a heap object
 * as the function's user data; the callbacks fetch it back, turn the SQLite arguments into Values
 * and hand over the result. Exceptions end inside the callbacks and become SQLite errors, since
 * they must not unwind through C code.
 */
#include "platform/sql/engine/Functions.h"

#include <vector>

#include "platform/sql/engine/Sqlite.h"

namespace mavu::sql {

namespace {

// The database is borrowed, so it must outlive the registration on the connection.
struct ScalarContext {
    ScalarFunction fn;
    Database* database;
};

std::vector<Value> argumentsOf(int argc, sqlite3_value** argv) {
    std::vector<Value> args;
    args.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(valueOf(argv[i]));
    return args;
}

void callScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* context = static_cast<ScalarContext*>(sqlite3_user_data(ctx));
    try {
        const std::vector<Value> args = argumentsOf(argc, argv);
        setResult(ctx, context->fn(*context->database, args));
    } catch (const std::exception& e) {
        setResultError(ctx, e);
    }
}

// SQLite keeps a pointer-sized slot per group; it holds the group's Aggregate.
Aggregate** slotOf(sqlite3_context* ctx, bool create) {
    // Size 0 asks for the slot without allocating it, so finishing a group that was never stepped
    // gets null.
    return static_cast<Aggregate**>(sqlite3_aggregate_context(ctx, create ? sizeof(Aggregate*) : 0));
}

void stepAggregate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Aggregate** slot = slotOf(ctx, true);
    if (!slot) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    try {
        // SQLite hands the slot out zeroed, so null marks the group's first row. The slot owns the
        // released pointer until finishAggregate takes it.
        if (!*slot)
            *slot = (*static_cast<AggregateFactory*>(sqlite3_user_data(ctx)))().release();
        const std::vector<Value> args = argumentsOf(argc, argv);
        (*slot)->step(args);
    } catch (const std::exception& e) {
        setResultError(ctx, e);
    }
}

void finishAggregate(sqlite3_context* ctx) {
    Aggregate** slot = slotOf(ctx, false);
    // Taking ownership before computing the result frees the aggregate even when result() throws.
    std::unique_ptr<Aggregate> aggregate(slot ? *slot : nullptr);
    try {
        if (!aggregate) // a group without rows
            aggregate = (*static_cast<AggregateFactory*>(sqlite3_user_data(ctx)))();
        setResult(ctx, aggregate->result());
    } catch (const std::exception& e) {
        setResultError(ctx, e);
    }
}

} // namespace

void createScalarFunction(sqlite3* db, const std::string& name, int argCount, ScalarFunction fn, Database& database,
                          bool deterministic) {
    auto* context = new ScalarContext{std::move(fn), &database};
    // The deterministic flag lets SQLite reuse a result for equal arguments, so a function that
    // reads the clock or tables must be registered without it.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    // SQLite owns the context from here on, also when registering fails.
    if (sqlite3_create_function_v2(db, name.c_str(), argCount, flags, context, &callScalar, nullptr, nullptr,
                                   [](void* p) { delete static_cast<ScalarContext*>(p); }) != SQLITE_OK)
        throwLastError(db);
}

void createAggregateFunction(sqlite3* db, const std::string& name, int argCount, AggregateFactory factory) {
    // The factory is kept for the life of the registration, as every group calls it anew.
    auto* context = new AggregateFactory(std::move(factory));
    if (sqlite3_create_function_v2(db, name.c_str(), argCount, SQLITE_UTF8, context, nullptr, &stepAggregate,
                                   &finishAggregate,
                                   [](void* p) { delete static_cast<AggregateFactory*>(p); }) != SQLITE_OK)
        throwLastError(db);
}

} // namespace mavu::sql
