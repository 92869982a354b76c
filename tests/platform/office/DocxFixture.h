/*
 * Builds WordprocessingML fragments as strings and zips them into a package of three parts. Field
 * and Text make runs, Paragraph wraps runs, and WriteDocx wraps the finished body in a document.
 * Strings are inserted as they are, so a caller must pass text that is already valid inside XML.
 */
#pragma once

#include <zip.h>

#include <string>

#include <QFile>
#include <QString>
#include <QStringList>

// Small .docx packages for the tests: a body of paragraphs and tables, with named text form fields.
namespace docxfixture {

/// The runs of a text form field of that name showing `shown`.
inline QString Field(const QString& name, const QString& shown = QStringLiteral("     ")) {
    // A field spans five runs: begin with its name, the instruction, a separator, the shown result
    // and end. Its result is therefore the text between the separate and end marks. The preserved
    // space keeps the default of five blanks from being dropped.
    return QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name "
                          "w:val=\"%1\"/><w:enabled/><w:textInput/></w:ffData></w:fldChar></w:r>"
                          "<w:r><w:instrText xml:space=\"preserve\"> FORMTEXT </w:instrText></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                          "<w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r>"
                          "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>")
        .arg(name, shown);
}

inline QString Text(const QString& text) {
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(text);
}

inline QString Paragraph(const QString& runs) {
    // The argument must be run markup from Text or Field; bare text would land outside a run.
    return QStringLiteral("<w:p>") + runs + QStringLiteral("</w:p>");
}

/// A paragraph of a caption and a field per name.
inline QString FieldsParagraph(const QStringList& names) {
    QString runs;
    for (const QString& name : names) {
        // For the name iNum this gives the plain run "iNum:" followed by the field iNum, so the
        // caption also shows up in the text of the block.
        runs += Text(name + u':') + Field(name);
    }
    return Paragraph(runs);
}

/// Writes the package; false when it cannot.
inline bool WriteDocx(const QString& path, const QString& body) {
    const std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
        "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    // This relationship leads from the package to its main part, so its target must match the
    // entry name used for the document below.
    const std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    // toStdString gives UTF-8, which agrees with the encoding the XML declaration states.
    const std::string document = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                                  "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                                  body + "</w:body></w:document>")
                                     .toStdString();
    int error = 0;
    // Truncating drops the entries of an existing file, so a path can be reused.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        return false;
    }
    // The pairs hold pointers to the three strings, not copies. libzip reads a buffer source only
    // when the archive is closed, so the strings must live until zip_close.
    for (const auto& [name, bytes] : {std::pair{"[Content_Types].xml", &types}, std::pair{"_rels/.rels", &rels},
                                      std::pair{"word/document.xml", &document}}) {
        zip_source_t* source = zip_source_buffer(archive, bytes->data(), bytes->size(), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            // Discarding drops the pending entries without writing them to disk.
            zip_discard(archive);
            return false;
        }
    }
    // The package is written here, so a full disk or an unwritable path may show up only in this
    // result.
    return zip_close(archive) == 0;
}

} // namespace docxfixture
