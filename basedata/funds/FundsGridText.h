#pragma once

#include <functional>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class TDBGridEh;

// The display texts of the list frames' grids (their fields' OnGetText handlers): the stored values stay in
// the dataset, the cells show the texts.

/// A field of the row being shown.
using TRowField = std::function<QString(const QString& field)>;
/// The text a cell shows for the stored text of its field on its row.
using TFieldText = std::function<QString(const QString& text, const TRowField& row)>;
/// Handlers by field name (lower case).
using TFieldTexts = QHash<QString, TFieldText>;

/// The delegate of a grid whose cells of the handlers' fields show through them.
class TFieldTextDelegate : public QStyledItemDelegate {
public:
    TFieldTextDelegate(TDBGridEh* grid, TFieldTexts handlers);

    /// The text the cell shows.
    QString cellText(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TDBGridEh* m_grid;
    TFieldTexts m_handlers;
};

/// Shows the grid's cells of the handlers' fields through them.
void SetFieldTexts(TDBGridEh* grid, const TFieldTexts& handlers);

/// The name of `code` among "code|name" items; `fallback` when none matches.
QString ItemName(const QStringList& items, const QString& code, const QString& fallback = QString());
/// A handler naming the codes of the items, blank for any other.
TFieldText ItemText(const QStringList& items);
/// A handler naming the items of a dictionary, blank for an unknown item.
TFieldText DictionaryText(int dictionary);
/// A handler naming a market number by the cached market.
TFieldText MarketNameText();
