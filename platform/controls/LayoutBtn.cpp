/*
 * Writes a grid's column layout as compact JSON and applies such a text to a grid again.
 * GetLayoutText() collects the columns, the grid's attributes and, as the options say, printed
 * flags, sort markers and print settings; applyLayout() reads them back, matching columns by field
 * name. ApplyLayoutText() and LoadDefaultLayouts() both go through applyLayout(), and only the
 * latter hides the HiddenFields columns. The JSON keys are the stored form, so the writing and
 * reading functions must change together.
 */
#include "platform/controls/LayoutBtn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PrintDBGridEh.h"

namespace {

qint64 rgbOf(const QColor& color) {
    // The mask drops the alpha byte: opaque red, 0xFFFF0000, is kept as 0xFF0000.
    return color.rgb() & 0xFFFFFF;
}

QColor colorOf(const QJsonValue& value) {
    // fromRgb() ignores the alpha byte, so the masked number comes back as an opaque colour; a
    // missing value reads as 0, which is black.
    return QColor::fromRgb(static_cast<QRgb>(value.toInteger()));
}

QJsonObject gridAttributes(const TDBGridEh& grid) {
    return {{"frozen", grid.FrozenCols},
            {"highlight", grid.RowHighlight},
            {"footerRows", grid.FooterRowCount},
            {"printAsShown", grid.PrintAsShown},
            {"color", rgbOf(grid.GridColor)},
            {"evenColor", rgbOf(grid.EvenRowColor)},
            {"footerColor", rgbOf(grid.FooterColor)}};
}

// Fills the grid's fields only; applyLayout() passes the frozen columns and footer rows through
// their setters later. An absent key reads as 0, false or black and does not keep the grid's
// value.
void applyGridAttributes(const QJsonObject& attributes, TDBGridEh& grid) {
    grid.FrozenCols = attributes["frozen"].toInt();
    grid.RowHighlight = attributes["highlight"].toBool();
    grid.FooterRowCount = attributes["footerRows"].toInt();
    grid.PrintAsShown = attributes["printAsShown"].toBool();
    grid.GridColor = colorOf(attributes["color"]);
    grid.EvenRowColor = colorOf(attributes["evenColor"]);
    grid.FooterColor = colorOf(attributes["footerColor"]);
}

QJsonObject printSettings(const TPrintDBGridEh& print) {
    return {{"landscape", print.Landscape},
            {"titleAllPage", print.TitleAllPage},
            {"fitWidth", print.FitWidth},
            {"centred", print.Centred},
            {"title", print.Title},
            {"titleFont", print.TitleFont.toString()},
            {"titleColor", rgbOf(print.TitleColor)},
            {"left", print.LeftSubtitle},
            {"center", print.CenterSubtitle},
            {"right", print.RightSubtitle}};
}

void applyPrintSettings(const QJsonObject& settings, TPrintDBGridEh& print) {
    print.Landscape = settings["landscape"].toBool();
    print.TitleAllPage = settings["titleAllPage"].toBool();
    print.FitWidth = settings["fitWidth"].toBool();
    print.Centred = settings["centred"].toBool();
    print.Title = settings["title"].toString();
    // Reads the form QFont::toString() wrote in printSettings().
    print.TitleFont.fromString(settings["titleFont"].toString());
    print.TitleColor = colorOf(settings["titleColor"]);
    print.LeftSubtitle = settings["left"].toString();
    print.CenterSubtitle = settings["center"].toString();
    print.RightSubtitle = settings["right"].toString();
}

/// The index of the first of `columns` showing `field`, -1 when none does.
int columnOf(const QList<TColumnEh>& columns, const QString& field) {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].FieldName.compare(field, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

TLayoutBtn::TLayoutBtn(QWidget* parent) : QToolButton(parent) {
    // A press opens the menu at once; the button has no action of its own.
    setPopupMode(QToolButton::InstantPopup);
}

void TLayoutBtn::ClearDBGridEhList() {
    m_grids.clear();
    // The active grid may be one of those just dropped, so it is forgotten too.
    m_active = nullptr;
}

void TLayoutBtn::AddDBGridEh(TDBGridEh* grid, const QString& gridName, const QString& ownerName,
                             TPrintDBGridEh* print) {
    // The entry holds plain pointers and owns neither object; adding a grid does not make it the
    // active one.
    m_grids.append({grid, gridName, ownerName, print});
}

namespace {

/// Whether the '|'-list of fields names the field; the windows spell the fields in either case.
bool namesField(const QString& fields, const QString& fieldName) {
    // Whole names are compared, so "A|BC" names "bc" but not "b". Splitting an empty list gives
    // one empty entry, which a column without a field would match but for the first test.
    return !fieldName.isEmpty() && fields.split(u'|').contains(fieldName, Qt::CaseInsensitive);
}

} // namespace

bool TLayoutBtn::IsHiddenField(const QString& fieldName) const {
    return namesField(HiddenFields, fieldName);
}

bool TLayoutBtn::IsSpecialField(const QString& fieldName) const {
    return namesField(SpecialFields, fieldName);
}

QString TLayoutBtn::GetLayoutText(const TLayoutGridItem& item) const {
    const QList<TColumnEh>& columns = item.Grid->Columns();
    QJsonArray saved;
    for (const TColumnEh& column : columns) {
        QJsonObject entry{{"field", column.FieldName},
                          {"caption", column.Caption},
                          {"width", column.Width},
                          {"alignment", column.Alignment},
                          {"visible", column.Visible}};
        // The key is left out when the option is off; applyLayout() then keeps the column's own
        // flag.
        if (SavePrintColumns) {
            entry["printed"] = column.Printed;
        }
        saved.append(entry);
    }
    QJsonObject layout{{"columns", saved}, {"grid", gridAttributes(*item.Grid)}};
    if (SaveSort) {
        QJsonArray sorts;
        for (int column : item.Grid->SortMarkedColumns()) {
            // Markers are kept by field name, not by position, so they still find their columns
            // after a reorder. The array keeps the order SortMarkedColumns() gives.
            sorts.append(QJsonObject{{"field", columns[column].FieldName}, {"marker", columns[column].SortMarker}});
        }
        layout["sort"] = sorts;
    }
    if (SavePrintSetting && item.Print) {
        layout["print"] = printSettings(*item.Print);
    }
    return QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact));
}

