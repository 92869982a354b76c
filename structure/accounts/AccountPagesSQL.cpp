#include "structure/accounts/AccountPagesSQL.h"

#include "platform/base/QuotedStr.h"

namespace {

const QString kBlockTail = QStringLiteral(" commit; exception when others then rollback; raise; end;");

QString number(const QString& id) {
    return QString::number(id.trimmed().toLongLong());
}

QString holderCondition(const QString& accountId, const QString& marketNo, const QString& stockholderId) {
    return QStringLiteral(" where L_ACCOUNT_ID=") + number(accountId) + QStringLiteral(" and C_MARKET_NO=") +
           QuotedStr(marketNo) + QStringLiteral(" and VC_STOCKHOLDER_ID=") + QuotedStr(stockholderId);
}

} // namespace

QString FundAccountsSQL(const QString& fundId) {
    return QStringLiteral("select a.l_account_id, a.l_fund_id, a.vc_account_name, a.c_account_status, "
                          "b.vc_branch_name, a.vc_capital_account, a.vc_stocktype_right, a.vc_permit_market, "
                          "a.vc_permit_busin_class, a.vc_remarks, a.c_distribution, a.l_securities_branch "
                          "from taccount a, tsecuritiesbranch b where b.l_serial_no (+) = a.l_securities_branch "
                          "and a.l_fund_id = ") +
           number(fundId) + QStringLiteral(" order by a.l_account_id");
}

QString AccountHoldingsSQL(const QString& accountId) {
    return QStringLiteral(
               "select c.l_combi_id, c.vc_combi_no, c.vc_combi_name, s.vc_report_code, s.vc_stock_name, "
               "u.l_current_amount, u.l_current_amount * sf_avg_price(u.l_fund_id, u.vc_inter_code, "
               "u.c_invest_type, 0, 0, 0) en_market_value, 0 en_local_value, s.vc_currency_no, u.c_position_flag, "
               "decode(s.c_stock_type, 'R', nvl(u.en_current_cost, 0), 'W', nvl(u.en_current_cost, 0), 'v', "
               "nvl(u.en_current_cost, 0), nvl(u.en_untransfered_invest, 0)) en_begin_cost, 0 en_local_begin_cost, "
               "m.vc_market_name from taccount a, tasset t, tcombi c, tunitstock u, tstockinfo s, tmarketinfo m "
               "where a.l_account_id = ") +
           number(accountId) +
           QStringLiteral(" and t.l_account_id = a.l_account_id and c.l_asset_id = t.l_asset_id and "
                          "u.l_basecombi_id = c.l_combi_id and u.l_current_amount > 0 and s.vc_inter_code = "
                          "u.vc_inter_code and m.c_market_no (+) = s.c_market_no order by c.l_combi_id, "
                          "s.vc_report_code");
}

QString AccountHoldersSQL(const QString& accountId) {
    return QStringLiteral("select a.l_account_id, a.c_market_no, a.vc_stockholder_id, b.vc_stockholder_name "
                          "from taccountholderinfo a, tstockholder b where b.c_market_no (+) = a.c_market_no and "
                          "b.vc_stockholder_id (+) = a.vc_stockholder_id and a.l_account_id = ") +
           number(accountId) + QStringLiteral(" order by a.c_market_no, a.vc_stockholder_id");
}

QString AccountCombisSQL(const QString& accountId) {
    return QStringLiteral("select c.l_fund_id, c.l_combi_id from tcombi c, tasset a where c.l_asset_id = "
                          "a.l_asset_id and a.l_account_id = ") +
           number(accountId) + QStringLiteral(" order by c.l_combi_id");
}

QString AccountHolderCountSQL(const QString& accountId, const QString& marketNo, const QString& stockholderId) {
    return QStringLiteral("select count(*) from taccountholderinfo") +
           holderCondition(accountId, marketNo, stockholderId);
}

QString InsertAccountHolderSQL(const QString& accountId, const QString& marketNo, const QString& stockholderId) {
    return QStringLiteral("insert into taccountholderinfo  (L_ACCOUNT_ID,C_MARKET_NO,VC_STOCKHOLDER_ID) values(") +
           number(accountId) + u',' + QuotedStr(marketNo) + u',' + QuotedStr(stockholderId) + QStringLiteral(");");
}

QString DeleteAccountHolderSQL(const QString& accountId, const QString& marketNo, const QString& stockholderId) {
    return QStringLiteral("delete from taccountholderinfo") + holderCondition(accountId, marketNo, stockholderId) +
           u';';
}

QString StockholderPickerSQL(const QString& fundId, const QString& marketNo, int listKind) {
    return QStringLiteral("select h.vc_stockholder_id, h.vc_stockholder_name from tstockholder h where "
                          "h.c_market_no = ") +
           QuotedStr(marketNo) + QStringLiteral(" and (h.vc_fund_ids is null or instr(',' || h.vc_fund_ids || ',', ") +
           QuotedStr(u',' + number(fundId) + u',') + QStringLiteral(") > 0)") +
           (listKind == 2 ? QStringLiteral(" and h.c_stockholder_type = '2'") : QString()) +
           QStringLiteral(" order by h.vc_stockholder_id");
}

std::optional<QString> DistributionMarkets(const QString& distribution) {
    if (distribution == u"1") {
        return QStringLiteral("1,2,j");
    }
    if (distribution == u"2") {
        return QStringLiteral("7,9,3,4");
    }
    if (distribution == u"3") {
        return QStringLiteral("1,2");
    }
    return std::nullopt;
}

std::optional<int> DistributionHolderListKind(const QString& distribution) {
    if (distribution == u"1" || distribution == u"2") {
        return 0;
    }
    if (distribution == u"3") {
        return 2;
    }
    return std::nullopt;
}

QString OwnRightRowsSQL(const QString& fundId, const QString& assetId, const QString& combiId) {
    QString sql = QStringLiteral("select l_operator_no, l_fund_id, l_asset_id, l_basecombi_id from topfundright "
                                 "where l_role_id = -1 and l_fund_id = ") +
                  number(fundId) + QStringLiteral(" and l_asset_id = ") + number(assetId);
    if (!combiId.isEmpty()) {
        sql += QStringLiteral(" and l_basecombi_id = ") + number(combiId);
    }
    return sql + QStringLiteral(" order by l_operator_no, l_basecombi_id");
}

QString DeleteAccountBlock(const QString& accountId) {
    const QString id = number(accountId);
    return QStringLiteral("begin ") + QStringLiteral("delete taccount where l_account_id=") + id + u';' +
           QStringLiteral("update tasset set l_account_id=null where l_account_id = ") + id + u';' + kBlockTail;
}

QString DeleteMarginRowsBlock(const QString& assetId) {
    const QString id = number(assetId);
    return QStringLiteral("begin  delete from tkrelasset where l_asset_id =") + id + u';' +
           QStringLiteral(" delete from tkrelcreditasset where l_asset_id =") + id + u';' + kBlockTail;
}
