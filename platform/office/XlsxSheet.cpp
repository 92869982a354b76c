// .xlsx worksheets: the workbook's small parts through pugixml, the worksheet and its shared strings, which can
// be large, in one scan each without a tree.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReaders.h"
#include "platform/office/XlsxPackage.h"
#include "platform/office/XmlScanner.h"

namespace mavu::office {
namespace {

/// A part inflated on a thread of its own while this one scans it: the scanner reads its bytes as they arrive.
/// The archive is not used elsewhere until the part is taken.
class InflatingPart : public XmlFeed {
public:
    InflatingPart(zip_t* archive, const std::string& name, const QString& path) {
        PackagePart part(archive, name, path);
        m_size = part.size();
        // Left as allocated: the thread is the first to touch the buffer's pages.
        m_bytes = std::make_unique_for_overwrite<char[]>(m_size);
        if (!part) {
            return;
        }
        // Where no thread can be started, the part is read at the first wait.
        m_inflating = std::async(std::launch::async | std::launch::deferred, [this, part = std::move(part)]() mutable {
            try {
                part.read(m_bytes.get(), kStep, [this](std::size_t done) { tell(done, false); });
            } catch (...) {
                tell(m_ready, true);
                throw;
            }
        });
    }

    char* data() { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    std::size_t wait(std::size_t had) override {
        if (m_inflating.valid() && m_inflating.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) {
            m_inflating.wait();
        }
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, [&] { return m_failed || m_ready > had || m_ready == m_size; });
        if (m_failed) {
            lock.unlock();
            m_inflating.get();
        }
        return m_ready;
    }
    /// The bytes, once all of them are read; raises the error of reading them.
    std::unique_ptr<char[]> take() {
        if (m_inflating.valid()) {
            m_inflating.get();
        }
        return std::move(m_bytes);
    }

private:
    static constexpr std::size_t kStep = 256 * 1024;

    void tell(std::size_t ready, bool failed) {
        {
            const std::lock_guard lock(m_mutex);
            m_ready = ready;
            m_failed = failed;
        }
        m_arrived.notify_all();
    }

    std::size_t m_size = 0;
    std::unique_ptr<char[]> m_bytes;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::size_t m_ready = 0; ///< guarded by m_mutex, as m_failed
    bool m_failed = false;
    std::future<void> m_inflating; ///< last: its thread ends before the members it uses
};

pugi::xml_document parsePart(zip_t* archive, const std::string& name, const QString& path) {
    const std::string bytes = readPart(archive, name, path);
    pugi::xml_document document;
    if (!bytes.empty() && !document.load_buffer(bytes.data(), bytes.size())) {
        throw badWorkbook(path);
    }
    return document;
}

/// Reads the children of the element just started to its end: `element` is called at each child's start and
/// reads that child to its end (or skips it), `text` takes each text.
template <typename Element, typename Text> void eachChild(XmlScanner& xml, Element element, Text text) {
    for (XmlScanner::Token token; (token = xml.next()) != XmlScanner::Token::End;) {
        if (token == XmlScanner::Token::Start) {
            element(xml.name());
        } else if (token == XmlScanner::Token::Text) {
            text(xml.text());
        }
    }
}

template <typename Element> void eachChildElement(XmlScanner& xml, Element element) {
    eachChild(xml, element, [](std::string_view) {});
}

/// Reads the document's first root element of that name with `read`.
template <typename Read> void readRoot(XmlScanner& xml, std::string_view name, Read read) {
    bool found = false;
    for (XmlScanner::Token token; (token = xml.next()) != XmlScanner::Token::Done;) {
        if (token != XmlScanner::Token::Start) {
            continue;
        }
        if (!found && xml.name() == name) {
            found = true;
            read();
        } else {
            xml.skipElement();
        }
    }
}

/// The element's text: its first text among its children, as a tree's element text is.
std::string_view firstText(XmlScanner& xml) {
    if (std::string_view plain; xml.plainContent(plain)) {
        return plain;
    }
    std::optional<std::string_view> first;
    eachChild(
        xml, [&xml](std::string_view) { xml.skipElement(); },
        [&first](std::string_view text) { first = first.value_or(text); });
    return first.value_or(std::string_view());
}

/// The text of the element's first child of that name; none when it has no such child.
std::optional<std::string_view> childText(XmlScanner& xml, std::string_view child) {
    std::optional<std::string_view> text;
    eachChildElement(xml, [&](std::string_view name) {
        if (name == child && !text) {
            text = firstText(xml);
        } else {
            xml.skipElement();
        }
    });
    return text;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// The text of a string item: its <t>, or the <t> of each run (phonetic guides are not shown, not read).
QString itemText(XmlScanner& xml) {
    std::optional<std::string_view> plain;
    std::string runs;
    eachChildElement(xml, [&](std::string_view name) {
        if (name == "t" && !plain) {
            plain = firstText(xml);
        } else if (name == "r") {
            runs += childText(xml, "t").value_or(std::string_view());
        } else {
            xml.skipElement();
        }
    });
    return fromUtf8(plain ? *plain : std::string_view(runs));
}

/// The 1-based column of a cell reference ("AB12" gives 28); 0 when it has no letters.
int columnOf(std::string_view reference) {
    int column = 0;
    for (size_t i = 0; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && column < 1 << 20; ++i) {
        column = column * 26 + (reference[i] - 'A' + 1);
    }
    return column;
}

/// The number at the start of a value as strtol reads it, after blanks and a sign; 0 without digits, and
/// `limit` (or its negative) for one beyond it.
long long leadingInteger(std::string_view text, long long limit) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    i += i < text.size() && (text[i] == '-' || text[i] == '+') ? 1 : 0;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + (text[i] - '0'), limit);
    }
    return negative ? -value : value;
}

