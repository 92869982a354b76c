/*
 * Both public functions run the same lookup by message type and subtype and use only row 0 of its
 * result. Column 0 names the module export that decides visibility, column 1 the menu. Each call
 * queries again; no route is kept between calls.
 */
#include "apps/mavuhost/MessageFilters.h"

#include "apps/mavuhost/HostError.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace mavuhost {

namespace {

mavu::sql::ResultSet messageRoute(mavu::sql::Database& db, const TqmMsg& msg) {
    mavu::sql::Binds binds;
    binds.set("msg_type", mavu::sql::textValue(msg.MsgType));
    binds.set("msg_subtype", mavu::sql::textValue(msg.MsgSubType));
    // Callers read these columns by position, so their order must stay.
    return db.query("select vc_function_name, vc_menu_no from thostmsgfilter "
                    "where vc_msg_type = :msg_type and vc_msg_subtype = :msg_subtype",
                    binds);
}

} // namespace

bool MessageVisible(mavu::sql::Database& db, ModuleLibrary& module, const TqmMsg& msg) {
    const mavu::sql::ResultSet route = messageRoute(db, msg);
    if (route.rowCount() == 0) {
        return true;
    }
    // The cast is unchecked: the named export must have exactly the MessageFilter signature.
    const auto filter = module.resolveAs<MessageFilter>(mavu::sql::cellString(route, 0, 0));
    if (!filter) {
        logHostError(module.error());
        return false;
    }
    const TqmMsgRecordHolder record(msg);
    return filter(record.record());
}

QString MessageWindowMenu(mavu::sql::Database& db, const TqmMsg& msg) {
    const mavu::sql::ResultSet route = messageRoute(db, msg);
    return route.rowCount() == 0 ? QString() : mavu::sql::cellString(route, 0, 1);
}

} // namespace mavuhost
