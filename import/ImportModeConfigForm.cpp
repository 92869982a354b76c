/*
 * Adds a choice between append and overwrite to the import configuration dialog and remembers it
 * between uses. The constructor puts the combo into the base dialog's layout and restores the
 * operator's stored mode, and a click on OK stores the mode again. Loading and saving a transfer
 * configuration carry the same combo index, after the base class has handled its own settings.
 * Both stores share one type key, so a change to it loses the modes already kept.
 */
#include "import/ImportModeConfigForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/comm/qmCommLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/ClsBase.h"

TImportModeConfigForm::TImportModeConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                             const QString& interfaceType, const QString& key)
    : TQmImportDataConfigform(owner, mode, interfaceSubType, interfaceType),
      lblImportMode(new QLabel(QStringLiteral("导入模式:"), this)), cbbImportMode(new QComboBox(this)), m_key(key) {
    lblImportMode->setObjectName(QStringLiteral("lblImportMode"));
    cbbImportMode->setObjectName(QStringLiteral("cbbImportMode"));
    cbbImportMode->addItems({QStringLiteral("追加模式"), QStringLiteral("覆盖模式")});
    auto* row = new QHBoxLayout;
    row->addWidget(lblImportMode);
    row->addWidget(cbbImportMode, 1);
    // The row goes directly above the memo. Should the memo not be a direct item of the layout,
    // indexOf gives -1 and the row is added at the end.
    if (auto* layout = qobject_cast<QBoxLayout*>(this->layout())) {
        layout->insertLayout(layout->indexOf(mmMain), row);
    }
    if (!cbSelfSets->isChecked()) {
        // A missing or non-numeric value converts to 0, so everything but 1 selects append, the
        // mode that does not overwrite.
        const int stored = GetOpConfig(m_key, typeKey()).toInt();
        cbbImportMode->setCurrentIndex(stored == 1 ? 1 : 0);
    }
    connect(btnOK, &QPushButton::clicked, this, &TImportModeConfigForm::storeMode);
}

bool TImportModeConfigForm::IsOverwrite() const {
    return cbbImportMode->currentIndex() == 1;
}

void TImportModeConfigForm::LoadConfig(TTranConfig& config) {
    TQmImportDataConfigform::LoadConfig(config);
    // The section is the name of the object's runtime class, so a derived form with its own
    // Q_OBJECT keeps its own section. SaveConfig must build it the same way.
    const QString section = QString::fromLatin1(metaObject()->className());
    cbbImportMode->setCurrentIndex(config.ReadString(section, typeKey(), QStringLiteral("0")).toInt() == 1 ? 1 : 0);
}

void TImportModeConfigForm::SaveConfig(TTranConfig& config) {
    TQmImportDataConfigform::SaveConfig(config);
    config.WriteString(QString::fromLatin1(metaObject()->className()), typeKey(),
                       QString::number(cbbImportMode->currentIndex()));
}

void TImportModeConfigForm::storeMode() {
    if (cbSelfSets->isChecked()) {
        return;
    }
    // A failure to store the mode is only logged: the choice still holds for this import, and no
    // standard exception leaves the slot.
    try {
        OpConfigure().SetOpConfigure(m_key, typeKey(), QString::number(cbbImportMode->currentIndex()), 1);
    } catch (const std::exception& error) {
        WriteLogLine(QStringLiteral("保存参数失败:") + errorMessage(error));
    }
}
