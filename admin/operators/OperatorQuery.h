#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QPushButton;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// "查询": the condition the operator manager appends to its list query on TOPERATOR a.
class TfrmQueryOperator : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmQueryOperator(QWidget* owner = nullptr);

    TQmEdit* qmedtoperid;
    TQmEdit* qmedtoperNo;
    TQmEdit* qmedtopername;
    TfmDictionary* dicPosition;
    TfmListFrame* fmdctnryorg_id;
    QPushButton* qmbtnok;
    QPushButton* qmbtncancel;

    /// The condition built by OK.
    QString Condition() const { return m_condition; }

    void qmbtnokClick();

private:
    void FormShow();

    QString m_condition;
    QString m_loginOrg;
    bool m_isolation = false;
};

/// Shows the query dialog; 1 with its condition in `condition` after OK, 0 (condition unchanged) otherwise.
int ShowOperatorQuery(QString& condition);
