// The structure tree of the fund structure window: its nodes and records, building, reselection and colours.
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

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

/// A node's entry index.
constexpr int kEntryRole = Qt::UserRole;

// Shortcut for reading a column of the query's current row as text; the value changes with each
// Next(), so it has to be read before moving on.
QString text(const TQMQuery& query, const char* field) {
    return query.FieldByName(QString::fromLatin1(field))->AsString();
}

// toInt() gives 0 for text that is not a number, an empty text included, so such a column becomes
// key 0 rather than an error.
int integer(const TQMQuery& query, const char* field) {
    return text(query, field).toInt();
}

/// Status '2' (expired, or a cancelled account) in red, '3' (frozen) in blue.
void colourByStatus(QTreeWidgetItem* node, QChar status, bool frozenToo) {
    // Statuses other than these two leave the node in the default colour. Accounts pass frozenToo
    // as false, so an account with status '3' is not coloured.
    if (status == u'2') {
        node->setForeground(0, Qt::red);
    } else if (frozenToo && status == u'3') {
        node->setForeground(0, Qt::blue);
    }
}

/// The rows of a select.
std::unique_ptr<TQMQuery> rows(const QString& sql) {
    // The caller owns the query. The loops below keep it in their for-init, so it lives until the
    // loop ends.
    return ExecuteSQLQuery(sql);
}

} // namespace

// Builds the record by value from the entry whose index the node carries. Groups and accounts are
// copied from their stored records, while funds, asset units and combis are put together here from
// the shorter rows the tree keeps. The node must come from newNode, as entryOf reads the index
// stored there.
TCombiNodeRecord TfrmCombiMgnt::NodeRecord(const QTreeWidgetItem* node) const {
    const TCombiTreeEntry& entry = m_entries[size_t(entryOf(node))];
    switch (entry.Type) {
    case TCombiTreeEntry::Group:
        return m_groups[size_t(entry.Row)];
    case TCombiTreeEntry::Fund: {
        const auto& [id, name] = m_funds[size_t(entry.Row)];
        RFundInfo fund = FundInfoA(id);
        // The id and name of the operator's fund list replace those of the lookup, so the record
        // agrees with the caption shown in the tree.
        fund.l_fund_id = id;
        fund.vc_fund_name = name;
        return fund;
    }
    case TCombiTreeEntry::Account:
        return m_accounts[size_t(entry.Row)];
    case TCombiTreeEntry::Asset: {
        const TAssetRow& row = m_assets[size_t(entry.Row)];
        RAsset asset;
        asset.l_fund_id = row.FundId;
        asset.l_asset_id = row.AssetId;
        asset.vc_asset_name = keptText(row.Name, row.NameLength);
        asset.l_account_id = row.AccountId;
        // QString(QChar()) would be a text of one null character, not an empty one, so a missing
        // status has to be tested for.
        asset.c_asset_status = row.Status.isNull() ? QString() : QString(row.Status);
        return asset;
    }
    case TCombiTreeEntry::Combi:
        break;
    }
    // Just the Combi case leaves the switch; the other kinds have returned, so Row is an index
    // into m_combis here.
    const TCombiRow& row = m_combis[size_t(entry.Row)];
    RCombi combi;
    combi.l_combi_id = row.CombiId;
    combi.l_fund_id = row.FundId;
    combi.l_asset_id = row.AssetId;
    std::array<QString, 5> texts;
    // The five texts lie back to back in m_texts, so one offset and five lengths are enough. The
    // offset must grow by Lengths[i] before i moves on. With Texts 100 and lengths 3, 4 and 1, the
    // number starts at 100, the name at 103 and the invest type at 107.
    for (size_t i = 0, offset = size_t(row.Texts); i < texts.size(); offset += row.Lengths[i], ++i) {
        texts[i] = keptText(int(offset), row.Lengths[i]);
    }
    combi.vc_combi_no = texts[0];
    combi.vc_combi_name = texts[1];
    combi.c_invest_type = texts[2];
    combi.vc_stocktype_right = texts[3];
    combi.vc_entrdire_right = texts[4];
    combi.c_combi_class = row.Class.isNull() ? QString() : QString(row.Class);
    combi.c_combi_status = row.Status.isNull() ? QString() : QString(row.Status);
    return combi;
}

