#pragma once

#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

/// A table-refresh notification: the text of SysSendMsg ("TABLE|keys") and its refresh type. With a log start
/// the notification is written to the host log (level 5) before it is sent, as the start, the time and the tail,
/// and after it, as "刷新基金信息结束[", the time and the tail.
struct TRightsNotice {
    TRightsNotice(QString text, int refreshType, QString logStart = {}, QString logTail = {})
        : Text(std::move(text)), RefreshType(refreshType), LogStart(std::move(logStart)), LogTail(std::move(logTail)) {}

    QString Text;
    int RefreshType = 0;
    QString LogStart;
    QString LogTail;
};

/// A batch notification of changed right rows of one table: keys "operator,fund,asset unit,combi", each sent
/// with the role "-1".
struct TRightsBatch {
    QString Table;
    int RefreshType = 0;
    QStringList Keys;
    bool SendEmpty = false; ///< an empty key list still sends its packet
};

/// Sends one batch notification (svc_batchmsg); an empty key list sends nothing unless SendEmpty is set.
void SendRightsBatch(const TRightsBatch& batch);

/// What one loaded tab contributes to the save of an operator's rights: its statements (each ending with ";"),
/// its change-log texts and its notifications.
struct TRightsStep {
    QString Statements;
    QStringList Logs;
    std::vector<TRightsNotice> Notices;
    std::vector<TRightsBatch> Batches;
};

/// The save of the rights tabs as one transaction: every step's statements in one block, which rolls back
/// entirely and raises on any failure; only after the commit the change-log rows (kind 5, operation word
/// `word`), the notifications and then the batch notifications, each in the order of the steps. Raises the database
/// failure, having written and sent nothing.
class TRightsSavePipeline {
public:
    void add(TRightsStep step) { m_steps.push_back(std::move(step)); }
    /// The statements of all steps, in their order.
    QString statements() const;
    void run(const QString& word) const;

private:
    std::vector<TRightsStep> m_steps;
};
