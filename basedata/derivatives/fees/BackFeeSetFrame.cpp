/*
 * Shows the fee settings of TFEE in a list grid and their review entries from TCHECKFEE in a
 * second one, and adds buttons for the same-setting dialog and the import. Most of the code builds
 * the description the template frame works from: two statements over the same fee columns, key and
 * value columns, grid columns and the functions that turn stored codes into shown text. DoInit
 * then narrows both statements to the operator's company, sets the rights and loads the direction
 * names those functions look up. After a query the fee currency is worked out row by row, as the
 * statements do not read it. Additions, changes, deletions and imports end in a message that
 * begins with "TFEE".
 */
#include "basedata/derivatives/fees/BackFeeSetFrame.h"

#include <QLocale>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/derivatives/fees/BackFeeEdit.h"
#include "basedata/derivatives/fees/BackFeeLists.h"
#include "basedata/derivatives/fees/BackFeeQuery.h"
#include "basedata/derivatives/fees/ObjFuturesFeeSetInfoImport.h"
#include "basedata/derivatives/fees/U_FundSameSet.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/CheckGridColumns.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/PendingListSQL.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/TableDescription.h"
#include "import/ParserLaunch.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Shared by both statements, so each of them must use the aliases T, B and K. Fund, combi and
// inner code are selected again under a second name because a text function belongs to one field:
// the id stays in one column while its copy shows the name. VC_FEE_CURRENCY_NO is only a constant
// here, giving fillFeeCurrencies a field to write to.
const char* const kFeeColumns =
    "T.L_ORG_ID,T.L_FUND_ID,T.L_FUND_ID AS FUNDNAME,T.L_COMBI_ID,T.L_COMBI_ID AS COMBINO,T.L_COMBI_ID AS COMBINAME,"
    "T.VC_SEAT_ID,T.VC_STOCKHOLDER_ID,T.C_FEE_TYPE,T.VC_INTER_CODE AS INTERNAME,T.VC_INTER_CODE,T.C_STOCK_TYPE,"
    "T.C_MARKET_NO,T.EN_MAX,T.EN_MIN,T.EN_BALANCE_RATIO,T.EN_FACE_VALUE_RATIO,T.EN_MAXIMUM_FEE,T.EN_MINIMUM_FEE,"
    "T.C_SHARE_FLAG,T.L_MODIFY_DATE,T.C_BUSIN_CLASS,T.C_STOCK_COUNT,T.C_ENTRUST_DIRECTION,T.VC_BROKER_NO,"
    "T.C_LAUNCH_FLAG,T.C_DMA,T.EN_AMOUNT_RATIO,B.VC_REPORT_CODE,T.L_KIND_NO,NVL(K.VC_KIND_NAME,'无') VC_KIND_NAME,"
    "NVL(K.VC_KIND_CODE,'无') VC_KIND_CODE,T.C_CALC_MODE,T.C_CLOSE_DIRECTION,T.EN_PREFERENCE_BALANCE_RATIO,"
    "T.EN_PREFERENCE_AMOUNT_RATIO,T.VC_TARGET_TYPE,'' VC_FEE_CURRENCY_NO,T.C_FEE_PRECISION_TYPE";

// The outer joins keep settings that name no single security or kind; with inner joins a row
// holding "tolva" as its inner code would vanish when TSTOCKINFO has no such code. The text opens
// the where clause, so whatever follows has to begin with "and".
const char* const kJoins = " where T.VC_INTER_CODE = B.VC_INTER_CODE(+) and T.L_KIND_NO = K.L_KIND_NO(+)";

QString listSQL() {
    // Rows of TFEE carry no review state, so both flags are the constant word '正常', under the same
    // field names that the review statement fills from its entry.
    return QStringLiteral("select ") + QString::fromUtf8(kFeeColumns) +
           QStringLiteral(",'正常' vc_input_flag,'正常' vc_check_flag from TFEE T,TSTOCKINFO B,TFUTUREKIND K") +
           QLatin1String(kJoins);
}

