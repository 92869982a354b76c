#pragma once

#include <optional>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class TQMADOQuery;

// Routines the bond schedule and rating imports share: how a refused row is reported, the numbers and dates of
// checked rows as SQL numbers, the bond properties of a run and the bonds an overwrite run has cleared.

/// Why a row was refused: a plain log line (no caption) or a field error of the progress form.
struct TRowFault {
    QString Caption;
    QString Value;
    QString Message;

    bool IsPlain() const { return Caption.isEmpty(); }
};
/// A passed row, or why it was refused.
using TRowRefusal = std::optional<TRowFault>;

inline TRowFault PlainFault(const QString& line) {
    return TRowFault{QString(), QString(), line};
}
inline TRowFault FieldFault(const QString& caption, const QString& value, const QString& message) {
    return TRowFault{caption, value, message};
}

/// A text that IsValidFloat accepted as an SQL number: its plain decimal form as written, or the shortest decimal
/// form of its value for an exponent form.
QString SqlNumber(const QString& checked);
/// A text that IsValidDateInt accepted as an SQL integer.
QString SqlInteger(const QString& checked);
/// True when the text is a number within [low, high].
bool NumberInRange(const QString& text, double low, double high);
/// True when the cached dictionary has the item.
bool IsDictItem(int dictionary, const QString& item);

/// The bond properties a run checks against, read once per run: by inter code, the interest type and the interest
/// start date.
class TBondPropertyRows {
public:
    struct TRow {
        QString InterestType;
        QString BeginCalDate;
    };
    void Load(TQMADOQuery& query);
    bool Contains(const QString& interCode) const { return m_rows.contains(interCode); }
    TRow Row(const QString& interCode) const { return m_rows.value(interCode); }

private:
    QHash<QString, TRow> m_rows;
};

/// The bonds whose old rows an overwrite run has deleted. A bond is cleared by the block that holds its delete: when
/// that block fails its bonds are forgotten again, so that the bond's next row starts with the delete once more.
class TClearedCodes {
public:
    /// True when the bond is not cleared yet; it is cleared by the current block from now on.
    bool Clear(const QString& interCode);
    /// The current block ran; a failed one takes back the bonds it cleared.
    void BlockRan(bool succeeded);
    /// Follows the run's counters of rows written and rows lost in failed blocks: when one of them grew since the
    /// last call, the current block ran (at most one block runs between two rows' statements).
    void FollowCounts(int written, int lost);
    void Reset();

private:
    QSet<QString> m_cleared;
    QStringList m_inBlock;
    int m_written = 0;
    int m_lost = 0;
};
