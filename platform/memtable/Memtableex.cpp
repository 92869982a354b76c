/*
 * Defines the cached tables and the lookups on them. Most are a TableLayout passed to CachedTable,
 * which derives from it the select for the whole table, the hash key of a row and the condition
 * that reloads a single row after a refresh message. TSystemInfo and TOpConfigure sit directly on
 * CachedData with loaders of their own, because one is a single row and the other depends on the
 * login operator. Nothing is queried on construction: the first read loads, and later reads share
 * the result until a refresh. SetOpConfigure goes the other way, writing to the database first and
 * then announcing the change.
 */
#include "platform/memtable/Memtableex.h"

#include <algorithm>
#include <utility>

#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/memtable/Query.h"
#include "platform/memtable/RefreshTabmem.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"

using mavu::memtable::Columns;
using mavu::memtable::TableLayout;

namespace {

// Serves both selectList and readRow, so the columns asked for and the fields filled can't drift
// apart. The member vc_login_oper is missing here because GetSystemInfo fills it from the session.
const Columns<RSystemInfo> kSystemInfoColumns = {
    {"l_init_date", &RSystemInfo::l_init_date},
    {"l_lastinit_date", &RSystemInfo::l_lastinit_date},
    {"c_initializtion_flag", &RSystemInfo::c_initializtion_flag},
    {"vc_version", &RSystemInfo::vc_version},
    {"en_time_zone", &RSystemInfo::en_time_zone},
};

// The where clauses use l_role_id and l_operator_no, but they are not read into the row: within
// the loaded set they are the same for all rows.
const Columns<ROpConfigure> kOpConfigureColumns = {
    {"vc_key_no1", &ROpConfigure::vc_key_no1},
    {"vc_key_no2", &ROpConfigure::vc_key_no2},
    {"vc_key_value", &ROpConfigure::vc_key_value},
    {"c_key_status", &ROpConfigure::c_key_status},
};

/// The login operator's own row under two keys (role -1).
const QString kOpConfigureRow =
    QStringLiteral("l_role_id = -1 and l_operator_no = :op and vc_key_no1 = :key1 and vc_key_no2 = :key2");

} // namespace

// Bound as Shared, so a change of login operator does not reload the row. An empty table leaves
// `info` as constructed, and that counts as loaded: it is not queried again until the cache is
// invalidated.
TSystemInfo::TSystemInfo()
    : CachedData(
          [](int) {
              RSystemInfo info;
              bool first = true;
              mavu::memtable::selectRows(
                  QStringLiteral("select %1 from tsysteminfo").arg(mavu::memtable::selectList(kSystemInfoColumns)), {},
                  [&](const TQmDataSet& record) {
                      // std::exchange returns the old value and stores false, so the first record
                      // is taken and later ones are passed over. The select has no order, so with
                      // several rows the database decides which comes first.
                      if (std::exchange(first, false)) {
                          info = mavu::memtable::readRow(record, kSystemInfoColumns);
                      }
                  });
              return info;
          },
          Shared) {}

RSystemInfo TSystemInfo::GetSystemInfo() const {
    RSystemInfo info = read([](const RSystemInfo& cached) { return cached; });
    // Set on the copy after the read, not in the loader. The cached row is shared across
    // operators, and a number stored in it would stay behind when another operator logs in.
    info.vc_login_oper = GetLoginOper();
    return info;
}

QString TSystemInfo::GetLoginOper() const {
    return QString::number(mavu::Session::operatorNo());
}

// The key column and the key function must name the same field: the first builds the condition
// "l_serial_no = :k1" for a reload, the second files the row under its hash key. If they differed,
// a reloaded row would land under another key than the one removed.
TSysParameter::TSysParameter()
    : CachedTable(TableLayout<int, RSysParameter>{"tsysparameter",
                                                  {{"l_serial_no", &RSysParameter::l_serial_no},
                                                   {"vc_value", &RSysParameter::vc_value},
                                                   {"c_org_flag", &RSysParameter::c_org_flag},
                                                   {"vc_describe", &RSysParameter::vc_describe}},
                                                  {QStringLiteral("l_serial_no")},
                                                  [](const RSysParameter& row) { return row.l_serial_no; }}) {}

