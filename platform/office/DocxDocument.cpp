/*
 * Loads the main XML part of a .docx into a pugixml tree, changes form fields in that tree, and
 * builds a new package from it on saving. Field changes go through fieldsNamed, which finds the
 * sibling nodes that begin, separate and end a field, and the edits then insert or remove nodes
 * between those marks. The other parts are not held in memory: SaveAs opens the original package
 * again and copies them, so that file must still be at the path given to the constructor. pugixml
 * resolves no namespaces, so elements are found only when they are written with the prefix "w:".
 */
#include "platform/office/DocxDocument.h"

#include <zip.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include <QFile>

#include "platform/base/MavuError.h"

namespace mavu::office {

namespace {

constexpr const char* kMainPart = "word/document.xml";
/// A main part larger than this is refused rather than read.
constexpr zip_uint64_t kMaxPartBytes = 64u * 1024 * 1024;

// Closes an archive without writing anything back, which suits packages opened only to be read.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

QString zipReason(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is copied into a QString before
    // zip_error_fini releases it.
    const QString reason = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return reason;
}

Archive openPackage(const QString& path) {
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!archive) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不是Word文档(.docx):") + zipReason(code));
    }
    return archive;
}

std::string readMainPart(zip_t* archive, const QString& path) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size counts only when its flag is set in stat.valid. It is checked before the buffer is
    // allocated, because it comes from the file itself; a part of exactly 64 MiB still passes.
    if (zip_stat(archive, kMainPart, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxPartBytes) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]没有Word文档的正文"));
    }
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen(archive, kMainPart, 0);
    const zip_int64_t read = file ? zip_fread(file, bytes.data(), stat.size) : -1;
    if (file) {
        zip_fclose(file);
    }
    // A part that would not open gives -1 and a damaged one gives an error or a short count, so
    // one comparison covers them all.
    if (read != zip_int64_t(stat.size)) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]的正文无法读取"));
    }
    return bytes;
}

/// The name of a form field begun by this w:fldChar, "" for any other.
QString fieldName(const pugi::xml_node& fldChar) {
    if (std::string_view(fldChar.attribute("w:fldCharType").value()) != "begin") {
        return {};
    }
    return QString::fromUtf8(fldChar.child("w:ffData").child("w:name").attribute("w:val").value());
}

/// The fldChar of the run, if any, and its type.
std::string_view charType(const pugi::xml_node& run) {
    return run.child("w:fldChar").attribute("w:fldCharType").value();
}

/// One form field: its runs from the one that begins it to the one that ends it, among one parent's children.
struct FieldRuns {
    pugi::xml_node begin;
    pugi::xml_node separate; ///< empty when the field has no result part
    pugi::xml_node end;
};

// Collects every complete field of that name. Only siblings of the beginning run are searched, so
// a field whose end lies under another parent, such as a later paragraph, is not among the
// results.
std::vector<FieldRuns> fieldsNamed(const pugi::xml_document& doc, const QString& name) {
    std::vector<FieldRuns> found;
    for (const pugi::xpath_node& hit : doc.select_nodes("//w:fldChar[@w:fldCharType='begin']")) {
        if (fieldName(hit.node()) != name) {
            continue;
        }
        FieldRuns field{hit.node().parent(), {}, {}};
        int depth = 0;
        // depth counts fields nested inside this one. For begin A, begin B, separate B, end B, end
        // A, the inner begin raises depth to 1, so B's separate is passed over and B's end only
        // lowers depth to 0; the next end then closes A.
        for (pugi::xml_node run = field.begin.next_sibling(); run; run = run.next_sibling()) {
            const std::string_view type = charType(run);
            if (type == "begin") {
                ++depth;
            } else if (type == "separate" && depth == 0) {
                field.separate = run;
            } else if (type == "end" && depth-- == 0) {
                field.end = run;
                break;
            }
        }
        if (field.end) {
            found.push_back(field);
        }
    }
    return found;
}

