#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmEdit;

/// The statements that switch the report code of the market-"8" rows of table `table` carrying ISIN `isin` to the
/// ISIN, for the deal date and the three trading days of market "8" before it; on a date where a row already
/// carries the ISIN as report code, that row is deleted first.
QString BuildCodeSwitchSQL(const QString& table, int dealDate, const QString& isin);

/// "境外申购代码调整": confirms the switch of one security's temporary report code to its ISIN.
class TfrmMAVUModReportCodeEdit : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TfrmMAVUModReportCodeEdit(QWidget* owner = nullptr);

    TQmEdit* edtInternationalCode;
    TQmEdit* edtReportCode;
    TQmEdit* edtStockName;
    TQmEdit* edtDate;
    TQmEdit* edtInterCode;

protected:
    QString GetModifyExtraSQL() override;
};
