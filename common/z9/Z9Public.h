#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// ---- Caption words -------------------------------------------------------------------------------

/// The word for "fund": system parameter 60077, "基金" when it has no row.
QString GetFundCaption();
/// The word for "combi": system parameter 61057, "组合" when it has no row.
QString GetCombiCaption();
/// The word for "company": system parameter 61020, "公司" when it has no row.
QString GetCompanyCaption();

// ---- System parameters ---------------------------------------------------------------------------

/// System parameter `number` converted to the type of `defaultValue`; `defaultValue` itself when the
/// parameter has no row. With an organisation switch on and the parameter settable per organisation,
/// the login operator's organisation row wins. An empty value gives `defaultValue` for a number or
/// boolean default and the empty text otherwise. Integer defaults give a float for a value with a
/// fraction; a boolean is true exactly for "1"; a default of another type gives an invalid QVariant.
/// A value that is no number where one is wanted raises MavuError.
QVariant GetSysParameter(int number, const QVariant& defaultValue);
/// The typed forms: the result above in the default's type (a fraction rounds for int).
int GetSysParameter(int number, int defaultValue);
double GetSysParameter(int number, double defaultValue);
bool GetSysParameter(int number, bool defaultValue);
QString GetSysParameter(int number, const QString& defaultValue);
/// Keeps a text literal default a text (it would otherwise convert to bool).
QString GetSysParameter(int number, const char* defaultValue);
/// A non-empty value text in the type of `defaultValue`: integer types give an integer when the text is one,
/// else a float; float types a float; a boolean is true exactly for "1"; a 64-bit default a 64-bit integer; a
/// text the text; another type an invalid QVariant. A text that is no number where one is wanted raises
/// MavuError.
QVariant ConvertToDefaultType(const QString& text, const QVariant& defaultValue);

// ---- Rights, code columns and business dates -----------------------------------------------------

/// True when the login operator's extra rights of the menu hold `right`.
bool HaveExtraRight(const QString& menuNo, const QString& right);
/// The security-table column that shows a security's code for the display type ("0" report code …
/// "5" international code); an empty type means the login operator's own setting; "" for any other.
QString GetStockCodeFieldName(const QString& displayType = QString());
/// The PL/SQL block that recomputes the middle prices of all exchange rates of one date: `dateText`
/// is a yyyymmdd number, empty for the business date. Raises MavuError for any other text.
QString GetCurrencyMidPriceSQL(const QString& dateText);
/// One statement that does what that block does, for `dates` dates bound to ":1" … ":N" where the block
/// has its date.
QString CurrencyMidPriceStatement(int dates = 1);
/// The fund's business date (yyyymmdd) from its cached row; 0 for an unknown fund.
int GetFundBusinessDate(int fundId);

// ---- History tables ------------------------------------------------------------------------------
//
// `fundIds` is a ","-separated list of fund ids, empty for all funds; anything but integers raises
// MavuError. With `withRights` only funds on which the login operator holds right "1" count.
// Refusals come back in `msg` (emptied first); database errors are raised.

/// The table to query for the date range: `tableName` for current data, its history table for a
/// range entirely before the funds' business date, "" with the reason in `msg` otherwise.
QString GetHisTableName(const QString& tableName, const QString& fundIds, int minDate, int maxDate, QString& msg,
                        bool withRights);
/// True when a query over the range must read history tables; false for current tables (`msg`
/// empty) or for a refusal (`msg` holds the reason). History ranges longer than the days of system
/// parameter 61094 (0: no limit) are refused.
bool IsQueryHisTable(const QString& fundIds, int minDate, int maxDate, QString& msg, bool withRights);

// ---- IN lists ------------------------------------------------------------------------------------

/// " ( (field in (v1,…) )  or (field in (…) ) ) " over the items, at most 1000 values per chunk; ""
/// for no items. With kind 2 the items are texts and are quoted; with any other kind each item must
/// be a number (MavuError otherwise).
void GetInListSQL(const QString& fieldName, int kind, const QStringList& items, QString& result);
/// GetInListSQL over the values of `text` split at every `separator` (empty values kept); "" for an
/// empty text.
QString GetInListSQLFromText(const QString& fieldName, int kind, const QString& text, QChar separator);
