#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// The valuation interface routines and the contract-code check of the flow-step runtime (subsystem 14), reached by the
// base-data windows through this table: the flow steps register their routines here when the module loads, so that no
// subsystem includes another.

struct TValuationRoutines {
    /// BuildValuationStockChange(interCode, selectBy, stockType, assetClass, operateFlag, serial, block).
    std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&, QString&,
                       QString&)>
        BuildStockChange;
    /// BuildValuationBondRateChange(interCode, rateBeginDate, operateFlag, serial, block).
    std::function<void(const QString&, const QString&, const QString&, QString&, QString&)> BuildBondRateChange;
    /// PushValuationData(typeIndex, tableName, condition, msg).
    std::function<bool(int, const QString&, const QString&, QString&)> Push;
    /// CheckContractCode(kindCode, year, month, number, interCode, firstFlag, secondFlag, value), for the
    /// broker margin-file import; ValuationRoutines() does not require it.
    std::function<bool(const QString&, int, int, int, QString&, const QString&, const QString&, double)>
        CheckContractCode;
    /// CompareListItems(item1, item2, column): the column sort of that import's file list.
    std::function<int(const QStringList&, const QStringList&, int)> CompareListItems;
};

void RegisterValuationRoutines(const TValuationRoutines& routines);
/// The registered routines; raises MavuError "估值接口未加载" when the flow steps registered none.
const TValuationRoutines& ValuationRoutines();
