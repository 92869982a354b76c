/*
 * Holds a query's result as typed cells in blocks, with the characters of texts and exact numbers
 * in separate text blocks. A cell refers to its characters by block number and position, not by
 * pointer, so a block can be reallocated or copied without touching the cells. Readers convert a
 * cell according to its type; addCellBlock() and addTextRoom() make room for writing and keep the
 * write pointers on the last block. The first texts may share the first cells' allocation, so they
 * are moved out before those cells are reallocated. Column descriptions are shared between copies
 * until one asks to change them.
 */
#include "platform/sql/ResultSet.h"

#include <algorithm>
#include <utility>

#include "platform/sql/functions/JulianDay.h"

namespace mavu::sql {

// NULL reads as 0, so a caller that must tell the two apart has to look at the cell's type.
int64_t ResultSet::integer(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Value::Type::Integer:
        return c.i;
    case Value::Type::Real:
        // A Real cell with a length holds its number as characters; converting from these avoids
        // the rounding of a double.
        return c.length ? value(row, col).toInt() : Value::real(c.d).toInt();
    case Value::Type::Text:
        return Value::text(std::string(text(row, col))).toInt();
    case Value::Type::Null:
        break;
    }
    return 0;
}

double ResultSet::real(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Value::Type::Integer:
        return static_cast<double>(c.i);
    case Value::Type::Real:
        return c.length ? value(row, col).toReal() : c.d;
    case Value::Type::Text:
        return Value::text(std::string(text(row, col))).toReal();
    case Value::Type::Null:
        break;
    }
    return 0;
}

// The view points into a text block, so it ends when that block is reallocated or freed. An exact
// number gives an empty view here although it has characters; value() reads those through bytes().
std::string_view ResultSet::text(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    return c.type == Value::Type::Text ? bytes(c) : std::string_view();
}

// The upper 32 bits of the offset are the block's index and the lower 32 the position in it:
// 4294967301 is 2^32 + 5, so byte 5 of block 1.
std::string_view ResultSet::bytes(const Cell& c) const {
    return std::string_view(m_textBlocks[c.offset >> 32].base + (c.offset & 0xFFFFFFFFU), c.length);
}

Value ResultSet::value(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Value::Type::Integer:
        return columns()[col].isDate ? Value::dateOfJulianDay(static_cast<double>(c.i)) : Value::integer(c.i);
    case Value::Type::Real:
        // Tested before isDate, so a number held as characters stays a number even in a date
        // column.
        if (c.length)
            return Value::exactNumber(std::string(bytes(c)));
        return columns()[col].isDate ? Value::dateOfJulianDay(c.d) : Value::real(c.d);
    case Value::Type::Text:
        return Value::text(std::string(text(row, col)));
    case Value::Type::Null:
        break;
    }
    return {};
}

QDateTime ResultSet::dateTime(size_t row, size_t col) const {
    const Value::Type t = type(row, col);
    return t == Value::Type::Integer || t == Value::Type::Real ? fromJulianDay(real(row, col)) : QDateTime();
}

// On false, `date` and `msecsOfDay` are left as they were.
bool ResultSet::dateParts(size_t row, size_t col, QDate& date, int& msecsOfDay) const {
    const Value::Type t = type(row, col);
    if (t != Value::Type::Integer && t != Value::Type::Real)
        return false;
    const std::optional<WallClock> clock = wallClockOf(real(row, col));
    if (!clock)
        return false;
    date = clock->date;
    msecsOfDay = clock->msecsOfDay;
    return true;
}

// In a date column a value that is not a number, such as a text or NULL, is shown by its plain
// text.
std::string displayText(const Value& v, const ColumnInfo& column) {
    return column.isDate && v.isNumber() ? formatOracleDate(v.toReal()) : v.toText();
}

QString cellString(const ResultSet& rows, size_t row, size_t col) {
    return QString::fromStdString(rows.value(row, col).toText());
}

Value textValue(const QString& text) {
    return Value::text(text.toStdString());
}

const std::vector<ColumnInfo>& ResultSet::noColumns() {
    static const std::vector<ColumnInfo> none;
    return none;
}

// Gives a list that may be changed: a shared one is cloned first, so the other holders keep
// theirs. Fetch the reference anew after copying the result, since an older one then writes into
// the shared list.
std::vector<ColumnInfo>& ResultSet::columns() {
    if (!m_columns)
        m_columns = std::make_shared<std::vector<ColumnInfo>>();
    else if (m_columns.use_count() > 1)
        m_columns = std::make_shared<std::vector<ColumnInfo>>(*m_columns);
    return *m_columns;
}