/// True when a stored number is written as its shortest 15-digit text already: a plain decimal without an
/// exponent, leading or trailing zeros, of at most 15 significant digits and not below 0.0001 (which that
/// text writes with an exponent).
bool isShortestNumber(std::string_view v) {
    const auto digitsFrom = [v](size_t i) {
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
            ++i;
        }
        return i;
    };
    const size_t whole = !v.empty() && v[0] == '-' ? 1 : 0;
    const size_t point = digitsFrom(whole);
    const bool zero = point - whole == 1 && v[whole] == '0';
    if (point == whole || (point - whole > 1 && v[whole] == '0')) {
        return false;
    }
    if (point == v.size()) {
        return point - whole <= 15;
    }
    const size_t fraction = point + 1;
    if (v[point] != '.' || digitsFrom(fraction) != v.size() || fraction == v.size() || v.back() == '0') {
        return false;
    }
    if (!zero) {
        return v.size() - whole - 1 <= 15;
    }
    const size_t zeros = v.find_first_not_of('0', fraction) - fraction;
    return zeros <= 3 && v.size() - fraction - zeros <= 15;
}

/// Sets `text` to a number cell's text: its value as it is written when that is its shortest text (over the
/// string's own buffer, which then needs no allocation), else the shortest text of the number it reads as, or
/// the value as it stands when it is no number.
void setNumberText(QString& text, std::string_view value) {
    if (isShortestNumber(value)) {
        text.resize(qsizetype(value.size()));
        QChar* out = text.data();
        for (const char c : value) {
            *out++ = QLatin1Char(c);
        }
        return;
    }
    text = fromUtf8(value);
    bool number = false;
    const double parsed = text.toDouble(&number);
    if (number) {
        text = QString::number(parsed, 'g', 15);
    }
}

/// A cell as the scan of its worksheet found it; its text is made when it is read.
struct SheetCell {
    enum Kind : std::uint8_t { Number, Shared, Inline, Boolean, Other };
    int column;
    Kind kind;
    /// Number and Other: where the value's bytes lie in the part. Shared and Inline: the string's index
    /// (Shared: none past the table). Boolean: the value (0 or 1).
    std::uint32_t at;
    std::uint32_t length;
};

/// A worksheet read from its XML part in one scan, which keeps the cells of each row; the part's bytes hold
/// the values, decoded in place.
class XlsxSheet : public SheetReader {
public:
    /// Scans the worksheet part as it arrives, then takes it and the shared-string table from `shared`.
    XlsxSheet(InflatingPart& part, std::future<std::vector<QString>>& shared, const QString& path) {
        if (part.size() > 0) {
            m_scanned = part.data();
            // A cell is written in some 24 bytes or more ("<c r="A1"><v>1</v></c>"): reserving that many cells
            // saves the copies of a growing table.
            m_cells.reserve(part.size() / 24);
            XmlScanner xml(part.data(), part.size(), &part);
            readRoot(xml, "worksheet", [&] {
                bool read = false;
                eachChildElement(xml, [&](std::string_view name) {
                    if (name == "sheetData" && !read) {
                        read = true;
                        readSheetData(xml, path);
                    } else {
                        xml.skipElement();
                    }
                });
            });
        }
        m_part = part.take();
        m_shared = shared.get();
        while (!m_rows.empty() && !hasText(m_rows.back())) {
            m_rows.pop_back();
        }
    }

