/*
 * Lets SQLite call C++ scalar functions and aggregates. Registration moves the callable to the
 * heap and gives SQLite the pointer as user data; the callbacks fetch it from there, turn the
 * arguments into Values and report the result or the exception's error on the context. An
 * aggregate lives from its group's first step to the final call, which frees it.
 */
#include "platform/sql/sqlite/SqliteFunctions.h"

#include <array>
#include <vector>

namespace mavu::sql {

namespace {

std::vector<Value> argumentsOf(int argc, sqlite3_value** argv) {
    std::vector<Value> args;
    args.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(valueOf(argv[i]));
    return args;
}

/// A call as SQLite makes it; what it keeps is SQLite's auxiliary data of the argument. The arguments of a
/// call of a few (ora_rownum's, once a row) are held without an allocation.
class SqliteCall final : public FunctionCall {
public:
    SqliteCall(sqlite3_context* ctx, int argc, sqlite3_value** argv) : m_ctx(ctx), m_count(size_t(argc)) {
        // Up to four arguments go into the array and five or more into the vector, so a call with
        // three leaves m_many empty. arguments() repeats this test to find the filled one.
        if (m_count > m_few.size())
            m_many = argumentsOf(argc, argv);
        else
            for (size_t i = 0; i < m_count; ++i)
                m_few[i] = valueOf(argv[i]);
    }

    std::span<const Value> arguments() const override {
        // The span points into this object, so it must not be used after the call returns.
        return {m_count > m_few.size() ? m_many.data() : m_few.data(), m_count};
    }
    void* kept(int argument) const override { return sqlite3_get_auxdata(m_ctx, argument); }
    void keep(int argument, void* data, void (*destroy)(void*)) override {
        // SQLite may drop the data at any time, even within this call, so a function must not use
        // the pointer after handing it over, and must be ready for kept() to return null.
        sqlite3_set_auxdata(m_ctx, argument, data, destroy);
    }

private:
    sqlite3_context* m_ctx;
    size_t m_count;
    std::array<Value, 4> m_few;
    std::vector<Value> m_many;
};

void callScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const auto* fn = static_cast<const NativeFunction*>(sqlite3_user_data(ctx));
    // SQLite's C code calls this, and an exception must not unwind through its frames; it becomes
    // the statement's error instead.
    try {
        SqliteCall call(ctx, argc, argv);
        setResult(ctx, (*fn)(call));
    } catch (const std::exception& e) {
        setResultError(ctx, e);
    }
}

// SQLite keeps a pointer-sized slot per group; it holds the group's Aggregate.
Aggregate** slotOf(sqlite3_context* ctx, bool create) {
    // Size 0 allocates nothing, so the result is null when no step has made the slot.
    return static_cast<Aggregate**>(sqlite3_aggregate_context(ctx, create ? sizeof(Aggregate*) : 0));
}

void stepAggregate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Aggregate** slot = slotOf(ctx, true);
    if (!slot) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    try {
        // SQLite zeroes a new slot, so null marks the group's first row. If the factory throws,
        // the slot stays null.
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
    // Taking ownership first frees the aggregate even when result() throws.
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

void createSqliteFunction(sqlite3* db, const std::string& name, int argCount, NativeFunction fn, bool deterministic) {
    auto* context = new NativeFunction(std::move(fn));
    // A deterministic function may be evaluated once and its result reused for equal arguments, so
    // a function that reads a clock or a counter must not set this.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    // SQLite owns the context from here on, also when registering fails.
    if (sqlite3_create_function_v2(db, name.c_str(), argCount, flags, context, &callScalar, nullptr, nullptr,
                                   [](void* p) { delete static_cast<NativeFunction*>(p); }) != SQLITE_OK)
        throwLastError(db);
}

void createSqliteAggregate(sqlite3* db, const std::string& name, int argCount, AggregateFactory factory) {
    auto* context = new AggregateFactory(std::move(factory));
    if (sqlite3_create_function_v2(db, name.c_str(), argCount, SQLITE_UTF8, context, nullptr, &stepAggregate,
                                   &finishAggregate,
                                   [](void* p) { delete static_cast<AggregateFactory*>(p); }) != SQLITE_OK)
        throwLastError(db);
}

} // namespace mavu::sql
