/*
 * Checks how skin pictures are loaded and painted, by drawing small black pictures on a white
 * canvas and probing single pixels inside and just outside the expected area. The painter is ended
 * before the pixels are read, so the drawing is complete by then. The loading tests write files
 * into the skin folder first and look at the error text or at a canvas left white.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "framework/skin/SkinResManager.h"
#include "platform/base/MavuError.h"
#include "tests/framework/FormFixture.h"

namespace {

class SkinResManagerTest : public FormFixture {
protected:
    /// A canvas of white pixels.
    static QImage canvas(QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        return image;
    }
    static bool painted(const QImage& image, int x, int y) { return image.pixelColor(x, y) != Qt::white; }
};

TEST_F(SkinResManagerTest, AFailureInsideTheLibraryNamesThePart) {
    writePicture(QStringLiteral("png.common.icon"), QSize(20, 12));
    QFile file(skinFolder() + QStringLiteral("/png.common.statusbar.bg.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are no PNG, so the file is found but cannot be decoded.
    file.write("broken");
    file.close();
    try {
        LoadSkinPicture(QStringLiteral("png.common.statusbar.bg"));
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("加载资源[png.common.statusbar.bg]失败，请检查vizor.dll文件是否正确![")));
    }
}

TEST_F(SkinResManagerTest, AMissingPartDrawsNothing) {
    writePicture(QStringLiteral("png.common.icon"), QSize(20, 12));
    QImage image = canvas(QSize(10, 10));
    QPainter painter(&image);
    DrawSkinPart(QStringLiteral("png.common.border.topleft"), painter, QRect(0, 0, 10, 10));
    painter.end();
    EXPECT_FALSE(painted(image, 5, 5));
}

TEST_F(SkinResManagerTest, ACentredPictureSitsInTheMiddle) {
    QPixmap picture(4, 2);
    picture.fill(Qt::black);
    QImage image = canvas(QSize(10, 10));
    QPainter painter(&image);
    DrawPictureCentered(&picture, painter, QRect(0, 0, 10, 10));
    painter.end();
    // The 4x2 picture starts at (10-4)/2 = 3 and (10-2)/2 = 4, so it covers x 3 to 6 and y 4 to 5.
    EXPECT_TRUE(painted(image, 3, 4));
    EXPECT_TRUE(painted(image, 6, 5));
    EXPECT_FALSE(painted(image, 2, 4));
    EXPECT_FALSE(painted(image, 3, 6));
}

TEST_F(SkinResManagerTest, TilesAreNotClippedToTheRectangle) {
    QPixmap picture(4, 4);
    picture.fill(Qt::black);
    QImage image = canvas(QSize(12, 12));
    QPainter painter(&image);
    // Tiles start at 0 and 4, both inside the 6 pixel rectangle. The second one is drawn whole and
    // ends at 7.
    TilePicture(&picture, painter, QRect(0, 0, 6, 6));
    painter.end();
    EXPECT_TRUE(painted(image, 7, 7));
    EXPECT_FALSE(painted(image, 8, 8));
}

TEST_F(SkinResManagerTest, TilingAcrossStretchesEachStepToTheHeight) {
    QPixmap picture(4, 2);
    picture.fill(Qt::black);
    QImage image = canvas(QSize(12, 12));
    QPainter painter(&image);
    // Steps start at x 0 and 4 and keep their width of 4, while the height of 2 is stretched to
    // 10: x 0 to 7 and y 0 to 9 are painted.
    TilePictureAcross(&picture, painter, QRect(0, 0, 6, 10));
    painter.end();
    EXPECT_TRUE(painted(image, 7, 9));
    EXPECT_FALSE(painted(image, 8, 9));
    EXPECT_FALSE(painted(image, 7, 10));
}

} // namespace
