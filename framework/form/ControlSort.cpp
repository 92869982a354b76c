/*
 * Arranges the tagged child controls of a container in right-aligned columns, and answers small
 * questions about controls that this needs: tag, class name, owning page control, children. A
 * layout call first files every positively tagged direct child in a group, one group per tag,
 * ordered by tag. Each group has a head and may have a label to its left and partners to its
 * right. Only when all children are filed does the second half move anything, so a refused group
 * leaves the container as it was.
 */
#include "framework/form/ControlSort.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QHash>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include "platform/controls/QmControl.h"

// A control that is no TQmControl carries its tag in the dynamic property "Tag"; without that
// property the result is 0, which keeps the control out of the layout.
int ControlTag(const QObject* control) {
    if (const TQmControl* typed = qmControl(const_cast<QObject*>(control)))
        return typed->tag();
    return control->property("Tag").toInt();
}

// Looks up the exact class that the meta object reports, not its base classes. A name missing from
// the table is returned unchanged.
QString ControlClassName(const QObject* control) {
    static const QHash<QString, QString> platformNames = {
        {QStringLiteral("QLabel"), QStringLiteral("TLabel")},
        {QStringLiteral("QPushButton"), QStringLiteral("TButton")},
        {QStringLiteral("QToolButton"), QStringLiteral("TSpeedButton")},
        {QStringLiteral("QFrame"), QStringLiteral("TPanel")},
        {QStringLiteral("QLineEdit"), QStringLiteral("TEdit")},
        {QStringLiteral("QPlainTextEdit"), QStringLiteral("TMemo")},
        {QStringLiteral("QTextEdit"), QStringLiteral("TMemo")},
        {QStringLiteral("QComboBox"), QStringLiteral("TComboBox")},
        {QStringLiteral("QCheckBox"), QStringLiteral("TCheckBox")},
        {QStringLiteral("QRadioButton"), QStringLiteral("TRadioButton")},
        {QStringLiteral("QGroupBox"), QStringLiteral("TGroupBox")},
        {QStringLiteral("QTabWidget"), QStringLiteral("TPageControl")},
        {QStringLiteral("QStatusBar"), QStringLiteral("TStatusBar")},
        {QStringLiteral("QToolBar"), QStringLiteral("TToolBar")},
    };
    const QString qtName = QString::fromLatin1(control->metaObject()->className());
    // Must come before the table lookup, which would call every QToolButton a TSpeedButton, even
    // one sitting on a tool bar.
    if (qtName == u"QToolButton" && qobject_cast<const QToolBar*>(control->parent()))
        return QStringLiteral("TToolButton");
    return platformNames.value(qtName, qtName);
}

// QTabWidget keeps its pages in an inner QStackedWidget, so the page control is the page's
// grandparent. Gives null for a control that is not directly on such a page.
QTabWidget* PageOwner(const QObject* control) {
    const QObject* stack = control->parent();
    return qobject_cast<const QStackedWidget*>(stack) ? qobject_cast<QTabWidget*>(stack->parent()) : nullptr;
}

QList<QWidget*> ChildControls(const QWidget* control) {
    QList<QWidget*> controls;
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Layouts and other non-widget children are dropped, and so are child dialogs, which have
        // this parent but are windows of their own.
        if (widget && !widget->isWindow())
            controls.append(widget);
    }
    return controls;
}

namespace {

/// One control of a layout call, with its position as it was before the layout.
struct TSortRecord {
    QWidget* control = nullptr;
    int tag = 0;
    int left = 0;
    bool labelKind = false;
    TSortRecord* next = nullptr;         ///< the next group head (heads only)
    TSortRecord* leftLabel = nullptr;    ///< heads only
    TSortRecord* rightPartner = nullptr; ///< a head's first right partner, a partner's follower
};

bool IsLabelClass(const QWidget* control, const QString& labelClasses) {
    // Commas around both the list and the name make only whole names match: "TQmLabel" becomes
    // ",TQMLABEL,", which does not contain ",TLABEL,". Case is ignored, but a space after a comma
    // in the list would prevent a match.
    const QString list = u',' + labelClasses.toUpper() + u',';
    return list.contains(u',' + ControlClassName(control).toUpper() + u',');
}

/// The group list of one layout call; the container's record heads it.
class TSortRecords {
public:
    explicit TSortRecords(QWidget* container) : m_first(NewSortRecord(container, false)) {}

