#pragma once

namespace mavu::sql {

class Database;

/// Registers sp_stock_checkdata(:bImportSJSPrice, :bImportYSQY, :bUnBankImportByCode, :l_error_code), the check of
/// the share-capital import's staged rows (tstockinfo_import). Rows with c_check '0' are left alone. A row dated
/// before the business date is moved to thisstockinfo_import and updates the security's thisstockinfo row of
/// that date; any other row updates the tstockinfo row of its code and market with its non-empty values (the
/// security type only when it is among the types of system parameter 60413; issuer and originator by name, or
/// by issuer code with bImportYSQY "1"; the fair price into the last price of a market-"1" bond only with
/// bImportSJSPrice "1") and renews that security's tstockmarketinfo row of the day; a row whose security does
/// not exist gets c_check '2'. Each refused row gets one timporterrorlog row (the day's next l_load_count, task
/// "股本信息导入"); a failure of the whole work keeps none of it and writes one row "执行存储过程失败:" + error.
/// l_error_code is 0, or 1 when rows were written to the error log.
void registerStockCheckRoutines(Database& db);

} // namespace mavu::sql
