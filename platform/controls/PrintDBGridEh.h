#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QSizeF>
#include <QString>

class QPrinter;
class TDBGridEh;

/// The print component of a grid: page settings, title and subtitles, and a preview of the grid's
/// printed columns. Unless Landscape asks for landscape pages, they are landscape when the table is wider
/// than tall or than a portrait page; the table is scaled down to the page width, but no smaller than a
/// readable text, with the columns that still do not fit on further pages; the title row repeats on every
/// page.
class TPrintDBGridEh : public QObject {
    Q_OBJECT
public:
    explicit TPrintDBGridEh(TDBGridEh* grid, QObject* parent = nullptr);

    TDBGridEh* Grid() const { return m_grid; }
    /// Makes another grid the one printed, as a component shared by the pages of a window does.
    void SetGrid(TDBGridEh* grid) { m_grid = grid; }

    bool Landscape = false;
    bool TitleAllPage = false;
    bool FitWidth = false;
    bool Centred = false;
    /// Page margins in millimetres; unset, the printer's own.
    std::optional<QMarginsF> Margins;
    /// Lines of the title, separated by line breaks.
    QString Title;
    QFont TitleFont;
    QColor TitleColor = Qt::black;
    QString LeftSubtitle;
    QString CenterSubtitle;
    QString RightSubtitle;

    /// Shows the print preview of the grid's printed columns, laying out only the pages looked at: a band of
    /// columns on as many pages as its rows take, then the next band.
    void Preview();

private:
    class Pages;

    /// The printed columns' widths and the rows' height on screen, in grid pixels.
    QSizeF tableSize() const;
    QString titleHtml() const;
    /// The printed columns in bands, each at most `width` grid pixels wide (a wider column alone).
    QList<QList<int>> columnBands(double width) const;
    /// `count` rows from `first` under the title row of a band of columns, each as wide as on screen but no wider
    /// than `width`.
    QString tableHtml(const QList<int>& band, double width, int first, int count) const;

    TDBGridEh* m_grid;
};
