#include "structure/common/AssetOptControls.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "structure/common/ArrangeControls.h"

namespace {

constexpr int kRowControlHeight = 22;
constexpr int kUnitMargin = 16;

} // namespace

void TAssetPageBuilder::setUp(QWidget* control, const char* name, int tag, int width) {
    control->setObjectName(QString::fromLatin1(name));
    control->resize(width, kRowControlHeight);
    SetControlTag(control, tag);
}

void TAssetPageBuilder::setCaption(TfmListFrame* picker, const QString& caption) {
    picker->SetCaption(caption);
}

void TAssetPageBuilder::label(const QString& caption, int tag) {
    auto* created = new QLabel(caption, m_panel);
    created->adjustSize();
    SetControlTag(created, tag);
}

TQmEdit* TAssetPageBuilder::edit(const char* name, const QString& caption, int labelTag, int maxLength,
                                 const QString& unit) {
    label(caption, labelTag);
    TStaticText* unitText = nullptr;
    if (!unit.isEmpty()) {
        unitText = new TStaticText(unit, m_panel);
        unitText->adjustSize();
        SetControlTag(unitText, labelTag + 1);
    }
    auto* created = new TQmEdit(m_panel);
    setUp(created, name, unitText == nullptr ? labelTag + 1 : labelTag + 2, m_editWidth);
    created->SetMaxLength(maxLength);
    if (unitText != nullptr) {
        // The unit stands on the edit's right end, over a margin the digits keep free.
        created->setTextMargins(0, 0, kUnitMargin, 0);
        unitText->raise();
    }
    return created;
}

TQmEdit* TAssetPageBuilder::password(const char* name, const QString& caption, int labelTag) {
    TQmEdit* created = edit(name, caption, labelTag, 32);
    created->setEchoMode(QLineEdit::Password);
    return created;
}

TQmComboBox* TAssetPageBuilder::accountList(const char* name, const QString& caption, int labelTag) {
    label(caption, labelTag);
    auto* created = new TQmComboBox(m_panel);
    setUp(created, name, labelTag + 1, m_editWidth);
    created->SetStyle(csDropDown);
    if (QLineEdit* line = created->lineEdit()) {
        line->setMaxLength(20);
    }
    return created;
}

QPushButton* TAssetPageBuilder::button(const char* name, const QString& caption, int tag) {
    auto* created = new QPushButton(caption, m_panel);
    setUp(created, name, tag, 60);
    return created;
}

void DefaultSelect(TfmListFrame* picker) {
    picker->Refresh();
    const QStringList items = picker->Items();
    if (picker->GetValue().isEmpty() && !items.isEmpty()) {
        picker->SetValue(items.first().section(u'|', 0, 0));
    }
}

TPickerSource BranchSource(const QString& sql) {
    return [sql] {
        QList<QPair<QString, QString>> pairs = SelectPairs(sql);
        const bool listed =
            std::any_of(pairs.cbegin(), pairs.cend(), [](const auto& pair) { return pair.first == u"0"; });
        if (!listed) {
            pairs.prepend({QStringLiteral("0"), QString()});
        }
        return pairs;
    };
}

TTabClickGuard::TTabClickGuard(QTabBar* bar, std::function<bool()> leave)
    : QObject(bar), m_bar(bar), m_leave(std::move(leave)) {
    bar->installEventFilter(this);
}

bool TTabClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bar && event->type() == QEvent::MouseButtonPress) {
        const int tab = m_bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (tab >= 0 && tab != m_bar->currentIndex() && !m_leave()) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
