#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The spot quote subscriptions of the market-data counter accounts, limited to the foreign brokers visible to
/// the operator whatever the list condition.
class TfmSecHqSubscribeFrameMgnt : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmSecHqSubscribeFrameMgnt(QWidget* owner = nullptr);

    /// The list's rights condition, appended with "and" to every list query.
    QString RightsCondition;

    void btnQueryClick();
    void btnModifyClick();
    void dbgridEhInfoDblClick();

protected:
    void DoInit(const QString& params) override;

private:
    /// The row's branch, broker and account.
    QString rowDialogText() const;
};
