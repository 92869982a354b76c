#include "structure/common/ArrangeControls.h"

#include <cmath>

#include <QCheckBox>
#include <QVariant>

#include "common/sysmgr/HashList.h"
#include "platform/controls/QmControl.h"

namespace {

constexpr int kHiddenBuckets = 30;
constexpr int kTagBuckets = 200;
constexpr int kLeftOffset = 10;
constexpr int kRightOffset = 40;
constexpr int kLabelDrop = 4;
constexpr int kStaticTextDrop = 2;
constexpr const char* kTagProperty = "Tag";

bool isStaticText(const QWidget* control) {
    return qobject_cast<const TStaticText*>(control) != nullptr;
}

bool isLabel(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) != nullptr && !isStaticText(control);
}

/// Labels, the picker frames (class names with "fm") and check boxes make the rows; the fields after labels,
/// static texts and buttons share them.
bool countsAsRow(const QWidget* control) {
    return isLabel(control) || QString::fromLatin1(control->metaObject()->className()).contains(u"fm") ||
           qobject_cast<const QCheckBox*>(control) != nullptr;
}

/// Places one control on its column; true when it took the row (labels and static texts do not).
bool place(QWidget* control, int& y, int edge, int offset, const TArrangeSpec& arrangement) {
    if (isLabel(control)) {
        control->move(edge - control->width() - arrangement.EditWidth + offset, y + kLabelDrop);
        return false;
    }
    if (isStaticText(control)) {
        control->move(edge - control->width() + offset, y + kStaticTextDrop);
        return false;
    }
    control->move(edge - control->width() + offset, y);
    y += arrangement.RowHeight;
    return true;
}

bool hiddenTag(const THashList& hidden, int tag) {
    return hidden.ValueOf(QString::number(tag)) != nullptr;
}

} // namespace

int ControlTag(const QWidget* control) {
    const QVariant tag = control->property(kTagProperty);
    if (tag.isValid()) {
        return tag.toInt();
    }
    const TQmControl* typed = qmControl(const_cast<QWidget*>(control));
    return typed != nullptr ? typed->tag() : 0;
}

void SetControlTag(QWidget* control, int tag) {
    control->setProperty(kTagProperty, tag);
    if (TQmControl* typed = qmControl(control)) {
        typed->setTag(tag);
    }
}

void InitArrangeSpec(TArrangeSpec& arrangement) {
    arrangement = TArrangeSpec{.HeightRows = 0,
                               .LeftRows = 0,
                               .FirstTop = 8,
                               .LeftColumnEdge = 0,
                               .RightColumnEdge = 0,
                               .RowHeight = 22,
                               .EditWidth = 0,
                               .ExtraHeight = 0};
}

void ArrangeControlsByTag(const QString& hiddenTags, TArrangeSpec& arrangement, QWidget* panel) {
    THashList hidden(kHiddenBuckets);
    for (const QString& tag : hiddenTags.split(u',', Qt::SkipEmptyParts)) {
        // Any non-null value marks the tag as hidden.
        hidden.Add(tag.trimmed(), panel);
    }
    DoArrangeControls(hidden, arrangement, panel);
}

void DoArrangeControls(const THashList& hidden, TArrangeSpec& arrangement, QWidget* panel) {
    THashList controls(kTagBuckets);
    const QList<QWidget*> children = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int count = 0;
    for (QWidget* control : children) {
        const int tag = ControlTag(control);
        if (hiddenTag(hidden, tag)) {
            control->setVisible(false);
            continue;
        }
        if (countsAsRow(control)) {
            ++count;
        }
        controls.Add(QString::number(tag), control);
    }
    const int half = static_cast<int>(std::trunc(count / 2.0 + 1e-6));
    if (arrangement.HeightRows == 0 && arrangement.LeftRows == 0) {
        arrangement.HeightRows = half + count % 2;
        arrangement.LeftRows = arrangement.HeightRows;
    } else if (arrangement.HeightRows - arrangement.LeftRows == 1) {
        arrangement.HeightRows = half + count % 2;
        arrangement.LeftRows = half;
    }
    const int lastTag = static_cast<int>(children.size()) - 1;
    int y = arrangement.FirstTop;
    int placed = 0;
    int tag = 0;
    for (; tag <= lastTag; ++tag) {
        if (hiddenTag(hidden, tag)) {
            continue;
        }
        if (placed >= arrangement.LeftRows) {
            break;
        }
        // A tag without a control takes no place.
        if (auto* control = static_cast<QWidget*>(controls.ValueOf(QString::number(tag)))) {
            placed += place(control, y, arrangement.LeftColumnEdge, kLeftOffset, arrangement) ? 1 : 0;
        }
    }
    y = arrangement.FirstTop;
    for (; tag <= lastTag; ++tag) {
        if (hiddenTag(hidden, tag)) {
            continue;
        }
        if (auto* control = static_cast<QWidget*>(controls.ValueOf(QString::number(tag)))) {
            place(control, y, arrangement.RightColumnEdge, kRightOffset, arrangement);
        }
    }
    if (QWidget* parent = panel->parentWidget()) {
        parent->resize(parent->width(),
                       arrangement.HeightRows * arrangement.RowHeight + arrangement.ExtraHeight + arrangement.FirstTop);
    }
}
