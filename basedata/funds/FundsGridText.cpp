/*
 * Shows readable texts in grid cells while the dataset keeps its stored codes. When a cell is
 * painted, initStyleOption asks cellText, which finds the handler for the column's field and
 * passes it the stored text and a function for reading other fields of the same row. The remaining
 * functions make such handlers from item lists, dictionaries and markets.
 */
#include "basedata/funds/FundsGridText.h"

#include <QSignalBlocker>

#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/Tabmem.h"

TFieldTextDelegate::TFieldTextDelegate(TDBGridEh* grid, TFieldTexts handlers)
    : QStyledItemDelegate(grid), m_grid(grid), m_handlers(std::move(handlers)) {}

QString TFieldTextDelegate::cellText(const QModelIndex& index) const {
    const QString stored = index.data().toString();
    const QList<TColumnEh>& columns = m_grid->Columns();
    TQmDataSet* dataSet = m_grid->DataSet();
    // A cell without a matching column or dataset shows its stored text unchanged.
    if (index.column() >= columns.size() || !dataSet) {
        return stored;
    }
    // The field name is lowered before the lookup, so a handler stored under a key with capitals
    // is never found.
    const auto handler = m_handlers.constFind(columns[index.column()].FieldName.toLower());
    if (handler == m_handlers.constEnd()) {
        return stored;
    }
    // Model rows count from 0 and RecNo from 1, so the cell in model row 4 reads record 5.
    const int row = index.row() + 1;
    const TRowField field = [dataSet, row](const QString& name) {
        // Reading moves the dataset to the row and back, unseen by anything bound to it.
        const QSignalBlocker blocker(dataSet);
        const int current = dataSet->RecNo();
        dataSet->setRecNo(row);
        const TField* found = dataSet->FindField(name);
        const QString text = found ? found->AsString() : QString();
        dataSet->setRecNo(current);
        return text;
    };
    return handler.value()(stored, field);
}

void TFieldTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base call fills the text from the model, so the replacement has to come after it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = cellText(index);
}

void SetFieldTexts(TDBGridEh* grid, const TFieldTexts& handlers) {
    // setItemDelegate does not take ownership; the delegate is deleted with the grid, which is its
    // parent.
    grid->setItemDelegate(new TFieldTextDelegate(grid, handlers));
}

QString ItemName(const QStringList& items, const QString& code, const QString& fallback) {
    for (const QString& item : items) {
        if (item.section(u'|', 0, 0) == code) {
            // Everything after the first bar is the name, so "1|A|B" gives "A|B" for code 1. With
            // duplicate codes the first item wins.
            return item.section(u'|', 1);
        }
    }
    return fallback;
}

TFieldText ItemText(const QStringList& items) {
    // The list is captured by value, so the handler stays valid after the caller's list is gone.
    return [items](const QString& text, const TRowField&) { return ItemName(items, text); };
}

TFieldText DictionaryText(int dictionary) {
    return [dictionary](const QString& text, const TRowField&) {
        // An empty code skips the dictionary lookup and shows blank.
        return text.isEmpty() ? QString() : DictionaryA(dictionary, text).vc_item_name;
    };
}

TFieldText MarketNameText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : MarketInfoA(text).vc_market_name;
    };
}
