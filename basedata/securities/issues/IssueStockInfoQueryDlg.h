#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"
#include "platform/controls/QmControl.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The markets of new issues: "1,2,5,6,j" and every market of another country, as cached.
TPickerSource IssueMarketSource();

/// The new-issue query dialog: markets, types, issuers, a payment-deadline range and a security code.
class TfrmIssueStockInfoQueryDlg : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TfrmIssueStockInfoQueryDlg(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmListFrame* fmStockType;
    TfmListFrame* fmIssuer;
    TQmDateTimePicker* dtpBeginDate;
    TQmDateTimePicker* dtpEndDate;
    TfmWzStockCode* fmStockCode;
    TQmEdit* edtInterCode;

    void btnOkClick() override;

protected:
    void DoFormInit() override;

private:
    bool dtpEndDateValidate();
    bool fmStockCodeValidate();
    /// Either date picker clicked: the other takes its tick and is checked again.
    void dateTicked(TQmDateTimePicker* clicked, TQmDateTimePicker* other);
};