    int lastRow() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override {
        QString text;
        eachCell(row, column, [this, &text, column](const SheetCell& cell) {
            if (cell.column == column) {
                text = valueText(cell);
            }
        });
        return text;
    }
    void readRow(int row, int columns, std::vector<QString>& cells) const override {
        // The texts of the row before are written over, so that a number's text needs no allocation of its own.
        cells.resize(size_t(std::max(columns, 0)));
        int next = 1; ///< the first column not written or cleared yet
        const auto clearTo = [&cells, &next](int column) {
            for (; next < column; ++next) {
                if (QString& text = cells[size_t(next - 1)]; !text.isNull()) {
                    text = QString();
                }
            }
        };
        eachCell(row, columns, [&](const SheetCell& cell) {
            clearTo(cell.column);
            next = std::max(next, cell.column + 1);
            setText(cells[size_t(cell.column - 1)], cell);
        });
        clearTo(columns + 1);
    }

private:
    static constexpr int kMaxRows = 1 << 20;
    static constexpr int kMaxColumns = 16384;

    /// A row's cells in m_cells.
    struct Span {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void readSheetData(XmlScanner& xml, const QString& path) {
        int rowNumber = 0;
        eachChildElement(xml, [&](std::string_view name) {
            if (name != "row") {
                xml.skipElement();
                return;
            }
            const std::optional<std::string_view> number = xml.attribute("r");
            rowNumber = number ? int(leadingInteger(*number, kMaxRows + 1)) : rowNumber + 1;
            if (rowNumber < 1 || rowNumber > kMaxRows) {
                throw badWorkbook(path);
            }
            if (int(m_rows.size()) < rowNumber) {
                m_rows.resize(size_t(rowNumber));
            }
            const size_t first = m_cells.size();
            int column = 0;
            eachChildElement(xml, [&](std::string_view child) {
                if (child == "c") {
                    readCell(xml, column);
                } else {
                    xml.skipElement();
                }
            });
            m_rows[size_t(rowNumber - 1)] = Span{std::uint32_t(first), std::uint32_t(m_cells.size() - first)};
        });
    }

    /// Keeps the cell element just started; `column` is the column of the row's cell before it.
    void readCell(XmlScanner& xml, int& column) {
        const int named = columnOf(xml.attribute("r").value_or(std::string_view()));
        column = named > 0 ? named : column + 1;
        const std::string_view type = xml.attribute("t").value_or(std::string_view());
        std::string_view value;
        std::optional<QString> inlineText;
        // Most cells hold their value alone in a <v>: it is read at once, any other child as it comes.
        xml.plainChild("v", value);
        eachChildElement(xml, [&](std::string_view name) {
            if (name == "v") {
                value = firstText(xml);
            } else if (name == "is") {
                inlineText = itemText(xml);
            } else {
                xml.skipElement();
            }
        });
        SheetCell cell{column, SheetCell::Other, 0, 0};
        if (type == "s") {
            // The table is not read yet: a negative index is kept as one past any table.
            const std::uint32_t past = std::numeric_limits<std::uint32_t>::max();
            const long long index = leadingInteger(value, past);
            cell = {column, SheetCell::Shared, index < 0 ? past : std::uint32_t(index), 0};
        } else if (type == "inlineStr") {
            cell = {column, SheetCell::Inline, std::uint32_t(m_inline.size()), 0};
            m_inline.push_back(inlineText.value_or(QString()));
        } else if (type == "b") {
            cell = {column, SheetCell::Boolean, value == "1", 0};
        } else {
            cell.kind = type.empty() || type == "n" ? SheetCell::Number : SheetCell::Other;
            if (!value.empty()) {
                cell.at = std::uint32_t(value.data() - m_scanned);
                cell.length = std::uint32_t(value.size());
            }
        }
        m_cells.push_back(cell);
    }

    QString valueText(const SheetCell& cell) const {
        QString text;
        setText(text, cell);
        return text;
    }
    /// Sets `text` to the cell's text, written over the text's buffer where the cell's kind allows.
    void setText(QString& text, const SheetCell& cell) const {
        switch (cell.kind) {
        case SheetCell::Shared:
            text = cell.at < m_shared.size() ? m_shared[cell.at] : QString();
            return;
        case SheetCell::Inline:
            text = m_inline[cell.at];
            return;
        case SheetCell::Boolean:
            text = cell.at ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            return;
        case SheetCell::Number:
            setNumberText(text, bytesOf(cell));
            return;
        default:
            text = fromUtf8(bytesOf(cell));
        }
    }
    /// The bytes of a Number or Other cell's value.
    std::string_view bytesOf(const SheetCell& cell) const {
        return std::string_view(m_part.get() + cell.at, cell.length);
    }

