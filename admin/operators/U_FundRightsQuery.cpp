// The query tab of the operate-fund rights window: the pickers by show type and level, and the two read-only
// trees by operator and by fund.
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/U_FundRights.h"
#include "admin/operators/common/VTreePublicView.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

template <typename Picker> Picker* picker(QWidget* owner, const char* name, const QString& caption, bool several) {
    auto* created = new Picker(owner);
    created->setObjectName(QString::fromLatin1(name));
    created->SetCaption(caption);
    created->SetMultiSelect(several);
    return created;
}

TfmDictionary* dictionaryPicker(QWidget* owner, const char* name, const QString& caption, int dictionary) {
    auto* created = picker<TfmDictionary>(owner, name, caption, true);
    created->SetDictionaryNo(dictionary);
    return created;
}

QPushButton* button(QWidget* owner, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, owner);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

QString field(const TQMQuery& query, int column) {
    return query.Fields(column)->AsString().trimmed().section(u'.', 0, 0);
}

QString text(const TQMQuery& query, int column) {
    return query.Fields(column)->AsString().trimmed();
}

/// A node of a query tree without right cells.
TRithtInfo queryNode(int layer, const QString& key, const QString& caption, const QString& parentKey) {
    TRithtInfo data;
    data.Layer = layer;
    data.Key = key;
    data.Caption = caption;
    data.ParentKey = parentKey;
    data.IsData = QStringLiteral("0");
    return data;
}

/// A node of a query tree with the digits it holds.
TRithtInfo rightsNode(int layer, const QString& key, const QString& caption, const QString& parentKey,
                      const QString& digits, bool benchmark) {
    TRithtInfo data = queryNode(layer, key, caption, parentKey);
    data.IsData = QStringLiteral("1");
    LoadNodeRights(data, digits, benchmark);
    return data;
}

std::unique_ptr<TQMQuery> openRows(const QString& sql) {
    return ExecuteSQLQuery(sql);
}

} // namespace