/// An integer column of the review entry as "yyyy-mm-dd" or "hh:mm:ss".
QString entryDate(const char* column) {
    return QStringLiteral("to_char(to_date(checktable.%1,'yyyymmdd'),'yyyy-mm-dd')").arg(QLatin1String(column));
}

QString entryTime(const char* column) {
    // The stored time has lost its leading zeros, so it is padded to six digits before it is cut:
    // 93005 becomes 093005 and then 09:30:05. The fm prefix suppresses the blank to_char puts in
    // front for the sign, which would shift all three cuts by one. Null counts as 0 and shows
    // 00:00:00.
    const QString padded = QStringLiteral("to_char(nvl(checktable.%1,0),'fm000000')").arg(QLatin1String(column));
    return QStringLiteral("substr(%1,1,2)||':'||substr(%1,3,2)||':'||substr(%1,5,2)").arg(padded);
}

// Joins each review row to its entry in tcheck through l_input_no and reads the operator names
// from toperator twice. The input operator is joined strictly, so an entry without one is not
// listed. The check operator is joined with (+), so an entry nobody has checked yet stays in the
// list with an empty name.
QString checkSQL() {
    return QStringLiteral("select ") + QString::fromUtf8(kFeeColumns) + QLatin1Char(',') +
           ReviewFlagWords(QStringLiteral("checktable.c_check_flag"), QStringLiteral("checktable.c_input_flag")) +
           QStringLiteral(",inputop.vc_operator_name vc_input_name,checkop.vc_operator_name "
                          "vc_check_name,") +
           entryDate("l_input_date") + QStringLiteral(" vc_input_date,") + entryTime("l_input_time") +
           QStringLiteral(" vc_input_time,") + entryDate("l_check_date") + QStringLiteral(" vc_check_date,") +
           entryTime("l_check_time") +
           QStringLiteral(" vc_check_time,T.l_input_no,checktable.c_input_flag,checktable.c_check_flag,"
                          "checktable.l_input_operator,checktable.l_check_operator from TCHECKFEE T,TSTOCKINFO B,"
                          "TFUTUREKIND K,tcheck checktable,toperator inputop,toperator checkop") +
           QLatin1String(kJoins) +
           QStringLiteral(" and T.l_input_no = checktable.l_input_no and inputop.l_operator_no = "
                          "checktable.l_input_operator and checkop.l_operator_no(+) = checktable.l_check_operator");
}

// Together these columns identify one setting, including the amount range EN_MIN to EN_MAX and the
// company. The notices read their values by name and have an order of their own, so the order here
// does not affect them.
const QStringList kKeys = {"L_FUND_ID",
                           "VC_SEAT_ID",
                           "VC_STOCKHOLDER_ID",
                           "C_FEE_TYPE",
                           "VC_INTER_CODE",
                           "C_STOCK_TYPE",
                           "C_MARKET_NO",
                           "EN_MIN",
                           "EN_MAX",
                           "C_BUSIN_CLASS",
                           "C_STOCK_COUNT",
                           "C_ENTRUST_DIRECTION",
                           "VC_BROKER_NO",
                           "C_LAUNCH_FLAG",
                           "C_DMA",
                           "L_KIND_NO",
                           "C_CLOSE_DIRECTION",
                           "VC_TARGET_TYPE",
                           "L_COMBI_ID",
                           "L_ORG_ID"};
// The columns of a setting that are not part of its key. A column added to the table belongs in
// this list or in the keys, and in kFeeColumns as well if the grids are to show it.
const QStringList kValues = {"EN_BALANCE_RATIO",
                             "EN_FACE_VALUE_RATIO",
                             "EN_MAXIMUM_FEE",
                             "EN_MINIMUM_FEE",
                             "C_SHARE_FLAG",
                             "L_MODIFY_DATE",
                             "EN_AMOUNT_RATIO",
                             "C_CALC_MODE",
                             "EN_PREFERENCE_BALANCE_RATIO",
                             "EN_PREFERENCE_AMOUNT_RATIO",
                             "C_FEE_PRECISION_TYPE"};

