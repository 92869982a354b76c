/*
 * Reads SQL text from files or the terminal, splits it into statements and hands each to a
 * Session. Both runners pass through runOne, which deals with commit and rollback itself, and both
 * hold an interrupt guard for their whole run. They differ on failure: a script stops at the first
 * error, while the terminal prints it and reads on.
 */
#include "apps/mavusql/Script.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>

#include <QFile>

#include "apps/mavusql/Interrupt.h"
#include "apps/mavusql/Output.h"
#include "apps/mavusql/Session.h"
#include "platform/sql/ScriptStatements.h"

namespace mavusql {

namespace {

using mavu::sql::ScriptStatement;
using mavu::sql::SqlError;

/// A statement that is one word (and its ';'), in lower case; empty for any other.
std::string soleWord(std::string_view text) {
    // For " commit ;" first is 1 and last is 6, which leaves "commit"; a lone ";" has no last
    // character and gives an empty word.
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n;");
    if (first == std::string_view::npos || last == std::string_view::npos || last < first)
        return {};
    const std::string_view letters = text.substr(first, last + 1 - first);
    // Checked before it is copied: the text may be a block of any length.
    if (!std::all_of(letters.begin(), letters.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return {};
    std::string word(letters);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return word;
}

/// SQL*Plus's exit or quit: a command of one line, which needs no ';'.
bool isExit(std::string_view text) {
    // Only the first line is looked at, so "exit" followed by further lines still counts as exit.
    const std::string word = soleWord(text.substr(0, text.find('\n')));
    return word == "exit" || word == "quit";
}

void runOne(Session& session, std::string_view text) {
    const std::string word = soleWord(text);
    if (word == "commit")
        return;
    // Raised as an error rather than ignored, so that a script does not carry on as if its earlier
    // changes were undone.
    if (word == "rollback")
        throw SqlError(
            QStringLiteral("rollback: each statement commits when it succeeds; nothing is left to roll back"));
    session.run(text);
}

} // namespace

std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SqlError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // A pipe has no size to allocate by, so it is read until its end.
    if (file.isSequential())
        return file.readAll().toStdString();
    // Read straight into the string: a QByteArray first would hold a large script twice.
    std::string text(static_cast<size_t>(file.size()), '\0');
    const qint64 read = file.read(text.data(), qint64(text.size()));
    if (read < 0)
        throw SqlError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // A file that shrank after its size was taken yields fewer bytes; the unused zeros are cut
    // off.
    text.resize(static_cast<size_t>(read));
    return text;
}

bool runScript(mavu::sql::Database& db, std::string_view script) {
    const InterruptOnCtrlC interrupts(db, false);
    Session session(db);
    for (const ScriptStatement& s : mavu::sql::splitStatements(script, true, Session::lineCommands()).statements) {
        // Leaving by exit counts as success: the statements after it are not run and the result is
        // true.
        if (isExit(s.text))
            break;
        try {
            runOne(session, s.text);
        } catch (const std::exception& e) {
            printError("mavusql: line " + std::to_string(s.line) + ": " + e.what());
            return false;
        }
    }
    return true;
}

void runTerminal(mavu::sql::Database& db) {
    std::fprintf(stderr, "End a statement with ';' or a line holding only '/'; a block ends at its end;. "
                         "exit or the end of input (Ctrl-D) leaves.\n");
    const InterruptOnCtrlC interrupts(db, true);
    Session session(db);
    std::string pending; // the lines of a statement not ended yet
    std::string line;
    for (;;) {
        // Each line is added to pending with its newline, so the count is the number of lines
        // already held: after one unfinished line the prompt shows 2.
        const auto lines = std::count(pending.begin(), pending.end(), '\n');
        std::fflush(stdout);
        if (lines == 0)
            std::fprintf(stderr, "SQL> ");
        else
            std::fprintf(stderr, "%3d  ", int(lines + 1));
        // The word exit leaves only at the start of a statement; within an unfinished one it is
        // part of the text.
        if (!std::getline(std::cin, line) || (lines == 0 && isExit(line)))
            break;
        pending += line + '\n';
        const mavu::sql::ScriptStatements read = mavu::sql::splitStatements(pending, false, Session::lineCommands());
        for (const ScriptStatement& s : read.statements) {
            try {
                // Lives inside the try block, so the flag is lowered again before an error is
                // printed and before the next prompt.
                const RunningStatement running;
                runOne(session, s.text);
            } catch (const std::exception& e) {
                printError(std::string("mavusql: ") + e.what());
            }
        }
        // Text behind the last complete statement stays and is split again together with the next
        // line.
        pending.erase(0, read.consumed);
        // A leftover newline would count as a line, and the next prompt would show 2 instead of
        // SQL>.
        if (pending.find_first_not_of(" \t\r\n") == std::string::npos)
            pending.clear();
    }
    std::fprintf(stderr, "\n");
}

} // namespace mavusql
