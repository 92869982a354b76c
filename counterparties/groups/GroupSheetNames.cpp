/*
 * Checks group names before the member export and returns the message for the first name that is
 * empty, too long, holds a refused character or repeats an earlier one.
 */
#include "counterparties/groups/GroupSheetNames.h"

#include <QSet>

namespace {

/// Why `name` is no sheet name; empty when it is one.
QString sheetNameFault(const QString& name) {
    if (name.isEmpty()) {
        return QStringLiteral("为空");
    }
    // The length counts UTF-16 units, so 31 passes and a character outside the basic plane counts
    // as two.
    if (name.size() >= 32) {
        return QStringLiteral("超出31个字符");
    }
    static const QString special = QStringLiteral("/／\\＼?？*＊[［]］");
    for (const QChar c : name) {
        if (special.contains(c)) {
            return QStringLiteral("存在特殊字符(/ \\ ? * [ 或 ])");
        }
    }
    return {};
}

} // namespace

QString GroupSheetRefusal(const QStringList& names) {
    QSet<QString> seen;
    for (const QString& name : names) {
        const QString fault = sheetNameFault(name);
        if (!fault.isEmpty()) {
            return QStringLiteral("交易对手分组名称(%1)%2,无法导出").arg(name, fault);
        }
        if (seen.contains(name)) {
            return QStringLiteral("存在同名的交易对手分组(%1),无法导出").arg(name);
        }
        seen.insert(name);
    }
    return {};
}
