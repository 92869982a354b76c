#pragma once

#include <cstdint>
#include <memory>

#include <QString>

#include "import/CustomImportDataConfigfrm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TQMADOQuery;
class TTranConfig;

/// The base of the import parsers' configuration dialogs: resolves where an import reads from (a file path
/// template of TINTERFACEPATH with its date macros filled in, or "ORACLE@" + a table), shows the source and
/// the file format in a memo, lets the operator pick another file and keeps that choice as a one-time path
/// in procdorvex.ini (only when that file exists), keyed by the interface, until the run that used it.
class TQmImportDataConfigform : public TCustomImportDataConfigfrm {
    Q_OBJECT
public:
    /// mode 1: modal, 0: modeless.
    TQmImportDataConfigform(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                            const QString& interfaceType);
    ~TQmImportDataConfigform() override;

    std::uint8_t Mode;
    QString InterfaceType;
    QString InterfaceSubType;
    QString SheetName;
    QString FileType;
    bool IsDatabaseSource = false;
    QString TableName;
    QString PathDate; ///< yyyymmdd the path was resolved for
    bool PathLoaded = false;
    int TaskNo = 0;
    TQMADOQuery& Query() const { return *m_query; }

    /// Resolves the path for the dates (an empty business date keeps PathDate, an empty last initialisation
    /// date is read from the database) into the path edit and `path`. Raises "取接口信息表的路径信息出错!" when
    /// the interface row cannot be read or names no table of the database.
    void RefreshFilePath(const QString& lastInitDate, const QString& businessDate, QString& path) override;
    /// The worksheet of the interface for an Excel path (memo line 3 tells the file kind). Raises
    /// "取接口信息表的Sheet信息出错! " + error.
    void GetSheetName(QString& sheetName);
    /// Raises "取接口信息表的同步更新标志出错!".
    bool IsSyncUpdate();
    void ShowAddStockMode(bool add);
    /// The open dialog's filter of a kind (0 text, 1 Excel, 2 DBF, 3-6 their mixes, 7 CSV, other any file).
    void SetFileFilter(int kind);
    QString FileFilter() const { return m_filter; }
    QString ReplaceFundWord(const QString& text) const;
    bool IsBackupChecked() const;
    void HideBackup();
    bool UseSelfPath() const;
    /// The derived dialogs' own settings in the transfer configuration, under their class name.
    virtual void LoadConfig(TTranConfig& config);
    virtual void SaveConfig(TTranConfig& config);
    void SaveOneTimePath(const QString& path);
    QString ReadOneTimePath() const;
    bool ReadOneTimeSelfFlag() const;
    /// Forgets the one-time path once a run has used it.
    void ClearOneTimePath();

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

private:
    void buildLayout();
    /// The memo's line (from 0), added when the memo is shorter.
    void setMemoLine(int index, const QString& text);
    /// Enables the path edit and its button, unless the interface forbids editing the path.
    void setPathEditable(bool editable);
    QString interfaceValue(const QString& column, const QString& interfaceType);
    QString chooseFile(const QString& current);
    QString oneTimeKey() const;

    std::unique_ptr<TQMADOQuery> m_query;
    QString m_filter = QStringLiteral("*.*");
    bool m_pathLocked = false; ///< c_path_modify "0": the path may not be edited
};
