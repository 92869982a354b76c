// .xlsx worksheets: the workbook's small parts through pugixml; the worksheet and its shared strings, which can
// be large, without a tree, the worksheet in pieces on threads of their own while it is inflated.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <future>
#include <iterator>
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
/// The part is cut into pieces that other threads may scan: each piece but the first begins at the first "<row"
/// tag past its share of the part, found before any scanner can read those bytes. The archive is not used
/// elsewhere until the part is taken.
class InflatingPart : public XmlFeed {
public:
    static constexpr std::size_t kNone = std::size_t(-1);

    /// Cuts the part into pieces of some `pieceBytes` each, at most kMaxPieces of them.
    InflatingPart(zip_t* archive, const std::string& name, const QString& path, std::size_t pieceBytes) {
        PackagePart part(archive, name, path);
        m_size = part.size();
        // Left as allocated: the thread is the first to touch the buffer's pages.
        m_bytes = std::make_unique_for_overwrite<char[]>(m_size);
        m_starts.resize(std::clamp<std::size_t>(m_size / std::max<std::size_t>(pieceBytes, 1), 1, kMaxPieces) - 1);
        if (!part) {
            m_starts.assign(m_starts.size(), kNone);
            m_known = m_starts.size();
            return;
        }
        // Where no thread can be started, the part is read at the first wait.
        m_inflating = std::async(std::launch::async | std::launch::deferred, [this, part = std::move(part)]() mutable {
            try {
                part.read(m_bytes.get(), kStep, [this](std::size_t done) {
                    findStarts(done);
                    tell(done, nullptr);
                });
            } catch (...) {
                // Every thread waiting for bytes raises it; the starts not found yet are none.
                std::fill(m_starts.begin() + std::ptrdiff_t(m_known.load()), m_starts.end(), kNone);
                m_known.store(m_starts.size(), std::memory_order_release);
                tell(m_ready, std::current_exception());
            }
        });
    }

    char* data() { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    int pieces() const { return int(m_starts.size()) + 1; }
    std::size_t wait(std::size_t had) override { return waitBefore(had, 0); }
    /// As wait(), but with no more bytes than up to the start of `piece` and its '<' (once that start is
    /// found); returns `had` when those are there already.
    std::size_t waitBefore(std::size_t had, int piece) {
        if (m_inflating.valid() && m_inflating.wait_for(std::chrono::seconds(0)) == std::future_status::deferred) {
            m_inflating.wait();
        }
        std::unique_lock lock(m_mutex);
        const auto cap = [&] {
            return piece > 0 && std::size_t(piece) <= m_known && m_starts[size_t(piece - 1)] != kNone
                       ? m_starts[size_t(piece - 1)] + 1
                       : kNone;
        };
        m_arrived.wait(lock, [&] { return m_error || m_ready > had || m_ready == m_size || cap() <= had; });
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        return std::min(m_ready, std::max(cap(), had));
    }
    /// Where `piece` (from 1) begins, or kNone when it has no start; waits until that is known.
    std::size_t start(int piece) {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, [&] { return std::size_t(piece) <= m_known; });
        return knownStart(piece);
    }
    /// Where `piece` begins if that is known yet: kNone for no start, and for a start not found yet (which lies
    /// past every byte there).
    std::size_t knownStart(int piece) const {
        return std::size_t(piece) <= m_known.load(std::memory_order_acquire) ? m_starts[size_t(piece - 1)] : kNone;
    }
    /// The bytes, once all of them are read; raises the error of reading them.
    std::unique_ptr<char[]> take() {
        if (m_inflating.valid()) {
            m_inflating.get();
        }
        if (m_error) {
            std::rethrow_exception(m_error);
        }
        return std::move(m_bytes);
    }

private:
    static constexpr std::size_t kStep = 256 * 1024;
    static constexpr std::size_t kMaxPieces = 4;

