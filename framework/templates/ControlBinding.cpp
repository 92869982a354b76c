/*
 * Carries values between a dataset row and a dialog's bound controls. ProcessCtrlValues starts a
 * recursive walk that enters containers, splits each control's keyword at '|' into a field name
 * (part 0) and a column number (part 2), and then loads, compares, locks or clears the control.
 * Typed controls are handled through TQmControl and plain multi-line editors through the memo
 * helpers. GetKeyTextFromControls visits the same tree with a recursion of its own and only reads.
 */
#include "framework/templates/ControlBinding.h"

#include <algorithm>

#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "common/syspublic/SysPublic.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QmDataSet.h"

namespace {

QString memoText(const QWidget* control) {
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) {
        return plain->toPlainText();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(control)) {
        return rich->toPlainText();
    }
    return QString();
}

/// A number of a numeric edit written with as many decimals as it has and no trailing zeros; a
/// blank value reads as 0, as a number field read from an empty text does.
QString numericText(const QString& value, int decimals) {
    bool ok = false;
    const double number = value.trimmed().isEmpty() ? 0 : value.toDouble(&ok);
    // ok also stays false for a blank value, hence the second test: blank goes on as 0, while a
    // text such as "abc" comes back unchanged.
    if (!ok && !value.trimmed().isEmpty()) {
        return value;
    }
    QString text = QString::number(number, 'f', decimals);
    // Zeros are cut only behind a decimal point, otherwise "100" would shrink to "1". With three
    // decimals "12.5" becomes "12.500" and then "12.5"; "3" becomes "3.000", "3." and then "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text;
}

/// Texts compared as numbers when the edit is numeric and both read as numbers.
bool sameEditValue(const TQmEdit* edit, const QString& text, const QString& dbText) {
    bool textNumber = false;
    bool dbNumber = false;
    const double a = text.toDouble(&textNumber);
    const double b = dbText.toDouble(&dbNumber);
    // "1.50" and "1.5" are equal in a numeric edit. A blank text is no number, so blank against
    // "0" falls through to the text comparison and differs.
    if (edit->IsNumericKind() && textNumber && dbNumber) {
        return FloatEqual(a, b);
    }
    return text == dbText;
}

// Puts one field value into a control and then calls its change step, so that whatever depends on
// the control sees the new value. Edits and combos are also checked again after the change.
void load(QWidget* control, TQmControl* typed, const QString& v, int column) {
    if (auto* edit = dynamic_cast<TQmEdit*>(typed)) {
        edit->SetAsString(edit->Kind() == heNumeric ? numericText(v, edit->NumericPrec()) : v);
        edit->change();
        edit->ReCheck();
    } else if (auto* combo = dynamic_cast<TQmComboBox*>(typed)) {
        // The row is chosen by matching the value against one '|'-column of the items; a keyword
        // without a column number gives -1, which is raised to column 0.
        combo->SetItemIndex(FindRowByColumn(v, combo->Items(), std::max(column, 0), u'|'));
        combo->change();
        combo->validate();
    } else if (typed) {
        if (column >= 0) {
            typed->setColumnValue(column, v);
        } else {
            typed->setValueAsString(v);
        }
        // A check box gets its value without an explicit change() from here.
        if (!dynamic_cast<TQmCheckBox*>(typed)) {
            typed->change();
        }
    } else {
        SetMemoText(control, v);
    }
}

bool same(QWidget* control, TQmControl* typed, const QString& v, int column) {
    if (auto* edit = dynamic_cast<TQmEdit*>(typed)) {
        return sameEditValue(edit, GetNumberEditText(edit), v);
    }
    if (auto* picker = dynamic_cast<TQmDateTimePicker*>(typed)) {
        // An unticked picker stands for no date, which a row may hold as blank or "0".
        if (!picker->Checked()) {
            return v.trimmed().isEmpty() || v.trimmed() == u"0";
        }
        // Comparing as integers ignores leading zeros, so "093000" and "93000" are the same time.
        return picker->valueAsString().toInt() == v.trimmed().toInt();
    }
    if (dynamic_cast<TQmCheckBox*>(typed)) {
        // Only "1" counts as ticked; a blank and a "0" in the row both match an unticked box.
        return (typed->valueAsString() == u"1") == (v == u"1");
    }
    return BoundValue(control, column) == v;
}