ResultSet::ResultSet(const ResultSet& other) : m_columns(other.m_columns) {
    for (size_t block = 0; block < other.m_cellBlocks.size(); ++block) {
        // Every block before the last is full, so the last one takes what remains: with kCellBlock
        // + 10 cells, the second block copies 10.
        const size_t cells = std::min(kCellBlock, other.m_cellCount - block * kCellBlock);
        const size_t capacity = block == 0 ? std::max(cells, kFirstCells) : kCellBlock;
        m_cellBlocks.push_back(std::unique_ptr<Cell[]>(new Cell[capacity]));
        m_nextCell = std::copy_n(other.m_cellBlocks[block].get(), cells, m_cellBlocks.back().get());
        m_cellBlockEnd = m_cellBlocks.back().get() + capacity;
    }
    m_cellCount = other.m_cellCount;
    // The last block's `used` may be out of date while texts are being added; the write pointers
    // tell its true fill.
    const size_t lastUsed = size_t(other.m_textNext - other.m_textBase);
    for (size_t block = 0; block < other.m_textBlocks.size(); ++block) {
        const TextBlock& from = other.m_textBlocks[block];
        const size_t used = block + 1 == other.m_textBlocks.size() ? lastUsed : from.used;
        // The copy's text blocks own their bytes, even where the source's first texts lie behind
        // its cells. Sizes, order and positions stay the same, so the copied cells' offsets still
        // hold.
        auto bytes = std::make_unique_for_overwrite<char[]>(from.size);
        char* const base = bytes.get();
        m_textBlocks.push_back(TextBlock{std::move(bytes), base, from.size, used});
        std::copy_n(from.base, used, base);
    }
    if (!m_textBlocks.empty()) {
        m_textBase = m_textBlocks.back().base;
        m_textNext = m_textBase + lastUsed;
        m_textEnd = m_textBase + m_textBlocks.back().size;
        m_textKey = other.m_textKey;
    }
}

ResultSet& ResultSet::operator=(const ResultSet& other) {
    // The copy is complete before anything here is replaced, so a failed allocation leaves this
    // result unchanged.
    if (this != &other)
        *this = ResultSet(other);
    return *this;
}

// Moving the vectors leaves the blocks at their addresses, so the raw pointers stay right,
// including those to texts behind the first cells.
ResultSet::ResultSet(ResultSet&& other) noexcept
    : m_columns(std::move(other.m_columns)), m_cellBlocks(std::move(other.m_cellBlocks)),
      m_nextCell(std::exchange(other.m_nextCell, nullptr)),
      m_cellBlockEnd(std::exchange(other.m_cellBlockEnd, nullptr)), m_cellCount(std::exchange(other.m_cellCount, 0)),
      m_textBlocks(std::move(other.m_textBlocks)), m_textBase(std::exchange(other.m_textBase, nullptr)),
      m_textNext(std::exchange(other.m_textNext, nullptr)), m_textEnd(std::exchange(other.m_textEnd, nullptr)),
      m_textKey(std::exchange(other.m_textKey, 0)) {
    other.m_columns.reset();
    other.m_cellBlocks.clear();
    other.m_textBlocks.clear();
}

ResultSet& ResultSet::operator=(ResultSet&& other) noexcept {
    if (this != &other) {
        m_columns = std::move(other.m_columns);
        m_cellBlocks = std::move(other.m_cellBlocks);
        m_nextCell = std::exchange(other.m_nextCell, nullptr);
        m_cellBlockEnd = std::exchange(other.m_cellBlockEnd, nullptr);
        m_cellCount = std::exchange(other.m_cellCount, 0);
        m_textBlocks = std::move(other.m_textBlocks);
        m_textBase = std::exchange(other.m_textBase, nullptr);
        m_textNext = std::exchange(other.m_textNext, nullptr);
        m_textEnd = std::exchange(other.m_textEnd, nullptr);
        m_textKey = std::exchange(other.m_textKey, 0);
        other.m_columns.reset();
        // A vector that was assigned from is only promised to be valid, not empty; clearing it
        // matches the zeroed pointers and counts.
        other.m_cellBlocks.clear();
        other.m_textBlocks.clear();
    }
    return *this;
}

