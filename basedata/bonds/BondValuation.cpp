#include "basedata/bonds/BondValuation.h"

#include "common/comm/qmComm.h"
#include "common/valuation/ValuationPush.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

bool BondValuationOn() {
    return GetSysParameter(60208, false);
}

TBondValuationRow BuildBondValuationRow(const QString& interCode, const QString& operateFlag) {
    TBondValuationRow row;
    BuildValuationStockChange(interCode, QStringLiteral("2"), QString(), StockInfoA(interCode).c_asset_class,
                              operateFlag, row.Serial, row.Block);
    return row;
}

namespace {

/// Writes the row under the entity word of its interface and pushes it to table `table` (type index `typeIndex`).
void pushRow(const TBondValuationRow& row, const QString& entity, int typeIndex, const QString& table) {
    if (row.Block.isEmpty()) {
        return;
    }
    try {
        ExecSQLWithLog(row.Block, entity, QStringLiteral("新增"), QString(), 9, 0);
        QString msg;
        if (!PushValuationData(typeIndex, table, QStringLiteral("l_serial_no =") + row.Serial, msg)) {
            ShowInfoBox(msg);
        }
    } catch (const std::exception& error) {
        WriteLogLine(errorMessage(error));
        ShowInfoBox(entity + QStringLiteral("新增失败!"));
    }
}

} // namespace

void PushBondValuationRow(const TBondValuationRow& row) {
    pushRow(row, QStringLiteral("估值证券接口"), 1, QStringLiteral("TIFStock"));
}

TBondValuationRow BuildBondRateValuationRow(const QString& interCode, const QString& rateBeginDate,
                                            const QString& operateFlag) {
    TBondValuationRow row;
    BuildValuationBondRateChange(interCode, rateBeginDate, operateFlag, row.Serial, row.Block);
    return row;
}

void PushBondRateValuationRow(const TBondValuationRow& row) {
    pushRow(row, QStringLiteral("估值债券利率接口"), 2, QStringLiteral("TIFBondrate"));
}
