/*
 * Turns saved condition texts into where-texts, and writes and reads single items of them.
 * ConditionToWhere splits the text at '^', checks the field with boundField and the operator
 * against kOperators, and lets itemWhere write the SQL. An item that fails at one of these steps
 * goes to the rejected list and the next one is tried, while an oversized IN list ends the run.
 * The like operators and LikeContains share one escaping, so pattern and escape clause have to
 * change together.
 */
#include "framework/templates/core/ConditionText.h"

#include "framework/templates/core/SqlLiteral.h"

namespace {

/// The item's field, operator and value; the value is the rest after the second '|'.
struct TItem {
    QString field;
    QString op;
    QString value;
};

TItem splitItem(const QString& item) {
    // Missing parts come back empty, so an item without '|' has an empty operator and is refused
    // later. "A|=|'x|y'" gives the value "'x|y'", with its '|' put back.
    const QStringList parts = item.split(QLatin1Char('|'));
    return {parts.value(0), parts.value(1), parts.mid(2).join(QLatin1Char('|'))};
}

// Names are in upper case because the operator is raised before the lookup. An operator added here
// without a branch of its own in itemWhere falls to the last line there and is written into the
// SQL as it stands.
const QStringList kOperators = {
    QStringLiteral("="),        QStringLiteral("<>"),        QStringLiteral(">"),        QStringLiteral(">="),
    QStringLiteral("<"),        QStringLiteral("<="),        QStringLiteral("IN"),       QStringLiteral("LIKE"),
    QStringLiteral("LEFTLIKE"), QStringLiteral("RIGHTLIKE"), QStringLiteral("FULLLIKE"), QStringLiteral("INSTR"),
    QStringLiteral("INSTRC"),
};

/// The field as the dialog binds it, or "lower(" + it + ")"; nothing for another field.
std::optional<QString> boundField(const QString& itemField, const QStringList& fields) {
    const QString wanted = itemField.trimmed();
    for (const QString& field : fields) {
        const QString caseBlind = QStringLiteral("lower(") + field + QLatin1Char(')');
        if (wanted.compare(field, Qt::CaseInsensitive) == 0) {
            // The result is the dialog's own spelling, so the stored text does not reach the SQL
            // as a column name. With the field "a.vc_name", the item "LOWER(A.VC_NAME)" yields
            // "lower(a.vc_name)".
            return field;
        }
        if (wanted.compare(caseBlind, Qt::CaseInsensitive) == 0) {
            return caseBlind;
        }
    }
    return std::nullopt;
}

/// " and ( instr(subject,'p1') > 0  or instr(subject,'p2') > 0 ... ) ".
QString instrTests(const QStringList& pieces, const QString& subject) {
    // The brackets hold the "or" tests together as one condition among the others.
    QString text = QStringLiteral(" and ( ");
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        text += (i == 0 ? QStringLiteral(" instr(") : QStringLiteral(" or instr(")) + subject + QLatin1Char(',') +
                QuotedStr(pieces[i]) + QStringLiteral(") > 0 ");
    }
    return text + QStringLiteral(" ) ");
}

/// The pattern literal of a like item's value (LikePattern of its text); a number stays as it is.
QString likeLiteral(const QString& literal) {
    // The quotes are taken off first so that the escaping works on the bare text, which
    // LikePattern then quotes again.
    const std::optional<QString> text = UnquoteLiteral(literal);
    return text ? LikePattern(*text) : literal;
}

const QString kLikeEscape = QStringLiteral(" escape '\\' ");

/// The where-text of one item; nothing when its value does not fit its operator.
std::optional<QString> itemWhere(const QString& field, const QString& op, const QString& value) {
    const QString upper = op.toUpper();
    if (upper == u"INSTRC" || upper == u"INSTR") {
        if (value.isEmpty()) {
            return std::nullopt;
        }
        // Each character is a test of its own: the value 13 finds fields that contain '1' or '3'.
        // The value is plain text here and is quoted by instrTests, so it does not go through
        // ParseLiteralList.
        if (upper == u"INSTR") {
            QStringList characters;
            for (const QChar c : value) {
                characters.append(QString(c));
            }
            return instrTests(characters, field);
        }
        QStringList pieces;
        // Commas around both the piece and the field make whole list elements match. The value
        // "12,5" looks for ",12," or ",5,", so a field holding "112" is not found.
        for (const QString& piece : value.split(QLatin1Char(','))) {
            pieces.append(QLatin1Char(',') + piece + QLatin1Char(','));
        }
        return instrTests(pieces, QStringLiteral("','||") + field + QStringLiteral("||','"));
    }
    // From here on the value must parse as literals, and the SQL is built from the parsed list,
    // not from the raw text. Just IN may carry several, so "1,2" with "=" is refused.
    const std::optional<QStringList> literals = ParseLiteralList(value);
    if (!literals || (upper != u"IN" && literals->size() != 1)) {
        return std::nullopt;
    }
    const QString literal = literals->join(QLatin1Char(','));
    if (upper == u"IN") {
        return QStringLiteral(" and ") + field + QLatin1Char(' ') + op + QStringLiteral(" (") + literal +
               QStringLiteral(") ");
    }
    const QString pattern = likeLiteral(literal);
    // The wildcards are joined on outside the escaped literal and so keep their effect. The value
    // 'a_b' gives "like '%'||'a\_b'||'%'", where the underscore stands for itself.
    if (upper == u"LIKE") {
        return QStringLiteral(" and ") + field + QStringLiteral(" like '%'||") + pattern + QStringLiteral("||'%'") +
               kLikeEscape;
    }
    // This looks for one element of a comma-separated field: '5' matches "3,5,8" but not "15".
    if (upper == u"FULLLIKE") {
        return QStringLiteral(" and ','||") + field + QStringLiteral("||',' like '%,'||") + pattern +
               QStringLiteral("||',%'") + kLikeEscape;
    }
    // The name tells the side of the wildcard: LEFTLIKE finds fields that end with the text, and
    // RIGHTLIKE below finds fields that begin with it.
    if (upper == u"LEFTLIKE") {
        return QStringLiteral(" and ") + field + QStringLiteral(" like '%'||") + pattern + kLikeEscape;
    }
    if (upper == u"RIGHTLIKE") {
        return QStringLiteral(" and ") + field + QStringLiteral(" like ") + pattern + QStringLiteral("||'%'") +
               kLikeEscape;
    }
    // What remains are the six comparison operators, whose names are valid SQL.
    return QStringLiteral(" and ") + field + QLatin1Char(' ') + op + QLatin1Char(' ') + literal + QLatin1Char(' ');
}

} // namespace

