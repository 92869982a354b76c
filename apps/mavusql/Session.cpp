/*
 * Runs one piece of shell input at a time: it reads the first word, handles a line command itself
 * and passes anything else on as SQL. Declared variables live in two places that share a
 * normalised name: the binds hold the values, and a list beside them keeps the order of
 * declaration. Exec is rewritten as a block and takes the same path as plain SQL, so what it sets
 * can be printed afterwards. Wrong usage raises SqlError, as a failing statement does, and the
 * caller decides whether the session goes on.
 */
#include "apps/mavusql/Session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "apps/mavusql/Output.h"

namespace mavusql {

namespace {

using mavu::sql::Binds;
using mavu::sql::SqlError;

// Each word here needs its branch in Session::run, which otherwise sends the line on as SQL.
constexpr std::array<std::string_view, 6> kLineCommands = {"variable", "var", "exec", "execute", "print", "set"};

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast matters because tolower is undefined for a negative char, which a byte of UTF-8
    // text can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    return out;
}

/// A line command without its ';', in words.
std::vector<std::string> wordsOf(std::string_view line) {
    // Blanks and semicolons go from the end together, so "print x ; " gives the words print and x.
    // A line of nothing else gives no words.
    const size_t last = line.find_last_not_of(" \t\r;");
    std::istringstream in(std::string(line.substr(0, last == std::string_view::npos ? 0 : last + 1)));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(std::move(word));
    return words;
}

/// The rest of a line command after its first word, without its ';'.
std::string_view argumentText(std::string_view line) {
    // Unlike wordsOf this keeps the blanks inside the argument, so exec p('a  b') reaches the
    // database with both of them.
    const size_t last = line.find_last_not_of(" \t\r;");
    line = line.substr(0, last == std::string_view::npos ? 0 : last + 1);
    const size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos)
        return {};
    const size_t first = line.find_first_not_of(" \t", space);
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isName(std::string_view name) {
    return !name.empty() && name.size() <= 30 && std::isalpha(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
           });
}

/// The declared type in lower case without blanks ("varchar2(20)"), when it is one the shell binds.
bool isVariableType(const std::string& type) {
    if (type == "number")
        return true;
    constexpr std::string_view varchar2 = "varchar2(";
    if (!type.starts_with(varchar2) || !type.ends_with(")"))
        return false;
    // For "varchar2(20)" this takes 12 - 9 - 1 = 2 characters from position 9, "20". Empty
    // brackets give an empty text, which allDigits refuses.
    const std::string digits = type.substr(varchar2.size(), type.size() - varchar2.size() - 1);
    // At most five digits keep std::stoi in range, since 99999 still fits an int; the limits of
    // the length itself are tested after it.
    if (digits.size() > 5 || !allDigits(digits))
        return false;
    const int length = std::stoi(digits);
    return length >= 1 && length <= 32767;
}

/// A name as print and the messages take it: with or without its ':'.
std::string variableName(std::string_view word) {
    return std::string(word.starts_with(':') ? word.substr(1) : word);
}

} // namespace

std::span<const std::string_view> Session::lineCommands() {
    return kLineCommands;
}

void Session::run(std::string_view text) {
    // Only the first line is split, as it is enough to tell a command from SQL, however long the
    // statement is.
    const std::vector<std::string> words = wordsOf(text.substr(0, text.find('\n')));
    const std::string command = words.empty() ? std::string() : lower(words.front());
    if (command == "variable" || command == "var")
        return declare(words);
    if (command == "print")
        return print(words);
    if (command == "set")
        return set(words);
    if (command == "exec" || command == "execute") {
        const std::string_view call = argumentText(text);
        if (call.empty())
            throw SqlError(QStringLiteral("Usage: EXEC[UTE] statement"));
        // The argument has lost its semicolon, so one is put back: "exec p(1);" runs as "begin
        // p(1); end;".
        return runSql("begin " + std::string(call) + "; end;");
    }
    runSql(text);
}

void Session::declare(const std::vector<std::string>& words) {
    // Joining the words from the third on lets the type be written with blanks: "VARCHAR2 ( 20 )"
    // becomes "varchar2(20)".
    std::string type;
    for (size_t i = 2; i < words.size(); ++i)
        type += lower(words[i]);
    if (words.size() < 3 || !isName(words[1]) || !isVariableType(type))
        throw SqlError(QStringLiteral("Usage: VAR[IABLE] variable NUMBER | VARCHAR2 (n)"));
    const std::string name = Binds::normalise(words[1]);
    // Declared again, a variable starts again as NULL, as in SQL*Plus.
    m_binds.set(name, {});
    // A name declared again keeps its one entry, so a bare print shows it once and in its first
    // place.
    if (!find(name))
        m_variables.push_back(Variable{name, type});
}

void Session::print(const std::vector<std::string>& words) {
    // All names are looked up before anything is printed, so one undeclared name stops the whole
    // command without partial output. The pointers stay valid because nothing is added to
    // m_variables meanwhile.
    std::vector<const Variable*> shown;
    for (size_t i = 1; i < words.size(); ++i) {
        const Variable* v = find(Binds::normalise(variableName(words[i])));
        if (!v)
            throw SqlError(QStringLiteral("SP2-0552: Bind variable \"%1\" not declared.")
                               .arg(QString::fromStdString(upper(variableName(words[i])))));
        shown.push_back(v);
    }
    if (words.size() == 1) {
        if (m_variables.empty())
            throw SqlError(QStringLiteral("SP2-0568: No bind variables declared."));
        for (const Variable& v : m_variables)
            shown.push_back(&v);
    }
    for (const Variable* v : shown) {
        const mavu::sql::Value* value = m_binds.find(v->name);
        printColumn(upper(v->name), value ? *value : mavu::sql::Value());
    }
}

void Session::set(const std::vector<std::string>& words) {
    if (words.size() != 3 || lower(words[1]) != "timeout")
        throw SqlError(QStringLiteral("SP2-0158: unknown SET option \"%1\"")
                           .arg(QString::fromStdString(words.size() > 1 ? words[1] : std::string())));
    const std::string& seconds = words[2];
    if (lower(seconds) == "off")
        return m_db.setStatementTimeout(0);
    // Six digits at most keep the product below within an int: 999999 * 1000 is 999,999,000, while
    // seven digits could pass 2,147,483,647.
    if (seconds.size() > 6 || !allDigits(seconds))
        throw SqlError(QStringLiteral("Usage: SET TIMEOUT seconds | OFF"));
    m_db.setStatementTimeout(std::stoi(seconds) * 1000);
}

void Session::runSql(std::string_view sql) {
    runStatement(m_db, sql, m_binds);
}

// Expects a name already passed through Binds::normalise. The pointer holds until the next
// declaration, which may move the vector's elements.
const Session::Variable* Session::find(const std::string& normalised) const {
    const auto it =
        std::find_if(m_variables.begin(), m_variables.end(), [&](const Variable& v) { return v.name == normalised; });
    return it == m_variables.end() ? nullptr : &*it;
}

} // namespace mavusql
