#pragma once

#include "counterparties/groups/TradeRivalDetailSQL.h"
#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class TDBGridEh;
class TfmDictionary;
class TfmListFrame;
class TQmComboBox;
class TQmEdit;
class TQMQuery;

/// The member add dialog: rivals picked from a filtered list are added to the chosen group and to the further
/// groups, all in one transaction, skipping those already there.
class TEditTradeRivalDetailForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TEditTradeRivalDetailForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicGroupID;
    TfmListFrame* fmdctnryCopyGroup;
    TQmComboBox* qmchkMarketTypes;
    TfmDictionary* fmdicRivalType;
    TfmDictionary* fmDicOuterAppraise;
    TfmDictionary* fmDicInnerAppraise;
    TfmDictionary* fmDicAppraise;
    TQmEdit* qmedtRivalName;
    TfmListFrame* fmDicTraderival;
    TfmListFrame* fmDicClass;
    QCheckBox* chkShow;
    QPushButton* btnSelect;
    TQMQuery* qryRival;
    TDBGridEh* dbgrdRival;
    QMenu* pmSelect;
    QAction* mniSelectAll;
    QAction* mniNoneSelect;
    QAction* mniNotSelect;

    /// The chosen group, then the further groups.
    QStringList FTargetGroups;
    TNewMembers FNewMembers;

    void btnOkClick(QObject* sender) override;
    void btnSelectClick();
    void fmDicGroupIDChange();
    /// Ticks or unticks the rival under the cursor; a member ('2') stays.
    void dbgrdRivalCellClick(int column);

protected:
    void DoFormInit() override;
    void DoAddInit() override;

private:
    void buildSearchBox(QWidget* box);
    /// Sets every tick that is not '2' to `change` of it; the cursor stays where it was.
    void changeTicks(QString (*change)(const QString& tick));
    QStringList tickedRivals();
    void collectNewMembers();
    bool m_byBankId = false;
};

int ShowRivalMemberEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                           const TEditDlgFlags& flags, TMgntLogs& logs);
