// Values of dialog controls: by binding keyword, by class, and snapshots of a container.

#include "framework/templates/TemplatePublic.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTime>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/middleware/QmPackage.h"

namespace {

/// Runs the typed control's reset and check again when its owner validates it.
void revalidate(TQmControl* control) {
    if (control->hasOnValidate()) {
        control->reset();
        control->validate();
    }
}

bool setTypedValue(TQmControl* typed, const QString& value) {
    if (auto* edit = dynamic_cast<TQmEdit*>(typed)) {
        edit->SetAsString(value);
        revalidate(edit);
    } else if (auto* combo = dynamic_cast<TQmComboBox*>(typed)) {
        // indexOf gives -1 for a text that is not among the items, and that index is passed on as
        // it is.
        combo->SetItemIndex(int(combo->Items().indexOf(value)));
        revalidate(combo);
    } else if (auto* picker = dynamic_cast<TQmSearchCombox*>(typed)) {
        // The reverse of typedValue's "ID|caption": "7|North" sets the caption "North" and then
        // the ID "7".
        picker->SetCaption(value.section(QLatin1Char('|'), 1, 1));
        picker->SetID(value.section(QLatin1Char('|'), 0, 0));
    } else if (dynamic_cast<TQmDateTimePicker*>(typed)) {
        typed->setValueAsString(value);
        typed->change();
    } else if (dynamic_cast<TQmCheckBox*>(typed)) {
        typed->setValueAsString(value);
        typed->change();
        revalidate(typed);
    } else {
        typed->setValueAsString(value);
        revalidate(typed);
    }
    // Typed controls count as handled whatever the value was, so a restore reports failure only
    // for untyped ones.
    return true;
}

QString typedValue(TQmControl* typed) {
    if (const auto* edit = dynamic_cast<const TQmEdit*>(typed)) {
        // Goes through the number text, so a numeric edit that is empty or unreadable is saved as
        // "0" and not as its raw text.
        return GetNumberEditText(edit);
    }
    if (const auto* combo = dynamic_cast<const TQmComboBox*>(typed)) {
        return combo->currentText();
    }
    if (const auto* picker = dynamic_cast<const TQmSearchCombox*>(typed)) {
        return picker->GetID() + QLatin1Char('|') + picker->GetCaption();
    }
    return typed->valueAsString();
}

bool setDateTimeEdit(QDateTimeEdit* edit, const QString& value) {
    const QString text = value.trimmed();
    // An edit showing any date section counts as a date, even if it shows a time as well; only its
    // date is then set.
    const bool dateKind = edit->displayedSections() & QDateTimeEdit::DateSections_Mask;
    // Empty and "0" both mean "no value". A date edit then falls back to the business date and a
    // time edit to midnight.
    if (text.isEmpty() || text == u"0") {
        if (dateKind) {
            edit->setDate(DateIntToDate(GetBusinessDate()));
        } else {
            edit->setTime(QTime(0, 0));
        }
    } else if (dateKind) {
        edit->setDate(DateIntToDate(text.toInt()));
    } else {
        edit->setTime(TimeIntToTime(text.toInt()));
    }
    return true;
}

QString dateTimeEditValue(const QDateTimeEdit* edit) {
    // Must choose the kind by the same test as setDateTimeEdit, or a saved date would be read back
    // as a time.
    const bool dateKind = edit->displayedSections() & QDateTimeEdit::DateSections_Mask;
    return QString::number(dateKind ? DateToDateInt(edit->date()) : TimeToInt(edit->time()));
}

bool isSnapshotContainer(const QWidget* control) {
    // Tab widgets and scroll areas are left out because the walk opens them itself, through their
    // pages or their inner widget.
    return IsBindingContainer(control) && !qobject_cast<const QTabWidget*>(control) &&
           !qobject_cast<const QScrollArea*>(control);
}

using TSnapshotVisit = std::function<void(QWidget* control, const QString& key)>;

bool takesPart(const QWidget* control, bool qmOnly) {
    // Tests the class name of the meta-object, in any case of letters, and not the TQmControl
    // interface that reading and writing a value go by.
    return !qmOnly || QString::fromLatin1(control->metaObject()->className()).toUpper().startsWith(u"TQM");
}

/// The walk of a snapshot: `visit` gets each value control with its key, the path of names to it.
/// Hidden controls take part: a dialog converts and saves their values as it does the others'.
void walkSnapshot(QWidget* container, const QString& prefix, bool qmOnly, const TSnapshotVisit& visit) {
    // Keys are built from the names on the way down, joined by dots: an edit "edtName" in a
    // container "pnlCtl" gets "pnlCtl.edtName". Saving and restoring share this walk, which is
    // what makes their keys agree.
    const QList<QWidget*> children = ChildControls(container);
    for (qsizetype index = 0; index < children.size(); ++index) {
        QWidget* child = children.at(index);
        // A control without a name (a form layout's caption) is keyed by its place, so that it keeps its own value.
        const QString name = child->objectName().isEmpty() ? QStringLiteral("#%1").arg(index) : child->objectName();
        const QString path = prefix + name;
        if (const auto* pages = qobject_cast<const QTabWidget*>(child)) {
            // A page hides while another one shows; it still takes part.
            for (int i = 0; i < pages->count(); ++i) {
                QWidget* page = pages->widget(i);
                // A page holding controls is walked like any container; a page that is itself a
                // value control is visited directly.
                if (isSnapshotContainer(page)) {
                    walkSnapshot(page, path + QLatin1Char('.'), qmOnly, visit);
                } else if (takesPart(page, qmOnly)) {
                    visit(page, path + QLatin1Char('.') + page->objectName());
                }
            }
        } else if (const auto* scroll = qobject_cast<const QScrollArea*>(child)) {
            if (scroll->widget()) {
                walkSnapshot(scroll->widget(), path + QLatin1Char('.'), qmOnly, visit);
            }
        } else if (isSnapshotContainer(child)) {
            // The container itself is not visited, only what it holds, and the qmOnly filter is
            // not applied to it, so typed controls inside untyped panels are still found.
            walkSnapshot(child, path + QLatin1Char('.'), qmOnly, visit);
        } else if (takesPart(child, qmOnly)) {
            visit(child, path);
        }
    }
}

} // namespace

