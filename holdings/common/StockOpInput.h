#pragma once

#include <QString>
#include <QWidget>

#include "holdings/common/BatchOpScreen.h"

class TDBGridEh;
class TStockBatchOpImport;
class TqmPackage;
struct TGetStockInfo;
struct TStockDeal;

/// The batch stock operations frame, which the security holdings window docks on its page "批量业务处理": a
/// STOCK_ file is imported into the grid (TStockBatchOpImport), and the deal sends every row to the security
/// service of its code, after the operator's rights and, by system parameter 61074, a check of the holding.
class TfrmStockOpInput : public QWidget, public TBatchOpScreen {
    Q_OBJECT
public:
    explicit TfrmStockOpInput(QWidget* parent = nullptr);
    ~TfrmStockOpInput() override;

    TDBGridEh* dbehStockInput;
    TQMQuery* qryFundInfo;
    TQMQuery* qryCombi;
    TQMQuery* qryStockInfo;
    TQMQuery* qryInvest;
    TQMQuery* qryBusin;

    /// The import parser; none before the first import.
    TStockBatchOpImport* Import() const;
    /// System parameter 61074 as the last deal read it.
    QString HoldingCheckMode() const { return m_holdingCheck; }

    void btnDealClick() override;

protected:
    TBatchOpImport* CreateImport(QObject* owner) override;

private:
    QString dealRow(const TStockDeal& deal, bool& success);
    /// The holding check of the row's code; the problem text, "" when there is none.
    QString holdingProblem();
    void fillPacket(TqmPackage& packet, const TStockDeal& deal);

    QString m_holdingCheck = QStringLiteral("1");
};

/// The problem the holding check of 61074 finds for an operation of `code` and `amount` on `info`'s figures;
/// "" when it finds none.
QString StockHoldingProblem(int code, double amount, const TGetStockInfo& info);
