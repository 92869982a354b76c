#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmEdit;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// TDRINFO keyed by VC_INTER_CODE with its seven fields, all logged.
TSQLParam DrInfoTable();
/// The participation, level and validity lists ("code|text").
QStringList DrParticipationItems();
QStringList DrRateItems();
QStringList DrValidItems();
/// Every market but the interbank ones ("5" and "6") may hold a DR or its underlying security.
bool DrMarketAllowed(const QString& market);

/// The depositary-receipt edit dialog: saving a DR also makes its underlying security the DR security's
/// assigned code in tstockinfo and every tstockmarketinfo row.
class TDrInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TDrInfoEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TfmWzStockCode* fmStockCode;
    TQmEdit* edtInterCode;
    TfmDictionary* fmDicDrType;
    TfmListFrame* fmRelMarket;
    TfmWzStockCode* fmRelStockCode;
    TQmEdit* edtRelInterCode;
    TQmEdit* edtDepositRatio;
    TfmListFrame* fmDepositBank;
    TfmListFrame* fmParticipateType;
    TfmListFrame* fmDrRate;
    TfmListFrame* fmValid;

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
    QString GetAddExtraSQL() override { return assignCodeSQL(); }
    QString GetModifyExtraSQL() override { return assignCodeSQL(); }

private:
    bool fmStockCodeValidate();
    bool fmRelStockCodeValidate();
    void fmRelMarketChange();
    QString assignCodeSQL() const;

    /// Set while OK saves, so that validating the DR code then does not preset the underlying security.
    bool m_okProcessing = false;
    QString m_savedAssignCode;
};
