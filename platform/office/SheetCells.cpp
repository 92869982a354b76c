// A worksheet whose cells were read at opening, and the row read of every worksheet.
#include <algorithm>
#include <vector>

#include <QFileInfo>

#include "platform/office/SheetReader.h"
#include "platform/office/SheetReaders.h"

namespace mavu::office {

// Fills the caller's vector, so one vector can serve many rows. It ends up with exactly `columns`
// entries, none for a negative count, and entry 0 holds column 1.
void SheetReader::readRow(int row, int columns, std::vector<QString>& cells) const {
    cells.resize(size_t(std::max(columns, 0)));
    for (int column = 1; column <= columns; ++column) {
        cells[size_t(column - 1)] = cell(row, column);
    }
}

namespace {

// Holds the texts in memory, with sheet row 1 at index 0. Rows may differ in length, and a
// position outside them reads as an empty string.
class CellSheet : public SheetReader {
public:
    explicit CellSheet(std::vector<std::vector<QString>> rows) : m_rows(std::move(rows)) {
        // Only trailing rows without cells are dropped: with rows {a}, {}, {b}, {} lastRow is 3,
        // and the gap at row 2 stays so that later rows keep their numbers. A last row made of
        // empty strings also stays.
        while (!m_rows.empty() && m_rows.back().empty()) {
            m_rows.pop_back();
        }
    }
    int lastRow() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override {
        if (row < 1 || row > int(m_rows.size()) || column < 1) {
            return QString();
        }
        const std::vector<QString>& cells = m_rows[size_t(row - 1)];
        return column <= int(cells.size()) ? cells[size_t(column - 1)] : QString();
    }
    bool rowHasText(int row) const override {
        if (row < 1 || row > int(m_rows.size())) {
            return false;
        }
        const std::vector<QString>& cells = m_rows[size_t(row - 1)];
        return std::any_of(cells.begin(), cells.end(), [](const QString& text) { return !text.trimmed().isEmpty(); });
    }

private:
    std::vector<std::vector<QString>> m_rows;
};

} // namespace

// Returns the error for the caller to throw; without a detail the message ends with no colon.
MavuError badWorkbook(const QString& path, const QString& detail) {
    QString message = QStringLiteral("文件[") + path + QStringLiteral("]不是有效的Excel文件");
    return MavuError(detail.isEmpty() ? message : message + QStringLiteral(": ") + detail);
}

void requireReadableFile(const QString& path) {
    const QFileInfo file(path);
    // isFile also turns away a directory, which may well be readable.
    if (!file.isFile() || !file.isReadable()) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不存在或无法访问."));
    }
}

std::unique_ptr<SheetReader> sheetOfCells(std::vector<std::vector<QString>> rows) {
    return std::make_unique<CellSheet>(std::move(rows));
}

} // namespace mavu::office
