#pragma once

#include <QString>

/// The toperator columns the operator dialog writes, as the controls give them (texts untrimmed where the
/// dialog keeps them so; numbers as typed, blank for none).
struct TOperatorRecord {
    QString Name, Address, Email, TelNo, CardType, CardNo, PasswordType, ExpireDays, ManageRight, DomainName,
        OperatorNo, ConnectType, BusinClasses, PasswordMinLength, StockCodeType, Fax, Stamp, PreStamp, FundValidity,
        TransactorNo, RefShm, TellerCode, LoginType, FundDefRights, OrgId, DeptId, CombiAssetRights, AddStockpoolRights,
        AddStockpoolType, CARightAddbyF, AllowSendInMsg, Position, IsAdmin, MouldId, ForceChangePassword;
    /// c_isadmin is written (61022 '7' or 61228 on, and the user type as loaded not '1').
    bool WriteIsAdmin = false;
    int BusinessDate = 0;
};

/// The insert of a new operator with status '1', the business date as registration and password date and a
/// forced password change; the password hash is the bound parameter :vc_password. Raises on a number column
/// that holds no number.
QString OperatorInsertSQL(int code, const TOperatorRecord& record);
/// The update of an operator's data; password, status and dates stay.
QString OperatorUpdateSQL(int code, const TOperatorRecord& record);

/// How many other operators (not `code`) have that trimmed name, domain user or login number; the login number
/// within the organisation `org` when it is not empty.
QString SameNameCount(const QString& name, int code);
QString SameDomainCount(const QString& domain, int code);
QString SameLoginNumberCount(const QString& operatorNo, int code, const QString& org);
/// The organisation's code.
QString OrgCodeSelect(int org);
/// The largest last-four-digit sequence of the organisation's all-digit 8-character login numbers.
QString MaxLoginSequenceSelect(int org);
