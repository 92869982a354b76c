#pragma once

#include <cstdint>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "common/comm/qmComm.h"
#include "common/reference/InterCode.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"

class TPackEx;
class TQMADOQuery;
class TQMQuery;

/// The import framework's toolbox: SQL on the unit's own shared query (under the unit's re-entrant lock,
/// apart from SysPublicQuery) or on a parser's TQMADOQuery, the batched operation log, system parameters
/// through a query, security code models, operator settings, file backups, the message table and the
/// import copy of the table-refresh notification.
namespace QmImportPublic {

/// Runs a select on the unit's shared query under its lock: the first value with the rules of ExecuteSQL
/// of the common services. The whole result stays open in SharedQuery().
QVariant ExecuteSQL(const QString& sql, int retry = 20);
/// Runs a statement or block on the shared query. A failed-initialisation retry, and a final failure, free
/// the shared query first (the next call creates a new one).
void ExecuteSQLCmd(const QString& sql, int retry = 20);
/// The unit's shared query (created on first use). Its rows are read outside the lock: no other thread
/// may run SQL through the unit between a call and the reading of its rows.
TQMQuery& SharedQuery();

/// The business date joined with the database server's time of day, read on the query.
QDateTime GetServerDateTime(TQMADOQuery& query);
/// GetServerDateTime as "hhmmss".
QString GetServerTimeStr(TQMADOQuery& query);
/// Without a query the cached parameter (defaultValue when absent). With one the database row, converted
/// to the type of defaultValue (integers: an integer when the text is one, else a float; floating types: a
/// float; bool: the text is "1"; 64-bit: a 64-bit integer; text: the text); an invalid QVariant when the
/// row is missing or its value empty.
QVariant GetSysParameter(int serialNo, const QVariant& defaultValue, TQMADOQuery* query = nullptr);
/// The operation-log rows of one operation (one per 2010-byte piece of the remarks), written in blocks of
/// at least 20001 characters on the query; a failure raises "[WriteOperateLog]写日志出错!" + error.
void WriteOperateLog(std::uint8_t kind, const QString& opContent, const QString& remarks, TQMADOQuery& query);
/// Adds the market number (when withMarket) and the report code of the security as values, the inter code
/// bound as a parameter; empty values for an unknown security.
void PackStockCodes(const QString& interCode, TPackEx& pack, bool withMarket);
/// The import copy of the table-refresh notification, under the unit's refresh lock; `flag` is not read.
void SysSendMsg(const QString& text, bool flag, int refreshType);

/// The linked codes a security code model gives, in the order of its masks.
struct RLinkCode {
    QString EntrustFrozenCode;
    QString EntrustRelaFrozenCode;
    QString AssignCode;
    QString AssetRelativeCode;
    QString MatchRelativeCode1;
    QString MatchRelativeCode2;
};

/// The linked codes of the best-scoring security code model of the market (each with the market's code
/// suffix); all six are `defaultCode` when no model matches. Without `reload` the models still open on the
/// unit's shared query are walked.
RLinkCode GetLinkCodes(const QString& code, const QString& name, const QString& marketNo, const QString& defaultCode,
                       bool reload);
/// The business date text; the query is not used.
inline QString GetInitDateStr(TQMADOQuery* = nullptr) {
    return ::GetInitDateStr();
}
/// The fund argument is always 0.
inline int GetTradeDate(int date, int n, const QString& marketNo, int mode) {
    return ::GetTradeDate(date, n, marketNo, mode, 0);
}

using ::ApplyCodeMask;
using ::BuildStockInfoSQL;
using ::CutFirstField;
using ::DateIntAddDays;
using ::DateIntToDate;
using ::FindMarketNo;
using ::FindStockCode;
using ::FormattedStrToFloat;
using ::GetFundCaption;
using ::GetHostIPAddress;
using ::GetInitDate;
using ::GetLoginOperNo;
using ::GetMainDatabaseName;
using ::GetTableMarketInfoSQL;
using ::InitStockInfoItem;
using ::IsMarketTradeDay;
using ::IsValidDateInt;
using ::IsValidFloat;
using ::IsValidInt64;
using ::MatchMask;
using ::qmGetComputerInfo;
using ::ReportCodeToInterCode;
using ::SplitField;
using ::TimeIntToTime;
using ::WriteLogLine;

} // namespace QmImportPublic

