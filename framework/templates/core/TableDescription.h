#pragma once

#include <QStringList>

#include "framework/templates/core/SQLParams.h"

/// The description of a table for the templates: `keys` and `others` are column names, each also the
/// field name; `l_` and `en_` columns are numeric, the rest quoted texts; every field is a log field.
TSQLParam DescribeTable(const QString& table, const QStringList& keys, const QStringList& others);
/// The same description, `keys` and `others` given as comma-separated column names.
TSQLParam DescribeTable(const char* table, const char* keys, const char* others);
