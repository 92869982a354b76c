/*
 * Turns a filter text into a list of `or` alternatives, each a list of `and` comparisons, and
 * tests rows against them. The constructor pulls tokens from Parser one at a time and resolves
 * field names to indexes through the caller's lookup, so a bad text or name raises before any row
 * is read. matches evaluates the lists for one row, while rownumSlice works from the bounds alone
 * and declines other filters. The result holds field indexes, so it fits only the field order it
 * was compiled against.
 */
#include "platform/dataset/Filter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/base/MavuError.h"
#include "platform/base/Variant.h"
#include "platform/dataset/FieldConvert.h"

namespace mavu::dataset {
namespace {

// The default kind is End, so a freshly reset token already stands for the end of the text.
struct Token {
    enum class Kind { Word, Number, Text, Operator, End } kind = Kind::End;
    QString text;
};

// The dot counts as part of a name, so `t.l_id` is looked up whole.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#') ||
           c == QLatin1Char('.');
}

// m_token is the next unread token and m_pos stands just behind it. The constructor reads the
// first token, so a stray character at the start raises there.
class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) { advance(); }

    const Token& current() const { return m_token; }
    /// Consumes the keyword when it is the current token.
    bool takeWord(const char* word) {
        // A quoted 'and' has the kind Text and is therefore not taken for the keyword.
        if (m_token.kind != Token::Kind::Word || m_token.text.compare(QLatin1String(word), Qt::CaseInsensitive) != 0) {
            return false;
        }
        advance();
        return true;
    }
    Token take() {
        Token t = m_token;
        advance();
        return t;
    }
    MavuError error() const { return MavuError(QStringLiteral("Invalid filter expression '%1'").arg(m_text)); }

private:
    void advance() {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace()) {
            ++m_pos;
        }
        m_token = Token();
        if (m_pos >= m_text.size()) {
            return;
        }
        const qsizetype start = m_pos;
        const QChar c = m_text.at(m_pos);
        const auto nextIsDigit = [&] { return m_pos + 1 < m_text.size() && m_text.at(m_pos + 1).isDigit(); };
        // Tried before words, so a name cannot begin with a digit: `5ab` splits into the number 5
        // and the word ab. A minus or dot starts a number only when a digit follows, hence `-5`
        // and `.5` are numbers and `-.5` raises.
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && nextIsDigit())) {
            ++m_pos;
            // Any run of digits and dots is taken; `1.2.3` becomes one token here and is turned
            // down when the operand is converted.
            while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.'))) {
                ++m_pos;
            }
            m_token = {Token::Kind::Number, m_text.mid(start, m_pos - start)};
        } else if (isWordChar(c)) {
            while (m_pos < m_text.size() && isWordChar(m_text.at(m_pos))) {
                ++m_pos;
            }
            m_token = {Token::Kind::Word, m_text.mid(start, m_pos - start)};
        } else if (c == QLatin1Char('\'')) {
            readText();
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
            ++m_pos;
            // Only `<=`, `>=` and `<>` take a second character. `==` gives two operators, and the
            // comparison raises at the second.
            if (m_pos < m_text.size() && c != QLatin1Char('=') &&
                (m_text.at(m_pos) == QLatin1Char('=') ||
                 (c == QLatin1Char('<') && m_text.at(m_pos) == QLatin1Char('>')))) {
                ++m_pos;
            }
            m_token = {Token::Kind::Operator, m_text.mid(start, m_pos - start)};
        } else {
            throw error();
        }
    }

    void readText() {
        QString value;
        // Starts behind the opening quote. A doubled quote adds one quote and skips both, so
        // 'it''s' gives it's; a single one ends the text, and reaching the end without it raises.
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            if (m_text.at(m_pos) != QLatin1Char('\'')) {
                value.append(m_text.at(m_pos));
            } else if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('\'')) {
                value.append(QLatin1Char('\''));
                ++m_pos;
            } else {
                ++m_pos;
                m_token = {Token::Kind::Text, value};
                return;
            }
        }
        throw error();
    }

    QString m_text;
    qsizetype m_pos = 0;
    Token m_token;
};

} // namespace

// The inner loop gathers comparisons while `and` follows, the outer one starts a new list on `or`:
// `a = 1 or b = 2 and c = 3` gives [a = 1] and [b = 2, c = 3]. A blank text raises for want of a
// first operand, so callers must treat it as no filter beforehand.
FilterExpression::FilterExpression(const QString& text, const FieldLookup& lookup) {
    Parser p(text);
    const auto operand = [&] {
        Operand o;
        const Token t = p.take();
        switch (t.kind) {
        case Token::Kind::Number: {
            bool ok = false;
            o.constant = t.text.toDouble(&ok);
            if (!ok) {
                throw p.error();
            }
            break;
        }
        case Token::Kind::Text:
            o.constant = t.text;
            break;
        case Token::Kind::Word:
            if (t.text.compare(QLatin1String("rownum"), Qt::CaseInsensitive) == 0) {
                o.kind = Operand::Kind::Rownum;
            } else {
                o.kind = Operand::Kind::Field;
                o.field = lookup(t.text);
                if (o.field < 0) {
                    throw MavuError(QStringLiteral("Field '%1' not found").arg(t.text));
                }
            }
            break;
        default:
            throw p.error();
        }
        return o;
    };
    const auto comparison = [&] {
        Comparison c;
        c.left = operand();
        const Token op = p.take();
        // The order must match enum Op, since the position found is cast to it: `<=` is at 3,
        // which is Op::Le.
        static const QString names[] = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">=")};
        const auto found = std::find(std::begin(names), std::end(names), op.text);
        // The kind is tested too, because a quoted '=' has the same text as the operator.
        if (op.kind != Token::Kind::Operator || found == std::end(names)) {
            throw p.error();
        }
        c.op = static_cast<Op>(found - std::begin(names));
        c.right = operand();
        return c;
    };
    do {
        Conjunction conjunction;
        do {
            conjunction.push_back(comparison());
        } while (p.takeWord("and"));
        m_disjunction.push_back(std::move(conjunction));
    } while (p.takeWord("or"));
    // Anything left over, such as the 2 in `l_id = 1 2`, makes the whole text invalid.
    if (p.current().kind != Token::Kind::End) {
        throw p.error();
    }
}

