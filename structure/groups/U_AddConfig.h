#pragma once

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"
#include "structure/groups/AccountGroupMembers.h"

class QGroupBox;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQmEdit;
class TfmDictionary;
class TfmFund;
class TfmListFrame;

/// What the member add writes for the ticked candidates of one group.
struct TAddMembersRequest {
    TGroupTypeAttrs Type;
    int GroupId = 0;
    bool Reviewed = false;
    /// Fund, asset-unit and combi ids of each ticked candidate, in ticking order.
    QList<TMemberKey> Entries;
};
/// Checks the entries against the type's rules and writes them as one block (members, or pending review rows
/// when reviewed); every refusal is shown and nothing is written. On success the log, the notices and the
/// messages follow, `locateKey` names the last member and true is returned.
bool AddGroupMembers(const TAddMembersRequest& request, QString& locateKey);
/// The candidates of a group at the type's level that are not yet its members: l_fund_id, vc_fund_name,
/// l_asset_id, vc_asset_name, l_combi_id, vc_combi_name.
QString AddCandidatesSQL(const QString& layer, const QString& fundTypes, const QString& investCondition,
                         const QString& combiFilter, int groupId, const QString& rightFilter);
/// The combi filter of the query box: each value enters as a quoted literal, the name as a literal part.
QString CombiFilterSQL(const QStringList& combiClasses, const QStringList& markets, const QStringList& businessClasses,
                       const QString& combiName, const QString& funds, const QString& operatorNo);

/// The member add dialog of a group: the candidates as a tree with check boxes at the type's level.
class TfmAddConfig : public TQMForm {
    Q_OBJECT
public:
    explicit TfmAddConfig(QWidget* owner = nullptr);

    QString GroupType;
    QString GroupId;
    TGroupTypeAttrs Attrs;
    QString FundTypes;
    bool MembersReviewed = false;
    QString LayerWord;
    QString LoginOrg;
    QString InvestCondition;
    QString CombiFilter;
    QStringList Selection;
    QString LocateKey;
    bool Added = false;

    QGroupBox* grp1;
    TQmEdit* edtCombiName;
    TfmDictionary* fmDicType;
    TfmDictionary* fmDicClass;
    TfmListFrame* fmMarket1;
    TfmFund* fmFund1;
    TfmListFrame* fmOperator1;
    QPushButton* btnQuery;
    QTreeWidget* tvFund;
    QMenu* pmPM_Menu;
    QPushButton* btnaddasset;
    QPushButton* btncancle;

    void LoadCandidates();
    void tvFundItemChanged(QTreeWidgetItem* node);
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuExpandClick();
    void MenuCollapseClick();
    void btnQueryClick();
    void btnaddassetClick();
    void btncancleClick();

protected:
    void FormShow() override;

private:
    int layerLevel() const;
    void setTicked(QTreeWidgetItem* node, bool ticked);
    void addEntry(QTreeWidgetItem* node);
    void removeEntries(QTreeWidgetItem* node);
    bool m_ticking = false;
};

/// Shows the member add dialog of the group; `key` is "0" unless members were added, then the key text of the
/// last one.
void ShowAddMembersDialog(const QString& groupType, const QString& groupId, bool reviewOn, QString& key);
