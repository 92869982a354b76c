#pragma once

#include <initializer_list>
#include <utility>

#include <QHash>
#include <QStringList>

#include "basedata/funds/fund/FundSaveStatements.h"
#include "framework/templates/BaseMgntOptTemplate.h"

class QLabel;
class QTabWidget;
class TQmEdit;
class TfmListFrame;

/// What tells the fund dialogs apart; the values are the plain fund dialog's.
struct TFundDialogRules {
    /// The foreign-exchange quota controls and their row.
    bool Quota = true;
    /// The company locked to the login company, and a modify refused for a fund of another company.
    bool CompanyLocked = true;
    /// Under system parameter 61971 a company operator's new fund id is generated.
    bool GeneratedFundId = true;
    /// System parameter 61083 hides the share.
    bool ShareHideable = true;
    /// The external-system fund id (system parameter 62461).
    bool ThirdPartyId = true;
    /// The system parameter that shows "是否分组估值:".
    int GroupValuationParameter = 40422;
    /// The clearing modes in system parameter 40302 that offer split-position clearing.
    QString SplitClearingModes = QStringLiteral("3567");
    /// The most digits of a fund id and the most characters of the permitted markets.
    int FundIdLength = 8;
    int MarketsLength = 128;
};

/// The fund edit dialog: adds, modifies, reviews and copies one tfundinfo row on three pages, with
/// the fund's default asset unit and combi, its rights, processing flows and foreign-exchange quota
/// appended to the save (FundSaveStatements). Its controls are bound to the fund table's columns;
/// each is found by its column through Control().
class TFundInfoEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFundInfoEditForm(QWidget* owner = nullptr);
    TFundInfoEditForm(QWidget* owner, const TFundDialogRules& rules);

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
    /// The page layout of the dialog: each page with its right margin and row gap; the dialog shrinks
    /// by the smallest free height of the first `shrinkPages` pages less 10.
    struct TPageLayout {
        QWidget* page;
        int rightMargin;
        int rowGap;
    };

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

    /// The shown controls as the system parameters have them, after the template's set-up.
    virtual void showByParameters();
    virtual void layOutPages();
    void layOut(const QList<TPageLayout>& pages, int shrinkPages);
    virtual void companyChanged();
    virtual void fundTypeChanged();
    /// The template's OK, with the ratios shown again as entered when the dialog stays open.
    void runOk(QObject* sender);
    bool refuse(const QString& text, QWidget* page, const QString& focusColumn);
    /// Shows `page` (when given) without the checks of the page left.
    void showPage(QWidget* page);
    bool codeTaken();
    bool fundIdValid();
    bool endDateValid();
    bool synonymRequired() const;
    bool netNameRequired() const;
    QString combisPermittingRemoved() const;
    /// Lists the new default asset unit and combi alone in their pickers and chooses them.
    void setDefaultUnits(const QString& asset, const QString& combi, const QString& combiName);
    TFundSaveValues saveValues() const;
    bool isAddLike() const { return Mode == TEditMode::Add || Mode == TEditMode::Copy; }
    /// False, with the names of the investment type and of the company's types, when the chosen
    /// company does not support the chosen investment type (system parameter 40301).
    bool investTypeFits(QString& typeNames, QString& companyTypeNames) const;
    /// The company field's check of the investment type; its message names the company by `companyWord`.
    bool companyTypesAllowed(const QString& companyWord);
    /// Draws the new default asset unit and combi (the combi taking the unit's id when `combiIsAsset`)
    /// and lists them in their pickers; an empty interbank id becomes the fund id.
    void drawDefaultUnits(bool combiIsAsset, const QString& combiName);
    /// The checks of the fund id and code that every add and modify runs first; false after a refusal.
    bool idAndCodeFree();
    /// The FA synonym and net name where they are required; false after a refusal.
    bool faNamesGiven();
    /// The length check of the permitted markets.
    bool marketsValid();
    /// Sets each column of the pairs to its value.
    void SetValues(std::initializer_list<std::pair<const char*, const char*>> values);
    /// A control greyed as read-only made editable again.
    static void enableControl(QWidget* control);

    const TFundDialogRules m_rules;
    /// Set once opening has finished.
    bool m_opened = false;
    QString m_kind = QStringLiteral("P");
    QString m_loginOrg;

private:
    // FundInfoEditControls.cpp: the pages and their bound controls.
    void buildPages();
    // FundInfoEditRules.cpp: the rules that tie the controls together.
    void connectRules();
    void fillLists();
    void areaChanged();
    void directionChanged();
    void currencyChanged();
    void multiCurrencyChanged();
    void taCodeChanged();
    void quotaCurrencyChanged();
    void setShownThirdPartyId();
    void generateFundId();
    void loadQuota();
    void showQueuedQuota();
    void showRatiosForDisplay();
    void showStopLossInPercent();
    void showDayStartInPermille();
    // FundInfoEditFields.cpp: the rules of single fields.
    void connectFieldRules();
    void showShareInChinese();
    void setFinancingUnit();
    void bondModeChanged();
    bool investTypeAllowed();
    void listApprovalOperators();
    void pageChanging(int index);
    // FundInfoEditCheck.cpp: the checks of OK and of the fields.
    bool custodyMissing();
    bool collectCurrencyValid();
    bool thirdPartyIdFree();
    void setUpValidation();
    /// The columns of the fund table whose control is missing or unbound here, taken out of the table
    /// description.
    void dropUnboundColumns();

    bool isPendingAdd() const;
    bool quotaRights() const;
    void loadDefaultAssetCombi();

    QHash<QString, QWidget*> m_controls;
    QLabel* m_shareInChinese = nullptr;
    /// The page shown, and whether a page is being shown by the dialog itself (no checks then).
    int m_page = 0;
    bool m_pageSwitch = false;
    QString m_loadedMarkets;
    bool m_splitClearing = false;
    /// The quota queued with the entry under review: currency and the two amounts.
    QStringList m_queuedQuota;
    /// The ratios as shown when OK converted them, put back when the dialog stays open.
    QStringList m_shownRatios;
};

/// The caption of a fund column's control in the fund dialog, without its colon ("@JJ@" kept); empty
/// when the dialog has no control for it.
QString FundFieldCaption(const QString& column);
/// The fixed items, "code|text", of a fund column's list in the fund dialog; empty when its control has none.
QStringList FundFieldItems(const QString& column);
