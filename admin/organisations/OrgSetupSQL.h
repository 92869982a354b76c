#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What a new organisation receives: its connection template, every menu, the administrator department and
// operator with his station and menus, and the default departments. The statements are texts the caller joins
// into its save; the look-ups run while they are built. Every value passes through the quoting routine or is a
// checked number; the administrator's password is the placeholder kAdminPasswordParam, bound by the caller.

/// The bound parameter of the administrator's password hash in the statements of BuildOrgAdminSQL.
inline const QString kAdminPasswordParam = QStringLiteral("admin_password");

/// The trimmed organisation number left-padded with "0" to at least 4 characters; raises for a non-number.
QString PadOrgId(const QString& org);
/// The administrator's operator number (mode 0, as a number) or login number (mode 1, leading zeros kept): the
/// code padded to 4 digits followed by "0000", then "0001"... while TOPERATOR holds the candidate. Raises for a
/// code that is not a number.
QString NextAdminOperatorNo(const QString& orgCode, int mode);
/// The first SEQDEPTID value no department carries yet.
QString NextDeptId();
/// The first free code `orgCode` + "zdqs_" + four digits from "0000".
QString NextAdminDeptCode(const QString& orgCode);

/// The administrator set-up of one organisation.
struct TOrgAdmin {
    QString OperatorNo; ///< NextAdminOperatorNo(code, 0)
    QString LoginNo;    ///< NextAdminOperatorNo(code, 1)
    QString PaddedOrg;  ///< PadOrgId(organisation)
    QString Org;        ///< the organisation number as entered
    QString OrgCode;
    QString DeptName; ///< the department's name and short name come before "超管部门"
    QString DeptShortName;
    bool Station = true; ///< the all-stations right (the edit dialog; the import gives none)
    QString MouldId;     ///< the operator's connection template (the import), empty for none
};

/// The administrator department, the operator and (when asked and missing) his all-stations right, each ended
/// by CRLF; `newDeptId` gets the department's number.
QString BuildOrgAdminSQL(const TOrgAdmin& admin, QString& newDeptId);
/// Menus 58 ('') and 5801 ('1234567') for the operator, each when the organisation holds it when the text runs.
QString BuildAdminMenuSQL(const QString& operatorNo, const QString& paddedOrg);
/// Every menu of belong class '0' or '2' for the organisation with all its extra-right letters; "" without menus.
QString BuildAllMenuRightsSQL(const QString& org);
/// The administrator set-up of a saved organisation: an add, or a modify of one without an administrator, gets
/// the department, operator and menus; one with an administrator his menus only. `newDeptId` as above, cleared
/// when no department is made.
QString BuildOrgAdminSetupSQL(const QString& org, const QString& orgCode, const QString& deptName,
                              const QString& deptShortName, bool add, QString& newDeptId);

/// The connection limits of an organisation's template.
struct TConnectCounts {
    QString Rc = QStringLiteral("0");
    QString Pwq = QStringLiteral("0");
    QString Plx = QStringLiteral("0");
};

/// The template of the organisation: inserted when missing, else (`update`) rewritten with name and counts.
QString ConnectMouldSQL(const QString& org, const QString& shortName, const TConnectCounts& counts, bool update);
/// The three counts of an existing template.
QString ConnectCountsSQL(const QString& org, const TConnectCounts& counts);

/// A top-level department "缺省部门" for every organisation that has none, run on its own.
QString DefaultDepartmentSQL();

/// Values bound by name (without ':') into a statement text.
using TSqlBinds = QList<QPair<QString, QString>>;

/// Runs the statement text as one transaction on the module's database: all of it or, on any failure, nothing
/// (the failure is raised). Only the binds whose ":name" the text holds are bound.
void RunOrgStatements(const QString& sql, const TSqlBinds& binds);
