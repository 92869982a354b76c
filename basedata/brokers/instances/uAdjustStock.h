#pragma once

#include "framework/form/QMForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TfmSeat;
class TfmStockHolder;
class TfmWzStockCode;
class TQmComboBox;
class TQmEdit;

/// The dialog "调整持仓": raises or lowers one holding of a trade instance through svc_mavu_insAdjust, with the
/// invested-amount change derived from the unit cost.
class TfrmStockAdjust : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmStockAdjust(QWidget* owner = nullptr);
    ~TfrmStockAdjust() override;

    /// The 15 '|'-separated fields of a holding list row (empty for a new holding).
    void SetParams(const QString& params);

    void FormCreate();
    void FormShow() override;
    void FormDestroy();
    void cbbAcountGrounpChange();
    void cbbAcountChange();
    void cbbInstanceIdChange();
    bool cbbInstanceIdValidate();
    void fmwzstckcdWzSCChange();
    bool fmwzstckcdWzSCValidate();
    void fmStockHolderChange();
    void fmSeatChange();
    void cbbPositionFlagChange();
    void cbbPositionFlagDropDown();
    void cbbInvestTypeChange();
    void cbbOperTypeChange();
    bool edtAmountValidate();
    bool edtPriceValidate();
    void cxbtnOkClick();

    TQmComboBox* cbbOperType;
    TQmComboBox* cbbAcountGrounp;
    TQmComboBox* cbbAcount;
    TQmComboBox* cbbInstanceId;
    TfmWzStockCode* fmwzstckcdWzSC;
    TfmStockHolder* fmStockHolder;
    TfmSeat* fmSeat;
    TQmComboBox* cbbInvestType;
    TQmComboBox* cbbPositionFlag;
    QLabel* stxCurrentAmount;
    QLabel* stxMoveAmountEnable;
    TQmEdit* edtAmount;
    TQmEdit* edtPrice;
    TQmEdit* edtCost;
    TQmEdit* edtProfit;
    QLineEdit* edtSummary;
    QCheckBox* chkOnlyIns;
    QPushButton* cxbtnOk;
    QPushButton* btnCancel;

private:
    void layOut();
    void connectHandlers();
    void LoadAccountGroups(const QString& groupId);
    void LoadAccounts(const QString& accountId);
    void setEnableAmount();
    void SetDefaultAdjustment();
    void LoadInvestTypes(const QString& stockType);
    void SetPositionFlagState();
    bool SendAdjustment(QString& message);
    void SaveChangeInstanceFlag();
    /// The decrease check: false when a decrease beyond the movable quantity is refused.
    bool decreaseAllowed();
    /// The security's type: the picker's, else the cached row's.
    QString stockType() const;
    /// The cost change of a quantity at the unit cost, negative for a short option-like holding.
    double costOf(double quantity, double unitCost) const;
    /// The multiplier of the chosen security, with the warning for a missing one; 0 then.
    int readMultiplier(const QString& logTag);

    struct State {
        QString fund, combi, group, account, instance, interCode, stockholder, seat, positionFlag;
        QString currentAmount, movableAmount, soldAmount, unitCost, profit, investType;
        qint64 movable = 0;
    } m_state;
    int m_multiplier = 1;
    bool m_shown = false;
};

/// Shows the position dialog on a holding list row's 15 fields (empty for a new holding).
void ShowStockAdjustDialog(const QString& params);
/// Narrows the seat picker to the stockholder: a stockholder of type "5" lists the seats of its market, any other
/// only its own seat.
void SetSeatsForStockholder(const QString& stockholderId, const QString& marketNo, TfmSeat* seatPicker);
