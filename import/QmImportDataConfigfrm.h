#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "import/CustomImportDataConfigfrm.h"
#include "import/ImportSource.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TTranConfig;

/// The base of the import parsers' configuration dialogs: shows where an import reads from (its TImportSource:
/// a file path template of TINTERFACEPATH with its date macros filled in, or "ORACLE@" + a table) and the file
/// format in a memo, and lets the operator pick another file, kept as the interface's one-time path.
class TQmImportDataConfigform : public TCustomImportDataConfigfrm, public TImportSource {
    Q_OBJECT
public:
    /// mode 1: modal, 0: modeless.
    TQmImportDataConfigform(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                            const QString& interfaceType);
    ~TQmImportDataConfigform() override;

    std::uint8_t Mode;

    void RefreshFilePath(const QString& lastInitDate, const QString& businessDate, QString& path) override;
    void ShowAddStockMode(bool add);
    /// The open dialog's filter of a kind (0 text, 1 Excel, 2 DBF, 3-6 their mixes, 7 CSV, other any file).
    void SetFileFilter(int kind);
    QString FileFilter() const { return m_filter; }
    QString ReplaceFundWord(const QString& text) const;
    bool IsBackupChecked() const override;
    void HideBackup();
    bool UseSelfPath() const override;
    /// The derived dialogs' own settings in the transfer configuration, under their class name.
    virtual void LoadConfig(TTranConfig& config);
    virtual void SaveConfig(TTranConfig& config);

    QLabel* Label1;
    QLineEdit* edtFilePath;
    QPushButton* btnView;
    QCheckBox* chkMenuSelectFile;
    QCheckBox* chkBackUp;
    QCheckBox* cbSelfSets;
    QWidget* pnlSelfSet;
    QLineEdit* edtSelfSetPath;
    QPushButton* btnSelfSetView;
    QPlainTextEdit* mmMain;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    void btnViewClick();
    void chkMenuSelectFileClick();
    void cbSelfSetsClick();
    void btnSelfSetViewClick();
    void edtSelfSetPathChange();
    void btnOKClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    QString PathText() const override;
    void SetPathText(const QString& text) override;
    QString SelfPathText() const override;
    bool SelfPathChecked() const override;
    void ShowSourceKind(bool table) override;
    /// Enables the path edit and its button, unless the interface forbids editing the path.
    void SetPathEditable(bool editable) override;
    bool PathEditable() const override;
    /// The memo's line (from 0), added when the memo is shorter.
    void SetMemoLine(int index, const QString& text) override;

private:
    void buildLayout();
    QString chooseFile(const QString& current);

    QString m_filter = QStringLiteral("*.*");
};
