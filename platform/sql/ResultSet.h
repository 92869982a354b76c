#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/sql/Value.h"

namespace mavu::sql {

/// Describes one result column.
struct ColumnInfo {
    std::string name;         ///< as the database reports it (alias, or column name)
    std::string declaredType; ///< declared type of the source column ("NUMBER(10)", "VARCHAR2(32)", "DATE"); empty for
                              ///< expressions
    Value::Type firstType = Value::Type::Null; ///< storage type of the first non-NULL value, Null when there is none
    bool isDate = false; ///< holds Oracle DATEs (Value::date): declared DATE, or a date expression
};

/// A result's blocks of cells or texts: the first is held in place, as most results have one block and
/// a vector would cost an allocation of its own for it.
template <typename Block> class ResultBlocks {
public:
    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }
    Block& operator[](size_t i) { return i == 0 ? m_first : m_more[i - 1]; }
    const Block& operator[](size_t i) const { return i == 0 ? m_first : m_more[i - 1]; }
    Block& back() { return (*this)[m_size - 1]; }
    const Block& back() const { return (*this)[m_size - 1]; }
    Block& push_back(Block block) {
        if (m_size++ == 0)
            return m_first = std::move(block);
        return m_more.emplace_back(std::move(block));
    }
    void reserve(size_t blocks) { m_more.reserve(blocks > 0 ? blocks - 1 : 0); }
    void clear() {
        m_first = Block();
        m_more.clear();
        m_size = 0;
    }

private:
    Block m_first{};
    std::vector<Block> m_more;
    size_t m_size = 0;
};

/// A whole query result held in memory: cells in row-major order, texts in one arena.
class ResultSet {
public:
    ResultSet() = default;
    ResultSet(const ResultSet& other);
    ResultSet& operator=(const ResultSet& other);
    /// A moved-from result is empty and can be built again.
    ResultSet(ResultSet&& other) noexcept;
    ResultSet& operator=(ResultSet&& other) noexcept;

    const std::vector<ColumnInfo>& columns() const { return m_columns ? *m_columns : noColumns(); }
    /// The columns to change: this result's own, copied first when they are shared.
    std::vector<ColumnInfo>& columns();
    /// Takes columns that other results may share; they are copied before any change.
    void shareColumns(std::shared_ptr<std::vector<ColumnInfo>> columns) { m_columns = std::move(columns); }
    size_t columnCount() const { return columns().size(); }
    size_t rowCount() const { return columnCount() == 0 ? 0 : m_cellCount / columnCount(); }

    Value::Type type(size_t row, size_t col) const { return cell(row, col).type; }
    bool isNull(size_t row, size_t col) const { return cell(row, col).type == Value::Type::Null; }
    int64_t integer(size_t row, size_t col) const;
    double real(size_t row, size_t col) const;
    std::string_view text(size_t row, size_t col) const; ///< only for Text cells
    /// The cell's value; a date column's number is a date (Value::isDate).
    Value value(size_t row, size_t col) const;
    /// A date cell's wall-clock time; invalid for a cell that holds no number.
    QDateTime dateTime(size_t row, size_t col) const;
    /// A date cell's calendar day and time of day, without making a QDateTime; false for a cell that holds
    /// no number or one beyond every date.
    bool dateParts(size_t row, size_t col, QDate& date, int& msecsOfDay) const;

