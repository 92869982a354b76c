// What a selection of the fund structure tree shows and enables, the group page, the combi list and the finder.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/AssetOpt.h"
#include "structure/CombiMgnt.h"
#include "structure/CombiMgntSQL.h"
#include "structure/LocateCombi.h"
#include "structure/combi/CombiEdit.h"
#include "structure/combi/CombiEqual.h"
#include "structure/combi/MultiPlex.h"

namespace {

using mavu::memtable::RightLayer;

/// The login operator holds the operate right '2' on the unit.
bool operates(RightLayer layer, const QString& id) {
    // A text that is not a number, such as an empty id before the first selection, converts to 0,
    // so the right is then looked up for unit 0.
    return FundInfo().rights().rightsOf(layer, id.toInt()).contains(u'2');
}

// The query object is reused for each selection, so the old text is cleared first; Add would
// otherwise append the new statement to the previous one.
void openQuery(TQMQuery* query, const QString& sql) {
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
}

} // namespace

void TfrmCombiMgnt::trvCombiClick() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    // A repeated click on the node already shown does nothing. Nodes are compared by pointer, so
    // code that rebuilds the tree or wants a reload sets m_lastShown to null before calling this
    // method.
    if (trvCombi->topLevelItemCount() == 0 || node == nullptr || node == m_lastShown) {
        return;
    }
    // Leaving a combi whose constituents changed unsaved saves them first (the save asks).
    if (m_stocksModified && btnSave->isEnabled() && !m_publicTemplate) {
        // The save has to come before ShowSelectedNode, which overwrites the Cur... ids that still
        // name the combi being left.
        btnSaveClick();
    }
    m_lastShown = node;
    ShowSelectedNode();
}

// Shows the current node unconditionally, unlike trvCombiClick. Each level stores its own ids and
// those of the parents its record names, and the page and setButtons then work from these ids, so
// setButtons comes last. Ids of deeper levels keep the values of an earlier selection.
void TfrmCombiMgnt::ShowSelectedNode() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    if (node == nullptr) {
        return;
    }
    m_lastShown = node;
    // Read again on each display, because the right tests in setButtons use this copy.
    m_extraRights = MenuRight().GetExtraRight(menuNo());
    const int level = NodeLevel(node);
    const bool groupNode = level == m_levels.Group;
    btnsearch->setEnabled(!groupNode);
    btnrightequal->setEnabled(!groupNode);
    const TCombiNodeRecord& record = NodeRecord(node);
    if (groupNode) {
        showGroupPage(std::get<RClient>(record));
    } else if (level == m_levels.Fund) {
        CurFundId = QString::number(std::get<RFundInfo>(record).l_fund_id);
        if (m_accountMode) {
            showFundAccounts();
        } else {
            // Only one key is given per level; "-1" drops the condition on the other two.
            LoadCombiList(CurFundId, QStringLiteral("-1"), QStringLiteral("-1"));
        }
    } else if (level == m_levels.Account) {
        const RAccount& account = std::get<RAccount>(record);
        CurFundId = QString::number(account.FundId);
        CurAccountId = QString::number(account.AccountId);
        if (m_accountMode) {
            showAccount(account);
        } else {
            LoadCombiList(QStringLiteral("-1"), CurAccountId, QStringLiteral("-1"));
        }
    } else if (level == m_levels.Asset) {
        const RAsset& asset = std::get<RAsset>(record);
        CurFundId = QString::number(asset.l_fund_id);
        CurAssetId = QString::number(asset.l_asset_id);
        LoadCombiList(QStringLiteral("-1"), QStringLiteral("-1"), CurAssetId);
    } else if (level == m_levels.Combi) {
        const RCombi& combi = std::get<RCombi>(record);
        CurFundId = QString::number(combi.l_fund_id);
        CurAssetId = QString::number(combi.l_asset_id);
        CurCombiId = QString::number(combi.l_combi_id);
        showCombi(combi);
    }
    setButtons(node);
}