// Counts the ancestors, so a top node is level 0. The same kind can sit at different levels: a
// fund is at 0 without groups and at 1 below a group, which is why callers compare the result with
// m_levels and not with fixed numbers.
int TfrmCombiMgnt::NodeLevel(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent()) {
        ++level;
    }
    return level;
}

int TfrmCombiMgnt::entryOf(const QTreeWidgetItem* node) const {
    return node->data(0, kEntryRole).toInt();
}

QString TfrmCombiMgnt::nodeKey(const QTreeWidgetItem* node) const {
    return entryKey(entryOf(node));
}

// The key is the record's id as text and is meant to survive a rebuild, which entry indices do
// not. It is unique neither across kinds, so it goes together with a level, nor among funds, since
// a fund in two groups has two entries with one key. Groups have an empty key.
QString TfrmCombiMgnt::entryKey(int entry) const {
    const TCombiTreeEntry& at = m_entries[size_t(entry)];
    switch (at.Type) {
    case TCombiTreeEntry::Group:
        return QString();
    case TCombiTreeEntry::Fund:
        return QString::number(m_funds[size_t(at.Row)].first);
    case TCombiTreeEntry::Account:
        return QString::number(m_accounts[size_t(at.Row)].AccountId);
    case TCombiTreeEntry::Asset:
        return QString::number(m_assets[size_t(at.Row)].AssetId);
    case TCombiTreeEntry::Combi:
        break;
    }
    return QString::number(m_combis[size_t(at.Row)].CombiId);
}

// Appends an entry and links it as the last child of its parent; parent -1 makes a top entry,
// which is linked to no sibling. With children 5 and 9 below entry 2, entry 2 has FirstChild 5 and
// LastChild 9, and entry 5 has Next 9. No node is made here. Indices stay valid until clearTree,
// but push_back may move the entries, so no reference to one may be held across this call.
int TfrmCombiMgnt::addEntry(int parent, TCombiTreeEntry::Kind kind, int row) {
    const int index = int(m_entries.size());
    TCombiTreeEntry entry;
    entry.Type = kind;
    entry.Row = row;
    entry.Parent = parent;
    m_entries.push_back(entry);
    if (parent >= 0) {
        // Taken after the push_back, which could have left an earlier reference dangling.
        TCombiTreeEntry& above = m_entries[size_t(parent)];
        if (above.LastChild >= 0) {
            m_entries[size_t(above.LastChild)].Next = index;
        } else {
            above.FirstChild = index;
        }
        above.LastChild = index;
    }
    return index;
}

// Makes a node that is not yet in the tree; the caller must attach it. Node and entry are tied
// both ways: the node stores the entry's index and the entry stores the node's pointer.
QTreeWidgetItem* TfrmCombiMgnt::newNode(int entry, const QString& caption, int image) {
    auto* node = new QTreeWidgetItem;
    node->setText(0, caption);
    // The tree's pictures: 0 a top node, 2 any other node.
    if (m_topIcon.isNull()) {
        // The style's icons are fetched for the first node and shared by the later ones.
        m_topIcon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
        m_nodeIcon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    }
    node->setIcon(0, image == 0 ? m_topIcon : m_nodeIcon);
    node->setData(0, kEntryRole, entry);
    m_entries[size_t(entry)].Node = node;
    return node;
}

// Adds entry and node at once, for the kinds that are shown from the start: groups, funds below
// groups and accounts. The parent's node must exist already, as it is used without a test.
QTreeWidgetItem* TfrmCombiMgnt::addNode(int parent, TCombiTreeEntry::Kind kind, int row, const QString& caption,
                                        int image) {
    QTreeWidgetItem* node = newNode(addEntry(parent, kind, row), caption, image);
    if (parent >= 0) {
        m_entries[size_t(parent)].Node->addChild(node);
    } else {
        trvCombi->addTopLevelItem(node);
    }
    return node;
}

