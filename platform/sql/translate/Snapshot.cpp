// An UPDATE whose SET reads its own table.
#include <map>

#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

namespace {

/// Whether a sub-select may read a value the update assigns: the statement names an assigned column
/// anywhere but where it assigns it, or selects a `*` item. Names are compared without their case and
/// quotes, so that any spelling counts.
bool mayReadAssigned(std::string_view source, std::span<const Token> tokens, const ast::Update& upd) {
    const auto plain = [](std::string_view name) {
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        return lowerAscii(name);
    };
    std::map<std::string, int> assignments;
    for (const ast::Assignment& a : upd.set)
        for (const std::string& column : a.columns)
            ++assignments[plain(column)];
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier) {
            const auto found = assignments.find(plain(t.text(source)));
            if (found != assignments.end() && --found->second < 0)
                return true;
        } else if (i > 0 && isOperator(source, t, "*")) {
            const Token& before = tokens[i - 1];
            const std::string word = lowerAscii(before.text(source));
            if (isOperator(source, before, ".") || word == "select" || word == "distinct" || word == "unique" ||
                word == "all")
                return true;
        }
    }
    return false;
}

} // namespace

/// Oracle evaluates an UPDATE on the table as it was when it began; SQLite's sub-selects in SET
/// would see the rows the statement has already changed. An update whose SET reads from its own
/// table a value it assigns is emitted to compute its new values before it writes any
/// (SqliteEmitter::updateFromNewValues); one that reads only columns it leaves alone reads the same values
/// either way.
void readSnapshotInSet(std::string_view source, std::span<const Token> tokens, ast::Update& upd) {
    const std::string table = lowerAscii(upd.table);
    bool readsTable = false;
    for (ast::Assignment& a : upd.set)
        forEachSubselect(*a.value, [&](ast::Select& s) {
            forEachTableRef(s, [&](ast::TableRef& r) {
                if (!r.view && !r.generated() && lowerAscii(r.name) == table)
                    readsTable = true;
            });
        });
    upd.snapshot = readsTable && mayReadAssigned(source, tokens, upd);
}

} // namespace mavu::sql
