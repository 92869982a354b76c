#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A trading channel: its network and interface, broker, markets and stock types, order kinds and processing
/// modes, list-order sending, default reporting and algorithm, and the FIX handling of good-till-date orders and
/// notes. The serial number is the largest plus one, taken when an add is saved.
class TBrokerchannelEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TBrokerchannelEditForm(QWidget* owner = nullptr);

    TQmEdit* edtID;
    TfmDictionary* fmdicNetType;
    TQmEdit* edtChannelNO;
    TQmEdit* edtChannelName;
    TfmListFrame* fmdicbroker;
    TfmListFrame* fmMarket1;
    TfmListFrame* fmStockType1;
    TfmDictionary* fmdicLaunchFlag;
    TfmListFrame* fmdicDMA;
    TfmListFrame* fmdicEnable;
    TQmEdit* edtallocationNO;
    TQmEdit* edtmemo;
    TfmListFrame* fmDicSendType;
    TfmListFrame* fmdctnryInterface;
    TfmListFrame* fmrkt1;
    TQmComboBox* cmbDefaultReportType;
    TQmComboBox* cmbDefaultStrategy;
    TQmComboBox* QmComboBox1;
    TQmComboBox* QmComboBox2;

    void btnOkClick(QObject* sender) override;
    void fmMarket1Change();
    void fmdicNetTypeChange();

protected:
    void FormShow() override;
    void DoFormInit() override;
    void DoAddInit() override;
};

/// The algorithm choices: "0|无" followed by the algorithms of TBROKERSTRATEGY. A failing select leaves "0|无"
/// alone and writes the failure with its statement to the host log.
QStringList BrokerStrategyItems();