void clear(QWidget* control, TQmControl* typed) {
    if (auto* combo = dynamic_cast<TQmComboBox*>(typed)) {
        // Index -1 removes the selection.
        combo->SetItemIndex(-1);
    } else if (typed) {
        typed->setValueAsString(QString());
    } else {
        SetMemoText(control, QString());
    }
}

/// The walk of ProcessCtrlValues over one container.
class TCtrlWalk {
public:
    TCtrlWalk(TQmDataSet* dataSet, TCtrlAction action, const TBindingRules& rules)
        : m_dataSet(dataSet), m_action(action), m_rules(rules) {}

    bool walk(QWidget* container) {
        for (QWidget* child : BindingChildren(container)) {
            // The first false ends the walk at every level, so a compare stops at the first
            // control that differs.
            if (!visit(child)) {
                return false;
            }
        }
        return true;
    }

private:
    bool visit(QWidget* control) {
        const QString keyword = ControlHelpKeyword(control);
        // This test comes before the container test, so IsLoadField is also asked about
        // containers, and a refused container takes everything inside it out of the walk. A rule
        // must therefore accept the keyword of a panel, even a blank one, if its contents are to
        // take part.
        if (m_rules.IsLoadField && !m_rules.IsLoadField(keyword)) {
            return true;
        }
        if (IsBindingContainer(control)) {
            return walk(control);
        }
        TQmControl* typed = qmControl(control);
        const QString field = KeywordField(keyword, 0);
        // Skips labels, buttons and other controls that have no field or no value interface.
        // SkippedFields is searched with the upper-case name, so entries in another case never
        // match.
        if (field.isEmpty() || (!typed && !IsMemo(control)) || m_rules.SkippedFields.contains(field.toUpper())) {
            return true;
        }
        // "CODE|x|1" gives field CODE and column 1; plain "CODE" gives -1, meaning the whole
        // value.
        const int column = KeywordColumn(keyword, 2);
        switch (m_action) {
        case caLoad:
            load(control, typed, rowValue(field), column);
            // Keys are greyed after loading, so the lock covers a control that already holds its
            // value.
            if (m_rules.LockKeys && m_rules.IsKeyField && m_rules.IsKeyField(keyword)) {
                GreyControl(control);
            }
            return true;
        case caCompare:
            // SkipCompare is asked first, so the field of a control left out is not read from the
            // dataset.
            if ((m_rules.SkipCompare && m_rules.SkipCompare(keyword)) ||
                same(control, typed, rowValue(field), column)) {
                return true;
            }
            // A control that cannot take the focus still ends the compare with a difference; only
            // the focus move is left out.
            if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
                control->setFocus();
            }
            return false;
        case caLock:
            GreyControl(control);
            return true;
        case caClear:
            clear(control, typed);
            return true;
        }
        return true;
    }

    // Only load and compare read the row, so lock and clear also work with a null dataset.
    QString rowValue(const QString& field) const {
        if (!m_dataSet) {
            throw MavuError(QStringLiteral("ProcessCtrlValues函数异常:没有数据集"));
        }
        try {
            return m_dataSet->FieldByName(field)->AsString();
        } catch (const MavuError& error) {
            throw MavuError(QStringLiteral("ProcessCtrlValues函数异常:") + error.message());
        }
    }

    TQmDataSet* m_dataSet;
    TCtrlAction m_action;
    // Held by reference: the rules must outlive the walk, which they do because ProcessCtrlValues
    // uses the walker within one expression.
    const TBindingRules& m_rules;
};

void collectKeys(QWidget* container, const std::function<bool(const QString&)>& isKeyField, QStringList& items) {
    for (QWidget* child : BindingChildren(container)) {
        // Unlike in TCtrlWalk::visit, containers are entered here before any keyword is looked at,
        // so no rule can shut out a whole panel.
        if (IsBindingContainer(child)) {
            collectKeys(child, isKeyField, items);
            continue;
        }
        const QString keyword = ControlHelpKeyword(child);
        if (keyword.trimmed().isEmpty() || !isKeyField(keyword) || (!qmControl(child) && !IsMemo(child))) {
            continue;
        }
        QString value;
        if (auto* picker = qobject_cast<TQmDateTimePicker*>(child)) {
            // Pickers give their integer date or time according to their kind, whether or not they
            // are ticked.
            value = QString::number(picker->Kind() == dtkDate ? picker->DateInt() : picker->TimeInt());
        } else {
            value = BoundValue(child, std::max(KeywordColumn(keyword, 2), 0));
        }
        // Controls CODE with A1 and NAME with B end up as "CODE|A1^NAME|B" once
        // GetKeyTextFromControls joins the items in walk order.
        items.append(KeywordField(keyword, 0).toUpper() + QLatin1Char('|') + value);
    }
}

} // namespace

