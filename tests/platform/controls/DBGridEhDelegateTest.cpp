/*
 * Compares, pixel by pixel, the cells a grid draws with its own delegate and the cells drawn by a
 * plain styled delegate. Two ShownGrid objects hold the same records and columns; the second one
 * is given StyleDrawnCells as the reference. Both then get the same set-up from the case, are
 * shown and are grabbed as images. A change to the grid's cell drawing must keep the two images
 * equal in each state of the table.
 */
#include "platform/controls/DBGridEhDelegate.h"

#include <gtest/gtest.h>

#include <functional>

#include <QSet>
#include <QStyledItemDelegate>

#include "platform/controls/DBGridEh.h"
#include "tests/support/FixedRows.h"
#include "tests/support/LabelledCase.h"

namespace {

// Draws every cell through the style, with the grid's cell parameters: what the grid's cells must look like.
class StyleDrawnCells : public QStyledItemDelegate {
public:
    // The grid is also the QObject parent, so it deletes the delegate; setItemDelegate takes no
    // ownership.
    explicit StyleDrawnCells(TDBGridEh* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class must fill the option first, as the handler starts from its font and text
        // colour and the results are written over it.
        QStyledItemDelegate::initStyleOption(option, index);
        // Looked up at each paint and not in the constructor, because the test sets the handler
        // after the delegate is installed.
        if (m_grid->OnGetCellParams) {
            // A handler that leaves the background alone gets the cell painted in GridColor.
            QColor background = m_grid->GridColor;
            QColor text = option->palette.color(QPalette::Text);
            m_grid->OnGetCellParams(index.column(), index.row(), option->font, background, text);
            option->backgroundBrush = background;
            option->palette.setColor(QPalette::Text, text);
        }
    }

private:
    TDBGridEh* m_grid;
};

struct LookCase : testsupport::LabelledCase {
    std::function<void(TDBGridEh&)> setUp;
};

// A shown grid over texts that fit, wrap, overflow or break their cells, in columns aligned left, right and centre.
struct ShownGrid {
    ShownGrid() {
        // Added before Open, while the record set is still closed. The records below give values
        // for the other three fields.
        rows.AddField(QStringLiteral("c_pick"), ftBoolean);
        rows.Open();
        grid.setDataSet(&rows);
        QList<TColumnEh> columns;
        // The last number is the alignment: 0 left, 1 right, 2 centre. The narrow widths make some
        // of the texts wrap or overflow.
        for (const auto& [field, width, alignment] : {std::tuple{"vc_code", 70, 0}, std::tuple{"en_amount", 60, 1},
                                                      std::tuple{"vc_kind", 60, 2}, std::tuple{"c_pick", 50, 0}}) {
            columns.append(GridColumn(field, field, width).aligned(alignment));
        }
        grid.setColumns(columns);
        grid.resize(400, 220);
    }
    QImage cells() {
        grid.show();
        // Takes the viewport alone, so the title row and the row headers are not compared.
        return grid.viewport()->grab().toImage();
    }

    // Declared before the grid, which points to it, so it is destroyed after the grid.
    FixedRows rows{{{"b", 30, "X"},
                    {"a code that wraps", 5.5, "中文名称很长的一段文字"},
                    {"two\nlines", 1234567.89, "Y"},
                    {"", 0, "很长很长很长很长"},
                    {"d", -40.25, ""},
                    {"averyveryverylongcode", 12, "Z"}}};
    TDBGridEh grid;
};

class GridCellLookTest : public testing::TestWithParam<LookCase> {};

TEST_P(GridCellLookTest, CellsLookAsTheStyleDrawsThem) {
    ShownGrid drawn;
    ShownGrid expected;
    expected.grid.setItemDelegate(new StyleDrawnCells(&expected.grid));
    for (ShownGrid* shown : {&drawn, &expected}) {
        GetParam().setUp(shown->grid);
    }
    const QImage image = drawn.cells();
    EXPECT_EQ(image, expected.cells());
    // Two blank images would also be equal. Counting colours shows that something was drawn:
    // smoothed text alone brings in many shades.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 10) << "the cells show their texts";
}

void checkSecondRecord(TDBGridEh& grid) {
    grid.ReadOnly = false;
    grid.Column(3).Checkboxes = true;
    // Ticks c_pick of the second record: rows count from 0, and column 3 is the last one.
    grid.model().setData(grid.model().index(1, 3), Qt::Checked, Qt::CheckStateRole);
}

void colourCells(TDBGridEh& grid) {
    // The parameters are references, so a cell that is not touched keeps what it came with. Cell
    // (0, 2) gets both changes, bold text and the row's colours.
    grid.OnGetCellParams = [](int column, int row, QFont& font, QColor& background, QColor& text) {
        if (column == 0) {
            font.setBold(true);
        }
        if (row == 2) {
            background = Qt::yellow;
            text = Qt::blue;
        }
    };
}

INSTANTIATE_TEST_SUITE_P(
    States, GridCellLookTest,
    testing::Values(LookCase{"plain", [](TDBGridEh&) {}},
                    LookCase{"marked_rows",
                             [](TDBGridEh& grid) {
                                 grid.setMultiSelect(true);
                                 grid.MarkRow(2);
                                 grid.MarkRow(4);
                             }},
                    LookCase{"check_boxes", checkSecondRecord}, LookCase{"cell_params", colourCells},
                    LookCase{"without_word_wrap", [](TDBGridEh& grid) { grid.setWordWrap(false); }},
                    LookCase{"right_to_left", [](TDBGridEh& grid) { grid.setLayoutDirection(Qt::RightToLeft); }},
                    LookCase{"disabled", [](TDBGridEh& grid) { grid.setEnabled(false); }}),
    testsupport::byLabel);

} // namespace