bool FilterExpression::matches(qlonglong rownum, const FieldReader& field) const {
    const auto valueOf = [&](const Operand& o) -> QVariant {
        switch (o.kind) {
        case Operand::Kind::Rownum:
            return rownum;
        case Operand::Kind::Field:
            return field(o.field);
        case Operand::Kind::Constant:
            break;
        }
        return o.constant;
    };
    const auto holds = [&](const Comparison& c) {
        const QVariant l = valueOf(c.left);
        const QVariant r = valueOf(c.right);
        // NULL fails `<>` as well, so the row needs no separate case below.
        if (l.isNull() || r.isNull()) {
            return false;
        }
        int order = 0;
        // Both sides must be numeric: 9 < 10 holds as numbers, but against the quoted '10' the
        // texts are compared and "9" sorts after "10".
        if (mavu::isNumericVariant(l) && mavu::isNumericVariant(r)) {
            const double a = l.toDouble();
            const double b = r.toDouble();
            order = a < b ? -1 : a > b ? 1 : 0;
        } else {
            order = textOf(l).compare(textOf(r));
        }
        switch (c.op) {
        case Op::Eq:
            return order == 0;
        case Op::Ne:
            return order != 0;
        case Op::Lt:
            return order < 0;
        case Op::Le:
            return order <= 0;
        case Op::Gt:
            return order > 0;
        case Op::Ge:
            return order >= 0;
        }
        return false;
    };
    return std::any_of(m_disjunction.begin(), m_disjunction.end(),
                       [&](const Conjunction& all) { return std::all_of(all.begin(), all.end(), holds); });
}

// Each comparison narrows first and last, so their order does not matter. With 10 rows, `rownum >=
// 3 and rownum <= 5` gives first 3 and last 5, hence the slice [2, 5).
std::optional<std::pair<size_t, size_t>> FilterExpression::rownumSlice(size_t rows) const {
    // Alternatives could admit separate runs of rows, which a single slice cannot express; `<>` is
    // declined below for the same reason.
    if (m_disjunction.size() != 1) {
        return std::nullopt;
    }
    // `5 >= rownum` bounds rownum as `rownum <= 5` does: the operators in the order of Op, sides swapped.
    static constexpr Op kMirrored[] = {Op::Eq, Op::Ne, Op::Gt, Op::Ge, Op::Lt, Op::Le};
    // The first and last rownum admitted; rownum is a whole number, compared with the bounds as numbers.
    double first = 1;
    double last = std::numeric_limits<double>::infinity();
    for (const Comparison& c : m_disjunction.front()) {
        const bool rownumLeft = c.left.kind == Operand::Kind::Rownum;
        const Operand& rownum = rownumLeft ? c.left : c.right;
        const Operand& bound = rownumLeft ? c.right : c.left;
        if (rownum.kind != Operand::Kind::Rownum || bound.kind != Operand::Kind::Constant ||
            !mavu::isNumericVariant(bound.constant)) {
            return std::nullopt;
        }
        const double value = bound.constant.toDouble();
        switch (rownumLeft ? c.op : kMirrored[static_cast<int>(c.op)]) {
        case Op::Ne:
            return std::nullopt;
        // Rounding inwards makes a fractional bound match nothing: `rownum = 2.5` gives first 3
        // and last 2.
        case Op::Eq:
            first = std::max(first, std::ceil(value));
            last = std::min(last, std::floor(value));
            break;
        // Floor plus one serves whole and fractional bounds alike: `> 2` and `> 2.5` both start at
        // 3. Op::Lt mirrors it with ceil minus one.
        case Op::Gt:
            first = std::max(first, std::floor(value) + 1);
            break;
        case Op::Ge:
            first = std::max(first, std::ceil(value));
            break;
        case Op::Lt:
            last = std::min(last, std::ceil(value) - 1);
            break;
        case Op::Le:
            last = std::min(last, std::floor(value));
            break;
        }
    }
    const double count = static_cast<double>(rows);
    // Limited while still a double, because casting an infinite or negative value to size_t is
    // undefined. `rownum > 100` on 10 rows gives begin 10 and end 10; where last lies below first,
    // end is lifted to begin, so the slice is empty rather than reversed.
    const auto begin = static_cast<size_t>(std::min(first, count + 1) - 1);
    const auto end = static_cast<size_t>(std::clamp(last, 0.0, count));
    return std::pair{begin, std::max(begin, end)};
}

} // namespace mavu::dataset