QString TSysParameter::GetValue(int number, const QString& defaultText) const {
    const RSysParameter row = find(number);
    // A missing number gives the empty row, recognized here by serial number 0. The test is on the
    // key and not on the value, so a parameter stored with an empty value returns that empty value
    // and not the default.
    return row.l_serial_no == 0 ? defaultText : row.vc_value;
}

// Keyed by parameter and organization together, so one parameter can have a row for several
// organizations. A refresh with the fields "12|3" is too short to carry a type in front of two
// keys and is read as the key (12, 3).
TSysParameter_D::TSysParameter_D()
    : CachedTable(TableLayout<std::pair<int, int>, RSysParameter_D>{
          "tsysparameter_d",
          {{"l_serial_no", &RSysParameter_D::l_serial_no},
           {"l_org_id", &RSysParameter_D::l_org_id},
           {"vc_value", &RSysParameter_D::vc_value}},
          {QStringLiteral("l_serial_no"), QStringLiteral("l_org_id")},
          [](const RSysParameter_D& row) { return std::pair(row.l_serial_no, row.l_org_id); }}) {}

// Refresh fields "3|25" can mean a change of type 3 to fund 25, or a key packet that begins with
// 3. Both rows, 25 and 3, are selected again; the extra reload changes nothing if fund 3 is
// unchanged. The fields "25" alone reload just fund 25.
TFundInfo::TFundInfo()
    : CachedTable(TableLayout<int, RFundInfo>{"tfundinfo",
                                              {{"l_fund_id", &RFundInfo::l_fund_id},
                                               {"vc_fund_code", &RFundInfo::vc_fund_code},
                                               {"vc_fund_name", &RFundInfo::vc_fund_name},
                                               {"vc_fund_caption", &RFundInfo::vc_fund_caption},
                                               {"c_fund_type", &RFundInfo::c_fund_type},
                                               {"c_fund_status", &RFundInfo::c_fund_status},
                                               {"vc_permit_market", &RFundInfo::vc_permit_market},
                                               {"vc_currency_no", &RFundInfo::vc_currency_no},
                                               {"c_multi_currency", &RFundInfo::c_multi_currency},
                                               {"l_business_date", &RFundInfo::l_business_date},
                                               {"l_liquidate_date", &RFundInfo::l_liquidate_date},
                                               {"c_gx_cash_linked", &RFundInfo::c_gx_cash_linked},
                                               {"l_org_id", &RFundInfo::l_org_id},
                                               {"l_dept_id", &RFundInfo::l_dept_id},
                                               {"c_invest_type", &RFundInfo::c_invest_type},
                                               {"c_futures_invest_type", &RFundInfo::c_futures_invest_type},
                                               {"l_default_asset", &RFundInfo::l_default_asset},
                                               {"l_default_combi", &RFundInfo::l_default_combi},
                                               {"c_asset_share", &RFundInfo::c_asset_share},
                                               {"c_net_adjust", &RFundInfo::c_net_adjust},
                                               {"c_invest_direction", &RFundInfo::c_invest_direction}},
                                              {QStringLiteral("l_fund_id")},
                                              [](const RFundInfo& row) { return row.l_fund_id; }}) {}

// The key is an int, so refresh text must parse as a number. With "3|abc" one of the two readings
// fails to parse, and the whole table is dropped and loaded again at the next read instead of a
// row being left stale.
TAsset::TAsset()
    : CachedTable(TableLayout<int, RAsset>{"tasset",
                                           {{"l_asset_id", &RAsset::l_asset_id},
                                            {"l_fund_id", &RAsset::l_fund_id},
                                            {"vc_asset_no", &RAsset::vc_asset_no},
                                            {"vc_asset_name", &RAsset::vc_asset_name},
                                            {"c_asset_status", &RAsset::c_asset_status},
                                            {"l_account_id", &RAsset::l_account_id},
                                            {"c_invest_area", &RAsset::c_invest_area}},
                                           {QStringLiteral("l_asset_id")},
                                           [](const RAsset& row) { return row.l_asset_id; }}) {}

