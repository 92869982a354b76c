/*
 * Collects the inserts and updates of imported rates and runs them in one transaction. Each write
 * is kept twice: as a statement from which the block's text can be written, and as values bound to
 * a prepared insert or update. Insert and Update fill both lists, Run executes the bound values,
 * and Clear must follow before the next batch, since Run leaves the lists filled. The number cache
 * outlives Clear, and the statements point into it.
 */
#include "basedata/funds/currencies/CurrencyRateBatch.h"

#include <algorithm>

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
// The file gives no bid and ask prices: an update keeps the stored ones, and the stored data source when the row
// gives none.
const QString kUpdateSQL = QStringLiteral(
    "update tcurrencyrate set en_direct_price = :1, l_unit_amount = :2, c_updated = :3, l_priority_level = :4, "
    "vc_origin = nvl(:5, vc_origin) where l_date = :6 and l_set_no = :7 and vc_currency_source = :8 and "
    "vc_currency_target = :9");

} // namespace

// Hashing the raw bytes of Codes agrees with operator== because MakeRateKey zeroes the unused
// places.
size_t qHash(const TRateKey& key, size_t seed) {
    return qHashBits(key.Codes.data(), sizeof key.Codes, qHashMulti(seed, key.Date, key.SetNo));
}

bool MakeRateKey(qint64 date, qint64 setNo, QStringView source, QStringView target, TRateKey& key) {
    if (source.size() > 3 || target.size() > 3) {
        return false;
    }
    // The target starts at place 3 whatever the source's length, so that pairs cannot run
    // together: USD with CN gives U,S,D,C,N,0, while US with DCN gives U,S,0,D,C,N. When a code is
    // too long, the key is left untouched.
    key.Date = date;
    key.SetNo = setNo;
    key.Codes.fill(0);
    std::copy(source.utf16(), source.utf16() + source.size(), key.Codes.begin());
    std::copy(target.utf16(), target.utf16() + target.size(), key.Codes.begin() + 3);
    return true;
}

TRateBatch::TRateBatch(mavu::sql::Database& database)
    : m_database(database), m_insert(database, kInsertSQL), m_update(database, kUpdateSQL) {}

// Each distinct text is converted once and then found again. The reference stays valid while the
// map grows, which the pointers kept in m_written and m_statements rely on; erasing from m_numbers
// while they exist would leave them dangling.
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
            // A literal that ImportNumber cannot turn into a valid value is bound as its text.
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

// The numbers are kept as addresses in the cache, so comparing two TWritten compares addresses.
// Equal texts share one entry and match; 7.1 and 7.10 are two entries and count as different,
// which at worst runs an update that changes nothing.
TRateBatch::TWritten TRateBatch::written(const TRateNumbers& numbers, int priority, const QString& origin) {
    return {{&numbers.Date, &numbers.SetNo, &numbers.UnitAmount, &numbers.BidPrice, &numbers.AskPrice,
             &numbers.DirectPrice},
            priority,
            origin};
}

namespace {

/// Appends the pieces of a statement to the text.
struct TTextSink {
    QString& text;
    void add(QStringView piece) { text.append(piece); }
    void quoted(const QString& value) { text.append(QuotedStr(value)); }
    void number(int value) { text.append(QString::number(value)); }
};

/// Counts the characters the pieces would take.
struct TLengthSink {
    qsizetype length = 0;
    void add(QStringView piece) { length += piece.size(); }
    // Two enclosing quotes plus one more for each inner quote that is doubled: O'N has 3
    // characters and takes 3 + 1 + 2 = 6, as 'O''N'.
    void quoted(const QString& value) { length += value.size() + value.count(u'\'') + 2; }
    void number(int value) { length += QString::number(value).size(); }
};

} // namespace