/// The columns both grids share, from the fund to the security name; the list adds the fee currency after them.
QList<TColumnEh> leadingColumns() {
    // @JJ@ and @ZH@ stand for the fund and combi words, which showCaptionWords puts in later.
    // VC_INTER_CODE stays in the grid as a hidden column; the visible security column is
    // INTERNAME.
    return {GridColumn(u"@JJ@", "L_FUND_ID", 60),
            GridColumn(u"@JJ@名称", "FUNDNAME", 120),
            GridColumn(u"@ZH@编号", "COMBINO", 90),
            GridColumn(u"@ZH@名称", "COMBINAME", 120),
            GridColumn(u"交易市场", "C_MARKET_NO", 90),
            GridColumn(u"业务分类", "C_BUSIN_CLASS", 90),
            GridColumn(u"席位代码", "VC_SEAT_ID", 90),
            GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 90),
            GridColumn(u"收费类别", "C_FEE_TYPE", 90),
            GridColumn(u"委托方向", "c_entrust_direction", 90),
            GridColumn(u"平仓方向", "C_CLOSE_DIRECTION", 90),
            GridColumn(u"证券类别", "C_STOCK_TYPE", 90),
            GridColumn(u"期货品种代码", "VC_KIND_CODE", 90),
            GridColumn(u"期货品种名称", "VC_KIND_NAME", 120),
            GridColumn(u"证券代码", "VC_INTER_CODE", 90).hidden(),
            GridColumn(u"证券名称", "INTERNAME", 120)};
}

// The ‰ titles hold because feeTexts multiplies these columns by 1000; title and factor have to be
// changed together.
QList<TColumnEh> trailingColumns() {
    return {GridColumn(u"质押券个数", "C_STOCK_COUNT", 90),
            GridColumn(u"金额区间最大", "EN_MAX", 140),
            GridColumn(u"金额区间最小", "EN_MIN", 140),
            GridColumn(u"成交金额比例‰", "EN_BALANCE_RATIO", 110),
            GridColumn(u"优惠后成交金额比例‰", "EN_PREFERENCE_BALANCE_RATIO", 140),
            GridColumn(u"成交面值比例‰", "EN_FACE_VALUE_RATIO", 110),
            GridColumn(u"成交数量比例/金额", "EN_AMOUNT_RATIO", 120),
            GridColumn(u"优惠后成交数量比例%", "EN_PREFERENCE_AMOUNT_RATIO", 140),
            GridColumn(u"最高费用", "EN_MAXIMUM_FEE", 90),
            GridColumn(u"最低费用", "EN_MINIMUM_FEE", 90),
            GridColumn(u"分合标志", "C_SHARE_FLAG", 90),
            GridColumn(u"券商编号", "VC_BROKER_NO", 90),
            GridColumn(u"委托方式", "C_LAUNCH_FLAG", 90),
            GridColumn(u"委托处理方式", "C_DMA", 110),
            GridColumn(u"费用计算模式", "C_CALC_MODE", 90),
            GridColumn(u"标的券类型", "VC_TARGET_TYPE", 90),
            GridColumn(u"维护日期", "L_MODIFY_DATE", 90)};
}

// The fee currency appears in this grid alone, because fillFeeCurrencies writes to the rows of
// queryInfo and not to those of the review query.
QList<TColumnEh> listColumns() {
    QList<TColumnEh> columns = leadingColumns();
    columns << GridColumn(u"费用币种", "vc_fee_currency_no", 60) << trailingColumns();
    columns << GridColumn(u"操作类型", "VC_INPUT_FLAG", 60) << GridColumn(u"复核状态", "VC_CHECK_FLAG", 60)
            << GridColumn(u"费用精度类型", "C_FEE_PRECISION_TYPE", 130) << GridColumn(u"公司序号", "L_ORG_ID", 60);
    return columns;
}