void TFundRights::buildQueryTab() {
    const QString fund = GetSysParameter(60077, "基金");
    const QString combi = GetSysParameter(61057, "组合");
    cbbShowType = picker<TfmListFrame>(ts1, "cbbShowType", QStringLiteral("显示方式:"), false);
    cbbShowType->SetItems({QStringLiteral("0|分人员显示"), QStringLiteral("1|分") + fund + QStringLiteral("显示")});
    cbbShowType->SetValue(QStringLiteral("0"));
    cbShowLevel = picker<TfmListFrame>(ts1, "cbShowLevel", QStringLiteral("显示层次:"), false);
    fmdicOper = picker<TfmListFrame>(ts1, "fmdicOper", QStringLiteral("操作员:"), true);
    fmdicuserstatus = dictionaryPicker(ts1, "fmdicuserstatus", QStringLiteral("操作员状态:"), 10034);
    fmdicOperStatus = dictionaryPicker(ts1, "fmdicOperStatus", QStringLiteral("操作员状态:"), 10034);
    fmdicuserstatus->SetValue(QStringLiteral("1"));
    fmdicOperStatus->SetValue(QStringLiteral("1"));
    fmdicFund = picker<TfmListFrame>(ts1, "fmdicFund", fund + u':', true);
    AssetCombox = picker<TfmListFrame>(ts1, "AssetCombox", QStringLiteral("资产单元:"), true);
    CombiCombox = picker<TfmListFrame>(ts1, "CombiCombox", combi + QStringLiteral("编号:"), true);
    fmFund1Status = dictionaryPicker(ts1, "fmFund1Status", fund + QStringLiteral("状态:"), 40002);
    fmAsset1Status = dictionaryPicker(ts1, "fmAsset1Status", QStringLiteral("资产单元状态:"), 40302);
    fmCombi1Status = dictionaryPicker(ts1, "fmCombi1Status", combi + QStringLiteral("状态:"), 40302);
    fmdicOrg = picker<TfmListFrame>(this, "fmdicOrg", QStringLiteral("所属公司:"), false);
    btnView = button(ts1, "btnView", QStringLiteral("查询(&Q)"));
    btnprint = button(ts1, "btnprint", QStringLiteral("打印(&P)"));
    btnout = button(ts1, "btnout", QStringLiteral("导出Excel(&O)"));
    btnOutCSV = button(ts1, "btnOutCSV", QStringLiteral("导出CSV(&V)"));
    VsTreeOperRight = TRightTreeView::fundTree(OperTree, ts1, QStringLiteral("  "));
    VsTreeOperRight->setObjectName(QStringLiteral("VsTreeOperRight"));
    VsTreeFundRight = TRightTreeView::fundTree(FundTree, ts1, QStringLiteral("  "));
    VsTreeFundRight->setObjectName(QStringLiteral("VsTreeFundRight"));
    auto* pickers = new QGridLayout;
    int at = 0;
    for (QWidget* shown : std::initializer_list<QWidget*>{cbbShowType, cbShowLevel, fmdicOrg, fmdicOper,
                                                          fmdicuserstatus, fmdicFund, fmdicOperStatus, AssetCombox,
                                                          CombiCombox, fmFund1Status, fmAsset1Status, fmCombi1Status}) {
        pickers->addWidget(shown, at / 3, at % 3);
        ++at;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("图例: ☑ 有权限  ☐ 无权限"), ts1));
    buttons->addStretch(1);
    for (QPushButton* command : {btnView, btnprint, btnout, btnOutCSV})
        buttons->addWidget(command);
    auto* layout = new QVBoxLayout(ts1);
    layout->addLayout(pickers);
    layout->addLayout(buttons);
    layout->addWidget(VsTreeOperRight, 1);
    layout->addWidget(VsTreeFundRight, 1);
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("pmQuery"));
    for (TRightTreeView* view : {VsTreeOperRight, VsTreeFundRight}) {
        BindRightTree(view == VsTreeOperRight ? OperTree : FundTree, view);
        view->ExpandAllowed = [this] { return FCurColumn == 0; };
        connect(view, &QAbstractItemView::pressed, this,
                [this](const QModelIndex& index) { FCurColumn = index.column(); });
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view, popup](const QPoint& point) {
            popup->setProperty("tree", view == VsTreeOperRight ? 0 : 1);
            popup->popup(view->viewport()->mapToGlobal(point));
        });
    }
    const auto expandAll = [this, popup](bool expanded) {
        TFundRightTree& tree = popup->property("tree").toInt() == 0 ? OperTree : FundTree;
        ExpandSubtree(tree, tree.FocusedNode(), expanded);
    };
    connect(popup->addAction(QStringLiteral("全部展开")), &QAction::triggered, this, [expandAll] { expandAll(true); });
    connect(popup->addAction(QStringLiteral("全部收缩")), &QAction::triggered, this, [expandAll] { expandAll(false); });
    connect(btnView, &QPushButton::clicked, this, reported([this] { btnViewClick(); }));
    connect(btnprint, &QPushButton::clicked, this, reported([this] { btnprintClick(); }));
    connect(btnout, &QPushButton::clicked, this, reported([this] { btnoutClick(false); }));
    connect(btnOutCSV, &QPushButton::clicked, this, reported([this] { btnoutClick(true); }));
    cbbShowType->setOnChange(reported([this] { cbbShowTypeChange(); }));
    cbShowLevel->setOnChange(reported([this] { cbbShowTypeChange(); }));
    fmdicFund->setOnChange(reported([this] { fmdicFundChange(); }));
    AssetCombox->setOnChange(reported([this] { AssetComboxChange(); }));
    fmdicOperStatus->setOnChange(reported([this] { fmdicOperStatusChange(); }));
    fmdicuserstatus->setOnChange(reported([this] { fmdicuserstatusChange(); }));
    fmdicOper->setOnChange([this] { closeLayerQueries(); });
    fmdicOrg->setOnChange(reported([this] { fmdicOrgChange(); }));
}

void TFundRights::cbbShowTypeChange() {
    const bool byFund = cbbShowType->GetValue() == u"1";
    const int level = cbShowLevel->GetValue().toInt();
    if (byFund && !FFundListLoaded) {
        const QString funds = QStringLiteral(" select a.l_fund_id,a.vc_fund_name from ") + FFundSource +
                              QStringLiteral(" a order by a.l_fund_id ");
        fmdicFund->SetDataSource([funds] { return SelectPairs(funds); });
        fmdicFund->Refresh();
        fmdicFundChange();
        FFundListLoaded = true;
    }
    VsTreeOperRight->setVisible(!byFund);
    fmdicOper->setVisible(!byFund);
    fmdicuserstatus->setVisible(!byFund);
    VsTreeFundRight->setVisible(byFund);
    fmdicFund->setVisible(byFund);
    fmdicOperStatus->setVisible(byFund);
    AssetCombox->setVisible(byFund && level >= 2);
    CombiCombox->setVisible(byFund && level >= 3);
    fmAsset1Status->setVisible(level >= 2);
    fmCombi1Status->setVisible(level >= 3);
    for (TfmListFrame* hidden : {static_cast<TfmListFrame*>(fmAsset1Status), AssetCombox,
                                 static_cast<TfmListFrame*>(fmCombi1Status), CombiCombox}) {
        if (!hidden->isVisibleTo(ts1))
            hidden->SetValue(QString());
    }
}

