/*
 * Checks how a grid is laid out on paper: page orientation, scale, and the spread of rows and
 * columns over pages. The first two suites call PrintLandscape and PrintScale with plain numbers.
 * The others run TPrintDBGridEh::Preview with OrientationUi set as the UiDriver backend. That
 * backend lays out the page source itself, prints it to a PDF file and counts the pages both ways,
 * then passes the call on to the scripted backend, which records the caption.
 */
#include "platform/controls/GridPrintPlan.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/host/PagePreview.h"
#include "platform/host/UiDriver.h"
#include "tests/support/FixedRows.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// A portrait page 700 wide and 1000 tall.
const QSizeF kPortrait(700, 1000);

struct OrientationCase : LabelledCase {
    QSizeF table;
    bool landscape;
};

class PrintOrientation : public testing::TestWithParam<OrientationCase> {};

// Both comparisons are strict: a square table of 500 stays portrait and one of 501 by 500 turns,
// and a tall table turns at a width of 701 but not at 700.
TEST_P(PrintOrientation, IsLandscapeForATableWiderThanTallOrThanThePage) {
    EXPECT_EQ(PrintLandscape(GetParam().table, kPortrait), GetParam().landscape);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintOrientation,
                         testing::Values(OrientationCase{{"TallAndNarrow"}, {300, 2000}, false},
                                         OrientationCase{{"Square"}, {500, 500}, false},
                                         OrientationCase{{"WiderThanTall"}, {501, 500}, true},
                                         OrientationCase{{"AsWideAsThePage"}, {700, 3000}, false},
                                         OrientationCase{{"WiderThanThePage"}, {701, 3000}, true}),
                         byLabel);

struct ScaleCase : LabelledCase {
    double tableWidth;
    double fontPoints;
    double scale;
};

class PrintScaling : public testing::TestWithParam<ScaleCase> {};

// The scale is page width over table width, at most 1 and not below 7 points of text. A table of
// 800 gives 700 / 800 = 0.875; one of 4000 would give 0.175 but stops at 7 / 9 for 9-point text.
// Text of 6 points is already under that limit and keeps its size, and a table of width 0 gives 1.
TEST_P(PrintScaling, FitsThePageWidthWithoutGrowingOrGoingBelowAReadableText) {
    const ScaleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(PrintScale(c.tableWidth, kPortrait.width(), c.fontPoints), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintScaling,
                         testing::Values(ScaleCase{{"NarrowTableKeepsItsSize"}, 350, 9, 1},
                                         ScaleCase{{"PageWideTable"}, 700, 9, 1},
                                         ScaleCase{{"WideTableShrinks"}, 800, 9, 0.875},
                                         ScaleCase{{"ShrinksDownToTheReadableText"}, 900, 9, 7.0 / 9},
                                         ScaleCase{{"NoFurther"}, 4000, 9, 7.0 / 9},
                                         ScaleCase{{"SmallTextIsNotShrunk"}, 4000, 6, 1},
                                         ScaleCase{{"NoColumns"}, 0, 9, 1}),
                         byLabel);

/// Records the orientation each preview opens with, the number of pages it lays out and the number a printer
/// gets, and the margins.
class OrientationUi : public mavu::host::ScriptedUiBackend {
public:
    using ScriptedUiBackend::printPreview;
    bool previewPages(QWidget* parent, const QString& caption, mavu::host::PageSource& source,
                      mavu::host::PageOrientation orientation) override {
        orientations.push_back(orientation);
        // The folder and the PDF in it are deleted on return, so the printed pages are counted
        // before that.
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("pages.pdf")));
        // Set before setUp, so the source lays out its pages for the right paper shape.
        printer.setPageOrientation(mavu::host::pageLayoutOrientation(orientation));
        source.setUp(printer);
        // Read after setUp, which is where the source may put its own margins on the printer.
        margins.push_back(printer.pageLayout().margins(QPageLayout::Millimeter));
        int count = 0;
        // Pages are numbered from 0 and asked for in order until the source has no more, so the
        // count is the first number without a page.
        while (source.hasPage(printer, count)) {
            ++count;
        }
        pages.push_back(count);
        mavu::host::PrintPages(source, printer);
        printedPages.push_back(pdfPages(printer.outputFileName()));
        return ScriptedUiBackend::previewPages(parent, caption, source, orientation);
    }
    std::vector<mavu::host::PageOrientation> orientations;
    std::vector<int> pages;
    std::vector<int> printedPages;
    /// The page margins each preview printed with, in millimetres.
    std::vector<QMarginsF> margins;

