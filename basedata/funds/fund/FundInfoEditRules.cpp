// The fund dialog's lists and the rules that tie its controls together.

#include "basedata/funds/fund/FundInfoEdit.h"

#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

#include "basedata/funds/fund/FundInfoEditLists.h"

namespace {

// Passed to DictionaryPairs as the second argument for the futures investment types and as the
// third for the plain ones, so a change here affects both lists.
const QString kFuturesTypes = QStringLiteral("a,b,c");
const QString kCurrencies =
    QStringLiteral("select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t order by t.vc_currency_no");
// Ends in "and ", so it is no complete statement until a condition on the country follows.
const QString kBanks =
    QStringLiteral("select l_bank_no,vc_bank_name,vc_bank_no from tbankinfo where c_custodian='1' and ");

// An unchecked cast, so the column's row must be of kind kPicker or kMulti; edit() below needs a
// text, integer or number row in the same way.
TfmListFrame* picker(QWidget* control) {
    return static_cast<TfmListFrame*>(control);
}

TQmEdit* edit(QWidget* control) {
    return static_cast<TQmEdit*>(control);
}

/// Sets the items of a list and keeps its choice where the new items still hold it.
void keepChoice(QWidget* control, const QStringList& items) {
    TQmControl* typed = qmControl(control);
    const QString chosen = typed->valueAsString();
    if (auto* frame = qobject_cast<TfmListFrame*>(control)) {
        frame->SetItems(items);
    } else if (auto* codes = qobject_cast<Tqmcheckcombo*>(control)) {
        codes->SetItems(items);
    }
    typed->setValueAsString(chosen);
}

/// The company's row of torganizationinfo: its investment types, futures investment types and
/// permitted markets.
QStringList companyRow(const QString& org) {
    // Gives three entries in either case, so callers may index 0 to 2 unchecked; an unknown
    // company gives three blanks, the same as one with nothing stored.
    const std::unique_ptr<TQMQuery> row = ExecuteSQLQuery(
        QStringLiteral("select vc_invest_types,vc_futures_invest_types,vc_permit_market from torganizationinfo "
                       "where l_org_id = ") +
        QString::number(org.toLongLong()));
    if (row->IsEmpty()) {
        return {QString(), QString(), QString()};
    }
    return {row->Fields(0)->AsString(), row->Fields(1)->AsString(), row->Fields(2)->AsString()};
}

} // namespace

// Counterpart of GreyControl for controls that a rule greys and opens in turn. Pickers and check
// combos have a read-only state of their own, cleared first; the empty palette drops colours set
// on the control, so that it inherits them again.
void TFundInfoEditForm::enableControl(QWidget* control) {
    if (auto* frame = qobject_cast<TfmBase*>(control)) {
        frame->SetReadOnly(false);
    } else if (auto* combo = qobject_cast<Tqmcheckcombo*>(control)) {
        combo->SetReadOnly(false);
    }
    control->setEnabled(true);
    control->setPalette(QPalette());
}

// Has to run before fillLists, which triggers the C_NEED_FA handler set here to get the list of
// synonyms. Rules may also start one another directly: companyChanged calls areaChanged.
void TFundInfoEditForm::connectRules() {
    const auto on = [this](const char* column, void (TFundInfoEditForm::*rule)()) {
        qmControl(Control(QString::fromLatin1(column)))->setOnChange([this, rule] { (this->*rule)(); });
    };
    on("L_ORG_ID", &TFundInfoEditForm::companyChanged);
    on("C_MARKET_TYPE", &TFundInfoEditForm::areaChanged);
    on("C_INVEST_DIRECTION", &TFundInfoEditForm::directionChanged);
    on("VC_CURRENCY_NO", &TFundInfoEditForm::currencyChanged);
    on("C_MULTI_CURRENCY", &TFundInfoEditForm::multiCurrencyChanged);
    on("VC_TA_CODE", &TFundInfoEditForm::taCodeChanged);
    on("C_FUND_TYPE", &TFundInfoEditForm::fundTypeChanged);
    cboWzCurrency->setOnChange([this] { quotaCurrencyChanged(); });
    qmControl(Control(QStringLiteral("VC_PROVINCECODE")))->setOnChange([this] {
        const QString province = Value(QStringLiteral("VC_PROVINCECODE"));
        picker(Control(QStringLiteral("VC_CITY")))
            ->SetItems(SelectItems(QStringLiteral("select a.VC_CITYNO ,a.VC_CITYNAME from tcity a where "
                                                  "a.vc_provincecode=") +
                                   QuotedStr(province)));
    });
    qmControl(Control(QStringLiteral("C_NEED_FA")))->setOnChange([this] {
        auto* synonym = static_cast<TQmComboBox*>(Control(QStringLiteral("VC_FAIMP_SOURCE")));
        // The blank item is offered only while the synonym may be left out, so a change of
        // C_NEED_FA can add or remove it. The choice is read before the list is replaced and set
        // again after.
        const QString chosen = synonym->GetAsString();
        synonym->SetItems((synonymRequired() ? QStringList() : QStringList{QString()}) + DictionaryNames(60100));
        synonym->setValueAsString(chosen);
    });
}

