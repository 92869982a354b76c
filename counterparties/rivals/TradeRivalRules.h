#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The trade rival list's rules that need no window: the columns of a rival, what a selection allows, the review
// tip of a delete or cancel, the statements of a batch review and the synchronisation of the internal rivals.

/// The columns of ttraderival, the key L_RIVAL_ID first, in the order of the list and of the batch insert.
const QStringList& TradeRivalColumns();

/// One selected rival of the list.
struct TRivalMark {
    qint64 Number = 0;
    bool Cancelled = false;
};

/// The state of delete and cancel for a selection; `Restore` names the cancel button's caption, unset keeps it.
struct TSelectionButtons {
    bool DeleteOn = false;
    bool CancelOn = false;
    enum TCaption { Keep, Cancel, Restore } Caption = Keep;
};

/// Delete and cancel for the selected rivals of a list with `listEmpty` rows, under the rights to delete (digit
/// '4') and to cancel (digit '5'): a negative-numbered rival is never deleted or cancelled; cancelled and normal
/// rivals together may be deleted but neither cancelled nor restored.
TSelectionButtons SelectionButtons(const QList<TRivalMark>& selected, bool listEmpty, bool deleteRight,
                                   bool cancelRight);

/// What a selected row has pending, for the review tip of a delete or cancel with review on.
struct TTipRow {
    QString Name;
    /// The list row is itself a pending add.
    bool PendingAdd = false;
    /// A pending change of the same kind (delete for a delete, cancel for a cancel) exists.
    bool SameKind = false;
    bool PendingModify = false;
    /// A pending change of the other kind exists.
    bool OtherKind = false;
    bool Cancelled = false;
};

struct TReviewTip {
    QString Text;
    /// A row already has the same pending change: the tip is shown as an error and nothing is queued.
    bool Refused = false;
};

/// The review tip of deleting (or, with `cancel`, cancelling) the rows.
TReviewTip BuildReviewTip(const QList<TTipRow>& rows, bool cancel);

/// One marked review row of a batch review: its entry and the rival's queued values by column (upper case).
struct TBatchEntry {
    QString InputNo;
    QString InputFlag;
    QString Number;
    QList<QPair<QString, QString>> Values;
};

/// The statements of a batch review and what follows them.
struct TBatchPlan {
    /// The changes of the approved rivals, for one block.
    QString Changes;
    /// One decision on tcheck per entry, in the order of the entries, each changing one row while its entry may
    /// still be decided by the operator.
    QStringList Claims;
    QString LogText;
    /// The refresh notices of the approved rivals: "TTradeRival|" + number and the refresh type.
    QList<QPair<QString, int>> Notices;
    /// Warnings of entries with an unknown input flag.
    QStringList Warnings;
    /// Set when the batch must stop before anything is written.
    QString Error;
};

/// The plan of deciding the entries with check flag `flag` ('2' approve, '3' refuse) on business date `date`, at
/// server time `time` (hhmmss), by operator `operatorNo`; each claim changes no row unless its entry is pending
/// and, without `selfCheckAllowed`, was entered by another operator.
TBatchPlan PlanBatchCheck(const QList<TBatchEntry>& entries, const QString& flag, const QString& date,
                          const QString& time, const QString& operatorNo, bool selfCheckAllowed);

/// The block that mirrors the active combis as internal rivals.
QString SyncInternalRivalsSQL();
