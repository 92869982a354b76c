#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace mavusql {

/// What a shell session keeps from one statement to the next: SQL*Plus's bind variables and the
/// statement timeout. Besides statements and blocks it runs SQL*Plus's line commands, each a line of
/// its own (a ';' at its end is allowed):
///   variable NAME number | varchar2(n)   declares NAME, NULL until a statement sets it; :NAME binds it
///   exec[ute] proc(args)                 runs `begin proc(args); end;`
///   print [NAME ...]                     prints variables as a select prints a column (all without a name)
///   set timeout SECONDS                  bounds each statement from here on (0: no bound)
class Session {
public:
    explicit Session(mavu::sql::Database& db) : m_db(db) {}

    /// The words that begin a line command.
    static std::span<const std::string_view> lineCommands();

    /// Runs a statement, block or line command; raises SqlError when it fails.
    void run(std::string_view text);

private:
    struct Variable {
        std::string name; ///< normalised, as the binds hold it
        std::string type; ///< as declared, for the messages
    };

    void declare(const std::vector<std::string>& words);
    void print(const std::vector<std::string>& words);
    void set(const std::vector<std::string>& words);
    void runSql(std::string_view sql);
    const Variable* find(const std::string& normalised) const;

    mavu::sql::Database& m_db;
    mavu::sql::Binds m_binds;
    std::vector<Variable> m_variables; ///< in the order they were declared
};

} // namespace mavusql
