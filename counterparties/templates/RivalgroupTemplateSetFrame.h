#pragma once

#include "counterparties/groups/RivalGroupOwners.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;
class TClsBase;

/// The rival group templates ("交易对手使用设置"): which rival groups a fund, an account group or a fund type may
/// trade with, under double-entry review when system parameter 60648 is on, within the login operator's
/// organisation (and department) under organisation isolation.
class TRivalgroupTemplateSet : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TRivalgroupTemplateSet(QWidget* owner = nullptr);

    /// The login operator's organisation and department, and whether the lists keep to them.
    TRivalGroupOwner FOwner;
    QToolButton* btnImport;
    /// The template import, made on the first press and owned by the frame.
    TClsBase* FImport = nullptr;

    void btnImportClick();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    QString m_savedWhere;
    QString m_savedCheckWhere;
};
