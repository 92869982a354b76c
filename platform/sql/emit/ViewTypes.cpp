// SQLite declares the type of a view's column only where the column is a table's column. The
// types the translator gives the other columns travel in a comment at the end of the view's text,
// which SQLite keeps with the view, so that they live and die with it.
#include "platform/sql/emit/ViewTypes.h"

namespace mavu::sql {

namespace {

constexpr std::string_view kOpening = " /* column types:";
constexpr std::string_view kClosing = " */";

} // namespace

std::string viewTypesComment(const std::vector<std::string>& types) {
    std::string out(kOpening);
    for (const std::string& type : types)
        out += " " + (type.empty() ? std::string("?") : type);
    return out + std::string(kClosing);
}

std::vector<std::string> viewColumnTypes(std::string_view viewSql) {
    const size_t open = viewSql.rfind(kOpening);
    if (open == std::string_view::npos || !viewSql.ends_with(kClosing))
        return {};
    std::string_view list = viewSql.substr(open + kOpening.size());
    list.remove_suffix(kClosing.size());
    std::vector<std::string> types;
    while (!list.empty()) {
        list.remove_prefix(1); // the blank before each type
        const std::string_view type = list.substr(0, list.find(' '));
        types.emplace_back(type == "?" ? std::string_view() : type);
        list.remove_prefix(type.size());
    }
    return types;
}

} // namespace mavu::sql
