/*
 * Prepares request packets for logging by copying them field by field into a new packet, so the
 * original keeps its values.
 */
#include "platform/middleware/PackageLog.h"

#include "platform/middleware/QmPackage.h"

bool IsSecretFieldName(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains(u"password") || lower.contains(u"pwd") || lower.contains(u"verify_code");
}

QString LoggedPackageText(const TqmPackage& packet) {
    TqmPackage logged;
    for (int index = 0; index < packet.Count(); ++index) {
        const QString name = packet.Name(index);
        // Tested before masking, because this name also counts as secret and would otherwise
        // appear as "***".
        if (name.compare(u"vc_password", Qt::CaseInsensitive) == 0) {
            continue;
        }
        logged.Add(name, IsSecretFieldName(name) ? QStringLiteral("***") : packet.Value(index));
    }
    return logged.GetText();
}
