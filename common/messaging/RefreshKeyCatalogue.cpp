// The key layouts of the table-refresh notification: what this module and the refresh services share.
#include "common/messaging/RefreshKeyCatalogue.h"

#include <algorithm>

namespace {

/// A table whose key row is key1, key2 ... in column order.
TKeyPacketTable plain(const char* name, std::vector<const char*> columns) {
    // Counted before the move below, which takes the columns out of the parameter. Every column is
    // a key here: tseat has two columns and gets the count 2, with an empty list of derived
    // columns.
    const int keys = int(columns.size());
    return {name, std::move(columns), keys, {}};
}

/// inter code, market, report code: key1, then key2 and key3 when both are given, else looked up from key1.
TKeyPacketTable security(const char* name, bool shortText) {
    // The count 1 covers vc_inter_code alone; the other two columns can be derived from it. The
    // pair {1, true} says that the inter code is key 1 and that both a market and a report code
    // belong to it.
    return {name, {"vc_inter_code", "c_market_no", "vc_report_code"}, 1, {{1, true}}, 2, shortText};
}

// Linear search shared by the three catalogues; Entry needs only a `name`. The comparison is
// case-sensitive, so the caller has to bring the name in the letter case of that catalogue.
template <typename Entry> const Entry* findByName(const std::vector<Entry>& entries, const QString& name) {
    const auto it = std::find_if(entries.cbegin(), entries.cend(),
                                 [&name](const Entry& entry) { return name == QLatin1String(entry.name); });
    // Points into the catalogue itself, so nothing is to be freed. The pointer stays usable
    // because the vectors searched are constant statics that do not change after they are built.
    return it == entries.cend() ? nullptr : &*it;
}

// Short forms for the column lists below. There the kind follows the column prefix: l_ columns are
// Int, en_ columns are Num, c_ and vc_ columns are Text.
constexpr TKeyKind T = TKeyKind::Text;
constexpr TKeyKind I = TKeyKind::Int;
constexpr TKeyKind N = TKeyKind::Num;

} // namespace

