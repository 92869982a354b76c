/*
 * Fills the rights trees from query rows and keeps the rights of a fund tree consistent when one
 * of them is changed. A fill turns each row into a record, hangs it in the tree and registers the
 * node in the caller's list, which is how the next layer of a fund tree finds its parents; the
 * layers must therefore be loaded from the top down. A change starts at the focused node, goes
 * down to its descendants and, when it is a grant, up to its ancestors. Cells marked not
 * applicable keep that mark throughout.
 */
#include "admin/operators/common/VTreePublic.h"

#include <exception>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

const std::array<QString, kFundRightCount> FundRightDigits = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
const std::array<QString, kFundRightCount> FundRightNames = {QStringLiteral("查询"), QStringLiteral("操作"),
                                                             QStringLiteral("复核"), QStringLiteral("审批"),
                                                             QStringLiteral("基准维护")};
const std::array<QString, kGroupRightCount> GroupRightDigits = {QStringLiteral("1"), QStringLiteral("2"),
                                                                QStringLiteral("3")};
// The part before '|' belongs to flag 0 and the part after it to flag 1; where the flag makes no
// difference the name is written twice.
const std::array<QString, kGroupRightCount> GroupRightNames = {QStringLiteral("查询|查询"), QStringLiteral("操作|操作"),
                                                               QStringLiteral("修改他人创建分组|查询他人账户分组")};
const std::array<QString, kBusiRightCount> BusiRightDigits = {QStringLiteral("1"), QStringLiteral("2"),
                                                              QStringLiteral("3")};
const std::array<QString, kBusiRightCount> BusiRightNames = {QStringLiteral("查询"), QStringLiteral("操作"),
                                                             QStringLiteral("复核")};

namespace {

// Counted from 1 like the right digits, so its array position is kBenchmark - 1.
constexpr int kBenchmark = 5;
// Separates key and layer in the lookup keys, so that a fund 7 ("7层次1") and an asset unit 7
// ("7层次2") do not collide.
const QString kLayerWord = QStringLiteral("层次");

// A failure to open is not caught here; the fills call this inside their try blocks and report it
// there.
std::unique_ptr<TQMQuery> openQuery(const QString& sql) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(GetMainDatabaseName());
    query->SQL().Add(sql);
    query->Open();
    return query;
}

QString column(const TQMQuery& query, int index) {
    return query.Fields(index)->AsString();
}

/// Ticks the loaded digits of `text` among `digits` in both state arrays and names them in `caption`; the
/// name of digit i is names(i).
template <std::size_t N>
void loadRights(const QString& text, const std::array<QString, N>& digits, const std::function<QString(int)>& names,
                std::array<int, N>& rights, std::array<int, N>& orgRights, QString& caption) {
    // For "13" this ticks positions 0 and 2 and builds "查询,复核,". Characters that are no right
    // digit, such as "0", are skipped. Nothing is reset first, so the arrays and the caption must
    // come in fresh.
    for (const QChar c : text) {
        for (std::size_t i = 0; i < N; ++i) {
            if (QString(c) == digits[i]) {
                rights[i] = rsTicked;
                orgRights[i] = rsTicked;
                caption += names(int(i)) + u',';
            }
        }
    }
    // Drops the comma left after the last name.
    caption.chop(caption.isEmpty() ? 0 : 1);
}

QString loadedText(const QString& text) {
    return text == u"0" ? QString() : text;
}

// ---- one right state of a fund-tree node ----------------------------------------------------------

int& state(TFundRightNode* node, int right) {
    // `right` must be 1 to 5: the 0 that means "all rights" would index before the array, so
    // callers expand it first.
    return node->Data_.Rights[std::size_t(right - 1)];
}

bool applicable(TFundRightNode* node, int right) {
    return state(node, right) != rsNotApplicable;
}

/// Sets one right; a not-applicable cell stays so, and right 5 exists on combis only.
void setState(TFundRightNode* node, int right, int value) {
    // This also marks the cell of a node that is no combi, whatever it held before.
    if (right == kBenchmark && !node->Data_.isCombi()) {
        state(node, right) = rsNotApplicable;
        return;
    }
    if (applicable(node, right))
        state(node, right) = value;
}

