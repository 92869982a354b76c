/*
 * Cuts a select text into its items and clauses in one pass from left to right. ParseSQLText
 * removes SELECT and DISTINCT, then walks the rest while tracking bracket depth and quotes; a
 * comma or clause keyword outside both ends the current item. TScan remembers where that item
 * began and which list it belongs to, and SplitSelectItem divides it into expression and alias.
 * Keywords are matched in capitals, so the text is upper-cased first.
 */
#include "framework/templates/core/SelectParser.h"

#include <array>

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

/// The length of `keyword` (words separated by blanks, as "GROUP BY") at `pos` of `s` as whole
/// words; 0 when it is not there.
qsizetype keywordAt(const QString& s, qsizetype pos, QStringView keyword) {
    // A word character just before or just after the keyword makes it part of a name: FROM is not
    // found in "XFROM" or "FROM_DATE".
    if (pos > 0 && isWordChar(s[pos - 1])) {
        return 0;
    }
    qsizetype at = pos;
    for (const QStringView word : keyword.split(QLatin1Char(' '))) {
        // From the second word on at least one blank must come first, and further blanks count
        // towards the length: "GROUP   BY" gives 5 + 3 + 2 = 10.
        if (at != pos) {
            const qsizetype gap = at;
            while (at < s.size() && s[at].isSpace()) {
                ++at;
            }
            if (at == gap) {
                return 0;
            }
        }
        if (!QStringView(s).sliced(at).startsWith(word) ||
            (at + word.size() < s.size() && isWordChar(s[at + word.size()]))) {
            return 0;
        }
        at += word.size();
    }
    return at - pos;
}

/// The clauses that end the table list, in the order they may follow FROM.
enum TClause { clFrom, clWhere, clGroupBy, clOrderBy, clCount };
// Indexed by TClause, so both must keep the same order.
constexpr std::array<QStringView, clCount> kClauses = {u"FROM", u"WHERE", u"GROUP BY", u"ORDER BY"};

/// The state of one scan of a select text.
struct TScan {
    QString s;
    QStringList* tables;
    QStringList* fields;
    TSelectItemForm fieldForm;
    // The position of each clause keyword in `s`, -1 while not found.
    std::array<qsizetype, clCount> start = {-1, -1, -1, -1};
    // True until the first FROM outside brackets. Once a later clause starts, this and
    // `tablesOpen` are both false, and commas as in an ORDER BY list add no items.
    bool inSelect = true;
    bool tablesOpen = false;
    qsizetype itemStart = 0;

    void takeItem(qsizetype end) {
        const QString item = s.mid(itemStart, end - itemStart);
        if (inSelect) {
            SplitSelectItem(item, *fields, fieldForm);
        } else if (tablesOpen) {
            SplitSelectItem(item, *tables, sfPair);
        }
    }

    /// Handles a clause keyword at `pos`; the length read, 0 when none is there.
    qsizetype clause(qsizetype pos) {
        for (int c = clFrom; c < clCount; ++c) {
            // FROM counts only while the select list is open, the other clauses only after it, and
            // WHERE only directly after the table list.
            const bool allowed = c == clFrom ? inSelect : !inSelect && (c != clWhere || tablesOpen);
            const qsizetype length = allowed ? keywordAt(s, pos, kClauses[c]) : 0;
            if (length == 0) {
                continue;
            }
            // Must run before the flags change, because takeItem chooses the target list by them.
            takeItem(pos);
            start[c] = pos;
            inSelect = false;
            tablesOpen = c == clFrom;
            itemStart = pos + length;
            return length;
        }
        return 0;
    }

    /// The text of clause `c` up to the next clause found after it.
    QString text(int c) const {
        if (start[c] < 0) {
            return QString();
        }
        // The text starts with its keyword and skips clauses that are absent: without WHERE, the
        // FROM text runs up to GROUP BY or ORDER BY.
        qsizetype end = s.size();
        for (int next = c + 1; next < clCount; ++next) {
            if (start[next] >= 0) {
                end = start[next];
                break;
            }
        }
        return s.mid(start[c], end - start[c]).trimmed();
    }
};

} // namespace

void SplitSelectItem(const QString& item, QStringList& list, TSelectItemForm form) {
    const QString text = item.trimmed();
    if (text.isEmpty()) {
        return;
    }
    qsizetype split = -1;
    int quotes = 0;
    // Searched from the end, where the alias stands. An even number of quotes passed means the
    // position is outside a literal; a doubled quote adds two and changes nothing. "NVL(A,0) B"
    // splits into NVL(A,0) and B, while "COUNT(1)" ends in the split point and has an empty alias.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'')) {
            ++quotes;
        } else if ((c == QLatin1Char(' ') || c == QLatin1Char(')')) && quotes % 2 == 0) {
            split = i;
            break;
        }
    }
    const QString alias = split < 0 ? text : text.mid(split + 1).trimmed();
    const QString expression = split < 0 ? text : text.left(split + 1).trimmed();
    switch (form) {
    case sfAlias:
        list.append(alias);
        break;
    case sfExpression:
        list.append(expression);
        break;
    case sfPair:
        list.append(expression + QLatin1Char('|') + alias);
        break;
    }
}

int ParseSQLText(const QString& sql, QStringList* tables, QStringList* fields, bool aliasOnly, bool& distinct,
                 QString& fromText, QString& whereText, QString& groupByText, QString& orderByText, bool fieldPairs) {
    if (!tables || !fields) {
        return 0;
    }
    // Cleared before the SELECT test, so a text that is not a select leaves no results of an
    // earlier call.
    tables->clear();
    fields->clear();
    fromText.clear();
    whereText.clear();
    groupByText.clear();
    orderByText.clear();
    distinct = false;
    QString s = sql.trimmed().toUpper();
    const qsizetype select = keywordAt(s, 0, u"SELECT");
    if (select == 0) {
        return 0;
    }
    s = s.mid(select).trimmed();
    if (const qsizetype length = keywordAt(s, 0, u"DISTINCT")) {
        distinct = true;
        s = s.mid(length).trimmed();
    }
    TScan scan{s, tables, fields, fieldPairs ? sfPair : aliasOnly ? sfAlias : sfExpression};
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A doubled quote inside a literal toggles twice and so leaves the state as it was.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && c == QLatin1Char(',')) {
            scan.takeItem(i);
            scan.itemStart = i + 1;
        } else if (depth == 0) {
            // The loop adds one itself, hence the -1: WHERE has length 5, so `i` moves 4 here and
            // 1 in the loop. The maximum keeps `i` in place when no clause is found.
            i += std::max<qsizetype>(scan.clause(i) - 1, 0);
        }
    }
    // When no clause follows the table list, its last item is still open and ends with the text.
    if (scan.tablesOpen) {
        scan.takeItem(s.size());
    }
    fromText = scan.text(clFrom);
    whereText = scan.text(clWhere);
    groupByText = scan.text(clGroupBy);
    orderByText = scan.text(clOrderBy);
    return 1;
}
