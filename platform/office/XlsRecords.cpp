// BIFF8 and BIFF5 records read with every length checked against the record that holds it.
#include "platform/office/XlsRecords.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include <QStringDecoder>

#include "platform/base/Gbk.h"

namespace mavu::office::xls {
namespace {

enum RecordType : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kXf = 0x00E0,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kCodepage = 0x0042,
    kFormat = 0x041E,
    kBof = 0x0809,
    kArray = 0x0221,
    kTable = 0x0236,
    kSharedFormula = 0x04BC,
};

constexpr std::uint16_t kBiff5 = 0x0500;
constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobalsKind = 0x0005;
constexpr std::size_t kMaxRecord = 8224;
constexpr int kMaxColumns = 256;

struct Record {
    std::uint16_t type = 0;
    std::string_view data;
};

/// The records of the stream from an offset on.
class Records {
public:
    Records(std::string_view stream, std::size_t at) : m_stream(stream), m_at(at) {}
    /// The next record; a stream ending inside one, or one longer than BIFF8 allows, is BadStream.
    Record next() {
        if (m_at + 4 > m_stream.size()) {
            throw BadStream();
        }
        const auto* p = reinterpret_cast<const unsigned char*>(m_stream.data() + m_at);
        Record record{std::uint16_t(p[0] | p[1] << 8), {}};
        const std::size_t length = std::size_t(p[2] | p[3] << 8);
        if (length > kMaxRecord || m_at + 4 + length > m_stream.size()) {
            throw BadStream();
        }
        record.data = m_stream.substr(m_at + 4, length);
        m_at += 4 + length;
        return record;
    }
    /// The type of the next record without reading it; 0 at the stream's end.
    std::uint16_t peek() const {
        if (m_at + 4 > m_stream.size()) {
            return 0;
        }
        return std::uint16_t(std::uint8_t(m_stream[m_at]) | std::uint8_t(m_stream[m_at + 1]) << 8);
    }

private:
    std::string_view m_stream;
    std::size_t m_at;
};

/// The bytes of a record, or of a record and its CONTINUE records, read in order; reading past them is
/// BadStream. A string's characters crossing into a CONTINUE record are preceded there by a new flags byte.
class Bytes {
public:
    explicit Bytes(std::string_view data) : m_parts{data} {}
    void addPart(std::string_view data) { m_parts.push_back(data); }

    bool atEnd() {
        skipEmptyParts();
        return m_at == m_parts[m_part].size();
    }
    std::uint8_t u8() {
        skipEmptyParts();
        if (m_at == m_parts[m_part].size()) {
            throw BadStream();
        }
        return std::uint8_t(m_parts[m_part][m_at++]);
    }
    std::uint16_t u16() {
        const std::uint16_t low = u8();
        return std::uint16_t(low | u8() << 8);
    }
    std::uint32_t u32() {
        const std::uint32_t low = u16();
        return low | std::uint32_t(u16()) << 16;
    }
    double f64() {
        std::uint64_t bits = u32();
        bits |= std::uint64_t(u32()) << 32;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void skip(std::uint64_t count) {
        for (; count > 0;) {
            skipEmptyParts();
            const std::size_t left = m_parts[m_part].size() - m_at;
            if (left == 0) {
                throw BadStream();
            }
            const auto step = std::size_t(std::min<std::uint64_t>(count, left));
            m_at += step;
            count -= step;
        }
    }
    /// `count` characters, one byte each (their high bytes zero) or two with `wide`.
    QString chars(std::size_t count, bool wide) {
        QString text;
        text.reserve(qsizetype(std::min<std::size_t>(count, 1 << 16)));
        while (std::size_t(text.size()) < count) {
            if (m_at == m_parts[m_part].size()) {
                if (m_part + 1 == m_parts.size()) {
                    throw BadStream();
                }
                ++m_part;
                m_at = 0;
                wide = (u8() & 0x01) != 0;
                continue;
            }
            const std::string_view part = m_parts[m_part];
            const std::size_t fit = (part.size() - m_at) / (wide ? 2 : 1);
            if (fit == 0) {
                throw BadStream();
            }
            const std::size_t take = std::min(fit, count - std::size_t(text.size()));
            for (std::size_t i = 0; i < take; ++i, m_at += wide ? 2 : 1) {
                const auto low = std::uint8_t(part[m_at]);
                text.append(QChar(wide ? char16_t(low | std::uint8_t(part[m_at + 1]) << 8) : char16_t(low)));
            }
        }
        return text;
    }
    /// The next `count` bytes of the record.
    std::string_view take(std::size_t count) {
        skipEmptyParts();
        if (m_parts[m_part].size() - m_at < count) {
            throw BadStream();
        }
        m_at += count;
        return m_parts[m_part].substr(m_at - count, count);
    }
    /// An XLUnicodeString: its length in one byte (`shortLength`) or two, its flags, its characters.
    QString unicodeString(bool shortLength) {
        const std::size_t count = shortLength ? u8() : u16();
        return chars(count, (u8() & 0x01) != 0);
    }

private:
    void skipEmptyParts() {
        while (m_at == m_parts[m_part].size() && m_part + 1 < m_parts.size()) {
            ++m_part;
            m_at = 0;
        }
    }

    std::vector<std::string_view> m_parts;
    std::size_t m_part = 0;
    std::size_t m_at = 0;
};

/// The shared strings of an SST record and its CONTINUE records: XLUnicodeRichExtendedStrings, whose rich-text
/// runs and phonetic data are skipped.
std::vector<QString> readStrings(Bytes& bytes) {
    bytes.skip(4); // the count of uses
    const std::uint32_t unique = bytes.u32();
    std::vector<QString> strings;
    for (std::uint32_t i = 0; i < unique && !bytes.atEnd(); ++i) {
        const std::uint16_t count = bytes.u16();
        const std::uint8_t flags = bytes.u8();
        const std::uint16_t runs = flags & 0x08 ? bytes.u16() : 0;
        const std::uint32_t phonetic = flags & 0x04 ? bytes.u32() : 0;
        strings.push_back(bytes.chars(count, flags & 0x01));
        bytes.skip(std::uint64_t(runs) * 4 + phonetic);
    }
    return strings;
}

/// The BIFF version of a BOF record: kBiff5 or kBiff8; any other record is BadStream.
std::uint16_t bofVersion(const Record& bof, bool globals) {
    Bytes bytes(bof.data);
    const std::uint16_t version = bof.type == kBof ? bytes.u16() : 0;
    if ((version != kBiff5 && version != kBiff8) || (globals && bytes.u16() != kGlobalsKind)) {
        throw BadStream();
    }
    return version;
}

/// Bytes of a code page: GBK for 936, UTF-8 for 65001, else the code page as Qt knows it, or Latin-1.
QString codepageText(std::string_view bytes, std::uint16_t codepage) {
    const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
    if (codepage == 936) {
        return fromGbk(raw);
    }
    if (codepage == 65001) {
        return QString::fromUtf8(raw);
    }
    QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codepage)).constData());
    return decoder.isValid() ? QString(decoder.decode(raw)) : QString::fromLatin1(raw);
}

