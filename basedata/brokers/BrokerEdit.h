#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// A foreign broker with its edition row (DMA control, aliases); an added futures broker gets margin templates
/// for the future kinds of the domestic markets. Add and modify only: brokers are never reviewed.
class TBrokerEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TBrokerEditForm(QWidget* owner = nullptr);

    TQmEdit* edtBrokerNo;
    TQmEdit* edtParentBrokerNo;
    TQmEdit* edtBrokerName;
    TfmDictionary* fmdicType;
    TfmDictionary* fmdicProfit;
    TQmEdit* edttrade_member;
    TQmEdit* edtTradeMemberSQ;
    TQmEdit* edtTradeMemberZZ;
    TQmEdit* edtTradeMemberDL;
    TQmEdit* edtTradeMemberNY;
    TfmListFrame* fmDicCountryNo;
    TQmEdit* edtexternalbroker;
    TQmEdit* edtBicCode;
    TfmListFrame* fmDicAccountCheck;
    TQmComboBox* cbbOMGEOType;
    TQmEdit* edtOMGEOcode;
    TQmEdit* edtBRMG;
    TfmListFrame* fmdicFix;
    TfmListFrame* fmdicRightConfirm;
    TfmListFrame* fmfnd;
    TfmDictionary* fmDicReportcodeType;
    TfmListFrame* fmDicEntrustsCombi;
    TfmListFrame* fmDicChangeOrderFlag;
    TQmEdit* edtClientID;
    TfmListFrame* fmDicPrice_type;
    TfmDictionary* fmdctnryDMA;
    TQmEdit* edt1;

    void btnOkClick(QObject* sender) override;
    /// The operator chose a type: the type's fields are set up, the members cleared.
    void fmdicTypeChange();
    /// The trading-member number of the box is used by no other broker.
    bool memberValidate(TQmEdit* box);
    bool edtOMGEOcodeValidate();
    bool fmfndValidate();

protected:
    void FormShow() override;
    void DoFormInit() override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;
    int DoCheckInput() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;

private:
    /// The fields the type decides: enabled, read-only, and with `clear` emptied or preset.
    void applyType(bool clear);
    /// Lays out the rows in two columns and shrinks the dialog by the room left.
    void sortRows();
    QString insertEditionSQL() const;
};
