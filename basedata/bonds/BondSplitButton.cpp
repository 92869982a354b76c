/*
 * Runs one of several actions from a single button and remembers per menu code which of them a
 * plain press runs. The constructor fills the menu, RestoreDefault then reads the stored index,
 * and StoreDefault writes the checked item's. Picking an item from the menu runs and checks it,
 * but the press keeps its old default until that choice is stored.
 */
#include "basedata/bonds/BondSplitButton.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

#include "framework/templates/HandlerErrors.h"
#include "platform/base/Settings.h"

namespace {

QString iniFile() {
    return mavu::Settings::besideHost(QStringLiteral("import.ini"));
}

const QString kSection = QStringLiteral("DeFault");

} // namespace

TBondSplitButton::TBondSplitButton(QWidget* parent, const QString& name, const QString& prefix, const QString& letter,
                                   const QList<TItem>& items)
    : QToolButton(parent), m_prefix(prefix), m_letter(letter), m_items(items), m_group(new QActionGroup(this)) {
    setObjectName(name);
    setPopupMode(QToolButton::MenuButtonPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(this);
    // Keeps m_actions parallel to m_items, so one index serves for both. The group is exclusive,
    // hence one checked item at a time; the store action stays outside it and does not disturb the
    // choice.
    for (int index = 0; index < m_items.size(); ++index) {
        QAction* action = menu->addAction(m_items[index].Caption);
        action->setCheckable(true);
        m_group->addAction(action);
        m_actions.append(action);
        connect(action, &QAction::triggered, this, [this, index] { runItem(index); });
    }
    menu->addSeparator();
    m_store = menu->addAction(QStringLiteral("设置当前选项为默认"));
    connect(m_store, &QAction::triggered, this, reported([this] { StoreDefault(); }));
    // Opening the drop-down releases the pressed button.
    connect(menu, &QMenu::aboutToShow, this, [this] { setDown(false); });
    setMenu(menu);
    // m_default is read at the moment of the click, so a later change needs no new connection.
    connect(this, &QToolButton::clicked, this, [this] { runItem(m_default); });
}

void TBondSplitButton::RestoreDefault(const QString& menuCode) {
    m_menuCode = menuCode;
    int index = 0;
    if (QFileInfo::exists(iniFile())) {
        index = mavu::Settings::read(iniFile(), kSection, iniKey(), QStringLiteral("0")).toString().toInt();
    }
    // Text that is no number reads as 0, and an index outside the menu falls back to 0: with three
    // items a stored "3" selects the first. At least one item is required.
    makeDefault(index >= 0 && index < m_actions.size() ? index : 0);
}

// Needs the menu code from RestoreDefault for its key. If no item is checked, the present default
// is written again.
void TBondSplitButton::StoreDefault() {
    int chosen = m_default;
    for (int index = 0; index < m_actions.size(); ++index) {
        if (m_actions[index]->isChecked()) {
            chosen = index;
        }
    }
    mavu::Settings::write(iniFile(), kSection, iniKey(), QString::number(chosen));
    makeDefault(chosen);
}

void TBondSplitButton::makeDefault(int index) {
    m_default = index;
    // setChecked does not emit triggered, so changing the default does not run the item.
    m_actions[index]->setChecked(true);
    setText(m_prefix + m_items[index].Caption);
}

void TBondSplitButton::runItem(int index) const {
    // An item without a function is ignored, as calling an empty std::function would throw.
    if (m_items[index].Run) {
        reportErrors(m_items[index].Run);
    }
}
