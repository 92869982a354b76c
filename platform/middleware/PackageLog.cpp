#include "platform/middleware/PackageLog.h"

#include "platform/middleware/QmPackage.h"

QString LoggedPackageText(const TqmPackage& packet) {
    TqmPackage logged;
    for (int index = 0; index < packet.Count(); ++index) {
        const QString name = packet.Name(index);
        const QString lower = name.toLower();
        if (lower == u"vc_password") {
            continue;
        }
        const bool secret = lower.contains(u"password") || lower.contains(u"pwd");
        logged.Add(name, secret ? QStringLiteral("***") : packet.Value(index));
    }
    return logged.GetText();
}
