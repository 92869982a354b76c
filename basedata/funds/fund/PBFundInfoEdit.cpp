// The account-based fund dialog: its one page of fields, its company and product number, and its checks.

#include "basedata/funds/fund/PBFundInfoEdit.h"

#include <QLabel>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

// Collects the settings by which this dialog differs from the general fund dialog. They are handed
// to the base constructor, so they hold from the moment the base class starts to build itself.
TFundDialogRules accountFundRules() {
    TFundDialogRules rules;
    rules.Quota = false;
    rules.CompanyLocked = false;
    rules.GeneratedFundId = false;
    rules.ShareHideable = false;
    rules.ThirdPartyId = false;
    rules.GroupValuationParameter = 61009;
    rules.SplitClearingModes = QStringLiteral("365");
    rules.FundIdLength = 4;
    rules.MarketsLength = 32;
    return rules;
}

/// The first page in layout order; the last kFirstPageHidden of them are not shown.
const char* const kFirstPage[] = {"L_ORG_ID",
                                  "L_DEPT_ID",
                                  "L_FUND_ID",
                                  "VC_FUND_CODE",
                                  "VC_FUND_NAME",
                                  "VC_FUND_CAPTION",
                                  "EN_FUND_SHARE",
                                  "C_FUND_STATUS",
                                  "C_NEED_FA",
                                  "C_CHANGE_METHOD",
                                  "VC_TA_CODE",
                                  "L_TADEAL_SERIALNO",
                                  "C_TASETTLE_TYPE",
                                  "VC_PERMIT_MARKET",
                                  "C_BOND_RISK_COST",
                                  "C_LIQUIDATE_ALONE",
                                  "C_FUTURE_LIQUIDATE_ALONE",
                                  "VC_SEQUARE_CODE",
                                  "VC_REMARKS",
                                  "C_COMMISION_MODE",
                                  "VC_FUND_ID",
                                  "C_FUND_TYPE",
                                  "L_DEFAULT_ASSET",
                                  "L_DEFAULT_COMBI",
                                  "L_OPEN_DATE",
                                  "L_END_DATE",
                                  "C_MARKET_TYPE"};
// Counts from the end of kFirstPage: with its 27 columns, the 21 up to VC_FUND_ID are shown and
// C_FUND_TYPE to C_MARKET_TYPE are not. A column appended at the end would be hidden and push
// C_FUND_TYPE into view, so list and count change together.
constexpr int kFirstPageHidden = 6;

// The columns moved to tsOther2, in layout order. That page's tab is hidden, but the controls stay
// in the dialog and keep the visibility they had.
const char* const kSecondPage[] = {"C_INVEST_DIRECTION",
                                   "EN_FUND_FACEVALUE",
                                   "VC_PERMIT_ETFS",
                                   "L_BEENTRUST_NO",
                                   "C_MULTI_CURRENCY",
                                   "VC_CURRENCY_NO",
                                   "VC_COLLECT_CURRENCY_NO",
                                   "C_INVEST_TYPE",
                                   "C_FUTURES_INVEST_TYPE",
                                   "C_BONDACCOUNT_TYPE",
                                   "C_TRADE_TYPE",
                                   "C_FALOAD_STATE",
                                   "VC_CASH_CONTROL_POINT",
                                   "VC_STOCK_CONTROL_POINT",
                                   "C_TAX_TYPE",
                                   "C_GROUPFA"};

/// The columns of the fund table this dialog has no control for.
const char* const kUnbound[] = {"C_ZQ_GZMS",           "C_YHJZQ_PRICE_SOURCE", "C_JYSZQ_PRICE_SOURCE",
                                "C_FA_PRECISION_MODE", "C_HGZCFKJS_MODE",      "L_SJSGZJ_WS",
                                "L_SJSKZZGZJ_WZ",      "VC_FUND_VALUE_UPSEAT", "C_GGTGZJGXS_MODE",
                                "C_NEED_BROKERFA",     "L_THIRDPARTY_FUNDID"};