// Makes the nodes for the direct children of an entry, once; later calls return at the flag. The
// entry's own node must exist, since the children are attached to it. Nothing is read from the
// database, as the rows were loaded with the tree.
void TfrmCombiMgnt::makeChildren(int entry) {
    if (m_entries[size_t(entry)].ChildrenMade) {
        return;
    }
    m_entries[size_t(entry)].ChildrenMade = true;
    QList<QTreeWidgetItem*> made;
    for (int child = m_entries[size_t(entry)].FirstChild; child >= 0; child = m_entries[size_t(child)].Next) {
        const TCombiTreeEntry& at = m_entries[size_t(child)];
        // Children that got their node when they were added, such as the accounts of a fund, are
        // already attached and must not be added twice. Asset units and combis are what remains.
        if (at.Node != nullptr) {
            continue;
        }
        QTreeWidgetItem* node = nullptr;
        if (at.Type == TCombiTreeEntry::Asset) {
            const TAssetRow& row = m_assets[size_t(at.Row)];
            node = newNode(child, keptText(row.Name, row.NameLength), 2);
            colourByStatus(node, row.Status, true);
        } else {
            const TCombiRow& row = m_combis[size_t(at.Row)];
            // The name is the second stored text, so it starts after the number: with Texts 100
            // and a number of 3 characters, at 103. Classes other than '1' get the second prefix.
            node = newNode(child,
                           (row.Class == u'1' ? QStringLiteral("(个股)") : QStringLiteral("(基本)")) +
                               keptText(row.Texts + row.Lengths[0], row.Lengths[1]),
                           2);
            colourByStatus(node, row.Status, true);
        }
        // The grandchildren have entries but no nodes yet, so Qt would draw no expander; without
        // this the user could not open the node.
        if (m_entries[size_t(child)].FirstChild >= 0) {
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        made.append(node);
    }
    QTreeWidgetItem* node = m_entries[size_t(entry)].Node;
    // The new nodes are attached in one call, after any children the node already had.
    node->addChildren(made);
    // Real children are in place now, so the forced expander gives way to Qt's normal rule and
    // vanishes if there are none.
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Makes the nodes on the way to an entry, its own included. The ancestors are collected from the
// nearest upwards and handled in reverse, because makeChildren needs the node of the entry it
// works on. For a combi below an asset unit below a fund, the fund's pass makes the asset node and
// the asset's pass makes the combi node.
void TfrmCombiMgnt::makePath(int entry) {
    std::vector<int> above;
    for (int parent = m_entries[size_t(entry)].Parent; parent >= 0; parent = m_entries[size_t(parent)].Parent) {
        above.push_back(parent);
    }
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        makeChildren(*it);
    }
}

// Appends a text to the shared pool and returns where it starts. It is cut at 65535 characters so
// that its length fits the 16-bit fields of the rows.
int TfrmCombiMgnt::keepText(const QString& text) {
    const int offset = int(m_texts.size());
    m_texts.append(text.left(std::numeric_limits<std::uint16_t>::max()));
    return offset;
}

QString TfrmCombiMgnt::keptText(int offset, int length) const {
    return m_texts.mid(offset, length);
}

// The records are cleared together, since entries refer to them by index and to the nodes by
// pointer; clear() deletes those nodes, so no entry or m_lastShown may outlive it.
void TfrmCombiMgnt::clearTree() {
    trvCombi->clear();
    m_entries.clear();
    m_groups.clear();
    m_funds.clear();
    m_accounts.clear();
    m_assets.clear();
    m_combis.clear();
    m_texts.clear();
    m_lastShown = nullptr;
}

// Reads the whole tree anew and selects the former node again. The levels are built from the top
// down, because each step finds its parents among the entries of the one before.
void TfrmCombiMgnt::RebuildTree() {
    if (const QTreeWidgetItem* selected = trvCombi->currentItem()) {
        RNodePosition position = m_position.value_or(RNodePosition{});
        // The position is noted as level and key before clearTree, which destroys the selected
        // node and the entry behind it.
        position.Level = NodeLevel(selected);
        if (position.Level != m_levels.Group) {
            position.Key = nodeKey(selected);
        }
        m_position = position;
    }
    clearTree();
    const QStringList funds =
        FundInfo().GetFundIdNameList(QStringLiteral("1"), QStringLiteral(",")).split(u',', Qt::SkipEmptyParts);
    // A negative level means that the tree has no such kind of node; without a group level the
    // funds become the top nodes.
    if (m_levels.Group < 0) {
        addFunds(funds);
    } else {
        addGroups(funds);
    }
    if (m_levels.Account >= 0) {
        addAccounts();
    }
    // In account mode the tree ends at the accounts, so asset units and combis are not even read.
    if (!m_accountMode) {
        addAssetUnits();
        addCombis();
        // The text pool has its final size until the next rebuild, so its spare capacity is given
        // back.
        m_texts.squeeze();
    }
    if (m_position) {
        SelectNode(m_position->Level, m_position->Key);
    }
}

namespace {

/// A fund entry of the operator's fund list: its id and its name.
std::pair<int, QString> fundOf(const QString& fund) {
    // Everything after the first bar is the name, further bars included: "12|A|B" gives 12 and
    // "A|B".
    return {fund.section(u'|', 0, 0).toInt(), fund.section(u'|', 1)};
}

/// "id name", a fund node's text.
QString fundCaption(const std::pair<int, QString>& fund) {
    return QString::number(fund.first) + u' ' + fund.second;
}

} // namespace

// Puts the funds at the top level. The nodes are made loose and inserted in one call instead of
// one by one.
void TfrmCombiMgnt::addFunds(const QStringList& funds) {
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(funds.size());
    for (const QString& text : funds) {
        m_funds.push_back(fundOf(text));
        nodes.append(
            newNode(addEntry(-1, TCombiTreeEntry::Fund, int(m_funds.size()) - 1), fundCaption(m_funds.back()), 0));
    }
    trvCombi->addTopLevelItems(nodes);
}

// Builds the group nodes, hangs each fund below every group that lists it and gathers the rest
// below an extra node at the end. It also refills m_groupedFunds and m_noneFunds, lists in which
// each id is followed by a comma.
void TfrmCombiMgnt::addGroups(const QStringList& funds) {
    std::vector<int> groups;
    for (const auto query = rows(GroupTreeSQL(m_groupType, m_ownGroupsOnly)); !query->Eof(); query->Next()) {
        m_groups.push_back(RClient{QString(), integer(*query, "l_group_id"), text(*query, "vc_group_name")});
        // The size before addNode is the index the new entry will get, so this line has to stay
        // ahead of it.
        groups.push_back(int(m_entries.size()));
        addNode(-1, TCombiTreeEntry::Group, int(m_groups.size()) - 1, m_groups.back().GroupName, 0);
    }
    // Each member pair adds its fund to every group node of its group.
    std::unordered_map<int, QString> members;
    for (const auto query = rows(GroupMemberSQL(m_groupType, m_ownGroupsOnly)); !query->Eof(); query->Next()) {
        members[integer(*query, "l_group_id")] += text(*query, "l_fund_id") + u',';
    }
    for (RClient& client : m_groups) {
        // operator[] yields an empty list for a group without members, which then matches no fund.
        client.FundIds = members[client.GroupId];
    }
    m_groupedFunds.clear();
    m_noneFunds.clear();
    std::vector<std::pair<int, QString>> ungrouped;
    for (const QString& text : funds) {
        const std::pair<int, QString> fund = fundOf(text);
        const QString id = QString::number(fund.first);
        bool placed = false;
        for (const int group : groups) {
            // Commas on both sides make whole ids match: in ",1,23," a search for ",3," finds
            // nothing, where a bare "3" would hit 23.
            if ((u',' + m_groups[size_t(m_entries[size_t(group)].Row)].FundIds).contains(u',' + id + u',')) {
                // There is no break after a match, so a fund in several groups gets a row and a
                // node in each of them, while its id enters m_groupedFunds once.
                m_funds.push_back(fund);
                addNode(group, TCombiTreeEntry::Fund, int(m_funds.size()) - 1, fundCaption(fund), 2);
                placed = true;
            }
        }
        if (placed) {
            m_groupedFunds += id + u',';
        } else {
            ungrouped.push_back(fund);
        }
    }
    if (!ungrouped.empty()) {
        m_groups.push_back(RClient{QString(), kNoGroupId, QString()});
        const int none = int(m_entries.size());
        // This node stands apart from the real groups by its kNoGroupId and its empty icon.
        addNode(-1, TCombiTreeEntry::Group, int(m_groups.size()) - 1, QStringLiteral("无"), 0)->setIcon(0, QIcon());
        for (const auto& fund : ungrouped) {
            m_funds.push_back(fund);
            addNode(none, TCombiTreeEntry::Fund, int(m_funds.size()) - 1, fundCaption(fund), 2);
            m_noneFunds += QString::number(fund.first) + u',';
        }
    }
    for (int i = 0; i < trvCombi->topLevelItemCount(); ++i) {
        trvCombi->topLevelItem(i)->setExpanded(true);
    }
}

// Maps each id of a kind to its first entry; emplace does not replace an existing key. So a fund
// shown in two groups gets its accounts or asset units below the first one. Pass Fund, Account or
// Asset only: other kinds would be looked up in m_assets.
std::unordered_map<int, int> TfrmCombiMgnt::firstEntries(TCombiTreeEntry::Kind kind) const {
    std::unordered_map<int, int> first;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const TCombiTreeEntry& entry = m_entries[i];
        if (entry.Type != kind) {
            continue;
        }
        const int key = kind == TCombiTreeEntry::Fund      ? m_funds[size_t(entry.Row)].first
                        : kind == TCombiTreeEntry::Account ? m_accounts[size_t(entry.Row)].AccountId
                                                           : m_assets[size_t(entry.Row)].AssetId;
        first.emplace(key, int(i));
    }
    return first;
}

