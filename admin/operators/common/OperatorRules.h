#pragma once

#include <utility>
#include <vector>

#include <QString>

/// A role chosen for an operator, with the comma-separated ids of the roles it may not be held with.
struct TExclusiveRole {
    int RoleId = 0;
    QString ExclusiveRoles;
};

/// The pairs (A, B) of chosen roles where B's id is an item of A's exclusive list, each pair once (whichever of
/// the two lists the other), in the order found.
std::vector<std::pair<int, int>> ExclusiveRoleConflicts(const std::vector<TExclusiveRole>& roles);
