/*
 * Builds the columns of the fund list and the functions that turn a stored value into the text of
 * its cell. The columns follow the first table of the fund's SQL parameters, so a field added
 * there appears in the list without a change here. Columns carry upper-case field names, while the
 * display functions are keyed by the same names in lower case. Some codes are replaced by a
 * separate name column, and others keep their column and get their text from a display function.
 * The selects behind the bank, organisation and department names run while the functions are being
 * built, not when a cell is drawn.
 */
#include "basedata/funds/fund/FundInfoSetFrameGrid.h"

#include <QHash>
#include <QLocale>

#include "basedata/funds/fund/FundInfoEdit.h"
#include "basedata/funds/fund/FundInfoTable.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/CheckGridColumns.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/PickerLists.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The captions of the list that differ from the dialog's.
const std::pair<const char*, const char*> kCaptions[] = {
    {"L_DEFAULT_ASSET", "资产单元"},
    {"L_DEFAULT_COMBI", "@ZH@"},
    {"C_VALUE_CLASS", "市值计算类型"},
    {"C_OUT_BOND_TYPE", "银行间债券估值"},
    {"C_LIQUIDATE_ALONE", "清算模式"},
    {"L_LIQUIDATE_TIME", "清算时点"},
    {"C_FROZEN_DAY_TYPE", "备付金冻结方式"},
    {"C_TASETTLE_TYPE", "TA申购赎回款交收金额方式"},
    {"C_INVEST_DIRECTION", "投资方向"},
    {"C_MARKET_TYPE", "投资区域"},
    {"VC_PROVINCECODE", "托管行账户省份"},
    {"L_TADEAL_SERIALNO", "TA接口数据处理模式"},
    {"EN_FUTURE_STOPLOSS_RATIO", "期货止损比例(%)"},
    {"EN_NAVTOSUB_RATIO", "日初净值转应收比例(‰)"},
    {"C_EXCHANGE_NET_TYPE", "交易所净价交易债券估值类型"},
    {"C_FADEAL_STATE", "财务处理状态"},
};

/// The names shown for code columns, each after its code column.
const std::pair<const char*, std::pair<const char*, const char*>> kNames[] = {
    {"VC_CURRENCY_NO", {"CURRENCYNAME", "本币币种"}},
    {"VC_COLLECT_CURRENCY_NO", {"COLLECTCURRENCYNAME", "募集币种"}},
    {"C_CHANGE_METHOD", {"METHODNAME", "财务代码转换方法"}},
    {"VC_CITY", {"VC_CITYNAME", "托管账户城市"}},
    {"L_BEENTRUST_NO", {"BEENTRUSTNAME", "受托人"}},
};

// The list's own caption wins, then the dialog's, and a field with neither is headed by its raw
// name, so a new field is still visible. The comparison is case-sensitive, so the entries of
// kCaptions must be spelt exactly as the table's fields.
QString captionOf(const QString& field) {
    for (const auto& [column, caption] : kCaptions) {
        if (field == QLatin1String(column)) {
            return QString::fromUtf8(caption);
        }
    }
    const QString caption = FundFieldCaption(field);
    return caption.isEmpty() ? field : caption;
}

TColumnEh columnOf(const QString& field, const QString& caption, bool visible = true) {
    // The placeholders are resolved here, at each call, because the caption tables are constants
    // and the words for fund and combi come from functions. L_DEFAULT_COMBI, whose caption is just
    // "@ZH@", is headed by whatever GetCombiCaption returns.
    const QString shown = QString(caption)
                              .replace(QStringLiteral("@JJ@"), GetFundCaption())
                              .replace(QStringLiteral("@ZH@"), GetCombiCaption());
    return GridColumn(shown, field, 90).visible(visible);
}

// Each entry is "code|text", as in "1|已导入". Only "@JJ@" is replaced here; "@ZH@" would stay in the
// text as it is.
TFieldText items(std::initializer_list<const char*> list) {
    QStringList texts;
    for (const char* item : list) {
        texts.append(QString::fromUtf8(item).replace(QStringLiteral("@JJ@"), GetFundCaption()));
    }
    return ItemText(texts);
}