// l_fund_id and l_asset_id are plain columns and not part of the key. find takes a combi id; the
// rows of one fund or asset have to be picked out of GetList.
TCombi::TCombi()
    : CachedTable(TableLayout<int, RCombi>{"tcombi",
                                           {{"l_combi_id", &RCombi::l_combi_id},
                                            {"l_fund_id", &RCombi::l_fund_id},
                                            {"l_asset_id", &RCombi::l_asset_id},
                                            {"vc_combi_no", &RCombi::vc_combi_no},
                                            {"vc_combi_name", &RCombi::vc_combi_name},
                                            {"c_combi_status", &RCombi::c_combi_status},
                                            {"c_combi_class", &RCombi::c_combi_class},
                                            {"c_invest_type", &RCombi::c_invest_type},
                                            {"c_futures_invest_type", &RCombi::c_futures_invest_type},
                                            {"vc_stocktype_right", &RCombi::vc_stocktype_right},
                                            {"vc_entrdire_right", &RCombi::vc_entrdire_right},
                                            {"vc_permit_market", &RCombi::vc_permit_market}},
                                           {QStringLiteral("l_combi_id")},
                                           [](const RCombi& row) { return row.l_combi_id; }}) {}

// The condition comes from the rights object that the fund table holds, so this method reads no
// asset rows. It differs from the TCombi method of the same name only in the layer it passes, and
// a change to how rights are applied belongs in limitSQL, where both meet.
QString TAsset::GetRightLimitSQL(const QString& column, const QString& right) const {
    return FundInfo().rights().limitSQL(column, right, mavu::memtable::RightLayer::Asset);
}

QString TCombi::GetRightLimitSQL(const QString& column, const QString& right) const {
    return FundInfo().rights().limitSQL(column, right, mavu::memtable::RightLayer::Combi);
}

// Text keys are taken from a refresh message exactly as they stand, while int keys are trimmed
// first. A code with an extra blank is therefore another key: the reload would neither remove nor
// replace the row cached under the plain code.
TStockInfo::TStockInfo()
    : CachedTable(TableLayout<QString, RStockInfo>{"tstockinfo",
                                                   {{"vc_inter_code", &RStockInfo::vc_inter_code},
                                                    {"c_market_no", &RStockInfo::c_market_no},
                                                    {"vc_report_code", &RStockInfo::vc_report_code},
                                                    {"vc_stock_name", &RStockInfo::vc_stock_name},
                                                    {"c_stock_type", &RStockInfo::c_stock_type},
                                                    {"c_asset_class", &RStockInfo::c_asset_class},
                                                    {"vc_currency_no", &RStockInfo::vc_currency_no},
                                                    {"vc_trade_currency_no", &RStockInfo::vc_trade_currency_no},
                                                    {"vc_assign_code", &RStockInfo::vc_assign_code},
                                                    {"vc_asset_relative_code", &RStockInfo::vc_asset_relative_code},
                                                    {"l_buy_unit", &RStockInfo::l_buy_unit},
                                                    {"l_sale_unit", &RStockInfo::l_sale_unit},
                                                    {"l_amount_per_hand", &RStockInfo::l_amount_per_hand},
                                                    {"en_face_values", &RStockInfo::en_face_values},
                                                    {"vc_ric_code", &RStockInfo::vc_ric_code},
                                                    {"vc_bloomberg_code", &RStockInfo::vc_bloomberg_code},
                                                    {"vc_cusip_code", &RStockInfo::vc_cusip_code},
                                                    {"vc_sedol_code", &RStockInfo::vc_sedol_code},
                                                    {"vc_international_code", &RStockInfo::vc_international_code},
                                                    {"vc_busin_classes", &RStockInfo::vc_busin_classes}},
                                                   {QStringLiteral("vc_inter_code")},
                                                   [](const RStockInfo& row) { return row.vc_inter_code; }}) {}

