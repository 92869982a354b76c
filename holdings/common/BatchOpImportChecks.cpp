// The row checks the batch stock and futures imports share.
#include <algorithm>
#include <functional>

#include <QDate>
#include <QStringList>

#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/BatchOpImport.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/LookupKey.h"
#include "holdings/common/StockLookups.h"
#include "platform/base/Gbk.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// Field 0 of each item split at "|".
QStringList firstFields(const QStringList& items) {
    // An item without "|" is kept whole, so "A1|name" and "A1" both give "A1".
    QStringList fields;
    for (const QString& item : items) {
        fields.append(item.section(u'|', 0, 0));
    }
    return fields;
}

/// The ids kept under the key; the first time in a run, field 0 of each item `read` gives.
const QStringList& idsOnce(QHash<QString, QStringList>& ids, const QString& key,
                           const std::function<QStringList()>& read) {
    // The returned reference points into the hash: use it before another key is inserted or the
    // hash is cleared. An empty answer is kept too, so a key without ids is not read again in the
    // run.
    auto found = ids.constFind(key);
    if (found == ids.cend()) {
        found = ids.insert(key, firstFields(read()));
    }
    return *found;
}

/// The items of a comma-separated list; none for an empty one.
QStringList commaItems(const QString& list) {
    // Splitting an empty string would give a list of one empty item. The isEmpty() tests of
    // CheckStockholder and CheckSeat would then miss the "none" case, and a blank value would take
    // "" as its default.
    return list.isEmpty() ? QStringList() : list.split(u',');
}

} // namespace

// Both the filling in openSecurities and the search in CheckSecurity build their key here, so the
// two cannot drift apart in order or form.
QString TBatchOpImport::securityKey(const QString& reportCode, const QString& market) {
    return LookupKey(reportCode, market);
}

void TBatchOpImport::openSecurities() {
    // The first security of each report code and market in inner-code order, as StockInfoB finds it.
    m_interCodes.clear();
    for (const RStockInfo& stock : StockInfo().GetList()) {
        const QString key = securityKey(stock.vc_report_code, stock.c_market_no);
        // insert() would replace an earlier entry. With two securities of the same report code and
        // market, the test keeps the one that comes first in the list.
        if (!m_interCodes.contains(key)) {
            m_interCodes.insert(key, stock.vc_inter_code);
        }
    }
}

// The fund is resolved first because the combi is searched under keys.Fund. On a refusal keys may
// be partly filled, so a caller must not use them unless the result is empty. The names kept are
// those written in the row, whose case may differ from the stored names.
QString TBatchOpImport::CheckFundCombi(const QString& fundName, const QString& combiName, TBatchOpKeys& keys) const {
    // The caption is read only for a refused row.
    if (fundName.isEmpty()) {
        return GetFundCaption() + QStringLiteral("名称字段不能为空");
    }
    keys.Fund = FindFund(fundName);
    if (keys.Fund == 0) {
        return GetFundCaption() + u' ' + fundName + QStringLiteral(" 在系统中不存在");
    }
    keys.FundName = fundName;
    if (combiName.isEmpty()) {
        return QStringLiteral("组合名称不能为空");
    }
    keys.Combi = FindCombi(keys.Fund, combiName);
    if (keys.Combi == 0) {
        return QStringLiteral("在") + GetFundCaption() + u' ' + fundName + QStringLiteral(" 下不存在组合 ") + combiName;
    }
    keys.CombiName = combiName;
    return QString();
}

QString TBatchOpImport::CheckSecurity(const QString& market, const QString& code, bool marketByNumber,
                                      TBatchOpKeys& keys) const {
    if (market.isEmpty()) {
        return QStringLiteral("市场不能为空");
    }
    QString refusal;
    // FindMarket writes keys.Market, which the security search below needs. For market type "2" it
    // can succeed with an empty number; that case is refused further down together with an unknown
    // code.
    if (!FindMarket(market, marketByNumber, keys.Market, refusal)) {
        return refusal;
    }
    if (code.isEmpty()) {
        return QStringLiteral("证券代码不能为空");
    }
    // value() gives an empty string for a missing key, so an unknown security shows up as an empty
    // InterCode. The refusal quotes the market as the row wrote it, not the number it resolved to.
    keys.InterCode = m_interCodes.value(securityKey(code, keys.Market));
    if (keys.Market.isEmpty() || keys.InterCode.isEmpty()) {
        return QStringLiteral("在市场 ") + market + QStringLiteral(" 下,找不到对应的证券代码 ") + code;
    }
    return QString();
}

// Needs the keys CheckFundCombi and CheckSecurity fill, since the texts name the combi and the log
// line the market number. The caller chooses the ids, from EntrustStockholders or
// FundStockholders. With ids "A,B", a blank value gives A, "B" gives B and "C" is refused with "C"
// at the end of the text.
QString TBatchOpImport::CheckStockholder(const QString& value, const QString& market, const QStringList& ids,
                                         TBatchOpKeys& keys, bool logDefault) const {
    // The refusal's text is made only for a refused row.
    const auto none = [&] {
        return QStringLiteral("组合 ") + keys.CombiName + QStringLiteral(" 下没有指定市场 ") + market +
               QStringLiteral(" 的交易股东");
    };
    if (!value.isEmpty()) {
        if (ids.isEmpty()) {
            return none();
        }
        if (!ids.contains(value)) {
            return none() + u' ' + value;
        }
        keys.Stockholder = value;
        return QString();
    }
    if (ids.isEmpty()) {
        if (logDefault) {
            WriteHostLog(0, QStringLiteral("找不到缺省的股东 : si.sCombiId :") + QString::number(keys.Combi) +
                                QStringLiteral("cMarket : ") + keys.Market);
        }
        return QStringLiteral("找不到缺省的股东");
    }
    keys.Stockholder = ids.first();
    return QString();
}

