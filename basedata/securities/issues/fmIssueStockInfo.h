#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class TStockIssueInfoImport;

/// TSTOCKISSUEINFO keyed by VC_INTER_CODE with the 53 issue columns, all logged.
TSQLParam IssueStockInfoTable();

/// The new issues (tstockissueinfo) with their security, bond terms and issuer: add and modify through the
/// process dialog, delete (optionally with the whole security), import and query.
class TfmIssueStockInfoFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmIssueStockInfoFrame(QWidget* owner = nullptr);
    ~TfmIssueStockInfoFrame() override;

    void btnStockIssueImportClick();
    void btnDeleteClick();

    QToolButton* btnStockIssueImport;

protected:
    void DoInit(const QString& params) override;

private:
    /// Removes the security of the current row with all its data through the rights clean-up service.
    void deleteSecurity(const QString& interCode, const QString& market, const QString& report, const QString& name);

    TStockIssueInfoImport* m_import = nullptr;
};