// Names are in lower case. The order of columns is part of the contract with the services, since
// key1, key2 and so on are matched to columns by position: swapping two columns swaps the meaning
// of the keys without any error here.
const std::vector<TKeyPacketTable>& KeyPacketTables() {
    // Built once, on the first call, by a lambda that runs in place. The lambda is needed because
    // two entries get a flag that their helper does not set.
    static const std::vector<TKeyPacketTable> tables = [] {
        TKeyPacketTable stockInfo = security("tstockinfo", true);
        // Has to be set before the list below is built, because the list takes a copy of the
        // entry; a later change to this variable would not reach the catalogue.
        stockInfo.buySaleUnitForm = true;
        TKeyPacketTable opFundRight =
            plain("topfundright", {"l_operator_no", "l_fund_id", "l_asset_id", "l_basecombi_id", "l_role_id"});
        opFundRight.async = true;
        // In entries written out in full, the number after the columns counts the leading columns
        // that are keys, and each pair names the 1-based position of an inter code among them. The
        // columns after the keys belong to those codes: market and report code for true, report
        // code alone for false. So tfuturedepositratio has 4 keys, the inter code third, and 4 + 2
        // = 6 columns; toptiondepositset has 6 keys, the inter code fourth, and 6 + 1 = 7 columns.
        // tfuturearbitrageinfo has two codes, at 3 and 4, hence 4 + 2 + 2 = 8 columns, in the
        // order of the pairs.
        return std::vector<TKeyPacketTable>{
            plain("tfundinfo", {"l_fund_id"}),
            plain("tasset", {"l_asset_id"}),
            plain("tcombi", {"l_combi_id"}),
            plain("tassetfcset", {"l_fund_id", "l_asset_id", "c_fc_type"}),
            plain("tstockholder", {"c_market_no", "vc_stockholder_id"}),
            plain("tentruststockholder",
                  {"l_fund_id", "l_asset_id", "l_basecombi_id", "c_market_no", "vc_stockholder_id"}),
            plain("tseat", {"vc_seat_id", "c_market_no"}),
            plain("ttradeseat", {"l_fund_id", "l_basecombi_id", "vc_seat_id", "c_market_no"}),
            plain("tmarkettradeday", {"vc_tradeday_type", "l_date"}),
            plain("toperator", {"l_operator_no"}),
            opFundRight,
            plain("tbroker", {"vc_broker_no"}),
            plain("tsecuritiesbranch", {"l_serial_no"}),
            plain("tmarketinfo", {"c_market_no"}),
            stockInfo,
            security("tbondproperty", true),
            plain("tbonddetailproperty", {"c_tax_type", "c_plan_type", "c_stock_type"}),
            security("tfuturesinfo", true),
            {"toptionproperty", {"vc_inter_code", "c_market_no", "vc_report_code"}, 1, {{1, true}}},
            plain("tetfbasicinfo", {"c_market_no", "vc_report_code", "c_exec_type"}),
            plain("tetfstocklistinfo", {"c_market_no", "vc_report_code", "vc_stock_code", "c_exec_type"}),
            {"thgratio",
             {"vc_inter_code", "c_parameter_type", "c_market_no", "vc_report_code"},
             2,
             {{1, true}},
             2,
             true},
            {"tfuturedepositratio",
             {"vc_broker_no", "vc_stockholder_id", "vc_inter_code", "l_asset_id", "c_market_no", "vc_report_code"},
             4,
             {{3, true}}},
            {"toptiondepositset",
             {"c_market_no", "vc_stockholder_id", "vc_seat_id", "vc_inter_code", "vc_target_type", "vc_stock_type",
              "vc_report_code"},
             6,
             {{4, false}}},
            plain("tissuer", {"l_issuer_id"}),
            plain("tfundinfoex", {"l_fund_id"}),
            plain("torganizationinfo", {"l_org_id"}),
            {"trzrqstock", {"l_valid_date", "vc_inter_code", "c_market_no", "vc_report_code"}, 2, {{2, true}}},
            plain("tfeeshsz", {"l_fee_id"}),
            plain("tfeedetailshsz", {"l_fee_id", "c_calc_type", "en_min_range", "en_max_range"}),
            plain("tcontainfee", {"l_company_id", "l_fund_id", "l_asset_id", "c_market_no", "c_contain_fee"}),
            plain("tfeeqh", {"l_fee_id"}),
            plain("tfeedetailqh", {"l_fee_id", "c_calc_type", "en_min_range", "en_max_range"}),
            plain("tdepartmentinfo", {"l_dept_id"}),
            {"trzrqstockset",
             {"vc_broker_no", "l_securities_branch", "vc_capital_account", "vc_inter_code", "c_type", "c_market_no",
              "vc_report_code"},
             5,
             {{4, true}}},
            plain("tsecuritiesbranchex", {"l_serial_no", "c_market_no"}),
            {"tbondrate", {"vc_inter_code", "l_rate_begin_date", "c_market_no", "vc_report_code"}, 2, {{1, true}}},
            {"tfuturearbitrageinfo",
             {"l_date", "c_type", "vc_fir_intercode", "vc_sec_intercode", "firstcode_marketno", "firstcode_reportcode",
              "secondcode_marketno", "secondcode_reportcode"},
             4,
             {{3, true}, {4, true}},
             4,
             true},
            plain("tsysparameter", {"l_serial_no"}),
            plain("tcorpactioninfo", {"l_corpaction_group_no", "l_intergroup_no", "l_modify_no"}),
            plain("ttraderival", {"l_rival_id"}),
            plain("trzrqconfig", {"vc_broker_no", "vc_capital_account"}),
            plain("tcurrencyrate", {"l_date", "l_set_no", "vc_currency_source", "vc_currency_target"}),
            plain("tinterestrate", {"l_rate_no"}),
            plain("tselfbankaccount", {"l_account_id"}),
            plain("tbankaccount", {"c_busin_class", "vc_id", "vc_account", "l_org_id"}),
            security("tloffundparam", false),
            plain("torgsysparameter", {"l_serial_no", "l_org_id"}),
            plain("tdeptsysparameter", {"l_serial_no", "l_dept_id"}),
            plain("tbankinfo", {"l_bank_no"}),
            plain("tfuturekind", {"l_kind_no"}),
            plain("tpriceinterval", {"c_market_no", "c_stock_type", "en_price_min", "en_price_max", "vc_currency_no",
                                     "l_kind_no", "vc_option_type"}),
            plain("tyybzjzhxx", {"l_branch_no", "vc_capital_account"}),
            plain("taccountgroup", {"l_group_id"}),
            plain("tgroupfundcombi", {"l_group_id", "l_fund_id", "l_asset_id", "l_basecombi_id"}),
            plain("topgrouptyperight", {"l_role_id", "l_operator_no", "c_group_type"}),
            plain("tfeesetproperty", {"l_set_id"}),
            plain("tcontainfeeset", {"l_set_id", "c_market_no", "c_contain_fee"}),
            plain("tfeeseths", {"l_set_id", "l_fee_id"}),
            plain("tfeesetqh", {"l_set_id", "l_fee_id"}),
            plain("tfeesetyh", {"l_set_id", "l_fee_id"}),
            plain("tfeesetmavu", {"l_set_id", "l_fee_id"}),
            plain("tfeedetailseths", {"l_set_id", "l_fee_id", "c_calc_type", "en_min_range", "en_max_range"}),
            plain("tfeedetailsetqh", {"l_set_id", "l_fee_id", "c_calc_type", "en_min_range", "en_max_range"}),
            plain("tfeedetailsetyh", {"l_set_id", "l_fee_id", "c_calc_type", "en_min_range", "en_max_range"}),
            plain("tfeedetailsetmavu", {"l_set_id", "l_fee_id", "c_calc_type", "en_min_range", "en_max_range"}),
            plain("tentrustapproveset", {"l_fund_id"}),
            plain("tautoriskperimission", {"l_serial_no"}),
            plain("tzjsbzjzhcl", {"c_market_no", "arbit_code", "entrust_bs"}),
            plain("tuserstate", {"l_login_id", "l_operator_no"}),
            plain("ttadealconfig", {"l_tadeal_serialno"}),
        };
    }();
    return tables;
}

