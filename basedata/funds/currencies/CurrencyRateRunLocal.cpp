// The rate import's last step: the rates between the funds' base currencies and every other main
// currency on the business date, derived through USD where the file gave none.
#include <optional>

#include <QVariant>

#include "basedata/funds/currencies/CurrencyRateRows.h"
#include "basedata/funds/currencies/CurrencyRateRun.h"
#include "common/syspublic/QMADOQuery.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/ImportRunLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"

namespace {

/// Per-unit bid, ask and mid prices of a rate.
struct TUnitPrices {
    double Bid = 0;
    double Ask = 0;
    double Mid = 0;
};

// Fixed notation keeps the number a plain SQL literal: 0.0000125 would otherwise come out with an
// exponent, while here it becomes "0.0000" and 0.138888 becomes "0.1389". QString::number takes no
// notice of the locale, so the decimal sign is a point and can't clash with the commas of the
// value list.
QString price4(double value) {
    return QString::number(value, 'f', 4);
}

// Builds one insert for a derived rate. The prices passed in must be per unit, because the unit
// amount is written as 1; the mid price also fills the direct price. Priority and origin are 0,
// and C_UPDATED '1' is the value the rate list shows as 已更新. The text ends in a semicolon, so
// several inserts can be joined inside one begin/end block.
QString localRateInsert(const QString& date, const QString& setNo, const QString& source, const QString& target,
                        double bid, double ask, double mid) {
    return QStringLiteral(" insert into tcurrencyrate (l_date,vc_currency_source,  vc_currency_target,en_bid_price,"
                          "en_ask_price,          en_mid_price,en_direct_price,l_unit_amount,l_priority_level,"
                          "vc_origin,l_set_no,C_UPDATED)  values (") +
           ColumnLiteral(false, date) + u',' + QuotedStr(source) + u',' + QuotedStr(target) + u',' + price4(bid) +
           u',' + price4(ask) + u',' + price4(mid) + u',' + price4(mid) + QStringLiteral(",1,0,'0',") +
           ColumnLiteral(false, setNo) + QStringLiteral(",'1'); ");
}

} // namespace

