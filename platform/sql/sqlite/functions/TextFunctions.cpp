/*
 * Implements the ora_* text functions; texts go out through resultText, which makes an empty one
 * NULL. Position and padding work runs on code points, case mapping and regular expressions on
 * QString, and replace and length directly on UTF-8 bytes. Bodies rely on the argument counts
 * fixed at registration and test argc for optional arguments, so the two must change together.
 */
#include <memory>

#include <QRegularExpression>
#include <QString>

#include "platform/base/Gbk.h"
#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// Longest text a pad produces (Oracle's VARCHAR2 limit), so a huge length cannot exhaust memory.
constexpr int64_t maxPadLength = 4000;

QString qtextOf(sqlite3_value* v) {
    const std::string text = textOf(v);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void resultQText(sqlite3_context* ctx, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    resultText(ctx, std::string_view(utf8.constData(), utf8.size()));
}

/// s || t || … : NULL operands count as empty.
void concat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    requireArguments(argc, 2);
    std::string out;
    for (int i = 0; i < argc; ++i)
        out += textOf(argv[i]);
    resultText(ctx, out);
}

// Tries one start at a time, so overlapping matches count: in 'aaa' the second 'aa' is at 2. For
// ('banana', 'an', -1) the backward scan starts at min(6 - 1, 6 - 2) = 4, matches at index 3 and
// returns 4.
void instr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int64_t position = argc > 2 ? integerOf(argv[2]) : 1;
    const int64_t occurrence = argc > 3 ? integerOf(argv[3]) : 1;
    if (occurrence < 1)
        raise(("ORA-01428: argument '" + textOf(argv[3]) + "' is out of range").c_str());
    const std::u32string s = codePointsOf(argv[0]);
    const std::u32string sub = codePointsOf(argv[1]);
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(sub.size());
    // Stays 0 when nothing matches and when position is 0, which enters neither loop.
    int64_t found = 0;
    // Needs 0 <= i <= n, since compare throws beyond the end; both loops keep i within 0 to n - m.
    auto matches = [&](int64_t i) { return s.compare(i, m, sub) == 0; };
    // Compared as i <= n - m: a start near the largest integer must not overflow.
    if (position > 0) {
        for (int64_t i = position - 1, left = occurrence; i <= n - m && !found; ++i)
            if (matches(i) && --left == 0)
                found = i + 1;
    } else if (position < 0) {
        // A negative position counts from the end and searches backwards.
        for (int64_t i = std::min(n + position, n - m), left = occurrence; i >= 0 && !found; --i)
            if (matches(i) && --left == 0)
                found = i + 1;
    }
    sqlite3_result_int64(ctx, found);
}

// Negative starts count from the end: for ('abcdef', -3, 2) start becomes -3 + 7 = 4 and the
// result is 'de', while -7 becomes 0 and gives NULL.
void substr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const std::u32string s = codePointsOf(argv[0]);
    const auto n = static_cast<int64_t>(s.size());
    int64_t start = integerOf(argv[1]);
    if (start == 0)
        start = 1;
    else if (start < 0)
        start += n + 1;
    const int64_t length = argc > 2 ? integerOf(argv[2]) : n;
    // These tests must come before the cut: substr throws for a start past the end, and a negative
    // length would turn into a huge unsigned one.
    if (start < 1 || start > n || length < 1)
        return sqlite3_result_null(ctx);
    resultText(ctx, s.substr(start - 1, length));
}

void length(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    // Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so 'é', stored as C3 A9,
    // adds 1.
    int64_t count = 0;
    for (const char c : textOf(argv[0]))
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    sqlite3_result_int64(ctx, count);
}

void lengthb(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, gbkLength(textOf(argv[0])));
}

/// ora_check_length(value, bytes, 'TABLE.COLUMN'): true when the value fits the column, else ORA-12899.
void checkLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // NULL, numbers and BLOBs pass unmeasured.
    if (!isNull(argv[0]) && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const int64_t maximum = integerOf(argv[1]);
        // No character takes more bytes in GBK than in UTF-8: a text within the limit in UTF-8 fits.
        const int64_t actual = sqlite3_value_bytes(argv[0]) <= maximum ? 0 : gbkLength(textOf(argv[0]));
        if (actual > maximum) {
            const std::string column = textOf(argv[2]);
            const size_t dot = column.find('.');
            raise(("ORA-12899: value too large for column \"" + column.substr(0, dot) + "\".\"" +
                   column.substr(dot + 1) + "\" (actual: " + std::to_string(actual) +
                   ", maximum: " + std::to_string(maximum) + ")")
                      .c_str());
        }
    }
    sqlite3_result_int(ctx, 1);
}

void replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    std::string s = textOf(argv[0]);
    // With a NULL search text s is returned as it was. The test also keeps an empty search text
    // out of the loop, which would find it again at every step and not end.
    if (!isNull(argv[1])) {
        const std::string from = textOf(argv[1]);
        const std::string to = argc > 2 ? textOf(argv[2]) : std::string();
        // Searching resumes after the inserted text, so replacing 'a' by 'aa' ends and turns 'aa'
        // into 'aaaa'.
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }
    resultText(ctx, s);
}

// Pairs characters by position: for ('abc', 'abx', '1') a becomes 1, b has no partner and is
// dropped, and c is kept, giving '1c'. For a character repeated in the second argument its first
// place counts.
void translate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const std::u32string from = codePointsOf(argv[1]);
    const std::u32string to = codePointsOf(argv[2]);
    std::u32string out;
    for (const char32_t c : codePointsOf(argv[0])) {
        const size_t at = from.find(c);
        if (at == std::u32string::npos)
            out += c;
        else if (at < to.size())
            out += to[at];
    }
    resultText(ctx, out);
}

