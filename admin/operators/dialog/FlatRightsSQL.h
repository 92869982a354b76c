#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "admin/operators/common/VTreePublic.h"
#include "admin/operators/dialog/RightsSavePipeline.h"

// The operator dialog's account-group-type and business right tabs: their selects, the tick rules of their trees
// and the statements of the save. Group types and business flags are checked before they enter the texts.

/// The group types (but 'f') with the operator's own rights: type, name, rights as a number, own-creation flag.
QString GroupTypeRightSelect(int code);
/// The business flags of class 'M' (but 40101 and 40102) with the operator's rights: flag, caption, rights.
QString BusiRightSelect(int code);

/// Toggles right `column` (1 to 3) of an item with its dependants: granting 2 or 3 grants 1, revoking 1 revokes
/// 2 and 3; `linked` (a group type that is not used by its creator alone) also makes 3 grant 2 and a revoked 2
/// revoke 3.
void ToggleFlatRight(std::array<int, 3>& rights, int column, bool linked);

/// The popup commands of the two trees, applied to every item.
enum TFlatRightCommand {
    frAll,         ///< "全部选中"
    frNone,        ///< "全部取消"
    frQueryAll,    ///< "查询全选"
    frQueryNone,   ///< "查询取消"
    frOperateAll,  ///< "操作全选"
    frOperateNone, ///< "操作取消"
    frOtherAll,    ///< "其他权限全选" / "复核全选"
    frOtherNone,   ///< "其他权限取消" / "复核取消"
};
void ApplyFlatRightCommand(std::array<int, 3>& rights, TFlatRightCommand command, bool linked);

/// Whether a group type's third right depends on its second: its own-creation flag is "0".
bool LinkedGroupRights(const TGroupRight& item);

/// The save of the group-type tab: the operator's own rows of the listed types replaced by the items' ticks (rows
/// of types not listed stay), the change-log texts and one "TOPGROUPTYPERIGHT|-1|operator|type" notice per change
/// with its change type (1 added, 2 removed, 3 modified). `changes` receives the change list entries
/// type + "," + operator + "," + group type + "," + digits.
TRightsStep GetGroupRightSQL(int code, bool isAdd, const std::vector<const TGroupRight*>& items, QStringList& changes);
/// The save of the business tab: the operator's own rows of the listed flags replaced, with the change-log texts.
TRightsStep GetBusiRightSQL(int code, bool isAdd, const std::vector<const TBusiRight*>& items);
