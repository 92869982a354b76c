// The operator dialog's fund, asset-unit and combi right tab: the lazily loaded tree, its clicks and popup
// commands, the working set of changed rights and the step it adds to the rights save.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/MavuError.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

constexpr int kBenchmark = 5;
/// The key of a loaded node in the node index: its layer and its number.
qint64 fundNodeKey(int layer, int key) {
    return (qint64(layer) << 32) | quint32(key);
}

int& right(TFundRightNode* node, int which) {
    return node->Data_.Rights[std::size_t(which - 1)];
}

bool isData(const TFundRightNode* node) {
    return node->Data_.IsData == u"1";
}

/// Sets one right of `node` to `value` where it differs, collecting its digit; right 5 exists on combis only and a
/// cell that does not apply stays so, though a stored digit of it is still taken away with the rights it needs.
void setRight(TFundRightNode* node, int which, int value, QString& digits) {
    if (which == kBenchmark && !node->Data_.isCombi()) {
        right(node, which) = rsNotApplicable;
        return;
    }
    if (right(node, which) == rsNotApplicable) {
        if (value != rsTicked)
            digits += QString::number(which);
        return;
    }
    if (right(node, which) == value)
        return;
    right(node, which) = value;
    digits += QString::number(which);
}

/// The dependants of a change of `which` to `value`: a revoked query takes operate, review and (combis)
/// benchmark; a revoked operate takes benchmark on combis; operate or review given also give query.
void setDependants(TFundRightNode* node, int which, int value, QString& digits) {
    if (which == 1 && value != rsTicked) {
        setRight(node, 2, value, digits);
        setRight(node, 3, value, digits);
        if (node->Data_.isCombi())
            setRight(node, kBenchmark, value, digits);
    }
    if (which == 2 && value != rsTicked && node->Data_.isCombi())
        setRight(node, kBenchmark, value, digits);
    if ((which == 2 || which == 3) && value == rsTicked)
        setRight(node, 1, rsTicked, digits);
    if (which == kBenchmark && value == rsTicked) {
        setRight(node, 1, rsTicked, digits);
        setRight(node, 2, rsTicked, digits);
    }
}

QString field(const TQMQuery& query, int index) {
    return query.Fields(index)->AsString().trimmed();
}

/// The loaded digits, or those a pending company command puts in their place.
QString layerDigits(const QString& loaded, int layer, bool all, bool none) {
    if (all)
        return layer == 3 ? QStringLiteral("12345") : QStringLiteral("1234");
    return none ? QString() : loaded;
}

} // namespace

void TFrmUserModify::buildFundTab() {
    VsTreeRight = TRightTreeView::fundTree(FundTree, TabSheet6);
    VsTreeRight->setObjectName(QStringLiteral("VsTreeRight"));
    BindRightTree(FundTree, VsTreeRight);
    FundTree.Progress = TFillWaitBox(this).onShow([this] { lockPagesWhileLoading(); });
    VsTreeRight->setColumnHidden(kBenchmark, !GetSysParameter(60388, false));
    PM_OpFundRight = new QMenu(this);
    PM_OpFundRight->setObjectName(QStringLiteral("PM_OpFundRight"));
    const auto item = [this](const char* name, const char* caption, auto handler) {
        QAction* action = PM_OpFundRight->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, reported(handler));
        return action;
    };
    MenuOpFundSelect = item("MenuOpFundSelect", "全部选中", [this] {
        LoadSubtree();
        SetFocusedRights(FFundColumn, rsTicked);
    });
    MenuOpFundNone = item("MenuOpFundNone", "全部取消", [this] {
        LoadSubtree();
        SetFocusedRights(FFundColumn, rsUnticked);
    });
    MenuFundExpand = item("MenuFundExpand", "全部展开", [this] {
        LoadSubtree();
        ExpandSubtree(FundTree, FundTree.FocusedNode(), true);
    });
    MenuFundCollapse =
        item("MenuFundCollapse", "全部收缩", [this] { ExpandSubtree(FundTree, FundTree.FocusedNode(), false); });
    N19 = item("N19", "选中全部公司权限", [this] { N19Click(); });
    N20 = item("N20", "取消全部公司权限", [this] { N20Click(); });
    VsTreeRight->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VsTreeRight, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PM_OpFundRight->popup(VsTreeRight->viewport()->mapToGlobal(at)); });
    connect(VsTreeRight, &TRightTreeView::focusChanged, this, reported([this] { VsTreeRightFocusChanged(); }));
    connect(VsTreeRight, &TRightTreeView::rightClicked, this,
            [this](int column) { reportErrors([this, column] { VsTreeRightColumnClick(column); }); });
    auto* layout = new QVBoxLayout(TabSheet6);
    layout->addWidget(VsTreeRight);
    m_fundDepth = GetSysParameter(40112, 3);
}