void TStockInfo::refresh(const QStringList& fields) {
    // Tested before the base class sees the fields, because a lone "refreshbuysaleunit" would pass
    // there as a stock code: one row of that name would be looked up and the cached units would
    // stay old. The word may stand in any field and in any case, and it drops the whole table.
    if (fields.contains(QStringLiteral("refreshbuysaleunit"), Qt::CaseInsensitive)) {
        invalidate();
        return;
    }
    CachedTable::refresh(fields);
}

// A stock type is identified only together with its market. Refresh fields "3|1|2" are read as
// type 3 with key ("1", "2") and also as the key packet ("3", "1"), so both rows are reloaded.
TStockType::TStockType()
    : CachedTable(TableLayout<std::pair<QString, QString>, RStockType>{
          "tstocktype",
          {{"c_market_no", &RStockType::c_market_no},
           {"c_stock_type", &RStockType::c_stock_type},
           {"vc_stocktype_name", &RStockType::vc_stocktype_name},
           {"c_asset_class", &RStockType::c_asset_class},
           {"l_buy_unit", &RStockType::l_buy_unit},
           {"l_sale_unit", &RStockType::l_sale_unit},
           {"l_amount_per_hand", &RStockType::l_amount_per_hand},
           {"c_hand_flag", &RStockType::c_hand_flag},
           {"c_unit_rule", &RStockType::c_unit_rule},
           {"en_unit_value", &RStockType::en_unit_value},
           {"en_face_values", &RStockType::en_face_values},
           {"c_default_price", &RStockType::c_default_price},
           {"vc_invest_types", &RStockType::vc_invest_types},
           {"c_unit_item", &RStockType::c_unit_item}},
          {QStringLiteral("c_market_no"), QStringLiteral("c_stock_type")},
          [](const RStockType& row) { return std::pair(row.c_market_no, row.c_stock_type); }}) {}

// The market number is text, so GetList puts the markets in text order, with "10" before "2". Code
// that needs numeric order must sort for itself.
TMarketInfo::TMarketInfo()
    : CachedTable(TableLayout<QString, RMarketInfo>{"tmarketinfo",
                                                    {{"c_market_no", &RMarketInfo::c_market_no},
                                                     {"vc_market_name", &RMarketInfo::vc_market_name},
                                                     {"vc_market_char", &RMarketInfo::vc_market_char},
                                                     {"vc_country_no", &RMarketInfo::vc_country_no},
                                                     {"vc_currency_no", &RMarketInfo::vc_currency_no},
                                                     {"c_currency_single", &RMarketInfo::c_currency_single},
                                                     {"vc_tradeday_type", &RMarketInfo::vc_tradeday_type},
                                                     {"en_time_zone", &RMarketInfo::en_time_zone},
                                                     {"l_morning_open_time", &RMarketInfo::l_morning_open_time},
                                                     {"l_morning_close_time", &RMarketInfo::l_morning_close_time},
                                                     {"l_afternoon_open_time", &RMarketInfo::l_afternoon_open_time},
                                                     {"l_afternoon_close_time", &RMarketInfo::l_afternoon_close_time},
                                                     {"l_night_open_time", &RMarketInfo::l_night_open_time},
                                                     {"l_night_close_time", &RMarketInfo::l_night_close_time},
                                                     {"l_last_trade_date", &RMarketInfo::l_last_trade_date},
                                                     {"l_next_trade_date", &RMarketInfo::l_next_trade_date}},
                                                    {QStringLiteral("c_market_no")},
                                                    [](const RMarketInfo& row) { return row.c_market_no; }}) {}

