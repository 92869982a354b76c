#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class QCheckBox;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The operation-log query: operators, classes, modules and menus, workstations, client types, organisation,
/// dates (within the history day limit), time stamps, remarks and the cancel flag. The frame's extra rights come
/// in as the dialog text.
class TSystemLogQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TSystemLogQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmOperator;
    TfmListFrame* fmCheckOperator;
    TfmListFrame* fmOpClass;
    TfmDictionary* fmDicSystemNo;
    TfmListFrame* fmMenu;
    TfmListFrame* fmStation;
    TfmListFrame* fmMac;
    TfmListFrame* fmClientType;
    TfmListFrame* fmDicOrg;
    TQmDateTimePicker* dtpBeginDate;
    TQmDateTimePicker* dtpEndDate;
    TQmDateTimePicker* dtpStampBegin;
    TQmDateTimePicker* dtpStampEnd;
    TQmEdit* edtRemarks;
    TQmComboBox* cboCancelFlag;
    QCheckBox* qmckShowAll;

    void btnOkClick() override;
    void fmDicSystemNoValidate();
    void fmDicOrgChange();
    void qmckShowAllClick();

protected:
    void DoFormInit() override;
    void FormShow() override;

private:
    void layoutControls();
    /// The operators of the chosen organisation (all without one), the cancelled ones with "显示所有人员".
    QStringList operatorItems() const;
};

/// The log classes the query offers first, before the picker's own values.
QStringList LogClassItems();
