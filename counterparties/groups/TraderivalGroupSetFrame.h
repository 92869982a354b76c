#pragma once

#include "counterparties/groups/RivalGroupOwners.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

/// The rival groups ("交易对手分类维护"): added, modified and deleted without review, within the login operator's
/// organisation (and department) under organisation isolation. A group's members go with it when it is deleted.
class TTraderivalGroupSet : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TTraderivalGroupSet(QWidget* owner = nullptr);

    /// The login operator's organisation and department, and whether the lists keep to them.
    TRivalGroupOwner FOwner;
    /// Set while a group is modified or previewed: the counterparty window then leaves the member list alone.
    bool FModifying = false;
    bool FPreviewing = false;

    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();
    void btnPreviewClick();
    void dbgridEhInfoDblClick();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    void connectCommands();
    QString m_savedWhere;
};
