#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"

class QComboBox;
class QLabel;

// The configuration dialogs of the bond imports: their memo documenting the source, and the import-mode choice
// of the schedule imports.

/// What a configuration memo documents: its heading, the file names, the interface table, one line per column
/// and the notes.
struct TImportMemo {
    QString Heading;
    QString FileStem; ///< "ZQPJ" for ZQPJ_YYYYMMDD.XLS and .DBF
    QString Table;
    QStringList Columns;
    QStringList Notes;
};

/// A memo line of a column: its Excel position, caption, name, whether it is required and its content.
QString MemoColumn(int position, const QString& caption, const QString& name, bool required, const QString& content);
/// Notes 1 to 4 of the file layout (DBF by name, Excel by position, the title row, no empty rows).
QStringList MemoFileNotes();
/// Sets the dialog's captions and Excel and DBF filter, and appends the memo after the dialog's own lines.
void SetUpBondImportConfig(TQmImportDataConfigform& form, const QString& caption, const QString& title,
                           const TImportMemo& memo);

/// A bond import's progress form, its caption also its title.
class TBondImportProgressForm : public TQmImportDataProgressFrm {
public:
    explicit TBondImportProgressForm(const QString& caption, QWidget* owner = nullptr);
};

/// A schedule import's configuration with the mode combo "导入模式:" (0 "追加模式" append, 1 "覆盖模式"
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
