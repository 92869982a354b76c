#pragma once

#include <memory>

#include <QString>

class TQMADOQuery;

/// Where an import reads from: the interface row of TINTERFACEPATH (interface type and subtype) resolved into
/// a file path with its date macros filled in, or "ORACLE@" + a table of the database; the worksheet of an
/// Excel file; and the one-time path the operator chose for this interface, kept in procdorvex.ini (only when
/// that file exists) until the run that used it. The configuration dialog shows and edits it; a run without
/// windows keeps the path itself.
class TImportSource {
public:
    TImportSource(const QString& interfaceSubType, const QString& interfaceType);
    virtual ~TImportSource();
    TImportSource(const TImportSource&) = delete;
    TImportSource& operator=(const TImportSource&) = delete;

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

    /// Resolves the interface's path as the source is made: for PathDate and the database's last
    /// initialisation date (a dialog calls it once its edits exist).
    void LoadPath();
    /// Resolves the path for the dates (an empty business date keeps PathDate, an empty last initialisation
    /// date is read from the database) into the path shown and `path`. Raises "取接口信息表的路径信息出错!"
    /// when the interface row cannot be read or names no table of the database.
    void ResolvePath(const QString& lastInitDate, const QString& businessDate, QString& path);
    /// The worksheet of the interface for an Excel path (memo line 3 tells the file kind). Raises
    /// "取接口信息表的Sheet信息出错! " + error.
    void GetSheetName(QString& sheetName);
    /// Raises "取接口信息表的同步更新标志出错!".
    bool IsSyncUpdate();
    virtual bool IsBackupChecked() const { return false; }
    /// The task's own path (its self-set path) is used instead of the interface row's.
    virtual bool UseSelfPath() const { return false; }
    void SaveOneTimePath(const QString& path);
    QString ReadOneTimePath() const;
    bool ReadOneTimeSelfFlag() const;
    /// Forgets the one-time path once a run has used it.
    void ClearOneTimePath();

protected:
    /// What a dialog shows of the source; without one the source keeps the path itself.
    virtual QString PathText() const { return m_path; }
    virtual void SetPathText(const QString& text) { m_path = text; }
    virtual QString SelfPathText() const { return QString(); }
    /// The task's self-set path is in use (kept with the one-time path).
    virtual bool SelfPathChecked() const { return false; }
    /// The source is a database table (true) or a file.
    virtual void ShowSourceKind(bool /*table*/) {}
    /// Lets the path be edited, unless the interface forbids it (PathLocked).
    virtual void SetPathEditable(bool /*editable*/) {}
    /// Whether the path is editable now, as SetPathEditable left it.
    virtual bool PathEditable() const { return !m_pathLocked; }
    /// The memo's line (from 0).
    virtual void SetMemoLine(int /*index*/, const QString& /*text*/) {}
    /// c_path_modify "0": the path may not be edited.
    bool PathLocked() const { return m_pathLocked; }

private:
    QString interfaceValue(const QString& column, const QString& interfaceType);
    QString oneTimeKey() const;

    std::unique_ptr<TQMADOQuery> m_query;
    QString m_path;
    bool m_pathLocked = false;
};
