#include "structure/accounts/AccountRequests.h"

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/QmPackage.h"

void AddServiceRequestHead(TqmPackage& packet) {
    TqmComputerInfo computer;
    qmGetComputerInfo(computer);
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    packet.Add(QStringLiteral("vc_password"), GetDefaultPassword());
    packet.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    packet.Add(QStringLiteral("vc_computer_name"), computer.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), computer.MacAddress);
    packet.Add(QStringLiteral("vc_volserial_no"), computer.MachineId);
}

TPackEx OwnRightsPack(const QString& sql) {
    QList<QStringList> rows;
    for (const auto query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
        rows.append({query->Fields(0)->AsString(), query->Fields(1)->AsString(), query->Fields(2)->AsString(),
                     query->Fields(3)->AsString(), QStringLiteral("-1")});
    }
    TPackEx keys(true);
    keys.SetRange(5, static_cast<int>(rows.size()));
    for (const char* name : {"l_operator_no", "l_fund_id", "l_asset_id", "l_basecombi_id", "l_role_id"}) {
        keys.AddField(QString::fromLatin1(name));
    }
    for (const QStringList& row : rows) {
        for (const QString& value : row) {
            keys.AddValue(value);
        }
    }
    return keys;
}
