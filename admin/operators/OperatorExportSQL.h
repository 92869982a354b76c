#pragma once

#include <QString>

// The selects of the operator manager's printed rights list and exports and of the rights overview.

/// Which menu rules a rights list applies.
struct TMenuListRules {
    bool ApproveHead = false; ///< organisation 0's c_approve_type is '1': no menu 5813 for its operators
    bool By61228 = false;     ///< user type 3 without the menus under 55, all others without those under 52
};

/// The menus and extra rights every operator of `condition` (on toperator a) holds himself or through a role,
/// with the columns of TFrmRolePrint, the operator as owner; ordered by operator, subsystem, parent, ord, menu
/// and letter.
QString OperatorMenuRightsSelect(const QString& condition, const QString& menuSource, const TMenuListRules& rules);
/// The same for the export, numbered: " select rownum,t.* from ( ... ) t ".
QString OperatorMenuRightsExportSelect(const QString& condition, const QString& menuSource);
/// The list's status condition on alias `alias`: cancelled operators unless `cancelled`, frozen unless `frozen`.
QString OperatorStatusCondition(const QString& alias, bool cancelled, bool frozen);

/// The twelve sections of an operator's other rights: heading rows (even sections) with the title in
/// vc_role_name and the column names, then his roles, stations, time windows, funds, stock pools and message
/// rights; the section in l_role_id, up to four texts in vc_item_name, vc_menu_no, vc_menu_name, vc_remarks.
QString OperatorOtherInfoSelect(int code, const QString& fundWord);
/// The catalogue of the menus and extra rights offered by the two sources, with the subsystem name.
QString MenuCatalogueSelect(const QString& menuSource, const QString& rightSource);
