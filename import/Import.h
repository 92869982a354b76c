#pragma once

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

/// Asks for the file an import outside the parser framework reads, with an optional append/overwrite mode
/// and the file format's description.
class TImportForm : public TQMForm {
    Q_OBJECT
public:
    explicit TImportForm(QWidget* owner = nullptr);

    /// The file-format description the memo shows.
    void SetDescription(const QStringList& lines);
    /// The chooser's filter, Delphi style ("desc(*.xls)|*.xls").
    void SetFilter(const QString& filter);
    void SetFileName(const QString& name);
    /// The chosen file (set or browsed), else the path edit's text.
    QString GetFileName() const;
    void ShowImportType(bool show);
    /// "1" append, "2" overwrite.
    QString GetImportType() const;

    int PresetWidth = -1;

    QLineEdit* edtFilePath;
    QPushButton* btnBrowse;
    QWidget* pnlImportType;
    QComboBox* cbImportType;
    QPlainTextEdit* memDescription;
    QPushButton* btnDefaultHelp;
    QPushButton* btnImport;
    QPushButton* btnCancel;

public slots:
    void btnBrowseClick();
    void btnImportClick();
    /// Opens 导入说明.txt beside the host with the desktop's viewer.
    void btnDefaultHelpClick();

protected:
    /// The base form's show, then the preset width.
    void FormShow() override;

private:
    QString m_filter;
    QString m_fileName;
};