private:
    static int pdfPages(const QString& file) {
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly)) {
            // Differs from any real count, so a file that cannot be read fails the comparison.
            return -1;
        }
        // Matches the object of a single page; the last part keeps out /Pages, the node that
        // groups them, which would add to the count.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(page));
    }
};

/// The three fields of the rows as columns `width` pixels wide.
QList<TColumnEh> columnsOf(int width) {
    QList<TColumnEh> columns;
    for (const char* field : {"vc_code", "en_amount", "vc_kind"}) {
        TColumnEh column;
        column.Caption = QString::fromLatin1(field);
        column.FieldName = column.Caption;
        column.Width = width;
        columns.append(column);
    }
    return columns;
}

// Two rows under a grid, previewed through a backend that counts orientations and pages.
class PrintPreview : public testing::Test {
protected:
    void SetUp() override {
        rows.Open();
        grid.setDataSet(&rows);
        mavu::host::UiDriver::setBackend(&ui);
    }

    // Members are destroyed in reverse order, so the records and the grid outlive the print object
    // that refers to them.
    FixedRows rows{{{"a", 1, "X"}, {"b", 2, "Y"}}};
    TDBGridEh grid;
    OrientationUi ui;
    TPrintDBGridEh print{&grid};
};

TEST_F(PrintPreview, AWideGridOpensOnLandscapePagesAndANarrowOneOnPortraitOnes) {
    // Three columns of 400 are 1200 wide over just two rows, so the table is wider than tall.
    grid.setColumns(columnsOf(400));
    print.Title = QStringLiteral("证券信息");
    print.Preview();
    QList<TColumnEh> narrow = columnsOf(20);
    narrow[2].Visible = false;
    grid.setColumns(narrow);
    print.Preview();
    // Forces landscape for the narrow grid, which opened in portrait a moment before.
    print.Landscape = true;
    print.Preview();
    using mavu::host::PageOrientation;
    EXPECT_EQ(ui.orientations, (std::vector<PageOrientation>{PageOrientation::Landscape, PageOrientation::Portrait,
                                                             PageOrientation::Landscape}));
    EXPECT_EQ(ui.previews(), (std::vector<QString>(3, QStringLiteral("证券信息"))));
    EXPECT_EQ(ui.pages, (std::vector<int>{1, 1, 1}));
}

TEST_F(PrintPreview, MarginsWhenSetAreThePagesAndOtherwiseThePrintersOwn) {
    grid.setColumns(columnsOf(20));
    print.Preview();
    print.Margins = QMarginsF(2, 3, 4, 5);
    print.Preview();
    ASSERT_EQ(ui.margins.size(), 2u);
    // The printer's own margins depend on the machine, so the test says just what they are not.
    EXPECT_NE(ui.margins[0], QMarginsF(2, 3, 4, 5));
    EXPECT_EQ(ui.margins[1], QMarginsF(2, 3, 4, 5));
}

TEST_F(PrintPreview, ColumnsWiderThanAPageAtAReadableSizeGoOnFurtherPages) {
    // At 1500 each, two columns do not fit side by side at the smallest readable scale, so each
    // column gets a page to itself.
    grid.setColumns(columnsOf(1500));
    print.Preview();
    EXPECT_EQ(ui.pages, std::vector<int>{3}) << "one column to a page";
    EXPECT_EQ(ui.printedPages, std::vector<int>{3});
}

TEST(PrintPreviewPages, RowsBeyondAPageGoOnFurtherPagesForEachBandOfColumns) {
    std::vector<FixedRows::Row> many(300, FixedRows::Row{"c", 1, "k"});
    FixedRows rows(many);
    rows.Open();
    TDBGridEh grid;
    grid.setDataSet(&rows);
    OrientationUi ui;
    mavu::host::UiDriver::setBackend(&ui);
    TPrintDBGridEh print(&grid);
    grid.setColumns(columnsOf(20));
    print.Preview();
    grid.setColumns(columnsOf(1500));
    print.Preview();
    ASSERT_EQ(ui.pages.size(), 2u);
    EXPECT_GT(ui.pages[0], 1) << "300 rows take more than a page";
    EXPECT_GT(ui.pages[1], 3);
    // Each band repeats the full run of rows: if the rows took n pages, three bands would take 3 ×
    // n, hence a multiple of 3 above 3.
    EXPECT_EQ(ui.pages[1] % 3, 0) << "each of the three column bands on as many pages as the rows take";
    // The printed file must have as many pages as the layout announced, for both grids.
    EXPECT_EQ(ui.printedPages, ui.pages);
}

} // namespace
