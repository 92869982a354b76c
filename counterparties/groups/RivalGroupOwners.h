#pragma once

#include <initializer_list>

#include <QString>

#include "framework/templates/GridFieldTexts.h"

class QFormLayout;
class TDBGridEh;
class TfmListFrame;

// What the rival groups and the rival group templates share: the organisation and department that own a row, the
// login operator's restriction to his own under organisation isolation, and the owner pickers of their dialogs.

/// The login operator's owner: organisation, department, and whether his lists are restricted to them.
struct TRivalGroupOwner {
    QString orgId;
    /// Organisation isolation (61021) is on and the operator is not of organisation "0".
    bool orgRestricted = false;
    /// Departments (61068) are on.
    bool deptOn = false;
    QString deptId;
};

TRivalGroupOwner LoginRivalGroupOwner();
/// A frame's owner as its DoInit sets it up: the login operator's, its dialog text into `dialogText` and the owner
/// columns of `grids` hidden.
TRivalGroupOwner SetUpRivalGroupOwner(QString& dialogText, std::initializer_list<TDBGridEh*> grids);
/// The dialog text the frames hand their dialogs: "True" or "False", "|", the organisation, and with departments
/// "|" and the department.
QString OwnerDialogText(const TRivalGroupOwner& owner);
/// Leaves the owner columns out of the grid (and its column selection) where they say nothing.
void HideOwnerColumns(TDBGridEh& grid, const TRivalGroupOwner& owner);
/// The short names of the organisation and the department in the grids.
TFieldTexts OwnerFieldTexts();

/// The organisation (and, with `deptOn`, department) restriction of a list of rows owned by them.
QString OwnerRestriction(const QString& orgId, bool deptOn, const QString& deptId);
/// The restriction of a list to `owner`'s rows; empty when the owner is not restricted.
QString OwnerRestriction(const TRivalGroupOwner& owner);

/// The organisations of the owner pickers.
QString OrganisationItemsSQL();
/// The active departments of organisation `org` (a number).
QString DepartmentItemsSQL(const QString& org);
/// The active departments of the organisations of a ','-list of numbers; every active one when it is empty.
QString DepartmentListItemsSQL(const QString& orgs);
/// Applies the dialog text to the owner pickers of `form`: with a restricted owner both are hidden and preset;
/// without a department field the department picker is hidden.
void ApplyOwnerDialogText(QFormLayout& form, TfmListFrame& org, TfmListFrame& dept, const QString& dialogText);

/// True when a template lists the group `groupId` in its allowed groups.
bool GroupUsedByTemplate(const QString& groupId);
