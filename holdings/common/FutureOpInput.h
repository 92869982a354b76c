#pragma once

#include <memory>

#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/common/BatchOpScreen.h"

class TDBGridEh;
class TFutureBatchOpImport;
class TqmPackage;
struct TFutureDeal;

/// "期货批量处理": the batch futures operations. A FUTURE_ file is imported into the grid (TFutureBatchOpImport),
/// and the deal sends every row to the security service of its code with the position-detail fields of a futures
/// operation. The futures holdings window creates it once and shows it modeless.
class TfrmFutureOpInput : public TQMForm, public TBatchOpScreen {
    Q_OBJECT
public:
    explicit TfrmFutureOpInput(QWidget* owner = nullptr);
    ~TfrmFutureOpInput() override;

    TDBGridEh* dbgrdhFutrue;
    TQMQuery* qryFundInfo;
    TQMQuery* qryCombi;
    TQMQuery* qryInvest;
    TQMQuery* qryStockInfo;
    TQMQuery* qryPosflag;

    /// The foreign-futures quantity the combi may still buy ("1" long) or sell ("2" short) covers `amount`; the
    /// refusal in `msg`. Any other position flag gives false with an empty `msg`.
    bool CheckFutureEnableAmount(const QString& combiId, const QString& investType, const QString& interCode,
                                 QString& msg, bool isTransfer, int amount, const QString& positionFlag);

    /// The import parser; none before the first import.
    TFutureBatchOpImport* Import() const;

    void btnDealClick() override;

protected:
    TBatchOpImport* CreateImport(QObject* owner) override;

private:
    /// The deal of the current row: its result text, `success` and, false in `goOn`, the stop of the deal.
    QString dealRow(TFutureDeal& deal, bool& success, bool& goOn);
    /// The detail number of the row by its operation name; false (after the information box) when the detail an
    /// increase or a transfer names does not exist.
    bool rowDetail(qint64& detail);
    /// The cost change of a cost adjustment to a target; false with the row's result when it needs no call.
    bool targetCostChange(double& change, QString& result);
    void fillPacket(TqmPackage& packet, const TFutureDeal& deal, qint64 detail, double costChange);
};
