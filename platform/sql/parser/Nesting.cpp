/*
 * Counts one more level: the 500th is still entered, the next raises the error with the count
 * unchanged.
 */
#include "platform/sql/parser/Nesting.h"

#include <string>

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

void Nesting::deeper(size_t at) {
    if (m_depth >= kMaxNesting)
        failNear(m_source, at, "SQL: ", "nesting deeper than " + std::to_string(kMaxNesting) + " levels");
    ++m_depth;
}

} // namespace mavu::sql
