#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "admin/operators/common/MenuRightTree.h"
#include "admin/operators/dialog/RightsSavePipeline.h"

// The operator dialog's menu tab: the selects of its trees and the statements of the save. The operator number
// and role ids are numbers; the subsystem name passes through QuotedStr.

/// Which menus a tree leaves out.
struct TMenuFilter {
    bool Hide5813 = false;     ///< head-office approval or system parameter 61234 at '2'
    QStringList HiddenParents; ///< parent menus left out by system parameter 61228 and the user type
};

/// The filter of a tree: `approveHead` organisation 0 picked with `c_approve_type` '1'; `userType` the
/// operator's `c_isadmin`.
TMenuFilter MenuFilter(bool approveHead, bool hideBy61234, bool by61228, const QString& userType);

/// The roles of the operator as the trees read them: the ticked ids of the loaded role tab (none: a select that
/// finds nothing), else his stored roles.
QString MenuRolesText(int code, bool rolesLoaded, const std::vector<int>& tickedRoles);
/// The subsystem code of a dictionary 10002 item name.
QString SubsystemCodeSelect(const QString& subsystemName);
/// The menus of one subsystem with the operator's own and role rights, top-level menus first.
QString MenuTreeSelect(int code, const QString& menuSource, const QString& subsystem, const QString& roles,
                       const TMenuFilter& filter);
/// The extra rights with the operator's own and role sums.
QString MenuExtraRightSelect(int code, const QString& rightSource, const QString& roles);

/// Fills `tree` from the two selects; false (after showing the error) when a query failed. A select without the
/// role columns (hasroleright) gives no role rights; menus read before their parent move under it unless
/// `adoptEarlier` is false.
bool LoadMenuTree(TMenuTree& tree, const QString& menuSelect, const QString& extraSelect, bool adoptEarlier = true);

/// One subsystem of the menu tab as the save reads it.
struct TMenuSubsystem {
    QString Name;
    const TMenuTree* Tree = nullptr; ///< nullptr when its tree was not (completely) loaded
};

/// What the menu save depends on beside the trees.
struct TMenuSave {
    int Code = 0;
    bool IsAdd = false;
    bool ApproveHead = false;   ///< organisation 0 picked with `c_approve_type` '1'
    bool ClearUnopened = false; ///< organisation isolation, the organisation changed, not to "0"
};

/// The statements rewriting the operator's own menu rows of every loaded subsystem, one log text per changed
/// menu, and the "topmenurights" notice; `removed5801` tells whether an extra right of menu 5801 was taken away.
TRightsStep BuildMenuRightStatements(const TMenuSave& save, const std::vector<TMenuSubsystem>& subsystems,
                                     bool& removed5801);
