#pragma once

#include <QString>

#include "holdings/positions/dialogs/StockOpDialog.h"

class QFormLayout;
class QGroupBox;
class QLabel;
class TQmComboBox;
class TQmEdit;
class Tqmcheckcombo;
struct TCostChangeInput;

/// "证券成本调整": adjusts the cost (kind 0, code 209) or the profit (kind 1, code 252) of one security holding,
/// stated as a target or a change, in RMB too for the markets "n" and "o" and on the new basis when 61086 is "2".
/// The entries become change amounts computed by the database on the holding; then a new operation goes to
/// svc_mavu_changestock, or a pending number's row is replaced, or a re-entry number's row is compared.
class TfrStockCostModify : public TfrStockOpDialog {
    Q_OBJECT
public:
    TfrStockCostModify(QWidget* owner, int Kind, const TStockDialogSetup& setup);

    TfmDictionary* fmDate;
    TQmComboBox* CboCostType;
    TQmComboBox* cboCostChangeType;
    TQmComboBox* cbbTypeOfCost;
    Tqmcheckcombo* ccbTypeOfCost;
    TQmComboBox* cbbsyTypedan;
    Tqmcheckcombo* cbosyTypeduo;
    TQmEdit* edtCost;
    TQmEdit* edtProfit;
    TQmEdit* edtRMB;
    TQmEdit* edtNewCost;
    QGroupBox* grb1;
    QLabel* stxtCurAmount;
    QLabel* stxtEnableAmount;
    QLabel* stxtUnCirAmount;
    QLabel* stxtFrozenAmount;
    QLabel* stxtUnFrozenAmount;
    QLabel* txtUncirculatedAmount;
    QLabel* txtYjUncirculatedAmount;
    QGroupBox* grp1;
    QLabel* txtTotalProfit;
    QLabel* txtTurn_profit;
    QLabel* txtUntransfered_invest;
    QLabel* txtNetGain;
    QLabel* txtRealCost;

    /// The modify and check callers' VC_ADJUST_INVEST of the pending row, set before the showing.
    QString AdjustInvest;

    /// The change amounts of the last computation.
    double CostChange = 0;
    double ProfitChange = 0;
    double CostChangeSettle = 0;
    double ProfitChangeSettle = 0;
    double CostChangeNew = 0;
    double ProfitChangeNew = 0;

    void FormCreate();
    bool fmCombiValidate() override;
    bool fmSeatValidate();
    bool fmInvestTypeValidate();
    bool fmWzSCValidate() override;
    bool fmDateValidate();
    void cboCostChangeTypeChange();
    void ccbTypeOfCostChange();
    void cbbTypeOfCostChange();
    void cbbsyTypedanChange();
    void cbosyTypeduoChange();
    void btnOkClick();

protected:
    void FormShow() override;
    void ShowHoldingInfo() override;
    void fundChosen() override;

private:
    void buildControls();
    void bindHandlers();
    void applyParameters();
    void runPresets();
    bool profitKind() const { return m_kind == 1; }
    QString opCode() const;
    bool changeMode() const;
    bool settleMarket() const;
    QString enableDate() const;
    QString investType() const;
    QString memoText() const;
    void setCaption(QWidget* field, const QString& caption);
    void showRow(QWidget* field, bool shown);
    bool rowShown(QWidget* field) const;
    void enableNewBasis(const QString& basisText);
    bool checkEntry();
    bool checkAmounts();

    /// The six computations; false when a statement failed (shown and logged).
    bool GetChangeInvest();
    bool GetChangeInvestSettle();
    bool GetChangeProfit();
    bool GetChangeProfitSettle();
    bool GetChangeInvestNew();
    bool GetChangeProfitNew();
    /// The figures of the kind in order after setting all six to 0; false at the first failure.
    bool computeChanges();
    TCostChangeInput changeInput(const TQmEdit* entered) const;
    int costBasis() const;
    int profitBasis() const;

    void RecordAdjustment();
    void SendReviewNotice(const QString& businNo);
    bool ModifyPendingAdjustment();
    bool CheckAgainstPending();
    QString adjustInvestCode() const;
    QString adjustProfitCode() const;
    void clearEntry();

    int m_kind;
    QFormLayout* m_entry = nullptr;
    bool m_settleRowShown = false;
    QString m_costBasisParam;   ///< 60410
    QString m_profitBasisParam; ///< 60817
    QString m_newBasisParam;    ///< 61086
};
