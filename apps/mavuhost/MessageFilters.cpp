#include "apps/mavuhost/MessageFilters.h"

#include "apps/mavuhost/HostError.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace mavuhost {

bool MessageVisible(mavu::sql::Database& db, ModuleLibrary& module, const TqmMsg& msg) {
    mavu::sql::Binds binds;
    binds.set("msg_type", mavu::sql::textValue(msg.MsgType));
    binds.set("msg_subtype", mavu::sql::textValue(msg.MsgSubType));
    const mavu::sql::ResultSet route = db.query(
        "select vc_function_name from thostmsgfilter where vc_msg_type = :msg_type and vc_msg_subtype = :msg_subtype",
        binds);
    if (route.rowCount() == 0) {
        return true;
    }
    const auto filter = module.resolveAs<MessageFilter>(mavu::sql::cellString(route, 0, 0));
    if (!filter) {
        logHostError(module.error());
        return false;
    }
    const TqmMsgRecordHolder record(msg);
    return filter(record.record());
}

} // namespace mavuhost
