#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class TDBGridEh;

/// The print component of a grid: page settings, title and subtitles, and a preview of the grid's
/// printed columns.
class TPrintDBGridEh : public QObject {
    Q_OBJECT
public:
    explicit TPrintDBGridEh(TDBGridEh* grid, QObject* parent = nullptr);

    TDBGridEh* Grid() const { return m_grid; }

    bool Landscape = false;
    bool TitleAllPage = false;
    bool FitWidth = false;
    bool Centred = false;
    /// Lines of the title, separated by line breaks.
    QString Title;
    QFont TitleFont;
    QColor TitleColor = Qt::black;
    QString LeftSubtitle;
    QString CenterSubtitle;
    QString RightSubtitle;

    /// Shows the print preview of the grid's printed columns.
    void Preview();

private:
    TDBGridEh* m_grid;
};