    /// On the inflating thread, before the first `done` bytes are told: finds the starts those bytes hold.
    void findStarts(std::size_t done) {
        static constexpr std::string_view kRow = "<row";
        std::size_t decided = m_known;
        for (; decided < m_starts.size(); ++decided) {
            const std::size_t share = m_size / (m_starts.size() + 1) * (decided + 1);
            std::size_t at = std::max(m_searchFrom, share);
            // A start tag "<row" then a blank, '>' or '/', all of it within the bytes read.
            for (; at + kRow.size() < done; ++at) {
                const char after = m_bytes[at + kRow.size()];
                if (std::string_view(m_bytes.get() + at, kRow.size()) == kRow &&
                    (after == ' ' || after == '>' || after == '/' || after == '\t' || after == '\r' || after == '\n')) {
                    break;
                }
            }
            if (at + kRow.size() >= done && done < m_size) {
                m_searchFrom = at;
                break;
            }
            m_starts[decided] = at + kRow.size() < done ? at : kNone;
            m_searchFrom = at + 1;
        }
        m_known.store(decided, std::memory_order_release);
    }

    void tell(std::size_t ready, std::exception_ptr error) {
        {
            const std::lock_guard lock(m_mutex);
            m_ready = ready;
            m_error = std::move(error);
        }
        m_arrived.notify_all();
    }

    std::size_t m_size = 0;
    std::unique_ptr<char[]> m_bytes;
    std::vector<std::size_t> m_starts; ///< of the pieces after the first; the first m_known of them are known
    std::atomic<std::size_t> m_known = 0;
    std::size_t m_searchFrom = 0; ///< of the inflating thread: where the search for the next start goes on
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::size_t m_ready = 0; ///< guarded by m_mutex, as m_error
    std::exception_ptr m_error;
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

/// The UTF-8 text of a string item: its <t>, or the <t> of each run joined in `runs` (phonetic guides are not
/// shown, not read).
std::string_view itemUtf8(XmlScanner& xml, std::string& runs) {
    std::optional<std::string_view> plain;
    runs.clear();
    // Most items hold their text alone in a <t>: it is read at once, any other child as it comes.
    if (std::string_view text; xml.plainChild("t", text)) {
        plain = text;
    }
    eachChildElement(xml, [&](std::string_view name) {
        if (name == "t" && !plain) {
            plain = firstText(xml);
        } else if (name == "r") {
            runs += childText(xml, "t").value_or(std::string_view());
        } else {
            xml.skipElement();
        }
    });
    return plain ? *plain : std::string_view(runs);
}

QString itemText(XmlScanner& xml) {
    std::string runs;
    return fromUtf8(itemUtf8(xml, runs));
}

/// The shared-string table: the texts of its items one after the other in one string, and where each lies.
class SharedStrings {
public:
    /// Room for the texts of a table part of that many bytes: a UTF-8 text has no more UTF-16 units than bytes.
    void reserve(std::size_t bytes) { m_texts.reserve(qsizetype(bytes)); }
    /// Appends an item of that UTF-8 text.
    void append(std::string_view utf8) {
        const auto at = std::uint32_t(m_texts.size());
        // An ASCII text is widened in place; any other is decoded on its own.
        unsigned char bits = 0;
        for (const char c : utf8) {
            bits |= static_cast<unsigned char>(c);
        }
        if (bits < 0x80) {
            m_texts.append(QLatin1StringView(utf8.data(), qsizetype(utf8.size())));
        } else {
            m_texts.append(fromUtf8(utf8));
        }
        m_items.push_back({at, std::uint32_t(m_texts.size()) - at});
    }
    std::size_t size() const { return m_items.size(); }
    /// Sets `text` to the item's text, written over the text's own buffer.
    void setText(QString& text, std::size_t item) const {
        const auto [at, length] = m_items[item];
        text.resize(qsizetype(length));
        std::copy_n(m_texts.constData() + at, length, text.data());
    }

private:
    QString m_texts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_items; ///< where each item's text begins, its length
};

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

/// A row's cells among the cells kept.
struct Span {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The cells a scan of a worksheet keeps: those of each row in their order and the texts of the inline strings.
struct SheetCells {
    static constexpr int kNoRow = -1;

