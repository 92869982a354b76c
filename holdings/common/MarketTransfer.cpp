/*
 * Loads the market table and a parameter that says which kind of code import files use, then turns
 * such codes into internal market numbers. Loading happens once in the constructor, and Transfer
 * only reads what was kept, so later changes in the database need a new object.
 */
#include "holdings/common/MarketTransfer.h"

#include <memory>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

QString text(const TQMQuery& query, const char* field) {
    return query.FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

TMarketTransfer::TMarketTransfer(int mode) : m_mode(mode) {
    LoadMarkets();
}

void TMarketTransfer::LoadMarkets() {
    const std::unique_ptr<TQMQuery> parameter =
        ExecuteSQLQuery(QStringLiteral("select VC_VALUE from tsysparameter where L_SERIAL_NO = 60520"));
    // The fallback "0" is outside the kinds Transfer translates, so codes then pass unchanged.
    m_codeType = parameter->Eof() ? QStringLiteral("0") : text(*parameter, "VC_VALUE");
    const std::unique_ptr<TQMQuery> markets = ExecuteSQLQuery(
        QStringLiteral("select c_market_no, vc_market_char, vc_exchange_code, vc_iso_market_code, vc_same_markets "
                       "from tmarketinfo"));
    for (; !markets->Eof(); markets->Next()) {
        m_markets.push_back({text(*markets, "c_market_no"), text(*markets, "vc_market_char"),
                             text(*markets, "vc_exchange_code"), text(*markets, "vc_iso_market_code"),
                             text(*markets, "vc_same_markets")});
    }
    if (m_mode != 1) {
        return;
    }
    const std::unique_ptr<TQMQuery> items = ExecuteSQLQuery(
        QStringLiteral("select l_dictionary_no, c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = "
                       "61083 order by l_dictionary_no, c_lemma_item"));
    for (; !items->Eof(); items->Next()) {
        if (text(*items, "c_lemma_item") != u"!") {
            m_dictionary.push_back(
                {text(*items, "l_dictionary_no"), text(*items, "c_lemma_item"), text(*items, "vc_item_name")});
        }
    }
}

void TMarketTransfer::Transfer(const QString& code, QString& marketNo) const {
    // The commas make the whole text match: "1" is found as ",1,", while "12" or an empty
    // parameter is not.
    if (!QStringLiteral(",1,2,3,").contains(u',' + m_codeType + u',')) {
        marketNo = code;
        return;
    }
    // Framing stops partial hits in the list: "SS" is found in "SH,SS" but not in "SSE,SH".
    const QString framed = u',' + code + u',';
    for (const TMarketProperty& market : m_markets) {
        if ((m_codeType == u"2" && market.IsoMarketCode == code) || market.ExchangeCode == code ||
            (!market.SameMarkets.isEmpty() && (u',' + market.SameMarkets + u',').contains(framed))) {
            marketNo = market.MarketNo;
            return;
        }
    }
}
