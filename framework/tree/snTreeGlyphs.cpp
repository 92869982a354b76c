/*
 * Paints small tree pictures of 19 by 20 pixels and hands out the same list on every call. Each
 * picture is composed from line directions, held as bit flags, and a sign. The list is built on
 * the first call, and a picture is known only by its position in it, so reordering the entries
 * changes what an index means.
 */
#include <QPainter>
#include <QPen>

#include "framework/tree/snTreeDatasetGrid.h"

namespace {

constexpr int GlyphWidth = 19;
constexpr int GlyphHeight = 20;
constexpr int CentreX = 8;
constexpr int CentreY = 10;

enum Lines { None = 0, Up = 1, Down = 2, Right = 4 };

// A glyph of dotted tree lines from the centre and an optional sign box (+1 plus, -1 minus).
QImage glyph(int lines, int sign) {
    QImage image(GlyphWidth, GlyphHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    if (lines & Up) {
        painter.drawLine(CentreX, 0, CentreX, CentreY);
    }
    if (lines & Down) {
        painter.drawLine(CentreX, CentreY, CentreX, GlyphHeight - 1);
    }
    if (lines & Right) {
        painter.drawLine(CentreX, CentreY, GlyphWidth - 1, CentreY);
    }
    if (sign != 0) {
        // The white fill hides the dotted lines under the box. The outline reaches one pixel
        // further than the fill, x 4 to 12, which puts CentreX exactly in its middle.
        const QRect box(CentreX - 4, CentreY - 4, 8, 8);
        painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::SolidLine));
        painter.fillRect(box, Qt::white);
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawLine(CentreX - 2, CentreY, CentreX + 2, CentreY);
        if (sign > 0) {
            painter.drawLine(CentreX, CentreY - 2, CentreX, CentreY + 2);
        }
    }
    return image;
}

} // namespace

const QList<QImage>& TreeGlyphs() {
    static const QList<QImage> glyphs{
        glyph(Up | Right, 0),
        glyph(Up | Right | Down, 1),
        glyph(Up | Down | Right, 0),
        glyph(Up | Right, 1),
        glyph(Right | Down, 1),
        glyph(Up | Right, -1),
        glyph(Right | Down, -1),
        glyph(Up | Right | Down, -1),
        glyph(Up | Down, 0),
        glyph(Right | Down, 0),
        glyph(None, -1),
        glyph(None, 1),
    };
    return glyphs;
}