    /// Appends the cells of the rows after these.
    void append(SheetCells&& after) {
        const auto cellBase = std::uint32_t(cells.size());
        const auto inlineBase = std::uint32_t(inlines.size());
        cells.insert(cells.end(), after.cells.begin(), after.cells.end());
        for (auto cell = cells.begin() + cellBase; inlineBase > 0 && !after.inlines.empty() && cell != cells.end();
             ++cell) {
            cell->at += cell->kind == SheetCell::Inline ? inlineBase : 0;
        }
        std::move(after.inlines.begin(), after.inlines.end(), std::back_inserter(inlines));
        for (const auto& [number, span] : after.rows) {
            rows.emplace_back(number, Span{span.first + cellBase, span.count});
        }
        lastNumber = after.lastNumber;
    }

    std::vector<SheetCell> cells;
    std::vector<QString> inlines;
    std::vector<std::pair<int, Span>> rows; ///< in their order: the row's number and its cells
    int lastNumber = 0;                     ///< of the last row read; kNoRow where that is not known
};

/// The elements around the rows of a worksheet.
constexpr std::string_view kSheetData[] = {"worksheet", "sheetData"};

/// Reads rows of a worksheet's sheet data into cells; `scanned` is where the part's bytes begin.
class SheetScan {
public:
    static constexpr int kMaxRows = 1 << 20;

    SheetScan(SheetCells& into, const char* scanned, const QString& path)
        : m_into(into), m_scanned(scanned), m_path(path) {}

    /// Reads the children of the sheet data from the scanner's position on to its end tag, or to a position
    /// between two children where `stop(at)` says to stop; where it stopped (at the end tag, or at that
    /// position).
    template <typename Stop> char* readRows(XmlScanner& xml, Stop stop) {
        for (;;) {
            char* const at = xml.position();
            if (stop(at)) {
                return at;
            }
            const XmlScanner::Token token = xml.next();
            if (token == XmlScanner::Token::End) {
                return at;
            }
            if (token == XmlScanner::Token::Start && xml.name() == "row") {
                readRow(xml);
            } else if (token == XmlScanner::Token::Start) {
                xml.skipElement();
            }
        }
    }

private:
    void readRow(XmlScanner& xml) {
        const std::optional<std::string_view> number = xml.attribute("r");
        if (!number && m_into.lastNumber == SheetCells::kNoRow) {
            throw badWorkbook(m_path);
        }
        const int rowNumber = number ? int(leadingInteger(*number, kMaxRows + 1)) : m_into.lastNumber + 1;
        if (rowNumber < 1 || rowNumber > kMaxRows) {
            throw badWorkbook(m_path);
        }
        m_into.lastNumber = rowNumber;
        const size_t first = m_into.cells.size();
        int column = 0;
        eachChildElement(xml, [&](std::string_view child) {
            if (child == "c") {
                readCell(xml, column);
            } else {
                xml.skipElement();
            }
        });
        m_into.rows.emplace_back(rowNumber, Span{std::uint32_t(first), std::uint32_t(m_into.cells.size() - first)});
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
            cell = {column, SheetCell::Inline, std::uint32_t(m_into.inlines.size()), 0};
            m_into.inlines.push_back(inlineText.value_or(QString()));
        } else if (type == "b") {
            cell = {column, SheetCell::Boolean, value == "1", 0};
        } else {
            cell.kind = type.empty() || type == "n" ? SheetCell::Number : SheetCell::Other;
            if (!value.empty()) {
                cell.at = std::uint32_t(value.data() - m_scanned);
                cell.length = std::uint32_t(value.size());
            }
        }
        m_into.cells.push_back(cell);
    }