// Tables described by column and value kind instead of a key count. No table is in both this
// catalogue and the key packet one, so a name found in one is not found in the other.
const std::vector<TRowSelectTable>& RowSelectTables() {
    // Column order counts here as well, because KeyWordOrders refers to some of these tables by
    // position. tfee is the widest entry with 18 columns and the only one that uses the Num kind,
    // for en_min and en_max.
    static const std::vector<TRowSelectTable> tables{
        {"tstocktype", {{"c_market_no", T}, {"c_stock_type", T}}},
        {"tentrustdirection", {{"c_market_no", T}, {"c_entrust_direction", T}}},
        {"tentrustdirectiondetail", {{"c_entrust_direction", T}, {"c_market_no", T}, {"c_price_type", T}}},
        {"tfee",
         {{"l_fund_id", I},
          {"vc_seat_id", T},
          {"vc_stockholder_id", T},
          {"c_fee_type", T},
          {"vc_inter_code", T},
          {"c_stock_type", T},
          {"c_market_no", T},
          {"c_busin_class", T},
          {"c_entrust_direction", T},
          {"c_stock_count", T},
          {"en_min", N},
          {"en_max", N},
          {"vc_broker_no", T},
          {"c_launch_flag", T},
          {"c_dma", T},
          {"l_kind_no", I},
          {"c_close_direction", T},
          {"vc_target_type", T}}},
        {"tholdingdetail", {{"l_date", I}, {"l_detail_id", I}}},
        {"tassetday", {{"l_asset_id", I}, {"vc_currency_no", T}}},
        {"tunitstock", {{"l_unit_id", I}}},
        {"ttradetypes", {{"l_serial_id", I}}},
        {"tdimensionlayer", {{"l_dimlayer_id", I}}},
        {"ttradestock", {{"l_serial_id", I}, {"vc_inter_code", T}}},
        {"triskopenset", {{"l_serial_no", I}}},
        {"triskopensetvalue", {{"l_serial_no", I}, {"vc_layer_value", T}}},
        {"tsysparameter_d", {{"l_serial_no", I}, {"l_org_id", I}}},
        {"toutbusinessconfig", {{"l_busin_flag", I}, {"c_market_no", T}, {"c_busin_class", T}}},
        {"toptradeinfo", {{"l_operator_no", I}}},
        {"tbusinessdealconfig",
         {{"c_market_no", T},
          {"c_stock_type", T},
          {"c_entrust_direction", T},
          {"l_dimension_id", I},
          {"c_clear_speed", T}}},
        {"tcurrencyinfo", {{"vc_currency_no", T}}},
        {"tetfbasicinfoserver", {{"l_date", I}, {"l_fund_id", I}}},
        {"ttmfbasicinfoserver", {{"l_date", I}, {"l_fund_id", I}}},
        {"tetfstocklistinfoserver", {{"l_date", I}, {"l_fund_id", I}, {"vc_inter_code", T}}},
        {"tlocalcurrencyloginset", {{"l_operator_no", I}, {"l_bank_id", I}}},
    };
    return tables;
}