// The order matters. Items come first, because a default can only be chosen from a list that is
// filled; then the defaults; then the rules that depend on them; and the company last, since it
// narrows departments, investment types and markets. The controls, the handlers of connectRules,
// m_kind, m_loginOrg and m_rules must be ready before the call.
void TFundInfoEditForm::fillLists() {
    const bool kindP = m_kind == u"P";
    const std::pair<const char*, int> dictionaries[] = {
        {"C_FUND_STATUS", 40002}, {"C_INTEREST_CLASS", 40003},    {"C_VALUE_CLASS", 40004},
        {"C_CHECK_TYPE", 40009},  {"C_BONDACCOUNT_TYPE", 60044},  {"VC_PROVINCECODE", 60050},
        {"C_TRADE_TYPE", 60125},  {"C_FA_PRECISION_MODE", 60668}, {"C_ACCOUNT_TYPE", 10083},
        {"L_SET_NO", 60052},
    };
    for (const auto& [column, dictionary] : dictionaries) {
        picker(Control(QString::fromLatin1(column)))->SetItems(PairItems(DictionaryPairs(dictionary)));
    }
    picker(Control(QStringLiteral("C_FUND_TYPE")))
        ->SetItems(PairItems(DictionaryPairs(40001, QString(), kindP ? QStringLiteral("9") : QString())));
    // Direction 2 is offered for kind P alone; it is the one that opens the ETF list in
    // directionChanged.
    picker(Control(QStringLiteral("C_INVEST_DIRECTION")))
        ->SetItems(PairItems(DictionaryPairs(60025, kindP ? QStringLiteral("0,1,2") : QStringLiteral("0,1"))));
    if (GetSysParameter(60404, false)) {
        picker(Control(QStringLiteral("C_RZ_TYPE")))->SetItems(PairItems(DictionaryPairs(60618)));
        picker(Control(QStringLiteral("VC_RZ_ITEMS")))->SetItems(PairItems(DictionaryPairs(60619)));
    }
    picker(Control(QStringLiteral("C_TAX_TYPE")))
        ->SetItems(PairItems(DictionaryPairs(
            60069,
            QryFieldToString(QStringLiteral("select distinct c_tax_type from tbonddetailproperty order by c_tax_type"),
                             0, QStringLiteral(",")))));
    const std::pair<const char*, QString> selects[] = {
        {"VC_TA_CODE", QStringLiteral("select a.vc_ta_code,a.vc_ta_name from ttainfo a")},
        {"L_TADEAL_SERIALNO",
         QStringLiteral("select l_tadeal_serialno,vc_config_caption from ttadealconfig order by l_tadeal_serialno")},
        {"L_BEENTRUST_NO", QStringLiteral("select a.l_beentrust_no,a.vc_beentrust_name from tbeentrust a")},
        {"VC_CURRENCY_NO", kCurrencies},
        {"VC_COLLECT_CURRENCY_NO", kCurrencies},
        {"L_FOREIGN_CUSTODIAN",
         kBanks + QStringLiteral("vc_country_no <>'CN' order by vc_bank_name,vc_bank_no,l_bank_no")},
        {"L_LOCAL_CUSTODIAN",
         kBanks + QStringLiteral("vc_country_no ='CN' order by vc_bank_name,vc_bank_no,l_bank_no")},
        {"VC_CITY", QStringLiteral("select a.VC_CITYNO ,a.VC_CITYNAME from tcity a")},
        {"C_CHANGE_METHOD",
         QStringLiteral(
             "select t.c_method_code,t.vc_method_name from TFinanceChangeMethod t order by t.c_method_code")},
        {"L_APPROVAL_OPERATOR_NO",
         QStringLiteral("select l_operator_no,vc_operator_name from  toperator order by l_operator_no")},
    };
    for (const auto& [column, select] : selects) {
        picker(Control(QString::fromLatin1(column)))->SetItems(SelectItems(select));
    }
    // Starts the handler by hand: VC_FAIMP_SOURCE has no items in its table row and gets them only
    // there.
    qmControl(Control(QStringLiteral("C_NEED_FA")))->change();

    // Limits and the stored form of the ratios (the display units are set once a row is loaded).
    // The share's maximum (9999999999999.99) is its own check, which answers with a warning.
    edit(Control(QStringLiteral("L_BANK_ID")))->SetMax(99999999);
    edit(Control(QStringLiteral("L_FROZEN_DAYS")))->SetMax(9999999999.0);
    auto* faceValue = edit(Control(QStringLiteral("EN_FUND_FACEVALUE")));
    faceValue->SetNumericPrec(3);
    faceValue->SetMax(10000);
    auto* startDays = edit(Control(QStringLiteral("L_FROZEN_START_DAYS")));
    startDays->SetMin(-30);
    startDays->SetMax(1);
    auto* refTime = edit(Control(QStringLiteral("L_ASSET_REF_TIME")));
    refTime->SetMin(1);
    refTime->SetMax(9999);
    edit(Control(QStringLiteral("L_THIRDPARTY_FUNDID")))->SetMin(-1);
    edit(Control(QStringLiteral("L_YYSH_CASH_FROZEN")))->SetMax(10000);
    edit(Control(QStringLiteral("L_YYSH_STOCK_FROZEN")))->SetMax(10000);
    // A percentage is stored as a fraction, so four decimals are needed here to hold 12.34 % as
    // 0.1234. showRatiosForDisplay and setFinancingUnit cut them to two.
    auto* limit = edit(Control(QStringLiteral("EN_RZ_LIMIT")));
    limit->SetMaxLength(18);
    limit->SetNumericPrec(4);
    limit->SetMax(99999999999999.0);
    // Stored as a fraction up to 1 with 8 decimals, such as 0.12345678; showStopLossInPercent
    // later moves to percent with 6. The length 12 replaces the 9 of the table, which is too short
    // for that text.
    auto* stopLoss = edit(Control(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO")));
    stopLoss->SetMaxLength(12);
    stopLoss->SetNumericPrec(8);
    stopLoss->SetMax(1);
    edit(Control(QStringLiteral("EN_NAVTOSUB_RATIO")))->SetNumericPrec(8);

    // Clearing modes: split-position clearing is offered by 40302, read as it is stored.
    const QString clearing =
        ExecuteSQL(QStringLiteral("select vc_value from tsysparameter where l_serial_no=40302")).toString();
    m_splitClearing = false;
    // One matching character is enough. With "23" in SplitClearingModes a stored "1,3" turns split
    // clearing on; an empty parameter leaves it off.
    for (const QChar mode : m_rules.SplitClearingModes) {
        m_splitClearing = m_splitClearing || clearing.contains(mode);
    }
    const QString word = GetFundCaption();
    static_cast<TQmComboBox*>(Control(QStringLiteral("C_LIQUIDATE_ALONE")))
        ->SetItems(m_splitClearing ? QStringList{QStringLiteral("0|国内市场清算"), QStringLiteral("1|独立清算"),
                                                 QStringLiteral("2|分仓清算"),
                                                 QStringLiteral("3|统一和分") + word + QStringLiteral("清算")}
                                   : QStringList{QStringLiteral("0|国内市场清算"), QStringLiteral("1|独立清算"),
                                                 QStringLiteral("3|统一和分") + word + QStringLiteral("清算")});
    auto* futuresClearing = static_cast<TQmComboBox*>(Control(QStringLiteral("C_FUTURE_LIQUIDATE_ALONE")));
    futuresClearing->SetItems(m_splitClearing ? QStringList{QStringLiteral("0|统一清算"), QStringLiteral("2|分仓清算")}
                                              : QStringList{QStringLiteral("0|统一清算")});
    // Index 1 is item 2 (分仓清算), there only when split clearing is on. The loop below does not undo
    // this, as it touches just the combos with no choice yet.
    futuresClearing->SetItemIndex(m_splitClearing ? 1 : 0);

    // Every list of fixed items starts on its first item; the columns with defaults then take them.
    for (QWidget* control : std::as_const(m_controls)) {
        if (auto* combo = qobject_cast<TQmComboBox*>(control); combo && combo->ItemIndex() < 0) {
            combo->SetItemIndex(0);
        }
    }
    for (const char* column : {"C_TRADE_TYPE", "L_SET_NO"}) {
        auto* list = picker(Control(QString::fromLatin1(column)));
        if (!list->Items().isEmpty()) {
            list->SetValue(qmGetCol(list->Items().constFirst(), 0));
        }
    }
    // The initial values of the edits and the defaults of the lists; a new fund's further defaults
    // are DoAddInit's.
    SetValues({{"VC_SEQUARE_CODE", "0"},
               {"EN_FUND_SHARE", "0"},
               {"C_FALOAD_STATE", "0"},
               {"L_FROZEN_DAYS", "0"},
               {"L_ASSET_REF_TIME", "10"},
               {"L_FROZEN_START_DAYS", "1"},
               {"C_BOND_RISK_VALUE", "0"},
               {"C_BOND_RISK_COST", "1"},
               {"C_GROUPFA", "0"},
               {"C_TASETTLE_TYPE", "0"},
               {"C_INVEST_DIRECTION", "0"},
               {"C_MARKET_TYPE", "1"},
               {"C_BOND_STOP_TYPE", "0"},
               {"C_GX_CASH_LINKED", "0"},
               {"C_ZQ_GZMS", "1"},
               {"L_SJSGZJ_WS", "3"},
               {"L_SJSKZZGZJ_WZ", "3"},
               {"C_FA_PRECISION_MODE", "2"},
               {"C_OUT_BOND_TYPE", "2"}});
    SetValue(QStringLiteral("L_OPEN_DATE"), QString::number(GetInitDate()));
    // Called directly, so that the result does not depend on SetValues raising change events.
    // Direction 0 greys the face value and the ETFs, and mode 1 greys and blanks both bond price
    // sources.
    directionChanged();
    bondModeChanged();

    // The pre-redemption frozen days are editable under 60784 alone.
    for (const char* column : {"L_YYSH_CASH_FROZEN", "L_YYSH_STOCK_FROZEN"}) {
        if (GetSysParameter(60784, 0) != 1) {
            GreyControl(Control(QString::fromLatin1(column)));
        }
    }
    if (m_rules.ThirdPartyId) {
        setShownThirdPartyId();
    }

    // Departments and companies.
    auto* department = picker(Control(QStringLiteral("L_DEPT_ID")));
    // Hidden but still filled: companyChanged picks the company's first department for it. An
    // empty value has to pass, as the user could not correct it.
    if (!GetSysParameter(61068, false)) {
        department->hide();
        department->setAllowEmpty(true);
    }
    department->SetItems(QStringList{QString()} +
                         SelectItems(QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a "
                                                    "where a.c_status = '1' ")));
    // Company "0" is exempt: its login sees all active companies even with one of the parameters
    // set.
    const bool ownCompany = (GetSysParameter(61021, false) || GetSysParameter(60673, false)) && m_loginOrg != u"0";
    picker(Control(QStringLiteral("L_ORG_ID")))
        ->SetItems(SelectItems(
            ownCompany ? QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where "
                                        "a.c_status = '1'  and a.l_org_id =  ") +
                             QString::number(m_loginOrg.toLongLong()) + QStringLiteral(" order by a.l_org_id ")
                       : QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  where "
                                        "a.c_status = '1'  order by a.l_org_id ")));
    // With ownCompany no filter is passed for either list; under 61021 companyChanged below sets
    // both again from the company's own types.
    picker(Control(QStringLiteral("C_INVEST_TYPE")))
        ->SetItems(PairItems(DictionaryPairs(40351, QString(), ownCompany ? QString() : kFuturesTypes)));
    picker(Control(QStringLiteral("C_FUTURES_INVEST_TYPE")))
        ->SetItems(PairItems(DictionaryPairs(40351, ownCompany ? QString() : kFuturesTypes)));
    SetValue(QStringLiteral("L_ORG_ID"), m_loginOrg);
    if (m_rules.CompanyLocked) {
        GreyControl(Control(QStringLiteral("L_ORG_ID")));
    }
    companyChanged();
    // Needed after companyChanged, which calls it only for a chosen company under 61021; otherwise
    // the permitted markets would have no items.
    areaChanged();
}