    /// Calls `take` with every cell of the row up to column `last`.
    template <typename Take> void eachCell(int row, int last, Take take) const {
        if (row < 1 || row > int(m_rows.size())) {
            return;
        }
        const Span span = m_rows[size_t(row - 1)];
        for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
            const SheetCell& cell = m_cells[i];
            if (cell.column <= last && cell.column <= kMaxColumns) {
                take(cell);
            }
        }
    }
    bool hasText(const Span& span) const {
        for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
            if (!valueText(m_cells[i]).isEmpty()) {
                return true;
            }
        }
        return false;
    }

    const char* m_scanned = nullptr; ///< the part's bytes while they are scanned
    std::unique_ptr<char[]> m_part;  ///< the worksheet's XML, its values decoded in place
    std::vector<QString> m_shared;
    std::vector<QString> m_inline; ///< the texts of the inline-string cells
    std::vector<SheetCell> m_cells;
    std::vector<Span> m_rows; ///< by row number; empty for rows the part leaves out
};

/// The shared-string table; empty when the package has none.
std::vector<QString> sharedStrings(zip_t* archive, const QString& path) {
    std::string bytes = readPart(archive, "xl/sharedStrings.xml", path);
    std::vector<QString> shared;
    if (bytes.empty()) {
        return shared;
    }
    XmlScanner xml(bytes.data(), bytes.size());
    readRoot(xml, "sst", [&] {
        eachChildElement(xml, [&](std::string_view name) {
            if (name == "si") {
                shared.push_back(itemText(xml));
            } else {
                xml.skipElement();
            }
        });
    });
    return shared;
}

/// The worksheet part of the named sheet, or of the active one for an empty name; "" when there is none.
std::string sheetPart(zip_t* archive, const QString& sheet, const QString& path) {
    const pugi::xml_document workbook = parsePart(archive, "xl/workbook.xml", path);
    const pugi::xml_node root = workbook.child("workbook");
    if (!root) {
        throw badWorkbook(path);
    }
    const int active = root.child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    std::string id;
    int index = 0;
    for (const pugi::xml_node& node : root.child("sheets").children("sheet")) {
        if (sheet.isEmpty() ? index == active : QString::fromUtf8(node.attribute("name").value()) == sheet) {
            id = node.attribute("r:id").value();
            break;
        }
        ++index;
    }
    if (id.empty()) {
        return std::string();
    }
    const pugi::xml_document rels = parsePart(archive, "xl/_rels/workbook.xml.rels", path);
    for (const pugi::xml_node& rel : rels.child("Relationships").children("Relationship")) {
        if (id == rel.attribute("Id").value()) {
            const std::string target = rel.attribute("Target").value();
            return target.rfind("/xl/", 0) == 0 ? target.substr(1) : "xl/" + target;
        }
    }
    return std::string();
}

} // namespace

QStringList xlsxSheetNames(const QString& path) {
    const Zip archive = openArchive(path);
    const pugi::xml_document workbook = parsePart(archive.get(), "xl/workbook.xml", path);
    QStringList names;
    for (const pugi::xml_node& node : workbook.child("workbook").child("sheets").children("sheet")) {
        names.append(QString::fromUtf8(node.attribute("name").value()));
    }
    return names;
}

std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet) {
    const Zip archive = openArchive(path);
    const std::string part = sheetPart(archive.get(), sheet, path);
    if (part.empty()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    // The shared strings are read on a second thread while this one reads the worksheet, through a handle of
    // their own (a zip_t is not safe to share); where no thread can be started they are read at get(). The
    // future's destructor waits for the thread, also when the worksheet raises.
    std::future<std::vector<QString>> shared = std::async(
        std::launch::async | std::launch::deferred, [&path] { return sharedStrings(openArchive(path).get(), path); });
    try {
        InflatingPart bytes(archive.get(), part, path);
        return std::make_unique<XlsxSheet>(bytes, shared, path);
    } catch (const XmlSyntaxError&) {
        throw badWorkbook(path);
    }
}

bool isXlsx(const QString& path) {
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

std::unique_ptr<SheetReader> openSheet(const QString& path, const QString& sheet) {
    return isXlsx(path) ? openXlsxSheet(path, sheet) : openXlsSheet(path, sheet);
}

QStringList sheetNames(const QString& path) {
    return isXlsx(path) ? xlsxSheetNames(path) : xlsSheetNames(path);
}

} // namespace mavu::office
