#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;

/// The counter capital accounts of the foreign brokers' branches: market-data and trading accounts, limited by
/// the menu's extra rights and, for an operator of an organisation, to its own rows; a row of another
/// organisation is neither modified nor deleted. Modify and the password-check button open the account dialog.
class TfmSecHqAccountFrameMgnt : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmSecHqAccountFrameMgnt(QWidget* owner = nullptr);

    /// The list's rights condition, appended with "and" to every list query.
    QString RightsCondition;
    QToolButton* btnPwdChange;

    /// `marker`: "TButton" from btnPwdChange, "TToolButton" from the toolbar's modify.
    void btnModifyClick(const QString& marker);
    void btnDeleteClick();
    void dbgridEhInfoDblClick();
    /// Modify and delete follow the current row's organisation.
    void DataSourceInfoDataChange();

protected:
    void DoInit(const QString& params) override;
    void DoAfterQuery() override;

private:
    /// True when the current row belongs to the login organisation; else shows `verb` + "其他公司[...]信息！".
    bool ownRow(const QString& verb);
    /// The row's branch, broker, account, default asset unit, spot combi, derivative combi and operator.
    QString rowDialogText() const;
};

/// The query dialog's function of both counter-account lists.
int QueryCounterAccounts(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