bool isData(TFundRightNode* node) {
    return node->Data_.IsData == u"1";
}

/// Rights 1 to 5 of a node, right 5 only on a combi.
int lastRight(TFundRightNode* node) {
    return node->Data_.isCombi() ? kBenchmark : kBenchmark - 1;
}

/// The change of `right` to `value` on one descendant, with the rights that depend on it.
void cascadeOneDown(TFundRightNode* child, int right, int value) {
    // All rights get the same value, so the dependencies between them need no handling here.
    if (right == 0) {
        for (int i = 1; i <= lastRight(child); ++i) {
            if (isData(child) && state(child, i) != value)
                setState(child, i, value);
        }
        return;
    }
    // Ends the work for this child only; CascadeRightDown still goes on to the child's own
    // children.
    if (right > kBenchmark || state(child, right) == value || !isData(child))
        return;
    setState(child, right, value);
    // Without the query right the others are meaningless, so unticking or crossing right 1 gives
    // rights 2 and 3, and 5 on a combi, the same value. Right 4 is tied to no other right and
    // stays as it is.
    if (right == 1 && value != rsTicked) {
        setState(child, 2, value);
        setState(child, 3, value);
        if (child->Data_.isCombi())
            setState(child, kBenchmark, value);
    }
    // Right 5 builds on right 2 and goes with it.
    if (right == 2 && value != rsTicked && child->Data_.isCombi())
        setState(child, kBenchmark, value);
    // The reverse direction: operating or reviewing needs the query right, so right 1 is ticked
    // along with it, even if it was crossed.
    if ((right == 2 || right == 3) && value == rsTicked)
        setState(child, 1, rsTicked);
}

/// A grant of `right` on one ancestor.
void cascadeOneUp(TFundRightNode* parent, int right) {
    if (!isData(parent))
        return;
    // A crossed right counts as not granted, so a grant from below overwrites it with a tick.
    if (right == 0) {
        for (int i = 1; i <= lastRight(parent); ++i) {
            if (state(parent, i) != rsTicked)
                setState(parent, i, rsTicked);
        }
        return;
    }
    if (right > kBenchmark || state(parent, right) == rsTicked)
        return;
    // Ancestors do not get the benchmark right itself but the two rights it builds on: ticking 5
    // on a combi ticks 1 and 2 on its asset unit and its fund.
    if (right == kBenchmark) {
        setState(parent, 1, rsTicked);
        setState(parent, 2, rsTicked);
        return;
    }
    setState(parent, right, rsTicked);
    if (right == 2 || right == 3)
        setState(parent, 1, rsTicked);
}

/// The change of one right of the focused node itself, with the rights that depend on it.
void setOwnRight(TFundRightNode* node, int right, int value, bool all) {
    if (state(node, right) == value)
        return;
    setState(node, right, value);
    // The caller goes through all five rights with the same value, so each is set without its
    // dependents.
    if (all)
        return;
    if (right == 1 && value == rsUnticked) {
        setState(node, 2, rsUnticked);
        setState(node, 3, rsUnticked);
        if (node->Data_.isCombi())
            setState(node, kBenchmark, rsUnticked);
    }
    if ((right == 2 || right == 3) && value == rsTicked)
        setState(node, 1, rsTicked);
    // Granting benchmark maintenance on a combi brings the query and operation rights with it.
    if (right == kBenchmark && value == rsTicked) {
        setState(node, 1, rsTicked);
        setState(node, 2, rsTicked);
    }
}

TRithtInfo topNode() {
    TRithtInfo top;
    top.Layer = -1;
    top.Caption = GetSysParameter(60077, "基金");
    // Marks the node as carrying no rights, which makes the cascades pass over it and the view
    // leave its cells empty.
    top.IsData = QStringLiteral("0");
    return top;
}

