#pragma once

#include <QDialog>
#include <QString>

/// The base of the import parsers' configuration dialogs as the import-class package declares it: the dialog
/// through which a parser learns where its next run reads from.
class TCustomImportDataConfigfrm : public QDialog {
public:
    using QDialog::QDialog;

    /// Resolves the run's source for the two dates into `path`: a file, or the table of a database source.
    virtual void RefreshFilePath(const QString& lastInitDate, const QString& businessDate, QString& path) = 0;
};
