#include "basedata/funds/currencies/CurrencyRateBatch.h"

#include "basedata/funds/currencies/CurrencyLists.h"
#include "basedata/funds/currencies/ObjCurrencyRateImport.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/QmImportRetry.h"
#include "platform/sql/Database.h"

namespace {

const QString kInsertSQL = QStringLiteral(
    "insert into tcurrencyrate (l_date, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price, "
    "en_mid_price, l_unit_amount, l_priority_level, vc_origin, en_direct_price, l_set_no, c_updated) "
    "values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12)");
const QString kUpdateSQL = QStringLiteral(
    "update tcurrencyrate set en_bid_price = :1, en_ask_price = :2, en_direct_price = :3, l_unit_amount = :4, "
    "c_updated = :5, l_priority_level = :6, vc_origin = :7 "
    "where l_date = :8 and l_set_no = :9 and vc_currency_source = :10 and vc_currency_target = :11");

} // namespace

TRateBatch::TRateBatch(mavu::sql::Database& database)
    : m_database(database), m_insert(database, kInsertSQL), m_update(database, kUpdateSQL) {}

const TRateBatch::TNumber& TRateBatch::number(const QString& value) {
    const auto [found, added] = m_numbers.try_emplace(value);
    if (added) {
        // The value the text's literal stands for: a number as the engine reads a number literal, a quoted
        // text as that text, null as NULL.
        TNumber& number = found->second;
        number.Literal = ColumnLiteral(false, value);
        if (number.Literal.startsWith(u'\'')) {
            number.Bound = value;
        } else if (number.Literal != u"null") {
            number.Bound = ImportNumber(number.Literal);
            if (!number.Bound.isValid()) {
                number.Bound = number.Literal;
            }
        }
    }
    return found->second;
}

TRateBatch::TRateNumbers TRateBatch::numbers(const TCurrencyRate& rate) {
    return {number(rate.Date),     number(rate.SetNo),    number(rate.UnitAmount),
            number(rate.BidPrice), number(rate.AskPrice), number(rate.DirectPrice)};
}

TRateBatch::TWritten TRateBatch::written(const TRateNumbers& numbers, int priority, const QString& origin) {
    return {{&numbers.Date, &numbers.SetNo, &numbers.UnitAmount, &numbers.BidPrice, &numbers.AskPrice,
             &numbers.DirectPrice},
            priority,
            origin};
}

void TRateBatch::Insert(const TCurrencyRate& rate, const QString& key, int priority) {
    const TRateNumbers n = numbers(rate);
    m_written.insert(key, written(n, priority, rate.Origin));
    m_writes.append({true,
                     {n.Date.Bound, rate.Source, rate.Target, n.BidPrice.Bound, n.AskPrice.Bound, n.DirectPrice.Bound,
                      n.UnitAmount.Bound, qlonglong(priority), rate.Origin, n.DirectPrice.Bound, n.SetNo.Bound,
                      QStringLiteral("1")}});
    m_text
        .append(u" insert into tcurrencyrate (l_date,vc_currency_source,  vc_currency_target,en_bid_price,"
                u"en_ask_price,          en_mid_price,l_unit_amount,l_priority_level,vc_origin, "
                u"en_direct_price,l_set_no,C_UPDATED)  values (")
        .append(n.Date.Literal)
        .append(u',')
        .append(QuotedStr(rate.Source))
        .append(u',')
        .append(QuotedStr(rate.Target))
        .append(u',');
    m_text.append(n.BidPrice.Literal).append(u',').append(n.AskPrice.Literal).append(u',');
    m_text.append(n.DirectPrice.Literal).append(u',');
    m_text.append(n.UnitAmount.Literal).append(u',').append(QString::number(priority)).append(u',');
    m_text.append(QuotedStr(rate.Origin)).append(u',');
    m_text.append(n.DirectPrice.Literal).append(u',').append(n.SetNo.Literal).append(u",'1'); ");
}

void TRateBatch::Update(const TCurrencyRate& rate, const QString& key, int priority, bool batchWritten) {
    const TRateNumbers n = numbers(rate);
    const TWritten values = written(n, priority, rate.Origin);
    const auto before = m_written.constFind(key);
    if (before == m_written.constEnd() || *before != values) {
        m_written.insert(key, values);
        m_writes.append(
            {false,
             {n.BidPrice.Bound, n.AskPrice.Bound, n.DirectPrice.Bound, n.UnitAmount.Bound, QStringLiteral("1"),
              qlonglong(priority), rate.Origin, n.Date.Bound, n.SetNo.Bound, rate.Source, rate.Target}});
    }
    m_text.append(u" update tcurrencyrate set en_bid_price = ").append(n.BidPrice.Literal);
    m_text.append(u", en_ask_price = ").append(n.AskPrice.Literal);
    m_text.append(batchWritten ? u", en_direct_price =  " : u", en_direct_price = ").append(n.DirectPrice.Literal);
    m_text.append(u", l_unit_amount = ").append(n.UnitAmount.Literal);
    m_text.append(batchWritten ? u", C_UPDATED ='1' ," : u", C_UPDATED='1' ,");
    m_text.append(u" l_priority_level = ").append(QString::number(priority)).append(u", vc_origin = ");
    m_text.append(QuotedStr(rate.Origin)).append(u" where l_date = ").append(n.Date.Literal);
    m_text.append(u" and l_set_no = ").append(n.SetNo.Literal).append(u" and vc_currency_source = ");
    m_text.append(QuotedStr(rate.Source)).append(u" and vc_currency_target = ");
    m_text.append(QuotedStr(rate.Target)).append(u" ; ");
}

void TRateBatch::EndRow() {
    ++m_rows;
}

void TRateBatch::Run() {
    RunWithRetry(
        QStringLiteral("函数ExecuteSQL出错!"), RateBlock(m_text), 20,
        [this] {
            m_database.begin();
            try {
                for (const auto& [insert, values] : m_writes) {
                    (insert ? m_insert : m_update).Run(values);
                }
                m_database.commit();
            } catch (const std::exception&) {
                if (m_database.inTransaction()) {
                    m_database.rollback();
                }
                throw;
            }
            return QVariant();
        },
        [] {}, [] {});
}

void TRateBatch::Clear() {
    m_text.clear();
    m_rows = 0;
    m_writes.clear();
    m_written.clear();
}
