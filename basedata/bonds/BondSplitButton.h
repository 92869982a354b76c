#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QToolButton>

class QAction;
class QActionGroup;

/// A split button of the bond list: a press runs its default item, the drop-down runs any item (its items
/// are radio items of one group) and its last item stores the chosen one as the default of the menu code.
/// Defaults live in "import.ini" beside the host, section "DeFault", key = menu code + the button's letter.
class TBondSplitButton : public QToolButton {
    Q_OBJECT
public:
    struct TItem {
        QString Caption;
        std::function<void()> Run;
    };

    /// `prefix` leads the caption ("属性-"), `letter` ends the ini key ("P"); `items` before the separator.
    TBondSplitButton(QWidget* parent, const QString& name, const QString& prefix, const QString& letter,
                     const QList<TItem>& items);

    /// Reads the default of the menu code (item 0 without the ini file) and makes it the pressed item.
    void RestoreDefault(const QString& menuCode);
    /// "设置当前选项为默认": the chosen item becomes the default, written to the ini file.
    void StoreDefault();
    int DefaultIndex() const { return m_default; }
    /// The radio item of index `index`.
    QAction* Item(int index) const { return m_actions.value(index); }
    QAction* StoreItem() const { return m_store; }

private:
    QString iniKey() const { return m_menuCode + m_letter; }
    void makeDefault(int index);
    void runItem(int index) const;

    QString m_prefix;
    QString m_letter;
    QString m_menuCode;
    QList<TItem> m_items;
    QList<QAction*> m_actions;
    QActionGroup* m_group;
    QAction* m_store;
    int m_default = 0;
};