/// Appends Oracle's replacement text for one match: \1 … \9 are groups, \\ is a backslash.
void appendReplacement(QString& out, const QString& replacement, const QRegularExpressionMatch& match) {
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        // A backslash at the very end meets a null QChar, so it is copied as plain text.
        const QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        if (c == u'\\' && next >= u'1' && next <= u'9') {
            // A group that took no part in the match or does not exist adds nothing.
            out += match.captured(next.unicode() - u'0');
            ++i;
        } else if (c == u'\\' && next == u'\\') {
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
}

void regexpReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    if (isNull(argv[1]))
        return resultText(ctx, textOf(argv[0]));
    // The compiled pattern is kept with the statement while the pattern argument stays the same.
    auto* cached = static_cast<QRegularExpression*>(sqlite3_get_auxdata(ctx, 1));
    // Owns a newly compiled pattern until SQLite takes it, so an exception on the way frees it;
    // cached only borrows.
    std::unique_ptr<QRegularExpression> compiled;
    if (!cached) {
        compiled = std::make_unique<QRegularExpression>(qtextOf(argv[1]));
        if (!compiled->isValid())
            raise("ORA-12722: regular expression internal error");
        cached = compiled.get();
    }
    const QString subject = qtextOf(argv[0]);
    const QString replacement = argc > 2 ? qtextOf(argv[2]) : QString();
    QString out;
    qsizetype last = 0;
    // For ('a1b2', '([0-9])', '[\1]') each round copies the text since the last match and then the
    // replacement, giving 'a[1]b[2]'.
    for (auto it = cached->globalMatch(subject); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(subject).mid(last, match.capturedStart() - last);
        appendReplacement(out, replacement, match);
        last = match.capturedEnd();
    }
    out += QStringView(subject).mid(last);
    resultQText(ctx, out);
    // Must stay after the last use of cached: SQLite may destroy the object during
    // sqlite3_set_auxdata itself.
    if (compiled)
        sqlite3_set_auxdata(ctx, 1, compiled.release(), [](void* p) { delete static_cast<QRegularExpression*>(p); });
}

/// lpad and rpad: the text cut or filled with repeats of the pad to the given length.
void pad(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int64_t length = std::min(integerOf(argv[1]), maxPadLength);
    if (length < 1)
        return sqlite3_result_null(ctx);
    std::u32string s = codePointsOf(argv[0]);
    const std::u32string filler = argc > 2 ? codePointsOf(argv[2]) : U" ";
    if (static_cast<int64_t>(s.size()) >= length)
        return resultText(ctx, s.substr(0, length));
    std::u32string fill;
    // Whole fillers are added and the excess cut: for lpad('7', 4, 'ab') fill grows to 'abab', is
    // resized to 3 and gives 'aba7'. An empty filler would loop forever; anyNull has already
    // turned away an empty pad argument.
    while (static_cast<int64_t>(fill.size() + s.size()) < length)
        fill += filler;
    fill.resize(length - s.size());
    resultText(ctx, left ? fill + s : s + fill);
}

void lpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    pad(ctx, argc, argv, true);
}

void rpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    pad(ctx, argc, argv, false);
}

/// trim, ltrim, rtrim: the characters of the set (a blank by default) taken off the chosen ends.
void trimEnds(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left, bool right) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const std::u32string s = codePointsOf(argv[0]);
    const std::u32string set = argc > 1 ? codePointsOf(argv[1]) : U" ";
    const size_t from = left ? s.find_first_not_of(set) : 0;
    if (from == std::u32string::npos)
        return sqlite3_result_null(ctx); // nothing is left: Oracle's empty text is NULL
    // In a text made only of set characters find_last_not_of gives npos, and adding 1 wraps to 0:
    // rtrim then returns an empty text, hence NULL.
    const size_t to = right ? s.find_last_not_of(set) + 1 : s.size();
    resultText(ctx, s.substr(from, to - from));
}

void trim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimEnds(ctx, argc, argv, true, true);
}

void ltrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimEnds(ctx, argc, argv, true, false);
}

void rtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    trimEnds(ctx, argc, argv, false, true);
}

// Needs no NULL test: NULL reads as an empty text, which is returned as NULL.
void upper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultQText(ctx, qtextOf(argv[0]).toUpper());
}

void lower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultQText(ctx, qtextOf(argv[0]).toLower());
}

} // namespace

// A function with optional arguments is registered once for each count, and SQLite rejects a call
// with another count before a body runs. All are marked deterministic, so a body must depend on
// its arguments alone.
void registerTextFunctions(sqlite3* db) {
    addScalar<concat>(db, "ora_concat", -1, true);
    for (const int n : {2, 3, 4})
        addScalar<instr>(db, "ora_instr", n, true);
    for (const int n : {2, 3})
        addScalar<substr>(db, "ora_substr", n, true);
    addScalar<length>(db, "ora_length", 1, true);
    addScalar<lengthb>(db, "ora_lengthb", 1, true);
    addScalar<checkLength>(db, "ora_check_length", 3, true);
    for (const int n : {2, 3}) {
        addScalar<replace>(db, "ora_replace", n, true);
        addScalar<regexpReplace>(db, "ora_regexp_replace", n, true);
        addScalar<lpad>(db, "ora_lpad", n, true);
        addScalar<rpad>(db, "ora_rpad", n, true);
    }
    addScalar<translate>(db, "ora_translate", 3, true);
    addScalar<trim>(db, "ora_trim", 1, true);
    for (const int n : {1, 2}) {
        addScalar<ltrim>(db, "ora_ltrim", n, true);
        addScalar<rtrim>(db, "ora_rtrim", n, true);
    }
    addScalar<upper>(db, "ora_upper", 1, true);
    addScalar<lower>(db, "ora_lower", 1, true);
}

} // namespace mavu::sql::functions
