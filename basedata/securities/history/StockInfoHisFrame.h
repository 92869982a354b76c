#pragma once

#include "common/reference/MarketClock.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;

/// The security history (frame kind 11): the daily snapshots of thisstockinfo, queried within the history
/// limits, corrected through the security edit dialog in its history mode, and filled in for missing
/// trading days from the security's current row.
class TStockInfoHisFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TStockInfoHisFrameForm(QWidget* owner = nullptr);

    QToolButton* btnAddHis;
    /// Set by the first click on "查询(&S)" and never cleared: from then on the row limit applies.
    bool QueryClicked = false;
    /// Set after every reopening of the list.
    bool ListOpened = false;

    void btnQueryClick();
    /// "补全历史行情": the fill-in dialog; on OK the list is reopened when it was opened before.
    void btnAddHisClick();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
};
