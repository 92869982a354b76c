// The fund dialog: showing by mode and the set-up steps of each mode.

#include "basedata/funds/fund/FundInfoEdit.h"

#include <QLabel>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/dataset/QmDataSet.h"

#include "basedata/funds/fund/FundInfoEditLists.h"

namespace {

// The menu whose extra rights govern the quota fields: "a" for the purchase amount, "b" for the
// remittance amount.
const QString kQuotaMenu = QStringLiteral("6576");

// Accepts null, so callers can pass the result of Control() directly even when the dialog has no
// control for that column.
void setShown(QWidget* control, bool shown) {
    if (control) {
        control->setVisible(shown);
    }
}

// Gives an empty text when there is no data set, when it is closed or when it lacks the column, so
// the init steps can read optional fields without testing first.
QString rowValue(TQmDataSet* dataSet, const char* field) {
    const TField* column = dataSet && dataSet->Active() ? dataSet->FindField(QString::fromLatin1(field)) : nullptr;
    return column ? column->AsString() : QString();
}

} // namespace

TFundInfoEditForm::TFundInfoEditForm(QWidget* owner) : TFundInfoEditForm(owner, TFundDialogRules()) {}

TFundInfoEditForm::TFundInfoEditForm(QWidget* owner, const TFundDialogRules& rules)
    : TfrmBaseMgntOptTemplate(owner), m_rules(rules) {
    setObjectName(QStringLiteral("FundInfoEditForm"));
    // The pages come first: the loops and connections below work on the controls they create.
    buildPages();
    for (QWidget* control : std::as_const(m_controls)) {
        setShown(control, !control->property("NotShown").toBool());
    }
    // These columns may not be left empty. The result of Control() is used here without a test, so
    // every column named must have a control in each variant of the dialog.
    for (const char* column : {"L_FUND_ID",        "VC_FUND_CODE",      "VC_FUND_NAME",           "C_FUND_TYPE",
                               "C_NEED_FA",        "C_NEED_BROKERFA",   "C_INVEST_DIRECTION",     "C_TASETTLE_TYPE",
                               "C_MULTI_CURRENCY", "VC_CURRENCY_NO",    "VC_COLLECT_CURRENCY_NO", "C_TAX_TYPE",
                               "C_MARKET_TYPE",    "L_ASSET_REF_TIME",  "C_ACCOUNTANT_TYPE",      "C_INTEREST_CLASS",
                               "C_VALUE_CLASS",    "C_CHECK_TYPE",      "L_NET_PRICE_DIGITS",     "C_FA_PRECISION_MODE",
                               "C_LONG_STOP_TYPE", "C_ACCOUNT_TYPE",    "C_BOND_RISK_VALUE",      "C_BOND_RISK_COST",
                               "C_GROUPFA",        "C_LIQUIDATE_ALONE", "C_TN_LIQUIDATE",         "C_CASH_ADDUP",
                               "L_SET_NO",         "L_DEPT_ID"}) {
        qmControl(Control(QString::fromLatin1(column)))->setAllowEmpty(false);
    }
    connectRules();
    connectFieldRules();
    setUpValidation();
    resize(780, 640);
}

// Reads the value through the control's binding, which is held in its helpKeyword. A column
// without a control reads as an empty text, the same as an empty field.
QString TFundInfoEditForm::Value(const QString& column) const {
    QWidget* control = Control(column);
    return control ? BoundValue(control, KeywordColumn(qmControl(control)->helpKeyword(), 2)) : QString();
}

void TFundInfoEditForm::SetValues(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [column, value] : values) {
        SetValue(QString::fromLatin1(column), QString::fromLatin1(value));
    }
}

// A column without a control is skipped silently, so the default lists can name columns that a
// variant of the dialog lacks.
void TFundInfoEditForm::SetValue(const QString& column, const QString& value) {
    if (QWidget* control = Control(column)) {
        qmControl(control)->setValueAsString(value);
    }
}

// Either right is enough to save the quota, although showByParameters shows each amount according
// to its own right.
bool TFundInfoEditForm::quotaRights() const {
    return HaveExtraRight(kQuotaMenu, QStringLiteral("a")) || HaveExtraRight(kQuotaMenu, QStringLiteral("b"));
}

