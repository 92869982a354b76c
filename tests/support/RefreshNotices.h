#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

/// The table-refresh notices among recorded service calls, as the servers' memory refresh got them: table, '|' and
/// the keys (none for a whole table), ':' and the refresh type. A call has `service` and `field(name)`.
template <class Calls> QStringList RefreshNotices(const Calls& calls) {
    QStringList sent;
    for (const auto& call : calls) {
        if (call.service == u"svc_ref_tabmem" || call.service == u"svc_ref_memex") {
            const QString keys = call.field("vc_key_word");
            sent.append(call.field("vc_table_name") + (keys.isEmpty() ? QString() : u'|' + keys) + u':' +
                        call.field("c_refresh_type"));
        }
    }
    return sent;
}

} // namespace testsupport