// Puts the two state columns first, where the list has them near the end, and closes with the
// columns of the review entry.
QList<TColumnEh> checkColumns() {
    QList<TColumnEh> columns{GridColumn(u"操作类型", "VC_INPUT_FLAG", 60),
                             GridColumn(u"复核状态", "VC_CHECK_FLAG", 60)};
    columns << leadingColumns() << trailingColumns();
    columns << GridColumn(u"费用精度类型", "C_FEE_PRECISION_TYPE", 130) << GridColumn(u"公司序号", "L_ORG_ID", 60)
            << CheckEntryColumns({.OperatorsFirst = true,
                                  .InputOperator = "VC_INPUT_NAME",
                                  .CheckOperator = "VC_CHECK_NAME",
                                  .Width = 90});
    // The raw flags and operator numbers stay hidden, since the columns before them already show
    // the same facts as words and names.
    for (const char* hidden : {"L_INPUT_NO", "C_INPUT_FLAG", "C_CHECK_FLAG", "L_INPUT_OPERATOR", "L_CHECK_OPERATOR"}) {
        columns << GridColumn(hidden, hidden, 60).hidden();
    }
    return columns;
}

/// A shown value of an integer field: `named` for an integer, the text itself otherwise.
TFieldText whenInteger(const std::function<QString(int)>& named) {
    // The field is not always an integer: empty text fails the conversion and is returned as it
    // is, so no lookup runs for it.
    return [named](const QString& text, const TRowField&) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? named(value) : text;
    };
}

/// A number times `factor` with grouped thousands and `decimals` places; nothing when the text is no number.
TFieldText groupedText(double factor, int decimals) {
    return [factor, decimals](const QString& text, const TRowField&) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        // The fixed English locale makes the grouping independent of the machine's settings:
        // 1234567.5 with factor 1 and two places shows as 1,234,567.50, and a rate of 0.0003 with
        // factor 1000 and five places as 0.30000.
        return ok ? QLocale(QLocale::English).toString(value * factor, 'f', decimals) : QString();
    };
}

/// The cached security's `member`, "tolva" when there is none, empty for null.
TFieldText securityText(QString RStockInfo::*member) {
    return [member](const QString& text, const TRowField&) {
        if (text.isEmpty()) {
            return text;
        }
        // The pointer to member lets one function serve both the report code and the name. The
        // test is on the text found, so a security whose text is blank shows "tolva" as well.
        const QString shown = StockInfoA(text).*member;
        return shown.isEmpty() ? QString::fromLatin1(kFeeAnyValue) : shown;
    };
}

/// A dictionary item's name with `zero` for the item "0".
TFieldText zeroOrDictionary(const char* zero, int dictionary) {
    // The dictionary function is made once, when the texts are built, and kept in the lambda. "0"
    // is tested first, so the given word wins over any entry the dictionary may have for it.
    return [zero, names = DictionaryText(dictionary)](const QString& text, const TRowField& row) {
        return text == u"0" ? QString::fromUtf8(zero) : names(text, row);
    };
}

