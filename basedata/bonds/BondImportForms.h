#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "import/ImportModeConfigForm.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"

// The configuration dialogs of the bond imports: their memo documenting the source.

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