void TFundInfoEditForm::setShownThirdPartyId() {
    const bool shown = GetSysParameter(62461, QStringLiteral("0")) == u"1";
    QWidget* id = Control(QStringLiteral("L_THIRDPARTY_FUNDID"));
    id->setVisible(shown);
    // A hidden field must accept an empty value, as nobody can fill it in; once shown, it needs an
    // entry.
    qmControl(id)->setAllowEmpty(!shown);
}

// Narrows the lists that depend on the company. Under parameter 61021 the markets and both kinds
// of investment type follow the company's row, with the general lists where it stores no types;
// the departments follow the company in any case. A blank company leaves all lists as they are.
void TFundInfoEditForm::companyChanged() {
    const QString org = Value(QStringLiteral("L_ORG_ID"));
    if (org.isEmpty()) {
        return;
    }
    if (GetSysParameter(61021, false)) {
        areaChanged();
        const QStringList company = companyRow(org);
        keepChoice(Control(QStringLiteral("C_INVEST_TYPE")),
                   company[0].isEmpty() ? PairItems(DictionaryPairs(40351, QString(), kFuturesTypes))
                                        : PairItems(DictionaryPairs(40351, company[0])));
        keepChoice(Control(QStringLiteral("C_FUTURES_INVEST_TYPE")),
                   PairItems(DictionaryPairs(40351, company[1].isEmpty() ? kFuturesTypes : company[1])));
    }
    auto* department = picker(Control(QStringLiteral("L_DEPT_ID")));
    keepChoice(department,
               QStringList{QString()} +
                   SelectItems(QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a where "
                                              "a.c_status = '1' and  a.l_org_id=") +
                               QString::number(org.toLongLong()) + QStringLiteral(" order by a.l_dept_id")));
    // With parameter 61068 off the picker is hidden, so the program chooses. Entry 0 is the blank
    // one; entry 1 is the first department of the company and replaces the choice that keepChoice
    // wrote back.
    if (!GetSysParameter(61068, false) && department->Items().size() > 1) {
        department->SetValue(qmGetCol(department->Items().at(1), 0));
    }
}