bool IsMemo(const QWidget* control) {
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

void SetMemoText(QWidget* control, const QString& text) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    }
}

bool IsBindingContainer(const QWidget* control) {
    // Typed controls are ruled out first, so one built on a frame or group box is read as a single
    // value and its inner widgets are not visited.
    if (qmControl(const_cast<QWidget*>(control))) {
        return false;
    }
    const QString name = QString::fromLatin1(control->metaObject()->className());
    // The class name must match exactly: QFrame is a base of many value widgets, and a cast would
    // let those through as containers too.
    return name == u"QWidget" || name == u"QFrame" || qobject_cast<const QGroupBox*>(control) ||
           qobject_cast<const QScrollArea*>(control) || qobject_cast<const QTabWidget*>(control) ||
           qobject_cast<const QStackedWidget*>(control);
}

QList<QWidget*> BindingChildren(const QWidget* container) {
    // A scroll area's direct children are its viewport and scroll bars, so the walk goes straight
    // to the widget it scrolls.
    if (const auto* scroll = qobject_cast<const QScrollArea*>(container)) {
        return scroll->widget() ? QList<QWidget*>{scroll->widget()} : QList<QWidget*>();
    }
    if (const auto* pages = qobject_cast<const QTabWidget*>(container)) {
        QList<QWidget*> list;
        // Pages are taken in tab order, including those not currently shown.
        for (int i = 0; i < pages->count(); ++i) {
            list.append(pages->widget(i));
        }
        return list;
    }
    return ChildControls(container);
}

QString KeywordField(const QString& keyword, int index) {
    // value() returns an empty string for a part the keyword lacks, so callers need no length
    // check.
    return keyword.split(QLatin1Char('|')).value(index).trimmed();
}

int KeywordColumn(const QString& keyword, int index) {
    bool ok = false;
    const int column = KeywordField(keyword, index).toInt(&ok);
    return ok ? column : -1;
}

QString BoundValue(QWidget* control, int column) {
    TQmControl* typed = qmControl(control);
    if (!typed) {
        return memoText(control);
    }
    if (const auto* edit = dynamic_cast<const TQmEdit*>(typed)) {
        // An edit ignores the column and always gives its number text.
        return GetNumberEditText(edit);
    }
    if (auto* checkCombo = dynamic_cast<Tqmcheckcombo*>(typed)) {
        // ReturnCheck has to run before the value is read below.
        checkCombo->ReturnCheck();
    }
    return column >= 0 ? typed->columnValue(column) : typed->valueAsString();
}

void GreyControl(QWidget* control) {
    // A check combo becomes read-only but is not disabled, unlike the other two cases.
    if (auto* checkCombo = qobject_cast<Tqmcheckcombo*>(control)) {
        checkCombo->SetReadOnly(true);
    } else if (auto* frame = qobject_cast<TfmBase*>(control)) {
        frame->SetReadOnly(true);
        control->setEnabled(false);
    } else {
        control->setEnabled(false);
    }
    QPalette palette = control->palette();
    // Without a colour group, setColor sets Base for all groups, so the grey look does not depend
    // on the enabled state. Enabling the control again would not bring the old colour back.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    control->setPalette(palette);
}

int ProcessCtrlValues(TQmDataSet* dataSet, QWidget* container, TCtrlAction action, const TBindingRules& rules) {
    return TCtrlWalk(dataSet, action, rules).walk(container) ? 1 : 0;
}

QString GetKeyTextFromControls(QWidget* container, const std::function<bool(const QString& keyword)>& isKeyField) {
    QStringList items;
    collectKeys(container, isKeyField, items);
    return items.join(QLatin1Char('^'));
}

TQmDateTimePicker* NewQueryDate(QWidget* parent, const char* name, const char* keyword) {
    // Starting unticked, the picker compares as equal to a blank or "0" field.
    auto* picker = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    picker->SetShowCheckbox(true);
    picker->SetChecked(false);
    return picker;
}