// Holds the rows of all operators and not just the one logged in, which is why it can be shared
// and survives a change of login. The settings of a single operator are kept in TOpConfigure.
TOperator::TOperator()
    : CachedTable(TableLayout<int, ROperator>{"toperator",
                                              {{"l_operator_no", &ROperator::l_operator_no},
                                               {"vc_operator_name", &ROperator::vc_operator_name},
                                               {"vc_operator_no", &ROperator::vc_operator_no},
                                               {"c_operator_status", &ROperator::c_operator_status},
                                               {"vc_manage_right", &ROperator::vc_manage_right},
                                               {"c_stockcode_type", &ROperator::c_stockcode_type},
                                               {"l_org_id", &ROperator::l_org_id},
                                               {"l_dept_id", &ROperator::l_dept_id},
                                               {"vc_teller_code", &ROperator::vc_teller_code},
                                               {"vc_fund_def_rights", &ROperator::vc_fund_def_rights},
                                               {"c_carightaddbyf", &ROperator::c_carightaddbyf}},
                                              {QStringLiteral("l_operator_no")},
                                              [](const ROperator& row) { return row.l_operator_no; }}) {}

// A deletion needs no code of its own. For the fields "2|7" the reload removes row 7 and selects
// it again; as the database no longer returns it, the row stays out of the cache.
TOrganizationInfo::TOrganizationInfo()
    : CachedTable(TableLayout<int, ROrganizationInfo>{"torganizationinfo",
                                                      {{"l_org_id", &ROrganizationInfo::l_org_id},
                                                       {"vc_org_code", &ROrganizationInfo::vc_org_code},
                                                       {"vc_org_shortname", &ROrganizationInfo::vc_org_shortname},
                                                       {"c_status", &ROrganizationInfo::c_status}},
                                                      {QStringLiteral("l_org_id")},
                                                      [](const ROrganizationInfo& row) { return row.l_org_id; }}) {}

// The select has no condition on c_status, so departments are cached whatever their status.
// Callers that want certain ones must test the field themselves.
TDepartmentInfo::TDepartmentInfo()
    : CachedTable(TableLayout<int, RDepartmentInfo>{"tdepartmentinfo",
                                                    {{"l_dept_id", &RDepartmentInfo::l_dept_id},
                                                     {"l_org_id", &RDepartmentInfo::l_org_id},
                                                     {"vc_dept_shortname", &RDepartmentInfo::vc_dept_shortname},
                                                     {"c_status", &RDepartmentInfo::c_status}},
                                                    {QStringLiteral("l_dept_id")},
                                                    [](const RDepartmentInfo& row) { return row.l_dept_id; }}) {}

// The order of the pair matters beyond lookup: GetList sorts by dictionary number first and by
// item second, and GetDicList takes its item order from that.
TDictionary::TDictionary()
    : CachedTable(TableLayout<std::pair<int, QString>, RDictionary>{
          "tdictionary",
          {{"l_dictionary_no", &RDictionary::l_dictionary_no},
           {"c_lemma_item", &RDictionary::c_lemma_item},
           {"vc_item_name", &RDictionary::vc_item_name},
           {"c_allow_edit", &RDictionary::c_allow_edit}},
          {QStringLiteral("l_dictionary_no"), QStringLiteral("c_lemma_item")},
          [](const RDictionary& row) { return std::pair(row.l_dictionary_no, row.c_lemma_item); }}) {}

QString TDictionary::GetDicName(int dictionary, const QString& item) const {
    // An unknown dictionary or item gives the empty row and so an empty name. The result can't be
    // told apart from an entry whose stored name is empty.
    return find(std::pair(dictionary, item)).vc_item_name;
}

QStringList TDictionary::GetDicList(int dictionary) const {
    QStringList items;
    // Works on a sorted copy of the complete dictionary table, so the lock is already released
    // while the items are built. Items are text: "1", "10" and "2" come out in that order, as in
    // "10|name". An unknown dictionary gives an empty list.
    for (const RDictionary& row : GetList()) {
        if (row.l_dictionary_no == dictionary) {
            items.append(row.c_lemma_item + u'|' + row.vc_item_name);
        }
    }
    return items;
}

