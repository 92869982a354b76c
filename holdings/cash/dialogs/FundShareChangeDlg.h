#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class TQmComboBox;
class TQmEdit;
class TfmAsset;
class TfmDictionary;
class TfmFund;

/// "份额调整": a manual change of a fund's shares, or of an asset unit's where the fund keeps shares per asset unit,
/// sent to svc_change_ast as 131 (increase) or 132 (decrease) with the absolute change.
class TfrFundShareChangeDlg : public TQMForm {
    Q_OBJECT
public:
    TfrFundShareChangeDlg(QWidget* owner, int businNo, const QString& fundId, const QString& assetId,
                          const QString& currencyNo);

    TfmFund* fmFund;
    TfmAsset* fmAsset;
    TfmDictionary* fmDate;
    QLabel* stxtFundShare;
    TQmComboBox* cboChangeType;
    TQmEdit* edtFundShare;
    QLabel* txtAdjustShare;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    bool Changed() const { return m_changed; }
    double CurrentShare() const { return m_currentShare; }

    void FormCreate();
    bool fmFundValidate();
    void fmFundChange();
    void fmAssetChange();
    bool fmDateValidate();
    void cboChangeTypeChange();
    void edtFundShareChange();
    bool edtFundShareValidate();
    void btnOkClick();

private:
    void buildControls();
    void LoadShareInfo();
    void ShowShareEstimate();
    bool perUnit() const;
    QString changeType() const;

    QString m_presetFundId;
    QString m_presetAssetId;
    double m_currentShare = 0;
    QString m_netValueText;
    bool m_changed = false;
};

/// Shows the dialog modally on the preset fund and asset unit (BusinNo and CurrencyNo are not used); `changed`
/// tells whether a change was applied. True when it closed with OK.
bool ShowFundShareChangeDlg(int businNo, const QString& fundId, const QString& assetId, const QString& currencyNo,
                            bool& changed);
