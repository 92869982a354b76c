#pragma once

#include <QList>
#include <QString>
#include <QToolButton>

class TDBGridEh;
class TPrintDBGridEh;

/// A grid of the layout button's list. Its owner's name and its own name are the two layout keys
/// its layouts are kept under; the print component, when given, is the one whose settings go with
/// its layout.
struct TLayoutGridItem {
    TDBGridEh* Grid = nullptr;
    QString GridName;
    QString OwnerName;
    TPrintDBGridEh* Print = nullptr;
};

/// Where layout buttons find the layouts kept for a pair of layout keys (the store knows the
/// operator they belong to).
class TLayoutStore {
public:
    virtual ~TLayoutStore() = default;
    /// The default layout text kept under the keys; empty when there is none.
    virtual QString LoadDefaultLayout(const QString& ownerName, const QString& gridName) = 0;
};

/// The layout button: a tool button whose menu saves, loads and resets the column layouts of the
/// grids in its list; one of them is the active grid the menu works on. A layout text (the
/// button's own form, written by GetLayoutText) holds the columns in their order with caption,
/// width, alignment and visibility, and the grid's frozen columns, highlight, footer rows and
/// colours; the options say what else goes with it.
class TLayoutBtn : public QToolButton {
    Q_OBJECT
public:
    explicit TLayoutBtn(QWidget* parent = nullptr);

    QList<TLayoutGridItem>& DBGridEhList() { return m_grids; }
    const QList<TLayoutGridItem>& DBGridEhList() const { return m_grids; }
    void ClearDBGridEhList();
    void AddDBGridEh(TDBGridEh* grid, const QString& gridName, const QString& ownerName,
                     TPrintDBGridEh* print = nullptr);

    TDBGridEh* ActiveDBGridEh() const { return m_active; }
    /// Makes a grid the active one; a grid outside the list is taken as well.
    void SetActiveDBGridEh(TDBGridEh* grid) { m_active = grid; }

    /// The fields, joined by '|', whose columns a default layout leaves hidden.
    QString HiddenFields;
    bool IsHiddenField(const QString& fieldName) const;
    /// The fields, joined by '|', of the special columns: a layout that hides one leaves it out of print too, and
    /// one that shows it prints it.
    QString SpecialFields;
    bool IsSpecialField(const QString& fieldName) const;

    /// The print component's settings go with a layout.
    bool SavePrintSetting = false;
    /// Which columns print goes with a layout.
    bool SavePrintColumns = false;
    /// The sort markers, in their marking order, go with a layout.
    bool SaveSort = false;

    /// The store the default layouts come from; none by default. The button does not own it.
    void SetLayoutStore(TLayoutStore* store) { m_store = store; }

    /// The layout of a listed grid as a text, with what the options say goes with it.
    QString GetLayoutText(const TLayoutGridItem& item) const;
    /// Applies a layout text to a listed grid: the columns it names take its order and settings
    /// (the others follow in their order); what the options leave out is kept as it is.
    void ApplyLayoutText(const QString& text, const TLayoutGridItem& item) const;
    /// Every listed grid with a default layout under its keys gets it, with the hidden fields'
    /// columns hidden.
    void LoadDefaultLayouts();

private:
    void applyLayout(const QString& text, const TLayoutGridItem& item, bool hideHidden) const;

    QList<TLayoutGridItem> m_grids;
    TDBGridEh* m_active = nullptr;
    TLayoutStore* m_store = nullptr;
};
