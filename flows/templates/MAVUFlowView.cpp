/*
 * Turns a step list into a chart and shows it as labelled panels. LayoutFlowChart works on numbers
 * alone and decides lanes and rows; Place turns its result into pixels and child labels, which
 * StepPanel finds again by object name. A step is drawn when its digits occur in the list, so
 * repeats and empty entries do not matter.
 */
#include "flows/templates/MAVUFlowView.h"

#include <algorithm>

#include <QHash>
#include <QLabel>

namespace {

const QHash<int, QString>& stepCaptions() {
    static const QHash<int, QString> captions = {
        {0, QStringLiteral("T+1业务初始化")},        {541, QStringLiteral("衍生品文件导入")},
        {543, QStringLiteral("衍生品清算处理")},     {545, QStringLiteral("衍生品对账")},
        {547, QStringLiteral("衍生品同步清算数据")}, {531, QStringLiteral("现货成交分配数据导入")},
        {533, QStringLiteral("现货成交数据核对")},   {535, QStringLiteral("现货日结处理")},
        {537, QStringLiteral("现货同步清算数据")},   {563, QStringLiteral("券商数据对账")},
        {565, QStringLiteral("置清算完成")},         {551, QStringLiteral("估值数据导出")},
        {553, QStringLiteral("会计接口导入")},       {555, QStringLiteral("会计科目调整")},
        {557, QStringLiteral("与会计对账")},         {559, QStringLiteral("对账完成状态")},
        {505, QStringLiteral("清算初始化")},         {567, QStringLiteral("衍生品日间成交重演")}};
    return captions;
}

constexpr int kLaneLeft = 20;
constexpr int kLaneWidth = 170;
constexpr int kPanelHeight = 30;

} // namespace

TFlowChartLayout LayoutFlowChart(const QString& useFlow) {
    const auto drawn = [&useFlow](int step) { return useFlow.contains(QString::number(step)); };
    TFlowChartLayout layout;
    // The top step is placed without a test, so even an empty list gives one cell.
    layout.cells.append({0, 2, 0});
    const bool derivatives = drawn(541) || drawn(543) || drawn(545) || drawn(547);
    static constexpr int kLaneSteps[2][4] = {{541, 543, 545, 547}, {531, 533, 535, 537}};
    int lanes[2] = {0, 0};
    for (int lane = 0; lane < 2; ++lane) {
        for (int step : kLaneSteps[lane]) {
            if (drawn(step)) {
                // The lane's counter rises before it is used, so the first drawn step stands in
                // row 1 and skipped steps leave no gap.
                layout.cells.append({step, derivatives ? lane : 2, ++lanes[lane]});
            }
        }
    }
    // For "541,543,531,505,565" the lanes hold 2 and 1 steps, the bar takes row 3, 565 row 4 and
    // 505 row 5; rows is then 6 and the form 102 + 6 * 47 = 384 pixels high.
    int row = std::max(lanes[0], lanes[1]);
    if (derivatives) {
        layout.barRow = ++row;
    }
    const bool checked = drawn(559);
    for (int step : {563, 565, 551, 553, 555, 557, 559, 505, 567}) {
        // Step 565 gives way to 559 when both are in the list, and takes no row.
        if (drawn(step) && !(step == 565 && checked)) {
            layout.cells.append({step, 2, ++row});
        }
    }
    layout.rows = row + 1;
    return layout;
}

TMAVUFlowViewForm::TMAVUFlowViewForm(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("MAVUFlowViewForm"));
    setWindowTitle(QStringLiteral("流程模板预览"));
}

// Meant for one call per form, before it is shown: panels of an earlier call are not removed, and
// Qt keeps a child hidden that is added to a visible parent.
void TMAVUFlowViewForm::Place(const TFlowChartLayout& layout) {
    // Indexed by the cell's lane: 20 for lane 0, 360 for lane 1 and 190 for the middle lane 2.
    const int laneX[3] = {kLaneLeft, kLaneLeft + 2 * kLaneWidth, kLaneLeft + kLaneWidth};
    for (const TFlowChartCell& cell : layout.cells) {
        auto* panel = new QLabel(stepCaptions().value(cell.step), this);
        panel->setObjectName(QStringLiteral("pnlStep%1").arg(cell.step));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::Box);
        panel->setGeometry(laneX[cell.lane], 20 + cell.row * kFlowChartRow, kLaneWidth - 20, kPanelHeight);
        m_panels.append(panel);
    }
    if (layout.barRow >= 0) {
        m_bar = new QLabel(this);
        m_bar->setObjectName(QStringLiteral("pnlBar"));
        m_bar->setFrameShape(QFrame::HLine);
        m_bar->setGeometry(laneX[0] + kLaneWidth / 2, 20 + layout.barRow * kFlowChartRow - 8, 2 * kLaneWidth, 3);
    }
    resize(3 * kLaneWidth + 2 * kLaneLeft, FlowChartHeight(layout));
}

QLabel* TMAVUFlowViewForm::StepPanel(int step) const {
    const QString name = QStringLiteral("pnlStep%1").arg(step);
    for (QLabel* panel : m_panels) {
        if (panel->objectName() == name) {
            return panel;
        }
    }
    return nullptr;
}