/// Opens the select on the caller's query and returns its first value (rules of ExecuteSQL); the result
/// stays open. A failure raises "函数FetchSQL出错!" + error + CR LF + "出错SQL: " + sql.
QVariant FetchSQL(TQMADOQuery& query, const QString& sql, int retry = 20);
/// FetchSQL's first value, but none for no row or NULL, where FetchSQL gives the type's default (0 for a
/// number): the lookups that must tell "not found" from a value of 0 use it.
std::optional<QVariant> FetchValue(TQMADOQuery& query, const QString& sql, int retry = 20);
/// Executes the statement on the caller's query, which is closed afterwards in every case; a failure raises
/// "函数ExecuteSQL出错!" + error + CR LF + "出错SQL: " + sql.
void ExecuteADOSQL(TQMADOQuery& query, const QString& sql, int retry = 20);
/// True when the name is a plain table identifier of a table or view of the database.
bool IsTableName(TQMADOQuery& query, const QString& tableName);
/// Opens every row of the table, its name quoted as an identifier, on the query; the query is closed for a
/// name that IsTableName refuses, nothing happens without a query or a name; errors are swallowed.
void OpenTable(TQMADOQuery* query, const QString& tableName);
/// l_lastinit_date of tsysteminfo as text.
QString GetLastInitDate(TQMADOQuery& query);
/// The import log's text of a log kind (low seven bits); "" for an unknown kind.
QString GetLogKindText(std::uint8_t kind);
/// The start of the text that a GBK byte limit takes: `bytes` bytes, one more when the character at the
/// last byte is a double-byte one.
QString GbkPiece(const QString& text, int bytes);

/// The security type of the best-scoring code model of the market for the code; "" when none matches.
QString GetStockTypeByMask(const QString& marketNo, const QString& code, TQMADOQuery& query);
/// The unit value of the cached security type of the market, as text; "0.00" when the row cannot be read.
QString GetStockTypeUnit(const QString& stockType, const QString& marketNo);

/// Stores the operator setting; false for an empty key or value, or when storing fails.
bool SetOpConfig(const QString& key1, const QString& key2, const QString& value);
QString GetOpConfig(const QString& key1, const QString& key2);

/// The file an import path names: a relative path is taken from the working folder (the folder the host was
/// started in), by the readers, the file choosers and the checks alike.
QString ImportFilePath(const QString& fileName);
/// Why an import file cannot be read (a relative name taken as ImportFilePath takes it): "盘符[X:]不存在或无法访问."
/// for a drive that does not exist, "文件[name]不存在或无法访问." for a missing file; "" when it exists.
QString ImportFileError(const QString& fileName);
/// Copies the import file into `folder` beside the host as "YYYYMMDD-hhmmss_" + its name. 0 on success;
/// 255 for a missing drive or file, 253 when the copy fails, 254 for an error on the way (ErrorText says).
std::uint8_t BackupImportFile(const QString& folder, const QString& fileName, QString& backupName, QString& errorText);
/// Inserts one row into TSENDMESSAGE; false for a missing message, target or type, else whether exactly
/// one row was inserted. Kind "1" goes to target1, others to target2 (long texts continue in
/// vc_message_extra).
bool SendMessageRecord(TQMADOQuery& query, const QString& kind, const QString& messageType, const QString& message,
                       const QString& target1, const QString& target2, const QString& title);
/// Calls svc_instradjust with an empty vc_inter_code; its result, and for a failure Reply the error text.
int RefreshInstructionAdjust(QString& reply);
/// The 1-based position of the last occurrence of sub in s; 0 when absent.
int LastPos(const QString& sub, const QString& s);
