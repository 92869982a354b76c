#pragma once

#include <QWidget>

class TDBGridEh;

/// The footer rows under a grid's cells: each shown column's footer text in the footer colour,
/// then the grid's OnDrawFooterCell for the cell. It scrolls sideways with the cells.
class TDBGridEhFooter : public QWidget {
    Q_OBJECT
public:
    explicit TDBGridEhFooter(TDBGridEh* grid);

    int rowHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDBGridEh* m_grid;
};
