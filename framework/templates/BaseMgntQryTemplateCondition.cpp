// The query dialog's condition text: built from the bound controls and put back into them.

#include "framework/templates/BaseMgntQryTemplate.h"

#include <algorithm>
#include <optional>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerCombos.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

/// The binding of a condition control: FIELD|OP|QUOTE|COLUMN.
struct TConditionBinding {
    // Empty when the keyword names no field; BuildCondition then skips the control.
    QString field;
    QString op;
    // When true, the value is written as a literal even if it looks like a number, so a code such
    // as 007 keeps its zeros.
    bool quoted = false;
    /// The item column of a combo; -1 when absent.
    int column = -1;
    /// COLUMN "0": the item compares in lower case.
    bool caseBlind = false;
};

/// The picker combos that choose several ids.
bool isIdPicker(const TQmControl* typed) {
    return dynamic_cast<const TFundCombox*>(typed) || dynamic_cast<const TCombiCombox*>(typed) ||
           dynamic_cast<const TAssetCombox*>(typed) || dynamic_cast<const TIssuerCombox*>(typed) ||
           dynamic_cast<const TSeatCombox*>(typed) || dynamic_cast<const TStockHolderCombox*>(typed);
}

/// True for the controls whose value is a ','-list of codes.
bool isListControl(const TQmControl* typed) {
    // A list frame is judged by its own setting: with single selection it counts as one value and
    // gets "=" as its default operator.
    if (const auto* frame = dynamic_cast<const TfmListFrame*>(typed)) {
        return frame->MultiSelect();
    }
    return dynamic_cast<const Tqmcheckcombo*>(typed) || isIdPicker(typed);
}

// Splits the keyword and fills in what it omits. For "c_check_flag|in|1" the field is
// c_check_flag, the operator "in", the value is quoted and no column is set.
TConditionBinding bindingOf(const QWidget* control, const TSQLParams& tables) {
    const QString keyword = ControlHelpKeyword(control);
    const TQmControl* typed = qmControl(const_cast<QWidget*>(control));
    TConditionBinding binding;
    binding.field = KeywordField(keyword, 0);
    binding.op = KeywordField(keyword, 1);
    if (binding.op.isEmpty()) {
        binding.op = isListControl(typed) ? QStringLiteral("IN") : QStringLiteral("=");
    }
    const QString quote = KeywordField(keyword, 2).toUpper();
    // 1 or QUOTEDSTR forces quoting and 0 rules it out; anything else, an absent part included,
    // leaves the choice to the field's entry in the tables.
    binding.quoted =
        quote == u"1" || quote == u"QUOTEDSTR" || (quote != u"0" && IsQuotedFieldName(tables, binding.field));
    // The fourth part is read twice, as a column number and as text, where exactly "0" also sets
    // caseBlind.
    binding.column = KeywordColumn(keyword, 3);
    binding.caseBlind = KeywordField(keyword, 3) == u"0";
    return binding;
}

/// The value of a condition control; nothing when it gives none.
std::optional<QString> conditionValue(TQmControl* typed, int column) {
    if (const auto* edit = dynamic_cast<const TQmEdit*>(typed)) {
        return GetEditText(edit);
    }
    if (const auto* picker = dynamic_cast<const TQmDateTimePicker*>(typed)) {
        return picker->Checked() ? std::optional<QString>(picker->valueAsString()) : std::nullopt;
    }
    if (auto* checkCombo = dynamic_cast<Tqmcheckcombo*>(typed)) {
        checkCombo->ReturnCheck();
    }
    if (dynamic_cast<const TQmComboBox*>(typed) || dynamic_cast<const Tqmcheckcombo*>(typed) ||
        dynamic_cast<const TfmBase*>(typed)) {
        return column >= 0 ? typed->columnValue(column) : typed->valueAsString();
    }
    if (isIdPicker(typed) || dynamic_cast<const TQmCheckBox*>(typed)) {
        return typed->valueAsString();
    }
    return std::nullopt;
}

/// The value as it is written into the item: quoted literals, or a bare number (a list of them).
QString writtenValue(const QString& value, bool quoted, bool list) {
    const QStringList pieces = list ? value.split(QLatin1Char(',')) : QStringList{value};
    // A value goes out bare only if quoting is off and every piece passes IsSqlNumber. So 3,7
    // stays as it is, while 3,A is quoted as a whole list, even for a field bound as unquoted.
    bool numbers = !quoted;
    for (const QString& piece : pieces) {
        numbers = numbers && IsSqlNumber(piece);
    }
    if (numbers) {
        return value;
    }
    return list ? ListToQuotedList(value, u',') : QuotedStr(value);
}

void changeWhenFocusable(QWidget* control, TQmControl* typed) {
    // isVisible is also false when a parent is hidden, so a control in a hidden panel takes its
    // value without change() being called.
    if (control->isEnabled() && control->isVisible()) {
        typed->change();
    }
}