namespace {

/// The entry of a parent key, -1 for none.
int parentOf(const std::unordered_map<int, int>& parents, int key) {
    const auto it = parents.find(key);
    return it == parents.end() ? -1 : it->second;
}

/// A status text as the one character it is, none for an empty text.
QChar statusChar(const QString& status) {
    // A text of two or more characters gives none as well.
    return status.size() == 1 ? status.front() : QChar();
}

} // namespace

void TfrmCombiMgnt::addAccounts() {
    const std::unordered_map<int, int> funds = firstEntries(TCombiTreeEntry::Fund);
    for (const auto query = rows(AccountTreeSQL()); !query->Eof(); query->Next()) {
        // Accounts of a fund that is not in the tree are skipped before a row is stored for them.
        if (const int parent = parentOf(funds, integer(*query, "l_fund_id")); parent >= 0) {
            m_accounts.push_back(RAccount{integer(*query, "l_fund_id"), integer(*query, "l_account_id"),
                                          text(*query, "vc_account_name"), text(*query, "c_account_status")});
            const RAccount& account = m_accounts.back();
            colourByStatus(
                addNode(parent, TCombiTreeEntry::Account, int(m_accounts.size()) - 1, account.AccountName, 2),
                statusChar(account.AccountStatus), false);
        }
    }
}

