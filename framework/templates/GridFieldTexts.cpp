/*
 * Builds the handlers that turn stored codes into cell texts, and helpers for a grid's footer, row
 * access and row colours. The handler makers do no lookup themselves: they return closures that
 * look the name up when a cell asks for its text.
 */
#include "framework/templates/GridFieldTexts.h"

#include "framework/templates/PickerLists.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

QString ItemName(const QStringList& items, const QString& code, const QString& fallback) {
    for (const QString& item : items) {
        // Only the first bar separates: "1|a|b" has code "1" and name "a|b".
        if (item.section(u'|', 0, 0) == code) {
            return item.section(u'|', 1);
        }
    }
    return fallback;
}

TFieldText ItemText(const QStringList& items) {
    // The list is captured by copy, so the handler may outlive the caller's items.
    return [items](const QString& text, const TRowField&) { return ItemName(items, text); };
}

TFieldText YesNoText() {
    return ItemText(YesNoItems());
}

TFieldText DictionaryText(int dictionary) {
    return [dictionary](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : DictionaryA(dictionary, text).vc_item_name;
    };
}

QString DictionaryNames(int dictionary, const QString& codes) {
    QStringList names;
    for (const QString& code : codes.split(u',', Qt::SkipEmptyParts)) {
        names.append(DictionaryA(dictionary, code.trimmed()).vc_item_name);
    }
    return names.join(u',');
}

TFieldText DictionaryListText(int dictionary) {
    return [dictionary](const QString& text, const TRowField&) { return DictionaryNames(dictionary, text); };
}

TFieldText MarketNameText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : MarketInfoA(text).vc_market_name;
    };
}

void ShowRowCountFooter(TDBGridEh* grid) {
    // Column 0 is changed in place, so the grid needs its columns set before this call.
    TColumnEh& first = grid->Column(0);
    first.FooterValueType = fvtCount;
    first.FooterText = QStringLiteral("共 # 条");
    grid->setFooterRowCount(1);
}

TRowField GridRowFields(TDBGridEh* grid, int row) {
    TQmDataSet* dataSet = grid->DataSet();
    // The record number is taken once and the dataset is not owned, so use the reader before the
    // rows change.
    const int recNo = grid->model().recordOfRow(row);
    return [dataSet, recNo](const QString& field) {
        const TField* found = dataSet ? dataSet->FindField(field) : nullptr;
        return found ? dataSet->RecordText(recNo, found->Index()) : QString();
    };
}

void ReviewRowColour(const TRowField& row, bool refusedRed, QColor& text) {
    const QString check = row(QStringLiteral("c_check_flag")).trimmed();
    // Tested first, so a deleted row that had passed ('3') is olive, not blue.
    if (check == u"5" || row(QStringLiteral("c_del_status")).trimmed() == u"1") {
        text = QColor(0x80, 0x80, 0x00);
    } else if (check == u"3") {
        text = Qt::blue;
    } else if (check == u"4" && refusedRed) {
        text = Qt::red;
    }
}