// A list of names only, in upper case, unlike the two catalogues above. It does not mirror them:
// TRISKDEFINE is listed here without a column layout above, and tbroker has a layout but is not
// listed here. A name found here therefore does not promise that a Find function returns an entry.
const std::vector<const char*>& KeyRefreshTables() {
    // The elements are plain C strings, so comparing two of them with == compares addresses; wrap
    // them in QLatin1String or a similar type to compare the text.
    static const std::vector<const char*> tables{
        "TASSET",
        "TUSERSTATE",
        "TORGANIZATIONINFO",
        "TFUNDINFO",
        "TSYSPARAMETER",
        "TASSETFCSET",
        "TCOMBI",
        "TPRICEINTERVAL",
        "TCURRENCYRATE",
        "TTRADERIVAL",
        "TSECURITIESBRANCH",
        "TSECURITIESBRANCHEX",
        "TOPTRADEINFO",
        "TSTOCKINFO",
        "TFUTURESINFO",
        "TCURRENCYINFO",
        "TMARKETINFO",
        "TSTOCKTYPE",
        "TFUTUREKIND",
        "TENTRUSTDIRECTION",
        "TENTRUSTDIRECTIONDETAIL",
        "TOUTBUSINESSCONFIG",
        "THGRATIO",
        "TSTOCKHOLDER",
        "TSEAT",
        "TMARKETTRADEDAY",
        "TBUSINESSDEALCONFIG",
        "TENTRUSTSTOCKHOLDER",
        "TTRADESEAT",
        "TFUTUREDEPOSITRATIO",
        "TOPERATOR",
        "TOPFUNDRIGHT",
        "TOPMENURIGHTS",
        "TOPROLERIGHTS",
        "TRISKDEFINE",
        "TRISKRELATION",
        "TBONDPROPERTY",
        "TRISKCONTROL",
        "TRISKCONTROLPARAM",
        "TFUTUREARBITRAGEINFO",
        "TETFBASICINFO",
        "TETFBASICINFOSERVER",
        "TTMFBASICINFOSERVER",
        "TETFSTOCKLISTINFOSERVER",
        "TLOCALCURRENCYLOGINSET",
        "TOPTIONPROPERTY",
        "TFUTUREARIBITRAGECUSTOM",
        "TOPTIONDEPOSITSET",
        "TWHENISUSEDINFO",
        "TAUTORISKPERIMISSION",
        "TFEESHSZ",
        "TFEEDETAILSHSZ",
        "TFEEQH",
        "TFEEDETAILQH",
        "TFEEYH",
        "TFEEDETAILYH",
        "TFEEMAVU",
        "TFEEDETAILMAVU",
        "TTRADECENTERFUND",
        "TORGSYSPARAMETER",
        "TDEPTSYSPARAMETER",
        "TLOFFUNDPARAM",
        "TENTRUSTFEE",
        "TFEESETHS",
        "TFEEDETAILSETHS",
        "TCONTAINFEESET",
        "TENTRUSTAPPROVESET",
    };
    return tables;
}

// Holds the key order for a few tables, with names in upper case. The numbers are key positions
// counted from 1, and each list has as many of them as its table has keys in the catalogues above,
// so a new key column there needs a new number here.
const std::vector<TKeyWordOrder>& KeyWordOrders() {
    // {2, 1} swaps two keys: TSTOCKTYPE has c_market_no and c_stock_type as columns 1 and 2, and
    // its order puts the second first. TBUSINESSDEALCONFIG swaps its first two and keeps the other
    // three in place. TFUTUREDEPOSITRATIO lists its 4 keys in their natural order, without the 2
    // derived columns.
    static const std::vector<TKeyWordOrder> orders{
        {"TSTOCKTYPE", {2, 1}},
        {"TENTRUSTDIRECTION", {2, 1}},
        {"TSTOCKHOLDER", {2, 1}},
        {"TETFBASICINFOSERVER", {2, 1}},
        {"TBUSINESSDEALCONFIG", {2, 1, 3, 4, 5}},
        {"TFUTUREDEPOSITRATIO", {1, 2, 3, 4}},
    };
    return orders;
}

// Expects a lower-case name and returns null for an unknown table, so the result has to be checked
// before use. "TASSET" is not found although "tasset" is.
const TKeyPacketTable* FindKeyPacketTable(const QString& lowerName) {
    return findByName(KeyPacketTables(), lowerName);
}

// Same lower-case rule and null result as for the key packet tables.
const TRowSelectTable* FindRowSelectTable(const QString& lowerName) {
    return findByName(RowSelectTables(), lowerName);
}

// Takes the name in upper case, unlike the two lookups above, so a name prepared for those has to
// be converted first. Null means that no order is recorded, which holds for most tables.
const TKeyWordOrder* FindKeyWordOrder(const QString& upperName) {
    return findByName(KeyWordOrders(), upperName);
}
