#pragma once

#include <QList>
#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/dialogs/FinderWidgets.h"

class QLabel;
class QPushButton;
class QWidget;
class TQmDateTimePicker;
class Tqmcheckcombo;
class TfmCombi;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TfmMarket;
class TfmOperator;
class TfmStockType;
class TfmWzStockCode;

/// "查询": the condition dialog of the security holdings lists, one panel per mode (1 positions, 2 freezes,
/// 3 review of pending operations, 4 operations, 5 IPO entitlements). It builds no SQL: it offers the pickers,
/// keeps fund, combi, stockholder and seat consistent, and refuses inverted date ranges; the owner reads the
/// shown panel's controls after OK. The owner keeps one instance, so the conditions stay between showings.
class TfrStockSearch : public TQMForm {
    Q_OBJECT
public:
    TfrStockSearch(QWidget* owner, TFinderMode mode, const QString& detailText = QString());

    TFinderMode Mode() const { return m_mode; }
    void SetMode(TFinderMode mode) { m_mode = mode; }

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    QWidget* pnl1;
    TQmDateTimePicker* dtp1;
    TfmFund* fmFund1;
    TfmCombi* fmCombi1;
    TfmMarket* fmMarket1;
    TfmListFrame* fmstckhldr1;
    TfmListFrame* fmst1;
    TfmDictionary* fmInvest1;
    TfmStockType* fmStockType1;
    TfmWzStockCode* fmSC1;
    TfmListFrame* fmdctnry1;

    QWidget* pnl2;
    TfmFund* fmFund2;
    TfmCombi* fmCombi2;
    TfmMarket* fmMarket2;
    TfmListFrame* fmstckhldr2;
    TfmListFrame* fmst2;
    TfmDictionary* fmInvest2;
    TfmStockType* fmStockType2;
    TfmWzStockCode* fmSC2;
    TfmDictionary* fmFrozenType2;
    TfmDictionary* fmFrozenStatus2;
    TfmOperator* fmOperator21;
    TQmDateTimePicker* dtpFrozenMin;
    TQmDateTimePicker* dtpFrozenMax;
    TQmDateTimePicker* dtpFrozenEndMin;
    TQmDateTimePicker* dtpFrozenEndMax;

    QWidget* pnl3;
    TfmFund* fmFund3;
    TfmCombi* fmCombi3;
    TfmMarket* fmMarket3;
    TfmListFrame* fmstckhldr3;
    TfmListFrame* fmst3;
    TfmDictionary* fmInvest3;
    TfmStockType* fmStockType3;
    TfmWzStockCode* fmSC3;
    TfmListFrame* fmdctnry3;
    Tqmcheckcombo* chkOpType3;
    Tqmcheckcombo* ChkStatus3;
    TfmOperator* fmOperator31;
    TfmOperator* fmOperator32;
    TQmDateTimePicker* dtp31;
    TQmDateTimePicker* dtp32;
    TQmDateTimePicker* dtp33;
    TQmDateTimePicker* dtp34;
    TQmDateTimePicker* dtp35;
    TQmDateTimePicker* dtp36;
    Tqmcheckcombo* DelStatus1;
    TfmDictionary* fmDictionary1;

    QWidget* pnl4;
    TfmFund* fmFund4;
    TfmCombi* fmCombi4;
    TfmMarket* fmMarket4;
    TfmListFrame* fmstckhldr4;
    TfmListFrame* fmst4;
    TfmDictionary* fmInvest4;
    TfmStockType* fmStockType4;
    TfmWzStockCode* fmSC4;
    TfmListFrame* fmdctnry4;
    Tqmcheckcombo* chkOpType4;
    Tqmcheckcombo* chkStatus4;
    TfmOperator* fmOperator41;
    TfmOperator* fmOperator42;
    TQmDateTimePicker* dtp41;
    TQmDateTimePicker* dtp42;
    TQmDateTimePicker* dtp43;
    TQmDateTimePicker* dtp44;
    TQmDateTimePicker* dtpMinStartSh;
    TQmDateTimePicker* dtpMaxStartSh;
    TQmDateTimePicker* dtpMinEndSh;
    TQmDateTimePicker* dtpMaxEndSh;
    Tqmcheckcombo* DelStatus2;
    TfmDictionary* fmDictionary2;

    QWidget* pnl5;
    TQmDateTimePicker* qmdtmpckr1;
    TfmListFrame* fmrkt1;
    TfmListFrame* fmstckhldr5;
    TfmListFrame* fmst5;
    TfmFund* fmfnd1;

    void btnOkClick();
    /// The cascade of panel 1 to 4: a fund chosen, a combi or market chosen, a stockholder chosen, a market
    /// changed (which limits the panel's security picker).
    void fmFundValidate(int panel);
    void fmCombiValidate(int panel);
    void fmstckhldrValidate(int panel);
    void fmMarketChange(int panel);
    void fmrkt1Change();
    void fmstckhldr5Change();

protected:
    void FormShow() override;

private:
    /// The pickers of one of panels 1 to 4 that the cascade keeps consistent.
    struct TCascade {
        QWidget* panel = nullptr;
        QString detail;
        TfmFund* fund = nullptr;
        TfmCombi* combi = nullptr;
        TfmMarket* market = nullptr;
        TfmListFrame* stockholder = nullptr;
        TfmListFrame* seat = nullptr;
        TfmWzStockCode* security = nullptr;
        QLabel* combiCaption = nullptr;
        bool foreignOnly = false; ///< an empty market means the foreign markets
    };

    void BuildPanel1(const QString& detailText);
    void BuildPanel2();
    void BuildPanel3();
    void BuildPanel4();
    void BuildPanel5();
    void BindHandlers();
    void FormCreate();
    void LoadLists();
    void SetEntryDate();
    QList<TQmDateTimePicker*> RangePickers() const;
    QWidget* ShownPanel() const;
    /// The market text of a panel's rebuilds.
    QString MarketsOf(const TCascade& cascade) const;
    void RebuildStockholders(const TCascade& cascade);
    void RebuildSeats(const TCascade& cascade);
    bool FuturesCodeRefused();

    TFinderMode m_mode;
    QString m_foreignMarkets;
    QList<TCascade> m_cascades;
};