// Builds the permitted markets in two steps: the investment area chooses the select, and the
// company may narrow it further. Each market becomes "code|name". An area other than 1, 2 or 3, a
// blank one included, leaves the list untouched.
void TFundInfoEditForm::areaChanged() {
    const QString area = Value(QStringLiteral("C_MARKET_TYPE"));
    QString select;
    if (area == u"1") {
        select = QStringLiteral(" select a.c_market_no from tmarketinfo a where a.vc_country_no= 'CN'");
    } else if (area == u"2") {
        select = QStringLiteral(" select a.c_market_no from tmarketinfo a where a.vc_country_no<>'CN'");
    } else if (area == u"3") {
        // 1=1 filters nothing but gives the select a where clause, to which the company's
        // condition is appended with "and".
        select = QStringLiteral(" select a.c_market_no from tmarketinfo a where 1=1");
    } else {
        return;
    }
    const QString org = Value(QStringLiteral("L_ORG_ID"));
    if (GetSysParameter(61021, false) && !org.isEmpty()) {
        // With markets stored, only those pass, tested by INSTR. With none stored, company "0" is
        // not restricted, while for others 1=2 drops every market.
        const QString markets = companyRow(org)[2];
        if (!markets.isEmpty()) {
            select += QStringLiteral(" and INSTR(") + QuotedStr(markets) + QStringLiteral(",a.c_market_no)>0 ");
        } else if (org != u"0") {
            select += QStringLiteral(" and 1=2 ");
        }
    }
    QString numbers = QryFieldToString(select + QStringLiteral(" order by a.c_market_no"), 0, QStringLiteral(","));
    // Splitting an empty string would still give one part and so an item without a code; "0" takes
    // its place.
    if (numbers.isEmpty()) {
        numbers = QStringLiteral("0");
    }
    QStringList items;
    for (const QString& market : numbers.split(u',')) {
        items.append(market + u'|' + MarketInfoA(market).vc_market_name);
    }
    keepChoice(Control(QStringLiteral("VC_PERMIT_MARKET")), items);
}

