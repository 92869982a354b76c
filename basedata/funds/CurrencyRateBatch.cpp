/*
 * Gathers inserts and updates of currency rates and runs them in one transaction. Insert and
 * Update record each write twice, as SQL text and as a list of values to bind, and both must
 * describe the same write. The caller appends a row's writes, calls EndRow, and at some point
 * calls Run and then Clear. Run executes the bound values; the text only accompanies them for
 * reporting.
 */
#include "basedata/funds/CurrencyRateBatch.h"

#include "basedata/funds/CurrencyLists.h"
#include "basedata/funds/ObjCurrencyRateImport.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/QmImportRetry.h"
#include "platform/sql/Database.h"

namespace {

// The placeholders are positional, so the value list in Insert must keep this order. Both
// en_mid_price (:6) and en_direct_price (:10) receive the direct price.
const QString kInsertSQL = QStringLiteral(
    "insert into tcurrencyrate (l_date, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price, "
    "en_mid_price, l_unit_amount, l_priority_level, vc_origin, en_direct_price, l_set_no, c_updated) "
    "values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12)");
// The order differs from the insert: the new values come first, then the date, set number and
// currency pair that identify the row.
const QString kUpdateSQL = QStringLiteral(
    "update tcurrencyrate set en_bid_price = :1, en_ask_price = :2, en_direct_price = :3, l_unit_amount = :4, "
    "c_updated = :5, l_priority_level = :6, vc_origin = :7 "
    "where l_date = :8 and l_set_no = :9 and vc_currency_source = :10 and vc_currency_target = :11");

} // namespace

TRateBatch::TRateBatch(mavu::sql::Database& database)
    : m_database(database), m_insert(database, kInsertSQL), m_update(database, kUpdateSQL) {}

// Each distinct text is converted once and then served from m_numbers. The key is the text itself,
// so "1.0" and "1.00" are separate entries.
const TRateBatch::TNumber& TRateBatch::number(const QString& value) {
    auto found = m_numbers.constFind(value);
    if (found == m_numbers.constEnd()) {
        // The value the text's literal stands for: a number as the engine reads a number literal, a quoted
        // text as that text, null as NULL.
        const QString literal = ColumnLiteral(false, value);
        QVariant bound;
        // A quoted literal binds the original text without its quotes, and null leaves `bound`
        // invalid, which stands for NULL.
        if (literal.startsWith(u'\'')) {
            bound = value;
        } else if (literal != u"null") {
            bound = ImportNumber(literal);
            // A literal that ImportNumber cannot convert is bound as its text.
            if (!bound.isValid()) {
                bound = literal;
            }
        }
        found = m_numbers.insert(value, {literal, bound});
    }
    return *found;
}

void TRateBatch::Insert(const TCurrencyRate& rate, int priority) {
    const TNumber& date = number(rate.Date);
    const TNumber& bid = number(rate.BidPrice);
    const TNumber& ask = number(rate.AskPrice);
    const TNumber& direct = number(rate.DirectPrice);
    const TNumber& unit = number(rate.UnitAmount);
    const TNumber& setNo = number(rate.SetNo);
    m_writes.append({true,
                     {date.Bound, rate.Source, rate.Target, bid.Bound, ask.Bound, direct.Bound, unit.Bound,
                      qlonglong(priority), rate.Origin, direct.Bound, setNo.Bound, QStringLiteral("1")}});
    // Source, target and origin need quoting in the text but are bound as they are. The leading
    // blank and closing semicolon let statements follow one another inside the block.
    m_text
        .append(u" insert into tcurrencyrate (l_date,vc_currency_source,  vc_currency_target,en_bid_price,"
                u"en_ask_price,          en_mid_price,l_unit_amount,l_priority_level,vc_origin, "
                u"en_direct_price,l_set_no,C_UPDATED)  values (")
        .append(date.Literal)
        .append(u',')
        .append(QuotedStr(rate.Source))
        .append(u',')
        .append(QuotedStr(rate.Target))
        .append(u',');
    m_text.append(bid.Literal).append(u',').append(ask.Literal).append(u',').append(direct.Literal).append(u',');
    m_text.append(unit.Literal).append(u',').append(QString::number(priority)).append(u',');
    m_text.append(QuotedStr(rate.Origin)).append(u',');
    m_text.append(direct.Literal).append(u',').append(setNo.Literal).append(u",'1'); ");
}

void TRateBatch::Update(const TCurrencyRate& rate, int priority, bool batchWritten) {
    const TNumber& bid = number(rate.BidPrice);
    const TNumber& ask = number(rate.AskPrice);
    const TNumber& direct = number(rate.DirectPrice);
    const TNumber& unit = number(rate.UnitAmount);
    const TNumber& date = number(rate.Date);
    const TNumber& setNo = number(rate.SetNo);
    m_writes.append({false,
                     {bid.Bound, ask.Bound, direct.Bound, unit.Bound, QStringLiteral("1"), qlonglong(priority),
                      rate.Origin, date.Bound, setNo.Bound, rate.Source, rate.Target}});
    m_text.append(u" update tcurrencyrate set en_bid_price = ").append(bid.Literal);
    m_text.append(u", en_ask_price = ").append(ask.Literal);
    // `batchWritten` alters only blanks in the text, here two instead of one after the equals
    // sign; the bound write is the same either way. The blanks count towards Length().
    m_text.append(batchWritten ? u", en_direct_price =  " : u", en_direct_price = ").append(direct.Literal);
    m_text.append(u", l_unit_amount = ").append(unit.Literal);
    m_text.append(batchWritten ? u", C_UPDATED ='1' ," : u", C_UPDATED='1' ,");
    m_text.append(u" l_priority_level = ").append(QString::number(priority)).append(u", vc_origin = ");
    m_text.append(QuotedStr(rate.Origin)).append(u" where l_date = ").append(date.Literal);
    m_text.append(u" and l_set_no = ").append(setNo.Literal).append(u" and vc_currency_source = ");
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
            // Every attempt opens its own transaction and replays all writes from the first.
            // begin() stands outside the try, so when it fails there is nothing to roll back.
            m_database.begin();
            try {
                // The order of appending is kept because an update may concern a rate inserted
                // earlier in the same batch.
                for (const auto& [insert, values] : m_writes) {
                    (insert ? m_insert : m_update).Run(values);
                }
                m_database.commit();
            } catch (const std::exception&) {
                // The failure may already have ended the transaction, so this is checked before
                // rolling back. The rethrow passes the original error on to RunWithRetry.
                if (m_database.inTransaction()) {
                    m_database.rollback();
                }
                throw;
            }
            return QVariant();
        },
        [] {}, [] {});
}

// Run leaves the batch filled, so without this call the next Run would repeat the same writes.
// m_numbers is kept, and later batches reuse its conversions.
void TRateBatch::Clear() {
    m_text.clear();
    m_rows = 0;
    m_writes.clear();
}
