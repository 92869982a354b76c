#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmListFrame;

/// The fund query: code, name, type (never "9"), status, company and fund number; under
/// organisation isolation a company operator sees and keeps only his own company. An account-group
/// type and an account group limit the funds offered, and a chosen group queries all its funds; a group or
/// type that leaves no fund gives a condition that matches nothing.
class TFundInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFundInfoQueryForm(QWidget* owner = nullptr);

    TQmEdit* edtfundcode;
    TQmEdit* edtfundname;
    TfmListFrame* fmdicfundtype;
    TfmListFrame* fmdicfundstatus;
    TfmListFrame* fmDicOrg;
    TfmListFrame* fmFund;
    /// Not conditions: they limit the funds offered.
    TfmListFrame* fmDictionary1;
    TfmListFrame* fmAccountGroup1;

    void btnOkClick() override;

protected:
    void FormShow() override;
    void DoFormInit() override;

private:
    /// True when an account group or an account-group type is chosen.
    bool GroupChosen() const;
    /// Lists the funds of the chosen companies and, with `byGroups`, of the chosen group (of the
    /// listed groups when none is chosen).
    void limitFunds(bool byGroups);
    void listGroups();

    QString m_loginOrg;
    bool m_isolated = false;
};