void TFundRights::fmdicFundChange() {
    const QStringList chosen = CheckedNumbers(fmdicFund->GetValue(), FundWord());
    const QString funds = chosen.isEmpty() ? FOrgFundIds : chosen.join(u',');
    const QString limit = funds.isEmpty() ? QString() : QStringLiteral(" where l_fund_id in (") + funds + u')';
    const QString assets =
        QStringLiteral("select l_asset_id,vc_asset_name from tasset") + limit + QStringLiteral(" order by l_asset_id");
    const QString combis =
        QStringLiteral("select l_combi_id,vc_combi_name from tcombi") + limit + QStringLiteral(" order by l_combi_id");
    OfferRows(AssetCombox, assets);
    OfferRows(CombiCombox, combis);
}

void TFundRights::AssetComboxChange() {
    const QStringList chosen = CheckedNumbers(AssetCombox->GetValue(), QStringLiteral("资产单元"));
    if (chosen.isEmpty())
        return fmdicFundChange();
    OfferRows(CombiCombox, QStringLiteral("select l_combi_id,vc_combi_name from tcombi where l_asset_id in (") +
                               chosen.join(u',') + QStringLiteral(") order by l_combi_id"));
}

void TFundRights::fmdicOperStatusChange() {
    offerOperators(FOperatorLimit);
    closeLayerQueries();
}

void TFundRights::fmdicuserstatusChange() {
    closeLayerQueries();
}

TFundRightsFilter TFundRights::QueryFilter() {
    const bool byFund = cbbShowType->GetValue() == u"1";
    TFundRightsFilter filter;
    filter.FundSource = FFundSource;
    filter.OperOrgFilter = FOperOrgFilter;
    filter.OrgCond = FOrgCond;
    filter.Level = qBound(1, cbShowLevel->GetValue().toInt(), layerCount());
    if (!byFund)
        filter.Operators = CheckedNumbers(fmdicOper->GetValue(), QStringLiteral("操作员"));
    filter.OperStatuses =
        CheckedCodes((byFund ? fmdicOperStatus : fmdicuserstatus)->GetValue(), QStringLiteral("操作员状态"));
    if (byFund) {
        filter.Funds = CheckedNumbers(fmdicFund->GetValue(), QStringLiteral("基金"));
        filter.Assets = CheckedNumbers(AssetCombox->GetValue(), QStringLiteral("资产单元"));
        filter.Combis = CheckedNumbers(CombiCombox->GetValue(), QStringLiteral("组合"));
    }
    filter.FundStatusCond = StatusCondition(QStringLiteral("C_FUND_STATUS"),
                                            CheckedCodes(fmFund1Status->GetValue(), QStringLiteral("状态")));
    filter.AssetStatusCond = StatusCondition(QStringLiteral("C_ASSET_STATUS"),
                                             CheckedCodes(fmAsset1Status->GetValue(), QStringLiteral("状态")));
    filter.CombiStatusCond = StatusCondition(QStringLiteral("C_COMBI_STATUS"),
                                             CheckedCodes(fmCombi1Status->GetValue(), QStringLiteral("状态")));
    return filter;
}

void TFundRights::btnViewClick() {
    TFundRightsFilter filter = QueryFilter();
    if (!confirmWholeCompany(false))
        return;
    FCurColumn = 0;
    const TWaitCursor wait;
    if (cbbShowType->GetValue() == u"1") {
        const QString org = fmdicOrg->GetValue().trimmed();
        FOperOrgFilter = org.isEmpty() ? QStringLiteral(" ")
                                       : QStringLiteral(" and a.l_org_id = ") +
                                             CheckedNumbers(org, QStringLiteral("所属公司")).value(0) + u' ';
        filter.OperOrgFilter = FOperOrgFilter;
        queryByFund(filter);
    } else {
        queryByOperator(filter);
    }
}

