#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QToolButton>

class TDBGridEh;

/// A grid of the layout button's list: the grid, its name, its owner's name and its stored
/// default layout text (empty when it has none).
struct TLayoutGridItem {
    TDBGridEh* Grid = nullptr;
    QString GridName;
    QString OwnerName;
    QString LayoutText;
};

/// The layout button: a tool button whose menu saves, loads and resets the column layouts of the
/// grids in its list; one of them is the active grid the menu works on.
class TLayoutBtn : public QToolButton {
    Q_OBJECT
public:
    /// Applies a layout text to a grid; the owner of the button knows the text's form.
    using TApplyLayout = std::function<void(const QString& text, TDBGridEh* grid)>;

    explicit TLayoutBtn(QWidget* parent = nullptr);

    QList<TLayoutGridItem>& DBGridEhList() { return m_grids; }
    const QList<TLayoutGridItem>& DBGridEhList() const { return m_grids; }
    void ClearDBGridEhList();
    void AddDBGridEh(TDBGridEh* grid, const QString& gridName, const QString& ownerName);

    TDBGridEh* ActiveDBGridEh() const { return m_active; }
    /// Makes a grid the active one; a grid outside the list is taken as well.
    void SetActiveDBGridEh(TDBGridEh* grid) { m_active = grid; }

    /// The fields, joined by '|', whose columns a default layout leaves hidden.
    QString HiddenFields;
    bool IsHiddenField(const QString& fieldName) const;

    void SetApplyLayout(const TApplyLayout& apply) { m_apply = apply; }
    /// Every listed grid with a stored default layout gets it, with the hidden fields' columns hidden.
    void LoadDefaultLayouts();

private:
    void hideHiddenFields(TDBGridEh* grid) const;

    QList<TLayoutGridItem> m_grids;
    TDBGridEh* m_active = nullptr;
    TApplyLayout m_apply;
};