// Maps field names to the functions that make their shown text; they change what is displayed,
// while the fields keep their codes. The direction function keeps the pointer and reads the hash
// when it is called, so the hash must live as long as the texts, and names loaded later are seen
// without building the texts again.
TFieldTexts feeTexts(const QHash<QString, QString>* directions) {
    return {
        {QStringLiteral("fundname"), whenInteger([](int fund) {
             // -1 is the stored value for all funds and has no fund record, so it gets its words
             // before the lookup. The combi name below works the same way.
             return fund == -1 ? QStringLiteral("所有") + GetFundCaption() : FundInfoA(fund).vc_fund_name;
         })},
        {QStringLiteral("combino"),
         [](const QString& text, const TRowField&) {
             // Column COMBINO holds the combi id, which is replaced by the combi's number; -1 and
             // empty text name no combi and stay as they are.
             return text.isEmpty() || text == u"-1" ? text : CombiA(text.toInt()).vc_combi_no;
         }},
        {QStringLiteral("combiname"), whenInteger([](int combi) {
             return combi == -1 ? QStringLiteral("所有") + GetCombiCaption() : CombiA(combi).vc_combi_name;
         })},
        {QStringLiteral("c_market_no"), MarketNameText()},
        {QStringLiteral("c_fee_type"), DictionaryText(10028)},
        {QStringLiteral("c_share_flag"), DictionaryText(10047)},
        {QStringLiteral("c_busin_class"), DictionaryText(40396)},
        {QStringLiteral("c_entrust_direction"),
         [directions](const QString& text, const TRowField& row) {
             // Direction codes are named per market, so the key joins the row's market and the
             // code: market 1 with direction 3 looks up "1|3". A pair that is not in the table
             // gives an empty text. "!" means that directions are not told apart and needs no
             // market.
             return text == u"!" ? QStringLiteral("不区分方向")
                                 : directions->value(row(QStringLiteral("C_MARKET_NO")) + u'|' + text);
         }},
        {QStringLiteral("c_stock_type"),
         [](const QString& text, const TRowField& row) {
             // A security type is also found only together with its market, which is why the row
             // is asked for a second field.
             return text.isEmpty() ? text : StockTypeA(row(QStringLiteral("C_MARKET_NO")), text).vc_stocktype_name;
         }},
        {QStringLiteral("vc_inter_code"), securityText(&RStockInfo::vc_report_code)},
        {QStringLiteral("intername"), securityText(&RStockInfo::vc_stock_name)},
        {QStringLiteral("c_stock_count"), ItemText({QStringLiteral("0|多券"), QStringLiteral("1|单券")})},
        {QStringLiteral("en_max"), groupedText(1, 2)},
        {QStringLiteral("en_min"), groupedText(1, 2)},
        {QStringLiteral("en_maximum_fee"), groupedText(1, 2)},
        {QStringLiteral("en_minimum_fee"), groupedText(1, 2)},
        {QStringLiteral("en_balance_ratio"), groupedText(1000, 5)},
        {QStringLiteral("en_preference_balance_ratio"), groupedText(1000, 5)},
        {QStringLiteral("en_face_value_ratio"), groupedText(1000, 5)},
        {QStringLiteral("l_modify_date"), [](const QString& text, const TRowField&) { return DateIntToText(text); }},
        {QStringLiteral("c_launch_flag"), zeroOrDictionary("不区分方式", 10088)},
        {QStringLiteral("c_dma"),
         ItemText({QStringLiteral("1|DMA方式"), QStringLiteral("2|非DMA方式"), QStringLiteral("0|不区分处理方式")})},
        {QStringLiteral("vc_broker_no"),
         [](const QString& text, const TRowField&) { return text == u"0" ? QStringLiteral("缺省券商") : text; }},
        {QStringLiteral("c_calc_mode"), ItemText({QStringLiteral("0|全价"), QStringLiteral("1|净价")})},
        {QStringLiteral("c_close_direction"),
         ItemText({QStringLiteral("0|不区分"), QStringLiteral("1|平今"), QStringLiteral("2|平昨")})},
        {QStringLiteral("vc_target_type"), zeroOrDictionary("缺省", 60199)},
        {QStringLiteral("c_fee_precision_type"),
         ItemText({QStringLiteral("1|2位小数四舍五入"), QStringLiteral("2|2位小数向上圆整"),
                   QStringLiteral("3|2位小数向下圆整")})}};
}

/// The grid's titles with the fund and combi words.
void showCaptionWords(TDBGridEh* grid) {
    // The columns are changed in a copy, so they have to be set back for the new titles to show.
    // Once replaced, the placeholders are gone, and a further run over the same titles changes
    // nothing.
    QList<TColumnEh> columns = grid->Columns();
    for (TColumnEh& shown : columns) {
        shown.Caption.replace(QStringLiteral("@JJ@"), GetFundCaption());
        shown.Caption.replace(QStringLiteral("@ZH@"), GetCombiCaption());
    }
    grid->setColumns(columns);
}

