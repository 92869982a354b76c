#pragma once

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
/// The amount of a text taken from the request; refused, `what` in the message, unless it is a number of 0 or more.
double RequestAmount(const ServiceContext& context, const QString& text, const QString& what);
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
/// Refuses with "不允许复核自己的操作记录!" when the row was entered by the session's operator (`maker`) and system
/// parameter 30301 is "0" (nobody reviews his own entries).
void RequireOtherReviewer(ServiceContext& context, int maker);
