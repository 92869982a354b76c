#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDBGridEh;
class TQMQuery;
class TQmEdit;

/// "组合查找": the combis whose fund, asset-unit and combi names contain the typed texts, and the tree node (the
/// asset unit or the combi) to jump to, returned as "level|id".
class TfmLocateCombi : public TQMForm {
    Q_OBJECT
public:
    /// `filter` "1": only combis of status '1'.
    explicit TfmLocateCombi(const QString& filter, QWidget* owner = nullptr);

    /// Set when the operator chose a node; `Result` is then "level|id".
    bool Found = false;
    QString Result;

    TQmEdit* edtFundName;
    TQmEdit* edtasset;
    TQmEdit* edtcombi;
    QGroupBox* rgshow;
    QRadioButton* rbAsset;
    QRadioButton* rbCombi;
    TDBGridEh* dbgrdshow;
    QPushButton* btnok;
    QPushButton* btncancle;

    void Search();
    void btnokClick();
    void btncancleClick();

private:
    void FormCreate();

    QString m_filter;
    TQMQuery* m_query;
    bool m_accountLevel = false;
    bool m_groupLevel = false;
};

/// Shows the locate dialog modally with the filter text; true with "level|id" in `text` when a node was chosen.
bool LocateCombi(QString& text);