/// The labels of a control: those of its page that carry its Tag, the caption first.
QList<QLabel*> labelsOf(QWidget* control) {
    // Only direct children of the control's parent are searched, since Tags repeat from page to
    // page. A label without the property counts as Tag 0, so the control needs a Tag of its own
    // for the match to mean anything.
    QList<QLabel*> labels;
    const int tag = qmControl(control)->tag();
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->property("Tag").toInt() == tag) {
            labels.append(label);
        }
    }
    return labels;
}

// Keeps a control together with its labels while the Tags that link them are being rewritten. The
// pointers do not own the widgets; their Qt parents do.
struct TRow {
    QWidget* control;
    QList<QLabel*> labels;
};

/// Moves a row onto `page` under `tag` (0: out of the layout).
void place(const TRow& row, QWidget* page, int tag, bool shown) {
    qmControl(row.control)->setTag(tag);
    row.control->setParent(page);
    // Qt hides a widget when it gets another parent, so the visibility has to be set after
    // setParent, for the labels below as well.
    row.control->setVisible(shown);
    for (QLabel* label : row.labels) {
        label->setProperty("Tag", tag);
        label->setParent(page);
        label->setVisible(shown);
    }
}

} // namespace

TPBFundInfoEditForm::TPBFundInfoEditForm(QWidget* owner) : TFundInfoEditForm(owner, accountFundRules()) {
    setObjectName(QStringLiteral("PBFundInfoEditForm"));
    // The controls come from the base constructor, so they can be moved here; the settings after
    // this call find them by column name wherever they now stand.
    arrange();
    static_cast<TQmEdit*>(Control(QStringLiteral("VC_FUND_CODE")))->SetMaxLength(8);
    static_cast<TQmEdit*>(Control(QStringLiteral("VC_REMARKS")))->SetMaxLength(128);
    static_cast<TQmComboBox*>(Control(QStringLiteral("C_EXCHANGE_NET_TYPE")))
        ->SetItems({QStringLiteral("0|净价"), QStringLiteral("1|净价+利息税")});
    qmControl(Control(QStringLiteral("C_ZZD_TYPE")))->setAllowEmpty(false);
    // Drops the checks on leaving these four fields for this dialog.
    for (const char* column : {"VC_COLLECT_CURRENCY_NO", "L_FROZEN_START_DAYS", "VC_FAIMP_SOURCE", "VC_FA_NET_NAME"}) {
        qmControl(Control(QString::fromLatin1(column)))->setOnValidate({});
    }
    qmControl(Control(QStringLiteral("VC_PERMIT_MARKET")))->setOnValidate([this] { return marketsKept(); });
    // The company check gets the caption as an argument, so its message can use the configured
    // word for a company.
    qmControl(Control(QStringLiteral("L_ORG_ID")))->setOnValidate([this] {
        return companyTypesAllowed(GetCompanyCaption());
    });
}

