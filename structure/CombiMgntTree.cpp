// The structure tree of the fund structure window: its nodes and records, building, reselection and colours.
#include <memory>
#include <unordered_map>

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QTreeWidget>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/CombiMgnt.h"
#include "structure/CombiMgntSQL.h"

namespace {

constexpr int kRecordRole = Qt::UserRole;

QString text(const TQMQuery& query, const char* field) {
    return query.FieldByName(QString::fromLatin1(field))->AsString();
}

int integer(const TQMQuery& query, const char* field) {
    return text(query, field).toInt();
}

/// Status '2' (expired, or a cancelled account) in red, '3' (frozen) in blue.
void colourByStatus(QTreeWidgetItem* node, const QString& status, bool frozenToo) {
    if (status == u"2") {
        node->setForeground(0, Qt::red);
    } else if (frozenToo && status == u"3") {
        node->setForeground(0, Qt::blue);
    }
}

/// The rows of a select.
std::unique_ptr<TQMQuery> rows(const QString& sql) {
    return ExecuteSQLQuery(sql);
}

} // namespace

const TCombiNodeRecord& TfrmCombiMgnt::NodeRecord(const QTreeWidgetItem* node) const {
    return *m_records[node->data(0, kRecordRole).toULongLong()];
}

int TfrmCombiMgnt::NodeLevel(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent()) {
        ++level;
    }
    return level;
}

QString TfrmCombiMgnt::nodeKey(const QTreeWidgetItem* node) const {
    return std::visit(
        [](const auto& record) -> QString {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, RClient>) {
                return QString();
            } else if constexpr (std::is_same_v<Record, RFundInfo>) {
                return QString::number(record.l_fund_id);
            } else if constexpr (std::is_same_v<Record, RAccount>) {
                return QString::number(record.AccountId);
            } else if constexpr (std::is_same_v<Record, RAsset>) {
                return QString::number(record.l_asset_id);
            } else {
                return QString::number(record.l_combi_id);
            }
        },
        NodeRecord(node));
}

QTreeWidgetItem* TfrmCombiMgnt::addNode(QTreeWidgetItem* parent, const QString& caption, TCombiNodeRecord record,
                                        int image) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(trvCombi);
    node->setText(0, caption);
    // The tree's pictures: 0 a top node, 2 any other node.
    if (m_topIcon.isNull()) {
        m_topIcon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
        m_nodeIcon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    }
    node->setIcon(0, image == 0 ? m_topIcon : m_nodeIcon);
    node->setData(0, kRecordRole, QVariant::fromValue(static_cast<qulonglong>(m_records.size())));
    m_records.push_back(std::make_unique<TCombiNodeRecord>(std::move(record)));
    return node;
}

void TfrmCombiMgnt::clearTree() {
    trvCombi->clear();
    m_records.clear();
    m_lastShown = nullptr;
}

void TfrmCombiMgnt::RebuildTree() {
    if (const QTreeWidgetItem* selected = trvCombi->currentItem()) {
        RNodePosition position = m_position.value_or(RNodePosition{});
        position.Level = NodeLevel(selected);
        if (position.Level != m_levels.Group) {
            position.Key = nodeKey(selected);
        }
        m_position = position;
    }
    clearTree();
    const QStringList funds =
        FundInfo().GetFundIdNameList(QStringLiteral("1"), QStringLiteral(",")).split(u',', Qt::SkipEmptyParts);
    if (m_levels.Group < 0) {
        addFunds(funds);
    } else {
        addGroups(funds);
    }
    if (m_levels.Account >= 0) {
        addAccounts();
    }
    if (!m_accountMode) {
        addAssetUnits();
        addCombis();
    }
    if (m_position) {
        SelectNode(m_position->Level, m_position->Key);
    }
}

void TfrmCombiMgnt::addFunds(const QStringList& funds) {
    for (const QString& fund : funds) {
        const RFundInfo row = FundInfoA(fund.section(u'|', 0, 0).toInt());
        addNode(nullptr, fund.section(u'|', 0, 0) + u' ' + fund.section(u'|', 1), row, 0);
    }
}

void TfrmCombiMgnt::addGroups(const QStringList& funds) {
    std::vector<QTreeWidgetItem*> groups;
    for (const auto query = rows(GroupTreeSQL(m_groupType, m_ownGroupsOnly)); !query->Eof(); query->Next()) {
        groups.push_back(addNode(nullptr, text(*query, "vc_group_name"),
                                 RClient{QString(), integer(*query, "l_group_id"), text(*query, "vc_group_name")}, 0));
    }
    // Each member pair adds its fund to every group node of its group.
    std::unordered_map<int, QString> members;
    for (const auto query = rows(GroupMemberSQL(m_groupType, m_ownGroupsOnly)); !query->Eof(); query->Next()) {
        members[integer(*query, "l_group_id")] += text(*query, "l_fund_id") + u',';
    }
    for (QTreeWidgetItem* group : groups) {
        auto& client = std::get<RClient>(*m_records[group->data(0, kRecordRole).toULongLong()]);
        client.FundIds = members[client.GroupId];
    }
    m_groupedFunds.clear();
    m_noneFunds.clear();
    QStringList ungrouped;
    for (const QString& fund : funds) {
        const QString id = fund.section(u'|', 0, 0);
        const RFundInfo row = FundInfoA(id.toInt());
        bool placed = false;
        for (QTreeWidgetItem* group : groups) {
            const RClient& client = std::get<RClient>(NodeRecord(group));
            if ((u',' + client.FundIds).contains(u',' + id + u',')) {
                addNode(group, id + u' ' + fund.section(u'|', 1), row, 2);
                placed = true;
            }
        }
        if (placed) {
            m_groupedFunds += id + u',';
        } else {
            ungrouped.append(fund);
        }
    }
    if (!ungrouped.isEmpty()) {
        QTreeWidgetItem* none = addNode(nullptr, QStringLiteral("无"), RClient{QString(), kNoGroupId, QString()}, 0);
        none->setIcon(0, QIcon());
        for (const QString& fund : ungrouped) {
            const QString id = fund.section(u'|', 0, 0);
            addNode(none, id + u' ' + fund.section(u'|', 1), FundInfoA(id.toInt()), 2);
            m_noneFunds += id + u',';
        }
    }
    for (int i = 0; i < trvCombi->topLevelItemCount(); ++i) {
        trvCombi->topLevelItem(i)->setExpanded(true);
    }
}