// The columns are read relative to keyColumn: with the parent in column 0 and the key in column 1,
// the name is column 2, the digits column 3 and the status column 4.
TRithtInfo fundRow(const TQMQuery& query, int parentColumn, int keyColumn, int layer, bool benchmarkOn) {
    TRithtInfo data;
    data.Layer = layer;
    data.Key = column(query, keyColumn);
    data.Caption = column(query, keyColumn + 1);
    data.ParentKey = parentColumn < 0 ? QStringLiteral("-1") : column(query, parentColumn);
    data.Status = column(query, keyColumn + 3);
    LoadNodeRights(data, column(query, keyColumn + 2), layer == 3 && benchmarkOn);
    return data;
}

} // namespace

void LoadNodeRights(TRithtInfo& data, const QString& text, bool benchmark) {
    data.RightText = loadedText(text);
    loadRights(
        text, FundRightDigits, [](int i) { return FundRightNames[std::size_t(i)]; }, data.Rights, data.OrgRights,
        data.RightCaption);
    // Must follow the load, since a digit 5 in the text has just ticked this cell. OrgRights and
    // the caption keep what was loaded.
    if (!benchmark)
        data.Rights[kBenchmark - 1] = rsNotApplicable;
}

bool FillFundRightTree(TRightNodeList<TRithtInfo>& List, int ParentColumn, int KeyColumn, int Layer, const QString& SQL,
                       TFundRightTree& Tree, const QString& WaitText) {
    const bool firstLayer = ParentColumn == -1;
    const bool benchmarkOn = GetSysParameter(60388, "0") == u"1";
    if (!WaitText.isEmpty())
        Tree.Progress(u' ' + WaitText + QStringLiteral("...."), 0, 0);
    TFundRightNode* top = nullptr;
    bool complete = true;
    try {
        if (firstLayer) {
            // This destroys the nodes of an earlier fill but does not empty List, so the first
            // layer needs a list without entries from that fill.
            Tree.Clear();
            top = Tree.AddChild(nullptr, topNode());
        }
        const std::unique_ptr<TQMQuery> query = openQuery(SQL);
        const int count = query->RecordCount();
        for (int row = 1; !query->Eof(); query->Next(), ++row) {
            if (!WaitText.isEmpty())
                Tree.Progress(u' ' + WaitText + QStringLiteral("...."), row, count);
            TRithtInfo data = fundRow(*query, ParentColumn, KeyColumn, Layer, benchmarkOn);
            // A combi whose parent key is 12 looks up "12层次2". When nothing is found the parent is
            // nullptr, and AddChild then hangs the node directly under the hidden root.
            TFundRightNode* parent =
                firstLayer ? top : List.value(data.ParentKey + kLayerWord + QString::number(Layer - 1), nullptr);
            // Built before the record is moved into the tree, which may leave data.Key empty.
            const QString key = data.Key + kLayerWord + QString::number(Layer);
            // A key that occurs twice leaves both nodes in the tree, but the list points to the
            // later one, which then receives the children.
            List.insert(key, Tree.AddChild(parent, std::move(data)));
        }
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
        complete = false;
    }
    // Reached after success and failure alike, so that a wait display is taken down in both cases.
    Tree.Progress(QString(), 0, 0);
    Tree.Invalidate();
    return complete;
}

namespace {

/// The rows of `sql` under one top node of `caption`; `build` makes the record of the current row.
template <typename Data>
bool fillFlatTree(TRightNodeList<Data>& list, const QString& sql, TRightTree<Data>& tree, const QString& caption,
                  const std::function<Data(const TQMQuery&)>& build) {
    try {
        tree.Clear();
        Data top;
        top.Caption = caption;
        // The one direct child of the hidden root; all rows hang below it, and the view recognises
        // it by that position to leave its right cells empty.
        TRightNode<Data>* topNode = tree.AddChild(nullptr, top);
        const std::unique_ptr<TQMQuery> query = openQuery(sql);
        for (; !query->Eof(); query->Next()) {
            Data data = build(*query);
            // Key and caption are joined without a separator, and callers must look nodes up in
            // the same form.
            const QString key = data.Key + data.Caption;
            list.insert(key, tree.AddChild(topNode, std::move(data)));
        }
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
        tree.Invalidate();
        return false;
    }
    tree.Invalidate();
    return true;
}

// Raises on text that is no number, an empty one included. Inside a fill this stops the loading at
// that row, shows the message and makes the fill return false.
int ownCreationFlag(const QString& text) {
    bool ok = false;
    const int flag = text.trimmed().toInt(&ok);
    if (!ok)
        throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return flag;
}

} // namespace