// Rebuilds the base dialog into a single visible page by moving existing controls instead of
// creating new ones. Page 0 stays visible, and the new page is added before the loop so that its
// tab is hidden too.
void TPBFundInfoEditForm::arrange() {
    tsOther2 = new QWidget;
    tsOther2->setObjectName(QStringLiteral("tsOther2"));
    pgFund->addTab(tsOther2, QStringLiteral("其他信息二"));
    for (int page = 1; page < pgFund->count(); ++page) {
        pgFund->setTabVisible(page, false);
    }
    // Every row's labels are found by their Tags before the Tags change.
    const auto rowsOf = [this](const auto& columns) {
        QList<TRow> rows;
        for (const char* column : columns) {
            QWidget* control = Control(QString::fromLatin1(column));
            rows.append({control, labelsOf(control)});
        }
        return rows;
    };
    // All three lists are complete before the first place call. Otherwise a row just given Tag 4
    // on tsBase could be taken for a row there that still has 4 as its old Tag, and their labels
    // would be mixed up.
    const QList<TRow> first = rowsOf(kFirstPage);
    const QList<TRow> second = rowsOf(kSecondPage);
    const QList<TRow> unbound = rowsOf(kUnbound);
    for (int i = 0; i < first.size(); ++i) {
        // Tags start at 1, because 0 means out of the layout. Rows in the hidden tail still get a
        // Tag and a place on the page.
        place(first[i], tsBase, i + 1, i < first.size() - kFirstPageHidden);
    }
    for (int i = 0; i < second.size(); ++i) {
        // isHidden is evaluated before place changes the parent, so it still gives the control's
        // own earlier state. isVisible would not do, as it is also false when a parent is not
        // shown.
        place(second[i], tsOther2, i + 1, !second[i].control->isHidden());
    }
    // These controls remain on their own pages, hidden and with Tag 0, so looking them up by
    // column still works.
    for (const TRow& row : unbound) {
        qmControl(row.control)->setHelpKeyword(QString());
        place(row, row.control->parentWidget(), 0, false);
    }
    const std::pair<const char*, QString> captions[] = {
        {"C_LIQUIDATE_ALONE", QStringLiteral("现货清算模式:")},
        {"L_DEFAULT_COMBI", GetCombiCaption() + QStringLiteral("编号:")},
        {"C_EXCHANGE_NET_TYPE", QStringLiteral("交易所净价交易债券估值类型:")}};
    // Runs after the moves, so the labels are found by their new Tags. Each of these columns must
    // have at least one label, since first() requires a list that is not empty; adjustSize fits
    // the label to its new text.
    for (const auto& [column, caption] : captions) {
        QLabel* label = labelsOf(Control(QString::fromLatin1(column))).first();
        label->setText(caption);
        label->adjustSize();
    }
}

// The base class decides first, and the three columns below are then set regardless of its result.
void TPBFundInfoEditForm::showByParameters() {
    TFundInfoEditForm::showByParameters();
    bool futures = false;
    // One enabled parameter out of the six is enough to show both futures columns, and after the
    // first hit the rest are no longer read.
    for (int number : {40404, 60543, 60560, 60589, 60942, 60915}) {
        futures = futures || GetSysParameter(number, false);
    }
    Control(QStringLiteral("C_FUTURES_INVEST_TYPE"))->setVisible(futures);
    Control(QStringLiteral("C_FUTURE_LIQUIDATE_ALONE"))->setVisible(futures);
    Control(QStringLiteral("VC_FUND_ID"))->setVisible(productNumberShown());
}

void TPBFundInfoEditForm::layOutPages() {
    layOut({{tsBase, 50, 10}, {tsOther, 30, 4}, {tsClear, 10, 4}, {tsOther2, 40, 4}}, 3);
}

void TPBFundInfoEditForm::DoFormInit() {
    TFundInfoEditForm::DoFormInit();
    // Hidden without 61068, the department is not made optional here.
    qmControl(Control(QStringLiteral("L_DEPT_ID")))->setAllowEmpty(false);
    // When the product number is hidden, the field takes the fund code in productNumberValid; the
    // code is limited to 8 characters, so it fits into 14.
    if (!productNumberShown()) {
        static_cast<TQmEdit*>(Control(QStringLiteral("VC_FUND_ID")))->SetMaxLength(14);
    }
}

void TPBFundInfoEditForm::DoAddInit() {
    TFundInfoEditForm::DoAddInit();
    // Several of these columns have no visible field here, such as C_FUND_TYPE and C_MARKET_TYPE
    // in the hidden tail of the first page, so the user cannot fill them in and they need a value
    // from the start.
    SetValues({{"C_FUND_TYPE", "1"},
               {"C_VALUE_CLASS", "2"},
               {"C_MARKET_TYPE", "1"},
               {"C_GROUPFA", "0"},
               {"C_TAX_TYPE", "1"},
               {"C_ZZD_TYPE", "1"}});
    // The first number is generated explicitly, because companyChanged does not do so until
    // m_setUp is set.
    if (Mode == TEditMode::Add && productNumberShown()) {
        generateProductNumber();
    }
    // Set last, so that company changes caused by filling the fields do not generate a number. The
    // other two init methods follow the same order, which keeps a stored product number from being
    // replaced while it is loaded.
    m_setUp = true;
}

