/*
 * Declares the edit dialog whose first three controls form the row's key and whose three
 * dictionary pickers hold its settings.
 */
#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TfmAsset;
class TfmDictionary;
class TfmFund;

/// The availability algorithm of a fund, asset unit and currency.
class TMAVUCashEnablealgorithmEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMAVUCashEnablealgorithmEditForm(QWidget* owner = nullptr);

    // Hands the chosen fund to the asset picker and returns true whatever the value.
    bool fmfndValidate();

    TfmFund* fmfnd;
    TfmAsset* fmAsset;
    TQmComboBox* cboCurrency;
    TfmDictionary* fmDicEnableFlag;
    TfmDictionary* fmDicAlgorithmType;
    TfmDictionary* fmDicCashEnable;

protected:
    void DoFormInit() override;
    int DoCheckInput() override;
};
