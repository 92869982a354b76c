/*
 * Converts between a "~"-joined selection text and its struct, and turns the struct into condition
 * text for a caller's where clause. Cleaning happens on parsing: placeholders become empty and
 * non-integer asset units and dates are dropped. The filter builder relies on that, because it
 * puts those values into the SQL unquoted. No state is kept between calls.
 */
#include "basedata/derivatives/margins/DepositRatioSelection.h"

#include "platform/base/QuotedStr.h"

namespace {

// Oracle refuses an IN list of more than 1000 literals.
constexpr qsizetype kInListChunk = 1000;

/// A part as chosen: empty for "-1".
QString chosen(const QStringList& parts, qsizetype index) {
    // value() gives an empty string past the end, so a five-part text simply leaves both dates
    // empty.
    const QString part = parts.value(index).trimmed();
    return part == u"-1" ? QString() : part;
}

/// An integer text (an optional sign and digits); anything else is no integer.
bool isInteger(const QString& text) {
    bool ok = false;
    // Digits that overflow 64 bits fail here too and count as no integer.
    text.toLongLong(&ok);
    return ok;
}

QString integerOrEmpty(const QString& text) {
    return isInteger(text) ? text : QString();
}

// With `integers`, "12, x,,7" gives 12 and 7: blanks and non-integers are skipped without failing
// the rest.
QStringList listOf(const QString& part, bool integers) {
    QStringList items;
    for (const QString& item : part.split(u',', Qt::SkipEmptyParts)) {
        const QString value = item.trimmed();
        if (!value.isEmpty() && (!integers || isInteger(value))) {
            items.append(value);
        }
    }
    return items;
}

QString orNone(const QString& value) {
    return value.isEmpty() ? QStringLiteral("-1") : value;
}

QString listOrNone(const QStringList& items) {
    return items.isEmpty() ? QStringLiteral("-1") : items.join(u',');
}

QStringList quoted(const QStringList& items) {
    QStringList literals;
    for (const QString& item : items) {
        literals.append(QuotedStr(item));
    }
    return literals;
}

} // namespace

TDepositRatioSelection ParseDepositRatioSelection(const QString& text) {
    const QStringList parts = text.split(u'~');
    TDepositRatioSelection selection;
    selection.Market = chosen(parts, 0);
    selection.Kind = chosen(parts, 1);
    selection.InterCode = chosen(parts, 2);
    selection.Brokers = listOf(chosen(parts, 3), false);
    selection.Assets = listOf(chosen(parts, 4), true);
    selection.BeginDate = integerOrEmpty(chosen(parts, 5));
    selection.EndDate = integerOrEmpty(chosen(parts, 6));
    return selection;
}

QString DepositRatioSelectionText(const TDepositRatioSelection& selection, bool dated) {
    QStringList parts{orNone(selection.Market), orNone(selection.Kind), orNone(selection.InterCode),
                      listOrNone(selection.Brokers), listOrNone(selection.Assets)};
    if (dated) {
        // The dates are written as a pair. With only market "1" and a begin date chosen, the text
        // is "1~-1~-1~-1~-1~-1~-1".
        const bool both = !selection.BeginDate.isEmpty() && !selection.EndDate.isEmpty();
        parts << (both ? selection.BeginDate : QStringLiteral("-1"))
              << (both ? selection.EndDate : QStringLiteral("-1"));
    }
    return parts.join(u'~');
}

QString DepositRatioInList(const QString& column, const QStringList& literals) {
    // An empty list means no restriction, and "in ()" would be a syntax error.
    if (literals.isEmpty()) {
        return QString();
    }
    QStringList chunks;
    // 2500 literals give lists of 1000, 1000 and 500, as mid() stops at the end.
    for (qsizetype at = 0; at < literals.size(); at += kInListChunk) {
        chunks.append(column + QStringLiteral(" in (") + literals.mid(at, kInListChunk).join(u',') +
                      QStringLiteral(")"));
    }
    // The parentheses keep the "or" from escaping the "and" conditions around it.
    const QString condition = chunks.size() == 1 ? chunks.first() : u'(' + chunks.join(QStringLiteral(" or ")) + u')';
    return QStringLiteral("  and ") + condition + u' ';
}

QString DepositRatioFilterSQL(const TDepositRatioSelection& selection, const QString& contractKind) {
    QString sql;
    if (!selection.Market.isEmpty()) {
        sql += QStringLiteral("  and c_market_no = ") + QuotedStr(selection.Market) + u' ';
    }
    if (!selection.Kind.isEmpty()) {
        sql += QStringLiteral("  and l_kind_no = ") + QuotedStr(selection.Kind) + u' ';
    }
    if (!selection.InterCode.isEmpty()) {
        sql += QStringLiteral("  and (VC_INTER_CODE=") + QuotedStr(selection.InterCode) +
               QStringLiteral(" or VC_INTER_CODE = '-1') ");
        // Rows stored under '-1' match whichever contract is chosen, so without the contract's own
        // kind the rows of other kinds would come along.
        if (selection.Kind.isEmpty() && !contractKind.isEmpty()) {
            sql += QStringLiteral("  and l_kind_no = ") + QuotedStr(contractKind) + u' ';
        }
    }
    sql += DepositRatioInList(QStringLiteral("vc_broker_no"), quoted(selection.Brokers));
    sql += DepositRatioInList(QStringLiteral("l_asset_id"), selection.Assets);
    // Both bounds are inclusive, and here, unlike in the selection text, one date works without
    // the other.
    if (!selection.BeginDate.isEmpty()) {
        sql += QStringLiteral("  and L_DATE >= ") + selection.BeginDate + u' ';
    }
    if (!selection.EndDate.isEmpty()) {
        sql += QStringLiteral("  and L_DATE <= ") + selection.EndDate + u' ';
    }
    return sql;
}
