#pragma once

#include <QString>

/// The column names the data-dictionary select `sql` gives, joined by ','. The names go into statements as
/// they are, so each must be a plain identifier; otherwise raises "表" + `table` + "的字段名不合法".
QString CatalogueColumns(const QString& sql, const QString& table);
