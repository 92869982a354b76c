#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QPushButton;
class TDBGridEh;
class TQMQuery;

/// "组合复用": lists the asset unit's normal combis that hold no position, reuses the chosen one through
/// svc_mul_combi and opens the combi dialog on it; "新增" adds a combi.
class TfrmMultiPlex : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmMultiPlex(const QString& assetId, QWidget* owner = nullptr);

    TDBGridEh* dbgCombi;
    TQMQuery* qryCombiList;
    QPushButton* btnAdd;
    QPushButton* btnMultiPlex;
    QPushButton* btnClose;

    void btnAddClick();
    void btnMultiPlexClick();
    void LoadList();

protected:
    void FormShow() override;

private:
    QString m_assetId;
};

/// Opens the reuse dialog modally for an asset unit: 1 on OK, 0 otherwise, -1 after the message of an error.
int ReuseCombi(const QString& assetId);
