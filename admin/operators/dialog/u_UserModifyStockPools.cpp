// The operator dialog's stock-pool tab: the tree of the pools with their right leaves, the ticks with their
// companion rule, the popup, and the step it adds to the rights save.
#include <exception>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"

namespace {

constexpr int kRowRole = Qt::UserRole + 1;

/// Takes the rows' states back into the check boxes, keeping the cursor.
void syncChecks(QStandardItemModel* model, const std::vector<TStockPoolRow>& rows, const QModelIndex& parent) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QStandardItem* item = model->itemFromIndex(index);
        const TStockPoolRow& data = rows[std::size_t(index.data(kRowRole).toInt())];
        if (data.isLeaf())
            item->setCheckState(data.State == 2 ? Qt::Checked : Qt::Unchecked);
        syncChecks(model, rows, index);
    }
}

} // namespace

void TFrmUserModify::buildStockPoolTab() {
    dxtreeType = new QTreeView(TabSheet9);
    dxtreeType->setObjectName(QStringLiteral("dxtreeType"));
    dxtreeType->setHeaderHidden(true);
    dxtreeType->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stockPoolModel = new QStandardItemModel(this);
    dxtreeType->setModel(m_stockPoolModel);
    PMTrade = new QMenu(this);
    PMTrade->setObjectName(QStringLiteral("PMTrade"));
    connect(PMTrade->addAction(QStringLiteral("全部选中")), &QAction::triggered, this,
            reported([this] { SetStockPoolRights(true); }));
    connect(PMTrade->addAction(QStringLiteral("全部取消")), &QAction::triggered, this,
            reported([this] { SetStockPoolRights(false); }));
    connect(PMTrade->addAction(QStringLiteral("全部展开")), &QAction::triggered, this, [this] {
        if (dxtreeType->currentIndex().isValid())
            dxtreeType->expandRecursively(dxtreeType->currentIndex());
    });
    connect(PMTrade->addAction(QStringLiteral("全部收缩")), &QAction::triggered, this, [this] {
        if (dxtreeType->currentIndex().isValid())
            dxtreeType->collapse(dxtreeType->currentIndex());
    });
    dxtreeType->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxtreeType, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PMTrade->popup(dxtreeType->viewport()->mapToGlobal(at)); });
    connect(m_stockPoolModel, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (m_showingStockPools || !item->isCheckable())
            return;
        reportErrors([this, item] { dxtreeTypeClick(item->data(kRowRole).toInt()); });
    });
    auto* layout = new QVBoxLayout(TabSheet9);
    layout->addWidget(dxtreeType);
}

bool TFrmUserModify::RefreshStockPool(const QString& code) {
    m_stockPoolRows.clear();
    const int org = orgPicked().toInt();
    TStockPoolQuery query;
    query.Code = code.toInt();
    query.Org = org;
    query.OrgName =
        ExecuteSQL(QStringLiteral("select vc_org_name from torganizationinfo where l_org_id = ") + QString::number(org))
            .toString()
            .trimmed();
    query.Isolation = GetSysParameter(61021, false);
    const QString sql = StockPoolTreeSelect(query);
    WriteHostLog(5, QStringLiteral("取证券池基础数据\r\nSql is:") + sql);
    bool loaded = true;
    try {
        m_stockPoolRows = ReadStockPoolRows(sql);
        TickStockPoolRights(m_stockPoolRows, code.toInt());
    } catch (const std::exception& error) {
        const QString message = QStringLiteral("取证券池基础数据错误\r\nError Message:") + errorMessage(error);
        WriteHostLog(5, message + QStringLiteral("\r\nSql is:") + sql);
        ShowInfoBox(message);
        m_stockPoolRows.clear();
        loaded = false;
    }
    showStockPoolRows();
    return loaded;
}