// The rows come from tcombibaseparam, a table whose name does not match the class. The key is
// l_param_id, so finding a model by its vc_model_code means going through GetList.
TCombiModel::TCombiModel()
    : CachedTable(TableLayout<int, RCombiModel>{"tcombibaseparam",
                                                {{"l_param_id", &RCombiModel::l_param_id},
                                                 {"vc_model_code", &RCombiModel::vc_model_code},
                                                 {"vc_model_name", &RCombiModel::vc_model_name},
                                                 {"l_fund_id", &RCombiModel::l_fund_id},
                                                 {"c_combi_class", &RCombiModel::c_combi_class},
                                                 {"c_invest_type", &RCombiModel::c_invest_type}},
                                                {QStringLiteral("l_param_id")},
                                                [](const RCombiModel& row) { return row.l_param_id; }}) {}

// Keyed by the number l_kind_no alone, although rows also carry a market and a kind code. A lookup
// by those two has to search GetList, and nothing here ensures that it finds a single row.
TFutureKind::TFutureKind()
    : CachedTable(TableLayout<int, RFutureKind>{"tfuturekind",
                                                {{"l_kind_no", &RFutureKind::l_kind_no},
                                                 {"c_market_no", &RFutureKind::c_market_no},
                                                 {"vc_kind_code", &RFutureKind::vc_kind_code},
                                                 {"vc_kind_name", &RFutureKind::vc_kind_name},
                                                 {"l_multiplicator", &RFutureKind::l_multiplicator},
                                                 {"vc_trade_month", &RFutureKind::vc_trade_month},
                                                 {"c_kind_status", &RFutureKind::c_kind_status},
                                                 {"c_type", &RFutureKind::c_type},
                                                 {"vc_datecalc_type", &RFutureKind::vc_datecalc_type},
                                                 {"c_stock_type", &RFutureKind::c_stock_type}},
                                                {QStringLiteral("l_kind_no")},
                                                [](const RFutureKind& row) { return row.l_kind_no; }}) {}

// The fields "USD" are read as a key packet and reload that one currency with "vc_currency_no =
// :k1". With "3|USD" a currency "3" is looked up as well, which adds nothing when there is none.
TCurrencyInfo::TCurrencyInfo()
    : CachedTable(
          TableLayout<QString, RCurrencyInfo>{"tcurrencyinfo",
                                              {{"vc_currency_no", &RCurrencyInfo::vc_currency_no},
                                               {"vc_currency_name", &RCurrencyInfo::vc_currency_name},
                                               {"vc_currency_unit", &RCurrencyInfo::vc_currency_unit},
                                               {"vc_currency_sign", &RCurrencyInfo::vc_currency_sign},
                                               {"l_precision", &RCurrencyInfo::l_precision},
                                               {"c_use_flag", &RCurrencyInfo::c_use_flag},
                                               {"vc_direct_target_currency", &RCurrencyInfo::vc_direct_target_currency},
                                               {"vc_main_currency", &RCurrencyInfo::vc_main_currency},
                                               {"en_exchange_unit", &RCurrencyInfo::en_exchange_unit},
                                               {"c_ismain_currency", &RCurrencyInfo::c_ismain_currency}},
                                              {QStringLiteral("vc_currency_no")},
                                              [](const RCurrencyInfo& row) { return row.vc_currency_no; }}) {}

// The key columns and the pair from the key function must keep the same order, id first and market
// second. A reload binds the first part of the pair to the first column; with one side swapped it
// would compare ids with markets and the row would drop out of the cache.
TStockHolder::TStockHolder()
    : CachedTable(TableLayout<std::pair<QString, QString>, RStockHolder>{
          "tstockholder",
          {{"vc_stockholder_id", &RStockHolder::vc_stockholder_id},
           {"c_market_no", &RStockHolder::c_market_no},
           {"vc_stockholder_name", &RStockHolder::vc_stockholder_name},
           {"vc_fund_ids", &RStockHolder::vc_fund_ids},
           {"c_stockholder_type", &RStockHolder::c_stockholder_type},
           {"vc_bind_seat", &RStockHolder::vc_bind_seat}},
          {QStringLiteral("vc_stockholder_id"), QStringLiteral("c_market_no")},
          [](const RStockHolder& row) { return std::pair(row.vc_stockholder_id, row.c_market_no); }}) {}