    // Building (used by the engine).
    void addColumn(ColumnInfo c) { columns().push_back(std::move(c)); }
    void reserveRows(size_t rows) { m_cellBlocks.reserve(rows * columnCount() / kCellBlock + 1); }
    // Inline: they run once for every cell a select reads.
    void appendNull() { appendCell(Cell{Value::Type::Null, 0, {0}}); }
    void appendInteger(int64_t v) {
        Cell c{Value::Type::Integer, 0, {0}};
        c.i = v;
        appendCell(c);
    }
    void appendReal(double v) {
        Cell c{Value::Type::Real, 0, {0}};
        c.d = v;
        appendCell(c);
    }
    void appendText(const char* data, size_t len) { appendBytes(Value::Type::Text, data, len); }
    /// An exact number (Value::exactNumber) by its text.
    void appendExactNumber(const char* digits, size_t len) { appendBytes(Value::Type::Real, digits, len); }

private:
    /// A Text cell, or a Real one whose bytes are an exact number's text (a Real cell of no bytes holds a double).
    void appendBytes(Value::Type type, const char* data, size_t len) {
        // Oracle has no empty text: an empty string read back is NULL, as Value::text("") is.
        if (len == 0)
            return appendNull();
        if (size_t(m_textEnd - m_textNext) < len)
            addTextRoom(len);
        Cell c{type, static_cast<uint32_t>(len), {0}};
        c.offset = m_textKey | uint64_t(m_textNext - m_textBase);
        copyText(m_textNext, data, len);
        m_textNext += len;
        appendCell(c);
    }

private:
    /// Most texts of a result are short: they are copied by a few moves within their bounds
    /// (two words that overlap where the length is not a word's) instead of a call.
    static void copyText(char* to, const char* from, size_t len) {
        if (len > 16) {
            std::memcpy(to, from, len);
        } else if (len >= 8) {
            copyEnds<uint64_t>(to, from, len);
        } else if (len >= 4) {
            copyEnds<uint32_t>(to, from, len);
        } else {
            to[0] = from[0];
            to[len / 2] = from[len / 2];
            to[len - 1] = from[len - 1];
        }
    }
    /// Copies the first and the last word of a text of one to two words.
    template <typename Word> static void copyEnds(char* to, const char* from, size_t len) {
        Word head;
        Word tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + len - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + len - sizeof tail, &tail, sizeof tail);
    }
    struct Cell {
        Value::Type type;
        uint32_t length;
        union {
            int64_t i;
            double d;
            uint64_t offset;
        };
    };
    // Cells and texts are kept in blocks of a fixed capacity, so that a growing result is never
    // moved; a text lies within one text block, its offset naming the block in the high 32 bits.
    // The first blocks start small and grow up to that capacity: most results are a few rows, so the
    // first text block starts in the allocation of the first cell block.
    static constexpr size_t kCellBlock = 8192;
    static constexpr size_t kFirstCells = 32;
    static constexpr size_t kTextBlock = 256 * 1024;
    static constexpr size_t kFirstText = 512;
    /// The bytes of a cell that has them (a text, an exact number's text).
    std::string_view bytes(const Cell& c) const;
    const Cell& cell(size_t row, size_t col) const {
        const size_t i = row * columnCount() + col;
        return m_cellBlocks[i / kCellBlock][i % kCellBlock];
    }
    void appendCell(const Cell& c) {
        if (m_nextCell == m_cellBlockEnd)
            addCellBlock();
        *m_nextCell++ = c;
        ++m_cellCount;
    }
    void addCellBlock();
    /// Gives the first text block an allocation of its own, out of the first cell block's.
    void ownFirstTextBlock();
    /// Makes room for `len` more bytes of text: the last block grown, or a new one.
    void addTextRoom(size_t len);
    /// The texts' bytes kept in the last block, noted in it.
    void noteTextsUsed();

    static const std::vector<ColumnInfo>& noColumns();

    /// Shared by the results of one translation while none changes them; null for none.
    std::shared_ptr<std::vector<ColumnInfo>> m_columns;
    ResultBlocks<std::unique_ptr<Cell[]>> m_cellBlocks;
    Cell* m_nextCell = nullptr; ///< where the next cell goes, in the last block
    Cell* m_cellBlockEnd = nullptr;
    size_t m_cellCount = 0;
    // Texts are copied into blocks of uninitialised bytes; the last block is filled from
    // `m_textNext` up to `m_textEnd`, and `m_textKey` is its number in the high 32 bits of an offset.
    struct TextBlock {
        std::unique_ptr<char[]> bytes; ///< null for a first block in the first cell block's allocation
        char* base = nullptr;
        size_t size = 0; ///< bytes allocated
        size_t used = 0; ///< bytes holding texts (of the last block: as of noteTextsUsed)
    };
    ResultBlocks<TextBlock> m_textBlocks;
    char* m_textBase = nullptr;
    char* m_textNext = nullptr;
    char* m_textEnd = nullptr;
    uint64_t m_textKey = 0;
};

/// A value as the shell shows it: a number of a date column as a date (formatOracleDate), any other value
/// in its text form (Value::toText).
std::string displayText(const Value& v, const ColumnInfo& column);

/// A cell as a QString: its text form, an empty string for NULL.
QString cellString(const ResultSet& rows, size_t row, size_t col);
/// A QString as a text value (NULL when empty).
Value textValue(const QString& text);

} // namespace mavu::sql
