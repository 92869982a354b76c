/*
 * Describes the list frame of the foreign option contracts as data: the select, the saved fields,
 * the grid columns, the texts shown for codes and the two dialogs. description() gathers these
 * parts into one TListFrameDescription, and the constructor passes it to TForeignContractFrame, so
 * the frame needs no methods of its own here. When a cell shows a code, the text function
 * registered under its field name turns it into a name. The functions made by cachedLookup ask the
 * database once per code and then answer from memory.
 */
#include "basedata/derivatives/contracts/OptionInfoSetFrame.h"

#include <memory>

#include <QHash>

#include "basedata/derivatives/contracts/ForeignContractTexts.h"
#include "basedata/derivatives/contracts/OptionInfoEdit.h"
#include "basedata/derivatives/contracts/OptionInfoQuery.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/QuotedStr.h"

namespace {

// The outer joins (+) keep a contract in the list even when it or its underlying has no row in
// TSTOCKINFO; the market or the underlying's report code is then empty. The join to TFUTUREKIND is
// an inner one, so a contract whose kind is not in that table does not appear. The input and check
// flags are constant texts, not stored values.
const char* const kListSQL =
    "select A.*,K.VC_KIND_NAME,D.VC_REPORT_CODE VC_TARGET_REPORT,C.C_MARKET_NO,'正常' vc_input_flag,'正常' "
    "vc_check_flag from TMAVUOPTIONPROPERTY A, TSTOCKINFO C, TFUTUREKIND K, TSTOCKINFO D where A.VC_INTER_CODE = "
    "C.VC_INTER_CODE(+) and A.L_KIND_NO = K.L_KIND_NO and A.VC_TARGET_CODE = D.VC_INTER_CODE(+)";

// The fields besides the key. VC_INTER_CODE is absent because description() names it separately as
// the key, and the joined columns such as C_MARKET_NO are absent because they belong to other
// tables.
const QStringList kSavedFields = {QStringLiteral("L_DATE"),
                                  QStringLiteral("VC_TARGET_CODE"),
                                  QStringLiteral("VC_TARGET_TYPE"),
                                  QStringLiteral("C_OPTION_TYPE"),
                                  QStringLiteral("L_KIND_NO"),
                                  QStringLiteral("VC_MONTH"),
                                  QStringLiteral("C_WARRANT_TYPE"),
                                  QStringLiteral("L_MULTIPLIER_UNIT"),
                                  QStringLiteral("EN_EXERCISE_PRICE"),
                                  QStringLiteral("L_START_DATE"),
                                  QStringLiteral("L_END_DATE"),
                                  QStringLiteral("L_EXERCISE_DATE"),
                                  QStringLiteral("L_EXPIRE_DATE"),
                                  QStringLiteral("L_BEGIN_TRADE_TIME"),
                                  QStringLiteral("L_END_TRADE_TIME"),
                                  QStringLiteral("EN_YESTERDAY_CLOSE_PRICE"),
                                  QStringLiteral("EN_YESTERDAY_SETTLE_PRICE"),
                                  QStringLiteral("EN_SETTLE_PRICE"),
                                  QStringLiteral("EN_PRICE_INTERVAL"),
                                  QStringLiteral("VC_CURRENCY_NO"),
                                  QStringLiteral("VC_MARGIN_CURRENCY_NO"),
                                  QStringLiteral("VC_FEE_CURRENCY_NO"),
                                  QStringLiteral("EN_MINTRADE_AMOUNT"),
                                  QStringLiteral("L_MARKET_BUY_MAX"),
                                  QStringLiteral("L_MARKET_SALE_MAX"),
                                  QStringLiteral("L_BUY_MAX"),
                                  QStringLiteral("L_SALE_MAX")};

/// The name a select gives for a cell's code, read once per code (a grid draws its cells again and again).
TFieldText cachedLookup(std::function<QString(const QString&)> select) {
    // The hash is held by a shared pointer because the returned function object can be copied: the
    // copies then share one cache, and the hash lives as long as the last of them. It also lets
    // the lambda insert without being mutable.
    auto names = std::make_shared<QHash<QString, QString>>();
    return [names, select = std::move(select)](const QString& code, const TRowField&) {
        // An empty code gives an empty text without a query.
        if (code.isEmpty()) {
            return QString();
        }
        const auto found = names->constFind(code);
        if (found != names->constEnd()) {
            return *found;
        }
        const QString name = ExecuteSQL(select(code)).toString();
        // An empty name is stored too, so a code without a name is also asked for only once. A
        // name changed in the database does not show until a new function, with a new hash, is
        // made.
        names->insert(code, name);
        return name;
    };
}

// Each call makes its own cache, so the same item code in two dictionaries cannot get the other's
// name.
TFieldText dictionaryName(int dictionary) {
    return cachedLookup([dictionary](const QString& code) {
        return QStringLiteral("select d.vc_item_name from tdictionary d where  d.l_dictionary_no=") +
               QString::number(dictionary) + QStringLiteral(" and d.c_lemma_item=") + QuotedStr(code);
    });
}

QList<TColumnEh> optionColumns() {
    // The date is a column of the grid but is not shown; it is also one of the saved fields.
    const TColumnEh date = GridColumn(u"L_DATE", "L_DATE", 90).hidden();
    return {date,
            GridColumn(u"交易市场", "C_MARKET_NO", 90),
            GridColumn(u"合约代码", "VC_INTER_CODE", 90),
            GridColumn(u"合约名称", "VC_KIND_NAME", 120),
            GridColumn(u"合约月份", "VC_MONTH", 70),
            GridColumn(u"标的物代码", "VC_TARGET_CODE", 90),
            GridColumn(u"标的物名称", "VC_TARGET_REPORT", 90),
            GridColumn(u"行权方式", "C_OPTION_TYPE", 70),
            GridColumn(u"合约类别", "C_WARRANT_TYPE", 70),
            GridColumn(u"行权价", "EN_EXERCISE_PRICE", 90),
            GridColumn(u"最小买卖单位", "EN_MINTRADE_AMOUNT", 90),
            GridColumn(u"最小价差", "EN_PRICE_INTERVAL", 90),
            GridColumn(u"合约今结算价", "EN_SETTLE_PRICE", 90),
            GridColumn(u"合约前收盘价", "EN_YESTERDAY_CLOSE_PRICE", 90),
            GridColumn(u"合约前结算价", "EN_YESTERDAY_SETTLE_PRICE", 90),
            GridColumn(u"开始交易时间", "L_BEGIN_TRADE_TIME", 90),
            GridColumn(u"限价最大买入数量", "L_BUY_MAX", 110),
            GridColumn(u"最后交易日", "L_END_DATE", 90),
            GridColumn(u"结束交易时间", "L_END_TRADE_TIME", 90),
            GridColumn(u"行权日", "L_EXERCISE_DATE", 90),
            GridColumn(u"行权到期日", "L_EXPIRE_DATE", 90),
            GridColumn(u"期权品种", "L_KIND_NO", 110),
            GridColumn(u"市价最大买入数量", "L_MARKET_BUY_MAX", 110),
            GridColumn(u"市价最大卖出数量", "L_MARKET_SALE_MAX", 110),
            GridColumn(u"合约乘数", "L_MULTIPLIER_UNIT", 70),
            GridColumn(u"限价最大卖出数量", "L_SALE_MAX", 110),
            GridColumn(u"首交易日", "L_START_DATE", 90),
            GridColumn(u"合约币种", "VC_CURRENCY_NO", 90),
            GridColumn(u"费用币种", "VC_FEE_CURRENCY_NO", 90),
            GridColumn(u"合约保证金币种", "VC_MARGIN_CURRENCY_NO", 90),
            GridColumn(u"标的券类型", "VC_TARGET_TYPE", 80)};
}

// Maps a field name, written here in lower case, to the function that turns its stored code into
// the displayed text. A field that is not in the map has no such function, so a new coded column
// needs an entry here as well as in optionColumns.
TFieldTexts optionTexts() {
    TFieldTexts texts{{QStringLiteral("c_market_no"), MarketNameText()},
                      {QStringLiteral("vc_inter_code"), CachedStockText(false)},
                      {QStringLiteral("vc_month"), MonthText()},
                      {QStringLiteral("vc_target_code"), CachedStockText(false)},
                      {QStringLiteral("c_option_type"), dictionaryName(11017)},
                      {QStringLiteral("c_warrant_type"), dictionaryName(11015)},
                      {QStringLiteral("l_end_trade_time"), TimeText()},
                      {QStringLiteral("l_kind_no"), cachedLookup([](const QString& kind) {
                           // The code goes into the SQL as a number rather than a quoted text.
                           // Text that is not a number becomes 0, so nothing but digits and a sign
                           // can reach the statement.
                           return QStringLiteral("select vc_kind_name from tfuturekind  where  l_kind_no= ") +
                                  QString::number(kind.toLongLong());
                       })}};
    for (const char* date : {"l_end_date", "l_exercise_date", "l_expire_date", "l_start_date"}) {
        texts.insert(QString::fromLatin1(date), DateText());
    }
    for (const char* currency : {"vc_currency_no", "vc_fee_currency_no", "vc_margin_currency_no"}) {
        texts.insert(QString::fromLatin1(currency), CurrencyNameText());
    }
    return texts;
}

// Builds a fresh description at each call, and with it new lookup caches, so two frames do not
// share cached names.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmOptionInfoSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TMAVUOPTIONPROPERTY"), {QStringLiteral("VC_INTER_CODE")}, kSavedFields),
        .columns = optionColumns(),
        .fieldTexts = optionTexts(),
        .dialogs = TemplateDialogs<TOptionInfoEditForm, TOptionInfoQueryForm>(),
        .caption = QStringLiteral("境外期权信息维护"),
        .orderBy = QStringLiteral(" order by vc_inter_code "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TOptionInfoSetFrameForm)

TOptionInfoSetFrameForm::TOptionInfoSetFrameForm(QWidget* owner) : TForeignContractFrame(owner, description()) {}