// The key is the number l_bank_no. The similarly named vc_bank_no is a text column of the row and
// can't be passed to find.
TBankInfo::TBankInfo()
    : CachedTable(TableLayout<int, RBankInfo>{"tbankinfo",
                                              {{"l_bank_no", &RBankInfo::l_bank_no},
                                               {"vc_bank_name", &RBankInfo::vc_bank_name},
                                               {"vc_bank_no", &RBankInfo::vc_bank_no}},
                                              {QStringLiteral("l_bank_no")},
                                              [](const RBankInfo& row) { return row.l_bank_no; }}) {}

// Like the other tables with an int key, find returns the empty row for an unknown id, so callers
// must check a field to know whether the rival exists.
TTradeRivalInfo::TTradeRivalInfo()
    : CachedTable(TableLayout<int, RTradeRival>{"ttraderival",
                                                {{"l_rival_id", &RTradeRival::l_rival_id},
                                                 {"vc_rival_code", &RTradeRival::vc_rival_code},
                                                 {"vc_name", &RTradeRival::vc_name}},
                                                {QStringLiteral("l_rival_id")},
                                                [](const RTradeRival& row) { return row.l_rival_id; }}) {}

// Bound per operator: a read compares the session's operator with the one the data was loaded for
// and loads again when they differ, so one operator's settings are not served to the next. It
// inherits the plain refresh, which ignores the message fields and drops all settings.
TOpConfigure::TOpConfigure()
    : CachedData(
          [](int operatorNo) {
              QHash<std::pair<QString, QString>, ROpConfigure> settings;
              // Without a login operator the set is empty and no query is made. That empty set is
              // cached under the same number and is replaced at the first read after a login.
              if (operatorNo <= 0) {
                  return settings;
              }
              mavu::memtable::selectRows(
                  QStringLiteral("select %1 from topconfigure where l_role_id = -1 and l_operator_no = :op")
                      .arg(mavu::memtable::selectList(kOpConfigureColumns)),
                  {{QStringLiteral("op"), operatorNo}}, [&](const TQmDataSet& record) {
                      const ROpConfigure row = mavu::memtable::readRow(record, kOpConfigureColumns);
                      // insert replaces an entry with the same two keys, so if the table held
                      // duplicates the row read last would win.
                      settings.insert(std::pair(row.vc_key_no1, row.vc_key_no2), row);
                  });
              return settings;
          },
          PerOperator) {}

// Gives an empty text both for a setting that was never saved and for one saved as empty. Callers
// that must tell the two apart use the overload with `missing`.
QString TOpConfigure::GetOpConfigure(const QString& key1, const QString& key2) const {
    return read([&](const QHash<std::pair<QString, QString>, ROpConfigure>& settings) {
        return settings.value(std::pair(key1, key2)).vc_key_value;
    });
}

QString TOpConfigure::GetOpConfigure(const QString& key1, const QString& key2, const QString& missing) const {
    return read([&](const QHash<std::pair<QString, QString>, ROpConfigure>& settings) {
        // Looks for the entry itself instead of testing its value, so a stored empty value is
        // returned as it is and `missing` stands for an absent row alone.
        const auto found = settings.constFind(std::pair(key1, key2));
        return found == settings.constEnd() ? missing : found->vc_key_value;
    });
}