void TFrmUserModify::setFundCommandsEnabled(bool enabled) {
    for (QAction* action : {MenuOpFundSelect, MenuOpFundNone, MenuFundExpand, MenuFundCollapse, N19, N20})
        action->setEnabled(enabled);
    VsTreeRight->setEnabled(enabled);
}

bool TFrmUserModify::LoadFund() {
    FFundNodeIndex.clear();
    cdsFundRights.clear();
    FFundRowIndex.clear();
    FundTree.Clear();
    FFundColumn = 0;
    if (!AddFundRightNodes(OrgLayerSelect(orgPicked(), FFundSource, GetSysParameter(61021, false)), 0))
        return false;
    FocusFirstNode(FundTree);
    TFundRightNode* first = FundTree.FocusedNode();
    return !first || loadNextLayer(first);
}

bool TFrmUserModify::AddFundRightNodes(const QString& sql, int layer) {
    const bool benchmarkOn = GetSysParameter(60388, false);
    const QString wait = QStringLiteral(" 正在准备") + GetSysParameter(60077, "基金") + QStringLiteral("数据....");
    const QString layerText = QString::number(layer);
    setFundCommandsEnabled(false);
    bool complete = true;
    try {
        const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
        const int count = rows->RecordCount();
        for (int row = 1; !rows->Eof() && !FStopLoading; rows->Next(), ++row) {
            if (layer == 1)
                FundTree.Progress(wait, row, count);
            TRithtInfo data;
            data.Layer = layer;
            data.ParentKey = field(*rows, 0);
            data.Key = field(*rows, 1);
            data.Caption = field(*rows, 2);
            data.IsData = layer == 0 ? QStringLiteral("0") : QStringLiteral("1");
            data.Status = field(*rows, 4);
            QString loaded = field(*rows, 3);
            if (loaded == u"0")
                loaded.clear();
            const QString digits =
                layer == 0 ? QString() : layerDigits(loaded, layer, FAllCompanyRights, FNoCompanyRights);
            const int key = data.Key.toInt();
            const int up = data.ParentKey.toInt();
            TFundRightNode* parent = FFundNodeIndex.value(fundNodeKey(layer - 1, up));
            if (layer > 0) {
                const int fund = layer == 1 ? key : layer == 2 ? up : parent ? parent->Data_.ParentKey.toInt() : -1;
                cdsFundRights.push_back({fund,
                                         layer == 1   ? -1
                                         : layer == 2 ? key
                                                      : up,
                                         layer == 3 ? key : -1, digits, digits, layerText});
                if (!FFundRowIndex.contains(fundNodeKey(layer, key)))
                    FFundRowIndex.insert(fundNodeKey(layer, key), cdsFundRights.size() - 1);
            }
            data.RightText = digits;
            for (int i = 1; i <= kFundRightCount; ++i) {
                const bool held = digits.contains(QChar(u'0' + i));
                data.Rights[std::size_t(i - 1)] = data.OrgRights[std::size_t(i - 1)] = held ? rsTicked : rsUnticked;
                if (held)
                    data.RightCaption += (data.RightCaption.isEmpty() ? QString() : QStringLiteral(",")) +
                                         FundRightNames[std::size_t(i - 1)];
            }
            if (layer != 3 || !benchmarkOn)
                data.Rights[kBenchmark - 1] = rsNotApplicable;
            FFundNodeIndex.insert(fundNodeKey(layer, key), FundTree.AddChild(parent, std::move(data)));
        }
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
        complete = false;
    }
    if (layer == 1)
        FundTree.Progress(QString(), 0, 0);
    setFundCommandsEnabled(true);
    FundTree.Invalidate();
    return complete && !FStopLoading;
}

