// A worksheet part inflated on one thread while its pieces are scanned on others.
#include "platform/office/XlsxSheetScan.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/office/CellText.h"
#include "platform/office/XlsxElements.h"
#include "platform/office/XlsxPackage.h"
#include "platform/office/XmlScanner.h"

namespace mavu::office::xlsx {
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

/// The elements around the rows of a worksheet.
constexpr std::string_view kSheetData[] = {"worksheet", "sheetData"};

/// Reads rows of a worksheet's sheet data into cells; `scanned` is where the part's bytes begin.
class SheetScan {
public:
    static constexpr int kMaxRows = 1 << 20;

    static constexpr int kMaxColumns = 16384;

    SheetScan(SheetCells& into, const char* scanned, const QString& path, const QString& sheet)
        : m_into(into), m_scanned(scanned), m_path(path), m_sheet(sheet) {}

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
                readCell(xml, rowNumber, column);
            } else {
                xml.skipElement();
            }
        });
        m_into.rows.emplace_back(rowNumber, Span{std::uint32_t(first), std::uint32_t(m_into.cells.size() - first)});
    }

    /// Keeps the cell element just started; `column` is the column of the row's cell before it.
    void readCell(XmlScanner& xml, int row, int& column) {
        if (const std::optional<std::string_view> reference = xml.attribute("r")) {
            column = columnOf(*reference);
            if (column == 0) {
                throw badWorkbook(m_path, QStringLiteral("工作表[") + m_sheet + QStringLiteral("]的单元格引用[") +
                                              fromUtf8(*reference) + QStringLiteral("]无效"));
            }
        } else {
            ++column;
        }
        if (column > kMaxColumns) {
            throw badWorkbook(m_path, QStringLiteral("工作表[") + m_sheet + QStringLiteral("]的单元格[") +
                                          cellReference(row, column) + QStringLiteral("]超出XFD列"));
        }
        const std::string_view type = xml.attribute("t").value_or(std::string_view());
        const long long format = leadingInteger(xml.attribute("s").value_or(std::string_view()), 0xFFFF);
        const auto style = std::uint16_t(format < 0 ? 0xFFFF : format);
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
        SheetCell cell{column, SheetCell::Other, style, 0, 0};
        if (type == "s") {
            // The table is not read yet: the sheet checks the index against it.
            const long long index = isIndex(value) ? leadingInteger(value, SheetCell::kNoIndex) : SheetCell::kNoIndex;
            cell = {column, SheetCell::Shared, style, std::uint32_t(index), 0};
        } else if (type == "inlineStr") {
            cell = {column, SheetCell::Inline, style, std::uint32_t(m_into.inlines.size()), 0};
            m_into.inlines.push_back(inlineText.value_or(QString()));
        } else if (type == "b") {
            cell = {column, SheetCell::Boolean, style, value == "1", 0};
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
    const QString& m_sheet;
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
PieceCells readPiece(InflatingPart& part, int piece, const std::atomic<bool>& cancelled, const QString& path,
                     const QString& sheet) {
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
        char* const end = SheetScan(read.cells, part.data(), path, sheet).readRows(xml, [&](char* at) {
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
    SheetPieces(InflatingPart& part, const QString& path, const QString& sheet)
        : m_part(part), m_pieces(size_t(part.pieces())) {
        for (int piece = 1; piece < part.pieces(); ++piece) {
            Piece& read = m_pieces[size_t(piece)];
            read.cells = std::async(std::launch::async | std::launch::deferred, [&part, piece, &read, &path, &sheet] {
                return readPiece(part, piece, read.cancelled, path, sheet);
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

} // namespace

void SheetCells::append(SheetCells&& after) {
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

ScannedSheet scanWorksheet(zip_t* archive, const std::string& name, const QString& path, const QString& sheet,
                           std::size_t pieceBytes) {
    InflatingPart part(archive, name, path, pieceBytes);
    ScannedSheet scanned;
    SheetCells& read = scanned.cells;
    if (part.size() > 0) {
        // A cell is written in some 24 bytes or more ("<c r="A1"><v>1</v></c>"): reserving that many cells saves
        // the copies of a growing table.
        read.cells.reserve(part.size() / 24);
        SheetPieces pieces(part, path, sheet);
        XmlScanner xml(part.data(), part.size(), &pieces);
        readRoot(xml, "worksheet", [&] {
            bool sheetData = false;
            eachChildElement(xml, [&](std::string_view element) {
                if (element == "sheetData" && !sheetData) {
                    sheetData = true;
                    SheetScan(read, part.data(), path, sheet).readRows(xml, [&](char* at) {
                        pieces.reach(at, xml, read); // moves the scan on past the pieces it takes
                        return false;
                    });
                } else {
                    xml.skipElement();
                }
            });
        });
    }
    scanned.part = part.take();
    return scanned;
}

} // namespace mavu::office::xlsx