TConditionWhere ConditionToWhere(const QString& condition, const QStringList& fields) {
    TConditionWhere result;
    const QString trimmed = condition.trimmed();
    if (trimmed.isEmpty()) {
        return result;
    }
    QString text;
    for (const QString& entry : trimmed.split(QLatin1Char('^'))) {
        const TItem item = splitItem(entry);
        const std::optional<QString> field = boundField(item.field, fields);
        const QString op = item.op.trimmed();
        if (!field || !kOperators.contains(op.toUpper())) {
            result.Rejected.append(entry);
            continue;
        }
        // 1000 values or more: the list frame refuses the whole condition.
        if (op.toUpper() == u"IN" && item.value.count(QLatin1Char(',')) >= 999) {
            // The marker replaces the text collected so far, and later items are not looked at.
            // The test counts commas, so 999 of them stand for 1000 values.
            result.Where = QStringLiteral("TooLarge");
            return result;
        }
        const std::optional<QString> where = itemWhere(*field, op, item.value);
        if (!where) {
            result.Rejected.append(entry);
            continue;
        }
        text += *where;
    }
    // If every item was refused the result is two spaces, not the empty text of a blank condition.
    result.Where = QLatin1Char(' ') + text + QLatin1Char(' ');
    return result;
}

QString ConditionItem(const QString& field, const QString& op, const QString& value, bool caseBlind) {
    if (caseBlind) {
        // The value is lowered together with the field, since a value with capitals could not
        // equal a lower() result.
        return QStringLiteral("lower(") + field + QStringLiteral(")|") + op + QLatin1Char('|') + value.toLower();
    }
    return field + QLatin1Char('|') + op + QLatin1Char('|') + value;
}

std::optional<QString> FindConditionValue(const QString& condition, const QString& field, const QString& op) {
    const QString plain = field.trimmed().toUpper();
    const QString caseBlind = QStringLiteral("LOWER(") + plain + QLatin1Char(')');
    const QString wantedOp = op.trimmed().toUpper();
    // Splitting an empty condition yields one empty item, which would match an empty field and
    // operator and return an empty value instead of nothing.
    if (plain.isEmpty() && wantedOp.isEmpty()) {
        return std::nullopt;
    }
    std::optional<QString> caseBlindValue;
    for (const QString& entry : condition.split(QLatin1Char('^'))) {
        const TItem item = splitItem(entry);
        if (item.op.trimmed().toUpper() != wantedOp) {
            continue;
        }
        const QString itemField = item.field.trimmed().toUpper();
        if (itemField == plain) {
            return item.value;
        }
        // A case-blind match is kept as a fallback while the search goes on, because a plain match
        // wins even when it stands later. In "lower(a)|=|'x'^a|=|'Y'" the field a gives 'Y'.
        if (itemField == caseBlind && !caseBlindValue) {
            caseBlindValue = item.value;
        }
    }
    return caseBlindValue;
}

QString UnquoteConditionValue(const QString& value) {
    const std::optional<QStringList> literals = ParseLiteralList(value);
    if (!literals) {
        return value;
    }
    QStringList texts;
    for (const QString& literal : *literals) {
        // A literal without quotes has no inner text and is kept, so "1,'x'" becomes "1,x".
        texts.append(UnquoteLiteral(literal).value_or(literal));
    }
    return texts.join(QLatin1Char(','));
}

QString EscapeLike(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        // The backslash is escaped as well, since it is the escape character itself. One pass adds
        // and copies, so an added backslash is not escaped again: "5%\" becomes "5\%\\".
        if (c == u'\\' || c == u'%' || c == u'_') {
            escaped += u'\\';
        }
        escaped += c;
    }
    return escaped;
}

QString LikePattern(const QString& text) {
    return QuotedStr(EscapeLike(text));
}

QString LikeEscapeClause() {
    return QStringLiteral(" escape '\\'");
}

QString LikeContains(const QString& column, const QString& text) {
    return column + QStringLiteral(" like '%'||") + LikePattern(text) + QStringLiteral("||'%'") + LikeEscapeClause();
}