// Each button needs the right node level, the operate right on the unit concerned and, except for
// btnMultiPlex, an extra right of the menu. The level is tested before the right because an id
// such as CurCombiId may be left over from an earlier selection.
void TfrmCombiMgnt::setButtons(const QTreeWidgetItem* node) {
    const int level = NodeLevel(node);
    const bool special = IsFundType8(CurFundId.toInt()) || IsFundType9(CurFundId.toInt());
    const auto right = [this](const char* character) { return m_extraRights.contains(QLatin1Char(*character)); };
    const bool onAsset = level == m_levels.Asset;
    const bool onCombi = level == m_levels.Combi;
    const bool accounts = m_accountLevel || m_accountMode;
    btnMultiPlex->setEnabled((onAsset || onCombi) && operates(RightLayer::Asset, CurAssetId) && !special);
    // An asset unit in status '2' takes no new combis.
    btnCombiAdd->setEnabled(!special && onAsset && AssetA(CurAssetId.toInt()).c_asset_status != u"2" &&
                            operates(RightLayer::Asset, CurAssetId) && right("A"));
    // In the two special fund types a combi can be edited only when parameter 60204 is on, whereas
    // adding and deleting stay disabled.
    btnCombiEdit->setEnabled(onCombi && operates(RightLayer::Combi, CurCombiId) && right("A") &&
                             (!special || GetSysParameter(60204, false)));
    btnCombiDelete->setEnabled(!special && onCombi && operates(RightLayer::Combi, CurCombiId) && right("A"));
    // With an account level, units are added below an account node, which guarantees that
    // CurAccountId is set when btnAssetAddClick writes it.
    btnAssetAdd->setEnabled(!special && level == (m_accountLevel ? m_levels.Account : m_levels.Fund) &&
                            operates(RightLayer::Fund, CurFundId) && right("1"));
    btnAssetEdit->setEnabled(!special && onAsset && operates(RightLayer::Asset, CurAssetId) &&
                             (right("1") || right("E") || m_assetEditRight));
    btnAssetDelete->setEnabled(!special && onAsset && operates(RightLayer::Asset, CurAssetId) && right("1"));
    btnAccountAdd->setEnabled(accounts && level == m_levels.Fund && operates(RightLayer::Fund, CurFundId) &&
                              right("3"));
    for (QPushButton* button : {btnAccountModify, btnAccountDelete}) {
        // The operate right on the fund decides here; no right on the account itself is asked for.
        button->setEnabled(accounts && level == m_levels.Account && operates(RightLayer::Fund, CurFundId) &&
                           right("3"));
    }
}

void TfrmCombiMgnt::showGroupPage(const RClient& group) {
    openQuery(qryClient, GroupPageSQL(group.GroupId, m_groupType, m_ownGroupsOnly, m_noneFunds));
    pgcCombi->setCurrentWidget(tsClient);
}

void TfrmCombiMgnt::LoadCombiList(const QString& fundId, const QString& accountId, const QString& assetId) {
    openQuery(qryCombiList, CombiListSQL(fundId, accountId, assetId, combiStatuses()));
    pgcCombi->setCurrentWidget(tabCombi);
}

void TfrmCombiMgnt::chkStatusClick() {
    RebuildTree();
    if (trvCombi->currentItem() != nullptr) {
        // Forgetting the last node forces a reload, since the combi list depends on the status
        // boxes even when the selection is unchanged.
        m_lastShown = nullptr;
        trvCombiClick();
    }
}

void TfrmCombiMgnt::btnsearchClick() {
    // The text goes in as "1" or empty and comes back as level and key: "3|1205" selects the node
    // with key 1205 on level 3.
    QString text = chkStatus->isChecked() ? QStringLiteral("1") : QString();
    if (LocateCombi(text)) {
        SelectNode(text.section(u'|', 0, 0).toInt(), text.section(u'|', 1, 1));
        ShowSelectedNode();
    }
}

// The tree is rebuilt before the selection so that a unit just added can be found in it.
void TfrmCombiMgnt::refreshTo(int level, const QString& key) {
    RebuildTree();
    SelectNode(level, key);
    m_lastShown = nullptr;
    trvCombiClick();
}

void TfrmCombiMgnt::btnAssetAddClick() {
    QString id = CurFundId;
    // On entry the id is the fund's; after a result of 1 it is used as the id of the new asset
    // unit.
    if (EditAssetUnit(TEditMode::Add, id) != 1) {
        return;
    }
    // The account must be stored before the refresh: AssetTreeSQL leaves out units without an
    // account when there is an account level, so the new unit would not appear in the tree.
    if (m_accountLevel) {
        ExecuteSQLCmd(QStringLiteral("update tasset set l_account_id=") + CurAccountId +
                      QStringLiteral(" where l_asset_id = ") + id);
    }
    refreshTo(m_levels.Asset, id);
}

void TfrmCombiMgnt::btnAssetEditClick() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    // CurAssetId is also set by combi nodes and outlives a change of selection, so the level is
    // checked before it is used.
    if (node == nullptr || NodeLevel(node) != m_levels.Asset) {
        return;
    }
    QString id = CurAssetId;
    if (EditAssetUnit(TEditMode::Modify, id) == 1) {
        refreshTo(m_levels.Asset, id);
    }
}

void TfrmCombiMgnt::btnCombiAddClick() {
    QString id;
    if (EditCombi(CurAssetId, id, TEditMode::Add) == 1) {
        refreshTo(m_levels.Combi, id);
    }
}

void TfrmCombiMgnt::btnCombiEditClick() {
    QString id = CurCombiId;
    if (EditCombi(QString(), id, TEditMode::Modify) == 1) {
        refreshTo(m_levels.Combi, id);
    }
}

void TfrmCombiMgnt::btnMultiPlexClick() {
    // Any result but -1 refreshes, and the selection moves to the asset unit even if one of its
    // combis was selected.
    if (ReuseCombi(CurAssetId) != -1) {
        refreshTo(m_levels.Asset, CurAssetId);
    }
}

void TfrmCombiMgnt::btnrightequalClick() {
    if (CopyCombiRights()) {
        m_lastShown = nullptr;
        ShowSelectedNode();
    }
}
