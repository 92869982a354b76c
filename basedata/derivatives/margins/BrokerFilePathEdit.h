#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QPushButton;
class TQmComboBox;
class TQmEdit;
class TQmListCombox;
class TfmDictionary;
class TfmListFrame;

/// One broker margin-file path: file type, broker type, broker number, funds, path template, enable state and
/// whether the margins are computed by the raise ratio; "导入设置" opens the file's Excel column mapping.
class TBrokerFilePathEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TBrokerFilePathEditForm(QWidget* owner = nullptr);

    TfmDictionary* fmFileType;
    TfmDictionary* fmBroker;
    TQmListCombox* cmbBrokerIds;
    TfmListFrame* fmFunds;
    TQmEdit* edtImportPath;
    QPushButton* btnImportPath;
    TQmComboBox* cmbUseFlag;
    TQmComboBox* cmbUpMargin;
    TQmEdit* edtRemark;
    TQmEdit* edtOrgId;
    TQmEdit* edtInterfaceType;
    TQmEdit* edtOutputPath;
    QPushButton* btnImportSet;

    /// The enable state, raise-ratio and broker-type checks and the question on an unset mapping, then the
    /// template's save.
    void btnOkClick(QObject* sender) override;
    void btnImportSetClick();
    void btnImportPathClick();
    void cmbUpMarginChange();
    void fmFundsChange();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    /// The time stamp of the entries of the file and broker type, in the save's block.
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;

private:
    void buildLayout();
    /// The raise-ratio choice stored for the mapping key of the chosen file and broker type ("" for none).
    QString storedUpMargin() const;
    QString lastUpdateStatement() const;
};