/// `directions` is the frame's, filled at each InitFrame.
TListFrameDescription description(const QHash<QString, QString>* directions) {
    // The constructor passes the address of the hash before DoInit has filled it, so building the
    // description may store the pointer but must not look anything up through it.
    return {
        .name = QStringLiteral("BackFeeSetFrameForm"),
        .listSQL = listSQL(),
        .checkSQL = checkSQL(),
        .table = DescribeTable(QStringLiteral("TFEE"), kKeys, kValues),
        .columns = listColumns(),
        .checkColumns = checkColumns(),
        .fieldTexts = feeTexts(directions),
        .dialogs = TemplateDialogs<TBackFeeEditForm, TBackFeeQueryForm>(),
        .caption = QStringLiteral("费用设置"),
        .orderBy = QStringLiteral(
            " order by l_fund_id,vc_seat_id,vc_stockholder_id, c_fee_type,vc_inter_code,c_stock_type,c_market_no"),
        .reviewParameter = 30107,
        .logKind = 5,
        .titleLayoutMenu = true,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TBackFeeSetFrameForm)

TBackFeeSetFrameForm::TBackFeeSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description(&m_directions)),
      btnDengTong(NewBarButton(tbrExtraBtn, QStringLiteral("btnDengTong"), QStringLiteral(" 等同 (&T)"))),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral(" 导入(&I)"))) {
    connect(btnDengTong, &QToolButton::clicked, this, reported([this] { btnDengTongClick(); }));
    connect(btnImport, &QToolButton::clicked, this, reported([this] { btnImportClick(); }));
    // Ties the visibility of btnDengTong to the page shown; the handler runs on a change of page
    // only.
    connect(pgClient, &QTabWidget::currentChanged, this, &TBackFeeSetFrameForm::pgClientChangeOwn);
}

// The base runs first, and the statements are extended afterwards. The direction names come last
// and reach the grid texts through the pointer given to them at construction.
void TBackFeeSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    const QString org = FeeOperatorOrg();
    // An operator of the head company, "0", keeps both statements unrestricted and sees the
    // settings of all companies.
    if (org != u"0") {
        // The review list is limited to the operator's company too, so that no other company's entry is approved.
        const QString condition = QStringLiteral(" and T.l_org_id = ") + ColumnLiteral(false, org);
        for (TQMQuery* dataSet : {queryInfo, queryChkInfo}) {
            // The statement is read before Clear empties it. The condition can simply be added at
            // the end because both statements finish inside their where clause; an order by placed
            // in listSQL or checkSQL would break this, so the sort order is given separately in
            // the description.
            const QString text = dataSet->SqlText() + condition;
            dataSet->SQL().Clear();
            dataSet->SQL().Add(text);
        }
    }
    const QString menu = MenuCodeOf(params);
    // Extra right "1" of the menu allows editing and "2" checking. Both extra buttons change
    // settings, so they follow the editing right.
    CanEdit = HaveExtraRight(menu, QStringLiteral("1"));
    CanCheck = HaveExtraRight(menu, QStringLiteral("2"));
    btnDengTong->setEnabled(CanEdit);
    btnImport->setEnabled(CanEdit);
    showCaptionWords(dbgridEhInfo);
    showCaptionWords(dbgridEhChkInfo);
    // Emptied first, so that a repeated DoInit leaves no names behind that the table no longer
    // has. The SQL builds the key as market, '|' and direction, the very form the direction text
    // asks for; the two must stay alike.
    m_directions.clear();
    for (const auto& [key, name] : SelectPairs(QStringLiteral(
             "select c_market_no||'|'||c_entrust_direction, vc_direction_name from tentrustdirection"))) {
        m_directions.insert(key, name);
    }
}