    TSortRecord* NewSortRecord(QWidget* control, bool labelKind) {
        auto record = std::make_unique<TSortRecord>();
        record->control = control;
        record->tag = ControlTag(control);
        record->left = control->x();
        record->labelKind = labelKind;
        // The vector owns the records through pointers, so the raw links between records stay
        // valid when it grows.
        m_records.push_back(std::move(record));
        return m_records.back().get();
    }

    /// Files the record in its group; false when the group refuses it.
    bool InsertSortRecord(TSortRecord* record) {
        // The walk starts at the container's record but compares only the tags after it, so a new
        // first head needs no special case.
        TSortRecord* previous = m_first;
        while (previous->next && previous->next->tag < record->tag)
            previous = previous->next;
        TSortRecord* head = previous->next;
        // No group has this tag yet, so the record becomes a head between its neighbours: tag 5
        // goes between heads 3 and 8.
        if (!head || head->tag > record->tag) {
            record->next = head;
            previous->next = record;
            return true;
        }
        if (!head->labelKind)
            return joinMainHead(head, record);
        return joinLabelHead(previous, head, record);
    }

    void FreeSortRecords() {
        m_records.clear();
        // The list has no start after this, so neither InsertSortRecord() nor firstHead() may be
        // called again.
        m_first = nullptr;
    }

    TSortRecord* firstHead() const { return m_first->next; }

private:
    // The group already has its main control, so a second one is refused, as is a second label on
    // its left. A label starting at or beyond the main control's left edge becomes a right
    // partner.
    static bool joinMainHead(TSortRecord* head, TSortRecord* record) {
        if (!record->labelKind)
            return false;
        if (record->left < head->left) {
            if (head->leftLabel)
                return false;
            head->leftLabel = record;
            return true;
        }
        TSortRecord* first = head->rightPartner;
        if (!first) {
            head->rightPartner = record;
        } else if (first->left < record->left) {
            first->rightPartner = record;
        } else {
            record->rightPartner = first;
            head->rightPartner = record;
        }
        return true;
    }

    // So far the group holds labels only, and its leftmost label stands in as head until a main
    // control arrives and takes over.
    static bool joinLabelHead(TSortRecord* previous, TSortRecord* head, TSortRecord* record) {
        if (!record->labelKind) {
            replaceHead(previous, head, record);
            // With the label head at 10 and the main control at 80, the label becomes the left
            // label and its partners pass to the main control. With the label at 210 it becomes
            // the right partner instead and keeps its own follower.
            if (head->left > record->left) {
                record->rightPartner = head;
            } else {
                record->leftLabel = head;
                record->rightPartner = head->rightPartner;
                head->rightPartner = nullptr;
            }
            return true;
        }
        if (record->left < head->left) {
            replaceHead(previous, head, record);
            record->rightPartner = head;
            return true;
        }
        TSortRecord* first = head->rightPartner;
        if (!first) {
            head->rightPartner = record;
            return true;
        }
        if (first->rightPartner)
            return false;
        if (first->left < record->left) {
            first->rightPartner = record;
        } else {
            record->rightPartner = first;
            head->rightPartner = record;
        }
        return true;
    }

    static void replaceHead(TSortRecord* previous, TSortRecord* head, TSortRecord* record) {
        record->next = head->next;
        previous->next = record;
        // The demoted record is now reached through its group only; its partner links are left for
        // the caller to arrange.
        head->next = nullptr;
    }

    std::vector<std::unique_ptr<TSortRecord>> m_records;
    TSortRecord* m_first;
};

void CentreOn(QWidget* control, const QWidget* head) {
    // Keeps x and centres vertically: a control 16 high beside a head at y 38 and 24 high goes to
    // y 42. The head must already be in its final place.
    control->move(control->x(), head->y() + (head->height() - control->height()) / 2);
}

} // namespace

