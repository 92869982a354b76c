#pragma once

#include <QLabel>
#include <QString>

class QWidget;
class THashList;

/// How a page's tagged controls are laid out in two columns. All values in pixels but the two row counts.
struct TArrangeSpec {
    /// The rows the height of the panel's parent is computed for.
    int HeightRows;
    /// The rows of the left column; 0 here and in HeightRows: both derived from the count of rows.
    int LeftRows;
    int FirstTop;
    /// The right edges of the two columns' controls, before the offsets of 10 and 40.
    int LeftColumnEdge;
    int RightColumnEdge;
    int RowHeight;
    /// A label stands this far left of its column edge.
    int EditWidth;
    /// Added to the computed height of the panel's parent.
    int ExtraHeight;
};

/// A static text beside a field ("元", "%"): placed 2 pixels below its row and right on the column edge; it takes
/// no row of its own.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TStaticText(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}
};

/// The tag that orders a control on its page (0 for a control never tagged).
int ControlTag(const QWidget* control);
/// Sets the tag, also on the control's own TQmControl interface when it has one.
void SetControlTag(QWidget* control, int tag);

/// Height rows 0, left rows 0, first top 8, column edges 0, row height 22, edit width 0, extra height 0.
void InitArrangeSpec(TArrangeSpec& arrangement);
/// Hides the controls whose tags the ','-list names and lays out the others by DoArrangeControls.
void ArrangeControlsByTag(const QString& hiddenTags, TArrangeSpec& arrangement, QWidget* panel);
/// Places the panel's direct children in ascending tag order: the left column until it holds its rows, the right
/// column with the rest; a label takes the row of the control after it (4 pixels lower) and sits the edit width
/// further left. Controls are right-aligned on their column's edge. The children whose tags are in `hidden` are
/// made invisible and take no place. Sets the height of the panel's parent; the row counts of `arrangement` are
/// completed as the placing derives them.
void DoArrangeControls(const THashList& hidden, TArrangeSpec& arrangement, QWidget* panel);
