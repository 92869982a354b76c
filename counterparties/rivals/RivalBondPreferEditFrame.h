#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TfmDictionary;
class TfmStockType;
class TfmTradeRival;
class TQmEdit;

/// The bond allocation preference of one rival, from the list or, in by-other mode, for the one rival another
/// module names (saved by its own insert, without operation log or refresh notice).
class TRivalBondPreferEdit : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TRivalBondPreferEdit(QWidget* owner = nullptr);

    TfmTradeRival* trdrvlcmbx;
    TfmDictionary* fmDicBondAppraise;
    TfmDictionary* fmDicOuterAppraise;
    TfmStockType* fmStockType1;
    TfmDictionary* fmDicTrustee;
    TfmDictionary* fmDicCompareDirection;
    TQmEdit* EdtRestDays;
    TfmDictionary* fmDicFxfl;

    /// By-other mode for rival `rivalId`.
    void SetByOther(const QString& rivalId);
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Steps 1 to 3 of OK; false when a refusal was shown.
    bool checkInput();
    void saveByOther();

    bool m_byOther = false;
    QString m_rivalId;
};

/// The refusal of a remaining-days text, empty when it may be stored: above 1000000000, or not a number.
QString RestDaysRefusal(const QString& caption, const QString& days);

/// Opens the dialog alone for rival `rivalNo` (text); 1 when a preference was saved, 0 otherwise, also for a
/// rival that does not exist (nothing is shown then).
int ShowRivalBondPreferByOther(const QString& rivalNo);