/// Rows of a query tree's select kept to add a node's rows when the node is first expanded: the span of records
/// that each node's rows take (the selects order them so).
struct TPendingRows {
    std::shared_ptr<TQMQuery> rows;
    int column = 0; ///< the number that names a row's node
    QHash<const TFundRightNode*, std::pair<int, int>> spans;

    /// Finds the spans in one pass: `nodeOf` gives the node of a row's number, nullptr to leave the row out.
    template <typename NodeOf> void index(NodeOf nodeOf) {
        spans.clear();
        if (!rows || !rows->Active())
            return;
        const TField* number = rows->Fields(column);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TFundRightNode* node = nodeOf(int(number->AsInteger()), rows->RecNo());
            if (!node)
                continue;
            const auto at = spans.find(node);
            if (at == spans.end())
                spans.insert(node, {rows->RecNo(), rows->RecNo()});
            else
                at->second = rows->RecNo();
        }
        rows->First();
    }
    /// Calls `add` with each record of the node's span.
    template <typename Add> void forEach(const TFundRightNode* node, Add add) const {
        const auto span = spans.constFind(node);
        if (span == spans.constEnd())
            return;
        for (int recNo = span->first; recNo <= span->second; ++recNo)
            add(recNo);
    }
};

namespace {

/// The text of a cell as the tree shows it; a number without its decimals.
QString cellText(const TQMQuery& rows, int recNo, int column) {
    return rows.RecordText(recNo, column).trimmed();
}
QString cellNumber(const TQMQuery& rows, int recNo, int column) {
    return cellText(rows, recNo, column).section(u'.', 0, 0);
}

} // namespace

void TFundRights::queryByOperator(const TFundRightsFilter& filter) {
    OperTree.Clear();
    FOperNodes.clear();
    TFundRightNode* top =
        OperTree.AddChild(nullptr, queryNode(-1, QString(), QStringLiteral("分人员查看"), QStringLiteral("-1")));
    const std::unique_ptr<TQMQuery> operators = openRows(OperatorNodesSelect(filter));
    for (; !operators->Eof(); operators->Next()) {
        const QString number = field(*operators, 0);
        FOperNodes.insert(number,
                          OperTree.AddChild(top, queryNode(-1, number, text(*operators, 1), QStringLiteral("-1"))));
    }
    FundQuery = openRows(OperatorFundRowsSelect(filter));
    AssetQuery = filter.Level >= 2 ? openRows(OperatorAssetRowsSelect(filter)) : nullptr;
    CombQuery = filter.Level >= 3 ? openRows(OperatorCombiRowsSelect(filter)) : nullptr;
    // An operator's fund, asset-unit and combi nodes are added when his node is first expanded; the layers keep
    // their rows when the layer queries are closed.
    const std::array<std::pair<std::shared_ptr<TQMQuery>, int>, 3> layers = {
        std::pair{FundQuery, 0}, std::pair{AssetQuery, 4}, std::pair{CombQuery, 5}};
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        m_operatorRows[layer] = std::make_shared<TPendingRows>();
        m_operatorRows[layer]->rows = layers[layer].first;
        m_operatorRows[layer]->column = layers[layer].second;
    }
    refreshOperatorRows();
    OperTree.LoadChildren = [this](TFundRightNode* op) { loadOperatorRows(op); };
    FocusFirstNode(OperTree);
}

void TFundRights::refreshOperatorRows() {
    if (!m_operatorRows[0])
        return;
    QHash<int, TFundRightNode*> operators;
    for (auto at = FOperNodes.cbegin(); at != FOperNodes.cend(); ++at)
        operators.insert(at.key().toInt(), at.value());
    for (const std::shared_ptr<TPendingRows>& layer : m_operatorRows)
        layer->index([&operators](int op, int) { return operators.value(op); });
    for (TFundRightNode* op : std::as_const(FOperNodes)) {
        op->Pending =
            op->Children.empty() && std::any_of(m_operatorRows.begin(), m_operatorRows.end(),
                                                [op](const auto& layer) { return layer->spans.contains(op); });
    }
}

