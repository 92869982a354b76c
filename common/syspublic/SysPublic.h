#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include "common/comm/RunSQLOnQuery.h"
#include "platform/base/QuotedStr.h"

class QWidget;
class TQMQuery;
class TQmDataSet;

// ---- SQL execution and the operation log -------------------------------------------------------

/// Runs a select on the shared query and returns the first column of its first row; for no row or
/// a NULL value the default of the first column's type (0 for numbers and date-times, "" for texts,
/// an invalid QVariant otherwise). The whole result stays open in SysPublicQuery() on its first row
/// until the next call. A failure raises MavuError "函数ExecuteSQL出错!" + error + CR LF + "出错SQL: " + sql.
QVariant ExecuteSQL(const QString& sql, int retry = 20, int beginDate = 0, int endDate = 0);
/// Runs a statement or a PL/SQL block on the shared query; retry and failure as ExecuteSQL.
void ExecuteSQLCmd(const QString& sql, int retry = 20);
/// The query shared by the whole module (created on first use): after ExecuteSQL it holds the
/// complete result set. Callers walk it before they run the next SQL through this unit.
TQMQuery* SysPublicQuery();
/// Runs a select on a query of the caller's own, with the retry and failure rules of ExecuteSQL,
/// and returns it open on its first row. Nothing is shared, so no lock is taken.
std::unique_ptr<TQMQuery> ExecuteSQLQuery(const QString& sql, int retry = 20);
/// The statements ("insert ...; " each) that write the operation-log rows of one operation, for a
/// block of the caller's own; the arguments are those of WriteOperateLog.
QString WriteOperateLogSQL(std::uint8_t kind, const QString& opContent, const QString& remarks,
                           const QString& clientType, int operatorNo, int checkOperatorNo, bool useLoginOperator);
/// Writes the operation-log rows of one operation, one row per 2010-byte chunk of the remarks, each
/// in a block of its own; a failure raises "[WriteOperateLog]写日志出错!" + error, and the rows written
/// before it stay.
void WriteOperateLog(std::uint8_t kind, const QString& opContent, const QString& remarks,
                     const QString& clientType = QStringLiteral("1"), int operatorNo = 0, int checkOperatorNo = 0,
                     bool useLoginOperator = true);
/// The text of a log kind (low seven bits); "" for an unknown kind.
QString GetLogClassText(std::uint8_t kind);
/// The menu number of the host's active window; "-1" when the host gives none.
QString GetActiveFormMenuNo();
/// Writes "◇◇" + event + "[module path][thread id]" to the host log; never raises.
void LogModuleEvent(const QString& event);

/// Unit start and end, called from the library's load and unload hooks.
void SysPublicInitialize();
void SysPublicFinalize();

// ---- Text routines -------------------------------------------------------------------------------

QVariant IfThenVar(bool condition, const QVariant& trueValue, const QVariant& falseValue);
/// part := the text before the first sep and s := the text after it; without sep part := s, s := "".
void CutFirstField(QString& part, QString& s, const QString& sep);
QString StrBefore(const QString& s, const QString& sep);
QString StrAfter(const QString& s, const QString& sep);
/// Occurrences of sub in s, overlapping ones included.
int CountSubStr(const QString& s, const QString& sub);
/// s without the characters found in chars; with a separator, s is read as items of one character
/// each followed by sep, and the remaining items are joined with sep.
QString DeleteChars(const QString& s, const QString& chars, const QString& sep = QString());
QString ReplaceAllStr(const QString& s, const QString& oldText, const QString& newText);
/// s without its thousands separators as a number; 0 when it is none.
int FormattedStrToInt(const QString& s);
double FormattedStrToFloat(const QString& s);
bool IsValidFloat(const QString& s);
bool IsValidInt64(const QString& s);
/// True when s is an integer that qmIntToDate accepts as a yyyymmdd date.
bool IsValidDateInt(const QString& s);
/// The last operating-system error as code + ":" + its text.
QString GetLastErrorText();
/// The first IPv4 address of the local host name; "" when it cannot be read or resolved.
QString GetHostIPAddress();

// ---- Numbers -------------------------------------------------------------------------------------

/// Truncation toward zero after a nudge of 0.000001 away from zero.
std::int64_t SafeTrunc(double x);
/// value rounded to a multiple of 10^digit (digit -2: cents), ties to even after a small nudge.
double RoundToDigits(std::int8_t digit, double value);
/// Comparisons with the tolerance of the first operand (0.00001 above 10, else 0.000000001).
bool FloatEqual(long double a, long double b);
bool FloatGreater(long double a, long double b);
bool FloatLess(long double a, long double b);
bool FloatGreaterEqual(long double a, long double b);
bool FloatLessEqual(long double a, long double b);

// ---- Dates and times -----------------------------------------------------------------------------

/// yyyymmdd as a date; raises MavuError for an invalid date.
QDate DateIntToDate(int date);
/// hhmmss as a time; raises MavuError for an invalid time.
QTime TimeIntToTime(int time);
int DateToDateInt(const QDate& date);
int DateIntAddDays(int date, int days);
int DateIntSubDays(int date, int days);
/// A valid yyyymmdd text as "yyyy-mm-dd", any other text unchanged.
QString DateIntToText(const QString& text);
/// A valid hhmmss text as "hh:nn:ss", any other text unchanged.
QString TimeIntToText(const QString& text);
/// mask with its date patterns (YYYYMMDD, YY-MM-DD, MM月DD日, ..., MDD) replaced by the date.
QString FormatDateByMask(const QString& mask, const QDate& date);
QString FormatDateIntByMask(const QString& mask, int date);

// ---- Dataset and control routines ----------------------------------------------------------------

struct TKeyField {
    QString FieldName;
    QString Value;
};
using TKeyFields = std::vector<TKeyField>;

/// Locate options of a dataset search.
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

/// Moves to the first record whose fields (names separated by ";") hold the values, compared as
/// texts; true when one was found, else the dataset stays on its record.
bool LocateRecord(TQmDataSet& dataSet, const QString& keyFields, const QVariantList& keyValues,
                  TLocateOptions options = 0);
/// The current record's values of the fields named in keyList (separated by ";"); empty for a
/// blank list or a closed or empty dataset.
void GetKeyFieldValues(TQmDataSet* dataSet, const QString& keyList, TKeyFields& keys);
/// Locates the record that holds the keys' values exactly; nothing for empty keys.
void LocateKeyFields(TQmDataSet* dataSet, const TKeyFields& keys);
/// Gives the control the focus; a missing control is ignored. On widgets: in mavu_common, not in its core.
void SafeSetFocus(QWidget* control);