const QStringList& TBatchOpImport::EntrustStockholders(const QString& market, int fund, int combi) {
    // The key holds the same three values as the query. Leaving one out would hand the accounts of
    // one combi to another.
    return idsOnce(m_stockholders, LookupKey(market, fund, combi),
                   [&] { return commaItems(GetEntrustStockHolderList(market, fund, combi, QStringLiteral(","))); });
}

const QStringList& TBatchOpImport::FundStockholders(const QString& market, int fund) {
    return idsOnce(m_fundStockholders, LookupKey(market, fund), [&] {
        QStringList accounts;
        GetStockHolderList(accounts, market, QString::number(fund), QString());
        return accounts;
    });
}

QString TBatchOpImport::CheckSeat(const QString& value, const QString& market, TBatchOpKeys& keys, bool logDefault,
                                  const QString& seatPrefix) {
    // The seats depend on keys.Stockholder, so CheckStockholder must have accepted the row before
    // this runs. All three arguments of the query are in the key, which lets rows sharing account,
    // market and combi share one read.
    const QStringList& seats = idsOnce(m_seats, LookupKey(keys.Stockholder, keys.Market, keys.Combi), [&] {
        return commaItems(qmGetStockHolderSeat(keys.Stockholder, keys.Market, keys.Combi));
    });
    const auto none = [&] {
        return QStringLiteral("组合 ") + keys.CombiName + QStringLiteral(" 下没有股东 ") + keys.Stockholder +
               QStringLiteral(" 的席位");
    };
    if (!value.isEmpty()) {
        if (seats.isEmpty()) {
            return none();
        }
        if (!seats.contains(value)) {
            // seatPrefix goes before this refusal alone; an account without seats gets the plain
            // text above.
            return seatPrefix + none() + QStringLiteral("代码 ") + value;
        }
        keys.Seat = value;
        return QString();
    }
    if (seats.isEmpty()) {
        if (logDefault) {
            WriteHostLog(0, QStringLiteral("找不到缺省的席位 : SIX.sMarketName :") + market +
                                QStringLiteral(" SI.sCombiId: ") + QString::number(keys.Combi) +
                                QStringLiteral("SI.sStockHolder:") + keys.Stockholder + QStringLiteral(" cMarket: ") +
                                keys.Market);
        }
        return QStringLiteral("找不到缺省的席位");
    }
    // A blank seat takes the first one listed: "101,102" gives "101".
    keys.Seat = seats.first();
    return QString();
}

QString TBatchOpImport::CheckTargetCombi(const QString& name, const QString& emptyRefusal, const TBatchOpKeys& keys,
                                         int& targetCombi) const {
    if (name.isEmpty()) {
        return emptyRefusal;
    }
    // The search is limited to keys.Fund, so a target in another fund counts as not found.
    // targetCombi is 0 after such a miss and is left untouched when no name was given.
    targetCombi = FindCombi(keys.Fund, name);
    if (targetCombi == 0) {
        return QStringLiteral("在") + GetFundCaption() + u' ' + keys.FundName + QStringLiteral(" 下不存在目标组合 ") +
               name;
    }
    return QString();
}

QString TBatchOpImport::CheckRemark(const QString& remark) {
    // The limit counts encoded bytes, not characters: 32 Chinese characters take 64 bytes and
    // pass, 33 take 66 and are refused.
    return toGbk(remark).size() > 64 ? QStringLiteral("备注长度不得超过64位") : QString();
}

bool TBatchOpImport::ValidDate(const QString& text, int& date) {
    // The output is written even when the text is refused, with 0 for text that is no number, so
    // use it after a true result.
    date = text.toInt();
    // Eight digits read as a number, without the date parser: every row of a file passes here.
    const bool digits =
        text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // 20240229 splits into 2024, 2 and 29 and passes; 20230229 has eight digits too but QDate
    // rejects the day. The digit test is needed as well, because toInt() also accepts a sign or
    // surrounding blanks.
    return digits && QDate(date / 10000, date / 100 % 100, date % 100).isValid();
}

bool TBatchOpImport::ValidInvestType(const QString& type) {
    // The item found must carry exactly this code. "!" is excluded here as in InvestTypeList, so
    // the types listed in the dialog and the types accepted agree.
    return !type.isEmpty() && type != u"!" && DictionaryA(40351, type).c_lemma_item == type;
}

QString TBatchOpImport::DefaultInvestType(const QString& interCode, const QString& otherwise) {
    const QString type = StockInfoA(interCode).c_stock_type;
    return type == u"E" || type == u"L" || type == u"X" ? QStringLiteral("4") : otherwise;
}
