// Security code models, combi checks and the lookups of markets and securities in the cached tables.
#include "common/sysmgr/SysMgrPublic.h"

#include <memory>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

using mavu::common::loginOperator;
using mavu::common::toBase62;

namespace {

const QString kBase62Digits = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

/// An 8-character text of decimal digits, the code form that ApplyCodeMask rewrites.
bool isEightDigitCode(const QString& code) {
    if (code.size() != 8) {
        return false;
    }
    // Compares with '0' to '9' directly because QChar's own digit test also accepts digits of
    // other scripts.
    for (const QChar c : code) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

/// a > b for texts of decimal digits without leading zeros (score texts can exceed any integer).
bool decimalGreater(const QString& a, const QString& b) {
    // Without leading zeros the longer number is the larger one, so "1111" beats "222"; texts of
    // equal length compare correctly character by character.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

/// The score of a model row, or "" when one of its masks does not match.
QString modelScore(const TStockModel& model, const QString& code, const QString& name, const QString& contractId) {
    // The parts are joined with the code's first, so at equal lengths a better code match
    // outweighs a better name match. Code "600000" with mask "60****" gives "221111", name "AB"
    // with mask "*" gives "1", and the score is "2211111". An empty contract id leaves the
    // contract mask out, so it cannot rule the model out.
    QStringList scores{MatchMask(code, model.StockCodeMask), MatchMask(name, model.StockNameMask)};
    if (!contractId.isEmpty()) {
        scores.append(MatchMask(contractId, model.ContractIdMask));
    }
    return scores.contains(QStringLiteral("0")) ? QString() : scores.join(QString());
}

/// True when the comma-separated list holds item as a whole item.
bool holdsItem(const QString& list, const QString& item) {
    // Splitting keeps "1" from being found in "12,3", which a substring test would do.
    return list.split(u',').contains(item);
}

QString stockTypeName(const RStockInfo& stock) {
    return StockTypeA(stock.c_market_no, stock.c_stock_type).vc_stocktype_name;
}

/// The cached securities whose column (read by field) equals value, in one of the markets.
std::vector<RStockInfo> cachedStocks(QString RStockInfo::*field, const QString& value, const QString& markets) {
    std::vector<RStockInfo> found;
    for (const RStockInfo& stock : StockInfo().GetList()) {
        if (stock.*field == value && (markets.isEmpty() || markets.contains(stock.c_market_no))) {
            found.push_back(stock);
        }
    }
    return found;
}

} // namespace

QString mavu::common::toBase62(qulonglong value, int minLength) {
    // Digits come out lowest first and are therefore prepended. The loop body runs once even for
    // 0, which gives "0" before padding. For 600, 600 % 62 is 42 ("G") and the remaining 9 gives
    // "9", so a minimum length of 5 returns "0009G". Longer results are not cut.
    QString digits;
    do {
        digits.prepend(kBase62Digits.at(int(value % 62)));
        value /= 62;
    } while (value > 0);
    return digits.rightJustified(minLength, u'0');
}

QString MatchMask(const QString& text, const QString& mask) {
    QString score;
    // The loop runs over the mask, so text beyond its end is ignored: "600000" with mask "60"
    // scores "22". A shorter text can still match: "60" with mask "60****" scores "221111".
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (i < text.size() && text.at(i) == mask.at(i)) {
            score.append(u'2');
        } else if (mask.at(i) == u'*') {
            score.append(u'1');
        } else {
            return QStringLiteral("0");
        }
    }
    // Only an empty mask gets here with an empty score, so a model with an empty code or name mask
    // matches nothing.
    return score.isEmpty() ? QStringLiteral("0") : score;
}

QString ApplyCodeMask(const QString& code, const QString& mask) {
    // The largest 8-digit code, 99999999, is below 62 to the power of 5, so the rewritten code has
    // 6 characters in every case and needs a 6-character mask. "00000600" becomes "Q0009G", and
    // mask "*1****" turns that into "Q1009G". A mask of another length, an empty one included,
    // leaves the code as it is.
    QString result = isEightDigitCode(code) ? QStringLiteral("Q") + toBase62(code.toULongLong(), 5) : code;
    if (result.size() == mask.size()) {
        for (qsizetype i = 0; i < mask.size(); ++i) {
            if (mask.at(i) != u'*') {
                result[i] = mask.at(i);
            }
        }
    }
    return result;
}

TStockModels LoadStockModels() {
    // The sort order matters to the result, because MatchStockModel keeps the first of several
    // models with equal scores.
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(
        QStringLiteral("select * from tstockmodel a       order by a.vc_stockcode_mask asc, a.vc_stock_name_mask asc"),
        20);
    TStockModels models;
    for (; !query->Eof(); query->Next()) {
        const auto text = [&](const char* column) { return query->FieldByName(QLatin1String(column))->AsString(); };
        const auto number = [&](const char* column) { return query->FieldByName(QLatin1String(column))->AsFloat(); };
        // The values fill TStockModel by position. Its fields and this list must keep the same
        // order, since two swapped texts would still compile.
        models.push_back({text("c_market_no"), text("vc_stockcode_mask"), text("vc_stock_name_mask"),
                          text("vc_contractid_id_mask"), text("vc_entrust_frozen_mask"),
                          text("vc_entrustrela_frozen_mask"), text("vc_assign_mask"), text("vc_asset_relative_mask"),
                          text("vc_match_relative1_mask"), text("vc_match_relative2_mask"),
                          number("en_uplimited_ratio"), number("en_downlimited_ratio"), text("vc_mixed_types"),
                          text("vc_busin_classes")});
    }
    return models;
}

RLinkCode MatchStockModel(const QString& code, const QString& name, const QString& marketNo, const QString& defaultCode,
                          const TStockModels& models, const QString& contractId) {
    const TStockModel* winner = nullptr;
    QString best;
    for (const TStockModel& model : models) {
        if (model.MarketNo != marketNo) {
            continue;
        }
        const QString score = modelScore(model, code, name, contractId);
        // The strict comparison keeps the earlier model on a tie. The winner is a pointer into the
        // caller's list, which stays unchanged during the call.
        if (!score.isEmpty() && (!winner || decimalGreater(score, best))) {
            winner = &model;
            best = score;
        }
    }
    RLinkCode link;
    if (!winner) {
        // The default code is used as given, without the market's suffix; the ratios stay 0 and
        // the two lists empty.
        link.EntrustFrozenCode = link.EntrustRelaFrozenCode = link.AssignCode = link.AssetRelativeCode =
            link.MatchRelative1Code = link.MatchRelative2Code = defaultCode;
        return link;
    }
    const QString suffix = MarketInfoA(marketNo).vc_market_char;
    // The suffix is added after the mask has been applied, so masks are compared with the length
    // of the bare code. With code "600000", mask "7*****" gives "700000" plus the suffix.
    const auto related = [&](const QString& mask) { return ApplyCodeMask(code, mask) + suffix; };
    link.EntrustFrozenCode = related(winner->EntrustFrozenMask);
    link.EntrustRelaFrozenCode = related(winner->EntrustRelaFrozenMask);
    link.AssignCode = related(winner->AssignMask);
    link.AssetRelativeCode = related(winner->AssetRelativeMask);
    link.MatchRelative1Code = related(winner->MatchRelative1Mask);
    link.MatchRelative2Code = related(winner->MatchRelative2Mask);
    link.UpLimitedRatio = winner->UpLimitedRatio;
    link.DownLimitedRatio = winner->DownLimitedRatio;
    link.MixedTypes = winner->MixedTypes;
    link.BusinClasses = winner->BusinClasses;
    return link;
}

int CheckCombiStock(int combiId, const QString& interCode, const QString& investType, QString& msg) {
    // The checks run in a fixed order and the first that fails decides code and message. On
    // success this initial text stays in msg, so callers must go by the return value.
    msg = QStringLiteral("未知错误");
    const RStockInfo stock = StockInfoA(interCode);
    const RCombi combi = CombiA(combiId);
    const QString operatorTypes = OperatorA(loginOperator()).vc_manage_right;
    // An empty operator list means no limit. This list is compared item by item, while the combi's
    // lists below are searched as substrings.
    if (!operatorTypes.isEmpty() && !holdsItem(operatorTypes, stock.c_stock_type)) {
        msg = QStringLiteral("操作员没有该证券类别的权限");
        return -1;
    }
    if (!combi.vc_stocktype_right.isEmpty() && !combi.vc_stocktype_right.contains(stock.c_stock_type)) {
        msg = QStringLiteral("当前组合不允许添加") + stockTypeName(stock) + QStringLiteral("证券!");
        return -2;
    }
    // An empty market list of the combi allows every market, but the fund's list gets no such
    // exemption: the market must be in it.
    if ((!combi.vc_permit_market.isEmpty() && !combi.vc_permit_market.contains(stock.c_market_no)) ||
        !FundInfoA(combi.l_fund_id).vc_permit_market.contains(stock.c_market_no)) {
        msg = QStringLiteral("当前组合不允许添加") + MarketInfoA(stock.c_market_no).vc_market_name +
              QStringLiteral("市场的证券!");
        return -2;
    }
    if (stock.c_market_no == u"7") {
        msg = QStringLiteral("股指期货代码不允许进行证券名单维护!");
        return -5;
    }
    // The investment type counts only with 40301 on, 40303 set to "1" and a type given by the
    // caller.
    if (GetSysParameter(40301, false) && GetSysParameter(40303, "2") == u"1" && !investType.isEmpty() &&
        investType != combi.c_invest_type) {
        msg = QStringLiteral("当前组合不允许添加") + DictionaryA(40351, investType).vc_item_name +
              QStringLiteral("证券!");
        return -3;
    }
    if (stock.c_stock_type == u"Z") {
        msg = QStringLiteral("证券类别为") + stockTypeName(stock) + QStringLiteral("的证券不能添加为成分股！");
        return -6;
    }
    // The query comes last, so it runs only for a security that passed every other check. Pools of
    // fund -1 count as well as those of the combi's own fund.
    if (!GetSysParameter(20402, false)) {
        const QString sql =
            QStringLiteral("select count(*) from ttradetypes a, ttradestock b    where a.c_trade_type = '5'"
                           "                          and a.c_stockpool_type = 'Y'                      and "
                           "a.l_fund_id in (-1,") +
            QString::number(combi.l_fund_id) + QStringLiteral(")") +
            QStringLiteral("   and a.l_serial_id = b.l_serial_id                ") +
            QStringLiteral("   and b.vc_inter_code=") + QuotedStr(interCode);
        if (ExecuteSQL(sql).toInt() >= 1) {
            msg = QStringLiteral("当前组合不允许添加禁止股票池中的股票!");
            return -4;
        }
    }
    return 0;
}

QString FindMarketNo(const QString& text, const QString& defaultMarketNo, QString& msg) {
    if (text.isEmpty()) {
        return defaultMarketNo;
    }
    QStringList found;
    // A market whose name and number both match is added once. A text that is one market's full
    // name and also part of another's is still ambiguous.
    for (const RMarketInfo& market : MarketInfo().GetList()) {
        if (market.vc_market_name.contains(text) || market.c_market_no == text) {
            found.append(market.c_market_no);
        }
    }
    // msg is written only below this point. An empty text or a single match leaves it untouched,
    // so a caller that tests msg has to clear it first.
    if (found.size() == 1) {
        return found.first();
    }
    msg = QStringLiteral("交易市场【") + text +
          (found.isEmpty() ? QStringLiteral("】没有找到!") : QStringLiteral("】不唯一!"));
    return defaultMarketNo;
}

int FindStockCode(QString& code, const QString& name, QString& markets, QString& msg) {
    msg.clear();
    // The code is required even when a name is given.
    if (code.isEmpty()) {
        msg = QStringLiteral("证券代码为空!");
        return -1;
    }
    std::vector<RStockInfo> found = cachedStocks(&RStockInfo::vc_report_code, code, markets);
    // The name is tried only when the code finds nothing; a code found several times is reported
    // as ambiguous without looking at the name.
    if (found.empty()) {
        if (name.isEmpty()) {
            msg = QStringLiteral("证券【") + code + QStringLiteral("】不存在!");
            return 0;
        }
        found = cachedStocks(&RStockInfo::vc_stock_name, name, markets);
        if (found.empty()) {
            msg = QStringLiteral("证券【") + name + QStringLiteral("】不存在!");
        } else if (found.size() > 1) {
            msg = QStringLiteral("证券【") + name + QStringLiteral("】存在名称相同!");
        }
    } else if (found.size() > 1) {
        msg = QStringLiteral("证券【") + code + QStringLiteral("】找到的证券多于一个,请指定交易市场!");
    }
    // After a match by name this replaces the code that was not found with the security's report
    // code. With no match or several, code and markets keep the caller's values.
    if (found.size() == 1) {
        code = found.front().vc_report_code;
        markets = found.front().c_market_no;
    }
    return int(found.size());
}

bool IsFundType8(int fundId) {
    return FundInfoA(fundId).c_fund_type == u"8";
}

bool IsFundType9(int fundId) {
    return FundInfoA(fundId).c_fund_type == u"9";
}

bool InListOrEmpty(const QString& item, const QString& list) {
    return list.isEmpty() || list.contains(item);
}
