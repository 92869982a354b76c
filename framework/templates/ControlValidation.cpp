#include "framework/templates/ControlValidation.h"

#include <functional>

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SQLParams.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

QString captionText(QString text) {
    text.remove(QLatin1Char('&'));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(u'：')) {
        text.chop(1);
    }
    return text;
}

/// The label of the form row whose field is `item` or a row layout holding it (an edit with its unit).
QLabel* rowLabel(QFormLayout* form, QWidget* item) {
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(item))) {
        return label;
    }
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
        QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
        if (field && field->layout() && field->layout()->indexOf(item) >= 0 && label) {
            return qobject_cast<QLabel*>(label->widget());
        }
    }
    return nullptr;
}

/// The label of `item`'s row in a form layout that is `layout` or lies within it.
QLabel* nestedRowLabel(QLayout* layout, QWidget* item) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        if (QLabel* label = rowLabel(form, item)) {
            return label;
        }
    }
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout()) {
            if (QLabel* label = nestedRowLabel(inner, item)) {
                return label;
            }
        }
    }
    return nullptr;
}

QString formLabel(QWidget* control) {
    for (QWidget* item = control; item && item->parentWidget(); item = item->parentWidget()) {
        if (QLabel* label = nestedRowLabel(item->parentWidget()->layout(), item)) {
            return label->text();
        }
    }
    return QString();
}

QString gridLabel(QWidget* control) {
    auto* grid = control->parentWidget() ? qobject_cast<QGridLayout*>(control->parentWidget()->layout()) : nullptr;
    const int index = grid ? grid->indexOf(control) : -1;
    if (index < 0) {
        return QString();
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem* before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    const auto* label = before ? qobject_cast<QLabel*>(before->widget()) : nullptr;
    return label ? label->text() : QString();
}

/// A label that names the control: its buddy, or the label placed in front of it with its Tag.
QString siblingLabel(QWidget* control) {
    QWidget* parent = control->parentWidget();
    if (!parent) {
        return QString();
    }
    const int tag = ControlTag(control);
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control ||
            (tag > 0 && ControlTag(label) == tag && label->geometry().left() < control->geometry().left())) {
            return label->text();
        }
    }
    return QString();
}

/// False when the control, or a panel it lies in under `container`, is hidden; a page not shown
/// is not hidden.
bool shownIn(const QWidget* control, const QWidget* container) {
    for (const QWidget* item = control; item && item != container; item = item->parentWidget()) {
        if (item->isHidden() && !qobject_cast<const QStackedWidget*>(item->parentWidget())) {
            return false;
        }
    }
    return true;
}

/// Brings up the pages the control lies on and gives it the focus.
void focusControl(QWidget* control) {
    for (QWidget* item = control; item; item = item->parentWidget()) {
        if (QTabWidget* tabs = PageOwner(item)) {
            tabs->setCurrentWidget(item);
        } else if (auto* pages = qobject_cast<QStackedWidget*>(item->parentWidget())) {
            pages->setCurrentWidget(item);
        }
    }
    // A picker frame takes no focus itself: its first control that does takes it.
    QWidget* target = control;
    if (control->focusPolicy() == Qt::NoFocus && !control->focusProxy()) {
        for (QWidget* child : control->findChildren<QWidget*>()) {
            if (child->focusPolicy() != Qt::NoFocus && child->isEnabled()) {
                target = child;
                break;
            }
        }
    }
    target->setFocus(Qt::OtherFocusReason);
}

/// Validates one bound control; false after the focus went to it.
bool validateControl(QWidget* control, TQmControl* typed) {
    const QString refusal = typed->refusal();
    if (refusal.isEmpty() && !typed->checkOwed()) {
        return true;
    }
    if (refusal.isEmpty() && typed->validate()) {
        return true;
    }
    focusControl(control);
    if (!refusal.isEmpty()) {
        QString caption = ControlCaption(control);
        if (caption.isEmpty()) {
            caption = KeywordField(typed->helpKeyword(), 0);
        }
        ShowInfoBox(typed->checkMessage().isEmpty() ? caption + refusal : typed->checkMessage());
    }
    return false;
}

/// Runs `visit` on each control under `container` that the binding walk reads, in its order, until
/// `visit` returns false; false then.
bool everyLeaf(QWidget* container, const std::function<bool(QWidget* control)>& visit) {
    for (QWidget* child : BindingChildren(container)) {
        if (IsBindingContainer(child) ? !everyLeaf(child, visit) : !visit(child)) {
            return false;
        }
    }
    return true;
}

void limitText(QWidget* control, const TSQLParam& table, const TQMQuery& columns) {
    auto* edit = qobject_cast<TQmEdit*>(control);
    if (!edit || edit->IsNumericKind() || edit->MaxLength() > 0) {
        return;
    }
    const QString field = KeywordField(edit->helpKeyword(), 0);
    for (const TSQLField& item : table.AllFields) {
        if (item.Field.compare(field, Qt::CaseInsensitive) == 0) {
            const TField* column = columns.FindField(item.Column);
            if (column && column->Size() > 0) {
                edit->SetMaxLength(column->Size());
            }
        }
    }
}

} // namespace

QString ControlCaption(QWidget* control) {
    QString text = formLabel(control);
    if (text.isEmpty()) {
        text = gridLabel(control);
    }
    if (text.isEmpty()) {
        text = siblingLabel(control);
    }
    return captionText(text);
}

bool ValidateControl(QWidget* control) {
    TQmControl* typed = qmControl(control);
    return !typed || validateControl(control, typed);
}

bool ValidateBoundControls(QWidget* container) {
    return everyLeaf(container, [container](QWidget* control) {
        TQmControl* typed = qmControl(control);
        return !typed || typed->helpKeyword().trimmed().isEmpty() || !control->isEnabled() ||
               !shownIn(control, container) || validateControl(control, typed);
    });
}

void RequireValues(std::initializer_list<TQmControl*> controls) {
    for (TQmControl* control : controls) {
        control->setAllowEmpty(false);
    }
}

void DisableControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->setEnabled(false);
    }
}

void LimitTextsToColumns(QWidget* container, const TSQLParam& table) {
    if (table.TableName.trimmed().isEmpty()) {
        return;
    }
    // The declared widths come with the columns of an empty result.
    const std::unique_ptr<TQMQuery> columns =
        ExecuteSQLQuery(QStringLiteral("select * from ") + table.TableName.trimmed() + QStringLiteral(" where 1 = 0"));
    everyLeaf(container, [&table, &columns](QWidget* control) {
        limitText(control, table, *columns);
        return true;
    });
}