void TPBFundInfoEditForm::DoModifyInit() {
    TFundInfoEditForm::DoModifyInit();
    m_setUp = true;
}

void TPBFundInfoEditForm::DoCheckInit() {
    TFundInfoEditForm::DoCheckInit();
    m_setUp = true;
}

// Keeps department and product number in step with the company, after the base class has reacted.
// With no company chosen both are left as they are.
void TPBFundInfoEditForm::companyChanged() {
    TFundInfoEditForm::companyChanged();
    if (Value(QStringLiteral("L_ORG_ID")).isEmpty()) {
        return;
    }
    auto* department = static_cast<TfmListFrame*>(Control(QStringLiteral("L_DEPT_ID")));
    // Without 61068 the user does not see the department, so the first one listed is taken. An
    // empty list leaves the value alone.
    if (!GetSysParameter(61068, false) && !department->Items().isEmpty()) {
        department->SetValue(qmGetCol(department->Items().constFirst(), 0));
    }
    // Since the number begins with the company's code, a new company needs a new number, in a
    // modification too.
    if (m_setUp && !m_okPressed && productNumberShown()) {
        generateProductNumber();
    }
}

// The base reaction is limited to adding. In a check without Param30101 the default unit and combi
// are greyed instead, and in other cases nothing happens.
void TPBFundInfoEditForm::fundTypeChanged() {
    if (isAddLike()) {
        TFundInfoEditForm::fundTypeChanged();
    } else if (Mode == TEditMode::Check && !Param30101) {
        GreyControl(Control(QStringLiteral("L_DEFAULT_ASSET")));
        GreyControl(Control(QStringLiteral("L_DEFAULT_COMBI")));
    }
}

void TPBFundInfoEditForm::btnOkClick(QObject* sender) {
    // Set before runOk, so a company change raised while OK is being processed cannot replace the
    // number the user is saving.
    m_okPressed = true;
    runOk(sender);
}

// Returns 1 to go on and 0 to stop. The checks run in order and end at the first failure, each one
// giving its own message.
int TPBFundInfoEditForm::DoCheckInput() {
    if (!idAndCodeFree() || (pgFund->currentWidget() == tsOther && !endDateValid())) {
        return 0;
    }
    if (isAddLike()) {
        // Draws the unit and combi for a new fund once its id and code are known to be free. The
        // name passed is the same text that AccountFundAddExtraSQL gives the combi.
        drawDefaultUnits(GetSysParameter(61054, false), QStringLiteral("缺省") + GetCombiCaption());
    }
    // productNumberValid comes last and does more than check: it may also write VC_FUND_ID.
    return faNamesGiven() && productNumberValid() ? 1 : 0;
}

// Only kind P gets the account-based statements; for another kind nothing is appended to the fund
// row's insert.
QString TPBFundInfoEditForm::GetAddExtraSQL() {
    return m_kind == u"P" ? AccountFundAddExtraSQL(saveValues()) : QString();
}

// Replaces the plain market check. In a modification a market cannot be taken away from the fund
// while one of its combis still permits it, and the message lists those combis.
bool TPBFundInfoEditForm::marketsKept() {
    if (!marketsValid()) {
        return false;
    }
    const QString combis = Mode == TEditMode::Modify ? combisPermittingRemoved() : QString();
    return combis.isEmpty() ||
           refuse(QStringLiteral("请先修改该") + GetFundCaption() + QStringLiteral("下的") + GetCombiCaption() +
                      QStringLiteral("，编号:") + combis + QStringLiteral("上的市场权限！"),
                  nullptr, QStringLiteral("VC_PERMIT_MARKET"));
}

bool TPBFundInfoEditForm::productNumberShown() const {
    return GetSysParameter(61022, QString()) == u"7";
}

