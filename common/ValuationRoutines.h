#pragma once

#include <functional>

#include <QString>

// The valuation interface routines of the flow-step runtime (subsystem 14), reached by the base-data windows
// through this table: the flow steps register their routines here when the module loads, so that no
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
};

void RegisterValuationRoutines(const TValuationRoutines& routines);
/// The registered routines; raises MavuError "估值接口未加载" when the flow steps registered none.
const TValuationRoutines& ValuationRoutines();
