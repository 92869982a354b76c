#pragma once

#include <initializer_list>
#include <utility>

#include <QHash>
#include <QStringList>

#include "basedata/funds/FundSaveStatements.h"
#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class QTabWidget;
class TQmEdit;
class TfmListFrame;

/// The fund edit dialog: adds, modifies, reviews and copies one tfundinfo row on three pages, with
/// the fund's default asset unit and combi, its rights, processing flows and foreign-exchange quota
/// appended to the save (FundSaveStatements). Its controls are bound to the fund table's columns;
/// each is found by its column through Control().
class TFundInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFundInfoEditForm(QWidget* owner = nullptr);

    QTabWidget* pgFund;
    QWidget* tsBase;
    QWidget* tsOther;
    QWidget* tsClear;
    /// The line that tells an operator of another company why OK is disabled.
    QLabel* lblRightInfo;
    TfmListFrame* cboWzCurrency;
    TQmEdit* edtForeighQuotaGh;
    TQmEdit* edtForeighQuotaHc;

    /// The control bound to `column` (any case); nullptr when there is none.
    QWidget* Control(const QString& column) const;
    QString Value(const QString& column) const;
    void SetValue(const QString& column, const QString& value);

    void btnOkClick(QObject* sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormShow() override;
    void DoFormInit() override;
    void DoAddInit() override;
    void DoAfterLoadRecord() override;
    void DoModifyInit() override;
    void DoCheckInit() override;
    void DoBeforeSave() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;
    int GetCurrentCount() override;
    QString GetCheckExtraSQL() override;

private:
    // FundInfoEditControls.cpp: the pages and their bound controls.
    void buildPages();
    void layOutPages();
    // FundInfoEditRules.cpp: the rules that tie the controls together.
    void connectRules();
    void fillLists();
    void companyChanged();
    void areaChanged();
    void directionChanged();
    void currencyChanged();
    void multiCurrencyChanged();
    void taCodeChanged();
    void fundTypeChanged();
    void quotaCurrencyChanged();
    void setShownThirdPartyId();
    void generateFundId();
    void loadQuota();
    void showRatiosForDisplay();
    void showStopLossInPercent();
    void showDayStartInPermille();
    // FundInfoEditFields.cpp: the rules of single fields.
    void connectFieldRules();
    void showShareInChinese();
    bool synonymRequired() const;
    bool netNameRequired() const;
    void setFinancingUnit();
    void bondModeChanged();
    bool investTypeAllowed();
    void listApprovalOperators();
    void pageChanging(int index);
    // FundInfoEditCheck.cpp: the checks of OK and of the fields.
    bool refuse(const QString& text, QWidget* page, const QString& focusColumn);
    /// Shows `page` (when given) without the checks of the page left.
    void showPage(QWidget* page);
    bool codeTaken();
    bool custodyMissing();
    QString combisPermittingRemoved() const;
    void drawDefaultUnits();
    bool fundIdValid();
    bool endDateValid();
    bool marketsValid();
    bool collectCurrencyValid();
    bool thirdPartyIdFree();
    TFundSaveValues saveValues() const;
    void setUpValidation();
    /// The columns of the fund table that have no control here, taken out of the table description.
    void dropUnboundColumns();

    bool isAddLike() const { return Mode == 1 || Mode == 7; }
    bool isPendingAdd() const;
    bool quotaRights() const;
    void loadDefaultAssetCombi();
    /// Lists the new default asset unit and combi alone in their pickers and chooses them.
    void setDefaultUnits(const QString& asset, const QString& combi);
    /// Sets each column of the pairs to its value.
    void SetValues(std::initializer_list<std::pair<const char*, const char*>> values);

    QHash<QString, QWidget*> m_controls;
    QLabel* m_shareInChinese = nullptr;
    /// The page shown, and whether a page is being shown by the dialog itself (no checks then).
    int m_page = 0;
    bool m_pageSwitch = false;
    QString m_kind = QStringLiteral("P");
    QString m_loginOrg;
    QString m_loadedMarkets;
    bool m_opened = false;
    bool m_splitClearing = false;
    /// The quota queued with the entry under review: currency and the two amounts.
    QStringList m_queuedQuota;
    /// The ratios as shown when OK converted them, put back when the dialog stays open.
    QStringList m_shownRatios;
};

/// The fund edit-dialog function of the fund frame.
int ShowFundInfoEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, int flags,
                        TMgntLogs& logs);