QString TPBFundInfoEditForm::companyCode() const {
    QString code = ExecuteSQL(QStringLiteral("select t.vc_org_code from torganizationinfo t where t.l_org_id = ") +
                              QString::number(Value(QStringLiteral("L_ORG_ID")).toLongLong()))
                       .toString();
    // A company without a code is treated as code 0, so the result is "0000"; code "12" gives
    // "0012".
    if (code.isEmpty()) {
        code = QStringLiteral("0");
    }
    return code.rightJustified(4, u'0');
}

// Proposes the company's code followed by the next serial. The select looks only at all-digit
// numbers of at least 8 characters within the company and takes their last four digits: if
// "00120057" is the highest, the proposal is "00120058". As all compared parts are four characters
// long, the text maximum is also the numeric one.
void TPBFundInfoEditForm::generateProductNumber() {
    QString highest;
    try {
        highest =
            ExecuteSQL(QStringLiteral("select max(substr(t.vc_fund_id,length(t.vc_fund_id) - 3,"
                                      "length(t.vc_fund_id) - 1)) vc_fund_id from tfundinfo t where t.l_org_id = ") +
                       QString::number(Value(QStringLiteral("L_ORG_ID")).toLongLong()) +
                       QStringLiteral(" and LENGTH(t.vc_fund_id) = LENGTH(REGEXP_REPLACE(t.vc_fund_id, '[^0-9]')) "
                                      "and LENGTH(t.vc_fund_id) >= 8"))
                .toString();
    } catch (const MavuError&) {
        ShowInfoBox(QStringLiteral("查询最大产品编号vc_fund_id出错！"));
        // A failed query leaves the field empty, and productNumberValid then insists on a number
        // typed by the user.
        SetValue(QStringLiteral("VC_FUND_ID"), QString());
        return;
    }
    // With no matching fund the result is empty and converts to 0, so the first serial is 0001.
    int serial = highest.toInt() + 1;
    if (serial > 9999) {
        ShowInfoBox(QStringLiteral("产品编号达到上限，请维护未使用过的产品编号！"));
        // The serial stays at 9999 to keep the number at four digits. The proposal may then be
        // taken already, which the duplicate check on OK reports.
        serial = 9999;
    }
    SetValue(QStringLiteral("VC_FUND_ID"), companyCode() + QString::number(serial).rightJustified(4, u'0'));
}

bool TPBFundInfoEditForm::productNumberValid() {
    const QString code = Value(QStringLiteral("VC_FUND_CODE"));
    if (!productNumberShown()) {
        // A product number that is not shown still needs a value, so it is made equal to the fund
        // code on every OK.
        SetValue(QStringLiteral("VC_FUND_ID"), code);
        return true;
    }
    const QString number = Value(QStringLiteral("VC_FUND_ID")).trimmed();
    if (number.isEmpty()) {
        return refuse(QStringLiteral("产品编号不能为空!"), tsBase, QStringLiteral("VC_FUND_ID"));
    }
    // Compares with the code of the company chosen now, so a number left over from another company
    // is refused.
    if (number.left(4) != companyCode()) {
        return refuse(QStringLiteral("产品编号前4位必须为公司代码！"), tsBase, QStringLiteral("VC_FUND_ID"));
    }
    // The search for duplicates is made when adding and modifying; in other modes a matching
    // prefix is enough.
    if (!isAddLike() && Mode != TEditMode::Modify) {
        return true;
    }
    QString select = QStringLiteral("select count(1) from tfundinfo where vc_fund_id=") + QuotedStr(number);
    if (Mode == TEditMode::Modify) {
        // The fund being modified is found under its own number as well, so its row is left out by
        // its fund code.
        select += QStringLiteral("and vc_fund_code <> ") + QuotedStr(code);
    }
    return ExecuteSQL(select).toInt() == 0 ||
           refuse(QStringLiteral("产品编号已存在,请重新输入！"), tsBase, QStringLiteral("VC_FUND_ID"));
}
