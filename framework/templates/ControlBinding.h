#pragma once

#include <functional>
#include <type_traits>

#include <QFormLayout>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/controls/QmControl.h"

class QWidget;
class TQmDataSet;
class TQmDateTimePicker;

// The one walk over a dialog's bound controls: a control is bound when its binding keyword is not
// blank; the walk enters panels, frames, group boxes, scroll boxes and page controls in creation
// order and reads or writes the bound controls through the typed controls' value interface.

/// A control of class `Control` named `name` in `parent`, bound by `keyword`: how a dialog's layout
/// makes its bound controls.
template <typename Control> Control* NewBoundControl(QWidget* parent, const char* name, const char* keyword) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<TQmControl, Control>) {
        control->setHelpKeyword(QString::fromLatin1(keyword));
    } else {
        control->setProperty("HelpKeyword", QString::fromLatin1(keyword));
    }
    return control;
}

/// A control made as `NewBoundControl` makes it, in the form's widget, in a new row of the form labelled `label`.
template <typename Control>
Control* NewBoundRow(QFormLayout* form, QStringView label, const char* name, const char* keyword) {
    auto* control = NewBoundControl<Control>(form->parentWidget(), name, keyword);
    form->addRow(label.toString(), control);
    return control;
}

/// A query dialog's date bound: a date picker bound by `keyword`, with its check box, unticked.
TQmDateTimePicker* NewQueryDate(QWidget* parent, const char* name, const char* keyword);

/// True for a multi-line text (a memo).
bool IsMemo(const QWidget* control);
void SetMemoText(QWidget* control, const QString& text);
/// True for the controls a walk enters rather than reads.
bool IsBindingContainer(const QWidget* control);
/// The controls a walk visits under `container`, in creation order.
QList<QWidget*> BindingChildren(const QWidget* container);
/// Field `index` of a keyword (split at '|'), trimmed.
QString KeywordField(const QString& keyword, int index);
/// The column number in field `index` of a keyword; -1 when it is absent or no number.
int KeywordColumn(const QString& keyword, int index);
/// The value a bound control gives (a typed control's value or its '|'-column `column`, an edit's
/// number text, a memo's text); empty for any other control.
QString BoundValue(QWidget* control, int column);
/// Disables a control with the face colour of a button; a check combo or a picker frame becomes
/// read-only.
void GreyControl(QWidget* control);

/// The actions of ProcessCtrlValues.
enum TCtrlAction { caLoad = 1, caCompare = 2, caLock = 3, caClear = 4 };

/// What the walk asks of the dialog it works for.
struct TBindingRules {
    /// Whether a bound control takes part (all do when unset).
    std::function<bool(const QString& keyword)> IsLoadField;
    std::function<bool(const QString& keyword)> IsKeyField;
    /// Whether a compare leaves the control out.
    std::function<bool(const QString& keyword)> SkipCompare;
    /// Key fields are greyed once loaded.
    bool LockKeys = false;
    /// Fields (upper case) left out of every action.
    QStringList SkippedFields;
};

/// Loads the current row of `dataSet` into the bound controls under `container`, compares them
/// with it, locks or clears them. A compare that finds a difference gives that control the focus
/// and returns 0; otherwise the result is 1. A field the dataset lacks raises
/// "ProcessCtrlValues函数异常:" + the dataset's message.
int ProcessCtrlValues(TQmDataSet* dataSet, QWidget* container, TCtrlAction action, const TBindingRules& rules);
/// FIELD (upper case) + "|" + value of each bound key control, joined with '^'.
QString GetKeyTextFromControls(QWidget* container, const std::function<bool(const QString& keyword)>& isKeyField);