int SortControls(QWidget* container, int columns, int rightMargin, int topMargin, int verticalGap, int horizontalGap,
                 const QString& labelClasses) {
    return SortControlsEx(container, columns, {}, rightMargin, topMargin, verticalGap, horizontalGap, labelClasses);
}

// Returns the height left below the lowest row, negative when the rows run past the container, or
// 0 when a group refuses a control. A fit without remainder also gives 0. columns must not be 0,
// since it divides both height and width.
int SortControlsEx(QWidget* container, int columns, const QList<int>& hiddenTags, int rightMargin, int topMargin,
                   int verticalGap, int horizontalGap, const QString& labelClasses) {
    TSortRecords records(container);
    for (QWidget* control : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || ControlTag(control) <= 0)
            continue;
        if (!records.InsertSortRecord(records.NewSortRecord(control, IsLabelClass(control, labelClasses)))) {
            records.FreeSortRecords();
            return 0;
        }
    }

    const auto shown = [&](const TSortRecord* head) {
        // isVisibleTo() ignores whether the container itself is on screen, so the layout also
        // works before the dialog is shown.
        return head->control->isVisibleTo(container) && !hiddenTags.contains(head->tag);
    };
    int total = 0;
    for (const TSortRecord* head = records.firstHead(); head; head = head->next) {
        if (shown(head))
            total += head->control->height() + verticalGap;
    }

    // Three rows 20 high with gap 10 make 90; two columns and top margin 8 give a limit of 53.
    // Rows go to y 8 and 38, the next y is 68, so the third row opens column 2 at y 8.
    const int columnHeight = total / columns + topMargin;
    const int columnWidth = (container->width() - rightMargin) / columns;
    int column = 1;
    int y = topMargin;
    int lowest = 0;
    for (const TSortRecord* head = records.firstHead(); head; head = head->next) {
        QWidget* main = head->control;
        const bool visible = shown(head);
        if (!visible) {
            // The hiding lasts: a later call without this tag in hiddenTags still skips the row
            // until something shows the control again.
            main->setVisible(false);
        } else {
            if (y >= columnHeight || verticalGap >= columnHeight - y) {
                ++column;
                y = topMargin;
            }
            // Right edges line up: with a column width of 200, a control 120 wide goes to x 80 in
            // column 1 and 280 in column 2.
            main->move(columnWidth * column - main->width(), y);
            y = main->y() + main->height() + verticalGap;
            lowest = std::max(lowest, y);
        }
        if (const TSortRecord* label = head->leftLabel) {
            label->control->move(main->x() - label->control->width() - horizontalGap, label->control->y());
            CentreOn(label->control, main);
            label->control->setVisible(visible);
        }
        const TSortRecord* first = head->rightPartner;
        if (!first)
            continue;
        QWidget* partner = first->control;
        CentreOn(partner, main);
        // Compares the positions recorded before the layout, as main has already moved. With main
        // at 80 and 120 wide, a partner that began at 180 lay over it and is put 2 pixels inside
        // its right edge; one from 210 goes outside, after the gap.
        if (first->left < head->left + main->width())
            partner->move(main->x() + main->width() - partner->width() - 2, partner->y());
        else
            partner->move(main->x() + main->width() + horizontalGap, partner->y());
        if (!visible)
            partner->setVisible(false);
        if (const TSortRecord* second = first->rightPartner) {
            CentreOn(second->control, main);
            second->control->move(main->x() + main->width() + horizontalGap, second->control->y());
            if (!visible)
                second->control->setVisible(false);
        }
    }
    records.FreeSortRecords();
    const int free = container->height() - lowest;
    // Rows that run past the container's height make it that tall at least, so that the layouts around it
    // (a page control, the dialog's scroll box) give them room instead of cutting them off.
    container->setMinimumHeight(std::max(container->minimumHeight(), lowest));
    return free;
}
