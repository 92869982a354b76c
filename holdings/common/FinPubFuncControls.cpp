/*
 * Moves combo boxes and list frames to a wanted or first row, and searches '|'-separated lists and
 * grid columns. The public functions come in pairs, one for each control type, and the pairs that
 * locate, select or check pass into shared templates. These reach the differences between the
 * controls through the overloads of firstCode and hasChoice, so a further control type needs both
 * overloads.
 */
#include "holdings/common/FinPubFunc.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"

namespace {

QString firstCode(const TQmComboBox* combo) {
    return combo->Items().isEmpty() ? QString() : qmGetCol(combo->Items().first(), 0);
}

QString firstCode(const TfmListFrame* picker) {
    return picker->Items().isEmpty() ? QString() : qmGetCol(picker->Items().first(), 0);
}

bool hasChoice(const TQmComboBox* combo) {
    return combo->ItemIndex() >= 0;
}

bool hasChoice(const TfmListFrame* picker) {
    return !picker->SelectedItems().isEmpty();
}

// The value "0" stands for the first row: if that row's code is "12", "12" is set. True says only
// that the list had rows, not that the value was among them.
template <typename List> bool locateValue(List* list, const QString& value) {
    if (list->Items().isEmpty()) {
        return false;
    }
    list->setColumnValue(0, value == u"0" ? firstCode(list) : value);
    return true;
}

// An empty list gets an empty value and no validation; otherwise the code is set first, because
// validate works on the control's current value.
template <typename List> void selectFirst(List* list) {
    if (list->Items().isEmpty()) {
        list->setColumnValue(0, QString());
        return;
    }
    list->setColumnValue(0, firstCode(list));
    list->validate();
}

// False reports that nothing had been chosen, even though the first row, if there is one, is
// selected by then.
template <typename List> bool checkSelected(List* list) {
    if (!hasChoice(list)) {
        selectFirst(list);
        return false;
    }
    list->validate();
    return true;
}

} // namespace

bool ComboLocateValue(TQmComboBox* combo, const QString& value) {
    return locateValue(combo, value);
}

void ComboSelectFirst(TQmComboBox* combo) {
    selectFirst(combo);
}

// Works on column 2 instead of 0, with no test for an empty list and no special meaning for "0".
void ComboLocateByField(TQmComboBox* combo, const QString& value) {
    combo->setColumnValue(2, value);
}

bool ComboCheckSelected(TQmComboBox* combo) {
    return checkSelected(combo);
}

bool ComboLocateValue(TfmListFrame* picker, const QString& value) {
    return locateValue(picker, value);
}

void ComboSelectFirst(TfmListFrame* picker) {
    selectFirst(picker);
}

void ComboLocateByField(TfmListFrame* picker, const QString& value) {
    picker->setColumnValue(2, value);
}

bool ComboCheckSelected(TfmListFrame* picker) {
    return checkSelected(picker);
}

QString GetCheckedItemsField(Tqmcheckcombo* combo, int fieldIndex) {
    QStringList fields;
    for (int i = 0; i < combo->Count(); ++i) {
        if (combo->Checked(i)) {
            // value() gives an empty text for a field the item lacks, so each checked item keeps
            // its place: "1|A" and "2|B|x" with index 2 give ",x".
            fields.append(combo->Items().at(i).split(u'|').value(fieldIndex));
        }
    }
    return fields.join(u',');
}

int FindListItem(const QStringList& list, const QString& value, int fieldIndex) {
    const QString wanted = value.trimmed();
    for (int i = 0; i < list.size(); ++i) {
        // Both sides are compared without outer blanks and the first match wins. A row too short
        // for the field counts as empty there, so an empty value finds it.
        if (list.at(i).split(u'|').value(fieldIndex).trimmed() == wanted) {
            return i;
        }
    }
    return -1;
}

int FindGridColumn(TDBGridEh* grid, const QString& fieldName) {
    const QString wanted = fieldName.trimmed();
    const QList<TColumnEh>& columns = grid->Columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).FieldName.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    // An unknown name gives 0, the same as a match in the first column, where FindListItem would
    // give -1.
    return 0;
}