bool TFrmUserModify::loadNextLayer(TFundRightNode* node) {
    if (!node->Children.empty())
        return true;
    const int key = node->Data_.Key.toInt();
    switch (node->Data_.Layer) {
    case 0:
        return AddFundRightNodes(FundLayerSelect(m_code, key, FFundSource, m_fundDepth), 1);
    case 1:
        return m_fundDepth < 2 || AddFundRightNodes(AssetLayerSelect(m_code, key, m_fundDepth), 2);
    case 2:
        return m_fundDepth < 3 || AddFundRightNodes(CombiLayerSelect(m_code, key), 3);
    default:
        return true;
    }
}

void TFrmUserModify::VsTreeRightFocusChanged() {
    TFundRightNode* node = FundTree.FocusedNode();
    if (!node || !node->Children.empty())
        return;
    loadNextLayer(node);
    FundTree.SetFocusedNode(node);
    node->Expanded = true;
    FundTree.Invalidate();
}

void TFrmUserModify::LoadSubtree() {
    TFundRightNode* focused = FundTree.FocusedNode();
    if (!focused)
        return;
    FStopLoading = false;
    const TWaitCursor wait;
    qmbtnok->setEnabled(false);
    pg_user->setEnabled(false);
    const QString hint = BtnCancel->toolTip();
    BtnCancel->setToolTip(QStringLiteral("点击取消停止加载并退出维护界面"));
    for (const auto& child : focused->Children) {
        if (FStopLoading)
            break;
        loadNextLayer(child.get());
        if (child->Data_.Layer == 1) {
            for (const auto& asset : child->Children) {
                loadNextLayer(asset.get());
                asset->Expanded = true;
                QApplication::processEvents();
            }
        }
    }
    FundTree.Invalidate();
    pg_user->setEnabled(true);
    qmbtnok->setEnabled(FTabRights.contains(u'2'));
    BtnCancel->setToolTip(hint);
}

void TFrmUserModify::VsTreeRightColumnClick(int column) {
    FFundColumn = column;
    TFundRightNode* node = FundTree.FocusedNode();
    if (column < 1 || column > kBenchmark || !node || !isData(node))
        return;
    LoadSubtree();
    ExpandSubtree(FundTree, node, true);
    if (column == kBenchmark && !node->Data_.isCombi())
        return;
    const bool granted = right(node, column) != rsTicked;
    QString digits = QString::number(column);
    right(node, column) = granted ? rsTicked : rsUnticked;
    setDependants(node, column, right(node, column), digits);
    AdjustNewRights(node, granted, digits);
    if (granted)
        GrantUpward(column, node);
    else
        RevokeDownward(column, rsUnticked, node);
    FundTree.Invalidate();
}

void TFrmUserModify::GrantUpward(int column, TFundRightNode* node) {
    for (TFundRightNode* parent = node->Parent; parent && parent != FundTree.RootNode() && isData(parent);
         parent = parent->Parent) {
        QString digits;
        if (column == 0) {
            for (int i = 1; i <= kBenchmark; ++i)
                setRight(parent, i, rsTicked, digits);
        } else if (column == kBenchmark) {
            setRight(parent, 1, rsTicked, digits);
            setRight(parent, 2, rsTicked, digits);
        } else {
            setRight(parent, column, rsTicked, digits);
            setDependants(parent, column, rsTicked, digits);
        }
        AdjustNewRights(parent, true, digits);
    }
}

void TFrmUserModify::RevokeDownward(int column, int value, TFundRightNode* node) {
    for (const auto& owned : node->Children) {
        if (FStopLoading)
            return;
        TFundRightNode* child = owned.get();
        child->Expanded = true;
        if (isData(child)) {
            QString digits;
            if (column == 0) {
                for (int i = 1; i <= kBenchmark; ++i)
                    setRight(child, i, value, digits);
            } else if (right(child, column) != value) {
                setRight(child, column, value, digits);
                setDependants(child, column, value, digits);
            }
            AdjustNewRights(child, value == rsTicked, digits);
        }
        RevokeDownward(column, value, child);
    }
}

