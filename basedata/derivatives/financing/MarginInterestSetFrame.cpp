/*
 * Lists the margin-financing rates the operator's organisation may see. The description gives the
 * template the columns, dialogs and display texts, with a version of the design SQL that serves
 * for reading the fields. Before each query DoBeforeQuery builds the real statement from the
 * unchanged design text in m_designSQL: it adds the rate statuses, fills in the two placeholders
 * and stores the result in ListSelect. The statement uses the field list of queryInfo, so that
 * data set must have its fields by then.
 */
#include "basedata/derivatives/financing/MarginInterestSetFrame.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/derivatives/financing/MarginInterestEdit.h"
#include "basedata/derivatives/financing/MarginInterestQuery.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The organisation condition is bracketed whole, so that the status list holds for the rows of all funds too.
const char* const kDesignSQL =
    "select distinct T.L_DATE,T.L_RATE_NO,T.VC_CURRENCY_NO,T.L_FUND_ID,T.L_FUND_ID FUNDNAME,T.L_ASSET_ID,"
    "T.L_ASSET_ID ASSETNAME,T.L_RATE_TYPE,T.VC_RATE_NAME,T.EN_YEAR_RATE,T.L_DAYS,T.EN_DAY_RATE,T.EN_RATE_TAX_RATE,"
    "T.EN_MARGIN_RATIO_UP,T.EN_MARGIN_RATIO_DOWN,T.EN_FLOATING_RATE,T.C_RATE_STATUS, '正常' vc_input_flag, "
    "'正常' vc_check_flag from TKRELMARGININTERESTRATE T,TFUNDINFO D "
    "where ((T.L_FUND_ID = D.L_FUND_ID and D.L_ORG_ID = #ORGCON) or #INTEREFUND)";

// An unbounded end stays "-1" instead of being shown as a percentage. The comparison is on the
// text, and the inner formatter gets an empty row argument, so it has to work from the text alone.
TFieldText boundText() {
    return [](const QString& text, const TRowField&) { return text == u"-1" ? text : GroupedPercentText(1)(text, {}); };
}

// The keys are the lower-case field names. The aliases FUNDNAME and ASSETNAME have no entry here,
// so they keep showing the id, while L_FUND_ID and L_ASSET_ID, which hold the same id, show the
// name.
TFieldTexts rateTexts() {
    return {{QStringLiteral("en_year_rate"), GroupedPercentText(4)},
            {QStringLiteral("en_day_rate"), GroupedPercentText(6)},
            {QStringLiteral("en_rate_tax_rate"), GroupedPercentText(3)},
            {QStringLiteral("en_floating_rate"), GroupedPercentText(2)},
            {QStringLiteral("en_margin_ratio_up"), boundText()},
            {QStringLiteral("en_margin_ratio_down"), boundText()},
            {QStringLiteral("l_date"), [](const QString& text, const TRowField&) { return DateIntToText(text); }},
            {QStringLiteral("l_fund_id"),
             [](const QString& text, const TRowField&) {
                 // A negative id stands for all funds and has no fund record to look up, so it
                 // gets a fixed text.
                 return text.toInt() < 0 ? QStringLiteral("所有") + GetFundCaption()
                                         : FundInfoA(text.toInt()).vc_fund_name;
             }},
            {QStringLiteral("l_asset_id"),
             [](const QString& text, const TRowField&) {
                 // As with the funds, a negative id means all asset units and is not looked up.
                 return text.toInt() < 0 ? QStringLiteral("所有资产单元") : AssetA(text.toInt()).vc_asset_name;
             }},
            {QStringLiteral("l_rate_type"),
             ItemText({QStringLiteral("1|活期"), QStringLiteral("2|融资利率"), QStringLiteral("3|罚息利率")})},
            {QStringLiteral("c_rate_status"),
             ItemText({QStringLiteral("1|已生效"), QStringLiteral("2|未生效"), QStringLiteral("3|已过期")})},
            {QStringLiteral("vc_currency_no"), [](const QString& text, const TRowField&) {
                 return text.isEmpty() ? QString() : CurrencyInfoA(text).vc_currency_name;
             }}};
}

