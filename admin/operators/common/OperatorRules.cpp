/*
 * Finds the roles among those chosen for an operator that exclude one another, testing each role's
 * comma-separated list against the id of each other role.
 */
#include "admin/operators/common/OperatorRules.h"

#include <algorithm>

#include <QStringList>

namespace {

bool lists(const TExclusiveRole& role, int other) {
    const QStringList items = role.ExclusiveRoles.split(u',', Qt::SkipEmptyParts);
    return std::any_of(items.begin(), items.end(), [other](const QString& item) {
        bool ok = false;
        // A failed conversion gives 0, so without ok a junk item would match a role numbered 0.
        return item.trimmed().toInt(&ok) == other && ok;
    });
}

} // namespace

std::vector<std::pair<int, int>> ExclusiveRoleConflicts(const std::vector<TExclusiveRole>& roles) {
    std::vector<std::pair<int, int>> conflicts;
    // Looks in both orders: when 3 and 5 list each other, (3, 5) is found first and (5, 3) is then
    // dropped.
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