void TFrmUserModify::showStockPoolRows() {
    m_showingStockPools = true;
    m_stockPoolModel->clear();
    QHash<QString, QStandardItem*> items;
    for (std::size_t i = 0; i < m_stockPoolRows.size(); ++i) {
        const TStockPoolRow& row = m_stockPoolRows[i];
        auto* item = new QStandardItem(row.Name);
        item->setEditable(false);
        item->setData(int(i), kRowRole);
        if (row.isLeaf()) {
            item->setCheckable(true);
            item->setCheckState(row.State == 2 ? Qt::Checked : Qt::Unchecked);
        }
        items.insert(row.Show, item);
    }
    for (std::size_t i = 0; i < m_stockPoolRows.size(); ++i) {
        const TStockPoolRow& row = m_stockPoolRows[i];
        QStandardItem* parent = items.value(row.Parent);
        QStandardItem* item = items.value(row.Show);
        if (parent && parent != item && !item->model() && !item->parent())
            parent->appendRow(item);
    }
    for (std::size_t i = 0; i < m_stockPoolRows.size(); ++i) {
        QStandardItem* item = items.value(m_stockPoolRows[i].Show);
        if (item && !item->parent() && !item->model())
            m_stockPoolModel->appendRow(item);
    }
    m_showingStockPools = false;
    dxtreeType->collapseAll();
    if (m_stockPoolModel->rowCount() > 0) {
        dxtreeType->setCurrentIndex(m_stockPoolModel->index(0, 0));
        dxtreeType->expand(m_stockPoolModel->index(0, 0));
    }
}

int TFrmUserModify::focusedStockPoolRow() const {
    const QModelIndex current = dxtreeType->currentIndex();
    return current.isValid() ? current.data(kRowRole).toInt() : -1;
}

void TFrmUserModify::focusStockPoolRow(int index) {
    std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
        for (int row = 0; row < m_stockPoolModel->rowCount(parent); ++row) {
            const QModelIndex child = m_stockPoolModel->index(row, 0, parent);
            if (child.data(kRowRole).toInt() == index)
                return child;
            if (const QModelIndex below = find(child); below.isValid())
                return below;
        }
        return {};
    };
    dxtreeType->setCurrentIndex(find(QModelIndex()));
}

void TFrmUserModify::dxtreeTypeClick(int index) {
    if (index < 0 || std::size_t(index) >= m_stockPoolRows.size())
        return;
    ClickStockPoolLeaf(m_stockPoolRows, index);
    m_showingStockPools = true;
    syncChecks(m_stockPoolModel, m_stockPoolRows, QModelIndex());
    m_showingStockPools = false;
}

void TFrmUserModify::SetStockPoolRights(bool tick) {
    const int focused = focusedStockPoolRow();
    if (m_stockPoolRows.empty() || focused < 0)
        return;
    const int state = tick ? 2 : 1;
    if (m_stockPoolRows[std::size_t(focused)].isLeaf()) {
        if (m_stockPoolRows[std::size_t(focused)].State != state)
            dxtreeTypeClick(focused);
        return;
    }
    for (std::size_t i = 0; i < m_stockPoolRows.size(); ++i) {
        if (m_stockPoolRows[i].isLeaf() && StockPoolRowBelow(m_stockPoolRows, int(i), focused))
            m_stockPoolRows[i].State = state;
    }
    m_showingStockPools = true;
    syncChecks(m_stockPoolModel, m_stockPoolRows, QModelIndex());
    m_showingStockPools = false;
    dxtreeType->expand(dxtreeType->currentIndex());
}

void TFrmUserModify::fmDicAddStockpoolRightsChange() {
    const QString result = StockPoolRightsAfterChange(m_stockPoolRightsBefore, fmDicAddStockpoolRights->GetValue());
    if (result != fmDicAddStockpoolRights->GetValue())
        fmDicAddStockpoolRights->SetValue(result);
    m_stockPoolRightsBefore = result;
}

TRightsStep TFrmUserModify::tradeStep() const {
    return GetTradeRightSQL(m_code, m_isAdd, m_stockPoolRows, GetSysParameter(60077, "基金"));
}