TListFrameDescription description() {
    // The template reads the list's fields from the design text; the placeholder there stands for no row.
    const QString fieldsSQL =
        QString::fromUtf8(kDesignSQL).replace(QStringLiteral("#INTEREFUND"), QStringLiteral(" 1 = 0 "));
    // The statement here still contains #ORGCON; only DoBeforeQuery replaces it, once the
    // operator's organisation is read.
    return {
        .name = QStringLiteral("fmMarginInterestSet"),
        .listSQL = fieldsSQL,
        .table = DescribeTable(QStringLiteral("TKRELMARGININTERESTRATE"),
                               {QStringLiteral("L_RATE_NO"), QStringLiteral("L_DATE"), QStringLiteral("VC_CURRENCY_NO"),
                                QStringLiteral("L_FUND_ID"), QStringLiteral("L_ASSET_ID"),
                                QStringLiteral("L_RATE_TYPE"), QStringLiteral("C_RATE_STATUS")},
                               {QStringLiteral("EN_MARGIN_RATIO_UP"), QStringLiteral("EN_MARGIN_RATIO_DOWN"),
                                QStringLiteral("VC_RATE_NAME"), QStringLiteral("EN_YEAR_RATE"),
                                QStringLiteral("EN_FLOATING_RATE"), QStringLiteral("L_DAYS"),
                                QStringLiteral("EN_DAY_RATE"), QStringLiteral("EN_RATE_TAX_RATE")}),
        .columns = {GridColumn(u"利率序号", "L_RATE_NO", 60).hidden(), GridColumn(u"@JJ@", "FUNDNAME", 60),
                    GridColumn(u"@JJ@简称", "L_FUND_ID", 120), GridColumn(u"资产单元编号", "ASSETNAME", 90),
                    GridColumn(u"资产单元名称", "L_ASSET_ID", 120), GridColumn(u"利率类别", "L_RATE_TYPE", 90),
                    GridColumn(u"利率名称", "VC_RATE_NAME", 120), GridColumn(u"币种", "VC_CURRENCY_NO", 60),
                    GridColumn(u"年利率(%)", "EN_YEAR_RATE", 90), GridColumn(u"年利率计算天数", "L_DAYS", 90),
                    GridColumn(u"日利率(%)", "EN_DAY_RATE", 90).hidden(),
                    GridColumn(u"利息税比率(%)", "EN_RATE_TAX_RATE", 90).hidden(),
                    GridColumn(u"调整日期", "L_DATE", 90), GridColumn(u"年利率浮动比率(%)", "EN_FLOATING_RATE", 120),
                    GridColumn(u"适用保证金比率区间上限(%)", "EN_MARGIN_RATIO_UP", 160),
                    GridColumn(u"适用保证金比率区间下限(%)", "EN_MARGIN_RATIO_DOWN", 160),
                    GridColumn(u"利率状态", "C_RATE_STATUS", 60).hidden()},
        .fieldTexts = rateTexts(),
        .dialogs = TemplateDialogs<TMarginInterestEditForm, TMarginInterestQueryForm>(),
        .caption = QStringLiteral("孖展利率维护"),
        .orderBy = QStringLiteral(" order by l_fund_id,l_rate_type"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMarginInterestSetFrameForm)

TMarginInterestSetFrameForm::TMarginInterestSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral(" 央行利率导入(&I) "))),
      btnSame(NewBarButton(tbrExtraBtn, QStringLiteral("btnSame"), QStringLiteral(" 等同(&Q) "))),
      chkNotInForce(new QCheckBox(QStringLiteral("未生效"), this)),
      chkExpired(new QCheckBox(QStringLiteral("已过期"), this)), m_designSQL(QString::fromUtf8(kDesignSQL)) {
    // The hidden boxes are still read by DoBeforeQuery, so the list shows only rates in force
    // unless code ticks them.
    chkNotInForce->hide();
    chkExpired->hide();
    // The two extra actions stay hidden on every page.
    connect(pgClient, &QTabWidget::currentChanged, this, [this] {
        btnImport->hide();
        btnSame->hide();
    });
    // currentChanged is emitted only when the page changes, so the buttons also have to be hidden
    // once at the start.
    btnImport->hide();
    btnSame->hide();
    // Connected after the template's delete: the list is opened once more on the row the template kept.
    connect(btnDelete, &QToolButton::clicked, this, reported([this] {
                // The position is taken before RefreshQuery opens the list again, as it would be
                // lost afterwards.
                const int row = queryInfo->RecNo();
                RefreshQuery();
                GotoListRow(row);
            }));
}

void TMarginInterestSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    ShowFundWord(dbgridEhInfo);
    btnMode->setVisible(false);
}

// Wraps the design statement as a subquery and ends with "where 1 = 1", so that further conditions
// can be appended with "and".
void TMarginInterestSetFrameForm::DoBeforeQuery() {
    // Status 1, in force, is always listed. With both boxes ticked the list becomes "1,2,3".
    QString statuses = QStringLiteral("1");
    if (chkNotInForce->isChecked()) {
        statuses += QStringLiteral(",2");
    }
    if (chkExpired->isChecked()) {
        statuses += QStringLiteral(",3");
    }
    // An operator without an organisation is treated as organisation 0. The condition for its
    // all-funds rates does not join TFUNDINFO, so such a rate is paired with every fund row; the
    // "distinct" in the design text reduces the copies to one, and dropping it would repeat the
    // rate once per fund.
    const QString org = OperatorOrg.isEmpty() ? QStringLiteral("0") : OperatorOrg;
    QString text = QStringLiteral(" select ") + GetFieldList(queryInfo, 1) + QStringLiteral(" from (") + m_designSQL +
                   QStringLiteral(" and C_RATE_STATUS in (") + statuses + QStringLiteral(")") +
                   QStringLiteral(") where 1 = 1 ");
    // Organisation 0 also sees the rates that hold for all funds.
    text.replace(QStringLiteral("#INTEREFUND"),
                 org == u"0" ? QStringLiteral(" t.l_fund_id = -1 ") : QStringLiteral(" 1 = 0 "));
    // Runs on the finished text, in which #ORGCON is the placeholder still to be filled.
    ListSelect = ReplaceOrgCondition(text, org);
}
