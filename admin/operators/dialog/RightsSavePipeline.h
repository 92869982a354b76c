#pragma once

#include <vector>

#include <QString>
#include <QStringList>

/// A table-refresh notification: the text of SysSendMsg ("TABLE|keys") and its refresh type.
struct TRightsNotice {
    QString Text;
    int RefreshType = 0;
};

/// What one loaded tab contributes to the save of an operator's rights: its statements (each ending with ";"),
/// its change-log texts and its notifications.
struct TRightsStep {
    QString Statements;
    QStringList Logs;
    std::vector<TRightsNotice> Notices;
};

/// The save of the rights tabs as one transaction: every step's statements in one block, which rolls back
/// entirely and raises on any failure; only after the commit the change-log rows (kind 5, operation word
/// `word`) and the notifications. Raises the database failure, having written and sent nothing.
class TRightsSavePipeline {
public:
    void add(TRightsStep step) { m_steps.push_back(std::move(step)); }
    /// The statements of all steps, in their order.
    QString statements() const;
    void run(const QString& word) const;

private:
    std::vector<TRightsStep> m_steps;
};
