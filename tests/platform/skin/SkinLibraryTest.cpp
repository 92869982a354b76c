/*
 * Loads skin folders from a temporary directory and checks which pictures, null results and errors
 * come out. Tests that need a folder write small PNG files into it, load it and ask for parts by
 * name, where a part's file is its name plus ".png". Loading the same path again yields the same
 * library object, so each test works in a fresh directory and does not meet another test's
 * pictures.
 */
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/skin/SkinLibrary.h"

using mavu::skin::SkinLibrary;

namespace {

class SkinLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Only the path is set here. The folder itself comes into being with the first
        // writePicture or mkpath, which lets a test start with no folder, or with a file in its
        // place.
        m_skin = m_dir.filePath(QStringLiteral("skin"));
    }

    void writePicture(const QString& part, QSize size, const QColor& colour = Qt::darkBlue) {
        QDir().mkpath(m_skin);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(m_skin + u'/' + part + QStringLiteral(".png"), "PNG"));
    }

    // Gives an empty string when loading succeeds, so a comparison with an expected message then
    // fails.
    QString loadError(const QString& path) {
        try {
            SkinLibrary::load(path);
        } catch (const MavuError& error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir m_dir;
    QString m_skin;
};

TEST_F(SkinLibraryTest, AMissingFolderIsAMissingLibraryFile) {
    EXPECT_EQ(loadError(m_skin), u'[' + m_skin + QStringLiteral("]文件不存在!"));
}

TEST_F(SkinLibraryTest, AFileInPlaceOfTheFolderGivesTheSystemError) {
    QFile file(m_skin);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The message carries the error number, 20 for ENOTDIR on Linux, followed by the system's own
    // text for it.
    EXPECT_EQ(loadError(m_skin), u'[' + m_skin + QStringLiteral("]20:") + qt_error_string(ENOTDIR));
}

TEST_F(SkinLibraryTest, APartIsItsPictureAndStaysTheSameObject) {
    writePicture(QStringLiteral("png.common.button.max.normal"), QSize(28, 20));
    SkinLibrary& library = SkinLibrary::load(m_skin);
    const QPixmap* picture = library.LoadSkinPng(QStringLiteral("png.common.button.max.normal"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(28, 20));
    // Both the library and the picture are compared by address: a repeated load or lookup must
    // hand back the existing object, not an equal copy.
    EXPECT_EQ(&SkinLibrary::load(m_skin), &library);
    EXPECT_EQ(library.LoadSkinPng(QStringLiteral("png.common.button.max.normal")), picture);
}

TEST_F(SkinLibraryTest, EachPartIsDrawnFromItsOwnFile) {
    const std::pair<const char*, QColor> parts[] = {{"png.checkbox.normal", QColor(10, 20, 30)},
                                                    {"png.checkbox.checked", QColor(200, 100, 50)}};
    for (const auto& [part, colour] : parts)
        writePicture(QString::fromLatin1(part), QSize(13, 13), colour);
    SkinLibrary& library = SkinLibrary::load(m_skin);
    for (const auto& [part, colour] : parts) {
        const QPixmap* picture = library.LoadSkinPng(QString::fromLatin1(part));
        ASSERT_NE(picture, nullptr) << part;
        // Both pictures are 13 by 13, so only the colour tells them apart; (6, 6) is the middle
        // pixel.
        EXPECT_EQ(picture->toImage().pixelColor(6, 6).name().toStdString(), colour.name().toStdString()) << part;
    }
}

TEST_F(SkinLibraryTest, AMissingPartIsNoPicture) {
    writePicture(QStringLiteral("png.common.icon"), QSize(20, 12));
    SkinLibrary& library = SkinLibrary::load(m_skin);
    EXPECT_EQ(library.LoadSkinPng(QStringLiteral("png.common.statusbar.bg")), nullptr);
}

TEST_F(SkinLibraryTest, ANameWithAPathNeverLeavesTheFolder) {
    writePicture(QStringLiteral("png.common.icon"), QSize(20, 12));
    // The picture really exists beside the skin folder, so the null below comes from the name
    // being refused, not from a file that is absent.
    writePicture(QStringLiteral("../outside"), QSize(4, 4));
    SkinLibrary& library = SkinLibrary::load(m_skin);
    EXPECT_EQ(library.LoadSkinPng(QStringLiteral("../outside")), nullptr);
}

TEST_F(SkinLibraryTest, AFileThatIsNoPictureRaises) {
    QDir().mkpath(m_skin);
    QFile file(m_skin + QStringLiteral("/png.text.border.topleft.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // Loading the folder does not fail on the bad file; the error comes when that part is asked
    // for.
    SkinLibrary& library = SkinLibrary::load(m_skin);
    EXPECT_THROW(library.LoadSkinPng(QStringLiteral("png.text.border.topleft")), MavuError);
}

} // namespace