void TLayoutBtn::ApplyLayoutText(const QString& text, const TLayoutGridItem& item) const {
    applyLayout(text, item, false);
}

void TLayoutBtn::applyLayout(const QString& text, const TLayoutGridItem& item, bool hideHidden) const {
    const QJsonObject layout = QJsonDocument::fromJson(text.toUtf8()).object();
    TDBGridEh& grid = *item.Grid;
    // Columns not yet placed. Each match is taken out of this list, so a field named twice in the
    // layout cannot place one column twice.
    QList<TColumnEh> rest = grid.Columns();
    QList<TColumnEh> ordered;
    for (const QJsonValue& value : layout["columns"].toArray()) {
        const QJsonObject entry = value.toObject();
        const int at = columnOf(rest, entry["field"].toString());
        // The layout names a field the grid no longer has, or one already placed; the entry is
        // skipped.
        if (at < 0) {
            continue;
        }
        TColumnEh column = rest.takeAt(at);
        column.Caption = entry["caption"].toString();
        column.Width = entry["width"].toInt();
        column.Alignment = entry["alignment"].toInt();
        column.Visible = entry["visible"].toBool();
        if (SavePrintColumns && entry.contains("printed")) {
            column.Printed = entry["printed"].toBool();
        }
        ordered.append(column);
    }
    // Columns the layout does not name keep their settings and go last: a grid A, B, C with a
    // layout of C, A becomes C, A, B.
    ordered.append(rest);
    for (TColumnEh& column : ordered) {
        // This can only hide: a column the layout left hidden stays so even when it is not in
        // HiddenFields.
        column.Visible = column.Visible && !(hideHidden && IsHiddenField(column.FieldName));
        if (IsSpecialField(column.FieldName)) {
            // Follows the final visibility, so it must come after the hiding above; it overrides
            // any "printed" value read from the layout.
            column.Printed = column.Visible;
        }
    }
    const bool sorted = SaveSort && layout.contains("sort");
    if (sorted) {
        // Old markers are cleared only when the layout brings its own sort; otherwise the columns
        // carry theirs over.
        for (TColumnEh& column : ordered) {
            column.SortMarker = 0;
        }
    }
    applyGridAttributes(layout["grid"].toObject(), grid);
    grid.setColumns(ordered);
    // The fields already hold these values; they go through the setters once the new columns are
    // in place.
    grid.setFrozenCols(grid.FrozenCols);
    grid.setFooterRowCount(grid.FooterRowCount);
    if (sorted) {
        for (const QJsonValue& value : layout["sort"].toArray()) {
            // Looked up in the new order, since the positions now refer to the columns just set.
            // Markers are set one by one in their saved order, and the sort runs once after the
            // last.
            const int at = columnOf(ordered, value["field"].toString());
            if (at >= 0) {
                grid.SetSortMarker(at, value["marker"].toInt(), true);
            }
        }
        grid.SortByMarkers();
    }
    if (SavePrintSetting && item.Print && layout.contains("print")) {
        applyPrintSettings(layout["print"].toObject(), *item.Print);
    }
}

void TLayoutBtn::LoadDefaultLayouts() {
    if (!m_store) {
        return;
    }
    for (const TLayoutGridItem& item : m_grids) {
        // A missing grid gets an empty text, so the test below skips it together with grids that
        // have no default layout; those keep their present columns.
        const QString text = item.Grid ? m_store->LoadDefaultLayout(item.OwnerName, item.GridName) : QString();
        if (!text.isEmpty()) {
            applyLayout(text, item, true);
        }
    }
}
