#include "holdings/common/FinPubFunc.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"

bool ComboLocateValue(TQmComboBox* combo, const QString& value) {
    if (combo->count() == 0) {
        return false;
    }
    combo->SetItemIndex(value == u"0" ? 0 : combo->FindRow(value, 0));
    return true;
}

void ComboSelectFirst(TQmComboBox* combo) {
    combo->SetItemIndex(combo->count() == 0 ? -1 : 0);
    if (combo->count() > 0) {
        combo->validate();
    }
}

void ComboLocateByField(TQmComboBox* combo, const QString& value) {
    combo->SetItemIndex(combo->FindRow(value, 2));
}

bool ComboCheckSelected(TQmComboBox* combo) {
    if (combo->ItemIndex() < 0) {
        ComboSelectFirst(combo);
        return false;
    }
    combo->validate();
    return true;
}

QString GetCheckedItemsField(Tqmcheckcombo* combo, int fieldIndex) {
    QStringList fields;
    for (int i = 0; i < combo->Count(); ++i) {
        if (combo->Checked(i)) {
            fields.append(combo->Items().at(i).split(u'|').value(fieldIndex));
        }
    }
    return fields.join(u',');
}

int FindListItem(const QStringList& list, const QString& value, int fieldIndex) {
    const QString wanted = value.trimmed();
    for (int i = 0; i < list.size(); ++i) {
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
    return 0;
}
