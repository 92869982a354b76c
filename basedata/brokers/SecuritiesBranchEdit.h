#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A securities branch: its codes, counter interfaces and addresses, the order directions it supports and its
/// end-of-day settings. The futures counter's authentication code is stored enciphered; serial numbers are the
/// largest plus one when saved.
class TSecuritiesBranchEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TSecuritiesBranchEditForm(QWidget* owner = nullptr);

    TQmEdit* edtSerialNo;
    TQmEdit* edtBranchCode;
    TQmEdit* edtBranchName;
    TQmEdit* edtSequareCode;
    TQmEdit* edtSysBranchCode;
    TfmListFrame* fmdicbroker;
    TfmListFrame* fmdctnryOrg;
    TfmDictionary* fmdctnryStockInterface;
    TfmDictionary* fmdicFuturesInterface;
    TfmDictionary* fmdicjsInterface;
    TQmEdit* edtIpAddr;
    TQmEdit* edtPort;
    TQmEdit* edtIpAddrReserve;
    TQmEdit* edtPortReserve;
    TQmEdit* QmEdit1;
    TQmEdit* QmEdit2;
    TQmEdit* QmEdit3;
    TQmEdit* QmEdit4;
    TQmEdit* edtOutIP;
    TfmListFrame* fmEntrustDirection1;
    TQmComboBox* cboRealDealType;
    TQmComboBox* cbbCancelType;
    TfmDictionary* fmdicEntrustType;
    TfmListFrame* fmdicEndType;
    TQmComboBox* cboEndDbfLoad;
    TQmComboBox* cboEndQueryLoad;
    TQmComboBox* cbbIDdistribution;
    TQmComboBox* cbbimportfile;
    TfmListFrame* fmdicreportunit;
    TfmListFrame* fmdicnetvalue;
    TQmEdit* edtaddress;
    TQmEdit* edtphone;
    TQmEdit* edtfax;
    TQmEdit* edtAuthCode;
    TQmEdit* edtReAuthCode;
    TQmEdit* edtInvestorID;
    TQmEdit* edtLicence;
    TQmEdit* edtdigits;
    TfmDictionary* fmdctnryspecial_busin;

    void btnOkClick(QObject* sender) override;
    void fmdicbrokerChange();
    void cbbIDdistributionChange();
    void fmdicFuturesInterfaceChange();
    bool edtSysBranchCodeValidate();
    bool edtReAuthCodeValidate();
    bool cboRealDealTypeValidate();
    bool edtOutIPValidate();

protected:
    /// The rows are laid out once the mode's set-up has shown or hidden the interfaces.
    void FormShow() override;
    void DoAfterLoadRecord() override;
    void DoBeforeSave() override;
    void DoFormInit() override;
    QString GetModifyExtraSQL() override;
    int DoCheckInput() override;
    void DoAddInit() override;
    void DoModifyInit() override;

private:
    /// The interfaces a broker type offers: the stock counter for type "1", futures and settlement for "2".
    void showInterfaces(const QString& brokerType);
    void setRealDealChoices(bool withSummary);
    /// The order type follows the distribution flag: required and preset to "4", or off and empty.
    void setEntrustType(bool on);
    /// The field rules of the code boxes, the trade-query mode and the outer-net address; false after a refusal.
    bool fieldsAccepted();

    QString m_loadedSysBranchCode;
    QString m_loadedAuthCode;
    QString m_loadedDistribution;
    QString m_brokerType;
    bool m_foreignBroker = false;
    bool m_initializing = true;
    /// The plain code while the box holds its enciphered text for a save.
    QString m_plainAuthCode;
    bool m_authEnciphered = false;
};

/// Whether `text` is a dotted IPv4 address: four whole numbers from 0 to 255.
bool IsDottedIPv4(const QString& text);
