#include "framework/templates/TaggedRows.h"

#include <QFrame>

#include "framework/form/ControlSort.h"
#include "framework/templates/TemplateLayout.h"

namespace {

/// A column of a caption up to 170 pixels, the gap and a 180-pixel control; the panel's right margin.
constexpr int kColumnWidth = 170 + 2 + 180 + 20;
constexpr int kPanelMargin = 30;
constexpr int kRightMargin = 30;
constexpr int kTopMargin = 10;
constexpr int kRowGap = 4;
constexpr int kLabelGap = 2;
/// The dialog's title and button rows around the panel.
constexpr int kDialogChrome = 150;

} // namespace

QLabel* NewTaggedLabel(QWidget* panel, const QString& caption, int tag) {
    auto* label = new QLabel(caption, panel);
    label->setProperty("Tag", tag);
    label->adjustSize();
    return label;
}

QLabel* TaggedCaption(QWidget* control) {
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
}

void SortDialogRows(TfrmBaseMgntOptTemplate& dialog, const QList<int>& hiddenTags, int columns) {
    QFrame* panel = dialog.pnlCtl;
    const int width = columns * kColumnWidth + kPanelMargin;
    panel->setMinimumWidth(width);
    panel->setMinimumHeight(0);
    panel->resize(width, panel->height());
    // The spare room is measured on the panel's height before the sort, which grows a panel shorter than its rows.
    const int before = panel->height();
    const int spare =
        SortControlsEx(panel, columns, hiddenTags, kRightMargin, kTopMargin, kRowGap, kLabelGap, kTaggedCaptionClasses);
    const int height = before - spare;
    panel->setMinimumHeight(height);
    panel->resize(width, height);
    dialog.SetClientSize(QSize(width + 30, height + kDialogChrome));
    FitTemplateDialog(dialog, QSize(width + 30, height + kDialogChrome));
}
