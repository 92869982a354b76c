#pragma once

#include <optional>

#include <QString>

#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Value.h"

// What the server-side handlers read of a request and check of its operator.

/// The request item `name`, trimmed; empty when absent.
QString RequestText(const ServiceContext& context, const QString& name);
/// The request item `name` as a bound value: its text, trimmed.
mavu::sql::Value RequestTextValue(const ServiceContext& context, const char* name);
/// The request item `name` as a bound value: its whole number, 0 for an empty or any other text.
mavu::sql::Value RequestIntegerValue(const ServiceContext& context, const char* name);
/// The whole number of the request item `name`; refused with `what` in the message when it is not one.
int RequestInteger(const ServiceContext& context, const QString& name, const QString& what);
/// The whole number of a text taken from the request (a field of a record); refused as RequestInteger refuses.
int RequestWhole(const ServiceContext& context, const QString& text, const QString& what);
/// A packet count (of legs, records, lines) of the request item `name`: refused, `what` in the message, unless it
/// is a whole number from 1 to `limit` (what the packet can carry, so that no count overflows what it indexes).
int RequestCount(const ServiceContext& context, const QString& name, const QString& what, qsizetype limit);

/// The signs an amount may take.
enum class AmountSign { Positive, NotNegative, NotZero, Any };
/// What an empty amount text is: refused where a value is required, else 0.
enum class WhenEmpty { Refused, Zero };
/// The column an amount is booked into: its precision and scale bound what the amount may be. A figure that is booked
/// nowhere (a ratio) names no table and is bounded by no column.
struct AmountColumn {
    const char* table;
    const char* column;
};
/// The exact number of an amount text: plain decimal text (an optional sign, digits with an optional point; an
/// empty text as `empty` says), of no more decimals than the column's scale, within its precision and of the sign
/// allowed; empty for any other text.
std::optional<mavu::sql::Value> ExactAmount(mavu::sql::Database& db, const QString& text, AmountColumn column,
                                            AmountSign sign, WhenEmpty empty);
/// The exact number of an amount text taken from the request: plain decimal text (an optional sign, digits with an
/// optional point; an empty text as `empty` says), of no more decimals than the column's scale, within its
/// precision and of the sign allowed. Anything else ("nan", "1e400", a finer amount, a NUL) is refused as
/// "<service>：<what>[<text>]有误" with the whole text.
mavu::sql::Value RequestAmount(const ServiceContext& context, const QString& text, const QString& what,
                               AmountColumn column, AmountSign sign, WhenEmpty empty);
/// The amount of the request item `name`, read as RequestAmount reads it.
mavu::sql::Value RequestItemAmount(const ServiceContext& context, const char* name, const QString& what,
                                   AmountColumn column, AmountSign sign, WhenEmpty empty);
/// The amount, exact, with the opposite sign.
mavu::sql::Value NegatedAmount(const mavu::sql::Value& amount);
/// The exact sum of two amounts (a NULL counts 0).
mavu::sql::Value SumOfAmounts(const mavu::sql::Value& a, const mavu::sql::Value& b);
/// The exact product of two amounts, as NUMBER keeps it.
mavu::sql::Value ProductOfAmounts(const mavu::sql::Value& a, const mavu::sql::Value& b);
/// -1, 0 or 1 as the amount is below, at or above 0.
int AmountSignOf(const mavu::sql::Value& amount);
/// -1, 0 or 1 as the amount `a` is below, at or above `b`.
int CompareAmounts(const mavu::sql::Value& a, const mavu::sql::Value& b);
/// The amount's text as the tables show it.
QString AmountText(const mavu::sql::Value& amount);
/// The fund of an existing asset unit; refused naming the unit when there is none.
int UnitFund(mavu::sql::Database& db, int asset);
/// The fund's business date; 0 for an unknown fund.
int FundBusinessDate(mavu::sql::Database& db, int fund);
/// The global value of a system parameter (tsysparameter); "" when it has none.
QString ServiceParameter(mavu::sql::Database& db, int number);
/// The session's operator holds the operate right '2' on the unit of the layer ('1' fund by l_fund_id, '2' asset
/// unit by l_asset_id, '3' combi by l_basecombi_id), his own or his roles'.
bool OperatorOperates(ServiceContext& context, const char* layer, int id);
/// The session's operator holds the right character `right` on the unit of the layer, as OperatorOperates reads it.
bool OperatorHoldsRight(ServiceContext& context, const char* layer, int id, char right);
/// Refuses, naming the operator and the unit, unless the session's operator holds the right character on the asset
/// unit ('3' is named the review right, any other the operate right).
void RequireAssetRight(ServiceContext& context, int asset, char right);
/// Refuses the maker's review of his own operation, "不允许复核自己的操作记录!", while parameter 30301 (an absent
/// row read as its default "0") is "0".
void RequireOwnReviewAllowed(mavu::sql::Database& db);