/// A text of a record: a BIFF8 XLUnicodeString, or in BIFF5 a length of one byte (`shortLength`) or two and
/// bytes of the workbook's code page.
QString textOf(Bytes& bytes, const Globals& globals, bool shortLength) {
    if (!globals.biff5) {
        return bytes.unicodeString(shortLength);
    }
    const std::size_t count = shortLength ? bytes.u8() : bytes.u16();
    return codepageText(bytes.take(count), globals.codepage);
}

/// How each format number shows a number: the FORMAT records' codes, and the built-in formats besides.
NumberShown formatShown(const std::map<int, NumberShown>& formats, int id) {
    const auto format = formats.find(id);
    return format != formats.end() ? format->second : builtInFormatShown(id);
}

} // namespace

Globals readGlobals(std::string_view stream) {
    Records records(stream, 0);
    Globals globals;
    globals.biff5 = bofVersion(records.next(), true) == kBiff5;
    std::map<int, NumberShown> formats;
    std::vector<int> xfFormats;
    for (Record record = records.next(); record.type != kEof; record = records.next()) {
        Bytes bytes(record.data);
        switch (record.type) {
        case kBoundSheet: {
            SheetEntry entry;
            entry.offset = bytes.u32();
            bytes.skip(2);
            entry.name = textOf(bytes, globals, true);
            globals.sheets.push_back(entry);
            break;
        }
        case kCodepage:
            globals.codepage = bytes.u16();
            break;
        case kDateMode:
            globals.from1904 = bytes.u16() == 1;
            break;
        case kFormat: {
            const int id = bytes.u16();
            formats[id] = formatCodeShown(textOf(bytes, globals, globals.biff5));
            break;
        }
        case kXf:
            bytes.skip(2);
            xfFormats.push_back(bytes.u16());
            break;
        case kSst:
            while (records.peek() == kContinue) {
                bytes.addPart(records.next().data);
            }
            globals.strings = readStrings(bytes);
            break;
        default:
            break;
        }
    }
    for (const int id : xfFormats) {
        globals.xfShown.push_back(formatShown(formats, id));
    }
    return globals;
}

namespace {

const char* errorText(std::uint8_t code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    default:
        return "";
    }
}

