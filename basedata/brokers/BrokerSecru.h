#pragma once

#include <QString>

#include "framework/templates/BaseMgntTemplate.h"

class QSplitter;
class QTabWidget;
class TBrokerSetFrameForm;

/// The host's parameter string of the last broker window opened (fields at ';', field 0 the menu code).
extern QString BrokerParams;

/// The broker window: brokers with their branches on the first page, and the pages the menu's extra rights
/// grant (clearing configurations, trading channels, counter log-in, capital accounts). The branch list follows
/// the broker selected.
class TfrmBrokerSecru : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    TfrmBrokerSecru(QWidget* owner, const QString& params);

    /// The page shown first; -1 when no page was made.
    int FirstPageIndex = -1;
    /// The broker list; nullptr without the broker page.
    TBrokerSetFrameForm* BrokerFrame = nullptr;

    QWidget* pnlbroker;
    QSplitter* spl1;
    QWidget* pnlsecru;
    QTabWidget* pgcSec;
    QWidget* tsSec;

    /// The broker list scrolled: the branch list follows the current broker.
    void SyncBranchFrame();
    /// The broker list was reopened: an empty list empties the branch list.
    QString BrokerListExtraRefresh(const QString& message);

protected:
    void FormShow() override;

private:
    /// Builds the pages the extra rights grant.
    void FormCreate();
    void buildBrokerPage();
    void createBrokerFrames();
    /// The branch list shows nothing and takes no new branch.
    void emptyBranchFrame();
};

/// Opens the broker window on the host's parameter string.
QWidget* SetBroker(QWidget* owner, const QString& params);