QString ControlHelpKeyword(const QObject* control) {
    if (const TQmControl* typed = qmControl(const_cast<QObject*>(control))) {
        // The const_cast is needed because qmControl takes a non-const object; the keyword is only
        // read from the result.
        return typed->helpKeyword();
    }
    return control->property("HelpKeyword").toString();
}

QString GetControlValueByKeyword(const QString& fieldName, QWidget* container) {
    const QString wanted = fieldName.trimmed().toUpper();
    for (QWidget* child : BindingChildren(container)) {
        if (IsBindingContainer(child)) {
            const QString value = GetControlValueByKeyword(fieldName, child);
            // An empty result from a nested container does not end the search, since it may mean
            // "not found" as well as "blank"; later siblings are still tried. A match directly at
            // this level returns at once, even when its value is empty.
            if (!value.isEmpty()) {
                return value;
            }
            continue;
        }
        const QString keyword = ControlHelpKeyword(child);
        if (!keyword.trimmed().isEmpty() && KeywordField(keyword, 0).toUpper() == wanted) {
            // Field 0 of the keyword names the bound field, and its column 2 tells BoundValue
            // which column of the control to deliver.
            return BoundValue(child, KeywordColumn(keyword, 2));
        }
    }
    return QString();
}

bool SetControlValue(QWidget* control, const QString& value) {
    // The typed interface is asked first, so a typed control gets its own handling even when it
    // also derives from one of the Qt classes tested below.
    if (TQmControl* typed = qmControl(control)) {
        return setTypedValue(typed, value);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(value);
    } else if (auto* check = qobject_cast<QAbstractButton*>(control); check && check->isCheckable()) {
        // Checkable buttons are caught before plain ones, whose value is their caption. Any value
        // but "1", the empty one included, clears the check.
        check->setChecked(value == u"1");
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // findText gives -1 when the text is missing from the list, which leaves the combo with no
        // current item.
        combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly));
    } else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(control)) {
        return setDateTimeEdit(dateTime, value);
    } else if (IsMemo(control)) {
        SetMemoText(control, value);
    } else {
        return false;
    }
    return true;
}

