#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// A FIX special tag of the order gateway: modified here, never added or deleted.
class TSpecialTagEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TSpecialTagEditForm(QWidget* owner = nullptr);

    void fmFund1Change();

    TfmListFrame* fmBroker;
    TfmListFrame* fmArea;
    TfmListFrame* fmMarket1;
    TQmEdit* edtOrder;
    TQmEdit* edtTag;
    TfmListFrame* fmFund1;
    TfmListFrame* fmAsset1;
    TQmComboBox* cboValueType;
    TQmComboBox* cboSendCancel;
    TQmComboBox* cboCanModify;
    TQmEdit* edtValue;
    TQmEdit* edtRemark;
    TQmComboBox* cboRepeatGroupMode;

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
};

/// The kinds of a tag's value and the repeating-group send modes, "code|text", of the dialogs and the grid.
QStringList TagValueTypeItems();
QStringList RepeatGroupModeItems();
