#pragma once

#include <QString>

class QPainter;
class QPixmap;
class QRect;

namespace mavu::skin {
class SkinLibrary;
}

/// The skin library beside the host executable ("skin"), loaded on first use and kept for the process.
/// Raises MavuError "[path]文件不存在!" when it is missing and "[path]" + the system's error when it does not
/// load.
mavu::skin::SkinLibrary& LoadSkinLibrary(const QString& fileName);

/// The picture of a skin part ("png.common.border.topleft"), or nullptr when the library has none. The picture
/// belongs to the library and lives for the process: callers never free it. A missing or unloadable library
/// raises as LoadSkinLibrary does; a failure inside the library raises "加载资源[" + name +
/// "]失败，请检查vizor.dll文件是否正确!" followed by its message.
const QPixmap* LoadSkinPicture(const QString& name);

/// Stretches the picture of a skin part over the rectangle; nothing for a part the library lacks.
void DrawSkinPart(const QString& name, QPainter& canvas, const QRect& rect);
/// Draws an assigned, non-empty picture at (x, y) at its natural size.
void DrawPicture(const QPixmap* picture, int x, int y, QPainter& canvas);
/// Draws an assigned, non-empty picture at its natural size centred in the rectangle.
void DrawPictureCentered(const QPixmap* picture, QPainter& canvas, const QRect& rect);
/// Stretches an assigned, non-empty picture over the rectangle, then draws it at its natural size from the
/// top-left corner across and down while a tile starts inside the rectangle (the last tiles are not clipped).
void TilePicture(const QPixmap* picture, QPainter& canvas, const QRect& rect);
/// Stretches an assigned, non-empty picture to the rectangle's height in steps of its own width, from the
/// left while a step starts inside the rectangle.
void TilePictureAcross(const QPixmap* picture, QPainter& canvas, const QRect& rect);
