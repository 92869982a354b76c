/*
 * Shows trees of rights in a real view and checks the cells, the expansion, the loading of
 * children on demand and the clicks on state icons. A test builds the nodes, creates the view for
 * the tree, binds the two and calls Invalidate(), after which it reads the view's model. The
 * remaining tests drive the wait box of a long fill with a row number and a total, and end each
 * fill with an empty text and zeros. Two durations steer that box: the least time between moves of
 * the gauge, then the delay before the box opens.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <QApplication>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "admin/operators/common/VTreePublicView.h"
#include "framework/form/WaitTipBox.h"

namespace {

// The states go straight into Rights, with no digits to parse, so a test can give a node a mix
// such as {1, 0, 0, 1, rsNotApplicable}. The default status "2" is one the colour check does not
// rely on.
TRithtInfo node(int layer, const char* key, std::array<int, 5> rights, const char* status = "2") {
    TRithtInfo data;
    data.Layer = layer;
    data.Key = QString::fromLatin1(key);
    data.Caption = QStringLiteral("名称");
    data.Rights = rights;
    data.Status = QString::fromLatin1(status);
    return data;
}

TEST(VTreePublicViewTest, TheFundViewShowsSixColumnsStateIconsAndStatusColours) {
    TFundRightTree tree;
    TRithtInfo top;
    // Marks the top node as carrying no data of its own, so its right columns are expected to be
    // empty.
    top.IsData = QStringLiteral("0");
    top.Caption = QStringLiteral("基金");
    TFundRightNode* root = tree.AddChild(nullptr, top);
    TFundRightNode* fund = tree.AddChild(root, node(1, "1", {1, 0, 0, 1, rsNotApplicable}, "5"));
    tree.AddChild(fund, node(3, "11", {1, 1, 0, 0, 0}));
    // The flags are set on the nodes, not on the view; the view has to take them over, which
    // isExpanded() confirms at the end.
    root->Expanded = fund->Expanded = true;
    TRightTreeView* view = TRightTreeView::fundTree(tree, nullptr);
    BindRightTree(tree, view);
    tree.Invalidate();
    QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->columnCount(), 6);
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("维护权限"));
    const QModelIndex topIndex = model->index(0, 0);
    const QModelIndex fundIndex = model->index(0, 0, topIndex);
    const QModelIndex combiIndex = model->index(0, 0, fundIndex);
    // The first column joins key and caption with a space; columns 1 to 5 then stand for the
    // rights of the same number.
    EXPECT_EQ(fundIndex.data().toString(), QStringLiteral("1 名称"));
    // Follows from the status "5" given to this fund.
    EXPECT_EQ(fundIndex.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // The top node and the benchmark cell of a fund show nothing; a combi's benchmark cell shows its state.
    EXPECT_TRUE(model->index(0, 1).data().toString().isEmpty());
    EXPECT_EQ(fundIndex.siblingAtColumn(1).data().toString(), QStringLiteral(" 查询"));
    EXPECT_FALSE(fundIndex.siblingAtColumn(1).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(fundIndex.siblingAtColumn(5).data().toString().isEmpty());
    // The state is read through the user role: the combi was built with {1, 1, 0, 0, 0}, so its
    // fifth right gives 0, an unset right and not an empty cell.
    EXPECT_EQ(combiIndex.siblingAtColumn(5).data(Qt::UserRole).toInt(), 0);
    EXPECT_TRUE(view->isExpanded(fundIndex));
    // The view was created without a parent, so the test has to delete it, and does so while the
    // tree it shows is still alive.
    delete view;
}

TEST(VTreePublicViewTest, APendingNodeGetsItsChildrenOnceWhenFirstExpanded) {
    TFundRightTree tree;
    TFundRightNode* top = tree.AddChild(nullptr, node(-1, "", {0, 0, 0, 0, 0}));
    TFundRightNode* pending = tree.AddChild(top, node(0, "7", {0, 0, 0, 0, 0}));
    TFundRightNode* empty = tree.AddChild(top, node(0, "8", {0, 0, 0, 0, 0}));
    // Says that children exist but are not loaded yet. The node "8" stays without the flag and
    // serves as the counterpart.
    pending->Pending = true;
    int loads = 0;
    // Called with the node whose children are wanted. It adds a fund with a unit below it, so one
    // load fills two levels, and it counts its calls.
    tree.LoadChildren = [&tree, &loads](TFundRightNode* parent) {
        ++loads;
        TFundRightNode* fund = tree.AddChild(parent, node(1, "1", {1, 0, 0, 0, rsNotApplicable}));
        tree.AddChild(fund, node(2, "11", {1, 0, 0, 0, rsNotApplicable}));
    };
    top->Expanded = true;
    TRightTreeView* view = TRightTreeView::fundTree(tree, nullptr);
    BindRightTree(tree, view);
    tree.Invalidate();
    auto* model = static_cast<TRightTreeModel*>(view->model());
    // A pending node claims children while it has no rows, since otherwise the view would offer
    // nothing to expand and the load could never start.
    EXPECT_TRUE(model->hasChildren(model->indexOf(pending)));
    EXPECT_EQ(model->rowCount(model->indexOf(pending)), 0);
    EXPECT_FALSE(model->hasChildren(model->indexOf(empty)));
    // The index is asked for again at each use, because a model index should not be kept across
    // changes to the model.
    view->expand(model->indexOf(pending));
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(pending->Expanded);
    ASSERT_EQ(model->rowCount(model->indexOf(pending)), 1);
    EXPECT_EQ(model->index(0, 0, model->indexOf(pending)).data().toString(), QStringLiteral("1 名称"));
    view->collapse(model->indexOf(pending));
    view->expand(model->indexOf(pending));
    tree.Invalidate();
    // Neither opening the node a second time nor rebuilding the view loads again; a second load
    // would add the same fund twice.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(view->isExpanded(model->indexOf(pending)));
    // Expanding a subtree adds the children of the pending nodes in it.
    TFundRightNode* later = tree.AddChild(top, node(0, "9", {0, 0, 0, 0, 0}));
    later->Pending = true;
    ExpandSubtree(tree, top, true);
    // Only the new node "9" adds to the count. The node "7" lies in the same subtree, but its
    // children are already there.
    EXPECT_EQ(loads, 2);
    ASSERT_EQ(later->Children.size(), 1U);
    EXPECT_TRUE(later->Children.front()->Children.front()->Expanded);
    EXPECT_TRUE(view->isExpanded(model->indexOf(later->Children.front().get())));
    delete view;
}

TEST(VTreePublicViewTest, AClickOnAStateIconReportsItsColumnAndFocusesTheNode) {
    TGroupRightTree tree;
    TRightNode<TGroupRight>* top = tree.AddChild(nullptr, TGroupRight{});
    TGroupRight item;
    item.Key = QStringLiteral("1");
    item.Caption = QStringLiteral("产品组");
    item.SelfCreateUse = QStringLiteral("1");
    TRightNode<TGroupRight>* child = tree.AddChild(top, item);
    // Needed for the click below: a row inside a collapsed parent has no rectangle to aim at.
    top->Expanded = true;
    TRightTreeView* view = TRightTreeView::groupTree(tree, nullptr);
    BindRightTree(tree, view);
    tree.Invalidate();
    view->resize(700, 300);
    view->show();
    // Set up before the click, as a spy records only the signals sent after it was created.
    QSignalSpy clicks(view, &TRightTreeView::rightClicked);
    const QModelIndex cell = view->model()->index(0, 3, view->model()->index(0, 0));
    // The flag "1" of this group selects the wording of right 3, as it does when the rights are
    // filled from a query.
    EXPECT_EQ(cell.data().toString(), QStringLiteral(" 查询他人账户分组"));
    const QRect rect = view->visualRect(cell);
    // Eight pixels from the left edge of the cell falls on the icon, and the signal then carries
    // the column, 3, which is also the number of the right.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.front().front().toInt(), 3);
    EXPECT_EQ(tree.FocusedNode(), child);
    // A click on the text beside the icon reports nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 4, rect.center().y()));
    EXPECT_EQ(clicks.size(), 1);
    delete view;
}

TEST(VTreePublicViewTest, TheFillProgressShowsAWaitBoxUntilTheFillEnds) {
    QWidget owner;
    // With a delay of zero the first call already opens the box.
    TFillWaitBox box(&owner, std::chrono::milliseconds(40), std::chrono::milliseconds(0));
    box(QStringLiteral(" 正在准备基金数据...."), 1, 4);
    ASSERT_EQ(owner.findChildren<TfrmWaitTipBox*>().size(), 1);
    box(QStringLiteral(" 正在准备基金数据...."), 2, 4);
    // A further row must reuse the open box rather than put a second one on top of it.
    EXPECT_EQ(owner.findChildren<TfrmWaitTipBox*>().size(), 1);
    box(QString(), 0, 0);
    // Lets pending events run first, so a box that is closed through the event loop counts as gone
    // too.
    QApplication::processEvents();
    EXPECT_TRUE(owner.findChildren<TfrmWaitTipBox*>().isEmpty());
}

TEST(VTreePublicViewTest, AFillShorterThanTheDelayShowsNoWaitBox) {
    QWidget owner;
    int opened = 0;
    // The delay of an hour cannot pass during the loop, so even the last row, 100 of 100, must not
    // open the box.
    TFillWaitBox box(&owner, std::chrono::milliseconds(0), std::chrono::hours(1));
    box.onShow([&opened] { ++opened; });
    for (int row = 0; row <= 100; ++row)
        box(QStringLiteral(" 正在准备基金数据...."), row, 100);
    EXPECT_TRUE(owner.findChildren<TfrmWaitTipBox*>().isEmpty());
    box(QString(), 0, 0);
    EXPECT_EQ(opened, 0);
    TFillWaitBox shown(&owner, std::chrono::milliseconds(0), std::chrono::milliseconds(30));
    shown.onShow([&opened, &owner] {
        // Called before the box opens and takes input.
        EXPECT_TRUE(owner.findChildren<TfrmWaitTipBox*>().isEmpty());
        ++opened;
    });
    shown(QStringLiteral(" 正在准备基金数据...."), 1, 100);
    EXPECT_TRUE(owner.findChildren<TfrmWaitTipBox*>().isEmpty());
    // Waits longer than the delay of 30 ms, so the next call has to open the box, with the gauge
    // at the row of that call.
    QTest::qWait(40);
    shown(QStringLiteral(" 正在准备基金数据...."), 2, 100);
    ASSERT_EQ(owner.findChildren<TfrmWaitTipBox*>().size(), 1);
    EXPECT_EQ(owner.findChild<TfrmWaitTipBox*>()->PrgBar->value(), 2);
    shown(QStringLiteral(" 正在准备基金数据...."), 3, 100);
    // The third row finds the box open, so the callback is not run again.
    EXPECT_EQ(opened, 1);
    shown(QString(), 0, 0);
}

TEST(VTreePublicViewTest, TheFillGaugeMovesAtEachPercentAndAtTheLastRow) {
    QWidget owner;
    TFillWaitBox box(&owner, std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    const QString text = QStringLiteral(" 正在准备基金数据....");
    // Looks the box up at each call and needs it to exist, which the zero delay ensures from the
    // first row on.
    const auto gauge = [&owner] { return owner.findChild<TfrmWaitTipBox*>()->PrgBar->value(); };
    // (row, gauge after it) of a fill of 1001 rows.
    const std::pair<int, int> steps[] = {{1, 1}, {9, 1}, {10, 1}, {11, 11}, {12, 11}, {1000, 1000}, {1001, 1001}};
    for (const auto& [row, shown] : steps) {
        box(text, row, 1001);
        EXPECT_EQ(gauge(), shown) << row;
    }
    box(QString(), 0, 0);
}

TEST(VTreePublicViewTest, TheFillGaugeWaitsItsIntervalBetweenMovesButNotForTheLastRow) {
    QWidget owner;
    TFillWaitBox box(&owner, std::chrono::hours(1), std::chrono::milliseconds(0));
    const QString text = QStringLiteral(" 正在准备基金数据....");
    const auto gauge = [&owner] { return owner.findChild<TfrmWaitTipBox*>()->PrgBar->value(); };
    // The interval of an hour holds the gauge at 1 even over many percent, from row 11 to row
    // 1000. Only the last row passes it, so a finished fill does not stop short of its total.
    const std::pair<int, int> steps[] = {{1, 1}, {11, 1}, {500, 1}, {1000, 1}, {1001, 1001}};
    for (const auto& [row, shown] : steps) {
        box(text, row, 1001);
        EXPECT_EQ(gauge(), shown) << row;
    }
    box(QString(), 0, 0);
}

} // namespace