// Appends the value to a run, with a w:br between lines: "a\nb" becomes w:t "a", w:br, w:t "b". An
// empty value still gives one empty w:t. The xml:space attribute keeps blanks at the ends of a
// line.
void appendText(pugi::xml_node run, const QString& value) {
    const QStringList lines = value.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            run.append_child("w:br");
        }
        pugi::xml_node text = run.append_child("w:t");
        text.append_attribute("xml:space") = "preserve";
        text.text() = lines.at(i).toUtf8().constData();
    }
}

// Joins the w:t elements at any depth below the node, so text inside wrappers such as hyperlinks
// is included. Line breaks and tabs are elements of their own and add nothing.
QString nodeText(const pugi::xml_node& node) {
    QString text;
    for (const pugi::xpath_node& hit : node.select_nodes(".//w:t")) {
        text += QString::fromUtf8(hit.node().text().get());
    }
    return text;
}

TDocxBlock paragraphBlock(const pugi::xml_node& paragraph) {
    TDocxBlock block;
    block.text = nodeText(paragraph);
    const std::string_view jc = paragraph.child("w:pPr").child("w:jc").attribute("w:val").value();
    block.centered = jc == "center";
    block.bold = bool(paragraph.child("w:r").child("w:rPr").child("w:b"));
    return block;
}

// Rows may differ in length, since each holds just the w:tc elements found in it; a cell of two
// paragraphs "a" and "b" becomes "a\nb".
TDocxBlock tableBlock(const pugi::xml_node& table) {
    TDocxBlock block;
    block.table = true;
    for (const pugi::xml_node& row : table.children("w:tr")) {
        QStringList cells;
        for (const pugi::xml_node& cell : row.children("w:tc")) {
            QStringList paragraphs;
            for (const pugi::xml_node& paragraph : cell.children("w:p")) {
                paragraphs.append(nodeText(paragraph));
            }
            cells.append(paragraphs.join(u'\n'));
        }
        block.rows.append(cells);
    }
    return block;
}

} // namespace

struct TDocxDocument::Data {
    QString path;
    pugi::xml_document xml;
};

TDocxDocument::TDocxDocument(const QString& path) : d(std::make_unique<Data>()) {
    d->path = path;
    const Archive archive = openPackage(path);
    const std::string bytes = readMainPart(archive.get(), path);
    // parse_ws_pcdata keeps text made only of blanks, which pugixml drops by default; without it a
    // w:t holding a single space would lose it on saving. load_buffer makes its own copy, so bytes
    // may go out of scope afterwards.
    const pugi::xml_parse_result parsed =
        d->xml.load_buffer(bytes.data(), bytes.size(), pugi::parse_full | pugi::parse_ws_pcdata);
    if (!parsed) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]的正文不是有效的XML:") +
                        QString::fromUtf8(parsed.description()));
    }
}

TDocxDocument::~TDocxDocument() = default;

QStringList TDocxDocument::FormFieldNames() const {
    QStringList names;
    for (const pugi::xpath_node& hit : d->xml.select_nodes("//w:fldChar[@w:fldCharType='begin']")) {
        const QString name = fieldName(hit.node());
        if (!name.isEmpty()) {
            names.append(name);
        }
    }
    return names;
}