void TBackFeeSetFrameForm::pgClientChangeOwn() {
    // The button shows on the first page only, while the import button stays visible on every
    // page.
    btnDengTong->setVisible(pgClient->currentIndex() == 0);
}

void TBackFeeSetFrameForm::DoAfterQuery() {
    if (ListMode == u"1") {
        fillFeeCurrencies();
    }
}

// Works out the currency of each row from its inner code, kind and market and writes it into the
// row. Rows with the same three values share one lookup: 500 rows with 4 different combinations
// call FeeCurrency 4 times.
void TBackFeeSetFrameForm::fillFeeCurrencies() {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    QHash<QString, QString> found;
    // The walk moves the current row, so its number is kept and set again at the end. The controls
    // are switched off meanwhile, so that the grid does not follow every step.
    const int position = queryInfo->RecNo();
    queryInfo->DisableControls();
    queryInfo->First();
    while (!queryInfo->Eof()) {
        const QString code = queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString();
        const QString kind = queryInfo->FieldByName(QStringLiteral("L_KIND_NO"))->AsString();
        const QString market = queryInfo->FieldByName(QStringLiteral("C_MARKET_NO"))->AsString();
        const QString key = code + u'|' + kind + u'|' + market;
        // Asking whether the key exists, rather than whether its value is filled, also remembers
        // an empty currency and so avoids reading it again for each such row.
        if (!found.contains(key)) {
            found.insert(key, FeeCurrency(code, kind, market));
        }
        queryInfo->Edit();
        queryInfo->FieldByName(QStringLiteral("VC_FEE_CURRENCY_NO"))->setAsString(found.value(key));
        queryInfo->Post();
        queryInfo->Next();
    }
    // The row is restored before the controls are switched on, so the grid comes back on the row
    // that was current before.
    queryInfo->setRecNo(position);
    queryInfo->EnableControls();
}

// Picks the query whose current row describes the change: the review list when review is on,
// otherwise the fee list. The notice is read from whichever row is current at that moment.
TQMQuery* TBackFeeSetFrameForm::noticeDataSet() const {
    return ReviewOn ? queryChkInfo : queryInfo;
}

void TBackFeeSetFrameForm::DoAfterAdd(const QString& keyText) {
    // Without review the notice is built from the key text of the added setting, so it does not
    // depend on which row of the list is current. The number after the text tells the kind of
    // change: 1 for an addition, 2 for a deletion, 3 for a modification and 0 for an import.
    SysSendMsg(ReviewOn ? FeeRowNotice(queryChkInfo) : FeeKeyNotice(keyText), 1);
}

void TBackFeeSetFrameForm::DoAfterModify(const QString&) {
    // The key text passed in is left unused; the values come from the current row instead.
    SysSendMsg(FeeRowNotice(noticeDataSet()), 3);
}

void TBackFeeSetFrameForm::DoAfterDelete() {
    SysSendMsg(FeeRowNotice(noticeDataSet()), 2);
}

void TBackFeeSetFrameForm::btnDengTongClick() {
    TFrmBackFeeSame dialog;
    // The list is read again only after the dialog was accepted; a cancelled dialog leaves the
    // grid and its current row alone.
    if (dialog.ShowModal() == QDialog::Accepted) {
        RefreshQuery();
    }
}

void TBackFeeSetFrameForm::btnImportClick() {
    // The right is tested here as well as on the button, so a call that does not come from a click
    // is held to it too.
    if (!CanEdit) {
        return;
    }
    const TImportLaunch launch{btnImport, QStringLiteral("费用信息导入出错:"), QStringLiteral("数据导入初始化失败")};
    if (LaunchImportParser(
            m_import, [this] { return new TFuturesFeeInfoImport(this); }, launch)) {
        // An import is not tied to a single row, so the notice is the bare table name without key
        // values. It is sent, and the list read again, only when the launch reports success.
        SysSendMsg(QStringLiteral("TFEE"), 0);
        RefreshQuery();
    }
}
