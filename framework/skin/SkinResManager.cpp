/*
 * Loads skin pictures by name from a library located beside the host and draws them stretched, at
 * a point, centred or tiled. The drawing functions that take a picture skip a null or empty one,
 * so callers can pass a lookup result on directly.
 */
#include "framework/skin/SkinResManager.h"

#include <exception>

#include <QPainter>
#include <QPixmap>
#include <QRect>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/skin/SkinLibrary.h"

namespace {

/// The folder of PNG pictures that stands in for the skin library "vizor.dll".
const QString kSkinLibrary = QStringLiteral("skin");

// Also protects the tiling loops: an empty pixmap has width 0, and a step of 0 would never end.
bool isDrawable(const QPixmap* picture) {
    return picture && !picture->isNull();
}

} // namespace

mavu::skin::SkinLibrary& LoadSkinLibrary(const QString& fileName) {
    return mavu::skin::SkinLibrary::load(mavu::Settings::besideHost(fileName));
}

// Only the picture lookup is wrapped with the resource name; an error from opening the library
// passes through unchanged.
const QPixmap* LoadSkinPicture(const QString& name) {
    mavu::skin::SkinLibrary& library = LoadSkinLibrary(kSkinLibrary);
    try {
        return library.LoadSkinPng(name);
    } catch (const std::exception& error) {
        // what() holds a MavuError's message in UTF-8.
        throw MavuError(QStringLiteral("加载资源[") + name + QStringLiteral("]失败，请检查vizor.dll文件是否正确!") +
                        QString::fromUtf8(error.what()));
    }
}

void DrawSkinPart(const QString& name, QPainter& canvas, const QRect& rect) {
    if (const QPixmap* picture = LoadSkinPicture(name))
        canvas.drawPixmap(rect, *picture);
}

void DrawPicture(const QPixmap* picture, int x, int y, QPainter& canvas) {
    if (isDrawable(picture))
        canvas.drawPixmap(x, y, *picture);
}

// A picture 40 wide in a rectangle 100 wide at x 10 starts at 40; a larger picture overhangs both
// sides.
void DrawPictureCentered(const QPixmap* picture, QPainter& canvas, const QRect& rect) {
    if (isDrawable(picture))
        canvas.drawPixmap(rect.x() + (rect.width() - picture->width()) / 2,
                          rect.y() + (rect.height() - picture->height()) / 2, *picture);
}

void TilePicture(const QPixmap* picture, QPainter& canvas, const QRect& rect) {
    if (!isDrawable(picture))
        return;
    canvas.drawPixmap(rect, *picture);
    for (int x = rect.x(); x <= rect.right(); x += picture->width())
        for (int y = rect.y(); y <= rect.bottom(); y += picture->height())
            canvas.drawPixmap(x, y, *picture);
}

// Repeats across only, with each copy stretched to the rectangle's height. Width 25 and a picture
// 10 wide give copies at 0, 10 and 20, the last reaching 5 pixels past the edge unless the painter
// clips.
void TilePictureAcross(const QPixmap* picture, QPainter& canvas, const QRect& rect) {
    if (!isDrawable(picture))
        return;
    for (int x = rect.x(); x <= rect.right(); x += picture->width())
        canvas.drawPixmap(QRect(x, rect.y(), picture->width(), rect.height()), *picture);
}