std::vector<QTreeWidgetItem*> TfrmCombiMgnt::levelNodes(int level) const {
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(trvCombi); *it; ++it) {
        if (NodeLevel(*it) == level) {
            nodes.push_back(*it);
        }
    }
    return nodes;
}

namespace {

/// The parent lookup of a level: the first node in tree order of each key.
class ParentNodes {
public:
    ParentNodes(const std::vector<QTreeWidgetItem*>& nodes, const std::function<int(QTreeWidgetItem*)>& key) {
        for (QTreeWidgetItem* node : nodes) {
            m_first.emplace(key(node), node);
        }
    }
    QTreeWidgetItem* find(int key) const {
        const auto it = m_first.find(key);
        return it == m_first.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<int, QTreeWidgetItem*> m_first;
};

} // namespace

void TfrmCombiMgnt::addAccounts() {
    const ParentNodes funds(levelNodes(m_levels.Fund),
                            [this](QTreeWidgetItem* node) { return std::get<RFundInfo>(NodeRecord(node)).l_fund_id; });
    for (const auto query = rows(AccountTreeSQL()); !query->Eof(); query->Next()) {
        if (QTreeWidgetItem* parent = funds.find(integer(*query, "l_fund_id"))) {
            const RAccount account{integer(*query, "l_fund_id"), integer(*query, "l_account_id"),
                                   text(*query, "vc_account_name"), text(*query, "c_account_status")};
            colourByStatus(addNode(parent, account.AccountName, account, 2), account.AccountStatus, false);
        }
    }
}

void TfrmCombiMgnt::addAssetUnits() {
    const bool byAccount = m_levels.Account >= 0;
    const ParentNodes parents(levelNodes(byAccount ? m_levels.Account : m_levels.Fund), [this](QTreeWidgetItem* node) {
        const TCombiNodeRecord& record = NodeRecord(node);
        return std::holds_alternative<RAccount>(record) ? std::get<RAccount>(record).AccountId
                                                        : std::get<RFundInfo>(record).l_fund_id;
    });
    const QString statuses = StatusList(chkAssetExpire->isChecked(), chkAssetFrozen->isChecked());
    for (const auto query = rows(AssetTreeSQL(byAccount, statuses)); !query->Eof(); query->Next()) {
        RAsset asset;
        asset.l_fund_id = integer(*query, "l_fund_id");
        asset.l_asset_id = integer(*query, "l_asset_id");
        asset.vc_asset_name = text(*query, "vc_asset_name");
        asset.l_account_id = integer(*query, "l_account_id");
        asset.c_asset_status = text(*query, "c_asset_status");
        if (QTreeWidgetItem* parent = parents.find(byAccount ? asset.l_account_id : asset.l_fund_id)) {
            colourByStatus(addNode(parent, asset.vc_asset_name, asset, 2), asset.c_asset_status, true);
        }
    }
}

void TfrmCombiMgnt::addCombis() {
    const ParentNodes assets(levelNodes(m_levels.Asset),
                             [this](QTreeWidgetItem* node) { return std::get<RAsset>(NodeRecord(node)).l_asset_id; });
    for (const auto query = rows(CombiTreeSQL(combiStatuses())); !query->Eof(); query->Next()) {
        RCombi combi;
        combi.l_combi_id = integer(*query, "l_combi_id");
        combi.l_fund_id = integer(*query, "l_fund_id");
        combi.vc_combi_no = text(*query, "vc_combi_no");
        combi.vc_combi_name = text(*query, "vc_combi_name");
        combi.c_combi_class = text(*query, "c_combi_class");
        combi.l_asset_id = integer(*query, "l_asset_id");
        combi.c_combi_status = text(*query, "c_combi_status");
        combi.c_invest_type = text(*query, "c_invest_type");
        combi.vc_stocktype_right = text(*query, "vc_stocktype_right");
        combi.vc_entrdire_right = text(*query, "vc_entrdire_right");
        if (QTreeWidgetItem* parent = assets.find(combi.l_asset_id)) {
            const QString caption =
                (combi.c_combi_class == u"1" ? QStringLiteral("(个股)") : QStringLiteral("(基本)")) +
                combi.vc_combi_name;
            colourByStatus(addNode(parent, caption, combi, 2), combi.c_combi_status, true);
        }
    }
}

QString TfrmCombiMgnt::combiStatuses() const {
    return StatusList(chkStatus->isChecked(), chkFrozenStatus->isChecked());
}

void TfrmCombiMgnt::SelectNode(int level, const QString& key) {
    for (QTreeWidgetItem* node : levelNodes(level)) {
        if (nodeKey(node) == key) {
            trvCombi->setCurrentItem(node);
            return;
        }
    }
}
