#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TQmListCombox;
class TfmListFrame;

/// True when a contract month YYYYMM names a month: year = value div 100, month = value mod 100 and day 1 form
/// a valid date (a text that is no integer fails).
bool IsContractMonth(const QString& month);

/// One listed contract of a kind: market, contract type, kind, month and, for an option kind, the exercise price
/// and call or put. A detail is only added or deleted.
class TContractRuleDetailInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TContractRuleDetailInfoEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmMarket;
    TQmComboBox* cboType;
    TfmListFrame* fmKind;
    TQmListCombox* cboMonths;
    TQmEdit* edtExercisePrice;
    TQmComboBox* cboWarrantType;

    void fmMarketChange();
    void cboTypeChange();
    void fmKindChange();
    /// The typed or chosen month checked; a valid month not listed is added to the list and chosen.
    bool cboMonthsExit();
    /// The checks of the detail in their order, then the template's save.
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
    int DoCheckInput() override;

private:
    /// Months typed that the kind's futures do not list.
    QStringList m_typedMonths;
};
