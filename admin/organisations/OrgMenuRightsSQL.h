#pragma once

#include <QString>
#include <QStringList>

class TMenuTree;

// The organisation dialog's menu and station pages without widgets: the selects of a subsystem's menu tree and
// the statements of the save. Organisation numbers are checked numbers, menu numbers, letters and station numbers
// pass through the quoting routine.

/// The menus of subsystem `letter` shown to organisations, with `hasright` 1 where `org` holds them.
QString OrgMenuTreeSelect(const QString& org, const QString& letter, bool hide5813);
/// The extra rights with `hasright` above 0 where `org` holds them.
QString OrgExtraRightSelect(const QString& org);

/// What the menu statements depend on beside the tree.
struct TOrgMenuSave {
    QString Org;
    QString Word;     ///< the organisation word
    bool Add = false; ///< "新增" or "修改" in the change texts
    bool Withhold5813 = false;
    QString OperatorSQL; ///< the organisation's operators (GetOrgOperatorSQL)
};

/// The statements rewriting the organisation's menus of one completely filled subsystem tree, with the cascade
/// to its operators' own rights; one change text per changed menu is appended to `logs`.
QString OrgSubsystemMenuSQL(const TOrgMenuSave& save, const QString& subsystemName, const TMenuTree& tree,
                            QStringList& logs);

/// The organisation's own station rights rewritten to the ticked stations, ticked shared stations made the
/// organisation's; "" when the list had no rows.
QString OrgStationSQL(const QString& org, const QStringList& ticked, bool listHasRows);
