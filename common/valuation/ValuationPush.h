#pragma once

#include <QString>

class TQMQuery;

// The valuation interface push: interface tables TIF... refilled from the base tables and sent row by row to
// the valuation system's svc_data_import over the second service channel.

/// The flow step GuZhi_BaseExport: refills ten interface tables in one block and pushes them. 0, or -1 when a
/// push failed at the service; empty tables only add their message to errMsg. A failing refill raises
/// MavuError "估值基础信息接口导入失败：" + reason (also left in errMsg) and pushes nothing.
int GuZhiBaseExport(const QString& params, QString& errMsg);

/// Sends the rows of one interface table (type index and table as the interface fixes them; `where` empty or
/// "l_serial_no =" + an integer) to svc_data_import. True when all went out (msg: the last reply).
bool PushValuationData(int typeIndex, const QString& tableName, const QString& where, QString& msg);

/// The values of the query's current row as quoted texts joined by ','.
void RowValuesText(const TQMQuery& query, QString& text);

/// The block that writes the TIFStock row of a changed security (Kind "1": by StockType 'R', 'C', 'k', '8',
/// 'I'; Kind "2": by AssetClass '2', '3', '4', '7'), and its serial; sql empty (serial unchanged) when there is
/// nothing to push. Only reads the database.
void BuildValuationStockChange(const QString& interCode, const QString& kind, const QString& stockType,
                               const QString& assetClass, const QString& operateFlag, QString& serial, QString& sql);
/// The same for the TIFBondrate row of a bond's rate (rateBeginDate yyyymmdd).
void BuildValuationBondRateChange(const QString& interCode, const QString& rateBeginDate, const QString& operateFlag,
                                  QString& serial, QString& sql);