// Expects the current block to be full, since growth is reckoned from m_cellCount: the first block
// doubles up to kCellBlock, and later ones start at that size and stay in place.
void ResultSet::addCellBlock() {
    // Left uninitialised: every cell is written before it is read.
    if (m_cellBlocks.size() == 1 && m_cellCount < kCellBlock) {
        // The first block grows in place of itself until it reaches the fixed capacity.
        ownFirstTextBlock();
        const size_t capacity = std::min(2 * m_cellCount, kCellBlock);
        std::unique_ptr<Cell[]> grown(new Cell[capacity]);
        std::copy_n(m_cellBlocks[0].get(), m_cellCount, grown.get());
        // This frees the old allocation, and any text room behind its cells with it;
        // ownFirstTextBlock() has already moved those texts out.
        m_cellBlocks[0] = std::move(grown);
        m_nextCell = m_cellBlocks[0].get() + m_cellCount;
        m_cellBlockEnd = m_cellBlocks[0].get() + capacity;
        return;
    }
    if (m_cellBlocks.empty()) {
        // One allocation for a small result: its cells, then its texts.
        m_cellBlocks.push_back(std::unique_ptr<Cell[]>(new Cell[kFirstCells + kFirstText / sizeof(Cell)]));
        m_nextCell = m_cellBlocks.back().get();
        m_cellBlockEnd = m_nextCell + kFirstCells;
        // A first text longer than kFirstText has a block before there are any cells; that block
        // then stays the current one.
        if (m_textBlocks.empty()) {
            // Null `bytes` marks a block that the cells' allocation owns. kFirstText must be a
            // multiple of sizeof(Cell), as the division above drops a remainder.
            m_textBlocks.push_back(TextBlock{nullptr, reinterpret_cast<char*>(m_cellBlockEnd), kFirstText, 0});
            m_textBase = m_textNext = m_textBlocks.back().base;
            m_textEnd = m_textBase + kFirstText;
            m_textKey = 0;
        }
        return;
    }
    m_cellBlocks.push_back(std::unique_ptr<Cell[]>(new Cell[kCellBlock]));
    m_nextCell = m_cellBlocks.back().get();
    m_cellBlockEnd = m_nextCell + kCellBlock;
}

void ResultSet::ownFirstTextBlock() {
    if (m_textBlocks.empty() || m_textBlocks[0].bytes)
        return;
    noteTextsUsed();
    TextBlock& first = m_textBlocks[0];
    auto bytes = std::make_unique_for_overwrite<char[]>(first.size);
    std::copy_n(first.base, first.used, bytes.get());
    // The write pointers follow the move only if they are in this block; with more blocks they
    // point into the last one.
    const bool last = m_textBlocks.size() == 1;
    first.base = bytes.get();
    first.bytes = std::move(bytes);
    if (last) {
        m_textBase = first.base;
        m_textNext = first.base + first.used;
        m_textEnd = first.base + first.size;
    }
}

void ResultSet::noteTextsUsed() {
    if (!m_textBlocks.empty())
        m_textBlocks.back().used = size_t(m_textNext - m_textBase);
}

// On return the current block has at least `len` free bytes in one piece, as a text is not split
// across blocks.
void ResultSet::addTextRoom(size_t len) {
    // A result's first text comes before its first cell: the cells' allocation holds the first texts.
    if (m_cellBlocks.empty() && m_textBlocks.empty() && len <= kFirstText) {
        addCellBlock();
        return;
    }
    noteTextsUsed();
    if (!m_textBlocks.empty() && m_textBlocks.back().size < kTextBlock) {
        // The first block grows in place of itself, keeping its texts' offsets.
        TextBlock& last = m_textBlocks.back();
        // Doubling may fall short of a long text: with 900 of 1000 bytes used and 2000 wanted, the
        // size is at least 2900.
        const size_t size = std::max(std::clamp(2 * last.size, kFirstText, kTextBlock), last.used + len);
        auto grown = std::make_unique_for_overwrite<char[]>(size);
        std::copy_n(last.base, last.used, grown.get());
        last.base = grown.get();
        last.bytes = std::move(grown);
        last.size = size;
    } else {
        const size_t size = std::max(len, m_textBlocks.empty() ? kFirstText : kTextBlock);
        auto bytes = std::make_unique_for_overwrite<char[]>(size);
        char* const base = bytes.get();
        m_textBlocks.push_back(TextBlock{std::move(bytes), base, size, 0});
    }
    TextBlock& last = m_textBlocks.back();
    m_textBase = last.base;
    m_textNext = m_textBase + last.used;
    m_textEnd = m_textBase + last.size;
    // The block's index goes into the upper half, where bytes() looks for it; positions must
    // therefore fit in 32 bits.
    m_textKey = uint64_t(m_textBlocks.size() - 1) << 32;
}

} // namespace mavu::sql
