#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The statements of the rival group members: the search of the add dialog and the statements that add the chosen
// rivals to their groups, without windows.

/// The filters of the add dialog's search; an empty field filters nothing.
struct TRivalSearch {
    QString group;
    QString marketType;
    /// ','-lists of codes.
    QString rivalTypes;
    QString insideAppraises;
    QString outerAppraises;
    QString appraises;
    QString name;
    QString rival;
    /// The rival picker lists interbank IDs (system parameter 60176).
    bool byBankId = false;
    QString tradeClass;
    /// Also the rivals already in the group.
    bool showAdded = false;
};

/// The select of the active rivals of the search, each marked "2" when already in the group, else "0"; rivals
/// awaiting review as additions to the group are left out. The name matches as typed, '%' and '_' included.
QString RivalSearchSQL(const TRivalSearch& search);

/// The rivals to add to each target group, in the order of the groups.
using TNewMembers = QList<QPair<QString, QStringList>>;

/// What one member add writes: the statements of every group, and the description of the log.
struct TMemberAdd {
    QString statements;
    QString description;
};

/// The statements adding `members`: queued for review with input numbers from `nextInputNo` when `review`, else
/// into the member table. `date` is the business date, `time` the server time hhmmss, `operatorNo` the login
/// operator.
template <class NextInputNo>
TMemberAdd MemberAddSQL(const TNewMembers& members, bool review, const QString& date, const QString& time,
                        const QString& operatorNo, NextInputNo nextInputNo);

/// The one block that runs the statements of a member add: all or nothing.
QString MemberAddBlock(const QString& statements);

/// The statements of one member: its review queue entry under input number `inputNo`, or its insert when that is
/// empty.
QString MemberInsertSQL(const QString& group, const QString& rival, const QString& date, const QString& time,
                        const QString& operatorNo, const QString& inputNo);

template <class NextInputNo>
TMemberAdd MemberAddSQL(const TNewMembers& members, bool review, const QString& date, const QString& time,
                        const QString& operatorNo, NextInputNo nextInputNo) {
    TMemberAdd add;
    QStringList parts;
    for (const auto& [group, rivals] : members) {
        parts.append(QStringLiteral("交易对手分类[") + group + QStringLiteral("]的分类明细增加交易对手:"));
        for (const QString& rival : rivals) {
            add.statements += MemberInsertSQL(group, rival, date, time, operatorNo, review ? nextInputNo() : QString());
            parts.append(rival);
        }
    }
    add.description = parts.join(u',');
    return add;
}

/// A ticked row of the member review list.
struct TMemberReviewRow {
    QString inputNo;
    /// '1' an addition, '2' a deletion.
    QString inputFlag;
    QString group;
    QString rival;
    QString addOperator;
    QString addDate;
};

/// What a batch review of members writes.
struct TMemberReview {
    /// One decision on tcheck per row, in the order of the rows, each changing one row while its entry may still
    /// be decided by the operator.
    QStringList claims;
    /// On approval the additions inserted and the deletions carried out.
    QString changes;
    QString description;
};

/// The statements of the decision `flag` ("2" approve, "3" refuse) on `rows`, each entry decided on `date` at
/// `time` by `operatorNo` (who may decide his own entries with `selfCheckAllowed`).
TMemberReview MemberReviewSQL(const QList<TMemberReviewRow>& rows, const QString& flag, const QString& date,
                              const QString& time, const QString& operatorNo, bool selfCheckAllowed);
/// The one block that runs the statements of a batch review, rolled back on any error.
QString MemberReviewBlock(const QString& statements);
