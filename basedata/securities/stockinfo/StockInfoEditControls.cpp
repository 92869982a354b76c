/*
 * Makes the edits, date pickers, list pickers and dictionary pickers of the security edit dialog,
 * together with the small layout pieces and value helpers its pages use. The makers pass parent,
 * object name and keyword to NewBoundControl and then set what their kind needs, so a caller can
 * still override a property on the returned pointer. NewCodeEdit builds on NewTextEdit, and the
 * joined-text NewListPicker on the list one.
 */
#include "basedata/securities/stockinfo/StockInfoEditControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>

#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

TQmEdit* NewTextEdit(QWidget* parent, const char* name, const char* keyword, int maxLength) {
    auto* control = NewBoundControl<TQmEdit>(parent, name, keyword);
    if (maxLength > 0) {
        control->SetMaxLength(maxLength);
    }
    return control;
}

TQmEdit* NewNumberEdit(QWidget* parent, const char* name, const char* keyword, int decimals, double max) {
    auto* control = NewBoundControl<TQmEdit>(parent, name, keyword);
    control->SetKind(heNumeric);
    control->SetNumericPrec(decimals);
    if (max > 0) {
        control->SetMax(max);
    }
    return control;
}

TQmEdit* NewCodeEdit(QWidget* parent, const char* name, const char* keyword) {
    TQmEdit* control = NewTextEdit(parent, name, keyword, 8);
    control->SetMinLength(8);
    return control;
}

TQmDateTimePicker* NewDatePicker(QWidget* parent, const char* name, const char* keyword) {
    auto* control = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    control->SetShowCheckbox(true);
    return control;
}

TfmListFrame* NewListPicker(QWidget* parent, const char* name, const char* keyword, const QStringList& items) {
    auto* control = NewBoundControl<TfmListFrame>(parent, name, keyword);
    control->SetItems(items);
    return control;
}

TfmListFrame* NewListPicker(QWidget* parent, const char* name, const char* keyword, const char* items) {
    // Splits at each comma, so "1|A,2|B" gives the two items "1|A" and "2|B"; an item's text must
    // therefore hold no comma.
    return NewListPicker(parent, name, keyword, QString::fromUtf8(items).split(u','));
}

TfmDictionary* NewDictionaryPicker(QWidget* parent, const char* name, const char* keyword, int dictionary,
                                   bool multiSelect) {
    auto* control = NewBoundControl<TfmDictionary>(parent, name, keyword);
    control->SetDictionaryNo(dictionary);
    control->SetMultiSelect(multiSelect);
    return control;
}

TPickerSource SelectSource(std::function<QString()> sql) {
    // The select is built and run when the source is called, not when it is made, so each call
    // reads the rows anew. The first column becomes the code, the second the text.
    return [sql] {
        QList<QPair<QString, QString>> items;
        for (const auto query = ExecuteSQLQuery(sql()); !query->Eof(); query->Next()) {
            items.append({query->Fields(0)->AsString(), query->Fields(1)->AsString()});
        }
        return items;
    };
}

QWidget* NewControlRow(QWidget* control, QWidget* trailing) {
    // The control's parent must be read here, before setParent below moves the control into the
    // row.
    auto* row = new QFrame(control->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    control->setParent(row);
    trailing->setParent(row);
    layout->addWidget(control, 1);
    layout->addWidget(trailing);
    return row;
}

QWidget* NewSheet(QTabWidget* tabs, const char* name, const QString& caption) {
    // Created without a parent: addTab hands the page to the tab widget, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

bool TradingCodeInUse() {
    for (const int number : {60890, 60915, 61031, 61190}) {
        if (GetSysParameter(number, false)) {
            return true;
        }
    }
    return false;
}

QString PercentText(const QString& stored) {
    // Fifteen significant digits drop the binary remainder of the product: "0.07" times 100 is
    // 7.000000000000001 and shows as "7". Text that is no number shows as "0".
    return QString::number(stored.toDouble() * 100, 'g', 15);
}