void TFrmUserModify::AdjustNewRights(TFundRightNode* node, bool add, const QString& digits) {
    const TRithtInfo& data = node->Data_;
    if (data.Layer < 1 || digits.isEmpty())
        return;
    const int key = data.Key.toInt();
    const int up = data.ParentKey.toInt();
    const int fund = data.Layer == 1 ? key : data.Layer == 2 ? up : node->Parent->Data_.ParentKey.toInt();
    const int asset = data.Layer == 1 ? -1 : data.Layer == 2 ? key : up;
    const int combi = data.Layer == 3 ? key : -1;
    const auto at = FFundRowIndex.constFind(fundNodeKey(data.Layer, key));
    if (at == FFundRowIndex.constEnd())
        return;
    TFundRightRow& row = cdsFundRights[*at];
    if (row.Fund != fund || row.Asset != asset || row.Combi != combi)
        return;
    for (const QChar digit : digits) {
        if (add && !row.NewRights.contains(digit))
            row.NewRights += digit;
        else if (!add)
            row.NewRights.remove(digit);
    }
    row.Layer = QString::number(data.Layer);
}

void TFrmUserModify::SetFocusedRights(int column, int value) {
    TFundRightNode* node = FundTree.FocusedNode();
    if (!node) {
        FundTree.Invalidate();
        return;
    }
    const TWaitCursor wait;
    node->Expanded = true;
    if (column == kBenchmark && !node->Data_.isCombi())
        return;
    QString digits;
    for (int i = 1; i <= kBenchmark; ++i) {
        if (column != 0 && i != column)
            continue;
        setRight(node, i, value, digits);
        if (column != 0)
            setDependants(node, i, value, digits);
    }
    AdjustNewRights(node, value == rsTicked, digits);
    if (column == 0)
        FundTree.Progress(QStringLiteral("正在处理数据"), 0, 0);
    RevokeDownward(column, value, node);
    FundTree.Progress(QString(), 0, 0);
    if (value == rsTicked)
        GrantUpward(column, node);
    FundTree.Invalidate();
}

void TFrmUserModify::companyRights(bool all) {
    const TWaitCursor wait;
    FAllCompanyRights = all;
    FNoCompanyRights = !all;
    reloadFunds();
    QPalette palette = VsTreeRight->palette();
    palette.setColor(QPalette::Text, all ? QColor(Qt::darkGreen) : QColor(128, 0, 0));
    VsTreeRight->setPalette(palette);
}

void TFrmUserModify::reloadFunds() {
    qmbtnok->setEnabled(false);
    m_fundLoadRunning = true;
    FFundsLoaded = LoadFund();
    m_fundLoadRunning = false;
    noteTabLoad(TabSheet6, FFundsLoaded);
    if (m_pagesLocked) {
        pg_user->setEnabled(true);
        m_pagesLocked = false;
    }
    qmbtnok->setEnabled(FTabRights.contains(u'2'));
}

void TFrmUserModify::lockPagesWhileLoading() {
    // Disabling the page control sends every widget of every page a change: a load takes no input before its wait
    // box shows, so the pages are locked from then on.
    if (m_fundLoadRunning && !m_pagesLocked) {
        pg_user->setEnabled(false);
        m_pagesLocked = true;
    }
}

void TFrmUserModify::N19Click() {
    companyRights(true);
}

void TFrmUserModify::N20Click() {
    companyRights(false);
}

TRightsStep TFrmUserModify::fundStep() const {
    TFundRightSave save;
    save.Code = m_code;
    save.Org = orgPicked();
    save.OldOrg = FOldOrg;
    save.FundSource = FFundSource;
    save.Depth = m_fundDepth;
    save.Isolation = GetSysParameter(61021, false);
    // Rights of a tree that did not load completely are not written: only an organisation change acts then.
    save.AllCompanyRights = FFundsLoaded && FAllCompanyRights;
    save.NoCompanyRights = FFundsLoaded && FNoCompanyRights;
    std::vector<TFundRightRow> rows = FFundsLoaded ? cdsFundRights : std::vector<TFundRightRow>{};
    return FundRightStep(save, rows);
}