/// Puts the item's value (nothing when the condition has no item) into one control.
void restoreControl(QWidget* control, TQmControl* typed, const TConditionBinding& binding,
                    const std::optional<QString>& value) {
    const QString text = value.value_or(QString());
    if (auto* combo = dynamic_cast<TQmComboBox*>(typed)) {
        // Without a bound column the value is looked up in column 0, since max(-1, 0) is 0.
        int index = FindRowByColumn(text, combo->Items(), std::max(binding.column, 0), u'|');
        if (!value) {
            // With no item for the field, the row whose column 0 is empty is chosen, whichever
            // column is bound.
            index = FindRowByColumn(QString(), combo->Items(), 0, u'|');
        }
        combo->SetItemIndex(index);
        changeWhenFocusable(control, typed);
        combo->validate();
    } else if (dynamic_cast<TQmCheckBox*>(typed)) {
        typed->setValueAsString(text);
    } else if (dynamic_cast<TQmDateTimePicker*>(typed)) {
        if (value) {
            typed->setValueAsString(text);
            changeWhenFocusable(control, typed);
        }
    } else if (auto* picker = dynamic_cast<TQmSearchCombox*>(typed)) {
        // These two pickers are set by id, the other search pickers by text.
        if (dynamic_cast<TIssuerCombox*>(typed) || dynamic_cast<TCombiCombox*>(typed)) {
            picker->SetID(text);
        } else {
            picker->SetText(text);
        }
        changeWhenFocusable(control, typed);
    } else {
        // An edit ignores the column, just as conditionValue does when reading it; there the
        // fourth part serves only to set caseBlind.
        if (binding.column >= 0 && value && !dynamic_cast<TQmEdit*>(typed)) {
            typed->setColumnValue(binding.column, text);
        } else {
            typed->setValueAsString(text);
        }
        changeWhenFocusable(control, typed);
        if (dynamic_cast<TQmEdit*>(typed)) {
            typed->validate();
        }
    }
}

/// The controls that take back an empty condition even without a binding.
bool clearedWithoutBinding(const TQmControl* typed) {
    return dynamic_cast<const TQmCheckBox*>(typed) || dynamic_cast<const Tqmcheckcombo*>(typed) ||
           dynamic_cast<const TQmComboBox*>(typed);
}

} // namespace

// Takes each control through bindingOf, conditionValue and writtenValue to an item, and joins the
// items with '^'. A nested container returns text joined the same way, so a and b followed by an
// inner c^d give a^b^c^d, with no trace of the nesting.
QString TfrmBaseMgntQryTemplate::BuildCondition(QWidget* container) const {
    QStringList items;
    for (QWidget* child : BindingChildren(container)) {
        if (IsBindingContainer(child)) {
            // An empty inner text is dropped, as it would leave a blank item between two
            // separators.
            if (const QString inner = BuildCondition(child); !inner.isEmpty()) {
                items.append(inner);
            }
            continue;
        }
        TQmControl* typed = qmControl(child);
        // May run before typed is tested, because the casts in isListControl yield null for a null
        // control.
        const TConditionBinding binding = bindingOf(child, SQLParams);
        if (!typed || binding.field.isEmpty()) {
            continue;
        }
        const std::optional<QString> value = conditionValue(typed, binding.column);
        if (!value || value->isEmpty()) {
            continue;
        }
        const QString written = writtenValue(*value, binding.quoted, isListControl(typed));
        // An item holding just the empty literal would limit the result to blank values, so it is
        // left out.
        if (written != u"''") {
            items.append(ConditionItem(binding.field, binding.op, written, binding.caseBlind));
        }
    }
    return items.join(QLatin1Char('^'));
}

void TfrmBaseMgntQryTemplate::RestoreCondition(QWidget* container, const QString& condition) {
    for (QWidget* child : BindingChildren(container)) {
        if (IsBindingContainer(child)) {
            // The container gets the whole condition, since the text does not record which
            // container an item came from.
            RestoreCondition(child, condition);
            continue;
        }
        TQmControl* typed = qmControl(child);
        if (!typed) {
            continue;
        }
        // Done ahead of the binding test, so a stock code control without a field is refreshed
        // too, and before any value is put in.
        if (auto* stockCode = dynamic_cast<TfmWzStockCode*>(typed)) {
            stockCode->Refresh();
        }
        const TConditionBinding binding = bindingOf(child, SQLParams);
        if (binding.field.isEmpty() && !clearedWithoutBinding(typed)) {
            continue;
        }
        // The operator is part of the lookup, so two controls on one field, say with >= and <=,
        // each get back their own bound.
        std::optional<QString> value =
            binding.field.isEmpty() ? std::nullopt : FindConditionValue(condition, binding.field, binding.op);
        // A bare item holds numbers, which stay as they are, or texts written quoted.
        if (value) {
            value = UnquoteConditionValue(*value);
        }
        restoreControl(child, typed, binding, value);
    }
}
