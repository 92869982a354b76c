#include "apps/mavuhost/HostFunctions.h"

#include "platform/sql/Database.h"

namespace mavuhost {

namespace {

using mavu::sql::cellString;

const char* const kSelect = "select vc_menu_no, vc_function_name, c_function_kind, vc_params from thostfunction";

std::vector<HostFunction> read(const mavu::sql::ResultSet& rows) {
    std::vector<HostFunction> functions;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        const int kind = cellString(rows, r, 2).trimmed().toInt();
        if (kind < static_cast<int>(FunctionKind::FrameOpener) ||
            kind > static_cast<int>(FunctionKind::TextDialogOpener))
            continue;
        functions.push_back({cellString(rows, r, 0), cellString(rows, r, 1).trimmed(), static_cast<FunctionKind>(kind),
                             cellString(rows, r, 3)});
    }
    return functions;
}

} // namespace

QString HostFunction::callParams() const {
    if (kind == FunctionKind::FlowStep || kind == FunctionKind::ResultDialogOpener ||
        kind == FunctionKind::EmbeddedOpener || kind == FunctionKind::TextDialogOpener)
        return params;
    return menuNo + u';' + params + u';';
}

std::optional<HostFunction> findHostFunction(mavu::sql::Database& db, const QString& menuNo) {
    mavu::sql::Binds binds;
    binds.set("menu_no", mavu::sql::textValue(menuNo));
    std::vector<HostFunction> found = read(db.query(std::string(kSelect) + " where vc_menu_no = :menu_no", binds));
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::vector<HostFunction> allHostFunctions(mavu::sql::Database& db) {
    return read(db.query(std::string(kSelect) + " order by vc_menu_no"));
}

} // namespace mavuhost
