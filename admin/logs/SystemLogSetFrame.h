#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QLabel;
class QToolButton;

/// The operation log (first page of frame kind 16): the rows of tsystemlog and thissystemlog, by default those of
/// the business date, within the operator's rights and organisation and the history limits; login rows hidden on
/// request; single rows deleted when system parameter 40105 allows it.
class TSystemLogSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TSystemLogSetFrameForm(QWidget* owner = nullptr);

    QToolButton* btnRefresh;
    QToolButton* btnHideLogin;
    QLabel* memRemarks;
    QString ExtraRights;
    QString Org;
    /// Set by the first use of the Query button: from then on the row limit applies.
    bool QueryClicked = false;

    void btnQueryClick();
    void btnRefreshClick();
    void btnHideLoginClick();
    void btnDeleteClick();
    void DataSourceInfoDataChange();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
};

/// The filter that hides the login rows (business flags 10207, 10208, 10210 and the login classes).
QString LoginRowFilter();