// Asset units and combis are read whole, as rows; their nodes are made when their parent expands (the parent
// shows that it has children until then).
void TfrmCombiMgnt::addAssetUnits() {
    const bool byAccount = m_levels.Account >= 0;
    // The parent kind, the select and the key looked up at each row must agree on byAccount.
    const std::unordered_map<int, int> parents =
        firstEntries(byAccount ? TCombiTreeEntry::Account : TCombiTreeEntry::Fund);
    const QString statuses = StatusList(chkAssetExpire->isChecked(), chkAssetFrozen->isChecked());
    const auto query = rows(AssetTreeSQL(byAccount, statuses));
    // The fields are looked up once, not by name for each row; they then give the values of
    // whichever row is current.
    const TField* fields[] = {
        query->FieldByName(QStringLiteral("l_fund_id")), query->FieldByName(QStringLiteral("l_asset_id")),
        query->FieldByName(QStringLiteral("vc_asset_name")), query->FieldByName(QStringLiteral("l_account_id")),
        query->FieldByName(QStringLiteral("c_asset_status"))};
    for (; !query->Eof(); query->Next()) {
        TAssetRow row;
        row.FundId = int(fields[0]->AsInteger());
        row.AssetId = int(fields[1]->AsInteger());
        row.AccountId = int(fields[3]->AsInteger());
        const int parent = parentOf(parents, byAccount ? row.AccountId : row.FundId);
        // Skipped before keepText, so a dropped row leaves no text in the pool.
        if (parent < 0) {
            continue;
        }
        const QString name = fields[2]->AsString();
        row.Name = keepText(name);
        // Measured by how much the pool grew, not by the name's size, because keepText may have
        // cut the name.
        row.NameLength = std::uint16_t(int(m_texts.size()) - row.Name);
        row.Status = statusChar(fields[4]->AsString());
        m_assets.push_back(row);
        addEntry(parent, TCombiTreeEntry::Asset, int(m_assets.size()) - 1);
        // Funds and accounts have their nodes by now, so the expander can be set directly. An
        // asset unit has none when its combis are read; makeChildren sets its expander later.
        m_entries[size_t(parent)].Node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

// Runs after addAssetUnits, whose entries are the parents. A combi whose asset unit was left out,
// for example by the status filter, is dropped with it.
void TfrmCombiMgnt::addCombis() {
    const std::unordered_map<int, int> assets = firstEntries(TCombiTreeEntry::Asset);
    const auto query = rows(CombiTreeSQL(combiStatuses()));
    const auto field = [&query](const char* name) { return query->FieldByName(QString::fromLatin1(name)); };
    const TField* combiId = field("l_combi_id");
    const TField* fundId = field("l_fund_id");
    const TField* assetId = field("l_asset_id");
    const TField* combiClass = field("c_combi_class");
    const TField* status = field("c_combi_status");
    // This order is the storage order: NodeRecord unpacks the texts by position and makeChildren
    // takes the second one as the name.
    const TField* texts[] = {field("vc_combi_no"), field("vc_combi_name"), field("c_invest_type"),
                             field("vc_stocktype_right"), field("vc_entrdire_right")};
    // The record count is an upper limit, as rows without a parent are skipped.
    m_combis.reserve(size_t(query->RecordCount()));
    m_entries.reserve(m_entries.size() + m_combis.capacity());
    for (; !query->Eof(); query->Next()) {
        TCombiRow row;
        row.AssetId = int(assetId->AsInteger());
        const int parent = parentOf(assets, row.AssetId);
        if (parent < 0) {
            continue;
        }
        row.CombiId = int(combiId->AsInteger());
        row.FundId = int(fundId->AsInteger());
        // The start of the row's first text, so it has to be taken before the loop appends; the
        // other four follow without gaps.
        row.Texts = int(m_texts.size());
        for (size_t i = 0; i < row.Lengths.size(); ++i) {
            const int offset = keepText(texts[i]->AsString());
            row.Lengths[i] = std::uint16_t(int(m_texts.size()) - offset);
        }
        row.Class = statusChar(combiClass->AsString());
        row.Status = statusChar(status->AsString());
        m_combis.push_back(row);
        addEntry(parent, TCombiTreeEntry::Combi, int(m_combis.size()) - 1);
    }
}

QString TfrmCombiMgnt::combiStatuses() const {
    return StatusList(chkStatus->isChecked(), chkFrozenStatus->isChecked());
}

// Turns the level into a kind by way of m_levels and selects the first entry of that kind with the
// key. If nothing matches, the selection stays as it is. A fund in several groups is found in the
// first of them.
void TfrmCombiMgnt::SelectNode(int level, const QString& key) {
    const std::pair<int, TCombiTreeEntry::Kind> kinds[] = {{m_levels.Group, TCombiTreeEntry::Group},
                                                           {m_levels.Fund, TCombiTreeEntry::Fund},
                                                           {m_levels.Account, TCombiTreeEntry::Account},
                                                           {m_levels.Asset, TCombiTreeEntry::Asset},
                                                           {m_levels.Combi, TCombiTreeEntry::Combi}};
    for (const auto& [kindLevel, kind] : kinds) {
        if (kindLevel < 0 || kindLevel != level) {
            continue;
        }
        // The search goes through the entries, not the nodes, so it also finds asset units and
        // combis that have never been expanded.
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].Type == kind && entryKey(int(i)) == key) {
                // A node not yet made is made with the nodes above it.
                makePath(int(i));
                trvCombi->setCurrentItem(m_entries[i].Node);
                return;
            }
        }
    }
}