bool FillGroupTypeRightTree(TRightNodeList<TGroupRight>& List, const QString& SQL, TGroupRightTree& Tree) {
    return fillFlatTree<TGroupRight>(List, SQL, Tree, QStringLiteral("账户分组类型"), [](const TQMQuery& query) {
        TGroupRight data;
        data.Key = column(query, 0);
        data.Caption = column(query, 1);
        data.SelfCreateUse = column(query, 3);
        // Needed before the rights are loaded because it picks the half of each name: digit 3
        // becomes 修改他人创建分组 with flag 0 and 查询他人账户分组 with flag 1.
        const int variant = ownCreationFlag(data.SelfCreateUse);
        const QString text = column(query, 2);
        data.RightText = loadedText(text);
        loadRights(
            text, GroupRightDigits,
            [variant](int i) { return GroupRightNames[std::size_t(i)].section(u'|', variant, variant); }, data.Rights,
            data.OrgRights, data.RightCaption);
        return data;
    });
}

bool FillBusiRightTree(TRightNodeList<TBusiRight>& List, const QString& SQL, TBusiRightTree& Tree) {
    return fillFlatTree<TBusiRight>(List, SQL, Tree, QStringLiteral("非投资类业务"), [](const TQMQuery& query) {
        TBusiRight data;
        data.Key = column(query, 0);
        data.Caption = column(query, 1);
        const QString text = column(query, 2);
        data.RightText = loadedText(text);
        loadRights(
            text, BusiRightDigits, [](int i) { return BusiRightNames[std::size_t(i)]; }, data.Rights, data.OrgRights,
            data.RightCaption);
        return data;
    });
}

void SetFocusedRight(TFundRightTree& Tree, int Right, int Value) {
    TFundRightNode* node = Tree.FocusedNode();
    if (!node)
        return;
    // The node opens even if the change below turns out not to apply.
    node->Expanded = true;
    // A benchmark right where it does not apply (not a combi, or benchmark maintenance off) changes nothing,
    // here or above.
    if (Right == kBenchmark && !applicable(node, kBenchmark))
        return;
    for (int i = 1; i <= kBenchmark; ++i) {
        if (Right == 0 || i == Right)
            setOwnRight(node, i, Value, Right == 0);
    }
    // Runs even if the node already had the value, so that descendants which differ from it are
    // brought into line.
    CascadeRightDown(Right, Tree, node, Value);
    // Taking a right away leaves the ancestors alone, since they may hold it for other children.
    if (Value == rsTicked)
        CascadeRightUp(Right, Tree, node);
    Tree.Invalidate();
}

void CascadeRightDown(int Right, TFundRightTree& Tree, TFundRightNode* Node, int Value) {
    for (const auto& child : Node->Children) {
        child->Expanded = true;
        // The child is changed before its own children, and the descent goes on whether or not it
        // changed.
        cascadeOneDown(child.get(), Right, Value);
        CascadeRightDown(Right, Tree, child.get(), Value);
    }
}

void CascadeRightUp(int Right, TFundRightTree& Tree, TFundRightNode* Node) {
    TFundRightNode* const root = Tree.RootNode();
    // Only the first top-level node counts as the top. A node that landed beside it for want of a
    // parent is an ordinary ancestor and does receive grants.
    const TFundRightNode* const top = root->Children.empty() ? nullptr : root->Children.front().get();
    for (TFundRightNode* parent = Node->Parent; parent && parent != root && parent != top; parent = parent->Parent)
        cascadeOneUp(parent, Right);
}
