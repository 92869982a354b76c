#pragma once

#include "framework/form/QMForm.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TQmDataSet;
class TQmEdit;

/// "修改": changes the amount of a pending cash operation of the review queue. The pending row is replaced in one
/// block by a copy under a new business number with the new amount, the old row marked deleted; no service is
/// called. A row that is no longer pending closes the dialog with OK, so that the caller reloads its list.
class TfrCashChangeModify : public TQMForm {
    Q_OBJECT
public:
    /// `query` is positioned on the pending row; it is read, never moved.
    TfrCashChangeModify(QWidget* owner, int opFlag, const TQmDataSet* query);

    QGroupBox* grp1;
    QLabel* txtOpType;
    QLabel* txtFundId;
    QLabel* txtFundName;
    QLabel* txtAssetId;
    QLabel* txtAssetName;
    QLabel* txtInputTime;
    QLabel* txtCurrencyNo;
    QLabel* txtCurrencyName;
    QGroupBox* grp3;
    TQmEdit* edtAsset;
    QGroupBox* grp2;
    QLabel* txtCurCash;
    QLabel* txtEnableCash;
    QLabel* txtfrozenCash;
    QLabel* txtUnfrozenCash;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void FormCreate();
    void btnOkClick();

private:
    void buildControls();
    QString source(const char* field) const;
    bool LoadRecord();
    bool ShowUnitCash();
    bool CheckInput();
    bool CheckStillPending();
    bool CheckAvailability();

    int m_opFlag;
    const TQmDataSet* m_sourceQuery;
    QString m_availSideParam;
};