// Walks rate set, base currency and other currency, and for each pair fills in whichever direction
// is not stored. A pair that can't be derived is logged and skipped, so one gap in the file
// doesn't stop the rest. Each pair is committed on its own, so a later pair finds the rates
// written before it: once CNY to HKD has brought its reverse, HKD as a base finds HKD to CNY
// stored.
void TCurrencyRateRun::buildLocalCurrencyRates() {
    TImportRunLog& progress = RunLog();
    const QString fundWord = QmImportPublic::GetFundCaption();
    progress.AddInfo(QStringLiteral("正在生成") + fundWord + QStringLiteral("本币汇率信息，请稍后..."));
    const QString& date = m_businessDate;
    const auto nameOf = [this](const QString& code) {
        return FetchSQL(Query(), QStringLiteral(" select vc_currency_name from tcurrencyinfo where vc_currency_no = ") +
                                     QuotedStr(code))
            .toString();
    };
    // Counts rows only, so a stored rate with a unit amount of 0 exists here although unitPrices
    // gives nothing for it.
    const auto exists = [&](const QString& setNo, const QString& source, const QString& target) {
        return FetchSQL(Query(), RateCountSQL(date, setNo, source, target)).toInt() > 0;
    };
    // The per-unit prices of a stored rate; nothing when it is missing or its unit amount is 0.
    const auto unitPrices = [&](const QString& setNo, const QString& source,
                                const QString& target) -> std::optional<TUnitPrices> {
        // The result of the call is dropped on purpose: the row stays in the shared Query(), from
        // which the fields are read next. No other select may come between this call and the last
        // field read.
        FetchSQL(Query(), QStringLiteral(" select en_bid_price,en_ask_price,en_mid_price,l_unit_amount from "
                                         "tcurrencyrate where l_date = ") +
                              ColumnLiteral(false, date) + QStringLiteral(" and l_set_no =") +
                              ColumnLiteral(false, setNo) + QStringLiteral(" and vc_currency_source = ") +
                              QuotedStr(source) + QStringLiteral(" and vc_currency_target = ") + QuotedStr(target));
        if (Query().IsEmpty()) {
            return std::nullopt;
        }
        // Stored prices apply to the unit amount, so they are divided by it before rates are
        // multiplied or inverted: a mid price of 720 for 100 units becomes 7.2. The test for 0
        // keeps the division valid.
        const double unit = Query().FieldByName(QStringLiteral("l_unit_amount"))->AsFloat();
        if (unit == 0) {
            return std::nullopt;
        }
        const auto value = [this, unit](const char* field) {
            return Query().FieldByName(QString::fromLatin1(field))->AsFloat() / unit;
        };
        // The prices are returned by value, so they stay valid when the next select replaces the
        // row in Query().
        return TUnitPrices{value("en_bid_price"), value("en_ask_price"), value("en_mid_price")};
    };
    // Reports a missing rate: `from` and `to` name the rate looked for, `base` and `other` the
    // pair that could not be produced. They are only shown, so callers pass codes or names.
    const auto missing = [&](const QString& setNo, const QString& from, const QString& to, const QString& base,
                             const QString& other) {
        progress.AddInfo(QStringLiteral("汇率信息表中不存在当前日期套号为") + setNo + from + QStringLiteral("对") + to +
                         QStringLiteral("的汇率信息，试图生成") + fundWord + QStringLiteral("本币：（") + base +
                         QStringLiteral("）对") + other + QStringLiteral("汇率信息失败，请手工维护！"));
    };

    // Dictionary 60052 lists the rate sets. columnOf returns a finished list, which lets the
    // selects inside the loop reuse the same query without disturbing the iteration.
    for (const QString& setNo : columnOf(QStringLiteral("select a.c_lemma_item from tdictionary a where "
                                                        "a.l_dictionary_no=60052 and a.c_lemma_item<>") +
                                         QuotedStr(QStringLiteral("!")))) {
        // Base currencies are those of the funds assigned to this rate set, limited to main
        // currencies. A set without such funds yields an empty list and no work.
        const QStringList bases =
            columnOf(QStringLiteral(" select distinct t.vc_currency_no from tfundinfo t ,tcurrencyinfo a  where "
                                    "t.vc_currency_no=a.vc_currency_no and t.l_set_no=") +
                     ColumnLiteral(false, setNo) + QStringLiteral("and  a.c_ismain_currency='1'"));
        for (const QString& base : bases) {
            // Leaves out the base itself, so no rate of a currency to itself is derived.
            const QStringList others =
                columnOf(QStringLiteral(" select vc_currency_no from tcurrencyinfo where c_use_flag = '1' and "
                                        "C_ISMAIN_CURRENCY='1' and vc_currency_no <> ") +
                         QuotedStr(base));
            for (const QString& other : others) {
                QString statements;
                std::optional<TUnitPrices> prices;
                // A stored rate is never replaced: its prices are read only to derive the reverse
                // direction.
                if (exists(setNo, base, other)) {
                    prices = unitPrices(setNo, base, other);
                    if (!prices) {
                        missing(setNo, base, other, base, other);
                        continue;
                    }
                } else {
                    // The derivation goes through USD, so a missing rate from the base to USD has
                    // no route and is passed over without a message.
                    if (other == u"USD") {
                        continue;
                    }
                    const std::optional<TUnitPrices> usdOther = unitPrices(setNo, QStringLiteral("USD"), other);
                    if (!usdOther) {
                        missing(setNo, QStringLiteral("美元"), nameOf(other), nameOf(base), nameOf(other));
                        continue;
                    }
                    const std::optional<TUnitPrices> baseUsd = unitPrices(setNo, base, QStringLiteral("USD"));
                    if (!baseUsd) {
                        progress.AddInfo(QStringLiteral("汇率信息表中不存在当前日期") + nameOf(base) +
                                         QStringLiteral("对美元的汇率信息，试图生成") + fundWord +
                                         QStringLiteral("本币：（") + nameOf(base) + QStringLiteral("）对") +
                                         nameOf(other) + QStringLiteral("汇率信息失败，请手工维护！"));
                        continue;
                    }
                    // Chains base to USD with USD to other, each price with its own kind. With HKD
                    // to USD at a mid of 0.128 and USD to CNY at 7.2, HKD to CNY gets 0.128 * 7.2
                    // = 0.9216.
                    prices = TUnitPrices{usdOther->Bid * baseUsd->Bid, usdOther->Ask * baseUsd->Ask,
                                         usdOther->Mid * baseUsd->Mid};
                    statements += localRateInsert(date, setNo, base, other, prices->Bid, prices->Ask, prices->Mid);
                }
                // The reverse bid comes from the ask and the reverse ask from the bid, which keeps
                // bid below ask: 7.10 and 7.20 give 0.1389 and 0.1408. A price of 0 would divide
                // by zero, so such a pair gets no reverse.
                if (!exists(setNo, other, base) && prices->Bid != 0 && prices->Ask != 0 && prices->Mid != 0) {
                    statements +=
                        localRateInsert(date, setNo, other, base, 1 / prices->Ask, 1 / prices->Bid, 1 / prices->Mid);
                }
                if (statements.isEmpty()) {
                    continue;
                }
                // Both directions go into one block, so they are stored together or not at all.
                // The block raises the error again after its rollback so that it reaches the
                // catch, which logs it with the statements and lets the loop go on.
                try {
                    QmImportPublic::ExecuteSQLCmd(QStringLiteral(" begin ") + statements +
                                                      QStringLiteral(" commit; exception when others then rollback; "
                                                                     "raise; end; "),
                                                  20);
                } catch (const std::exception& error) {
                    progress.AddInfo(QStringLiteral("生成") + fundWord + QStringLiteral("本币汇率信息出错:") +
                                     errorMessage(error) + QStringLiteral("; 出错sql:") + statements);
                }
            }
        }
    }
    progress.AddInfo(QStringLiteral("生成") + fundWord + QStringLiteral("本币汇率信息结束"));
    pause();
}
