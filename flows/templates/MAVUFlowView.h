#pragma once

#include <QList>
#include <QString>

#include "framework/form/QMForm.h"

class QLabel;

/// Where the preview draws a step: its lane (0 derivatives, 1 spot, 2 middle) and its row (0 the top step).
struct TFlowChartCell {
    int step;
    int lane;
    int row;
};

/// The preview of a template's steps: the drawn steps by lane and row, the joining bar's row (-1 when the lanes
/// have no bar) and the number of rows used.
struct TFlowChartLayout {
    QList<TFlowChartCell> cells;
    int barRow = -1;
    int rows = 0;
};

/// One row of the preview, in pixels.
inline constexpr int kFlowChartRow = 47;

/// The chart of `useFlow` (the template's step list): the derivatives and spot lanes stacked from row 1 under
/// "T+1业务初始化", a bar below the longer lane, then the accounting and closing steps one row each; without a
/// derivatives step the spot lane runs in the middle without bars.
TFlowChartLayout LayoutFlowChart(const QString& useFlow);
/// The preview form's height for a layout.
inline int FlowChartHeight(const TFlowChartLayout& layout) {
    return 102 + kFlowChartRow * layout.rows;
}

/// The template preview ("流程模板预览"): a panel per drawn step, placed by the list frame.
class TMAVUFlowViewForm : public TQMForm {
    Q_OBJECT
public:
    explicit TMAVUFlowViewForm(QWidget* owner = nullptr);

    /// Lays the panels of `layout` out and sizes the form.
    void Place(const TFlowChartLayout& layout);
    /// The panel of a step (the top step is 0); nullptr when the step is not drawn.
    QLabel* StepPanel(int step) const;
    QLabel* BarPanel() const { return m_bar; }

private:
    QList<QLabel*> m_panels;
    QLabel* m_bar = nullptr;
};