// Saves one setting for the login operator, whether or not its row exists. The insert adds the row
// when it is missing and does nothing otherwise; the update then sets value and status in both
// cases. The block commits, or on an error rolls back and raises it again. It therefore also ends
// any transaction already open on the same database session, and must not be called in the middle
// of one.
void TOpConfigure::SetOpConfigure(const QString& key1, const QString& key2, const QString& value, int flag) {
    const int operatorNo = mavu::Session::operatorNo();
    // Checked before anything is written: rows are saved under the operator's number, and the
    // loader reads nothing for numbers of 0 or less, so such a row could never be read back.
    if (operatorNo <= 0) {
        throw MavuError(QStringLiteral("没有登录操作员,不能保存个人配置"));
    }
    // The row first, each bind once in it (a server types a text bind by its one use), then the change: a change
    // that found no row because another host's was not yet committed would be lost.
    static const std::string save =
        "begin insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value, "
        "c_key_status) select -1, n.o, n.k1, n.k2, n.v, n.s from (select :op o, :key1 k1, :key2 k2, "
        ":value v, :status s from dual) n where not exists (select 1 from topconfigure c "
        "where c.l_role_id = -1 and c.l_operator_no = n.o and c.vc_key_no1 = n.k1 and c.vc_key_no2 = n.k2); "
        "update topconfigure set vc_key_value = :value, c_key_status = :status where " +
        kOpConfigureRow.toStdString() + "; commit; exception when others then rollback; raise; end;";
    // The five names must match the placeholders in the block. They occur in the insert and again
    // in the update, partly through kOpConfigureRow, so a renamed placeholder has to be changed in
    // all of these places.
    mavu::sql::Binds binds;
    binds.set("op", mavu::sql::Value::integer(operatorNo));
    binds.set("key1", mavu::sql::textValue(key1));
    binds.set("key2", mavu::sql::textValue(key2));
    binds.set("value", mavu::sql::textValue(value));
    // The status is bound as text, like c_key_status is read: flag 1 is stored as "1".
    binds.set("status", mavu::sql::textValue(QString::number(flag)));
    mavu::memtable::executeMakingRow(mavu::memtable::moduleDatabase(), save, binds);
    // Sent after the block has committed. Announced earlier, a reload could still read the old
    // value and keep it in the cache. Type 0 asks for the whole table, and the cache is not
    // patched with the new value here.
    RefreshTabmem(QStringLiteral("topconfigure|0|"));
}

// Lists the funds on which the login operator's rights, taken from m_rights and not from the fund
// rows, satisfy `right`. Ids are ordered as numbers: funds 3 and 12 named A and B give "3|A;12|B"
// with separator ";". If no fund qualifies the result is empty.
QString TFundInfo::GetFundIdNameList(const QString& right, const QString& separator) const {
    std::vector<RFundInfo> funds = GetList();
    std::sort(funds.begin(), funds.end(),
              [](const RFundInfo& a, const RFundInfo& b) { return a.l_fund_id < b.l_fund_id; });
    QStringList items;
    for (const RFundInfo& fund : funds) {
        if (mavu::memtable::holdsRights(m_rights.rightsOf(fund.l_fund_id), right)) {
            items.append(QString::number(fund.l_fund_id) + u'|' + fund.vc_fund_name);
        }
    }
    return items.join(separator);
}

// Selects by organization and status and does not look at rights, unlike the overload with
// `right`. The two are told apart by the number of arguments alone, so leaving one out silently
// calls the other.
QString TFundInfo::GetFundIdNameList(const QString& org, const QString& statuses, const QString& separator) const {
    std::vector<RFundInfo> funds = GetList();
    std::sort(funds.begin(), funds.end(),
              [](const RFundInfo& a, const RFundInfo& b) { return a.l_fund_id < b.l_fund_id; });
    QStringList items;
    for (const RFundInfo& fund : funds) {
        // An `org` of "0" admits all organizations. Otherwise the id is compared as text, so "7"
        // matches organization 7 but "07" does not. `statuses` is searched as one text: "12"
        // admits funds with status "1" and funds with status "2".
        if ((org == u"0" || QString::number(fund.l_org_id) == org) && statuses.contains(fund.c_fund_status)) {
            items.append(QString::number(fund.l_fund_id) + u'|' + fund.vc_fund_name);
        }
    }
    return items.join(separator);
}
