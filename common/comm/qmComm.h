#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "common/comm/qmCommLog.h"

class QWidget;

/// Unit start and end, called from the library's load and unload hooks; a use count makes only the first
/// start and the last end count. The start creates and connects the module's database component; the end
/// frees it and the server-clock query.
void qmCommInitialize();
void qmCommFinalize();

// ---- Middleware database and the server clock ----------------------------------------------------

/// "Z92Database", the name every middleware query of the module binds to. The first call creates the
/// module's one database component and connects it.
QString GetMainDatabaseName();
/// The first value of a select, with the contract of ExecuteSQL, run on the unit's own server-clock query
/// without a lock.
QVariant ExecuteSQLNoLock(const QString& sql, int retry, int beginDate, int endDate);

// ---- Message boxes -------------------------------------------------------------------------------

void ShowInfoBox(const QString& text);    ///< "提示", information
void ShowWarningBox(const QString& text); ///< "警告", warning
void ShowErrorBox(const QString& text);   ///< "错误", error
/// "警告" with Yes and No; defaultButton 2 makes No the default. True for Yes.
bool AskYesNo(int defaultButton, const QString& text);
/// "警告" with Yes, No and Cancel: 1 Yes, 2 No, 3 anything else.
int AskYesNoCancel(const QString& text);

// ---- Login operator, business date and server time ----------------------------------------------

QString GetLoginOperNo();
/// The business date (yyyymmdd) of the cached system record.
int GetInitDate();
int GetBusinessDate();
QString GetInitDateStr();
/// The date stored before the business date in the cached system record.
int GetCachedLastInitDate();
/// The business date joined with the database server's time of day. Logs the process-wide date and time
/// formats and sets the module's (SetModuleFormatSettings) on every call.
QDateTime GetServerDateTime();
/// The database server's date and time.
QDateTime GetServerSysDate();
/// The time of GetServerDateTime as "hhmmss".
QString GetServerTimeStr();
/// GetServerTimeStr as an integer (09:30:15 gives 93015).
int GetServerTimeInt();
/// The default password of the middleware requests: six decimal digits from [Operator] DefaultPassword of the
/// host's ini file, kept enciphered there; drawn at random and stored on first use when the setting is absent.
QString GetDefaultPassword();
/// The password new operators get: a setting of eight digits ([Operator] NewOperatorPassword of the host's ini,
/// kept enciphered), "40517293" until one is set.
QString GetDefaultOperatorPassword();
/// The key text of the cipher that keeps the counter passwords and authentication codes recoverable (kind 4):
/// [Counter] CipherKey of the host's ini file, empty (the counter link's own key text) when it is not set.
QString GetCounterCipherKey();

// ---- Host forwarders (on widgets: in mavu_common, not in its core) -------------------------------

QWidget* GetHostMainWindow();
QWidget* OpenHostUserForm(const QString& menuNo, const QString& params, bool flag);
void CloseHostForm(QWidget* form);

// ---- Text and number routines --------------------------------------------------------------------

/// Field `index` (from 0) of `text`, fields ending at each `separator`; "" when there is no such field.
QString SplitField(const QString& text, int index, QChar separator);
/// Rewrites `text` so that field `index` holds `newValue`: every field is followed by the separator,
/// missing fields before `index` are added empty, the fields behind it are kept.
void ReplaceField(QString& text, const QString& newValue, int index, QChar separator);
/// yyyymmdd as year, separator, month, separator, day (4, 2 and 2 digits); raises MavuError
/// "[qmIntToDate]该整数(" + dateInt + ")不能转换日期!" for no valid calendar date.
QString qmIntToDate(int dateInt, const QString& separator);
/// "#,##0.000" when threeDecimals, else "#,##0.00".
QString FormatAmount(bool threeDecimals, double value);
/// The value with `decimals` decimals and its digits grouped by ',' ("#,0.0000" for 4).
QString FormatDecimals(int decimals, double value);
/// "#,##0".
QString FormatQuantity(qint64 value);
QString RemoveThousandSep(const QString& text);
/// An amount of money in Chinese capital numerals ("壹拾贰元伍角整"); above 9999900000000 the amount as
/// FormatAmount gives it, below 0.01 "零".
QString AmountToChinese(double value);

// ---- Workstation identity ------------------------------------------------------------------------

/// Where an operation came from: written into the operation log and service requests as audit information.
/// Every field is reported by the workstation itself and can be set by whoever controls it, so none of them
/// may ever decide a login, a right or any other authorisation.
struct TqmComputerInfo {
    QString UserName;
    QString MacAddress; ///< 12 hex digits
    QString MachineId;  ///< environment "MachineId", the "MachineID" file or the volume serial
    QString ComputerName;
    QString MacMachineId; ///< MacAddress followed by MachineId
    QString ExternalIp;
    QString LanIp;
    QString CpuId;
    QString VolumeSerial; ///< 8 upper-case hex digits
};

/// Fills `info` from the workstation's sources; never raises for a failing source.
void qmGetComputerInfo(TqmComputerInfo& info);
/// The machine id, cached as "MachineId" in the process environment.
QString GetMachineIdEx();
/// [MachineID] SerialNo of the file "MachineID" beside the host; "" when absent.
QString ReadMachineIDFile();
/// The external IP address the workstation middleware reports, else GetAdapterIp.
QString QmGetRealIp();
/// The IP of the first adapter whose address is not "0.0.0.0"; "0.0.0.0" when the adapter list cannot be
/// read, "" when every adapter has "0.0.0.0".
QString GetAdapterIp();
/// The first IPv4 address of the host's own name; "" on any failure.
QString GetHostIp();
/// The hardware address bytes the neighbour table holds for an IPv4 address.
QByteArray GetMacByArp(const QString& ipText);
/// Address bytes as lower-case hex digits without separators.
QString MacToStr(const QByteArray& bytes);
