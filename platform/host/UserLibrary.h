#pragma once

#include <QString>

namespace mavu::host {

/// An operator's data for the user library, the words of its record in their order: texts are converted to
/// the library's encoding at its boundary, numbers are signed 32-bit. Words 0, 1 and 24 (the record's class
/// and two unset words) and the fixed words 4 ("0") and 5 ("1") are the boundary's.
struct UserInfo {
    QString OperatorNo;    ///< word 2
    QString Name;          ///< word 3
    QString DomainName;    ///< word 6
    QString Address;       ///< word 7
    QString Email;         ///< word 8
    QString PasswordType;  ///< word 9
    int MinLength = 0;     ///< word 10
    int ExpireDays = 0;    ///< word 11
    QString CardType;      ///< word 12
    QString CardNo;        ///< word 13
    QString TelNo;         ///< words 14 and 15
    QString Fax;           ///< word 16
    int FundValidity = 0;  ///< word 17, yyyymmdd
    QString Stamp;         ///< word 18
    QString PreStamp;      ///< word 19
    QString BusinClasses;  ///< word 20
    QString StockCodeType; ///< word 21
    QString ConnectType;   ///< word 22
    int TransactorNo = 0;  ///< word 23, 0 when none
    QString LoginType;     ///< word 25
    QString TellerCode;    ///< word 26
};

/// The host's optional user library ("Vorlink.dll"), which keeps the operators of an outside user directory in
/// step with this system. The module never loads it: the host registers it when it has loaded it, and the
/// module's calls are skipped while none is registered. Texts are the library's; their encoding is its own.
class UserLibrary {
public:
    virtual ~UserLibrary() = default;

    /// An operator's status changed: "1" normal, "2" frozen, "3" cancelled.
    virtual void SetUserStatus(const QString& operatorNo, const QString& status) = 0;
    /// An operator's password was reset to `password`, as entered.
    virtual void SetUserPassWord(const QString& operatorNo, const QString& password) = 0;
    /// An operator was added (mode 1) or changed (mode 2). A library without the export ignores it. The record
    /// is the caller's and lives only for the call.
    virtual void SetUserInfo(const UserInfo& info, int mode) {
        Q_UNUSED(info)
        Q_UNUSED(mode)
    }

    /// The library the host has loaded; nullptr when it has none. Not owned.
    static UserLibrary* loaded();
    static void setLoaded(UserLibrary* library);
};

} // namespace mavu::host