/// The name of a code among the rows of a select, read once.
TFieldText namesOf(const QString& select) {
    // The select must give the code first and the name second. If a code comes twice, the later
    // row's name stays.
    QHash<QString, QString> names;
    for (const auto& [code, name] : SelectPairs(select)) {
        names.insert(code, name);
    }
    // The hash is captured by value, so the returned function stays valid after this one ends. It
    // keeps the names as they were when read, and a code not among them shows as empty text.
    return [names](const QString& text, const TRowField&) { return names.value(text.trimmed()); };
}

// Multiplies a numeric text for display; empty or non-numeric text gives an empty cell, not 0.
// Grouped output has thousands separators and two decimals: "1234567.5" with factor 1 becomes
// "1,234,567.50". Ungrouped output uses QString::number's default six significant digits: "0.15"
// with factor 100 becomes "15", and "0.1234567" becomes "12.3457".
QString scaled(const QString& text, double factor, bool grouped) {
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    if (!numeric) {
        return QString();
    }
    return grouped ? QLocale(QLocale::English).toString(value * factor, 'f', 2) : QString::number(value * factor);
}

} // namespace

QList<TColumnEh> FundListColumns(bool review) {
    // Fields named here get no column at all, unlike L_THIRDPARTY_FUNDID below, which gets a
    // hidden one. C_FADEAL_STATE is dropped under review only, so its caption serves the ordinary
    // list.
    QStringList left = {QStringLiteral("C_FALOAD_STATE"), QStringLiteral("C_SYNONYM_FLAG")};
    if (review) {
        left << QStringLiteral("C_FADEAL_STATE");
    }
    QList<TColumnEh> list;
    // The parameters are held in a local so that the field list stays alive for the whole loop.
    // The first table must exist, as first() on an empty list is undefined.
    const TSQLParams tables = FundInfoSQLParams();
    for (const TSQLField& field : tables.first().AllFields) {
        const QString name = field.Field;
        if (!left.contains(name)) {
            bool named = false;
            // A code listed in kNames gives way to its name column at the same position: VC_CITY
            // yields a column on VC_CITYNAME and none on VC_CITY.
            for (const auto& [code, shown] : kNames) {
                if (name == QLatin1String(code)) {
                    list.append(columnOf(QString::fromLatin1(shown.first), QString::fromUtf8(shown.second)));
                    named = true;
                }
            }
            if (!named) {
                list.append(columnOf(name, captionOf(name), name != u"L_THIRDPARTY_FUNDID"));
            }
        }
    }
    list.append(columnOf(QStringLiteral("VC_INPUT_FLAG"), QStringLiteral("操作类型")));
    list.append(columnOf(QStringLiteral("VC_CHECK_FLAG"), QStringLiteral("复核状态")));
    if (review) {
        // Only the date fields are named; both time fields are passed as null.
        list += CheckEntryColumns({.InputDate = "L_INPUT_DATE",
                                   .InputTime = nullptr,
                                   .CheckDate = "L_CHECK_DATE",
                                   .CheckTime = nullptr,
                                   .Width = 90});
    }
    return list;
}

