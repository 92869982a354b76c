#include "basedata/bonds/BondValuation.h"

#include "common/ValuationRoutines.h"
#include "common/Z9Public.h"
#include "common/qmComm.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

bool BondValuationOn() {
    return GetSysParameter(60208, false);
}

TBondValuationRow BuildBondValuationRow(const QString& interCode, const QString& operateFlag) {
    TBondValuationRow row;
    ValuationRoutines().BuildStockChange(interCode, QStringLiteral("2"), QString(), StockInfoA(interCode).c_asset_class,
                                         operateFlag, row.Serial, row.Block);
    return row;
}

void PushBondValuationRow(const TBondValuationRow& row) {
    if (row.Block.isEmpty()) {
        return;
    }
    try {
        ExecSQLWithLog(row.Block, QStringLiteral("估值证券接口"), QStringLiteral("新增"), QString(), 9, 0);
        QString msg;
        if (!ValuationRoutines().Push(1, QStringLiteral("TIFStock"), QStringLiteral("l_serial_no =") + row.Serial,
                                      msg)) {
            ShowInfoBox(msg);
        }
    } catch (const std::exception& error) {
        WriteLogLine(errorMessage(error));
        ShowInfoBox(QStringLiteral("估值证券接口新增失败!"));
    }
}