/// An RK number: a 30-bit integer or the high 30 bits of a double, either of them divided by 100 when asked.
double rkValue(std::uint32_t rk) {
    double value = 0;
    if (rk & 0x02) {
        value = double(std::int32_t(rk) >> 2);
    } else {
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100 : value;
}

/// The cells of one worksheet as its records give them.
class SheetCells {
public:
    SheetCells(const Globals& globals, const SheetEntry& sheet) : m_globals(globals), m_sheet(sheet) {}

    void read(const Record& record) {
        Bytes bytes(record.data);
        switch (record.type) {
        case kLabelSst:
            readLabelSst(bytes);
            break;
        case kLabel: {
            const Cell at = cellOf(bytes);
            set(at, textOf(bytes, m_globals, false));
            break;
        }
        case kNumber: {
            const Cell at = cellOf(bytes);
            setNumber(at, bytes.f64());
            break;
        }
        case kRk: {
            const Cell at = cellOf(bytes);
            setNumber(at, rkValue(bytes.u32()));
            break;
        }
        case kMulRk:
            readMulRk(record.data);
            break;
        case kBoolErr: {
            const Cell at = cellOf(bytes);
            const std::uint8_t value = bytes.u8();
            set(at, bytes.u8() ? QString::fromLatin1(errorText(value)) : QString::number(value != 0));
            break;
        }
        case kFormula:
            readFormula(bytes);
            break;
        case kString:
            if (m_pendingString) {
                set(*m_pendingString, textOf(bytes, m_globals, false));
            }
            break;
        default:
            break;
        }
        // A formula's text follows it, after the records of a shared or array formula or a table.
        if (record.type != kFormula && record.type != kString && record.type != kSharedFormula &&
            record.type != kArray && record.type != kTable) {
            m_pendingString.reset();
        }
    }

    std::vector<std::vector<QString>> take() { return std::move(m_rows); }

private:
    struct Cell {
        int row = 0;
        int column = 0;
        int xf = 0;
    };

    Cell cellOf(Bytes& bytes) const {
        Cell cell;
        cell.row = bytes.u16();
        cell.column = bytes.u16();
        cell.xf = bytes.u16();
        checkColumn(cell);
        return cell;
    }
    void checkColumn(const Cell& cell) const {
        if (cell.column >= kMaxColumns) {
            throw BadStream(detail(cell, QStringLiteral("超出IV列")));
        }
    }
    QString detail(const Cell& cell, const QString& what) const {
        return QStringLiteral("工作表[") + m_sheet.name + QStringLiteral("]的单元格[") +
               cellReference(cell.row + 1, cell.column + 1) + u']' + what;
    }

    void readLabelSst(Bytes& bytes) {
        const Cell at = cellOf(bytes);
        const std::uint32_t index = bytes.u32();
        if (index >= m_globals.strings.size()) {
            throw BadStream(detail(at, QStringLiteral("的共享字符串序号[%1]超出范围").arg(index)));
        }
        set(at, m_globals.strings[index]);
    }
    void readMulRk(std::string_view data) {
        Bytes bytes(data);
        Cell at;
        at.row = bytes.u16();
        at.column = bytes.u16();
        // Six bytes a cell between the first column and the last column's two bytes.
        for (std::size_t left = data.size() < 6 ? 0 : (data.size() - 6) / 6; left > 0; --left, ++at.column) {
            at.xf = bytes.u16();
            checkColumn(at);
            setNumber(at, rkValue(bytes.u32()));
        }
    }
    void readFormula(Bytes& bytes) {
        const Cell at = cellOf(bytes);
        m_pendingString.reset();
        const double number = bytes.f64();
        std::uint8_t result[8];
        std::memcpy(result, &number, sizeof result);
        if (result[6] != 0xFF || result[7] != 0xFF) {
            setNumber(at, number);
        } else if (result[0] == 0) {
            m_pendingString = at; // the text follows in a STRING record
        } else if (result[0] == 1) {
            set(at, QString::number(result[2] != 0));
        } else if (result[0] == 2) {
            set(at, QString::fromLatin1(errorText(result[2])));
        }
    }

    void setNumber(const Cell& at, double value) {
        const auto xf = std::size_t(at.xf);
        const NumberShown shown = xf < m_globals.xfShown.size() ? m_globals.xfShown[xf] : NumberShown::Number;
        set(at, serialText(value, shown, m_globals.from1904));
    }
    void set(const Cell& at, QString text) {
        if (text.isEmpty()) {
            return;
        }
        if (std::size_t(at.row) >= m_rows.size()) {
            m_rows.resize(std::size_t(at.row) + 1);
        }
        std::vector<QString>& cells = m_rows[std::size_t(at.row)];
        if (std::size_t(at.column) >= cells.size()) {
            cells.resize(std::size_t(at.column) + 1);
        }
        cells[std::size_t(at.column)] = std::move(text);
    }

    const Globals& m_globals;
    const SheetEntry& m_sheet;
    std::vector<std::vector<QString>> m_rows;
    std::optional<Cell> m_pendingString; ///< the formula cell whose text the next STRING record holds
};

} // namespace

std::vector<std::vector<QString>> readSheetCells(std::string_view stream, const Globals& globals,
                                                 const SheetEntry& sheet) {
    Records records(stream, sheet.offset);
    bofVersion(records.next(), false);
    SheetCells cells(globals, sheet);
    // A chart in the sheet is a substream of its own, from its BOF to its EOF, whose records hold no cells.
    int nested = 0;
    for (Record record = records.next(); record.type != kEof || nested > 0; record = records.next()) {
        if (record.type == kBof || record.type == kEof) {
            nested += record.type == kBof ? 1 : -1;
        } else if (nested == 0) {
            cells.read(record);
        }
    }
    return cells.take();
}

} // namespace mavu::office::xls
