#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class QTabWidget;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The market dialog: modify and review of a tmarketinfo row. A change of the trading calendar
/// recomputes the market's last and next trading dates and, once applied, announces the new
/// calendars and has the settle-day dates of the domestic exchanges checked.
class TMarketInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMarketInfoEditForm(QWidget* owner = nullptr);

    void btnOkClick(QObject* sender) override;
    void fmDicTradedayTypeChange();
    bool QmEdtLenMinValidate();
    bool QmEdtLenMaxValidate();
    bool QmEdtTimeZoneValidate();
    void MarketPageChange();
    bool MarketPageChanging();
    void edtSameMarketEnter();
    void edtSameMarketExit();

    QTabWidget* MarketPage;
    TQmEdit* edtMarketNo;
    TQmEdit* edtMarketChar;
    TfmDictionary* fmDicCountry;
    TQmComboBox* cboCurrency;
    TQmEdit* QmEdtLenMin;
    TQmEdit* QmEdtLenMax;
    TQmComboBox* cboCurrencySingle;
    TQmComboBox* cboInstructionMultiday;
    TQmComboBox* cboEntrustMultiday;
    TfmDictionary* fmDicTradedayType;
    TQmEdit* QmEdtTimeZone;
    QLabel* lblTimeZone;
    TQmDateTimePicker* dtpNightOpen;
    TQmDateTimePicker* dtpNightClose;
    TQmDateTimePicker* dtpDzjyClose;
    TQmDateTimePicker* dtpGdsyClose;
    TQmDateTimePicker* dtpLastTradeDate;
    TQmDateTimePicker* dtpNextTradeDate;
    TQmDateTimePicker* dtpLastStoreDate;
    TfmDictionary* fmDicMarketStatus;
    TQmEdit* edtSameMarket;

    /// The calendar type stored before this edit, and the one the two date pickers show.
    QString FOldTradeDayType;
    QString FShownTradeDayType;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoCheckInit() override;
    void DoAfterLoadRecord() override;
    QString GetModifyExtraSQL() override;
    /// A modify queued for review carries the picker's trading dates in its entry.
    QString GetCheckExtraSQL() override;
    bool IsSaveField(const QString& fieldName, QString& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    /// The last and next trading dates of the selected calendar around the business date.
    void RefreshTradeDates();
    /// The change of the calendar went into tmarketinfo: the settle-day check and the notice.
    void AfterCalendarApplied();
    /// The title band's text, the label sized to it.
    void setTitle(const QString& title);
    void setTitleOfPage();
    bool specialCloseTimes() const;
    /// The code lengths, the currency settings and the multi-day flags of a domestic ("CN") market are fixed.
    void lockDomesticControls();

    bool m_reviewTitles = false;
    int m_shownPage = 0;
};

/// The time-zone text of the grid and the dialog: "东8区", "零时区", "西5区"; other texts unchanged.
QString TimeZoneText(const QString& value);

/// The picker lists of the dialog, which the grid shows as well, "code|text": the quote kinds, support and
/// the MOU states.
QStringList MarketQuoteTypeItems();
QStringList SupportItems();
QStringList SignedMouItems();