void TFundRights::loadOperatorRows(TFundRightNode* op) {
    const bool benchmark = GetSysParameter(60388, false);
    // Each layer's rows hang under the node of their parent key among the operator's nodes of the layer above.
    std::array<QHash<int, TFundRightNode*>, 3> nodes;
    const auto addLayer = [&](int layer, int keyColumn, int parentColumn) {
        const TPendingRows& pending = *m_operatorRows[std::size_t(layer - 1)];
        pending.forEach(op, [&](int recNo) {
            const TQMQuery& rows = *pending.rows;
            const QString parentKey = layer == 1 ? QStringLiteral("-1") : cellNumber(rows, recNo, parentColumn);
            TFundRightNode* parent = layer == 1 ? op : nodes[std::size_t(layer - 2)].value(parentKey.toInt(), op);
            TRithtInfo data =
                rightsNode(layer, cellNumber(rows, recNo, keyColumn), cellText(rows, recNo, keyColumn + 1), parentKey,
                           cellNumber(rows, recNo, keyColumn + 2), layer == 3 && benchmark);
            const int fund = layer == 1 ? data.Key.toInt() : cellNumber(rows, recNo, layer == 2 ? 3 : 4).toInt();
            data.Status = FundInfoA(fund).c_fund_status;
            const int key = data.Key.toInt();
            nodes[std::size_t(layer - 1)].insert(key, OperTree.AddChild(parent, std::move(data)));
        });
    };
    addLayer(1, 1, -1);
    addLayer(2, 0, 3);
    addLayer(3, 0, 3);
}

void TFundRights::queryByFund(const TFundRightsFilter& filter) {
    FundTree.Clear();
    std::array<QHash<int, TFundRightNode*>, 3> layerNodes;
    TFundRightNode* top = FundTree.AddChild(
        nullptr,
        queryNode(-1, QString(), QStringLiteral("分") + GetSysParameter(60077, "基金") + QStringLiteral("查看"),
                  QStringLiteral("-1")));
    const auto addNodes = [&](const QString& sql, int layer) {
        const std::unique_ptr<TQMQuery> rows = openRows(sql);
        for (; !rows->Eof(); rows->Next()) {
            const QString parentKey = layer == 1 ? QStringLiteral("-1") : field(*rows, 0);
            const int keyColumn = layer == 1 ? 0 : 1;
            TRithtInfo data = queryNode(layer, field(*rows, keyColumn), text(*rows, keyColumn + 1), parentKey);
            data.Status = layer == 1 ? text(*rows, 2) : QString();
            TFundRightNode* parent =
                layer == 1 ? top : layerNodes[std::size_t(layer - 2)].value(parentKey.toInt(), top);
            const int key = data.Key.toInt();
            layerNodes[std::size_t(layer - 1)].insert(key, FundTree.AddChild(parent, std::move(data)));
        }
    };
    addNodes(FundNodesSelect(filter), 1);
    if (filter.Level >= 2)
        addNodes(AssetNodesSelect(filter), 2);
    if (filter.Level >= 3)
        addNodes(CombiNodesSelect(filter), 3);
    // The operators' rows of a node of the deepest layer are added when the node is first expanded. A row whose
    // key has no node goes under the parent of the row before (the top node for the first rows), so it belongs
    // to the span of the last node before it.
    const QHash<int, TFundRightNode*>& keyNodes = layerNodes[std::size_t(filter.Level - 1)];
    m_fundLevel = filter.Level;
    m_fundRows = std::make_shared<TPendingRows>();
    m_fundRows->rows = openRows(FundOperatorRowsSelect(filter));
    const TFundRightNode* owner = nullptr;
    m_fundRows->index([&](int key, int recNo) {
        if (TFundRightNode* node = keyNodes.value(key))
            owner = node;
        if (!owner)
            addFundOperator(top, recNo);
        return owner;
    });
    for (TFundRightNode* node : keyNodes)
        node->Pending = m_fundRows->spans.contains(node);
    FundTree.LoadChildren = [this](TFundRightNode* node) {
        m_fundRows->forEach(node, [this, node](int recNo) { addFundOperator(node, recNo); });
    };
    FocusFirstNode(FundTree);
}

void TFundRights::addFundOperator(TFundRightNode* parent, int recNo) {
    const TQMQuery& rows = *m_fundRows->rows;
    const bool benchmark = m_fundLevel == 3 && GetSysParameter(60388, false);
    FundTree.AddChild(parent, rightsNode(0, cellNumber(rows, recNo, 1), cellText(rows, recNo, 2),
                                         cellNumber(rows, recNo, 0), cellNumber(rows, recNo, 3), benchmark));
}