// Keeps two controls in step with the direction: the face value is open for 1, the ETF list for 2.
// Otherwise the value is reset as well as greyed, so an entry made under the earlier direction
// does not stay behind.
void TFundInfoEditForm::directionChanged() {
    const QString direction = Value(QStringLiteral("C_INVEST_DIRECTION"));
    QWidget* faceValue = Control(QStringLiteral("EN_FUND_FACEVALUE"));
    if (direction == u"1") {
        enableControl(faceValue);
    } else {
        GreyControl(faceValue);
        SetValue(QStringLiteral("EN_FUND_FACEVALUE"), QStringLiteral("0"));
    }
    auto* etfs = picker(Control(QStringLiteral("VC_PERMIT_ETFS")));
    if (direction == u"2") {
        etfs->SetItems(SelectItems(QStringLiteral(
            "SELECT B.VC_INTER_CODE, B.VC_STOCK_NAME, B.VC_REPORT_CODE  FROM TSTOCKINFO B,TETFBASICINFO A WHERE "
            "A.VC_ETF_CODE = B.VC_REPORT_CODE   AND A.C_MARKET_NO = B.C_MARKET_NO ORDER BY B.VC_REPORT_CODE, "
            "B.VC_INTER_CODE")));
        enableControl(etfs);
    } else {
        etfs->SetItems({});
        etfs->SetValue(QString());
        GreyControl(etfs);
    }
}

