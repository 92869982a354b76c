#pragma once

#include <cstdint>

#include <QString>

#include "import/QmImportDataConfigfrm.h"

class QComboBox;
class QLabel;

/// An import's configuration with the mode combo "导入模式:" (0 "追加模式" append, 1 "覆盖模式"
/// overwrite): the operator's last choice is kept under two keys of the operator configuration (not while the
/// independent path option is ticked) and, as the integer `key` + "_IMPTYPE", in the transfer configuration.
class TImportModeConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TImportModeConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                          const QString& interfaceType, const QString& key);

    bool IsOverwrite() const;
    void LoadConfig(TTranConfig& config) override;
    void SaveConfig(TTranConfig& config) override;

    QLabel* lblImportMode;
    QComboBox* cbbImportMode;

private:
    /// After the dialog's own OK: stores the chosen mode.
    void storeMode();
    QString typeKey() const { return m_key + QStringLiteral("_IMPTYPE"); }

    QString m_key;
};