    SheetCells& m_into;
    const char* m_scanned;
    const QString& m_path;
};

/// The cells of a piece of the worksheet after the first, and where their reading stopped: at the start of a
/// later piece or at the end tag of the sheet data. None (`end` null) where the piece does not read as the rows
/// from its start.
struct PieceCells {
    SheetCells cells;
    char* end = nullptr;
};

/// Reads the piece of the part from its start, on a thread of its own, without writing to the part: a piece
/// that does not begin at a row, or whose texts would be decoded in place, is read by the scan before it.
PieceCells readPiece(InflatingPart& part, int piece, const std::atomic<bool>& cancelled, const QString& path) {
    PieceCells read;
    const std::size_t start = part.start(piece);
    if (start == InflatingPart::kNone || cancelled) {
        return read;
    }
    try {
        XmlScanner xml(part.data(), part.size(), &part);
        xml.resume(part.data() + start, kSheetData);
        xml.readOnly();
        read.cells.lastNumber = SheetCells::kNoRow;
        read.cells.cells.reserve(part.size() / std::size_t(part.pieces()) / 24);
        char* const end = SheetScan(read.cells, part.data(), path).readRows(xml, [&](char* at) {
            for (int later = piece + 1; later < part.pieces(); ++later) {
                if (part.knownStart(later) == std::size_t(at - part.data())) {
                    return true;
                }
            }
            return cancelled.load();
        });
        read.end = cancelled ? nullptr : end;
    } catch (...) {
        read = PieceCells();
    }
    return read;
}

/// The pieces of the worksheet after the first, each read on a thread of its own; the scan of the first piece
/// takes a piece's cells where it reaches the piece's start between two rows, as if it had read them itself, and
/// reads on in a piece it passes. As the feed of that scan it has no bytes from the start of the next piece on
/// before that piece is taken or passed, so that the scan never writes where a piece is read.
class SheetPieces : public XmlFeed {
public:
    SheetPieces(InflatingPart& part, const QString& path) : m_part(part), m_pieces(size_t(part.pieces())) {
        for (int piece = 1; piece < part.pieces(); ++piece) {
            Piece& read = m_pieces[size_t(piece)];
            read.cells = std::async(std::launch::async | std::launch::deferred, [&part, piece, &read, &path] {
                return readPiece(part, piece, read.cancelled, path);
            });
        }
    }
    ~SheetPieces() {
        for (Piece& piece : m_pieces) {
            piece.cancelled = true;
        }
    }
    SheetPieces(const SheetPieces&) = delete;
    SheetPieces& operator=(const SheetPieces&) = delete;

    std::size_t wait(std::size_t had) override {
        for (;;) {
            const std::size_t ready = m_part.waitBefore(had, m_next < m_part.pieces() ? m_next : 0);
            if (ready > had) {
                return ready;
            }
            pass(); // the scan reads on past the next piece's start
        }
    }

    /// At `at`, between two children of the sheet data: where the next piece begins there, appends its cells
    /// to `into` and moves the scan on to where they end, and so on from there.
    void reach(char* at, XmlScanner& xml, SheetCells& into) {
        for (auto offset = std::size_t(at - m_part.data()); m_next < m_part.pieces();) {
            const std::size_t start = m_part.knownStart(m_next);
            if (start == InflatingPart::kNone || offset < start) {
                return;
            }
            if (offset > start) {
                pass();
                continue;
            }
            PieceCells piece = m_pieces[size_t(m_next++)].cells.get();
            if (!piece.end) {
                return;
            }
            into.append(std::move(piece.cells));
            offset = std::size_t(piece.end - m_part.data());
            xml.resume(piece.end, kSheetData);
        }
    }

private:
    struct Piece {
        std::atomic<bool> cancelled = false;
        std::future<PieceCells> cells;
    };

    /// The next piece is not taken: its thread stops.
    void pass() {
        Piece& piece = m_pieces[size_t(m_next++)];
        piece.cancelled = true;
        piece.cells.get();
    }