QString GetControlValue(QWidget* control) {
    if (TQmControl* typed = qmControl(control)) {
        return typedValue(typed);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        // Mirrors SetControlValue: "1" or "0" for a checkable button, the caption for any other.
        // The two must change together, or snapshots would not restore.
        return button->isCheckable() ? QString(button->isChecked() ? u'1' : u'0') : button->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return combo->currentText();
    }
    if (const auto* dateTime = qobject_cast<const QDateTimeEdit*>(control)) {
        return dateTimeEditValue(dateTime);
    }
    // Controls of no class tested above end up here, with -1 in place of a column number.
    return BoundValue(control, -1);
}

QString SaveControlValues(QWidget* container, bool qmOnly) {
    TqmPackage snapshot;
    walkSnapshot(container, QString(), qmOnly,
                 [&snapshot](QWidget* control, const QString& key) { snapshot.Add(key, GetControlValue(control)); });
    return snapshot.GetText();
}

bool RestoreControlValues(QWidget* container, const QString& snapshotText, bool qmOnly) {
    const TqmPackage snapshot(snapshotText);
    bool handled = true;
    walkSnapshot(container, QString(), qmOnly, [&](QWidget* control, const QString& key) {
        QString value;
        // A key that is absent leaves `value` empty, and that empty value is still applied: a date
        // edit then shows the business date and a check box is cleared.
        snapshot.GetItem(key, value);
        // SetControlValue stands on the left of && so that it runs for each control; the other way
        // round, the first failure would stop the rest from being restored.
        handled = SetControlValue(control, value) && handled;
    });
    return handled;
}

void ShadowText(QWidget* control) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        // Setting a role without naming a colour group changes the active, inactive and disabled
        // groups alike, so the text keeps this colour in all states.
        palette.setColor(role, palette.color(QPalette::Shadow));
    }
    control->setPalette(palette);
}

QString GetNumberEditText(const TQmEdit* edit) {
    QString text = GetEditText(edit);
    // Unreadable text and zero in any spelling become the same "0": both "" and "0.00" give it.
    // Other numbers keep their spelling, and non-numeric edits skip this step.
    if (edit->IsNumericKind() && (!IsValidFloat(text) || FloatEqual(text.toDouble(), 0))) {
        text = QStringLiteral("0");
    }
    // Only trailing blanks are dropped; leading ones stay part of the value.
    while (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    return text;
}

QString GetEditText(const TQmEdit* edit) {
    // Separators are removed only when the edit is numeric and uses them, so commas in an ordinary
    // text are kept.
    return edit->ThousandSep() && edit->IsNumericKind() ? RemoveThousandSep(edit->text()) : edit->text();
}

int TimeToInt(const QTime& time) {
    // Leading zeros vanish in the integer: 09:05:07 gives 90507 and 00:05:09 gives 509. An invalid
    // time formats to an empty text and gives 0.
    return time.toString(QStringLiteral("hhmmss")).toInt();
}

QString GetFieldDisplayLabel(TQmDataSet* dataSet, const QString& fieldName) {
    // A null dataset is allowed and is treated like an unknown field.
    const TField* field = dataSet ? dataSet->FindField(fieldName) : nullptr;
    return field ? field->DisplayLabel() : fieldName;
}

QString GetCheckComboValues(Tqmcheckcombo* combo, int column) {
    combo->ReturnCheck();
    return combo->columnValue(column);
}

void SetCheckComboValues(Tqmcheckcombo* combo, int column, const QString& values) {
    combo->setColumnValue(column, values);
}
