// A Word document (.docx) filled in place: its named form fields (the legacy text fields FORMTEXT with their
// names) are listed, given a result or deleted, and the document is saved as a new .docx. Only the package's XML
// is read and written; nothing of the document (macros, fields' code) ever runs.
#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

namespace mavu::office {

/// What a preview shows of the document body, in order: paragraphs and tables of plain text.
struct TDocxBlock {
    bool table = false;
    QString text;            ///< a paragraph's text
    bool centered = false;   ///< a paragraph aligned to the centre
    bool bold = false;       ///< a paragraph whose first run is bold
    QList<QStringList> rows; ///< a table's cells, their paragraphs joined by '\n'
};

class TDocxDocument {
public:
    /// Reads the document at `path`; raises a MavuError naming the reason when it is no readable .docx.
    explicit TDocxDocument(const QString& path);
    ~TDocxDocument();
    TDocxDocument(const TDocxDocument&) = delete;
    TDocxDocument& operator=(const TDocxDocument&) = delete;

    /// The names of the form fields in document order (a name occurs once per field).
    QStringList FormFieldNames() const;
    /// Puts `value` as the result of every form field of that name; false when there is none.
    bool SetFieldResult(const QString& name, const QString& value);
    /// Removes every form field of that name with its result; false when there is none.
    bool DeleteField(const QString& name);
    /// Writes the document as it now stands to `path` (a new file, replacing one there); raises on failure.
    void SaveAs(const QString& path) const;
    /// The body's paragraphs and tables as a preview shows them.
    QList<TDocxBlock> Blocks() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace mavu::office
