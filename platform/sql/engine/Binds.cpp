/*
 * Keeps bind values under one normalised name, so :Id and ID reach the same entry.
 */
#include "platform/sql/Binds.h"

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

void Binds::set(std::string_view name, Value v) {
    named[normalise(name)] = std::move(v);
}

const Value* Binds::find(std::string_view name) const {
    const auto it = named.find(normalise(name));
    // A missing bind gives nullptr, unlike one that holds NULL.
    return it == named.end() ? nullptr : &it->second;
}

std::string Binds::normalise(std::string_view name) {
    if (!name.empty() && name.front() == ':')
        name.remove_prefix(1);
    return lowerAscii(name);
}

} // namespace mavu::sql
