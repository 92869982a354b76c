/*
 * Checks two rules on values handed in, without touching the database: which roles in a set
 * exclude one another, and whether a password meets the required character classes and length. An
 * empty result means that the rule holds.
 */
#include "admin/operators/OperatorRules.h"

#include <algorithm>
#include <bitset>

#include <QStringList>

#include "platform/base/Gbk.h"

namespace {

bool lists(const TExclusiveRole& role, int other) {
    const QStringList items = role.ExclusiveRoles.split(u',', Qt::SkipEmptyParts);
    return std::any_of(items.begin(), items.end(), [other](const QString& item) {
        bool ok = false;
        // A text that is no number converts to 0, so without ok it would count as a mention of
        // role 0.
        return item.trimmed().toInt(&ok) == other && ok;
    });
}

} // namespace

// One side naming the other is enough. If role 3 lists "5,9" and the set holds 3, 5 and 9, the
// result is (3,5) and (3,9). When 5 lists 3 as well, reported() suppresses the mirrored pair
// (5,3).
std::vector<std::pair<int, int>> ExclusiveRoleConflicts(const std::vector<TExclusiveRole>& roles) {
    std::vector<std::pair<int, int>> conflicts;
    const auto reported = [&conflicts](int a, int b) {
        return std::any_of(conflicts.begin(), conflicts.end(), [a, b](const std::pair<int, int>& pair) {
            return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
        });
    };
    for (const TExclusiveRole& a : roles) {
        for (const TExclusiveRole& b : roles) {
            if (a.RoleId != b.RoleId && lists(a, b.RoleId) && !reported(a.RoleId, b.RoleId))
                conflicts.emplace_back(a.RoleId, b.RoleId);
        }
    }
    return conflicts;
}

QString PasswordRuleFailure(const QString& password, int minLength, int ruleType) {
    // Length and classes are counted in GBK bytes, so a Chinese character adds two to the length.
    const QByteArray bytes = toGbk(password);
    std::bitset<4> classes;
    for (const char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c >= 'a' && c <= 'z')
            classes.set(0);
        else if (c >= 'A' && c <= 'Z')
            classes.set(1);
        else if (c >= '0' && c <= '9')
            classes.set(2);
        else
            classes.set(3);
    }
    // Classes are tested before length: "abc" with rule 2 and minimum 6 gets the message about
    // character classes, not the one about length.
    if (ruleType != 1 && int(classes.count()) < ruleType)
        return QStringLiteral("需要%1种不同字符(大写字母、小写字母、数字、其他)！").arg(ruleType);
    if (bytes.size() < minLength)
        return QStringLiteral("密码长度必须不少于%1位!").arg(minLength);
    return {};
}