    InflatingPart& m_part;
    std::vector<Piece> m_pieces; ///< by number from 1 (the first is the scan's own)
    int m_next = 1;              ///< the first piece neither taken nor passed
};

/// A worksheet read from its XML part in one scan, which keeps the cells of each row; the part's bytes hold
/// the values, decoded in place.
class XlsxSheet : public SheetReader {
public:
    /// Scans the worksheet part as it arrives, its pieces after the first on threads of their own, then takes it
    /// and the shared-string table from `shared`.
    XlsxSheet(InflatingPart& part, std::future<SharedStrings>& shared, const QString& path) {
        SheetCells read;
        if (part.size() > 0) {
            // A cell is written in some 24 bytes or more ("<c r="A1"><v>1</v></c>"): reserving that many cells
            // saves the copies of a growing table.
            read.cells.reserve(part.size() / 24);
            SheetPieces pieces(part, path);
            XmlScanner xml(part.data(), part.size(), &pieces);
            readRoot(xml, "worksheet", [&] {
                bool sheetData = false;
                eachChildElement(xml, [&](std::string_view name) {
                    if (name == "sheetData" && !sheetData) {
                        sheetData = true;
                        SheetScan(read, part.data(), path).readRows(xml, [&](char* at) {
                            pieces.reach(at, xml, read); // moves the scan on past the pieces it takes
                            return false;
                        });
                    } else {
                        xml.skipElement();
                    }
                });
            });
        }
        m_part = part.take();
        m_shared = shared.get();
        m_cells = std::move(read.cells);
        m_inline = std::move(read.inlines);
        for (const auto& [number, span] : read.rows) {
            if (int(m_rows.size()) < number) {
                m_rows.resize(size_t(number));
            }
            m_rows[size_t(number - 1)] = span;
        }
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
    static constexpr int kMaxColumns = 16384;

    QString valueText(const SheetCell& cell) const {
        QString text;
        setText(text, cell);
        return text;
    }
    /// Sets `text` to the cell's text, written over the text's buffer where the cell's kind allows.
    void setText(QString& text, const SheetCell& cell) const {
        switch (cell.kind) {
        case SheetCell::Shared:
            if (cell.at < m_shared.size()) {
                m_shared.setText(text, cell.at);
            } else if (!text.isNull()) {
                text = QString();
            }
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

    std::unique_ptr<char[]> m_part; ///< the worksheet's XML, its values decoded in place
    SharedStrings m_shared;
    std::vector<QString> m_inline; ///< the texts of the inline-string cells
    std::vector<SheetCell> m_cells;
    std::vector<Span> m_rows; ///< by row number; empty for rows the part leaves out
};

/// The shared-string table; empty when the package has none.
SharedStrings sharedStrings(zip_t* archive, const QString& path) {
    std::string bytes = readPart(archive, "xl/sharedStrings.xml", path);
    SharedStrings shared;
    if (bytes.empty()) {
        return shared;
    }
    shared.reserve(bytes.size());
    std::string runs;
    XmlScanner xml(bytes.data(), bytes.size());
    readRoot(xml, "sst", [&] {
        eachChildElement(xml, [&](std::string_view name) {
            if (name == "si") {
                shared.append(itemUtf8(xml, runs));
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
    return openXlsxSheet(path, sheet, 4u * 1024 * 1024);
}

std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet, std::size_t pieceBytes) {
    const Zip archive = openArchive(path);
    const std::string part = sheetPart(archive.get(), sheet, path);
    if (part.empty()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    // The shared strings are read on a second thread while this one reads the worksheet, through a handle of
    // their own (a zip_t is not safe to share); where no thread can be started they are read at get(). The
    // future's destructor waits for the thread, also when the worksheet raises.
    std::future<SharedStrings> shared = std::async(std::launch::async | std::launch::deferred,
                                                   [&path] { return sharedStrings(openArchive(path).get(), path); });
    try {
        InflatingPart bytes(archive.get(), part, path, pieceBytes);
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
