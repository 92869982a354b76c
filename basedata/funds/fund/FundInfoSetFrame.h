#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The fund list (frame kind 2): funds of the operator's organisation, never of type "9", with
/// delete and terminate guarded by usage checks, the clean-up of a fund's dependent rows, the
/// refresh notices of the fund, its asset units, combis and default rights, and the default
/// trading seats under system parameter 61022 = "7".
class TFundInfoSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TFundInfoSetFrameForm(QWidget* owner = nullptr);

    /// Delete ("btnDelete") or terminate ("btnLogout") of the current fund, after their checks.
    void btnDeleteClick(QObject* sender);
    /// The template's copy, for a fund of the operator's organisation.
    void btnBaseCopyClick();
    /// Under review, copy is offered on the list page only.
    void pgClientChange();

    QString OperatorOrgId;
    bool OrgRestricted = false;
    /// Gathered by GetDeleteSQL, announced by DoAfterDelete of the same fund.
    QStringList DeletedAssetIds;
    QStringList DeletedCombiIds;
    QStringList DeletedRightRows;

protected:
    void DoInit(const QString& params) override;
    void GetLogoutSQL(TQmDataSet* dataSet, QString& sql) override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;
    void DoAfterLogout() override;

private:
    /// The fund of the review list's current row under review, else of the list's.
    QString currentFundId() const;
    /// False, after the refusal naming `action`, when the fund is of another organisation.
    bool sameOrganisation(const QString& id, const QString& action) const;
    bool deleteAllowed(const QString& id) const;
    bool logoutAllowed(const QString& id) const;
    /// Runs a default-seat block; a failure is shown and logged, the change before it stands.
    static void runSeatBlock(const QString& block);
    void hideColumns();

    QString m_savedListCondition;
    QString m_savedCheckCondition;
};