bool TDocxDocument::SetFieldResult(const QString& name, const QString& value) {
    const std::vector<FieldRuns> fields = fieldsNamed(d->xml, name);
    for (const FieldRuns& field : fields) {
        pugi::xml_node parent = field.begin.parent();
        pugi::xml_node separate = field.separate;
        // A field without a result part first gets a separating run just before its end, so the
        // steps below can treat both forms alike.
        if (!separate) {
            separate = parent.insert_child_before("w:r", field.end);
            separate.append_child("w:fldChar").append_attribute("w:fldCharType") = "separate";
        }
        // The result keeps the look of the first run it had, else that of the field's own run.
        pugi::xml_node look = separate.next_sibling("w:r");
        if (look == field.end || !look.child("w:rPr")) {
            look = field.begin;
        }
        // The new run goes in before the old result is removed, because look may be one of the old
        // runs and its w:rPr has to be copied first. The new run then marks where removal stops:
        // everything between separate and result goes.
        pugi::xml_node result = parent.insert_child_before("w:r", field.end);
        if (const pugi::xml_node rPr = look.child("w:rPr")) {
            result.append_copy(rPr);
        }
        appendText(result, value);
        while (separate.next_sibling() != result) {
            parent.remove_child(separate.next_sibling());
        }
    }
    return !fields.empty();
}

bool TDocxDocument::DeleteField(const QString& name) {
    const std::vector<FieldRuns> fields = fieldsNamed(d->xml, name);
    for (const FieldRuns& field : fields) {
        pugi::xml_node parent = field.begin.parent();
        // Read before the loop, since field.end is itself removed. It is null when the field ends
        // its parent, and the loop then runs to the last sibling.
        const pugi::xml_node after = field.end.next_sibling();
        for (pugi::xml_node run = field.begin; run && run != after;) {
            // The next sibling is taken first, because a removed node can no longer lead to it.
            const pugi::xml_node next = run.next_sibling();
            parent.remove_child(run);
            run = next;
        }
    }
    return !fields.empty();
}

// Copies the package entry by entry in its old order, with the edited XML in place of the main
// part. libzip reads the sources only in zip_close, so both writer.bytes and the source archive
// must stay alive until then.
void TDocxDocument::SaveAs(const QString& path) const {
    const Archive source = openPackage(d->path);
    int code = 0;
    zip_t* target = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!target) {
        throw MavuError(QStringLiteral("无法创建文件[") + path + QStringLiteral("]:") + zipReason(code));
    }
    struct Writer : pugi::xml_writer {
        std::string bytes;
        void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
    } writer;
    // format_raw adds no indentation or line breaks, which would otherwise become extra whitespace
    // in the document.
    d->xml.save(writer, "", pugi::format_raw);
    // Takes the reason before zip_discard frees the archive that holds it. Discarding drops the
    // pending entries without writing them to the target path.
    const auto fail = [target, &path]() {
        const QString reason = QString::fromUtf8(zip_strerror(target));
        zip_discard(target);
        return MavuError(QStringLiteral("无法写入文件[") + path + QStringLiteral("]:") + reason);
    };
    const zip_int64_t count = zip_get_num_entries(source.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(source.get(), zip_uint64_t(i), 0);
        if (!name) {
            throw fail();
        }
        zip_source_t* part = std::string_view(name) == kMainPart
                                 ? zip_source_buffer(target, writer.bytes.data(), writer.bytes.size(), 0)
                                 : zip_source_zip(target, source.get(), zip_uint64_t(i), 0, 0, -1);
        // A successful zip_file_add takes over the source; after a failure it still belongs to
        // this function and has to be freed here.
        if (!part || zip_file_add(target, name, part, ZIP_FL_ENC_UTF_8) < 0) {
            if (part) {
                zip_source_free(part);
            }
            throw fail();
        }
    }
    if (zip_close(target) != 0) {
        throw fail();
    }
}

// Looks at direct children of the body only; those other than w:p and w:tbl, such as section
// properties, are left out.
QList<TDocxBlock> TDocxDocument::Blocks() const {
    QList<TDocxBlock> blocks;
    for (const pugi::xml_node& node : d->xml.child("w:document").child("w:body").children()) {
        const std::string_view name = node.name();
        if (name == "w:p") {
            blocks.append(paragraphBlock(node));
        } else if (name == "w:tbl") {
            blocks.append(tableBlock(node));
        }
    }
    return blocks;
}

} // namespace mavu::office
