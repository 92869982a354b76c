#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A clearing configuration of a broker, market and list of stock types. A stock type may be configured once per
/// broker and market: types added to the list are checked against the broker's other configurations on OK.
class TBrokerConfigEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TBrokerConfigEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmdicBroker;
    TfmListFrame* fmMarket1;
    TfmListFrame* fmStockType1;
    TfmListFrame* fmdicclearpricetype;
    TfmDictionary* fmdicClearagent;
    TQmEdit* edtClearPlace;
    TQmEdit* edtClearPlaceMarket;
    TQmEdit* edtclearbrokeraccount;
    TQmEdit* edtBrokerName;
    TQmEdit* edtBicCode;
    TQmEdit* edtBrokerNo;
    TfmListFrame* fmdiccleartype;
    TfmDictionary* fmdctnryClearbalancetype;
    TQmComboBox* cmbSendCTM;
    TQmComboBox* cbbOMGEOType;
    TQmEdit* edtOMGEOcode;
    TQmEdit* edtBRMG;

    void btnOkClick(QObject* sender) override;
    void fmMarket1Change();
    bool fmdicBrokerValidate();
    bool edtOMGEOcodeValidate();
    void cbbOMGEOTypeChange();

protected:
    void FormShow() override;
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;

private:
    /// The precision choices of the chosen broker's type; the chosen precision stays when it is offered.
    void setPriceTypeChoices();
    /// The stock types of the configuration as loaded (none for an add).
    QString m_loadedStockTypes;
};