// Input flag "1" marks an entry that adds a fund, so this holds while such an entry is changed or
// checked before its approval.
bool TFundInfoEditForm::isPendingAdd() const {
    return (Mode == TEditMode::ModifyPending || Mode == TEditMode::Check) && GetInputFlag() == u"1";
}

// A control with an empty helpKeyword counts as unbound too. The fields are removed from both
// lists of each table, so the two keep naming the same columns. Running it again at a later show
// is harmless, since those fields are already gone.
void TFundInfoEditForm::dropUnboundColumns() {
    for (TSQLParam& table : SQLParams) {
        const auto unbound = [this](const TSQLField& field) {
            QWidget* control = Control(field.Field);
            return !control || qmControl(control)->helpKeyword().isEmpty();
        };
        table.RowFields.removeIf(unbound);
        table.AllFields.removeIf(unbound);
    }
}

void TFundInfoEditForm::FormShow() {
    // Stays false while the fields are being filled and laid out, and becomes true only once the
    // controls have their starting state.
    m_opened = false;
    pgFund->setCurrentIndex(0);
    // Without a dialog text the kind is "P", the only one for which GetAddExtraSQL returns
    // statements.
    m_kind = Params.DialogText.isEmpty() ? QStringLiteral("P") : Params.DialogText;
    // Columns without a control keep their stored value on modify and take the table's default on add.
    dropUnboundColumns();
    // The parameter tests from here on mostly hide: a parameter that is off takes its columns
    // away, and one that is on leaves them as the constructor set them.
    if (!GetSysParameter(60404, false)) {
        for (const char* column : {"C_RZ_TYPE", "EN_RZ_LIMIT", "VC_RZ_ITEMS"}) {
            setShown(Control(QString::fromLatin1(column)), false);
        }
    }
    if (m_rules.ShareHideable && GetSysParameter(61083, false)) {
        setShown(Control(QStringLiteral("EN_FUND_SHARE")), false);
    }
    if (!GetSysParameter(60432, false)) {
        setShown(Control(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO")), false);
    }
    if (m_kind == u"P") {
        setShown(Control(QStringLiteral("C_INVEST_TYPE")), GetSysParameter(40301, false));
        setShown(Control(QStringLiteral("C_FUTURES_INVEST_TYPE")), true);
        if (!GetSysParameter(60301, false)) {
            setShown(Control(QStringLiteral("C_GX_CASH_LINKED")), false);
        }
        // A fund of kind "P" gets status "2" and the field is locked, so the user can't choose
        // another status here.
        SetValue(QStringLiteral("C_FUND_STATUS"), QStringLiteral("2"));
        GreyControl(Control(QStringLiteral("C_FUND_STATUS")));
    }
    if (m_rules.Quota) {
        // The items are loaded before USD is preset, so the value finds its entry in the list.
        cboWzCurrency->SetItems(
            SelectItems(QStringLiteral("select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t order by "
                                       "t.vc_currency_no")));
        cboWzCurrency->SetValue(QStringLiteral("USD"));
    }
    TfrmBaseMgntOptTemplate::FormShow();
    // Follows the base class's FormShow because it tests m_queuedQuota, which the check
    // initialization fills; the layout comes after it so that it sees the final visibility.
    showByParameters();
    layOutPages();
    m_opened = true;
    if (m_rules.Quota) {
        // The stored quota is read only for a fund that has a number, and only when no quota is
        // queued with the entry; otherwise it would replace the queued amounts on show.
        if (!Value(QStringLiteral("L_FUND_ID")).isEmpty() && m_queuedQuota.isEmpty()) {
            loadQuota();
        }
        quotaCurrencyChanged();
    }
}

void TFundInfoEditForm::showByParameters() {
    setShown(Control(QStringLiteral("L_BEENTRUST_NO")), false);
    // Shown only when parameter 61135 is 1. DoAddInit reads the same parameter to choose the
    // default, "2" when it is 1 and "1" otherwise, so the two places belong together.
    setShown(Control(QStringLiteral("C_COMMISION_MODE")), GetSysParameter(61135, 0) == 1);
    if (GetSysParameter(40711, 0) == 2) {
        for (const char* column :
             {"L_LOCAL_CUSTODIAN", "VC_PROVINCECODE", "VC_CITY", "VC_BANK_NAME", "VC_TRUST_ACCOUNT", "VC_ACCOUNT_NAME",
              "VC_BANK_LINKMAN", "VC_BANK_PHONE", "VC_BANK_FAX", "VC_INTRABANK_NO", "VC_PAY_NO"}) {
            setShown(Control(QString::fromLatin1(column)), false);
        }
    }
    if (!GetSysParameter(60030, false)) {
        setShown(Control(QStringLiteral("C_USE_LOOSE_BALANCE")), false);
    }
    const bool purchase = m_rules.Quota && HaveExtraRight(kQuotaMenu, QStringLiteral("a"));
    const bool remit = m_rules.Quota && HaveExtraRight(kQuotaMenu, QStringLiteral("b"));
    // A user with right "a" alone sees the currency and the purchase amount, one with "b" alone
    // the currency and the remittance amount. A queued quota shows all three whatever the rights,
    // so the person approving sees what will be written.
    setShown(cboWzCurrency, purchase || remit || !m_queuedQuota.isEmpty());
    setShown(edtForeighQuotaGh, purchase || !m_queuedQuota.isEmpty());
    setShown(edtForeighQuotaHc, remit || !m_queuedQuota.isEmpty());
    setShown(Control(QStringLiteral("L_ORG_ID")), GetSysParameter(60673, false) || GetSysParameter(61021, false));
    if (!GetSysParameter(60620, false)) {
        setShown(Control(QStringLiteral("C_TRADE_TYPE")), false);
    }
    // The parameter number comes from the rules, so each variant of the dialog can be governed by
    // its own parameter.
    setShown(Control(QStringLiteral("C_GROUPFA")), GetSysParameter(m_rules.GroupValuationParameter, false));
}

void TFundInfoEditForm::DoFormInit() {
    TfrmBaseMgntOptTemplate::DoFormInit();
    m_loginOrg = GetLoginOrgID();
    // A number is generated only when the variant asks for it, the dialog adds a fund, parameter
    // 61971 is "1" and the user's company is not "0". The field is then locked so that the
    // generated number stays as it is. m_loginOrg has to be read before this test, and
    // DoModifyInit compares against it again.
    if (m_rules.GeneratedFundId && isAddLike() && GetSysParameter(61971, QStringLiteral("0")) == u"1" &&
        m_loginOrg != u"0") {
        generateFundId();
        GreyControl(Control(QStringLiteral("L_FUND_ID")));
    }
    CountLimited = true;
    pgFund->setCurrentIndex(0);
    fillLists();
}

void TFundInfoEditForm::DoAddInit() {
    TfrmBaseMgntOptTemplate::DoAddInit();
    // Custody mode "0" is no item of its list: a new fund starts without one.
    SetValues({{"C_ZZD_TYPE", "0"},
               {"C_FUND_TYPE", "2"},
               {"C_FUND_STATUS", "2"},
               {"C_INTEREST_CLASS", "1"},
               {"C_CHECK_TYPE", "2"},
               {"C_VALUE_CLASS", "1"},
               {"C_OUT_BOND_TYPE", "2"},
               {"C_ACCOUNTANT_TYPE", "2"},
               {"C_ACCOUNT_TYPE", "1"},
               {"VC_CURRENCY_NO", "CNY"},
               {"VC_COLLECT_CURRENCY_NO", "CNY"},
               {"VC_CASH_CONTROL_POINT", "123"},
               {"VC_STOCK_CONTROL_POINT", "123"},
               {"C_TAX_FLAG", "1"},
               {"C_FROZEN_DAY_TYPE", "1"},
               {"L_PAPER_NO", "1"},
               {"L_NET_PRICE_DIGITS", "4"},
               {"C_CLASS_BOND_TYPE", "0"},
               {"C_EXCHANGE_ABS_TYPE", "1"},
               {"C_BANK_ABS_TYPE", "1"},
               {"C_EXCHANGE_NET_TYPE", "0"},
               {"C_INACTIVE_TYPE", "0"},
               {"C_GGTGZJGXS_MODE", "1"}});
    // A new fund opens on the current business date; the end date starts as 0, not as an empty
    // field.
    const QString open = QString::number(GetInitDate());
    SetValue(QStringLiteral("L_OPEN_DATE"), open);
    SetValue(QStringLiteral("L_END_DATE"), QStringLiteral("0"));
    SetValue(QStringLiteral("C_COMMISION_MODE"),
             GetSysParameter(61135, 0) == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    // Both pickers are locked while a fund is added. When the entry is checked, DoCheckInit fills
    // them from the entry's own numbers.
    GreyControl(Control(QStringLiteral("L_DEFAULT_ASSET")));
    GreyControl(Control(QStringLiteral("L_DEFAULT_COMBI")));
    // The preset markets apply to a plain add, or to any add initialization when Param30101 is
    // set; otherwise the field is left as it is.
    if (Mode == TEditMode::Add || Param30101) {
        SetValue(QStringLiteral("VC_PERMIT_MARKET"), QStringLiteral("1256"));
    }
    showStopLossInPercent();
    showDayStartInPermille();
}

void TFundInfoEditForm::DoAfterLoadRecord() {
    showRatiosForDisplay();
}

void TFundInfoEditForm::DoModifyInit() {
    TfrmBaseMgntOptTemplate::DoModifyInit();
    const QString fund = rowValue(DataSet, "L_FUND_ID");
    const QString org = rowValue(DataSet, "L_ORG_ID");
    // With companies locked, a user of another company can open the fund but not save it. There is
    // no return, so the fields are still filled for reading. Checking is exempt, so an entry can
    // be approved across companies.
    if (m_rules.CompanyLocked && Mode != TEditMode::Check && org != m_loginOrg) {
        btnOk->setEnabled(false);
        lblRightInfo->setText(QStringLiteral("您不是该基金所属公司的柜员，没有操作权限！"));
        lblRightInfo->show();
    }
    // The casts are unchecked: they rely on these two columns having exactly these picker types.
    auto* asset = static_cast<TfmAsset*>(Control(QStringLiteral("L_DEFAULT_ASSET")));
    auto* combi = static_cast<TfmCombi*>(Control(QStringLiteral("L_DEFAULT_COMBI")));
    if (isPendingAdd()) {
        GreyControl(asset);
        GreyControl(combi);
    }
    // Each picker gets its fund before its value, because the unit or combination belongs to that
    // fund. The combination is selected by column 2 of its items, not by the plain value.
    asset->SetFundID(fund);
    combi->SetFundID(fund);
    asset->SetValue(rowValue(DataSet, "L_DEFAULT_ASSET"));
    combi->setColumnValue(2, rowValue(DataSet, "L_DEFAULT_COMBI"));
    GreyControl(Control(QStringLiteral("VC_CURRENCY_NO")));
    // A fund that doesn't use several currencies keeps its collection currency fixed; the fund's
    // own currency is locked in either case.
    if (Value(QStringLiteral("C_MULTI_CURRENCY")) != u"1") {
        GreyControl(Control(QStringLiteral("VC_COLLECT_CURRENCY_NO")));
    }
    // Keeps the permitted markets as they were loaded, so it must run before the user can change
    // the field.
    m_loadedMarkets = Value(QStringLiteral("VC_PERMIT_MARKET"));
    SetValue(QStringLiteral("L_DEPT_ID"), rowValue(DataSet, "L_DEPT_ID"));
    listApprovalOperators();
    // The parameter defaults to true, so the control points stay editable unless it is switched
    // off explicitly.
    if (!GetSysParameter(60878, true)) {
        GreyControl(Control(QStringLiteral("VC_CASH_CONTROL_POINT")));
        GreyControl(Control(QStringLiteral("VC_STOCK_CONTROL_POINT")));
    }
}

void TFundInfoEditForm::DoCheckInit() {
    TfrmBaseMgntOptTemplate::DoCheckInit();
    GreyControl(Control(QStringLiteral("VC_PERMIT_MARKET")));
    const QString fund = rowValue(DataSet, "L_FUND_ID");
    auto* asset = static_cast<TfmAsset*>(Control(QStringLiteral("L_DEFAULT_ASSET")));
    auto* combi = static_cast<TfmCombi*>(Control(QStringLiteral("L_DEFAULT_COMBI")));
    asset->SetFundID(fund);
    combi->SetFundID(fund);
    asset->SetValue(rowValue(DataSet, "L_DEFAULT_ASSET"));
    combi->setColumnValue(2, rowValue(DataSet, "L_DEFAULT_COMBI"));
    SetValue(QStringLiteral("L_FUND_ID"), fund);
    listApprovalOperators();
    const QString flag = GetInputFlag();
    // Three outcomes for the entry under check. Without Param30101, or with flag "2", the fields
    // are locked below. Flag "3" unlocks the default unit and combination unless the fund type is
    // "8". Flag "1" fills them from the entry. With flag "3" and type "8" neither inner branch
    // runs.
    if (Param30101 && flag != u"2") {
        if (flag == u"3" && Value(QStringLiteral("C_FUND_TYPE")) != u"8") {
            asset->SetReadOnly(false);
            combi->SetReadOnly(false);
            asset->setEnabled(true);
            combi->setEnabled(true);
        } else if (flag == u"1") {
            // Replaces what the pickers were given above with one item each, built from the
            // numbers in the entry, so they can show a value without looking it up under the fund.
            loadDefaultAssetCombi();
            // The bank is read from the queued entry by its input number. toLongLong makes the
            // number safe to append as SQL: an empty or non-numeric text becomes 0.
            SetValue(QStringLiteral("L_BANK_ID"),
                     ExecuteSQL(QStringLiteral(" select l_bank_id from tcheckfundinfo where l_input_no=") +
                                QString::number(rowValue(DataSet, "L_INPUT_NO").toLongLong()) +
                                QStringLiteral(" order by l_input_no desc"))
                         .toString());
        }
    } else {
        // Only controls derived from TfmBase are locked by this loop; others in the list keep
        // their state.
        for (QWidget* control : std::as_const(m_controls)) {
            if (qobject_cast<TfmBase*>(control)) {
                GreyControl(control);
            }
        }
    }
    // Placed after both branches, so the quota fields are locked even where the branch above left
    // other fields editable.
    if (m_rules.Quota) {
        showQueuedQuota();
    }
}

// The quota entered with the entry: shown, not changed, and written when the entry is approved.
void TFundInfoEditForm::showQueuedQuota() {
    const std::unique_ptr<TQMQuery> quota = ExecuteSQLQuery(
        QStringLiteral("select vc_wz_currency_no,en_foreigh_quota_gh,en_foreigh_quota_hc from tcheckmavufundinfo "
                       "where l_input_no = ") +
        QString::number(rowValue(DataSet, "L_INPUT_NO").toLongLong()));
    // Cleared first, so the quota of an entry shown earlier can't remain when this one has none.
    // An empty list means "no quota queued", and FormShow, showByParameters and saveValues all
    // decide by it.
    m_queuedQuota.clear();
    if (!quota->IsEmpty()) {
        // The order is currency, purchase amount, remittance amount, as in the select; the indexes
        // below depend on it.
        m_queuedQuota = {quota->Fields(0)->AsString(), quota->Fields(1)->AsString(), quota->Fields(2)->AsString()};
        cboWzCurrency->SetValue(m_queuedQuota[0]);
        edtForeighQuotaGh->SetAsString(m_queuedQuota[1]);
        edtForeighQuotaHc->SetAsString(m_queuedQuota[2]);
    }
    GreyControl(cboWzCurrency);
    GreyControl(edtForeighQuotaGh);
    GreyControl(edtForeighQuotaHc);
}

void TFundInfoEditForm::loadDefaultAssetCombi() {
    setDefaultUnits(rowValue(DataSet, "L_DEFAULT_ASSET"), rowValue(DataSet, "L_DEFAULT_COMBI"),
                    QStringLiteral("缺省组合"));
}

// Gives each picker a single item and selects it. With unit 12 and combination 34 the items are
// "12|缺省单元" and "34|缺省组合|34"; the combination number is repeated because the selection goes by
// column 2. Items must be set before values, or there would be nothing to select.
void TFundInfoEditForm::setDefaultUnits(const QString& asset, const QString& combi, const QString& combiName) {
    auto* assetPicker = static_cast<TfmListFrame*>(Control(QStringLiteral("L_DEFAULT_ASSET")));
    auto* combiPicker = static_cast<TfmListFrame*>(Control(QStringLiteral("L_DEFAULT_COMBI")));
    assetPicker->SetItems({asset + QStringLiteral("|缺省单元")});
    assetPicker->SetValue(asset);
    combiPicker->SetItems({combi + u'|' + combiName + u'|' + combi});
    combiPicker->setColumnValue(2, combi);
}

// Other kinds than "P" add no extra statements, while a modification adds them for every kind.
QString TFundInfoEditForm::GetAddExtraSQL() {
    return m_kind == u"P" ? FundAddExtraSQL(saveValues()) : QString();
}

QString TFundInfoEditForm::GetModifyExtraSQL() {
    return FundModifyExtraSQL(saveValues());
}

// The quota entered goes with the entry, also with a changed pending entry, for its approval.
QString TFundInfoEditForm::GetCheckExtraSQL() {
    // Queued under NewInputNo, the number by which showQueuedQuota finds it again. Nothing is
    // queued during a check, because approval writes the quota instead of entering it once more.
    return m_rules.Quota && Mode != TEditMode::Check && quotaRights() ? QueuedQuotaSQL(NewInputNo, saveValues())
                                                                      : QString();
}

// Returns 0 when saving would add no fund. Adding one, or approving an entry with flag "1", counts
// the funds whose status is not '5'.
int TFundInfoEditForm::GetCurrentCount() {
    if (!isAddLike() && !(Mode == TEditMode::Check && GetInputFlag() == u"1")) {
        return 0;
    }
    return ExecuteSQL(QStringLiteral("select count(1) from tfundinfo where c_fund_status <> '5'")).toInt();
}

// Collects the dialog's values in one plain structure, so the statement builders for add, modify
// and queued quota work from the same reading of the controls and need no access to them.
TFundSaveValues TFundInfoEditForm::saveValues() const {
    TFundSaveValues v;
    // An empty or non-numeric text converts to 0; the same goes for the default unit and
    // combination below.
    v.FundId = Value(QStringLiteral("L_FUND_ID")).toInt();
    v.FundCode = Value(QStringLiteral("VC_FUND_CODE")).trimmed();
    v.Currency = Value(QStringLiteral("VC_CURRENCY_NO"));
    v.FundShare = Value(QStringLiteral("EN_FUND_SHARE"));
    v.MarketType = Value(QStringLiteral("C_MARKET_TYPE"));
    v.LiquidateAlone = Value(QStringLiteral("C_LIQUIDATE_ALONE"));
    v.InvestType = Value(QStringLiteral("C_INVEST_TYPE"));
    if (Control(QStringLiteral("C_FUTURES_INVEST_TYPE"))->isVisibleTo(this)) {
        v.FuturesInvestType = Value(QStringLiteral("C_FUTURES_INVEST_TYPE"));
    }
    v.GroupFa = Value(QStringLiteral("C_GROUPFA"));
    v.OrgId = Value(QStringLiteral("L_ORG_ID"));
    v.AssetId = Value(QStringLiteral("L_DEFAULT_ASSET")).toInt();
    v.CombiId = Value(QStringLiteral("L_DEFAULT_COMBI")).toInt();
    // At approval the quota queued with the entry is written, whatever the reviewer's rights.
    v.WriteQuota = m_rules.Quota && (Mode == TEditMode::Check ? !m_queuedQuota.isEmpty() : quotaRights());
    // The quota fields are read whether or not the variant uses them, so these controls must exist
    // in every variant; WriteQuota alone tells whether the values count.
    v.QuotaCurrency = cboWzCurrency->GetValue();
    v.QuotaPurchase = edtForeighQuotaGh->GetAsString();
    v.QuotaRemit = edtForeighQuotaHc->GetAsString();
    return v;
}
