#pragma once

#include "framework/templates/BaseMgntTemplate.h"

class TfmAccountGroupMgntFrame;

/// The account-group window: one page holding the account-group frame, set up with the host's parameter string.
class TfrmBaseMgntTemplate1 : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    explicit TfrmBaseMgntTemplate1(QWidget* owner = nullptr, const QString& params = QString());

    TfmAccountGroupMgntFrame* fmAccountGroupMgntFrame1;

    /// On the member pages the member list's or the member review list's select; else the container's.
    void actShowSQLExecute();
};

/// The account-group window on the host's parameter text (field 0 the menu); the host shows it.
QWidget* SetGroupManage(QWidget* owner, const QString& params);
/// The window of the risk-management module, under menu 1531, showing the group types of the ','-list `params`,
/// embedded in the caller's control.
QWidget* SetGroupManageRiskMgnt(QWidget* owner, const QString& params);
