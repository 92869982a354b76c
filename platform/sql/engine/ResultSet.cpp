#include "platform/sql/ResultSet.h"

#include <algorithm>
#include <utility>

namespace mavu::sql {

int64_t ResultSet::integer(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Value::Type::Integer:
        return c.i;
    case Value::Type::Real:
        return Value::real(c.d).toInt();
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
        return c.d;
    case Value::Type::Text:
        return Value::text(std::string(text(row, col))).toReal();
    case Value::Type::Null:
        break;
    }
    return 0;
}

std::string_view ResultSet::text(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    if (c.type != Value::Type::Text)
        return {};
    return std::string_view(m_textBlocks[c.offset >> 32].data() + (c.offset & 0xFFFFFFFFU), c.length);
}

Value ResultSet::value(size_t row, size_t col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
    case Value::Type::Integer:
        return Value::integer(c.i);
    case Value::Type::Real:
        return Value::real(c.d);
    case Value::Type::Text:
        return Value::text(std::string(text(row, col)));
    case Value::Type::Null:
        break;
    }
    return {};
}

std::string displayText(const Value& v, const ColumnInfo& column) {
    return column.isDate && v.isNumber() ? formatOracleDate(v.toReal()) : v.toText();
}

QString cellString(const ResultSet& rows, size_t row, size_t col) {
    return QString::fromStdString(rows.value(row, col).toText());
}

Value textValue(const QString& text) {
    return Value::text(text.toStdString());
}

ResultSet::ResultSet(const ResultSet& other)
    : m_columns(other.m_columns), m_cellCount(other.m_cellCount), m_textBlocks(other.m_textBlocks) {
    for (size_t block = 0; block < other.m_cellBlocks.size(); ++block) {
        addCellBlock();
        const size_t cells = std::min(kCellBlock, other.m_cellCount - block * kCellBlock);
        m_nextCell = std::copy_n(other.m_cellBlocks[block].get(), cells, m_nextCell);
    }
}

ResultSet& ResultSet::operator=(const ResultSet& other) {
    if (this != &other)
        *this = ResultSet(other);
    return *this;
}

ResultSet::ResultSet(ResultSet&& other) noexcept
    : m_columns(std::move(other.m_columns)), m_cellBlocks(std::move(other.m_cellBlocks)),
      m_nextCell(std::exchange(other.m_nextCell, nullptr)),
      m_cellBlockEnd(std::exchange(other.m_cellBlockEnd, nullptr)), m_cellCount(std::exchange(other.m_cellCount, 0)),
      m_textBlocks(std::move(other.m_textBlocks)) {}

ResultSet& ResultSet::operator=(ResultSet&& other) noexcept {
    if (this != &other) {
        m_columns = std::move(other.m_columns);
        m_cellBlocks = std::move(other.m_cellBlocks);
        m_nextCell = std::exchange(other.m_nextCell, nullptr);
        m_cellBlockEnd = std::exchange(other.m_cellBlockEnd, nullptr);
        m_cellCount = std::exchange(other.m_cellCount, 0);
        m_textBlocks = std::move(other.m_textBlocks);
        other.m_columns.clear();
        other.m_cellBlocks.clear();
        other.m_textBlocks.clear();
    }
    return *this;
}

void ResultSet::addCellBlock() {
    // Left uninitialised: every cell is written before it is read.
    m_cellBlocks.emplace_back(new Cell[kCellBlock]);
    m_nextCell = m_cellBlocks.back().get();
    m_cellBlockEnd = m_nextCell + kCellBlock;
}

void ResultSet::appendInteger(int64_t v) {
    Cell c{Value::Type::Integer, 0, {0}};
    c.i = v;
    appendCell(c);
}

void ResultSet::appendReal(double v) {
    Cell c{Value::Type::Real, 0, {0}};
    c.d = v;
    appendCell(c);
}

void ResultSet::appendText(const char* data, size_t len) {
    // Oracle has no empty text: an empty string read back is NULL, as Value::text("") is.
    if (len == 0) {
        appendNull();
        return;
    }
    if (m_textBlocks.empty() || m_textBlocks.back().capacity() - m_textBlocks.back().size() < len) {
        m_textBlocks.emplace_back().reserve(std::max(len, kTextBlock));
    }
    std::string& block = m_textBlocks.back();
    Cell c{Value::Type::Text, static_cast<uint32_t>(len), {0}};
    c.offset = uint64_t(m_textBlocks.size() - 1) << 32 | block.size();
    block.append(data, len);
    appendCell(c);
}

} // namespace mavu::sql
