#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class TfmListFrame;

/// Adds an operator to a role: the role shown read-only, the operators offered who are active or frozen, hold no
/// role the role excludes and belong to its organisation (any, for a role of all companies).
class TfrmOpRoleRightEdit : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TfrmOpRoleRightEdit(QWidget* owner = nullptr);

    TfmListFrame* fmDictionary1;
    TfmListFrame* fmOperator1;
    QString FRoleText;
    QString FOrgText;

protected:
    void DoFormInit() override;
};

/// The operators offered for role `role` of organisation `org` ("-1": every organisation).
QString OfferedOperatorsSelect(const QString& role, const QString& org);

int ShowOpRoleEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                      TMgntLogs& logs);