// Text and length both come from this one function, so the counted length follows a change to the
// wording by itself.
template <typename Sink> void TRateBatch::writeStatement(Sink& sink, const TStatement& s) {
    const auto& [date, setNo, unit, bid, ask, direct] = s.Numbers;
    if (s.Insert) {
        sink.add(u" insert into tcurrencyrate (l_date,vc_currency_source,  vc_currency_target,en_bid_price,"
                 u"en_ask_price,          en_mid_price,l_unit_amount,l_priority_level,vc_origin, "
                 u"en_direct_price,l_set_no,C_UPDATED)  values (");
        sink.add(date->Literal);
        sink.add(u",");
        sink.quoted(s.Source);
        sink.add(u",");
        sink.quoted(s.Target);
        // The direct price stands third because it also fills en_mid_price; it is written again
        // below for en_direct_price. The order must match the column list above.
        for (const TNumber* number : {bid, ask, direct, unit}) {
            sink.add(u",");
            sink.add(number->Literal);
        }
        sink.add(u",");
        sink.number(s.Priority);
        sink.add(u",");
        sink.quoted(s.Origin);
        sink.add(u",");
        sink.add(direct->Literal);
        sink.add(u",");
        sink.add(setNo->Literal);
        sink.add(u",'1'); ");
        return;
    }
    // The two forms differ in spaces alone, two more in all for a rate the batch wrote, and these
    // count towards the length.
    sink.add(s.BatchWritten ? u" update tcurrencyrate set en_direct_price =  "
                            : u" update tcurrencyrate set en_direct_price = ");
    sink.add(direct->Literal);
    sink.add(u", l_unit_amount = ");
    sink.add(unit->Literal);
    sink.add(s.BatchWritten ? u", C_UPDATED ='1' ," : u", C_UPDATED='1' ,");
    sink.add(u" l_priority_level = ");
    sink.number(s.Priority);
    // Without a data source the assignment is left out; the bound update reaches the same result
    // by passing null to nvl.
    if (!s.Origin.isEmpty()) {
        sink.add(u", vc_origin = ");
        sink.quoted(s.Origin);
    }
    sink.add(u" where l_date = ");
    sink.add(date->Literal);
    sink.add(u" and l_set_no = ");
    sink.add(setNo->Literal);
    sink.add(u" and vc_currency_source = ");
    sink.quoted(s.Source);
    sink.add(u" and vc_currency_target = ");
    sink.quoted(s.Target);
    sink.add(u" ; ");
}

void TRateBatch::append(TStatement statement) {
    TLengthSink length;
    writeStatement(length, statement);
    m_length += length.length;
    m_statements.append(std::move(statement));
}

QString TRateBatch::Text() const {
    QString text;
    // m_length is the sum of what the same statements measured when appended, so the buffer is
    // sized once.
    text.reserve(m_length);
    TTextSink sink{text};
    for (const TStatement& statement : m_statements) {
        writeStatement(sink, statement);
    }
    return text;
}

void TRateBatch::Insert(const TCurrencyRate& rate, const TRateKey& key, int priority) {
    const TRateNumbers n = numbers(rate);
    const TWritten values = written(n, priority, rate.Origin);
    // Recorded so that a later update of the same row in this batch can be compared with what the
    // insert left.
    m_written.insert(key, values);
    m_writes.append({true,
                     {n.Date.Bound, rate.Source, rate.Target, n.BidPrice.Bound, n.AskPrice.Bound, n.DirectPrice.Bound,
                      n.UnitAmount.Bound, qlonglong(priority), rate.Origin, n.DirectPrice.Bound, n.SetNo.Bound,
                      QStringLiteral("1")}});
    append({true, false, values.Numbers, rate.Source, rate.Target, rate.Origin, priority});
}

void TRateBatch::Update(const TCurrencyRate& rate, const TRateKey& key, int priority, bool batchWritten) {
    const TRateNumbers n = numbers(rate);
    const QString origin = rate.OriginGiven ? rate.Origin : QString();
    const TWritten values = written(n, priority, origin);
    const auto before = m_written.constFind(key);
    // A rate repeated with identical values is not written twice. Bid and ask prices take part in
    // the comparison although the update sets neither, so a difference there alone still runs it.
    if (before == m_written.constEnd() || *before != values) {
        m_written.insert(key, values);
        m_writes.append({false,
                         {n.DirectPrice.Bound, n.UnitAmount.Bound, QStringLiteral("1"), qlonglong(priority),
                          origin.isEmpty() ? QVariant() : QVariant(origin), n.Date.Bound, n.SetNo.Bound, rate.Source,
                          rate.Target}});
    }
    // Appended even when the write was skipped, so the text and its length cover the repeated
    // update too.
    append({false, batchWritten, values.Numbers, rate.Source, rate.Target, origin, priority});
}

void TRateBatch::EndRow() {
    ++m_rows;
}

void TRateBatch::Run() {
    RunWithRetry(
        QStringLiteral("函数ExecuteSQL出错!"), [this] { return RateBlock(Text()); }, 20,
        [this] {
            // Each attempt opens its own transaction, and the rollback below undoes a partial one,
            // so a retry starts again from the first write. The text is passed as a function and
            // is not built here.
            m_database.begin();
            try {
                for (const auto& [insert, values] : m_writes) {
                    (insert ? m_insert : m_update).Run(values);
                }
                m_database.commit();
            } catch (const std::exception&) {
                // The failure may already have ended the transaction; rolling back is attempted
                // only while one is open. The error is then thrown on to RunWithRetry.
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
    m_statements.clear();
    m_length = 0;
    m_rows = 0;
    m_writes.clear();
    m_written.clear();
}