void TFundInfoEditForm::currencyChanged() {
    if (Value(QStringLiteral("C_MULTI_CURRENCY")) == u"0") {
        SetValue(QStringLiteral("VC_COLLECT_CURRENCY_NO"), Value(QStringLiteral("VC_CURRENCY_NO")));
    }
}

void TFundInfoEditForm::multiCurrencyChanged() {
    // Checking a modification by entering it again counts like modifying: mode Check with
    // Param30101 set and flag 3. In other modes this handler touches nothing, and currencyChanged
    // alone keeps the two currencies equal.
    const bool reEnteredModify = Mode == TEditMode::Check && Param30101 && GetInputFlag() == u"3";
    if (Mode != TEditMode::Modify && !reEnteredModify) {
        return;
    }
    QWidget* collect = Control(QStringLiteral("VC_COLLECT_CURRENCY_NO"));
    if (Value(QStringLiteral("C_MULTI_CURRENCY")) == u"1") {
        enableControl(collect);
    } else {
        SetValue(QStringLiteral("VC_COLLECT_CURRENCY_NO"), Value(QStringLiteral("VC_CURRENCY_NO")));
        GreyControl(collect);
    }
}

void TFundInfoEditForm::taCodeChanged() {
    // A chosen TA code makes the processing mode mandatory; without one it may stay empty.
    qmControl(Control(QStringLiteral("L_TADEAL_SERIALNO")))
        ->setAllowEmpty(Value(QStringLiteral("VC_TA_CODE")).isEmpty());
}

// Decides whether the default asset unit and combi can be chosen. Add-like modes grey both and
// stop there. For a modification, or one entered again under Check, both pickers get the fund id,
// also when a pending add greys them; L_FUND_ID must therefore be loaded first.
void TFundInfoEditForm::fundTypeChanged() {
    auto* asset = static_cast<TfmAsset*>(Control(QStringLiteral("L_DEFAULT_ASSET")));
    auto* combi = static_cast<TfmCombi*>(Control(QStringLiteral("L_DEFAULT_COMBI")));
    if (isAddLike()) {
        GreyControl(asset);
        GreyControl(combi);
        return;
    }
    if (Mode == TEditMode::Modify || (Mode == TEditMode::Check && Param30101 && GetInputFlag() == u"3")) {
        if (isPendingAdd()) {
            GreyControl(asset);
            GreyControl(combi);
        }
        const QString fund = Value(QStringLiteral("L_FUND_ID"));
        asset->SetFundID(fund);
        combi->SetFundID(fund);
    }
}

void TFundInfoEditForm::quotaCurrencyChanged() {
    const QString currency = cboWzCurrency->GetValue();
    for (TQmEdit* amount : {edtForeighQuotaGh, edtForeighQuotaHc}) {
        if (Mode != TEditMode::Check) {
            amount->setEnabled(!currency.isEmpty());
        }
        // The unit label that buildPages made for this edit: edtForeighQuotaGh gives
        // lblCurrencyForeighQuotaGh. It was sized for an empty text, hence adjustSize.
        if (auto* label = findChild<QLabel*>(QStringLiteral("lblCurrency") + amount->objectName().mid(3))) {
            label->setText(currency);
            label->adjustSize();
        }
    }
}

