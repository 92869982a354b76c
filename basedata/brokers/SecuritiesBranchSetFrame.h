#pragma once

#include <QPointer>

#include "framework/templates/BaseMgntTemplateFrame.h"

class QTabWidget;

/// The branches of a broker (the branch-dealer's sub-account channels), with the shared branch 0 under every
/// broker; below them, on sites with counters, the capital accounts and quote subscriptions of the branch.
class TSecuritiesBranchSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TSecuritiesBranchSetFrameForm(QWidget* owner = nullptr);

    /// "营业部" and "券商", or "分仓通道" and "经纪商" on a broker-dealer site.
    QString BranchWord;
    QString BrokerWord;
    /// The menu's extra rights, read once.
    QString ExtraRights;

    QWidget* pnlAccount;
    QTabWidget* pgcAccount;
    QWidget* tsAccount;
    QWidget* tsHqAccount;
    QWidget* tsHqSubscribe;
    /// The counter capital-account and subscription lists; nullptr where there are none.
    TfmBaseMgntTemplateFrame* HqAccountFrame = nullptr;
    TfmBaseMgntTemplateFrame* HqSubscribeFrame = nullptr;

    void btnDeleteClick();
    /// The current branch changed: its buttons and the counter-account lists follow it.
    void DataSourceInfoDataChange();

protected:
    void DoInit(const QString& params) override;
    /// The template enables modify and delete by the row count; the shared branch takes them away again.
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    void buildAccountPanel();
    /// The counter-account pages, on sites with counters.
    void setUpAccountPage(const QString& params);
    void followBranch(TfmBaseMgntTemplateFrame* frame, const QString& serial);
    QString currentSerial() const;
};

/// The branch list of the broker window last opened; the broker list reaches it here.
extern QPointer<TSecuritiesBranchSetFrameForm> SecuritiesBranchFrame;