// Each call runs the three selects again, so a renamed bank or department shows only through a
// newly built set. Keys must be lower case like the ones already here.
TFieldTexts FundDisplayTexts() {
    TFieldTexts texts = {
        {QStringLiteral("c_faload_state"), items({"0|未导入", "1|已导入"})},
        {QStringLiteral("c_liquidate_alone"),
         items({"0|国内市场清算", "1|独立清算", "2|分仓清算", "3|统一和分@JJ@清算"})},
        {QStringLiteral("c_groupfa"), YesNoText()},
        {QStringLiteral("c_use_loose_balance"), YesNoText()},
        {QStringLiteral("c_future_liquidate_alone"), items({"0|统一清算", "2|分仓清算"})},
        {QStringLiteral("c_futures_invest_type"), items({"a|投机", "b|套保", "c|套利"})},
        {QStringLiteral("c_frozen_byasset"), YesNoText()},
        {QStringLiteral("c_exchange_net_type"), items({"0|净价", "1|净价+利息税"})},
        {QStringLiteral("l_default_asset"),
         [](const QString& text, const TRowField&) {
             // A failed toInt returns 0, so the flag is needed to tell an empty text from a stored
             // 0: the empty one looks up asset -1, not asset 0.
             bool numeric = false;
             const int asset = text.toInt(&numeric);
             return AssetA(numeric ? asset : -1).vc_asset_name;
         }},
        {QStringLiteral("l_default_combi"),
         [](const QString& text, const TRowField&) { return CombiA(text.toInt()).vc_combi_name; }},
        {QStringLiteral("l_approval_operator_no"),
         [](const QString& text, const TRowField&) {
             // Without the blank test an empty text would convert to 0 and look up operator 0.
             return text.trimmed().isEmpty() ? QString() : OperatorA(text.toInt()).vc_operator_name;
         }},
        {QStringLiteral("vc_permit_etfs"),
         [](const QString& text, const TRowField&) {
             // Codes whose lookup gives no name are skipped, so three codes with one unknown show
             // two names, joined by a comma.
             QStringList names;
             for (const QString& code : splitCodes(text)) {
                 if (const QString name = StockInfoA(code).vc_stock_name; !name.isEmpty()) {
                     names.append(name);
                 }
             }
             return names.join(u',');
         }},
        {QStringLiteral("l_tadeal_serialno"),
         [](const QString& text, const TRowField& row) {
             // The number only decides whether the cell is blank; the text comes from
             // VC_CONFIG_CAPTION of the same row, which the list's query therefore has to supply.
             return text.trimmed().isEmpty() ? QString() : row(QStringLiteral("VC_CONFIG_CAPTION"));
         }},
        {QStringLiteral("en_future_stoploss_ratio"),
         [](const QString& text, const TRowField&) { return scaled(text, 100, false); }},
        {QStringLiteral("en_navtosub_ratio"),
         [](const QString& text, const TRowField&) {
             // The stored ratio is shown per thousand, to match the ‰ in the caption: "0.0015"
             // becomes "1.50".
             return IsValidFloat(text) ? scaled(text, 1000, true) : QString();
         }},
        {QStringLiteral("en_fund_share"), [](const QString& text, const TRowField&) { return scaled(text, 1, true); }},
    };
    // The banks, companies and departments are not cached: their names are read once.
    const TFieldText banks = namesOf(QStringLiteral("select l_bank_no, vc_bank_name from tbankinfo"));
    // Both custodian fields share one function, so the bank select runs once for the two.
    texts.insert(QStringLiteral("l_local_custodian"), banks);
    texts.insert(QStringLiteral("l_foreign_custodian"), banks);
    texts.insert(QStringLiteral("l_org_id"),
                 namesOf(QStringLiteral("select l_org_id, vc_org_shortname from torganizationinfo")));
    texts.insert(QStringLiteral("l_dept_id"),
                 namesOf(QStringLiteral("select l_dept_id, vc_dept_name from tdepartmentinfo")));
    const std::pair<const char*, int> dictionaries[] = {
        {"c_fund_type", 40001},        {"c_fund_status", 40002},    {"c_check_type", 40009},
        {"c_value_class", 40004},      {"c_interest_class", 40003}, {"c_account_type", 10083},
        {"c_invest_direction", 60025}, {"c_invest_type", 40351},    {"c_bondaccount_type", 60044},
        {"vc_provincecode", 60050},    {"l_set_no", 60052},         {"c_rz_type", 60618},
        {"c_tax_type", 60069},         {"c_trade_type", 60125},     {"c_fa_precision_mode", 60668}};
    for (const auto& [field, dictionary] : dictionaries) {
        texts.insert(QString::fromLatin1(field), DictionaryText(dictionary));
    }
    // The coded columns the dialog chooses from a list of its own show the dialog's texts.
    for (const char* field :
         {"c_out_bond_type",  "c_accountant_type", "c_need_fa",         "c_multi_currency",    "c_cash_addup",
          "c_calculate_type", "c_tax_flag",        "c_long_stop_type",  "c_frozen_day_type",   "c_bond_risk_value",
          "c_tasettle_type",  "c_bond_risk_cost",  "c_market_type",     "c_etf_value_type",    "c_bond_stop_type",
          "c_gx_cash_linked", "c_zzd_type",        "c_inactive_type",   "c_zq_gzms",           "c_commision_mode",
          "c_hgzcfkjs_mode",  "c_ggtgzjgxs_mode",  "c_class_bond_type", "c_exchange_abs_type", "c_bank_abs_type"}) {
        // The dialog's items are passed on as they come, without the "@JJ@" replacement that
        // items() makes.
        texts.insert(QString::fromLatin1(field), ItemText(FundFieldItems(QString::fromLatin1(field))));
    }
    return texts;
}