// Joins up to four last digits of the company number with the last four of the next id. For
// company 12 with 120007 as its highest id, next is 120008, the digits become "0008" and the id
// 120008. A company without funds gets 0 from nvl, so next is 1 and the id 120001. A shorter
// company number is not padded.
void TFundInfoEditForm::generateFundId() {
    const QString prefix = m_loginOrg.size() > 4 ? m_loginOrg.right(4) : m_loginOrg;
    const qint64 next =
        ExecuteSQL(QStringLiteral("select nvl(max(a.l_fund_id), '0') from tfundinfo a where l_org_id = ") +
                   QString::number(m_loginOrg.toLongLong()))
            .toLongLong() +
        1;
    QString digits = QString::number(next);
    digits = digits.size() > 4 ? digits.right(4) : digits.rightJustified(4, u'0');
    SetValue(QStringLiteral("L_FUND_ID"), prefix + digits);
}

void TFundInfoEditForm::loadQuota() {
    const QString fund = QString::number(Value(QStringLiteral("L_FUND_ID")).toLongLong());
    if (ExecuteSQL(QStringLiteral("select count(1) from tmavuoutexchangequota where l_fund_id = ") + fund).toInt() >
        0) {
        // Once exchange quotas exist for the fund, its currency can no longer be changed; the
        // value is still loaded below.
        GreyControl(cboWzCurrency);
    }
    const std::unique_ptr<TQMQuery> quota = ExecuteSQLQuery(
        QStringLiteral("select vc_wz_currency_no,a.en_foreigh_quota_gh,a.en_foreigh_quota_hc  from tmavufundinfo a "
                       "where l_fund_id = ") +
        fund);
    // Without a row the amounts keep what they have, and the currency falls back to USD if it is
    // blank.
    if (!quota->IsEmpty()) {
        cboWzCurrency->SetValue(quota->Fields(0)->AsString());
        edtForeighQuotaGh->SetAsString(quota->Fields(1)->AsString());
        edtForeighQuotaHc->SetAsString(quota->Fields(2)->AsString());
    }
    if (cboWzCurrency->GetValue().isEmpty()) {
        cboWzCurrency->SetValue(QStringLiteral("USD"));
    }
}

// Percent needs two decimals fewer than the stored fraction: 0.12345678 is 12.345678, 6 decimals
// and 9 characters, which is the length set here. Only the edit's limits change; the caller
// converts the value.
void TFundInfoEditForm::showStopLossInPercent() {
    auto* stopLoss = edit(Control(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO")));
    stopLoss->SetMax(100);
    stopLoss->SetMaxLength(9);
    stopLoss->SetNumericPrec(6);
}

// 999.99 fills the 6 characters that the table allows this edit. A stored 0.0125 reads 12.5 in
// this unit.
void TFundInfoEditForm::showDayStartInPermille() {
    auto* dayStart = edit(Control(QStringLiteral("EN_NAVTOSUB_RATIO")));
    dayStart->SetNumericPrec(2);
    dayStart->SetMax(999.99);
}

// Turns the stored fractions in the edits into display units, once per loaded row: a second run
// would convert them again. Each value is read and converted while the edit still has its stored
// precision, then the limits change, then the converted text goes in. A stop loss of 0.05 becomes
// 5.
void TFundInfoEditForm::showRatiosForDisplay() {
    const auto shown = [this](const char* column, int factor) {
        return ShownFromStored(edit(Control(QString::fromLatin1(column)))->GetAsString(), factor);
    };
    auto* limit = edit(Control(QStringLiteral("EN_RZ_LIMIT")));
    if (Value(QStringLiteral("C_RZ_TYPE")) == u"1") {
        const QString percent = shown("EN_RZ_LIMIT", 100);
        limit->SetNumericPrec(2);
        limit->SetMax(100);
        limit->SetAsString(percent);
    } else if (Value(QStringLiteral("C_RZ_TYPE")) == u"2") {
        // Type 2 is an amount and is not converted; only its precision and maximum change.
        limit->SetNumericPrec(2);
        limit->SetMax(99999999999999.0);
    }
    const QString stopLoss = shown("EN_FUTURE_STOPLOSS_RATIO", 100);
    showStopLossInPercent();
    edit(Control(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO")))->SetAsString(stopLoss);
    const QString dayStart = shown("EN_NAVTOSUB_RATIO", 1000);
    showDayStartInPermille();
    edit(Control(QStringLiteral("EN_NAVTOSUB_RATIO")))->SetAsString(dayStart);
}
