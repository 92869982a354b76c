#include "basedata/derivatives/ForeignContractControls.h"

#include <QHBoxLayout>
#include <QLabel>

#include "common/qmComm.h"
#include "framework/templates/ControlBinding.h"

TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, EditKind kind, int decimals) {
    auto* edit = NewBoundControl<TQmEdit>(parent, name, keyword);
    edit->SetKind(kind);
    if (kind == heNumeric) {
        edit->SetNumericPrec(decimals);
    }
    return edit;
}

TQmDateTimePicker* NewPicker(QWidget* parent, const char* name, const char* keyword, TDateTimeKind kind) {
    auto* control = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    control->SetKind(kind);
    return control;
}

TQmDateTimePicker* NewQueryDate(QWidget* parent, const char* name, const char* keyword) {
    auto* picker = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    picker->SetShowCheckbox(true);
    picker->SetChecked(false);
    return picker;
}

QWidget* QueryRangeRow(QWidget* parent, QWidget* from, QWidget* to) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(from);
    layout->addWidget(new QLabel(QStringLiteral("~"), row));
    layout->addWidget(to);
    return row;
}

void ResetQueryDates(std::initializer_list<TQmDateTimePicker*> pickers) {
    for (TQmDateTimePicker* picker : pickers) {
        picker->SetDateInt(GetInitDate());
        picker->SetChecked(false);
    }
}
