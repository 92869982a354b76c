#pragma once

#include <functional>

#include "framework/templates/BaseMgntTemplateFrame.h"

/// A handler a frame calls after each reopening of its list, with a message text; it returns a text.
using TExtraRefreshEvent = std::function<QString(const QString& message)>;

/// The foreign brokers (never those of country "CN"), with their edition rows; a futures broker keeps margin
/// templates. Deleting a broker takes its branches and their capital accounts with it.
class TBrokerSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TBrokerSetFrameForm(QWidget* owner = nullptr);

    /// Raised while the frame's own add, modify, delete or double-click runs: the window does not reopen
    /// the branch list on each scroll meanwhile.
    bool SuppressBranchRefresh = false;
    /// Raised during the print preview: the window ignores the scrolls.
    bool Printing = false;
    TExtraRefreshEvent OnExtraReFresh;

    void btnAddClick();
    void btnModifyClick();
    void dbgridEhInfoDblClick();
    void btnDeleteClick();
    void btnPreviewClick();

protected:
    void DoInit(const QString& params) override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    /// Runs a template handler with the branch refresh suppressed, then reopens the branch list.
    void withBranchRefresh(const std::function<void()>& handler);
    /// The refusal of a delete of broker `brokerNo`; empty when it may go.
    static QString deleteRefusal(const QString& brokerNo);

    /// What a delete announces once it is done: "branch|account" of each capital account, each branch.
    QStringList m_deletedAccounts;
    QStringList m_deletedBranches;
    QString m_deletedBroker;
};
